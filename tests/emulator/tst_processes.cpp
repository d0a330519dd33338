// Knowing whether an emulator this program started runs, and quitting it, without touching any
// other process.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "emulator/EmulatorProcesses.h"

using namespace emulator;

namespace {

// A fake emulator that waits `sleepMs` and, when asked, ignores the request to quit.
std::unique_ptr<QProcess> startFake(int sleepMs, bool ignoreTerm = false)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MV_FAKE_SLEEP_MS", QString::number(sleepMs));
    if (ignoreTerm)
        env.insert("MV_FAKE_IGNORE_TERM", "1");
    process->setProcessEnvironment(env);
    process->start(MV_FAKE_EMULATOR, {});
    process->waitForStarted(5000);
    return process;
}

} // namespace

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
        auto ours = startFake(60000);
        auto foreign = startFake(60000); // not ours: started, but never handed to the registry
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
        auto stubborn = startFake(60000, true);
        emulator::trackEmulatorProcess(stubborn.get());
        QTest::qWait(200); // let it install its handler
        QVERIFY(emulator::quitAllEmulators(400));
        QCOMPARE(stubborn->state(), QProcess::NotRunning);
        QCOMPARE(stubborn->exitStatus(), QProcess::CrashExit); // killed, after the grace period
    }

    void endedAndDestroyedProcessesDoNotRun()
    {
        auto quick = startFake(0);
        emulator::trackEmulatorProcess(quick.get());
        QTRY_VERIFY(!emulator::isAnyEmulatorRunning());
        auto destroyed = startFake(60000);
        emulator::trackEmulatorProcess(destroyed.get());
        QVERIFY(emulator::isAnyEmulatorRunning());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Destroyed while process"));
        destroyed.reset(); // QProcess ends its child when destroyed
        QVERIFY(!emulator::isAnyEmulatorRunning());
    }

    void activationIsNeverAnError() { QVERIFY(!activateEmulator()); }
};

MV_TEST_MAIN(TestProcesses)
#include "tst_processes.moc"
