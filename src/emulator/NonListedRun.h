#pragma once

// A DOS program that is not in the games list, chosen in the run window: its folder becomes drive
// C:, the program is called with its parameter, and the machine, frame skip and RAM disk chosen
// there apply. Nothing of the user's own [autoexec] runs, and no configuration file is written.

#include "emulator/CommandLine.h"

namespace emulator {

class EmulatorRun;

// The command line of the run from the values the run window left in slot 0: the program's folder
// (App.Games[0].PathToGameFldr), its file name (GameExefile) and parameter (GameParamsText[0]),
// the machine, frame skip, RAM disk and key mapper of slot 0, and secure mode. Empty `error` when
// it can be run; otherwise `error` tells the user what is missing (the folder, the program, a
// folder DOSBox cannot mount) or that the emulator is not there.
CommandLine anotherGameCommandLine();

// Builds that command line on slot 0 and starts it; the selection is put back
// afterwards. A run that cannot be built is reported and nothing is started (nullptr). The Vadi
// build takes its own road (runUnlistedProgramInVadi).
EmulatorRun *runUnlistedProgram();

} // namespace emulator
