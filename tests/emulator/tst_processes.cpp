// Knowing whether an emulator this program started runs, and quitting it, without touching any
// other process.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "common/FakeEmulator.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "emulator/EmulatorProcesses.h"

using namespace emulator;

class TestProcesses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
    }
    void cleanup() { emulator::forgetAllEmulatorProcessesForTesting(); }

    void nothingStartedNothingRuns()
    {
        App.DbCurrentlyRunsVar = true;
        updateRunningEmulatorState();
        QVERIFY(!App.DbCurrentlyRunsVar);
    }

    void startedEmulatorRunsAndQuits()
    {
        auto ours = mvtest::startFakeEmulator(60000);
        auto foreign = mvtest::startFakeEmulator(
            60000); // not ours: started, but never handed to the registry
        QCOMPARE(ours->state(), QProcess::Running);
        emulator::trackEmulatorProcess(ours.get());
        emulator::trackEmulatorProcess(ours.get()); // once is enough
        QCOMPARE(emulator::runningEmulatorProcesses().size(), 1);

        updateRunningEmulatorState();
        QVERIFY(App.DbCurrentlyRunsVar);

        QStringList calls;
        QObject listener;
        connect(&AppEvents::instance(), &AppEvents::consoleCloseRequested, &listener,
                [&calls] { calls << "console"; });
        connect(&AppEvents::instance(), &AppEvents::windowMenuFirstItemTextChanged, &listener,
                [&calls](const QString &text) { calls << text; });
        quitEmulators();
        QCOMPARE(ours->state(), QProcess::NotRunning);
        QCOMPARE(calls, (QStringList {"console", core::NoDOSbMenuText()}));
        QCOMPARE(foreign->state(), QProcess::Running);

        updateRunningEmulatorState();
        QVERIFY(!App.DbCurrentlyRunsVar);

        foreign->kill();
        foreign->waitForFinished(5000);
    }

    void emulatorThatIgnoresTheRequestIsKilled()
    {
        auto stubborn = mvtest::startFakeEmulator(60000, true);
        emulator::trackEmulatorProcess(stubborn.get());
        QVERIFY(emulator::quitAllEmulators(400));
        QCOMPARE(stubborn->state(), QProcess::NotRunning);
        QCOMPARE(stubborn->exitStatus(), QProcess::CrashExit); // killed, after the grace period
    }

    void endedAndDestroyedProcessesDoNotRun()
    {
        auto quick = mvtest::startFakeEmulator(0);
        emulator::trackEmulatorProcess(quick.get());
        QTRY_VERIFY(!emulator::isAnyEmulatorRunning());
        auto destroyed = mvtest::startFakeEmulator(60000);
        emulator::trackEmulatorProcess(destroyed.get());
        QVERIFY(emulator::isAnyEmulatorRunning());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Destroyed while process"));
        destroyed.reset(); // QProcess ends its child when destroyed
        QVERIFY(!emulator::isAnyEmulatorRunning());
    }

    // A day of runs, one after another: what has ended or gone is let go as the next comes, and
    // one still running is kept all along.
    void manyRunsKeepOnlyWhatMayStillRun()
    {
        auto going = mvtest::startFakeEmulator(60000);
        emulator::trackEmulatorProcess(going.get());
        std::vector<std::unique_ptr<QProcess>> kept;
        for (int i = 0; i < 20; ++i) {
            auto quick = mvtest::startFakeEmulator(0);
            emulator::trackEmulatorProcess(quick.get());
            QVERIFY2(emulator::trackedEmulatorProcessesForTesting() <= 2,
                     qPrintable(QString::number(emulator::trackedEmulatorProcessesForTesting())));
            QVERIFY(quick->waitForFinished(5000));
            // Every other one is destroyed once it has ended, the rest are kept by their owner.
            if (i % 2)
                kept.push_back(std::move(quick));
        }
        QCOMPARE(emulator::runningEmulatorProcesses(), QList<QProcess *> {going.get()});
        QVERIFY(emulator::quitAllEmulators(2000));
    }

    void activationIsNeverAnError() { QVERIFY(!activateEmulator()); }
};

MV_TEST_MAIN(TestProcesses)
#include "tst_processes.moc"
