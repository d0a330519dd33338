#pragma once

// The whole program started and quit in-process, as main() does it: one copy, the start-up with
// its progress window, the main window, and the quit through the window's close button. Messages
// and questions go to a recording sink that answers as the test scripts it. A restart begins
// from a fresh App, as a new process would.

#include <memory>

#include <QApplication>

#include "common/RecordingSink.h"
#include "core/App.h"
#include "data/RepairState.h"
#include "emulator/EmulatorHooks.h"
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

    MainWindow::StartOutcome start()
    {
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

    RecordingSink sink;
    std::unique_ptr<MainWindow> window;

private:
    static void freshProcess()
    {
        resetApp();
        data::repairState() = {};
        emulator::resetHooks();
        startup::resetQuitHooks();
        startup::resetStartupHooks();
        emulator::forgetAllEmulatorProcesses();
    }
};

} // namespace mvtest
