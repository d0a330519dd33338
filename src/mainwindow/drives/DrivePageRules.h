#pragma once

// What the two drive pages of the main window show for a drive of a game: which inner page, which
// rows, which drive letters and boot boxes. Pure functions of the stored values, so that the pages
// only apply them and the rules are tested without a window.

#include <array>

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "core/LeftBarList.h"

struct GameSlot;

namespace mainwindow {

// The list a game slot belongs to: slot 0 (the standard profile) and the user's own games count
// as the user's list.
enum class GameList { UsersGames, IncludedGames, Toolbox };
GameList listOfSlot(qint64 slot);

// Disk images as a drive are offered for the user's own games only.
bool imageTileOffered(GameList list);

// The floppy and CD-ROM page for drive 0 or 3 to 5 of one mount type.
struct FloppyCdPageState
{
    int innerPage = 0; // 0 the folder page, 1 the image page
    bool folderRow = false; // folder, browse, eject, label and its caption
    bool overlayRow = false; // drive A: only, where the emulator lays overlays
    bool cdOptions = false; // low-level box, "-usecd" popup and the count button
    bool emptyOption = false; // the empty-drive box
    bool emptyDescription = false; // its description, for drive A: only
    bool firstLine = true;
    // The note that more than one floppy image needs the "boot" command: drive A: under the plain
    // DOSBox releases 0.65 to 0.74.
    bool multiFloppyNote = false;
};
// A mount type outside 0 to 2 shows the folder page with nothing mounted, as 0 does.
FloppyCdPageState floppyCdPageState(int drive, qint64 mountType, const EmulatorFacts &facts);

// The hard-disk page for drive 1 (C:) or 2 (D:): 0 the folder of D:, 1 the image of C: or D:,
// 2 drive C as a plain folder (Toolbox and included games), 3 drive C as the game's own folder.
int hardDiskInnerPage(int drive, qint64 mountType, GameList list);
// The page's controls take input only while the drive is mounted.
inline bool hardDiskPageEnabled(qint64 mountType)
{
    return mountType == 1 || mountType == 2;
}

// The image tile of the hard-disk page: hard disk D: of a user's game only (drive C and the drives
// of the Toolbox and included games are not made images on the page).
bool hardDiskImageTileOffered(int drive, GameList list);

// Drive C of a user's game (inner page 3): the game folder's mount point with the program, or a
// folder of its own for a game without a program.
struct UsersDriveCState
{
    int choice = -1; // the radio button shown chosen: 0, 1 or none (-1)
    bool levelRow = false; // mount-level popup, its refresh button and the game folder browse
    bool ownFolderOffered = false; // the radio button of a folder of its own and its note
    bool ownFolderBrowse = false;
    bool ownFolderField = false; // the folder field (showing drive C's folder)
    bool ownFolderEject = false;
    bool overlayRow = false; // overlay caption, field, browse and note
    bool overlayEject = false;
};
UsersDriveCState usersDriveCState(const GameSlot &game, const EmulatorFacts &facts);

// Drive C of a Toolbox program or an included game (inner page 2): the base drive C or a folder
// of its own.
struct ListsDriveCState
{
    int choice = -1; // the radio button shown chosen: 0, 1 or none (-1)
    bool baseOffered = false; // a base drive C is defined
    bool ownFolderBrowse = false;
    bool ownFolderField = false;
    bool ownFolderEject = false;
    bool overlayRow = false;
    bool overlayEject = false;
};
ListsDriveCState listsDriveCState(const GameSlot &game, const QString &baseDriveCName,
                                  const EmulatorFacts &facts);

// The image row of hard disk 1 (C:) or 2 (D:).
struct HardDiskImageState
{
    QString field; // image folder and file name as stored
    bool eject = false;
    bool bootEnabled = false; // there is an image and no other drive boots
    bool bootChecked = false;
    bool fileSystemButton = false; // the image's file system may be set (it is not booted)
};
HardDiskImageState hardDiskImageState(const GameSlot &game, int drive);

// The rows of the drive C mount-level popup: the folders the game folder's mount point can be,
// from the game folder upwards, worked out now from the folder (on a copy: nothing is stored), or
// the stored names while the folder cannot be read. Names are shown without leading or trailing
// "/".
QStringList driveCLevelRows(const GameSlot &game, const QString &baseDriveCName,
                            const QString &home = {});

// The Drives menu's two size items for the page shown: the -size item (element 0) while the
// drive concerned is mounted (A: on the floppy page, the drive shown on the hard-disk and CD-ROM
// pages, C: on any other page), the -freesize item (element 1) on every page but the CD-ROM page.
// Outside the three game lists neither.
enum class SizeMenuPage { Floppy, HardDisk, CdRom, Other };
std::array<bool, 2> drivesMenuSizeItems(core::LeftBarList list, SizeMenuPage page, int drive,
                                        const GameSlot &game);

// The drive numbers of the CD-ROM drive chooser that the game may use: the first free letter (D:,
// or E: while the game mounts a hard disk as D:), and each letter after it only while the CD-ROM
// drive before it has an image folder, so that the drives a game uses follow each other.
std::array<bool, 3> cdDriveChoices(const GameSlot &game);
// The CD-ROM drive the page opens with: 4 (E:) while hard disk D: is in use, else 3 (D:).
int firstCdDrive(const GameSlot &game);
// The hard disk D: segment is usable while the game mounts nothing as CD-ROM drive D:.
bool hardDiskDChoice(const GameSlot &game);

// The drive `ImgBoot` names as the boot drive: 0 to 5, or -1 for "n" and any other text.
int bootDrive(const QString &imgBoot);
// The boot box of drive `drive` is offered while the drive has images to boot from.
bool bootBoxOffered(const GameSlot &game, int drive);

// The boot row of the image page of drive A: or a CD-ROM drive.
struct FloppyCdBootState
{
    bool checked = false; // the drive is the game's boot drive
    bool enabled = false; // it has images to boot from and no other drive boots
    bool sizeButton = false; // the -size geometry is for images DOS mounts, not for a boot
};
FloppyCdBootState floppyCdBootState(const GameSlot &game, int drive);

// A drive label as typed or pasted: one line, control characters removed, at most 11 characters.
QString typedLabel(const QString &text);

// The image names of a drive's folder the page lists: every image of the folder (not only the
// first six), by name.
QStringList pageImageNames(const QString &storedFolder, int drive, const QString &home = {});

// The rows of the image list that are ticked: a row is ticked when its name is one of the six
// stored names of the drive.
QList<bool> tickedRows(const GameSlot &game, int drive, const QStringList &names);

} // namespace mainwindow
