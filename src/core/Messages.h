#pragma once

// The one way core code reaches the user: show a message or ask a question. The UI installs a sink
// that shows dialogs; tests install one that records what was said and answers as told. Without a
// sink, messages go to the log and questions take their default answer.

#include <QString>
#include <QStringList>

namespace core {

// The sign beside a message's text: a plain message, a question, or a warning of a danger, a loss
// that cannot be undone or something that will not work.
enum class MessageSign { Information, Question, Warning };

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void show(const QString &text, const QString &detail) = 0;
    // Returns the index of the chosen button; Esc or closing the dialog answers `cancelIndex`.
    virtual int ask(const QString &text, const QString &detail, const QStringList &buttons,
                    int defaultIndex, int cancelIndex)
        = 0;
    // A message that warns of a danger or of something that will not work; a sink without a way
    // of its own shows it as a message.
    virtual void warn(const QString &text, const QString &detail) { show(text, detail); }
    // A question whose answer can lose what cannot be had back (a file replaced, changes left
    // unsaved, a running game ended); a sink without a way of its own asks it as a question.
    virtual int askBeforeLoss(const QString &text, const QString &detail,
                              const QStringList &buttons, int defaultIndex, int cancelIndex)
    {
        return ask(text, detail, buttons, defaultIndex, cancelIndex);
    }
};

// Installs `sink` (not owned; nullptr restores the logging fallback). Returns the previous sink.
MessageSink *installMessageSink(MessageSink *sink);

void showMessage(const QString &text, const QString &detail = {});
// A message that warns: shown with the warning sign instead of the sign of a plain message.
void showWarning(const QString &text, const QString &detail = {});
int askUser(const QString &text, const QString &detail, const QStringList &buttons,
            int defaultIndex = 0, int cancelIndex = -1);
// A question asked with the warning sign: one of its answers loses what cannot be had back.
int askBeforeLoss(const QString &text, const QString &detail, const QStringList &buttons,
                  int defaultIndex = 0, int cancelIndex = -1);

} // namespace core

#include <functional>

namespace core {

// A note that needs no answer and should not interrupt: the indication window shows it when the
// UI installed its handler, otherwise it goes out as a message.
void showNote(const QString &text);
// Takes back a note that still stands, about something the user has since moved away from. A note
// that went out as a message has been read already: nothing happens then.
void withdrawNote(const QString &text);

struct NoteHandler
{
    std::function<void(const QString &)> show;
    std::function<void(const QString &)> withdraw;
};
// Installs `handler` for showNote and withdrawNote (an empty one restores showMessage).
void installNoteHandler(NoteHandler handler);

} // namespace core
