#pragma once

// Reads the games list of the previous format (format 7), "User's Games.mv_games_x64" in the
// "Games List" folder, so that a library kept in it comes over whole; the caller saves it in the
// current format. This program never writes format 7.
//
// Line 1 is the revision (up to 6), line 2 the last slot stored; the records of slots 14 to it
// follow, each in the layout of gamesList7RecordLayout(). The list is read as carefully as the
// current one (GamesListReader.h): a list not read whole sets App.DontSaveGames and is never
// written over.

#include <QString>

#include "data/GameRecordLayout.h"
#include "data/GamesListReader.h"

namespace data {

inline constexpr char16_t kGamesList7FileName[] = u"User's Games.mv_games_x64";
// The newest revision of format 7.
inline constexpr qint64 kGamesList7Revision = 6;

// A record of format 7: the lines of the current record without the section titles, with the lines
// it has of its own and those that depend on the revision.
const RecordLayout &gamesList7RecordLayout();

// Turns the ":" paths of lists from old Mac systems into "/" paths: the drive-C folder, the game
// folder, the saved drive-C path and the drive-C mount point and shortest mount path of `g`. A path
// that then begins with neither "/" nor "~/" gets a "/" in front; doubled slashes go.
void convertColonPaths(GameSlot &g);
QString colonPathToSlashes(const QString &path);

// Reads the format 7 list at `filePath` for slots 14 and up, with App.NumberOfGames the last slot
// it names. The ":" paths of each record are converted as it is read.
GamesListRead readGamesList7File(const QString &filePath);

// Reads the format 7 file `which` names in the "Games List" folder, its name going with the
// reading for App.Gamesfilename: the list, the copy chosen on the copies sheet or the backup copy
// (its German name with a German interface).
GamesListRead readChosenGamesList7(GamesListFile which = GamesListFile::List);

} // namespace data
