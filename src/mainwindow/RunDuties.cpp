#include "mainwindow/RunDuties.h"

#include <memory>

#include <QPointer>
#include <QTimer>

#include "core/App.h"
#include "core/Messages.h"
#include "emulator/EmulatorRun.h"
#include "mainwindow/ShellRules.h"
#include "platform/ProcessWindows.h"

using core::EmulatorVariant;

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

    // Boxer warns about its scripting dictionary on its output; the user hears of it once a run.
    if (App.CurrentDOSbName == EmulatorVariant::Boxer) {
        auto shown = std::make_shared<bool>(false);
        connect(run, &emulator::EmulatorRun::outputChanged, this, [run, shown] {
            if (*shown || !run->output().contains(QLatin1String(".sdef warning")))
                return;
            *shown = true;
            core::showMessage(run->output());
        });
    }
}

} // namespace mainwindow
