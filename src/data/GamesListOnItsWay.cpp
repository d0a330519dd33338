#include "data/GamesListOnItsWay.h"

#include <utility>

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace data {

namespace {

struct ListOnItsWay
{
    QThread *thread = nullptr;
    core::SaveResult written;
    std::function<void(const core::SaveResult &)> arrived;
};

ListOnItsWay &onItsWay()
{
    static ListOnItsWay list;
    return list;
}

struct ListHold
{
    QMutex lock;
    QWaitCondition released;
    int milliseconds = 0;
};

ListHold &listHold()
{
    static ListHold hold;
    return hold;
}

// Where a test holds the lists, the write waits until the hold is let go or its time is over.
void waitWhileHeld()
{
    ListHold &hold = listHold();
    const QMutexLocker locker(&hold.lock);
    if (hold.milliseconds <= 0)
        return;
    const QDeadlineTimer deadline(hold.milliseconds);
    while (hold.milliseconds > 0 && !deadline.hasExpired())
        hold.released.wait(&hold.lock, deadline);
}

// Takes the outcome of `thread`'s write, unless it was taken already (waited for before the
// thread's own end was told).
void takeOutcome(QThread *thread)
{
    ListOnItsWay &list = onItsWay();
    if (!list.thread || list.thread != thread)
        return;
    list.thread->wait();
    // Not deleted here: the thread's own end may be what is being told, to the thread object.
    std::exchange(list.thread, nullptr)->deleteLater();
    const core::SaveResult written = std::exchange(list.written, {});
    if (const auto arrived = std::exchange(list.arrived, {}))
        arrived(written);
}

} // namespace

void sendListOnItsWay(const QString &path, QByteArray bytes,
                      std::function<void(const core::SaveResult &)> arrived)
{
    waitForListOnItsWay();
    ListOnItsWay &list = onItsWay();
    list.arrived = std::move(arrived);
    list.thread = QThread::create([&list, path, bytes = std::move(bytes)] {
        waitWhileHeld();
        list.written = core::SaveFile::save(path, bytes, true);
    });
    // Told on this thread: the QThread object lives here, and so does the one who sent the list.
    QObject::connect(list.thread, &QThread::finished, list.thread,
                     [thread = list.thread] { takeOutcome(thread); });
    list.thread->start();
}

bool listOnItsWay()
{
    return onItsWay().thread != nullptr;
}

void waitForListOnItsWay()
{
    takeOutcome(onItsWay().thread);
}

void holdListsOnTheirWayForTesting(int milliseconds)
{
    ListHold &hold = listHold();
    const QMutexLocker locker(&hold.lock);
    hold.milliseconds = milliseconds;
    if (milliseconds <= 0)
        hold.released.wakeAll();
}

} // namespace data
