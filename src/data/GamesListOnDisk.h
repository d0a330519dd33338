#pragma once

// The games list's file on the disk: where it lies, the names it may be read and saved by, and
// what stands there now, to tell whether another program put another file in its place.

#include <QString>

namespace data {

inline constexpr char16_t kGamesListFileName[] = u"User's Games8.MvGamesX64";
inline constexpr char16_t kGamesListFolderName[] = u"Games List";

// Which file of the "Games List" folder a read or a save means. The caller knows why it reads or
// saves (the copies sheet, a restore at start-up); the reader and writer never ask which window is
// open.
enum class GamesListFile {
    List, // the list itself
    ChosenCopy, // the copy named in App.Gamesfilename (reading) or the copy name (saving)
};

// The "Games List" folder inside the program's data folder, whether it exists or not.
QString gamesListFolder();

// A name as the copies sheet hands it over must name a file inside the folder, nothing else.
bool isBareFileName(const QString &name);

// What the file at `path` is on the disk now, as far as telling it from another file goes: its
// size, its modification and its change time, and which file of the disk it is ("absent" when
// there is no file).
QString fileStampOf(const QString &path);
// Takes the games list file as it is now as the one this session read or wrote
// (App.GamesListOnDisk).
void rememberGamesListOnDisk();
// Whether another file stands where the list was when this session last read or wrote it. False
// while that is not known, and when the file has gone (a save then simply writes it again).
bool gamesListChangedOnDisk();

} // namespace data
