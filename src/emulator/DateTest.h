#pragma once

// The AUTOEXEC editor's date test: the chosen emulator on its own, without the game, shows the DOS
// date, is told the custom date, shows the date again and waits for a key.

#include "emulator/CommandLine.h"

namespace emulator {

// The executable of the chosen variant with eight "-c" commands for the date month-day-year.
// `error` of the result says why nothing can be started (the emulator is missing).
CommandLine dateTestCommandLine(int month, int day, int year);

} // namespace emulator
