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

// What the menu item does: with the Alt key held (`askForDebugLines`) the confirmation sheet asks
// first whether the Toolbox drive's line is to carry its marker line, and the window opens once
// it is answered with OK; otherwise the window opens at once.
void showMountCommands(QWidget *parent, qint64 slot, bool askForDebugLines);

} // namespace windows
