#include "platform/DisplayLoss.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace platform {

namespace {

QtMessageHandler g_previous = nullptr;

std::mutex &actionLock()
{
    static std::mutex lock;
    return lock;
}

std::condition_variable &actionEnded()
{
    static std::condition_variable ended;
    return ended;
}

std::function<void()> &action()
{
    static std::function<void()> set;
    return set;
}

enum class Run { NotYet, Running, Ended };
Run g_run = Run::NotYet; // guarded by actionLock()

// The action, on the main thread, once.
void runAction()
{
    std::function<void()> toRun;
    {
        const std::lock_guard<std::mutex> locked(actionLock());
        if (g_run != Run::NotYet)
            return;
        g_run = Run::Running;
        toRun = action();
    }
    if (toRun)
        toRun();
    {
        const std::lock_guard<std::mutex> locked(actionLock());
        g_run = Run::Ended;
    }
    actionEnded().notify_all();
}

void passOn(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_previous) {
        g_previous(type, context, message);
        return;
    }
    const QString line = qFormatLogMessage(type, context, message);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    passOn(type, context, message);
    if ((type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        || !saysDisplayLost(message))
        return;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread()) {
        runAction();
        return;
    }
    // The thread that reads the display ends the process when this returns: the main thread is
    // given its moment first. It may be waiting for this thread itself, so not for long.
    QMetaObject::invokeMethod(application, &runAction, Qt::QueuedConnection);
    std::unique_lock<std::mutex> locked(actionLock());
    actionEnded().wait_for(locked, std::chrono::seconds(10), [] { return g_run == Run::Ended; });
}

} // namespace

void whenDisplayLost(std::function<void()> toRun)
{
    static const bool installed = [] {
        g_previous = qInstallMessageHandler(onMessage);
        return true;
    }();
    Q_UNUSED(installed);
    const std::lock_guard<std::mutex> locked(actionLock());
    action() = std::move(toRun);
}

bool saysDisplayLost(const QString &message)
{
    // Qt's own words, the last it says before it ends the process (its X11 and Wayland
    // platforms).
    return message.startsWith(QLatin1String("The X11 connection broke"))
        || message.startsWith(QLatin1String("The Wayland connection broke"))
        || message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

} // namespace platform
