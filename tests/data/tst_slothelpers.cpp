// The threads that check a big library's slots side by side are started ahead: one for every core
// beside the one that starts them, four at the most, none of them held for long; by the thread
// that read a big list ahead, never for a small one.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <new>
#include <thread>

#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/GamesListReadAhead.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/SlotRepairs.h"
#include "platform/PoolTasks.h"

namespace {

// While set on a thread, each of its allocations takes 10 ms longer, as on a machine so busy
// that the thread is set aside now and then.
thread_local bool t_slowAllocations = false;

void *allocate(std::size_t size)
{
    if (t_slowAllocations)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::malloc(size == 0 ? 1 : size);
}

void *allocateOrThrow(std::size_t size)
{
    if (void *memory = allocate(size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// Every allocation of this process goes through here (the standard lets a program put its own),
// every form of it, so that a sanitizer's own never frees what these allocate.
void *operator new(std::size_t size)
{
    return allocateOrThrow(size);
}
void *operator new[](std::size_t size)
{
    return allocateOrThrow(size);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size);
}
void operator delete(void *memory) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}

namespace {

// The threads this process runs, as the system counts them.
qsizetype threadsRunning()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

// The threads this process runs once none has ended for a while: a pool thread that has expired
// is still listed until the system has taken it down.
qsizetype threadsSettled()
{
    qsizetype count = threadsRunning();
    for (int quietTurns = 0, turns = 0; quietTurns < 5 && turns < 100; ++turns) {
        QThread::msleep(20);
        const qsizetype now = threadsRunning();
        quietTurns = now == count ? quietTurns + 1 : 0;
        count = now;
    }
    return count;
}

// The helpers the slot checks take: one for each thread the machine runs beside this one, four at
// the most.
qsizetype mostHelpers()
{
    return std::min(QThread::idealThreadCount() - 1, 4);
}

// A games list of `games` games in the data folder, and the slots as a start has them before it
// reads the list.
void putListOf(qint64 games)
{
    resetAppForTesting();
    App.NumberOfGames = core::kLastIncludedSlot + games;
    data::growForNumberOfGames();
    for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s)
        slotAt(s).GameTitle = QStringLiteral("Game ") + QString::number(s);
    QDir().mkpath(data::gamesListFolder());
    QFile list(data::gamesListFolder() + QStringLiteral("/User's Games8.MvGamesX64"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(data::composeGamesList());
    list.close();
    resetAppForTesting();
    data::sizeGameSlots();
}

} // namespace

class TestSlotHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every helper gets a thread of its own, however slowly the thread that starts them goes (a
    // busy machine, ThreadSanitizer's checks): a helper started early must not be done before
    // the last one is started, or the pool hands the later starts to its thread.
    void helpersWaitInThePool_data()
    {
        QTest::addColumn<bool>("slow");
        QTest::newRow("starts at once") << false;
        QTest::newRow("starts slowly") << true;
    }

    void helpersWaitInThePool()
    {
        if (!QDir(QStringLiteral("/proc/self/task")).exists())
            QSKIP("The system does not list a process's threads.");
        QFETCH(bool, slow);
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(QThread::idealThreadCount());
        // The helpers of an earlier case are gone.
        pool->setExpiryTimeout(0);
        pool->waitForDone();
        pool->setExpiryTimeout(30000);
        const qsizetype before = threadsSettled();
        t_slowAllocations = slow;
        data::startSlotHelpers();
        t_slowAllocations = false;
        // None of them is held: they are all done at once, and wait in the pool for more.
        QTRY_COMPARE_WITH_TIMEOUT(pool->activeThreadCount(), 0, 2000);
        const qsizetype helpers = mostHelpers();
        QCOMPARE(threadsRunning(), before + helpers);
        // Started again, they find the threads there.
        data::startSlotHelpers();
        QTRY_COMPARE_WITH_TIMEOUT(pool->activeThreadCount(), 0, 2000);
        QCOMPARE(threadsRunning(), before + helpers);
    }

    // A helper the pool queues behind other work does not hold the helper started before it:
    // none waits for one that has not run.
    void helpersQueuedBehindOtherWorkHoldNoThread()
    {
        if (QThread::idealThreadCount() < 3)
            QSKIP("Fewer than two helpers: none is queued behind another.");
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(2);
        std::promise<void> letGo;
        std::shared_future<void> released = letGo.get_future().share();
        platform::startOnPool(*pool, [released] { released.wait(); });
        data::startSlotHelpers();
        // The first helper had the pool's other thread; the rest run there after it, one by one.
        QTRY_COMPARE_WITH_TIMEOUT(pool->activeThreadCount(), 1, 2000);
        letGo.set_value();
        QVERIFY(pool->waitForDone(2000));
        pool->setMaxThreadCount(QThread::idealThreadCount());
    }

    // The thread that read a list ahead starts the helpers where the slots it read are checked
    // side by side, before the list is taken in.
    void bigListReadAheadStartsTheHelpers_data()
    {
        QTest::addColumn<qint64>("games");
        QTest::addColumn<bool>("started");
        QTest::newRow("small list") << qint64(20) << false;
        QTest::newRow("big list") << qint64(2000) << true;
    }

    void bigListReadAheadStartsTheHelpers()
    {
        if (!QDir(QStringLiteral("/proc/self/task")).exists())
            QSKIP("The system does not list a process's threads.");
        QFETCH(qint64, games);
        QFETCH(bool, started);
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(QThread::idealThreadCount());
        // The helpers of an earlier case are gone.
        pool->setExpiryTimeout(0);
        pool->waitForDone();
        pool->setExpiryTimeout(30000);
        putListOf(games);
        const qsizetype before = threadsSettled();
        data::readGamesListAhead(App.KeyboardLayoutNames);
        std::optional<data::GamesListRead> ahead
            = data::takeGamesListReadAhead(App.KeyboardLayoutNames);
        QVERIFY(ahead && ahead->ok());
        QCOMPARE(qsizetype(ahead->library.gameSlots.size()) > 1537, started);
        QTRY_COMPARE_WITH_TIMEOUT(pool->activeThreadCount(), 0, 2000);
        // The reading's own thread has ended; the pool holds the helpers, and the thread that
        // started them for the reading.
        const qsizetype helpers = started ? mostHelpers() : 0;
        QTRY_VERIFY_WITH_TIMEOUT(threadsRunning() >= before + helpers, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(threadsRunning() <= before + (started ? helpers + 1 : 0), 2000);
    }
};

MV_TEST_MAIN(TestSlotHelpers)
#include "tst_slothelpers.moc"
