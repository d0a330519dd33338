#include "emulator/EmulatorProcesses.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"

namespace emulator {

namespace EmulatorProcesses {

namespace {

QList<QPointer<QProcess>> &tracked()
{
    static QList<QPointer<QProcess>> processes;
    return processes;
}

void dropEnded()
{
    tracked().removeIf([](const QPointer<QProcess> &p) {
        return p.isNull() || p->state() == QProcess::NotRunning;
    });
}

} // namespace

void track(QProcess *process)
{
    if (!process)
        return;
    for (const QPointer<QProcess> &p : std::as_const(tracked())) {
        if (p == process)
            return;
    }
    tracked().append(QPointer<QProcess>(process));
}

QList<QProcess *> running()
{
    QList<QProcess *> result;
    for (const QPointer<QProcess> &p : std::as_const(tracked())) {
        if (!p.isNull() && p->state() != QProcess::NotRunning)
            result.append(p.data());
    }
    return result;
}

bool isAnyRunning()
{
    return !running().isEmpty();
}

bool quitAll(int graceMs)
{
    const QList<QProcess *> processes = running();
    for (QProcess *process : processes) {
        // The run that owns the process then knows its end was asked for, not a crash.
        process->setProperty("mvQuitRequested", true);
        process->terminate();
    }
    const QDeadlineTimer deadline(graceMs);
    for (QProcess *process : processes) {
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(int(qMax<qint64>(0, deadline.remainingTime())));
    }
    bool allEnded = true;
    for (QProcess *process : processes) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->kill();
        if (!process->waitForFinished(2000))
            allEnded = false;
    }
    dropEnded();
    return allEnded;
}

void forgetAll()
{
    tracked().clear();
}

} // namespace EmulatorProcesses

void CheckWhDbisRunningMethod()
{
    App.DbCurrentlyRunsVar = false;
    App.CheckWhDbVar = -1;
    const QList<QProcess *> processes = EmulatorProcesses::running();
    if (processes.isEmpty())
        return;
    App.CheckWhDbVar = 0;
    App.DbCurrentlyRunsVar = true;
}

bool ActivateDOSBox()
{
    // Linux gives no program the right to raise another one's window; the window manager brings a
    // newly started emulator to the front by itself. There is nothing more to ask for.
    return false;
}

void KillDOSBoxMethod()
{
    EmulatorProcesses::quitAll();
    emit AppEvents::instance().consoleCloseRequested();
    emit AppEvents::instance().windowMenuFirstItemTextChanged(Languages::NoDOSbMenuText());
}

} // namespace emulator
