#include "emulator/EmulatorProcesses.h"

#include "emulator/RunOutputs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>

#include <algorithm>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "platform/Sandbox.h"

namespace emulator {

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

void trackEmulatorProcess(QProcess *process)
{
    if (!process)
        return;
    // The runs of a day of use come and go: what has ended or gone is let go as the next comes,
    // so that the list holds only what may still run.
    dropEnded();
    for (const QPointer<QProcess> &p : std::as_const(tracked())) {
        if (p == process)
            return;
    }
    tracked().append(QPointer<QProcess>(process));
}

QList<QProcess *> runningEmulatorProcesses()
{
    QList<QProcess *> result;
    for (const QPointer<QProcess> &p : std::as_const(tracked())) {
        if (!p.isNull() && p->state() != QProcess::NotRunning)
            result.append(p.data());
    }
    return result;
}

bool isAnyEmulatorRunning()
{
    return !runningEmulatorProcesses().isEmpty();
}

bool quitAllEmulators(int graceMs)
{
    const QList<QProcess *> processes = runningEmulatorProcesses();
    // The runs' ends are waited for here, where no other event may run.
    const DeliveriesAtOnce atOnce;
    for (QProcess *process : processes) {
        // The run that owns the process then knows its end was asked for, not a crash.
        process->setProperty("mvQuitRequested", true);
        platform::askProcessToQuit(*process);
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
        platform::killProcess(*process);
        if (!process->waitForFinished(2000))
            allEnded = false;
    }
    dropEnded();
    return allEnded;
}

bool quitMayLoseWrites()
{
    const QList<QProcess *> processes = runningEmulatorProcesses();
    return std::any_of(processes.begin(), processes.end(),
                       [](const QProcess *p) { return !platform::quitKeepsWrites(*p); });
}

QString quitMayLoseWritesText()
{
    return QCoreApplication::translate(
        "EmulatorProcesses",
        "Morvalinth cannot reach DOSBox's window, so it can stop DOSBox only by a signal, and what "
        "the game wrote last may be lost. To keep it, end the game in DOSBox's own window first.");
}

QString endInItsWindowFirstText()
{
    return QCoreApplication::translate("EmulatorProcesses", "End It in Its Window First");
}

void forgetAllEmulatorProcessesForTesting()
{
    tracked().clear();
}

qsizetype trackedEmulatorProcessesForTesting()
{
    return tracked().size();
}

void updateRunningEmulatorState()
{
    App.DbCurrentlyRunsVar = !emulator::runningEmulatorProcesses().isEmpty();
}

bool activateEmulator()
{
    // Linux gives no program the right to raise another one's window; the window manager brings a
    // newly started emulator to the front by itself. There is nothing more to ask for.
    return false;
}

void quitEmulators()
{
    emulator::quitAllEmulators();
    emit AppEvents::instance().consoleCloseRequested();
    emit AppEvents::instance().windowMenuFirstItemTextChanged(core::NoDOSbMenuText());
}

} // namespace emulator
