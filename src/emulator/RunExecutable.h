#pragma once

// The executable every run of the chosen emulator begins with, with what the emulator found at
// the variant's path needs before any other argument.

#include "emulator/CommandLine.h"

namespace emulator {

// The executable step of the chosen variant; DOSBox-X, wherever it is installed, also gets
// "-nopromptfolder", so that a run without a configuration file reaches DOS instead of asking for
// a working folder.
CommandLine executableForCurrentVariant();

} // namespace emulator
