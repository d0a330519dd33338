#pragma once

// Drive C of a listed game need not be its game folder: the user picks a mount level, and the
// folder that many levels above the game folder becomes drive C, so that the game folder is a
// folder on C:. These routines keep the game's mount data (Mntpnt1, Mntpnt2, Mntpath) in step with
// its game folder (PathToGameFldr) and level (Mntnumber).

#include <QString>

struct GameSlot;

namespace mounting {

// Works out the mount point for mount levels 0, 1 and 2: Mntpnt1 the folder mounted as drive C,
// Mntpnt2 the path below it down to the game folder ("" at level 0, "Game" at level 1,
// "Parent/Game/" at level 2), Mntpath the folder names upwards from the game folder. A game folder
// that does not exist (for now: the disk may be unplugged), a missing parent and any other level
// leave the values as they were. Ends with SetMntpnt1Short. `home` is the folder "~/" stands for
// (empty: the user's home folder).
void SetMntpnt2(GameSlot &game, const QString &home = {});

// Stores the mount point in the home-relative form ("~/...") when it lies in the home folder; any
// other value stays as it is.
void SetMntpnt1Short(GameSlot &game, const QString &home = {});

} // namespace mounting
