/*
 * Works out from a game's stored settings what the drive pages and the Drives menu offer, without
 * touching a widget or changing the game passed in. Most functions turn a drive number, a mount
 * type and the emulator's facts into a small state that a page can apply. Drive 0 is the floppy
 * drive, 1 and 2 are the hard disks with drive C at 1, and 3 to 5 are the CD-ROM drives. Mount
 * type 1 is a folder and 2 an image. `bootDrive()` and `bootBoxOffered()` serve both kinds of
 * page, so their boot boxes follow the same rules.
 */
#include "mainwindow/drives/DrivePageRules.h"

#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "core/VersionAbilities.h"
#include "emulator/RunExecutable.h"
#include "mounting/ImageScan.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPoint.h"

namespace mainwindow {

namespace {

// Each constant is the first slot of its list: 1 to 5 are the toolbox, 6 to 13 the included games,
// and 14 onwards the user's.
constexpr qint64 kFirstIncludedSlot = 6;
constexpr qint64 kFirstUsersSlot = 14;

} // namespace

GameList listOfSlot(qint64 slot)
{
    if (slot >= 1 && slot < kFirstIncludedSlot)
        return GameList::Toolbox;
    if (slot >= kFirstIncludedSlot && slot < kFirstUsersSlot)
        return GameList::IncludedGames;
    // Slots of 0 and below also end up here, as neither range above takes them in.
    return GameList::UsersGames;
}

bool imageTileOffered(GameList list)
{
    return list == GameList::UsersGames;
}

// For drive 4 with nothing mounted and empty drives allowed, `emptyOption` and `firstLine` are
// true while `emptyDescription` and `cdOptions` are false. For drive 0 in the same case, the
// description replaces the first line.
FloppyCdPageState floppyCdPageState(int drive, qint64 mountType, const EmulatorFacts &facts)
{
    FloppyCdPageState state;
    // A type other than 1 or 2 is treated as nothing mounted, and the inner page is then 0.
    const bool mounted = mountType == 1 || mountType == 2;
    state.innerPage = mountType == 2 ? 1 : 0;
    state.folderRow = mounted;
    const bool cd = drive >= 3 && drive <= 5;
    state.cdOptions = cd && mounted;
    state.overlayRow = drive == 0 && mountType == 1 && mounting::overlayAllowed(facts);
    state.emptyOption = !mounted && mounting::emptyDrivesAllowed(facts);
    // The description of the empty drive stands where the first line of drive A: would; the
    // CD-ROM drives keep their first line and show no description.
    state.emptyDescription = state.emptyOption && drive == 0;
    state.firstLine = !state.emptyDescription;
    state.multiFloppyNote = drive == 0 && core::needsBootForFloppyImages(facts.vv);
    return state;
}

// An image decides first, whatever the drive or list. Otherwise drive 2 gets page 0, and drive 1
// gets page 3 for a user's game or 2 for the other lists.
int hardDiskInnerPage(int drive, qint64 mountType, GameList list)
{
    if (mountType == 2)
        return 1;
    if (drive == 2)
        return 0;
    return list == GameList::UsersGames ? 3 : 2;
}

bool hardDiskImageTileOffered(int drive, GameList list)
{
    return drive == 2 && list == GameList::UsersGames;
}

UsersDriveCState usersDriveCState(const GameSlot &game, const EmulatorFacts &facts)
{
    UsersDriveCState state;
    const qint64 choice = game.MntFldrOrFileAsDriveC;
    // An unexpected stored value becomes -1, so neither choice counts as taken; `levelRow` is
    // still true then.
    state.choice = choice == 0 || choice == 1 ? int(choice) : -1;
    // A game that starts a program is run from its game folder: a folder of its own is for a game
    // without one.
    const bool ownFolderOpen = game.GameExefile.isEmpty();
    state.levelRow = choice != 1;
    state.ownFolderOffered = ownFolderOpen;
    // Each of these three narrows the one before: the field needs the browse button and a folder
    // mount, and eject needs the field and a stored path. If the game has a program and `choice`
    // is 1, all three are false.
    state.ownFolderBrowse = ownFolderOpen && choice == 1;
    state.ownFolderField = state.ownFolderBrowse && game.DrivesMntType[1] == 1;
    state.ownFolderEject = state.ownFolderField && !game.Drivepathes[1].isEmpty();
    state.overlayRow = mounting::overlayAllowed(facts);
    state.overlayEject = state.overlayRow && !game.DrivesOverlay[1].isEmpty();
    return state;
}

ListsDriveCState listsDriveCState(const GameSlot &game, const QString &baseDriveCName,
                                  const EmulatorFacts &facts)
{
    ListsDriveCState state;
    const qint64 choice = game.MntFldrOrFileAsDriveC;
    state.choice = choice == 0 || choice == 1 ? int(choice) : -1;
    state.baseOffered = !baseDriveCName.isEmpty();
    // Unlike `usersDriveCState()`, the choice alone opens the own folder here; whether the game
    // has a program plays no part.
    state.ownFolderBrowse = choice == 1;
    state.ownFolderField = choice == 1 && game.DrivesMntType[1] == 1;
    state.ownFolderEject = state.ownFolderField && !game.Drivepathes[1].isEmpty();
    state.overlayRow = mounting::overlayAllowed(facts);
    state.overlayEject = state.overlayRow && !game.DrivesOverlay[1].isEmpty();
    return state;
}

HardDiskImageState hardDiskImageState(const GameSlot &game, int drive)
{
    HardDiskImageState state;
    // `ImgMntHdd` is read at `d - 1`, so drive 0 would index below its start. Drives other than
    // the two hard disks get the default state.
    if (drive != 1 && drive != 2)
        return state;
    const auto d = static_cast<std::size_t>(drive);
    const SlotText &folder = game.ImgMntPathname[d];
    const SlotText &name = game.ImgMntHdd[d - 1];
    if (!folder.isEmpty()) {
        state.field = folder.toString();
        // Exactly one slash must part folder and name: "/a" and "/a/" with "b.img" both give
        // "/a/b.img". Without a name, the folder stands alone.
        if (!name.isEmpty() && !folder.endsWith(QLatin1Char('/')))
            state.field += QLatin1Char('/');
        state.field += name.toString();
        state.eject = true;
    }
    const int boot = bootDrive(game.ImgBoot.toString());
    const bool image = bootBoxOffered(game, drive);
    // A box that boots another drive is locked until that drive gives up booting. With images on
    // both hard disks and `ImgBoot` "2", drive 1 is unchecked and disabled but keeps its
    // file-system button.
    state.bootChecked = image && boot == drive;
    state.bootEnabled = image && (boot == -1 || boot == drive);
    state.fileSystemButton = image && boot != drive;
    return state;
}

QStringList driveCLevelRows(const GameSlot &game, const QString &baseDriveCName,
                            const QString &home)
{
    // `recordDriveCCandidates()` writes its results into the slot it is given, so it works on a
    // scratch slot with just the two fields copied, and `game` stays unchanged.
    GameSlot walk;
    walk.PathToGameFldr = game.PathToGameFldr;
    walk.Mntpath = game.Mntpath;
    mounting::recordDriveCCandidates(walk, baseDriveCName, home);
    QStringList rows;
    for (const SlotText &text : walk.Mntpath) {
        QString name = text.toString();
        // Stopping at the first gap keeps each row's index equal to its index in `Mntpath`.
        if (name.isEmpty())
            break;
        // At most one slash goes from each end: "/a/b/" becomes "a/b".
        if (name.startsWith(QLatin1Char('/')))
            name.remove(0, 1);
        if (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        rows << name;
    }
    return rows;
}

std::array<bool, 2> drivesMenuSizeItems(core::LeftBarList list, SizeMenuPage page, int drive,
                                        const GameSlot &game)
{
    if (!core::showsGames(list))
        return {false, false};
    // Pages that are not drive pages speak for drive C. The floppy page means drive 0, whatever
    // `drive` says.
    int concerned = 1;
    if (page == SizeMenuPage::Floppy)
        concerned = 0;
    else if (page != SizeMenuPage::Other)
        concerned = drive;
    // The range is checked before the array is read, so an odd drive number counts as not mounted.
    const bool mounted = concerned >= 0 && concerned < int(game.DrivesMntType.size())
        && game.DrivesMntType[static_cast<std::size_t>(concerned)] != 0;
    return {mounted, page != SizeMenuPage::CdRom};
}

// The entries stand for drives 3, 4 and 5. Each later drive opens once the one before it has an
// image folder, and a hard disk D takes the place of drive 3. With no hard disk D and a folder
// stored for drive 3 only, the result is true, true, false.
std::array<bool, 3> cdDriveChoices(const GameSlot &game)
{
    const bool hardDiskD = mounting::hardDiskDInUse(game);
    return {!hardDiskD, hardDiskD || !game.ImgMntPathname[3].isEmpty(),
            !game.ImgMntPathname[4].isEmpty()};
}

// This has to agree with `cdDriveChoices()`, which offers drive 4 and not 3 while hard disk D is
// in use.
int firstCdDrive(const GameSlot &game)
{
    return mounting::hardDiskDInUse(game) ? 4 : 3;
}

bool hardDiskDChoice(const GameSlot &game)
{
    return game.DrivesMntType[3] == 0;
}

// `toInt()` returns 0 on failure, so without `ok` the text "n" would pass for drive 0. " 2 " gives
// 2, while "7" and an empty text give -1.
int bootDrive(const QString &imgBoot)
{
    bool ok = false;
    const int drive = imgBoot.trimmed().toInt(&ok);
    return ok && drive >= 0 && drive <= 5 ? drive : -1;
}

bool bootBoxOffered(const GameSlot &game, int drive)
{
    if (drive < 0 || drive > 5)
        return false;
    const auto d = static_cast<std::size_t>(drive);
    if (game.DrivesMntType[d] != 2)
        return false;
    if (drive == 1 || drive == 2)
        return !game.ImgMntHdd[d - 1].isEmpty();
    // Drives 1 and 2 have returned by now, so `d - 3` is 0 to 2 here. These drives hold several
    // image names, and a single filled one is enough.
    const auto &names = drive == 0 ? game.ImgMntFloppy : game.ImgMntCD[d - 3];
    return std::any_of(names.begin(), names.end(), [](const SlotText &n) { return !n.isEmpty(); });
}

// `checked` follows the stored boot drive alone. With `ImgBoot` "0" and drive 0 mounted as a
// folder, the box is checked but disabled.
FloppyCdBootState floppyCdBootState(const GameSlot &game, int drive)
{
    FloppyCdBootState state;
    const int boot = bootDrive(game.ImgBoot.toString());
    state.checked = boot == drive;
    state.enabled = bootBoxOffered(game, drive) && (boot == -1 || boot == drive);
    state.sizeButton = boot != drive;
    return state;
}

QString typedLabel(const QString &text)
{
    QString line = core::toSingleLine(text);
    // Control characters go before the cut, so they do not use up any of the label's length.
    line.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return core::leftWholeCharacters(line, mounting::kLabelLength);
}

QStringList pageImageNames(const QString &storedFolder, int drive, const QString &home)
{
    const QString folder = mounting::fullHostPath(storedFolder, home);
    if (folder.isEmpty())
        return {};
    return mounting::allImageFilesInFolder(folder, drive, nullptr, emulator::cueTrackNamesOfRun());
}

// The ticks run parallel to `names`. With rows a.img, b.img and c.img and only b.img stored, they
// are false, true, false; a stored name that is not among the rows ticks nothing.
QList<bool> tickedRows(const GameSlot &game, int drive, const QStringList &names)
{
    QList<bool> ticks(names.size(), false);
    // Hard disks have no list of several images to compare with, and the check also keeps `drive -
    // 3` in range.
    if (drive != 0 && (drive < 3 || drive > 5))
        return ticks;
    const auto &stored
        = drive == 0 ? game.ImgMntFloppy : game.ImgMntCD[static_cast<std::size_t>(drive - 3)];
    for (qsizetype i = 0; i < names.size(); ++i) {
        ticks[i] = std::any_of(stored.begin(), stored.end(),
                               [&](const SlotText &s) { return !s.isEmpty() && s == names[i]; });
    }
    return ticks;
}

} // namespace mainwindow
