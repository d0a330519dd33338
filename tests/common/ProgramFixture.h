#pragma once

// The whole program started and quit in-process, as main() does it: one copy, the start-up with
// its progress window, the main window, and the quit through the window's close button. Messages
// and questions go to a recording sink that answers as the test scripts it. A restart begins
// from a fresh App, as a new process would.

#include <functional>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "common/RecordingSink.h"
#include "core/App.h"
#include "data/GamesListReader.h"
#include "data/RepairState.h"
#include "emulator/EmulatorProcesses.h"
#include "mainwindow/MainWindow.h"
#include "mounting/MountState.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupSequence.h"

namespace mvtest {

class ProgramFixture
{
public:
    ProgramFixture() { freshProcess(); }
    ~ProgramFixture() { window.reset(); }

    // As main() does it: the program's hooks, then the test's stand-ins over them, then the
    // window (which begins reading the list ahead with the layout names the hooks made) and the
    // start.
    MainWindow::StartOutcome start()
    {
        startup::installProgramHooks();
        if (standIns)
            standIns();
        window = std::make_unique<MainWindow>();
        return window->startProgram();
    }

    // The close button. Returns whether the program ended.
    bool quitByCloseButton()
    {
        window->close();
        QApplication::processEvents();
        return window->hasQuit();
    }

    // The program ends and starts again, with nothing kept in memory.
    MainWindow::StartOutcome restart()
    {
        window.reset();
        freshProcess();
        return start();
    }

    // A first start and quit, then the prepared two-game list in place and the program started
    // on it; false when any step failed.
    bool startWithTwoGames()
    {
        if (start() != MainWindow::StartOutcome::Started || !quitByCloseButton())
            return false;
        QFile list(gamesListPath());
        QFile prepared(
            QStringLiteral(MV_SOURCE_DIR "/tests/data/data/gameslist-two-games.MvGamesX64"));
        if (!prepared.open(QIODevice::ReadOnly) || !list.open(QIODevice::WriteOnly))
            return false;
        list.write(prepared.readAll());
        list.close();
        return restart() == MainWindow::StartOutcome::Started
            && App.NumberOfGames >= core::kFirstUserGameSlot;
    }

#ifdef MV_PROGRAM
    // The program started again beside this copy, as a launcher or a file manager starts it: in
    // `folder` with `arguments`, in this copy's home and data folder, with the variables of
    // `environment` over this process's own. Waited for while this copy serves its receiver,
    // which the second start talks to. Empty when it ended with 0 within 30 s without saying
    // that a copy is already running; else what went wrong and what it said.
    static QString startAgain(const QStringList &arguments = {}, const QString &folder = {},
                              const QProcessEnvironment &environment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), QDir::homePath());
        env.insert(QStringLiteral("XDG_DATA_HOME"),
                   QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        env.insert(environment);
        QProcess second;
        second.setProcessEnvironment(env);
        if (!folder.isEmpty())
            second.setWorkingDirectory(folder);
        second.start(QStringLiteral(MV_PROGRAM), arguments);
        if (!second.waitForStarted(-1))
            return QStringLiteral("not started: ") + second.errorString();
        if (!QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, 30000)) {
            second.kill();
            second.waitForFinished(5000);
            return QStringLiteral("still running after 30 s");
        }
        const QByteArray said = second.readAllStandardError();
        if (second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0
            && !said.contains("already running"))
            return {};
        return QStringLiteral("ended with %1%2: %3")
            .arg(second.exitCode())
            .arg(second.exitStatus() == QProcess::NormalExit ? QString()
                                                             : QStringLiteral(" (crashed)"))
            .arg(QString::fromLocal8Bit(said));
    }
#endif

    static QString gamesListPath()
    {
        return data::gamesListFolder() + QLatin1Char('/')
            + QString::fromUtf16(data::kGamesListFileName);
    }

    RecordingSink sink;
    std::unique_ptr<MainWindow> window;
    // Replaces some of the program's hooks at every start (a step that fails, a folder of the
    // test's own).
    std::function<void()> standIns;

private:
    static void freshProcess()
    {
        resetAppForTesting();
        data::repairState() = {};
        startup::resetQuitHooks();
        startup::resetStartupHooks();
        emulator::forgetAllEmulatorProcessesForTesting();
    }
};

} // namespace mvtest
