#include "mainwindow/RunDuties.h"

#include <QPointer>
#include <QTimer>

#include "core/App.h"
#include "emulator/EmulatorRun.h"
#include "mainwindow/ShellRules.h"
#include "platform/ProcessWindows.h"

namespace mainwindow {

RunDuties::RunDuties(QObject *parent)
    : QObject(parent)
    , m_bringToFront([](emulator::EmulatorRun *run) {
        if (QProcess *process = run->process())
            platform::activateProcessWindow(process->processId());
    })
{
    connect(&emulator::Runs::instance(), &emulator::Runs::runStarted, this, &RunDuties::follow);
}

void RunDuties::follow(emulator::EmulatorRun *run)
{
    if (!run)
        return;
    if (minimiseAtRunStart())
        emit minimiseRequested();
    auto *timer = new QTimer(run);
    timer->setSingleShot(true);
    // The timer belongs to the run: a run that ends first takes its pending ask with it.
    connect(run, &emulator::EmulatorRun::ended, timer, &QObject::deleteLater);
    connect(timer, &QTimer::timeout, this, [this, run = QPointer<emulator::EmulatorRun>(run)] {
        if (run && run->isRunning() && m_bringToFront)
            m_bringToFront(run);
    });
    timer->start(bringToFrontDelayMs(App.RunDelay));
}

} // namespace mainwindow
