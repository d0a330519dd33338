#include "mainwindow/RunDuties.h"

#include <algorithm>

#include <QPointer>
#include <QTimer>

#include "core/App.h"
#include "emulator/EmulatorRun.h"
#include "platform/ProcessWindows.h"

namespace mainwindow {

int bringToFrontDelayMs(qint64 runDelaySeconds)
{
    constexpr qint64 kLongestDelay = 60;
    return int(std::clamp<qint64>(runDelaySeconds, 0, kLongestDelay) + 1) * 1000;
}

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
    if (App.mvminimize)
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
