#pragma once

// Where the program keeps its files and finds the user's folders, on every platform it runs on.

#include <QString>

namespace platform {

// The identifier the program's data folder is named after.
inline constexpr char BundleIdentifier[] = "org.morvalinth.morvalinth";

// Makes the environment name the user's folders as the program and every child it starts read
// them, before anything reads them: a home named by no absolute path (HOME unset, empty or
// relative) is the account's home from the system's list of users; an XDG folder named by a
// relative path or by nothing is ignored, as the XDG rules for these folders say (Qt would take
// it, relative to the current folder); a TMPDIR that names no folder is ignored, as the C library
// ignores it (Qt would make temporary files at the root). Folders named plainly stay as they are.
// Called first of all in main, before a thread of the program can read the environment.
void settleUserFolders();

// Makes the search path, PATH, name only folders by absolute paths: an empty entry, "." or a
// relative one names the current folder or one inside it, which is wherever the program was
// started from and is no choice of a program to run. Qt's searches take such an entry relative to
// the current folder (its own search for the file opener too), the C library's and the helpers'
// (stdbuf, bubblewrap) take an empty one as the current folder: a file there named as the
// emulator, bubblewrap or the opener would be started for it. The absolute entries stay, in their
// order; where none is left PATH is unset, and the system's default search path holds, as for a
// PATH never set (an empty PATH would name the current folder to the C library). Called in main
// beside settleUserFolders, before anything searches.
void settleSearchPath();

// The user's folder for application data (Application Support on macOS, ~/.local/share on Linux).
QString applicationSupportFolder();
// Why that folder cannot be used: the environment names it (HOME or XDG_DATA_HOME) by bytes that
// are not UTF-8, which the program cannot name to the system again, so that it would make and
// fill another folder than the one named. Empty when it can be named.
QString applicationSupportProblem();

// Why the program's data folder `ours`, in `support`, is not the user's to keep files in: it, or
// the folder that holds it, belongs to another account, which could change or swap what the
// program keeps there (a folder another account made first where XDG_DATA_HOME names a shared
// one). The folder that holds it may be the super user's where no other account can move what
// is in it (/tmp, by its sticky bit). Empty when both are the user's.
QString notOwnFolderProblem(const QString &support, const QString &ours);

// Makes `path` and the folders above it that are missing, each one for the user alone (read,
// written and opened by the owner only), as the XDG rules ask of the folders they name: the data
// folder holds the user's library. Folders already there keep their modes. True when `path` is a
// folder then.
bool makeOwnFolders(const QString &path);

// A folder for the sockets of the user's own, that no other account can write into or have
// planted: XDG_RUNTIME_DIR where it is such a folder (no link, owned by the user, open to no
// one else), else one of the user's own in the temporary folder, made so and used only while it
// is so. Empty where there is none.
QString ownRuntimeFolder();

// Where a file dialog starts when nothing chose a folder yet: the user's documents folder, or the
// home where there is none (a fresh home has none; a dialog started in a folder that is not there
// shows the folder above with the missing one's name typed in).
QString documentsFolder();
QString homeFolder();
// The account that owns `path`, empty when unknown.
QString ownerOf(const QString &path);
// The folder that holds the program: the folder of the executable, or on macOS the folder that
// holds the application bundle. Empty before the application object exists.
QString applicationFolder();

// Why `path` cannot serve as a folder to write into, in the system's words ("Read-only file
// system", "Too many levels of symbolic links", or that a file stands there); empty when it can.
// A missing folder counts as one that can be made when its parent takes it.
QString folderProblem(const QString &path);

} // namespace platform
