#include "data/GamesListReadAhead.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <utility>

#include <QFileInfo>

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
    void wait()
    {
        std::unique_lock<std::mutex> locked(lock);
        letGo.wait(locked, [this] { return !held; });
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

struct PendingReadAhead
{
    // Holds back the records of a reading ahead until the program lets them go.
    Hold records;
    std::optional<ReadAhead> ahead;

    // A process that ends before it took its reading lets the reading end first: the reading's
    // thread is waited for as `ahead` goes.
    ~PendingReadAhead() { records.set(false); }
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

// Ends the reading ahead, if any, and hands it over.
std::optional<ReadAhead> endReadAhead()
{
    std::optional<ReadAhead> ahead;
    {
        const std::lock_guard<std::mutex> locked(readAheadLock());
        ahead.swap(pendingReadAhead());
    }
    // Records still held back are read now: the reading is waited for.
    pending().records.set(false);
    if (ahead)
        ahead->read.wait();
    return ahead;
}

} // namespace

void readGamesListAhead(RecordsAhead records)
{
    const std::lock_guard<std::mutex> locked(readAheadLock());
    if (pendingReadAhead())
        return;
    ReadAhead ahead;
    ahead.path = listPath();
    ahead.stamp = fileStampOf(ahead.path);
    if (ahead.stamp == QLatin1String("absent"))
        return;
    Hold &hold = pending().records;
    hold.set(records == RecordsAhead::WhenLetGo);
    // The thread is handed its paths; what else it reads by, the layout names, is compared when
    // its reading is taken.
    ahead.read = std::async(
        std::launch::async,
        [folder = gamesListFolder(), path = ahead.path, held = readingHold().isHeld(), &hold] {
            if (held)
                readingHold().waitAtMost(std::chrono::seconds(10));
            GamesListRead read;
            const QFileInfo folderInfo(folder);
            if (!folderInfo.isDir() || !folderInfo.isReadable())
                return read;
            read = readGamesListFileSilently(path, [&hold] { hold.wait(); });
            read.library.fileName = QString::fromUtf16(kGamesListFileName);
            return read;
        });
    pendingReadAhead() = std::move(ahead);
}

void letReadAheadReadRecords()
{
    pending().records.set(false);
}

bool gamesListReadAheadUnderWay()
{
    const std::lock_guard<std::mutex> locked(readAheadLock());
    const std::optional<ReadAhead> &ahead = pendingReadAhead();
    return ahead && ahead->read.valid()
        && ahead->read.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::optional<GamesListRead> takeGamesListReadAhead()
{
    std::optional<ReadAhead> ahead = endReadAhead();
    if (!ahead)
        return std::nullopt;
    GamesListRead read = ahead->read.get();
    if (!read.ok() || ahead->path != listPath() || fileStampOf(ahead->path) != ahead->stamp
        || read.layoutNames != keyboardConversionAfterReading())
        return std::nullopt;
    read.library.stampOnDisk = ahead->stamp;
    return read;
}

void forgetGamesListReadAhead()
{
    endReadAhead();
}

void holdGamesListReadAheadForTesting(bool held)
{
    readingHold().set(held);
}

} // namespace data
