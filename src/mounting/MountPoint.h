#pragma once

// Drive C of a listed game need not be its game folder: the user picks a mount level, and the
// folder that many levels above the game folder becomes drive C, so that the game folder is a
// folder on C:. These routines keep the game's mount data (Mntpnt1, Mntpnt2, Mntpath) in step with
// its game folder (PathToGameFldr) and level (Mntnumber).

#include <QString>

#include "mounting/DosShortNames.h"

struct GameSlot;

namespace mounting {

// Whether DOS can change into a folder of this name: an 8.3 name of ASCII letters, digits and the
// few marks DOS allows, without blanks. Other names cannot be typed after "cd" in DOSBox.
bool isDosName(const QString &name);

// Records the folders that can be mounted as drive C of the game, upwards from its game folder, in
// Mntpath: level 0 the game folder's name, 1 its parent's, 2 its grandparent's. The walk stops
// where DOS could not change down into the folder below (a name that is no DOS name), and after a
// folder that is no game's own (the home folder, the base drive C folder `baseDriveCName`, system
// folders such as Desktop or Documents), and before a folder the run would refuse to mount as a
// system location (the home folder itself, /home, ...). A game folder that does not exist leaves
// Mntpath as it was.
void recordDriveCCandidates(GameSlot &game, const QString &baseDriveCName,
                            const QString &home = {});

// Works out the mount point for mount levels 0, 1 and 2: Mntpnt1 the folder mounted as drive C,
// Mntpnt2 the path below it down to the game folder ("" at level 0, "Game" at level 1,
// "Parent/Game/" at level 2), Mntpath the folder names upwards from the game folder. A game folder
// that does not exist (for now: the disk may be unplugged), a missing parent and any other level
// leave the values as they were. Ends with shortenMountPoint. `home` is the folder "~/" stands for
// (empty: the user's home folder). Mntnumber is never changed: it is what the user chose.
void updateMountPoint(GameSlot &game, const QString &home = {});

// The mount level a run can use: Mntnumber, lowered to the highest level at which DOS can change
// down into the game folder. Long names are entered by DOSBox's short names; only names that have
// none DOS can type (non-ASCII letters, two dots, a short name another entry of the folder has
// too, ...) lower it. Other levels and a game folder that does not exist give Mntnumber.
qint64 enterableMountLevel(const GameSlot &game, const NameReading &reading,
                           const QString &home = {});

// A working copy of `game` for one run: its level as enterableMountLevel gives it and the mount
// point worked out for that level. The stored settings keep the level the user chose.
GameSlot runMountPoint(const GameSlot &game, const NameReading &reading, const QString &home = {});

// Stores the mount point in the home-relative form ("~/...") when it lies in the home folder; any
// other value stays as it is.
void shortenMountPoint(GameSlot &game, const QString &home = {});

} // namespace mounting
