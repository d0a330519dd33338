#pragma once

// The run of the game in the current slot (App.CurrentSelGame), and the recent-games list.
//
// Two routes:
//   the configuration route (App.DontWriteConf false, the normal case): the game's drives, images,
//   keyboard and AUTOEXEC lines go into its configuration file, which DOSBox is given with
//   "-conf" and its full path. Secure mode is switched on from inside that file's [autoexec]
//   (DOSBox skips the whole section when "-securemode" comes with "-conf").
//   the command-line route (App.DontWriteConf true; a DOS program opened in the program): drive C
//   and the program are given as "-c" commands, and no file is written.
// The Vadi build takes no command line: what others get as "-c" commands goes into its
// configuration file.

#include <array>

#include <QString>

namespace mounting {
struct DrivePageValues;
}

namespace emulator {

class EmulatorRun;

// The next runGame() adds the game's drives and images and builds for a run.
void prepareGameRun();

// Builds the command line for App.CurrentSelGame, writes the configuration file
// (configuration route) and starts the run; then the game joins the recent-games list. A run that
// cannot be prepared (the file cannot be written, too many drive commands, no program to run, no
// emulator) is reported and not started: nullptr.
EmulatorRun *runGame();

// Adds App.CurrentSelGame to App.Remember.
void rememberSelectedGame();
// The recent-games rule on a list: a slot is never added twice, nor from a list other than the
// user's games, nor the standard profile (slot 0, which marks an empty place); it takes the first
// empty place and, when all six are taken, the oldest entry (place 0) is dropped.
void rememberGame(std::array<qint64, 6> &remember, qint64 slot, const QString &currentList);

// The entries into a run that set their own flags first.

// "Test Mount Commands": the game's drive commands are run as a test, its program is not started.
// The run adds the game's drives whatever an earlier action left behind.
EmulatorRun *testMountCommands();
// The test of a drive page's images (drive 0-5 of App.CurrentSelGame, from the page's working
// values): only that drive is mounted, the game's own lines run, DOSBox lists its drives, waits for
// a key and ends. Nothing is started when the drive gives no line to test.
EmulatorRun *testDriveImages(mounting::DrivePageValues &values, int drive);
// "Run 'Tolbrek'": the Toolbox information program instead of the game.
EmulatorRun *runToolboxInformation();
// A DOS program opened in the program or dropped on it: run on slot 0 from its folder, without a
// configuration file of its own.
EmulatorRun *runOpenedProgram(const QString &folder, const QString &program);

} // namespace emulator
