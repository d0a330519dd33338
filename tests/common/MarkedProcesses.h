#pragma once

// The processes a test's runs left behind: every process the test starts from the moment it
// marks itself carries the mark in its environment (bubblewrap and the kernel's ruleset pass the
// environment on as it is), also one that a run's emulator started and left running.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <csignal>

#include <unistd.h>

namespace mvtest {

inline int &markNumber()
{
    static int number = 0;
    return number;
}

// The environment entry the test's processes carry from the last markProcesses() on.
inline QByteArray processMark()
{
    return "MV_TEST_PROCESS_MARK=" + QByteArray::number(::getpid()) + '.'
        + QByteArray::number(markNumber());
}

// A new mark for the processes started from now on: what an earlier case left is not counted.
inline void markProcesses()
{
    ++markNumber();
    qputenv("MV_TEST_PROCESS_MARK", processMark().mid(processMark().indexOf('=') + 1));
}

// The marked processes still alive (a process that has ended and waits to be reaped counts not),
// this test program itself left out: their numbers.
inline QList<pid_t> markedProcesses()
{
    const QByteArray entry = processMark() + '\0';
    const QString self = QString::number(::getpid());
    QList<pid_t> alive;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int value = pid.toInt(&number);
        if (!number || pid == self)
            continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environment.open(QIODevice::ReadOnly) || !environment.readAll().contains(entry))
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype state = line.lastIndexOf(')') + 2;
        if (state < line.size() && line.at(state) != 'Z' && line.at(state) != 'X')
            alive << pid_t(value);
    }
    return alive;
}

inline int markedProcessesAlive()
{
    return int(markedProcesses().size());
}

// Kills what is left of the marked processes: a case that failed leaves no emulator running.
inline void endMarkedProcesses()
{
    for (const pid_t pid : markedProcesses())
        ::kill(pid, SIGKILL);
}

} // namespace mvtest
