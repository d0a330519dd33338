#pragma once

// The start-up sequence as the program runs it: whatever happens in a step, the start ends closed
// down, so that no progress window, wait cursor or start-up flag is left behind.

#include <functional>

#include "startup/StartupSequence.h"

namespace startup {

struct StartupRun
{
    // Every step ran. False: a step failed, the failure has been reported and the steps after it
    // did not run; the program goes on with what it has.
    bool completed = false;
    StartupResult result;
};

// Runs `sequence` (the start-up sequence), then clears App.DasProgrammStartet and calls
// `closeDown` once (the progress window closes, the cursor is the pointer again), also when a step
// throws. A failure is reported only after `closeDown`, so that the wait cursor is never over the
// message.
StartupRun runStartupClosingDown(const std::function<void()> &closeDown,
                                 const std::function<StartupResult()> &sequence
                                 = runStartupSequence);

} // namespace startup
