#pragma once

// A game's FILE_ID.DIZ: the short description many DOS games and their archives carry. It is
// looked for in the host folders of the game's drives and in its game folder.

#include <QString>
#include <QStringList>

struct GameSlot;

namespace gamefiles {

// The FILE_ID.DIZ (any letter case; a readable regular file) whose text the game's description
// takes, or the empty text: of drive A's and drive C's folders the last one found, C's over A's;
// then, while that gives no first description line (nor does the game's own description without
// one), the folders of the CD-ROM drives mounted from a folder and the game folder, until a file
// with a first line. "~/" paths are taken from `home`, by default the user's home folder.
QString findFileIdDiz(const GameSlot &game, const QString &home = {});

// The description lines of the file at `path`: at most GameSlot::kDescriptionLines, each made one
// clean line and kept to a length the games list holds (data::kLongestTextThatFits). Empty when
// the file cannot be read.
QStringList readFileIdDiz(const QString &path);

// Puts the FILE_ID.DIZ of `game` into its description (lines and count); returns false, changing
// nothing, when there is none.
bool importFileIdDiz(GameSlot &game, const QString &home = {});

} // namespace gamefiles
