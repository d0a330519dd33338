#pragma once

// Turning the add-game wizard's answers into the new game's drives, and the drive set-ups the
// wizard leaves wherever the answers fill nothing.

#include <QString>

#include "entries/AddGameFlow.h"

struct GameSlot;

namespace entries {

// Drive A: without folder, label, image kind, image folder and its six image names; not mounted.
// Its image count stays.
void setDriveAToNone(GameSlot &game);
// Drive C: without folder, label, image kind and image folder, not mounted, a folder (not a file)
// as drive C:; the image names and counts of both hard disks, the game folder and the drive-C
// mount point cleared. Hard disk D: keeps its folder and kind.
void setDriveCToNone(GameSlot &game);
// Drive C: the folder `folder` (stored form): it is the game folder and the mount point at level 0,
// the folder names above it recorded. Without a program the first DOS program in the folder
// (".exe", ".bat" or ".com", by name) becomes the game's program. An empty folder is
// setDriveCToNone. `home` is the folder "~/" stands for (empty: the user's home folder).
void setDriveCFolder(GameSlot &game, const QString &folder, const QString &baseDriveCName,
                     const QString &home = {});
// The CD-ROM drives D:, E: and F: without folder, label, images and options.
void setCdDrivesToNone(GameSlot &game);

// What committing needs besides the answers.
struct CommitContext
{
    QString baseDriveC; // the standard profile's drive C folder (stored form)
    QString baseDriveCName; // its name, for the drive-C candidates
    QString keyboardLayout; // the standard keyboard layout
    QString home; // the folder "~/" stands for (empty: the user's home folder)
};

// The drives, boot choice and keyboard layout of the new game in `game` (whose
// default settings are in place): only the answers of the route chosen on page 0 count, and drive
// A: is cleared on every route but the floppy one. The title is the one typed, made one line. A
// booted hard-disk image of whole 16-head, 63-sector cylinders gets that geometry, without which
// DOSBox 0.74-3 cannot boot it. The FILE_ID.DIZ import (answers.importDescription) is the
// caller's, once the drives it is looked for in are set.
void commitNewGame(GameSlot &game, const NewGameAnswers &answers, const CommitContext &context);

// The context of the program now: base drive C, keyboard layout.
CommitContext currentCommitContext();

// OK: the reserved `slot` gets the built-in defaults for the chosen emulator and then
// commitNewGame, stored through editSlot.
void applyNewGame(qint64 slot, const NewGameAnswers &answers);

} // namespace entries
