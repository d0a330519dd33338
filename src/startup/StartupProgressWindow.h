#pragma once

// The small window that shows how far the start has come: a bar and the name of the step running.
// The start-up sequence keeps the event loop busy, so a refresh paints at once: when what the
// window shows changed visibly, and not more often than every 50 ms.

#include <QElapsedTimer>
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
    // Painted at once where the bar or the text looks different. After showPainted, a step
    // less than 50 ms after the last painting is left for a later step to show.
    void fillCounter(qint64 position);
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Shows the step at m_position, painting it where it looks different.
    void showStep();
    // The bar's filled part in pixels: steps that do not move it look the same.
    int filledWidth() const;
    void paintNow();

    QProgressBar *m_bar = nullptr;
    QLabel *m_label = nullptr;
    qint64 m_position = 0;
    // Shown by showPainted: paintings are at least 50 ms apart.
    bool m_paced = false;
    QElapsedTimer m_sincePainted;
};

} // namespace startup
