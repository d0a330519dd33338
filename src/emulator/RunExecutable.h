#pragma once

// The executable every run of the chosen emulator begins with, with what the emulator found at
// the variant's path needs before any other argument.

#include "core/EmulatorFacts.h"
#include "emulator/CommandLine.h"

namespace core {
enum class CueTrackNames; // core/Dialect.h
}

namespace emulator {

// The executable step of the chosen variant; DOSBox-X, wherever it is installed, also gets
// "-nopromptfolder", so that a run without a configuration file reaches DOS instead of asking for
// a working folder.
CommandLine executableForCurrentVariant();

// The facts of the emulator a run of the chosen variant starts: those of the file at the variant's
// path as its version answer tells them (factsOfEmulatorAt), which may be another build than the
// one the program examined; the kept facts where there is nothing to start.
EmulatorFacts factsOfRunEmulator();

// How the emulator a game's run starts finds a cue sheet's tracks: that of the emulator at the
// chosen variant's path as its version answer tells it (factsOfEmulatorAt), as the run judges
// them, so that what a drive page shows is what the run then mounts.
core::CueTrackNames cueTrackNamesOfRun();

} // namespace emulator
