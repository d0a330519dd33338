#pragma once

// The small window that shows how far the start has come: a bar and the name of the step running.
// The start-up sequence keeps the event loop busy, so every refresh paints at once.

#include <QWidget>

class QLabel;
class QProgressBar;

namespace startup {

class StartupProgressWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StartupProgressWindow(QWidget *parent = nullptr);

    // Shows the window and paints it once the window system has it on the screen, waiting for
    // that (a second at the most): the start keeps this thread busy, and a window painted before
    // it is on the screen stays blank (black, without a window manager) until the start is over.
    void showPainted();

    // Shows step `position` (0 to 141) and its text; a step without a text empties the label.
    void fillCounter(qint64 position);
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    QProgressBar *m_bar = nullptr;
    QLabel *m_label = nullptr;
    qint64 m_position = 0;
};

} // namespace startup
