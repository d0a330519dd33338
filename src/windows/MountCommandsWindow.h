#pragma once

// The mount commands of the selected game, read-only, to copy into a forum post: the commands a
// run gives DOSBox, the preference that makes DOSBox pause after them, and the shared text size.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class TextSizeControl;
}

namespace windows {

class MountCommandsWindow : public QDialog
{
    Q_OBJECT

public:
    // Builds the commands of `slot` at once; the text is a snapshot of that moment.
    explicit MountCommandsWindow(qint64 slot, QWidget *parent = nullptr);

    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTextSize();
    void chooseTextSize(qint64 points);

    qint64 m_slot;
    QLabel *m_title;
    QLabel *m_subtitle;
    QPlainTextEdit *m_text;
    QLabel *m_problems;
    QCheckBox *m_pause;
    ui::TextSizeControl *m_textSize;
    QPushButton *m_close;
};

// Opens the window over `parent` for the game in `slot` (window-modal, deleted when closed).
MountCommandsWindow *openMountCommandsWindow(QWidget *parent, qint64 slot);

} // namespace windows
