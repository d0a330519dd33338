#pragma once

// The floating window of notes that arise while the user works (ErrMsgWindow): one message at a
// time, as plain text beside a sign with a Close button, at the text size of App.ShTSize[2] (the
// console's); it closes itself once its text is empty. Code stores its message in App.ErrMsgVar and
// calls showPendingIndication().

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace menus {

class IndicationWindow : public QWidget
{
    Q_OBJECT

public:
    explicit IndicationWindow(QWidget *parent = nullptr);

    // The open window, or nullptr.
    static IndicationWindow *openWindow();

    // Replaces the text with App.ErrMsgVar and empties it.
    void takePendingMessage();
    QString text() const;

    // The size held in App.ShTSize[2], which the console sets.
    void applyTextSize();
    // Closes the window when its text is empty (the once-a-second check).
    void closeWhenEmpty();

    void retranslate();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_text = nullptr;
    QPushButton *m_close = nullptr;
    QTimer *m_timer = nullptr;
    bool m_placed = false;
};

// Moves a pending message (App.ErrMsgVar) into the indication window, opening it (without stealing
// the focus) when it is closed; nothing happens while no message is pending. Returns the window.
IndicationWindow *showPendingIndication(QWidget *parent = nullptr);
// Closes the indication window when it still shows `text`: a note about something the user has
// since moved away from.
void withdrawIndication(const QString &text);

} // namespace menus
