#pragma once

// The floating window that shows an opened DOSBox language file, configuration file or batch file.
// One at a time: a second document replaces the text and title of the open window, which keeps
// its place. Its frame is remembered in element 0 of the stored window frames.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace ui {
class TextSizeControl;
}

namespace windows {

class TextFileWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TextFileWindow(QWidget *parent = nullptr);

    // The open window, shown, or a new one over `parent`, which shows with its first text
    // (showFile).
    static TextFileWindow *instance(QWidget *parent = nullptr);
    // The open window, if there is one.
    static TextFileWindow *openWindow();

    // Reads the file at `path` into the window with its title. A file that cannot be read is
    // reported to the user. Returns whether text is shown.
    bool showFile(const QString &path);

    bool isEmpty() const;
    void retranslate();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The most lines a text has that the window shows whole.
    static constexpr int kShortTextLines = 12;

    void applyTextSize();
    // The frame of the last window, as stored.
    void applyStoredFrame();

    QPlainTextEdit *m_text;
    QPushButton *m_ok;
    ui::TextSizeControl *m_textSize;
    bool m_storedFrame = false;
    // Placed beside the window it belongs to as it shows the first time.
    bool m_placeBeside = false;
};

// What the document opener does at the end of its work: an open window with no text closes.
void closeTextFileWindowWhenEmpty();

} // namespace windows
