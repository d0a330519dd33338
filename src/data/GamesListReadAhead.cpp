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
    // The file as it was when the reading began, and the names the keyboard layouts read took.
    QString stamp;
    KeyboardNameForSaving layoutNames = nullptr;
    std::future<GamesListRead> read;
};

// Holds back the readings ahead that begin while it is held, until it lets them go.
struct ReadingHold
{
    std::mutex lock;
    std::condition_variable letGo;
    bool held = false;
};

ReadingHold &readingHold()
{
    static ReadingHold hold;
    return hold;
}

bool readingHeld()
{
    ReadingHold &hold = readingHold();
    const std::lock_guard<std::mutex> locked(hold.lock);
    return hold.held;
}

void waitWhileReadingHeld()
{
    ReadingHold &hold = readingHold();
    std::unique_lock<std::mutex> locked(hold.lock);
    hold.letGo.wait_for(locked, std::chrono::seconds(10), [&hold] { return !hold.held; });
}

std::mutex &readAheadLock()
{
    static std::mutex lock;
    return lock;
}

std::optional<ReadAhead> &pendingReadAhead()
{
    static std::optional<ReadAhead> pending;
    return pending;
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
    if (ahead)
        ahead->read.wait();
    return ahead;
}

} // namespace

void readGamesListAhead()
{
    const std::lock_guard<std::mutex> locked(readAheadLock());
    if (pendingReadAhead())
        return;
    ReadAhead ahead;
    ahead.path = listPath();
    ahead.stamp = fileStampOf(ahead.path);
    ahead.layoutNames = keyboardConversionAfterReading();
    if (ahead.stamp == QLatin1String("absent"))
        return;
    // The thread is handed its paths; what else it reads by, the layout names, is compared when
    // its reading is taken.
    ahead.read = std::async(std::launch::async,
                            [folder = gamesListFolder(), path = ahead.path, held = readingHeld()] {
                                if (held)
                                    waitWhileReadingHeld();
                                GamesListRead read;
                                const QFileInfo folderInfo(folder);
                                if (!folderInfo.isDir() || !folderInfo.isReadable())
                                    return read;
                                read = readGamesListFileSilently(path);
                                read.library.fileName = QString::fromUtf16(kGamesListFileName);
                                return read;
                            });
    pendingReadAhead() = std::move(ahead);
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
        || ahead->layoutNames != keyboardConversionAfterReading())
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
    ReadingHold &hold = readingHold();
    {
        const std::lock_guard<std::mutex> locked(hold.lock);
        hold.held = held;
    }
    hold.letGo.notify_all();
}

} // namespace data
