#pragma once

// The drive commands of a game's own drives: drive C at the game folder's mount point or from a
// folder of the entry's own (or the base drive C), the floppy drive A, the hard disk D, the CD-ROM
// drives, and the closing Toolbox and RAM-disk steps.

namespace mounting {
struct MountState;
}

namespace mounting {

struct MountInputs;

// Drive C of a listed game whose drive C is its game folder's mount point (Mntpnt1, worked out by
// updateMountPoint beforehand). Sets the start drive to "c". Adds nothing when drive C is no folder
// drive or already has a line; a game folder that is gone gives no line and goes into the state's
// missing drives.
void addGameFolderDriveC(mounting::MountState &state, const MountInputs &in);

// Drive C from the entry's own folder, or for a Toolbox program or included game without one, the
// base drive C of the standard profile, with the entry's own label, free size and geometry. Adds
// nothing when drive C already has a line.
void addOwnDriveC(mounting::MountState &state, const MountInputs &in);

// The game's folder drives A, C, D and the CD-ROM drives, then the Toolbox drive and the RAM disk.
void addGameDrives(mounting::MountState &state, const MountInputs &in);

} // namespace mounting
