#include "data/GamesListReadAhead.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <utility>

#include <QFileInfo>
#include <QThreadPool>

#include "data/SlotRepairs.h"
#include "platform/PoolTasks.h"

namespace data {

namespace {

struct ReadAhead
{
    QString path;
    // The file as it was when the reading began.
    QString stamp;
    std::future<GamesListRead> read;
};

// Holds a reading back while it is held, until it is let go.
struct Hold
{
    std::mutex lock;
    std::condition_variable letGo;
    bool held = false;

    bool isHeld()
    {
        const std::lock_guard<std::mutex> locked(lock);
        return held;
    }
    void set(bool hold)
    {
        {
            const std::lock_guard<std::mutex> locked(lock);
            held = hold;
        }
        letGo.notify_all();
    }
    void waitAtMost(std::chrono::seconds longest)
    {
        std::unique_lock<std::mutex> locked(lock);
        letGo.wait_for(locked, longest, [this] { return !held; });
    }
};

// Holds back the readings ahead that begin while it is held.
Hold &readingHold()
{
    static Hold hold;
    return hold;
}

std::mutex &readAheadLock()
{
    static std::mutex lock;
    return lock;
}

// The names a reading's records are read with, handed to it once they are there.
class NamesHandOver
{
public:
    // The records wait until names are handed over, or none.
    void holdRecords()
    {
        const std::lock_guard<std::mutex> locked(m_lock);
        m_held = true;
        m_names.reset();
    }
    // The records are read with `names`; with none, they are not read.
    void hand(std::optional<core::KeyboardLayoutNames> names)
    {
        {
            const std::lock_guard<std::mutex> locked(m_lock);
            if (!m_held)
                return;
            m_held = false;
            m_names = std::move(names);
        }
        m_handed.notify_all();
    }
    void give(core::KeyboardLayoutNames names)
    {
        const std::lock_guard<std::mutex> locked(m_lock);
        m_held = false;
        m_names = std::move(names);
    }
    std::optional<core::KeyboardLayoutNames> wait()
    {
        std::unique_lock<std::mutex> locked(m_lock);
        m_handed.wait(locked, [this] { return !m_held; });
        return m_names;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_handed;
    bool m_held = false;
    std::optional<core::KeyboardLayoutNames> m_names;
};

struct PendingReadAhead
{
    NamesHandOver names;
    std::optional<ReadAhead> ahead;

    // A process that ends before it took its reading lets the reading end first: the reading's
    // thread is waited for as `ahead` goes.
    ~PendingReadAhead() { names.hand(std::nullopt); }
};

PendingReadAhead &pending()
{
    static PendingReadAhead pending;
    return pending;
}

std::optional<ReadAhead> &pendingReadAhead()
{
    return pending().ahead;
}

QString listPath()
{
    return gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName);
}

// Ends the reading ahead, if any, and hands it over. Records still waiting for their names are
// read now with `names`, or not at all without: the reading is waited for.
std::optional<ReadAhead> endReadAhead(std::optional<core::KeyboardLayoutNames> names)
{
    std::optional<ReadAhead> ahead;
    {
        const std::lock_guard<std::mutex> locked(readAheadLock());
        ahead.swap(pendingReadAhead());
    }
    pending().names.hand(std::move(names));
    if (ahead)
        ahead->read.wait();
    return ahead;
}

// Begins the reading; its records wait for the names `pending().names` is given.
void beginReadAhead(const std::function<void(NamesHandOver &)> &prepareNames)
{
    const std::lock_guard<std::mutex> locked(readAheadLock());
    if (pendingReadAhead())
        return;
    ReadAhead ahead;
    ahead.path = listPath();
    ahead.stamp = fileStampOf(ahead.path);
    if (ahead.stamp == QLatin1String("absent"))
        return;
    NamesHandOver &names = pending().names;
    prepareNames(names);
    // The thread is handed its paths and, once they are there, the layout names; they are
    // compared when its reading is taken.
    ahead.read = std::async(
        std::launch::async,
        [folder = gamesListFolder(), path = ahead.path, held = readingHold().isHeld(), &names] {
            if (held)
                readingHold().waitAtMost(std::chrono::seconds(10));
            GamesListRead read;
            const QFileInfo folderInfo(folder);
            if (!folderInfo.isDir() || !folderInfo.isReadable())
                return read;
            read = readGamesListFileSilently(path, [&names] { return names.wait(); });
            read.library.fileName = QString::fromUtf16(kGamesListFileName);
            // The slots of a big list are checked side by side once it is taken in. A thread of
            // the pool starts the helpers: the window may be waiting for this reading already.
            // Before the application is made, or once it is taken apart, there is no pool; the
            // checks then start their helpers themselves.
            if (read.ok() && slotChecksTakeHelpers(qint64(read.library.gameSlots.size()))) {
                if (QThreadPool *pool = QThreadPool::globalInstance())
                    platform::startOnPool(*pool, &startSlotHelpers);
            }
            return read;
        });
    pendingReadAhead() = std::move(ahead);
}

} // namespace

void readGamesListAhead(const core::KeyboardLayoutNames &names)
{
    beginReadAhead([&names](NamesHandOver &handOver) { handOver.give(names); });
}

void readGamesListAheadOfItsNames()
{
    beginReadAhead([](NamesHandOver &handOver) { handOver.holdRecords(); });
}

void letReadAheadReadRecords(const core::KeyboardLayoutNames &names)
{
    pending().names.hand(names);
}

bool gamesListReadAheadUnderWay()
{
    const std::lock_guard<std::mutex> locked(readAheadLock());
    const std::optional<ReadAhead> &ahead = pendingReadAhead();
    return ahead && ahead->read.valid()
        && ahead->read.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool gamesListReadAheadWaiting()
{
    const std::lock_guard<std::mutex> locked(readAheadLock());
    const std::optional<ReadAhead> &ahead = pendingReadAhead();
    return ahead && ahead->read.valid();
}

std::optional<GamesListRead> takeGamesListReadAhead(const core::KeyboardLayoutNames &names)
{
    std::optional<ReadAhead> ahead = endReadAhead(names);
    if (!ahead)
        return std::nullopt;
    GamesListRead read = ahead->read.get();
    if (!read.ok() || ahead->path != listPath() || fileStampOf(ahead->path) != ahead->stamp
        || read.layoutNames != names)
        return std::nullopt;
    read.library.stampOnDisk = ahead->stamp;
    return read;
}

void forgetGamesListReadAhead()
{
    endReadAhead(std::nullopt);
}

void holdGamesListReadAheadForTesting(bool held)
{
    readingHold().set(held);
}

} // namespace data
