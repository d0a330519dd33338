#include "core/WorkOnItsThread.h"

#include <QEventLoop>
#include <QString>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace core {

namespace {

// Each wait also ends within this time of the work's end, however that end was told.
constexpr int kLookEveryMs = 100;

std::atomic<bool> &quitMet()
{
    static std::atomic<bool> met(false);
    return met;
}

} // namespace

bool quitMetByAWait()
{
    return quitMet().load();
}

void waitForWorkOnItsThread(const QString &threadName, const std::function<void()> &work,
                            int windowAfterMs,
                            const std::function<std::function<void()>()> &showWindow,
                            bool windowTakesInput, const std::function<void()> &stopAtQuit)
{
    // `done` is set before the thread ends, so that no wait below starts for an end already told.
    std::atomic<bool> done(false);
    std::unique_ptr<QThread> worker(QThread::create([&work, &done] {
        work();
        done.store(true);
    }));
    worker->setObjectName(threadName);
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    QTimer look;
    look.setInterval(kLookEveryMs);
    QObject::connect(&look, &QTimer::timeout, &waiting, [&waiting, &done] {
        if (done)
            waiting.quit();
    });
    QTimer windowDue;
    windowDue.setSingleShot(true);
    QObject::connect(&windowDue, &QTimer::timeout, &waiting, &QEventLoop::quit);
    worker->start();
    look.start();
    windowDue.start(windowAfterMs);
    // Once the program has quit, an event loop returns at once (with -1) each time it is
    // started: waiting in one would only spin on a core until the work's end.
    bool quitting = false;
    const auto serve = [&](QEventLoop::ProcessEventsFlags flags) {
        if (waiting.exec(flags) >= 0)
            return;
        quitting = true;
        quitMet().store(true);
        if (stopAtQuit)
            stopAtQuit();
    };
    if (!done)
        serve(QEventLoop::ExcludeUserInputEvents);
    if (!done && !quitting && showWindow) {
        const std::function<void()> close = showWindow();
        while (!done && !quitting)
            serve(windowTakesInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if (close)
            close();
    }
    while (!done && !quitting)
        serve(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}

} // namespace core
