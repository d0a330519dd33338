/*
 * Passes messages and questions to the installed sink, and notes to a separate handler. A note
 * without a show function takes the message path, so it too ends at the sink or, without one, in
 * the log.
 */
#include "core/Messages.h"

#include <QDebug>

namespace core {

namespace {
MessageSink *g_sink = nullptr;
}

MessageSink *installMessageSink(MessageSink *sink)
{
    MessageSink *previous = g_sink;
    g_sink = sink;
    // Handing this pointer back later restores the earlier sink; an installed sink must stay alive
    // until it is replaced.
    return previous;
}

void showMessage(const QString &text, const QString &detail)
{
    if (g_sink) {
        g_sink->show(text, detail);
        return;
    }
    qWarning().noquote() << text << detail;
}

void showWarning(const QString &text, const QString &detail)
{
    if (g_sink) {
        g_sink->warn(text, detail);
        return;
    }
    qWarning().noquote() << text << detail;
}

int askUser(const QString &text, const QString &detail, const QStringList &buttons,
            int defaultIndex, int cancelIndex)
{
    if (g_sink)
        return g_sink->ask(text, detail, buttons, defaultIndex, cancelIndex);
    qWarning().noquote() << text << detail << buttons;
    // Nobody can answer here, so cancelIndex plays no part.
    return defaultIndex;
}

int askBeforeLoss(const QString &text, const QString &detail, const QStringList &buttons,
                  int defaultIndex, int cancelIndex)
{
    if (g_sink)
        return g_sink->askBeforeLoss(text, detail, buttons, defaultIndex, cancelIndex);
    qWarning().noquote() << text << detail << buttons;
    return defaultIndex;
}

} // namespace core

namespace core {

namespace {

NoteHandler &noteHandler()
{
    // Created on the first call, so it exists even for code that runs before main.
    static NoteHandler handler;
    return handler;
}

} // namespace

void showNote(const QString &text)
{
    if (noteHandler().show)
        noteHandler().show(text);
    else
        showMessage(text);
}

void withdrawNote(const QString &text)
{
    if (noteHandler().withdraw)
        noteHandler().withdraw(text);
}

void installNoteHandler(NoteHandler handler)
{
    noteHandler() = std::move(handler);
}

} // namespace core
