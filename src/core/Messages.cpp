#include "core/Messages.h"

#include <QDebug>

namespace Messages {

namespace {
Sink *g_sink = nullptr;
}

Sink *installSink(Sink *sink)
{
    Sink *previous = g_sink;
    g_sink = sink;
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

int ask(const QString &text, const QString &detail, const QStringList &buttons, int defaultIndex,
        int cancelIndex)
{
    if (g_sink)
        return g_sink->ask(text, detail, buttons, defaultIndex, cancelIndex);
    qWarning().noquote() << text << detail << buttons;
    return defaultIndex;
}

} // namespace Messages
