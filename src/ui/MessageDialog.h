#pragma once

#include <functional>
#include <memory>

#include "core/Messages.h"

class QMessageBox;
class QObject;
class QWidget;

namespace ui {

// The message box of a message: `text` in bold type, `detail` below it, and OK; a warning has the
// warning sign where a plain message has the information sign.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &text,
                                            const QString &detail, bool warning = false);
// The box of a question: one button for each of `buttons`, in their order, `defaultIndex` the
// default and `cancelIndex` the one Escape presses; the question sign, or the warning sign where
// an answer loses what cannot be had back.
std::unique_ptr<QMessageBox> makeQuestionBox(QWidget *parent, const QString &text,
                                             const QString &detail, const QStringList &buttons,
                                             int defaultIndex, int cancelIndex,
                                             bool beforeLoss = false);

// Brings back the minimised windows `owner` stands over, `owner` first: a box, note or sheet over
// a minimised window is hidden with it by most window managers. Activates none of them.
void bringIntoSight(QWidget *owner);

// The window the boxes belong to where none of the program's windows is active (the user at
// another program, the program's own window minimised for a run): the main window once it
// shows, the start-up's progress window before that, nullptr while neither shows. The main
// window hands it over; it holds while `handedBy` lives.
void setMessagesOwner(const QObject *handedBy, std::function<QWidget *()> owner);

// Shows the core's messages and questions as message boxes over the active window.
class MessageDialog : public core::MessageSink
{
public:
    void show(const QString &text, const QString &detail) override;
    void warn(const QString &text, const QString &detail) override;
    int ask(const QString &text, const QString &detail, const QStringList &buttons,
            int defaultIndex, int cancelIndex) override;
    int askBeforeLoss(const QString &text, const QString &detail, const QStringList &buttons,
                      int defaultIndex, int cancelIndex) override;

private:
    int answer(const QString &text, const QString &detail, const QStringList &buttons,
               int defaultIndex, int cancelIndex, bool beforeLoss);
};

} // namespace ui
