#pragma once

// Waiting for an emulator run the test started.

#include <QSignalSpy>

#include "emulator/EmulatorRun.h"

namespace mvtest {

// True once the run has ended, false when there is no run or it is still going after `ms`.
inline bool waitForEnd(emulator::EmulatorRun *run, int ms = 15000)
{
    if (!run)
        return false;
    if (run->hasEnded())
        return true;
    QSignalSpy spy(run, &emulator::EmulatorRun::ended);
    return spy.wait(ms) || run->hasEnded();
}

// Asks every emulator run still going to quit and waits up to `ms` for each to end, so that no
// emulator outlives the test.
inline void quitRunningEmulators(int ms = 5000)
{
    for (emulator::EmulatorRun *run : emulator::Runs::instance().running()) {
        run->quit(500);
        waitForEnd(run, ms);
    }
}

} // namespace mvtest
