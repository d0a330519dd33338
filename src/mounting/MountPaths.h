#pragma once

// The pieces every drive command is made of: host paths as DOSBox reads them, volume labels, free
// sizes and folder geometry, and what the emulator in use accepts of them.

#include <QString>

#include "core/EmulatorFacts.h"
#include "platform/PathForms.h"
#include "platform/TextCompare.h"

struct GameSlot;

namespace mounting {

struct MountState;

struct MountInputs;

// What the host path names: a folder mounted as a drive, a floppy or hard-disk image, a CD image,
// or a floppy image that BOOT opens itself. Each has its own length at which an emulator aborts.
enum class PathUse { Folder, DiskImage, CdImage, BootFloppy };

using platform::fullHostPath;

// The stored path as a DOSBox argument: its full path in double quotes, with "%" doubled as the
// [autoexec] section needs. A path that cannot be given to DOSBox (of no mountable form, holding a
// double quote or a line break, or too long for the emulator) gives the empty text, and the reason
// goes into the state's problems so that the user is told; an empty path gives the empty text
// silently. `drive` names the drive in that message ("C:").
QString quotedPath(const QString &stored, PathUse use, const QString &drive, const MountInputs &in,
                   MountState &state);

// The same for the folder of drive C, whose refusal also goes into the state's driveCRefused.
QString quotedDriveCPath(const QString &stored, const MountInputs &in, MountState &state);

// What in `path` DOSBox cannot read in a drive command, for the user ("a double quote", "a tab",
// "a line break", "a control character"), or empty.
QString unreadableCharacter(const QString &path);

// The same for a path given to the emulator as `use`: DOSBox-X also reads a backslash as a slash
// and drops a blank at the end of an image's path ("a backslash", "a blank at its end").
QString unreadableCharacter(const QString &path, PathUse use, const EmulatorFacts &emulator);

// A full path of this many bytes or more, given as `use`, makes the emulator abort at start or
// drop the rest of its start-up commands; 0 for no known limit.
qint64 pathLengthLimit(const EmulatorFacts &emulator, PathUse use);

// A DOS command of this many bytes or more is cut by the emulator where its shell reads it (a
// line of the batch file that takes what does not fit into DOSBox's AUTOEXEC.BAT): DOSBox 0.74-3
// and Staging 0.80.1 read 4094 bytes of a line, and run what they read. 0 for no known limit:
// DOSBox-X read 6830 bytes whole. (A drive's six images stay below 0.74-3's limit within its path
// limits.)
qint64 commandLineLimit(const EmulatorFacts &emulator);

// Whether a game's own AUTOEXEC line, as the run writes it, is longer than the emulator's shell
// reads of a line (commandLineLimit): DOSBox would run it cut off.
bool cutByTheShell(const QString &line, const EmulatorFacts &emulator);

// A CD-ROM drive of several images stays empty when the full path of any of them has this many
// bytes or more: Staging 0.80.1 mounts none of them then (one image alone mounts by a longer
// path). 0 for no known limit.
qint64 cdImageListPathLimit(const EmulatorFacts &emulator);

// `path` as the emulator mounts it: DOSBox-X drops a blank at the end of a path, and finds a folder
// whose name ends in one when a slash follows it.
QString mountableForm(const QString &path, PathUse use, const EmulatorFacts &emulator);

// The emulator is Debian's plain DOSBox 0.74 (the "DOSBox" variant whose version is not known
// counts as one: it is what a Linux system has).
bool isDosbox074(const EmulatorFacts &emulator);

// The emulator takes several floppy images on one IMGMOUNT line (to swap them while a game runs).
// DOSBox 0.74-3 mounts none of them then.
bool multipleFloppyImages(const EmulatorFacts &emulator);

// The emulator lays overlay folders over drives ("mount c <folder> -t overlay"). DOSBox 0.74-3
// refuses the type.
bool overlayAllowed(const EmulatorFacts &emulator);

// The emulator is DOSBox 0.74-3 or Staging, which refuse some hard-disk images as a DOS drive and
// say so only inside DOS (hardDiskRefusal). DOSBox-X and emulators not known mount them.
bool refusesSomeHardDisks(const EmulatorFacts &emulator);

// The emulator mounts empty floppy and CD-ROM drives ("IMGMOUNT 0 empty ...").
bool emptyDrivesAllowed(const EmulatorFacts &emulator);

// The most characters a DOS volume label holds.
inline constexpr int kLabelLength = 11;

// A volume label as DOS can hold it, as it is entered: at most 11 characters of printable ASCII,
// no double quote, no "-" (or blank) in front, which DOSBox would read as an option.
QString dosLabel(const QString &label);

// A stored label that begins with "-": DOSBox would take it for an option and mount nothing.
bool labelReadAsOption(const QString &label);

// " -label "LABEL"" with the given number of blanks before the dash; empty for an empty label and
// for one DOSBox would read as an option.
QString labelOption(const QString &label, int blanks = 1);
// The same for drive `drive` of a build; a label left out as an option is reported in the state.
QString labelOption(const QString &label, const QString &drive, mounting::MountState &state,
                    int blanks = 1);

// The kinds of folder mounts, each with DOSBox's own geometry.
enum class FolderKind { Floppy, HardDisk, CdRom };

// The most megabytes a hard disk's "-freesize" is written with: the 2 GB a DOS drive holds.
inline constexpr qint64 kMostHardDiskFreeMb = 2048;

// " -freesize N" when switched on and the value is a whole number DOSBox can take (KB for a
// floppy, MB otherwise); a value it cannot take is left out and reported. A hard disk's free size
// above what DOS shows is written as the most it shows.
QString freesizeOption(bool use, const QString &value, const QString &drive, FolderKind kind,
                       MountState &state);

// DOSBox reads a folder's "-size" as bytes per sector, sectors per cluster, total clusters and
// free clusters. The game settings hold them in FldrBps, FldrSectors, FldrHeads and FldrCylinders.
struct FolderSize
{
    qint64 bytesPerSector = 0;
    qint64 sectorsPerCluster = 0;
    qint64 totalClusters = 0;
    qint64 freeClusters = 0;
};

// The geometry DOSBox gives a folder of this kind by itself.
FolderSize folderSizeDefaults(FolderKind kind);

// " -size a,b,c,d" when switched on. A value that is empty, no number or outside what DOSBox can
// hold takes DOSBox's own value for that place, and no more clusters are free than the drive has.
QString folderSizeOption(bool use, const QString &bps, const QString &sectors, const QString &heads,
                         const QString &cylinders, FolderKind kind);

// The folder-size option of drive `drive` of a game.
QString folderSizeOption(const GameSlot &game, int drive, FolderKind kind);

// " -size a,b,c,d" of a disk image (bytes per sector, sectors per track, heads, cylinders) when
// switched on and all four are whole numbers above 0; otherwise nothing, and when it was switched
// on the user is told.
QString imageSizeOption(const GameSlot &game, int drive, const QString &driveName,
                        MountState &state);

// The DOS letter of CD-ROM drive c (0 to 2, drive number c + 3): D:, E:, F:. While the game mounts
// a hard disk as D:, only the first CD-ROM drive moves, to the first of E:, F:, G: that the other
// two CD-ROM drives leave free; E: and F: keep their letters, as the drive page shows them.
QChar cdLetter(const GameSlot &game, int c);

// The game mounts a hard disk (folder or image with a file system) as D:.
bool hardDiskDInUse(const GameSlot &game);

// Stored words (the image kind "fldr", ...) are compared without regard to letter case.
using platform::sameText;

} // namespace mounting
