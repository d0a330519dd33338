#pragma once

// The IMGMOUNT and BOOT commands of a game's disk-image drives.

#include <optional>

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace mounting {

struct MountState;

struct MountInputs;

// The drive the game boots from (its ImgBoot "0" to "5"); none for "n" or anything else.
std::optional<int> bootDrive(const GameSlot &game);

// "floppy", "hdd" or "iso": how an image of drive `drive` is mounted.
QString imageType(int drive);

// " -fs fat" (" -fs iso" on the CD-ROM drives) for an image with a file system, " -fs none" for one
// that DOS cannot read and that is addressed by its BIOS drive number.
QString imageFsOption(const GameSlot &game, int drive);

// The names of the images a drive mounts: its own list, or for the image kind "fldr" the images
// found in its folder (`folderImages`); empty names are skipped.
QStringList driveImageNames(const GameSlot &game, int drive, const QStringList &folderImages);

// The line of one image drive: an IMGMOUNT line in the state's lines, or, for the drive the game
// boots from, its BOOT command (after the IMGMOUNT that a hard disk, and on DOSBox-X a floppy,
// needs) in the boot lines. A
// drive without images, an image path DOSBox cannot take or a drive letter or BIOS number that is
// taken writes nothing, and the user is told.
void addImageDrive(MountState &state, const MountInputs &in, int drive);

// The lines of every image drive of the game, in drive order.
void addImageDrives(MountState &state, const MountInputs &in);

// What the user is told of a game's own line that mounts a hard-disk image as a DOS drive that
// `emulator` refuses (hardDiskRefusal): an IMGMOUNT of a drive letter, of the type hdd (the one
// it takes when the line gives none) and with a file system. Empty for any other line. DOSBox
// says so only inside DOS, and the line's drive is missing for the lines after it.
QString ownHardDiskRefusal(const QString &line, const QString &home, const EmulatorFacts &emulator);

} // namespace mounting
