#pragma once

// Exchanges a game's AUTOEXEC lines with the AUTOEXEC.BAT file in its drive-C folder, read and
// written in code page 437, as DOS keeps its batch files.

#include <QString>

struct GameSlot;

namespace mounting {

enum class AutoexecBatResult {
    Done,
    NoDriveC, // the game has no drive-C folder
    NoFolder, // the folder does not exist, or its path is of no usable form
    NoFile, // import: there is no AUTOEXEC.BAT in the folder
    Cancelled, // export: the user kept the existing file
    Failed // the file could not be read or written
};

// The AUTOEXEC.BAT of a folder: the file of that name in any letter case, since DOS does not tell
// AUTOEXEC.BAT from autoexec.bat; "autoexec.bat" when there is none yet.
QString autoexecBatPath(const QString &folder);

// Replaces the game's AUTOEXEC lines by the lines of the AUTOEXEC.BAT in its drive-C folder; lines
// the file does not have become empty. A file with more lines than a game holds is read as far as
// they go, and the user is told. Every outcome but Done is reported to the user.
AutoexecBatResult importAutoexecBat(GameSlot &game, const QString &home = {});

// Writes the game's AUTOEXEC lines up to the last one in use into the AUTOEXEC.BAT of its drive-C
// folder, empty lines in their places and each line cleaned to one line, with DOS line ends, so
// that importAutoexecBat gives the same lines back; asks before it replaces an existing file. A
// character code page 437 does not hold is written as a question mark, and the user is told which
// lines changed so. Every outcome but Done and Cancelled is reported to the user.
AutoexecBatResult exportAutoexecBat(const GameSlot &game, const QString &home = {});

// The same for the selected game (App.CurrentSelGame).
AutoexecBatResult importAutoexecBat();
AutoexecBatResult exportAutoexecBat();

} // namespace mounting
