// Knowing whether an emulator this program started runs, and quitting it, without touching any
// other process.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "emulator/EmulatorHooks.h"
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
        resetApp();
        resetHooks();
        EmulatorProcesses::forgetAll();
    }
    void cleanup() { EmulatorProcesses::forgetAll(); }

    void nothingStartedNothingRuns()
    {
        App.DbCurrentlyRunsVar = true;
        App.CheckWhDbVar = 3;
        CheckWhDbisRunningMethod();
        QVERIFY(!App.DbCurrentlyRunsVar);
        QCOMPARE(App.CheckWhDbVar, qint64(-1));
    }

    void startedEmulatorRunsAndQuits()
    {
        auto ours = startFake(60000);
        auto foreign = startFake(60000); // not ours: started, but never handed to the registry
        QCOMPARE(ours->state(), QProcess::Running);
        EmulatorProcesses::track(ours.get());
        EmulatorProcesses::track(ours.get()); // once is enough
        QCOMPARE(EmulatorProcesses::running().size(), 1);

        CheckWhDbisRunningMethod();
        QVERIFY(App.DbCurrentlyRunsVar);
        QCOMPARE(App.CheckWhDbVar, qint64(0));

        QStringList calls;
        QObject listener;
        connect(&AppEvents::instance(), &AppEvents::consoleCloseRequested, &listener,
                [&calls] { calls << "console"; });
        connect(&AppEvents::instance(), &AppEvents::windowMenuFirstItemTextChanged, &listener,
                [&calls](const QString &text) { calls << text; });
        KillDOSBoxMethod();
        QCOMPARE(ours->state(), QProcess::NotRunning);
        QCOMPARE(calls, (QStringList {"console", Languages::NoDOSbMenuText()}));
        QCOMPARE(foreign->state(), QProcess::Running);

        CheckWhDbisRunningMethod();
        QVERIFY(!App.DbCurrentlyRunsVar);
        QCOMPARE(App.CheckWhDbVar, qint64(-1));

        foreign->kill();
        foreign->waitForFinished(5000);
    }

    void emulatorThatIgnoresTheRequestIsKilled()
    {
        auto stubborn = startFake(60000, true);
        EmulatorProcesses::track(stubborn.get());
        QTest::qWait(200); // let it install its handler
        QVERIFY(EmulatorProcesses::quitAll(400));
        QCOMPARE(stubborn->state(), QProcess::NotRunning);
        QCOMPARE(stubborn->exitStatus(), QProcess::CrashExit); // killed, after the grace period
    }

    void endedAndDestroyedProcessesDoNotRun()
    {
        auto quick = startFake(0);
        EmulatorProcesses::track(quick.get());
        QTRY_VERIFY(!EmulatorProcesses::isAnyRunning());
        auto destroyed = startFake(60000);
        EmulatorProcesses::track(destroyed.get());
        QVERIFY(EmulatorProcesses::isAnyRunning());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Destroyed while process"));
        destroyed.reset(); // QProcess ends its child when destroyed
        QVERIFY(!EmulatorProcesses::isAnyRunning());
    }

    void activationIsNeverAnError() { QVERIFY(!ActivateDOSBox()); }
};

MV_TEST_MAIN(TestProcesses)
#include "tst_processes.moc"
