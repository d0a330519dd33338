#pragma once

// The host folder one DOS drive mounts (a drive folder or an overlay folder): the rules of what may
// be mounted. The window that asks the user for the folder hands over the answer.

#include <QString>

struct GameSlot;

namespace mounting {

struct FolderChoice
{
    bool taken = false;
    QString storedPath; // "~/..." inside the home folder, else the full path
    QString fullPath;
    QString label; // from the folder's name, for drive C
};

// The longest folder path, in characters, that is taken; longer ones are refused.
inline constexpr qint64 kMaxFolderPathLength = 113;

// Checks the folder the user chose in the folder dialog (its full path): a cancel (the empty
// text), a missing or unreadable folder take nothing silently; a document package or application
// bundle, a path DOSBox cannot take (a double quote, a line break) and a path too long to mount
// are refused with a message. Nothing is stored here: the caller stores what was taken.
FolderChoice takeChosenDriveFolder(const QString &chosen, const QString &home = {});

// The same checks of a folder the user typed ("~/" stands for the home folder): what is taken, or
// why not, a missing or unreadable folder included.
struct FolderCheck
{
    FolderChoice choice;
    QString refusal;
};
FolderCheck checkTypedDriveFolder(const QString &typed, const QString &home = {});

// Stores a folder taken for drive C of a user's game: drive C's path, the game folder, its DOS
// folder name, the shortest mount path, the volume label from the folder's name and the drive C
// candidates and mount point worked out for it. `levelToGameFolder` makes the game folder itself
// drive C again (mount level 0). A game without a title takes the folder's name.
void storeDriveCFolder(GameSlot &game, const FolderChoice &choice, bool levelToGameFolder,
                       const QString &baseDriveCName, const QString &home = {});

// The volume label drive C takes from its folder's name: the first eleven characters, blanks
// removed, in upper case, and no more than eleven of those.
QString labelFromFolderName(const QString &name);

// Why DOSBox cannot take this host path in a mount command (a double quote, a line break or
// another control character), or the empty text when it can.
QString unmountablePathReason(const QString &path);

// Why the folder at `fullPath` cannot be mounted, or the empty text.
QString folderRefusal(const QString &fullPath);

} // namespace mounting
