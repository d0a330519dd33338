// How the start ends and what it keeps: closed down also after a failing step, the stored window
// size and frames as the user left them, and one copy of the program at a time.

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <stdexcept>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/MorvalinthTexts.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/PreferencesFile.h"
#include "emulator/EmulatorFixtures.h"
#include "mounting/MountState.h"
#include "platform/SpecialFolders.h"
#include "startup/Fixes.h"
#include "startup/SingleInstance.h"
#include "startup/StartupRun.h"
#include "startup/StoredSizes.h"

namespace {

// The order in which things happened, for the checks that one comes before another.
QStringList &events()
{
    static QStringList list;
    return list;
}

class OrderSink : public mvtest::RecordingSink
{
public:
    void show(const QString &text, const QString &detail) override
    {
        events() << QStringLiteral("message");
        RecordingSink::show(text, detail);
    }
};

void forgetEverything()
{
    resetAppForTesting();
    data::resetRepairStateForTesting();
    emulator::clearVersionQueryCacheForTesting();
}

} // namespace

class TestStartupRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        events().clear();
        forgetEverything();
    }

    void closesDownAfterEveryStep_data()
    {
        QTest::addColumn<int>("failure"); // 0 none, 1 out of range, 2 other, 3 not an exception
        QTest::addColumn<QString>("report");
        QTest::newRow("completed") << 0 << QString();
        QTest::newRow("out of bounds") << 1 << core::BoundsFehlermeldungText();
        QTest::newRow("other failure") << 2 << core::Fehlermeldungtext();
        QTest::newRow("unknown failure") << 3 << core::Fehlermeldungtext();
    }
    void closesDownAfterEveryStep()
    {
        QFETCH(int, failure);
        QFETCH(QString, report);
        OrderSink sink;
        const startup::StartupRun run = startup::runStartupClosingDown(
            [] {
                events() << (App.DasProgrammStartet ? QStringLiteral("closed while starting")
                                                    : QStringLiteral("closed"));
            },
            [failure] {
                App.DasProgrammStartet = true;
                switch (failure) {
                case 1:
                    throw std::out_of_range("slot 99");
                case 2:
                    throw std::runtime_error("broken");
                case 3:
                    throw 42;
                default:
                    break;
                }
                startup::StartupResult result;
                result.foldersReady = true;
                return result;
            });
        QVERIFY(!App.DasProgrammStartet);
        QCOMPARE(run.completed, failure == 0);
        QCOMPARE(run.result.foldersReady, failure == 0);
        if (failure == 0) {
            QCOMPARE(events(), QStringList {"closed"});
            QVERIFY(sink.messages.isEmpty());
            return;
        }
        // Closed down first, so the wait cursor is gone before the message shows.
        QCOMPARE(events(), (QStringList {"closed", "message"}));
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.first().startsWith(report));
        QVERIFY(sink.messages.first().contains(QStringLiteral("Subprogram: 'App.Open'")));
    }

    void mainWindowSize_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("expected");
        const QSize hd(1920, 1050);
        QTest::newRow("stored") << qint64(1000) << qint64(700) << hd << QSize(1000, 700);
        QTest::newRow("too small") << qint64(700) << qint64(400) << hd << QSize(860, 480);
        QTest::newRow("zero") << qint64(0) << qint64(0) << hd << QSize(860, 480);
        QTest::newRow("negative") << qint64(-5000) << qint64(-1) << hd << QSize(860, 480);
        QTest::newRow("beyond the screen") << qint64(4000) << qint64(3000) << hd << hd;
        QTest::newRow("beyond any number")
            << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::min() << hd
            << QSize(1920, 480);
        QTest::newRow("screen below the minimum")
            << qint64(1000) << qint64(700) << QSize(800, 400) << QSize(860, 480);
        QTest::newRow("no screen known")
            << qint64(5000) << qint64(4000) << QSize() << QSize(5000, 4000);
        QTest::newRow("empty screen") << qint64(1) << qint64(1) << QSize(0, 0) << QSize(860, 480);
        QTest::newRow("no screen, huge")
            << std::numeric_limits<qint64>::max() << qint64(500) << QSize() << QSize(16777215, 500);
    }
    void mainWindowSize()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QSize, screen);
        QFETCH(QSize, expected);
        QCOMPARE(startup::fitMainWindowSize(width, height, screen), expected);
    }

    // The start keeps the stored main window size (raised to the minimum only) and the frames of
    // the three text windows as the user left them.
    void storedSizesSurviveTheStart()
    {
        mvtest::EmulatorWorld world;
        startup::installProgramHooks();
        QDir(platform::applicationSupportFolder()).removeRecursively();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        data::applyStandardSettings(0);
        App.Wndw2Width = 1000;
        App.Wndw2Heigth = 300;
        App.WndwPosH = {11, 22, 33};
        App.WndwPosV = {44, 55, 66};
        App.WndwWidth = {700, 710, 720};
        App.WndwHeight = {500, 510, 520};
        data::savePreferences();
        forgetEverything();

        mvtest::RecordingSink sink;
        const startup::StartupRun run = startup::runStartupClosingDown({});
        QVERIFY(run.completed);
        QCOMPARE(App.Wndw2Width, qint64(1000));
        QCOMPARE(App.Wndw2Heigth, qint64(480));
        QCOMPARE(App.WndwPosH, (std::array<qint64, 3> {11, 22, 33}));
        QCOMPARE(App.WndwPosV, (std::array<qint64, 3> {44, 55, 66}));
        QCOMPARE(App.WndwWidth, (std::array<qint64, 3> {700, 710, 720}));
        QCOMPARE(App.WndwHeight, (std::array<qint64, 3> {500, 510, 520}));
    }

    void oneCopyAtATime()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/data");
        startup::SingleInstance first;
        QCOMPARE(first.acquire(folder), startup::SingleInstance::Status::Acquired);
        QVERIFY(QFileInfo::exists(folder + u'/' + startup::SingleInstance::lockFileName()));
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);

        startup::SingleInstance second;
        QCOMPARE(second.acquire(folder), startup::SingleInstance::Status::AlreadyRunning);
        // The second copy touched nothing.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
        QVERIFY(!startup::SingleInstance::alreadyRunningText().isEmpty());

        // Held as long as the program runs, however long that is.
        QCOMPARE(first.acquire(folder), startup::SingleInstance::Status::Acquired);
    }

    void lockIsFreedWhenTheCopyEnds()
    {
        QTemporaryDir dir;
        {
            startup::SingleInstance first;
            QCOMPARE(first.acquire(dir.path()), startup::SingleInstance::Status::Acquired);
        }
        startup::SingleInstance next;
        QCOMPARE(next.acquire(dir.path()), startup::SingleInstance::Status::Acquired);
    }

    // The lock taken on a thread while the window is built is the one the start holds; a copy
    // that runs already keeps the start out as before, and a lock taken ahead for another folder
    // stays for that folder's start.
    void lockTakenAheadIsTheStartsLock()
    {
        using Status = startup::SingleInstance::Status;
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/data");
        const QString lockFile = folder + u'/' + startup::SingleInstance::lockFileName();
        {
            auto running = std::make_unique<startup::SingleInstance>();
            QCOMPARE(running->acquire(folder), Status::Acquired);
            startup::SingleInstance::acquireAhead(folder);
            startup::SingleInstance start;
            QCOMPARE(start.acquire(folder), Status::AlreadyRunning);
            // Once the running copy ends, the start that tries again takes the lock itself.
            running.reset();
            QCOMPARE(start.acquire(folder), Status::Acquired);
        }
        {
            // Taken ahead already: a start that took the lock afresh would find it held.
            const QString other = dir.path() + QStringLiteral("/other");
            startup::SingleInstance::acquireAhead(folder);
            QTRY_VERIFY(QFileInfo::exists(lockFile));
            startup::SingleInstance elsewhere;
            QCOMPARE(elsewhere.acquire(other), Status::Acquired);
            startup::SingleInstance start;
            QCOMPARE(start.acquire(folder), Status::Acquired);
            startup::SingleInstance second;
            QCOMPARE(second.acquire(folder), Status::AlreadyRunning);
        }
    }

    // A copy that crashed or was killed left its lock behind: its process is gone, or its number
    // came round again to another program, also to one that bears the program's own name (a copy
    // of another account's data, a build being tried). No copy holds the lock, so the next start
    // runs, where it said "already running" and ended while that program ran.
    void lockOfACrashedCopyIsTakenOver_data()
    {
        QTest::addColumn<QString>("bearer");
        QTest::addColumn<bool>("held");
        QTest::newRow("process gone") << QString() << false;
        QTest::newRow("number of another program") << QStringLiteral("sleep") << false;
        QTest::newRow("number of a program of its name") << QStringLiteral("morvalinth") << false;
        // A copy that runs holds the system's lock of the file: its lock stays its own.
        QTest::newRow("held, number of a program of its name")
            << QStringLiteral("morvalinth") << true;
    }

    void lockOfACrashedCopyIsTakenOver()
    {
        QFETCH(QString, bearer);
        QFETCH(bool, held);
        QTemporaryDir dir;
        QProcess other;
        const auto ends = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished(5000);
        });
        qint64 pid = 0;
        if (bearer.isEmpty()) {
            other.start(QStringLiteral("true"), {});
            QVERIFY(other.waitForStarted(5000));
            pid = other.processId();
            QVERIFY(other.waitForFinished(5000));
        } else {
            // The kernel names a process by the file it runs.
            const QString program = dir.filePath(bearer);
            QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), program));
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
            other.start(program, {QStringLiteral("30")});
            QVERIFY(other.waitForStarted(5000));
            pid = other.processId();
        }
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const QString lockFile = data + u'/' + startup::SingleInstance::lockFileName();
        const QByteArray planted = QByteArray::number(pid) + "\nmorvalinth\n"
            + QSysInfo::machineHostName().toUtf8() + "\n";
        mvtest::putFile(lockFile, planted);
        QProcess holder;
        const auto holderEnds = qScopeGuard([&holder] {
            holder.kill();
            holder.waitForFinished(5000);
        });
        if (held) {
            holder.start(QStringLiteral("flock"),
                         {lockFile, QStringLiteral("sleep"), QStringLiteral("30")});
            QVERIFY(holder.waitForStarted(5000));
            QTRY_VERIFY(startup::SingleInstance::heldByAnotherCopy(data));
        }
        startup::SingleInstance next;
        if (held) {
            QCOMPARE(next.acquire(data), startup::SingleInstance::Status::AlreadyRunning);
            QCOMPARE(mvtest::fileBytes(lockFile), planted);
            return;
        }
        QCOMPARE(next.acquire(data), startup::SingleInstance::Status::Acquired);
        // Held as a copy holds it.
        QVERIFY(!QLockFile(lockFile).tryLock(0));
    }

    // A copy that was killed left its lock behind, and its process number now belongs to another
    // program (numbers come round again, and start over after a reboot): no copy holds the lock,
    // so the next start waits for no copy to take its documents, which it did for 20 s before
    // it ran.
    void lockWhoseNumberAnotherProgramHasIsNoCopys()
    {
        QTemporaryDir dir;
        QProcess other;
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(other.waitForStarted(5000));
        const auto ends = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished(5000);
        });
        mvtest::putFile(dir.path() + u'/' + startup::SingleInstance::lockFileName(),
                        QByteArray::number(other.processId()) + "\nmorvalinth\n"
                            + QSysInfo::machineHostName().toUtf8() + "\n");
        QVERIFY(!startup::SingleInstance::heldByAnotherCopy(dir.path()));

        // A process that holds the lock is a copy, as a copy's lock is held by the system's
        // lock of the file.
        QProcess holder;
        holder.start(QStringLiteral("flock"),
                     {dir.path() + u'/' + startup::SingleInstance::lockFileName(),
                      QStringLiteral("sleep"), QStringLiteral("30")});
        QVERIFY(holder.waitForStarted(5000));
        const auto holderEnds = qScopeGuard([&holder] {
            holder.kill();
            holder.waitForFinished(5000);
        });
        QTRY_VERIFY(startup::SingleInstance::heldByAnotherCopy(dir.path()));
    }
};

MV_TEST_MAIN(TestStartupRun)
#include "tst_startuprun.moc"
