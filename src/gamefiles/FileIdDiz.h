#pragma once

// A game's FILE_ID.DIZ: the short description many DOS games and their archives carry. It is
// looked for in the host folders of the game's drives A: and C:.

#include <QString>
#include <QStringList>

struct GameSlot;

namespace gamefiles {

// The readable regular file named "FILE_ID.DIZ" in any letter case in drive A's folder, then in
// drive C's ("~/" paths taken from `home`, by default the user's home folder), or the empty text.
// A folder of that name, or a file that cannot be read, counts as none.
QString findFileIdDiz(const GameSlot &game, const QString &home = {});

// The description lines of the file at `path`: at most GameSlot::kDescriptionLines, each made one
// clean line. Empty when the file cannot be read.
QStringList readFileIdDiz(const QString &path);

// Puts the FILE_ID.DIZ of `game` into its description (lines and count); returns false, changing
// nothing, when there is none.
bool importFileIdDiz(GameSlot &game, const QString &home = {});

} // namespace gamefiles
