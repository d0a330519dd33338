#include "data/GamesListOnItsWay.h"

#include <utility>

#include <QThread>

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

} // namespace data
