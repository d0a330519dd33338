#pragma once

// Runs of the emulator without a listed game: plain DOSBox from the DOSBox menu, and the base of
// the runs of disk images and folders opened in the program. They use the standard profile (slot
// 0) and pass everything on the command line; the emulator reads its own configuration besides.

#include <functional>

#include <QStringList>

#include "emulator/CommandLine.h"

namespace emulator {

class EmulatorRun;

// Whether a plain run shows DOSBox's help: the help window asks for it, the DOSBox menu does not.
enum class DosboxHelp { None, Added };

// The command line of a run without a listed game, for App.CurrentSelGame (which
// its callers have set to 0): the executable, the base drive C (when App.IncludeCinPlainDOSbox
// asks for it and there is one) with the change to it, the Toolbox and RAM-disk drives of slot 0,
// the keyboard command, the machine, the key mapper, secure mode, frame skip, the language file
// and DOSBox's help when `help` asks for it. Callers append their own commands behind it.
// For the Vadi build, which takes no command line, the drive and keyboard commands go into the
// program's mount state instead (the caller has started it and writes the configuration after).
// Drives that could not be given to DOSBox are added to `problems`, for the caller to tell.
CommandLine plainDosboxCommandLine(QStringList *problems = nullptr,
                                   DosboxHelp help = DosboxHelp::None);

// The DOSBox menu's "Run plain DOSBox". `runDialog` shows the run dialog, which
// stores its choices in slot 0, and returns whether it was left with OK; without one the stored
// choices are used. Runs on slot 0 and puts the selection back afterwards. Returns the run, or
// nullptr when none was started (cancelled, or reported).
EmulatorRun *runPlainDosbox(const std::function<bool()> &runDialog = {},
                            DosboxHelp help = DosboxHelp::None);

} // namespace emulator
