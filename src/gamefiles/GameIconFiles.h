#pragma once

// The icon files a game can show in the games list: the ".ico" files of its folder.

#include <QString>
#include <QStringList>

struct GameSlot;

namespace gamefiles {

// The names of the icon files in the icon folder of `game` (".ico" in any letter case), in the
// order of the lists of names (platform::compareText);
// folders and names beginning "._" (left by other systems) are left out. A missing folder gives
// none. At most `limit` names are listed, so that a folder of any size is listed in bounded memory.
QStringList iconFilesOf(const GameSlot &game, qsizetype limit = 100000);
QStringList iconFilesOf(qint64 slot, qsizetype limit = 100000);

// The folder the icon files are listed from: for a user's game the folder its drive C mounts where
// it has one, otherwise the game folder; a full path, empty when none.
QString iconFolderOf(const GameSlot &game);

// The working value of the icon chooser: the chosen file and how many files were listed.
struct GameIconChoice
{
    QString file;
    qint64 count = 0;

    friend bool operator==(const GameIconChoice &, const GameIconChoice &) = default;
};

} // namespace gamefiles
