#pragma once

// The run of a listed game, as a RunRequest asks for it, and the recent-games list.
//
// Two routes:
//   the configuration route (the normal case): the game's drives, images, keyboard and AUTOEXEC
//   lines go into its configuration file, which DOSBox is given with "-conf" and its full path.
//   Secure mode is switched on from inside that file's [autoexec] (DOSBox skips the whole section
//   when "-securemode" comes with "-conf").
//   the command-line route (a DOS program opened in the program): drive C and the program are
//   given as "-c" commands, and no file is written.
// The Vadi build takes no command line: what others get as "-c" commands goes into its
// configuration file.

#include <array>

#include <QString>

struct GameSlot;

#include "emulator/RunRequest.h"

namespace emulator {

class EmulatorRun;

// Builds the command line for the game of `request`, writes its configuration file
// (configuration route) and starts the run; then the game joins the recent-games list. A run that
// cannot be prepared (the file cannot be written, too many drive commands, no program to run, no
// emulator) is reported and not started: nullptr. The selection is neither read nor changed.
EmulatorRun *runGame(const RunRequest &request);
// The same on `copy`, the run's own copy of the slot (the standard profile as an opened item's
// run takes it): the slot is neither read nor changed by the run.
EmulatorRun *runGame(const RunRequest &request, const GameSlot &copy);

// The recent-games rule on a list: a slot is never added twice, nor from a list other than the
// user's games, nor the standard profile (slot 0, which marks an empty place); it takes the first
// empty place and, when all six are taken, the oldest entry (place 0) is dropped.
void rememberGame(std::array<qint64, 6> &remember, qint64 slot, core::LeftBarList currentList);

// "Test mount commands": the selected game's drive commands are run as a test, its program is not
// started.
EmulatorRun *testMountCommands();
// "Run 'Tolbrek'": the Toolbox information program instead of the selected game.
EmulatorRun *runToolboxInformation();
// A DOS program opened in the program or dropped on it: run on the standard profile from its
// folder, without a configuration file of its own. The profile keeps its own folder and program.
EmulatorRun *runOpenedProgram(const QString &folder, const QString &program);
// The same on `standard`, the run's own copy of the standard profile.
EmulatorRun *runOpenedProgram(const QString &folder, const QString &program,
                              const GameSlot &standard);

} // namespace emulator
