#pragma once

// Choosing the host folder one DOS drive mounts (a drive folder or an overlay folder). The user
// interface installs the folder dialog; the rules of what may be mounted live here.

#include <functional>

#include <QString>

struct GameSlot;

namespace mounting {

// What the folder dialog is asked. It returns the chosen folder's full path, or the empty text.
struct FolderRequest
{
    QString title;
    QString startFolder;
};
using FolderDialog = std::function<QString(const FolderRequest &)>;
// Without an installed dialog every request is answered as cancelled.
void setFolderDialog(FolderDialog dialog);

struct FolderChoice
{
    bool taken = false;
    QString storedPath; // "~/..." inside the home folder, else the full path
    QString fullPath;
    QString label; // from the folder's name, for drive C
};

// The longest folder path, in characters, that is taken; longer ones are refused.
inline constexpr qint64 kMaxFolderPathLength = 113;

// Asks for a folder and checks it: a cancel, a missing or unreadable folder take nothing silently;
// a document package or application bundle, a path DOSBox cannot take (a double quote, a line
// break) and a path too long to mount are refused with a message. Nothing is stored here: the
// caller stores what was taken.
FolderChoice chooseDriveFolder(const FolderRequest &request, const QString &home = {});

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
// removed, in upper case.
QString labelFromFolderName(const QString &name);

// Why DOSBox cannot take this host path in a mount command (a double quote, a line break or
// another control character), or the empty text when it can.
QString unmountablePathReason(const QString &path);

// Why the folder at `fullPath` cannot be mounted, or the empty text.
QString folderRefusal(const QString &fullPath);

} // namespace mounting
