// The threads that check a big library's slots side by side are started ahead, while the list is
// read: one for every core beside the one that starts them, none of them held for long.

#include <QDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include "common/TestMain.h"
#include "data/SlotRepairs.h"

namespace {

// The threads this process runs, as the system counts them.
qsizetype threadsRunning()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

class TestSlotHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpersWaitInThePool()
    {
        if (!QDir(QStringLiteral("/proc/self/task")).exists())
            QSKIP("The system does not list a process's threads.");
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(QThread::idealThreadCount());
        const qsizetype before = threadsRunning();
        data::startSlotHelpers();
        // None of them is held: they are all done at once, and wait in the pool for more.
        QTRY_COMPARE_WITH_TIMEOUT(pool->activeThreadCount(), 0, 2000);
        const qsizetype helpers = QThread::idealThreadCount() - 1;
        QCOMPARE(threadsRunning(), before + helpers);
        // Started again, they find the threads there.
        data::startSlotHelpers();
        QTRY_COMPARE_WITH_TIMEOUT(pool->activeThreadCount(), 0, 2000);
        QCOMPARE(threadsRunning(), before + helpers);
    }
};

MV_TEST_MAIN(TestSlotHelpers)
#include "tst_slothelpers.moc"
