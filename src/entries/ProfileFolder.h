#pragma once

// When a game is removed, its profile folder loses the files the program put there. What the user
// or DOSBox left in it (captures, own files) stays, in a folder renamed with a mark so that it no
// longer carries a game's short name.

#include <QString>
#include <QStringList>

namespace entries {

// The program's own files of a profile folder with this short name: the configuration file, its
// batch file, the key-mapper files and the two files older versions left there.
QStringList programFilesOfProfile(const QString &shortName);

// Whether the item `name` of a profile folder with this short name is one of the program's own
// files: one programFilesOfProfile lists, or a key map under a name the program gives one for any
// emulator (core::isMapperfileName), also one saved by a run of an emulator not chosen now.
bool isProgramFileOfProfile(const QString &shortName, const QString &name);

// The key maps the clean-up of the game `slot`'s profile folder would delete were the game
// removed now, by name, for the removal's question to name them; empty where it would delete
// none (another game uses the folder, the folder or the files are read-only, a link).
QStringList keyMapsGoingWith(qint64 slot);

struct ProfileCleanup
{
    enum class Outcome {
        Untouched, // no folder of its own, a link, or a folder another game still uses
        Deleted, // only the program's files were there: the folder is gone
        Marked, // other items stay in the folder, which now has the marked name
        Kept, // the folder is read-only: nothing in it deleted, its name kept
        Failed, // a delete or rename failed; what follows it was not done
    };
    Outcome outcome = Outcome::Untouched;
    QString folder; // the folder after the clean-up (empty once deleted)
    QString failedPath; // what could not be deleted or renamed
    QString errorText;
};

// Cleans up the profile folder `shortName` of a game removed, once the list on the disk leaves it
// out, or one no game uses any more (a games list restored from a copy that does not know it):
// deletes the regular files isProgramFileOfProfile knows (read-only ones stay), then deletes the
// folder when it is empty, else renames it to the short name followed by `mark`
// (" (deactivated)"), with a number when that name is taken. Touches nothing for an empty or
// unusable short name, a folder outside Configurations or reached through a link, and a folder
// that a game not removed uses: its short name (compared without letter case), or one it keeps
// its captures, key map, a drive, its images, an overlay or its icon in (storesPathInside). A
// failure is reported through core/Messages.h.
ProfileCleanup cleanUpUnusedProfileFolder(const QString &shortName, const QString &mark);

// A game added just before the program was ended leaves its profile folder, made as it was named,
// without the list entry that names it. Removes every empty folder in Configurations that no
// game slot names (short names compared without letter case) or keeps a place in (anyKeptPlace),
// and returns their paths. Only for a list read whole: a game not read would lose its
// folder.
QStringList removeEmptyUnusedProfileFolders();

} // namespace entries
