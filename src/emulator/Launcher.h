#pragma once

// Where every run of the emulator starts: a listed game, plain DOSBox, a program that is not
// listed, opened disk images and folders, and the test runs of other windows. The builder hands
// over a finished command line; the launcher sets what the main window and the console follow
// during the run, takes the route the emulator variant needs, and starts it.
//
// Routes by App.CurrentDOSbName:
//   "Vadi"   the build is started as it is, without arguments: it reads its own configuration
//            file, which the builder has written.
//   "Boxer"  releases 0.85 to 0.90 take the command line; other releases run games with their
//            own settings and get the path of the game's program as their only argument.
//   others   the command line as built.

#include <QString>

#include "emulator/CommandLine.h"

namespace emulator {

class EmulatorRun;

// Starts a run on `commandLine` for the game in `slot` (0 for runs without a listed game); the
// slot is given here, not read later, so that the run starts what was chosen even when the
// selection changes right after; the run keeps it (EmulatorRun::gameSlot). Sets
// App.SetWndwTitelShortVar (when the main window is to be minimised) and App.AddTerminalLayer[1]
// (the console follows this run). An emulator that is
// not there, a Boxer game whose program cannot be named, or a command file that cannot be written
// is reported, and nothing is started: the result is nullptr then. A run still going is kept; the
// new run becomes the current one (emulator::Runs). `name` names a run of no listed game
// (EmulatorRun::name). Once the program has quit (App.ProgramHasQuit) nothing starts, untold.
EmulatorRun *startRun(const CommandLine &commandLine, qint64 slot, const QString &name = {});

// Boxer releases that take the prepared command line ("85" to "90").
bool boxerTakesCommandLine(const QString &boxerVersion);

// The program path Boxer gets for a game: the game folder ("~/..." or a full path) and the program
// file in it; empty when the folder has no usable form or no program is named.
QString boxerProgramPath(const QString &gameFolder, const QString &program,
                         const QString &home = {});

} // namespace emulator
