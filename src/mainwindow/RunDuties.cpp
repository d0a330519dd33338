#include "mainwindow/RunDuties.h"

#include <algorithm>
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
    // While the ask is pending the console shows its wait wheel (App.activateVar counts the runs
    // still waiting); it ends when the ask is made or the run goes first.
    ++App.activateVar;
    auto pending = std::make_shared<bool>(true);
    const auto settle = [pending] {
        if (!*pending)
            return;
        *pending = false;
        App.activateVar = std::max<qint64>(0, App.activateVar - 1);
    };
    // The timer belongs to the run: a run that ends first takes its pending ask with it.
    connect(run, &emulator::EmulatorRun::ended, timer, &QObject::deleteLater);
    connect(timer, &QObject::destroyed, this, settle);
    connect(timer, &QTimer::timeout, this,
            [this, settle, run = QPointer<emulator::EmulatorRun>(run)] {
                settle();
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
