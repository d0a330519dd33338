#pragma once

// Signals to the processes a test started.

#include <QProcess>

#include <csignal>

#include <sys/types.h>

namespace mvtest {

// Sends `signal` to `process` while it has a number. Never to the number 0 or less, which kill()
// takes for this program's own process group (ctest's, with every test beside this one) or for
// every process: a process that has ended or never started has 0. False where none was sent.
inline bool signalRunning(const QProcess &process, int signal)
{
    const qint64 pid = process.processId();
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}

} // namespace mvtest
