#pragma once

// Keeps drive commands away from the system's own folders: a DOS program can delete or overwrite
// whatever lies on its drives. Applied to the built drive commands and to the game's own AUTOEXEC
// lines right before they go into the [autoexec] section.

#include <QString>
#include <QStringList>

struct GameSlot;

namespace mounting {

struct MountState;

// The folder a MOUNT command mounts ("mount c "/games/x" -t cdrom" gives /games/x), with "~"
// expanded, "%%" read as "%" and "." and ".." resolved; empty when the line is no MOUNT command
// with a folder, or names a relative folder.
QString mountedFolder(const QString &line, const QString &home = {});

// The drive letter a MOUNT command mounts, lower case; empty when it is none.
QString mountedDrive(const QString &line);

// The system location a line would mount, empty when it mounts none.
QString refusedMountLine(const QString &line, const QString &home = {});

// Leaves out of the build every MOUNT line of a floppy drive A or hard disk D that the game does
// not mount, and every line that would mount a system location; the latter are reported in the
// state's problems. Returns the game's AUTOEXEC lines for the [autoexec] section with the refused
// ones emptied in place: the game's stored lines themselves are never changed.
QStringList guardSystemLocations(MountState &state, const GameSlot &game, const QString &home = {});

} // namespace mounting
