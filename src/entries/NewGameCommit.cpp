/*
 * Turns the answers of the add-game wizard into the drive, boot and program values of one game
 * record. applyNewGame is the way in from a reserved slot: it puts the defaults there, works on a
 * copy of the slot, and stores the finished copy in one edit. commitNewGame does the middle part
 * on a record alone, drive by drive, and takes what it needs of the program's state from a
 * CommitContext. The order matters, because later steps read what earlier ones set, such as the
 * mount kind of drive C. In DrivesMntType, 0 is not mounted, 1 a folder and 2 an image.
 */
#include "entries/NewGameCommit.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "data/Defaults.h"
#include "data/GameRecordLayout.h"
#include "mounting/MountPoint.h"
#include "platform/PathForms.h"

namespace entries {

namespace {

bool isDosProgramName(const QString &name)
{
    for (const char *ending : {".exe", ".bat", ".com"}) {
        if (name.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The names of all three kinds are sorted together without regard to case, so no ending is
// preferred: of SETUP.EXE, Install.bat and game.exe the result is game.exe. It is the bare name
// without its folder, and empty when the folder is missing or holds no program.
QString firstDosProgram(const QString &storedFolder, const QString &home)
{
    const QString folderPath = platform::fullHostPath(storedFolder, home);
    if (folderPath.isEmpty())
        return {};
    const QDir folder(folderPath);
    // Only the programs' names are listed and sorted, not each of a big folder's other files.
    const QStringList files = folder.entryList(
        {QStringLiteral("*.exe"), QStringLiteral("*.bat"), QStringLiteral("*.com")}, QDir::Files,
        QDir::Name | QDir::IgnoreCase);
    for (const QString &name : files) {
        if (isDosProgramName(name))
            return name;
    }
    return {};
}

// Trailing slashes are dropped first, as the last section would otherwise be empty: "~/dos/KEEN/"
// gives "KEEN". A lone "/" gives an empty name.
QString folderName(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.section(QLatin1Char('/'), -1);
}

void clearImagesOfDriveA(GameSlot &game)
{
    game.ImgMntType[0].clear();
    game.ImgMntPathname[0].clear();
    game.ImgMntFloppy[0].clear();
}

void commitDriveA(GameSlot &game, const NewGameAnswers &a)
{
    // The answers may still hold a floppy folder or image from a route the user left, so the route
    // decides before they are looked at.
    if (a.source != GameSource::Floppy) {
        setDriveAToNone(game);
        return;
    }
    if (!a.floppyFromImage) {
        game.Drivepathes[0] = a.folder[FloppyKind];
        // An empty folder is stored as not mounted, so the mount kind never claims a folder that
        // is not there.
        game.DrivesMntType[0] = a.folder[FloppyKind].isEmpty() ? 0 : 1;
        clearImagesOfDriveA(game);
        return;
    }
    if (a.imageFolder[FloppyKind].isEmpty()) {
        setDriveAToNone(game);
        return;
    }
    game.ImgMntType[0] = QStringLiteral("file");
    game.ImgMntPathname[0] = a.imageFolder[FloppyKind];
    game.ImgMntFloppy[0] = a.imageName[FloppyKind];
    game.DrivesMntType[0] = 2;
    game.ImgMntCount[0] = 1;
}

// The folder and mount-point values go first. With PathToGameFldr empty, commitNewGame later
// leaves the mount point alone.
void commitDriveCImage(GameSlot &game, const NewGameAnswers &a)
{
    game.Drivepathes[1].clear();
    game.PathToGameFldr.clear();
    game.MntFldrOrFileAsDriveC = 0;
    game.Mntnumber = 0;
    game.MntMinPath.clear();
    game.Mntpath.fill(QString());
    game.Mntpnt1.clear();
    game.Mntpnt2.clear();
    if (a.imageFolder[HardDiskKind].isEmpty()) {
        setDriveCToNone(game);
        return;
    }
    game.DrivesMntType[1] = 2;
    game.ImgMntType[1] = QStringLiteral("file");
    game.ImgMntPathname[1] = a.imageFolder[HardDiskKind];
    game.ImgMntHdd[0] = a.imageName[HardDiskKind];
    game.ImgMntCount[1] = 1;
}

// Drive C: by the route: the game's folder or the folder of its program, the choice of page 4, or
// the hard-disk image.
void commitDriveC(GameSlot &game, const NewGameAnswers &a, const CommitContext &context)
{
    // The program has to be settled before the switch: setDriveCFolder searches the folder for one
    // only while GameExefile is empty, so a program left from before would suppress the search.
    const bool fromProgram = a.source == GameSource::HardDisk && a.driveCFromProgram;
    // A program chosen on an abandoned choice or route does not stay with the game.
    game.GameExefile = fromProgram ? a.programName : QString();
    switch (a.source) {
    case GameSource::HardDisk:
        setDriveCFolder(game, fromProgram ? a.programFolder : a.folder[HardDiskKind],
                        context.baseDriveCName, context.home);
        return;
    case GameSource::HardDiskImage:
        commitDriveCImage(game, a);
        return;
    case GameSource::Floppy:
    case GameSource::CdRom:
        switch (a.driveC) {
        case DriveCChoice::Folder:
            setDriveCFolder(game, a.folder[HardDiskKind], context.baseDriveCName, context.home);
            return;
        case DriveCChoice::BaseDriveC:
            // Without a base drive C the folder is empty and setDriveCFolder leaves drive C:
            // unmounted.
            setDriveCFolder(game, context.baseDriveC, context.baseDriveCName, context.home);
            return;
        case DriveCChoice::Image:
            commitDriveCImage(game, a);
            return;
        case DriveCChoice::None:
            setDriveCToNone(game);
            return;
        }
    }
}

// Expects the CD-ROM drives cleared by setCdDrivesToNone beforehand: where it returns early, or
// for the two drives not chosen, it resets nothing itself.
void commitCdDrive(GameSlot &game, const NewGameAnswers &a)
{
    if (a.source != GameSource::CdRom)
        return;
    // The index must be 3 to 5. The CD image names are counted from 0, so drive 4 uses
    // ImgMntCD[1]; an index below 3 would wrap around in the unsigned d - 3.
    const auto d = std::size_t(a.cdDrive());
    if (!a.cdFromImage) {
        if (a.folder[CdRomKind].isEmpty())
            return;
        game.DrivesMntType[d] = 1;
        game.Drivepathes[d] = a.folder[CdRomKind];
        return;
    }
    if (a.imageFolder[CdRomKind].isEmpty())
        return;
    game.DrivesMntType[d] = 2;
    game.ImgMntPathname[d] = a.imageFolder[CdRomKind];
    game.ImgMntType[d] = QStringLiteral("file");
    game.ImgMntCount[d] = 1;
    game.ImgMntCD[d - 3][0] = a.imageName[CdRomKind];
}

// DOSBox 0.74-3 boots a hard-disk image only with its geometry given (without it the boot asks for
// a reboot and DOSBox quits). An image that is a whole number of cylinders of 16 heads and 63
// sectors of 512 bytes, the geometry DOSBox assumes for hard disks, gets it; another image is left
// for the user to describe on the drive page.
void giveBootGeometry(GameSlot &game, const QString &home)
{
    constexpr qint64 kCylinderBytes = 512 * 63 * 16;
    // Folder and name are joined with nothing between them, so the stored image folder has to
    // bring its own closing slash.
    const QFileInfo image(platform::fullHostPath(
        game.ImgMntPathname[1].toString() + game.ImgMntHdd[0].toString(), home));
    const qint64 size = image.isFile() ? image.size() : 0;
    // A cylinder is 516096 bytes: an image of 10321920 bytes gets 20 cylinders, one 512 bytes
    // longer gets no geometry. A missing file counts as size 0, which must be refused here because
    // it would pass the remainder test with 0 cylinders.
    if (size <= 0 || size % kCylinderBytes != 0 || size / kCylinderBytes > 65535)
        return;
    game.UseSizeParamsimg[1] = true;
    game.ImgBps[1] = QStringLiteral("512");
    game.ImgSectors[1] = QStringLiteral("63");
    game.ImgHeads[1] = QStringLiteral("16");
    game.ImgCylinders[1] = QString::number(size / kCylinderBytes);
}

} // namespace

void setDriveAToNone(GameSlot &game)
{
    game.Drivepathes[0].clear();
    game.Drivelabels[0].clear();
    game.ImgMntType[0].clear();
    game.ImgMntPathname[0].clear();
    game.ImgMntFloppy.fill(QString());
    game.DrivesMntType[0] = 0;
}

void setDriveCToNone(GameSlot &game)
{
    game.Drivepathes[1].clear();
    game.Drivelabels[1].clear();
    game.DrivesMntType[1] = 0;
    game.MntFldrOrFileAsDriveC = 0;
    game.ImgMntType[1].clear();
    game.ImgMntPathname[1].clear();
    // This empties the image names of both hard disks, so the counts at 1 and 2 are zeroed with
    // them.
    game.ImgMntHdd.fill(QString());
    game.ImgMntCount[1] = 0;
    game.ImgMntCount[2] = 0;
    game.PathToGameFldr.clear();
    game.Mntnumber = 0;
    game.MntMinPath.clear();
    game.Mntpath.fill(QString());
    game.Mntpnt1.clear();
    game.Mntpnt2.clear();
}

void setDriveCFolder(GameSlot &game, const QString &folder, const QString &baseDriveCName,
                     const QString &home)
{
    if (folder.isEmpty()) {
        setDriveCToNone(game);
        return;
    }
    game.Drivepathes[1] = folder;
    game.PathToGameFldr = folder;
    game.DrivesMntType[1] = 1;
    game.Mntnumber = 0;
    game.MntMinPath = folder;
    game.Gamefolder = folderName(folder);
    mounting::recordDriveCCandidates(game, baseDriveCName, home);
    // Assigned before shortenMountPoint, since a later assignment would overwrite whatever that
    // call stores here.
    game.Mntpnt1 = folder;
    game.Mntpnt2.clear();
    mounting::shortenMountPoint(game, home);
    // A new game is a user's game, whatever list the main window shows.
    game.MntFldrOrFileAsDriveC = 0;
    // A program the user chose is kept; the search fills the gap for the other routes.
    if (game.GameExefile.isEmpty())
        game.GameExefile = firstDosProgram(folder, home);
}

void setCdDrivesToNone(GameSlot &game)
{
    // d indexes the arrays shared by all drives, c those that exist for CD-ROM drives alone: drive
    // 5 goes with entry 2.
    for (std::size_t d = 3; d <= 5; ++d) {
        const std::size_t c = d - 3;
        game.DrivesMntType[d] = 0;
        game.ImgMntPathname[d].clear();
        game.ImgMntType[d].clear();
        game.ImgMntCount[d] = 0;
        game.ImgMntCD[c].fill(QString());
        game.UsecdNmbr[c] = 0;
        game.cdlowlevel[c] = false;
        game.Drivepathes[d].clear();
        game.Drivelabels[d].clear();
    }
}

void commitNewGame(GameSlot &game, const NewGameAnswers &answers, const CommitContext &context)
{
    game.GameHasBeenDeleted = false;
    game.GameTitle = core::toSingleLine(answers.title);
    commitDriveA(game, answers);
    commitDriveC(game, answers, context);
    setCdDrivesToNone(game);
    commitCdDrive(game, answers);
    // The mount kind is checked too, because the image route without an image ends in
    // setDriveCToNone. This test therefore has to follow commitDriveC.
    const bool bootsImage
        = answers.source == GameSource::HardDiskImage && answers.boot && game.DrivesMntType[1] == 2;
    game.ImgBoot = bootsImage ? QStringLiteral("1") : QStringLiteral("n");
    if (bootsImage)
        giveBootGeometry(game, context.home);
    // commitDriveCImage writes just the first hard-disk name, so a second one already in the
    // record would otherwise stay.
    game.ImgMntHdd[1].clear();
    game.kbdlayout = context.keyboardLayout;
    // The mount point at the game's level, from its game folder.
    if (!game.PathToGameFldr.isEmpty())
        mounting::updateMountPoint(game, context.home);
}

CommitContext currentCommitContext()
{
    // home stays empty here, which stands for the user's own home folder.
    CommitContext context;
    if (hasSlot(core::kStandardProfileSlot))
        context.baseDriveC = slotAt(core::kStandardProfileSlot).Drivepathes[1].toString();
    context.baseDriveCName = App.BaseDrivecName;
    context.keyboardLayout = App.kbdStandard;
    return context;
}

void applyNewGame(qint64 slot, const NewGameAnswers &answers)
{
    if (!hasSlot(slot))
        return;
    // The defaults are written to the slot itself, so the copy below must be taken after this call
    // or it would lack them.
    data::applyStandardSettings(slot);
    GameSlot game = slotAt(slot);
    commitNewGame(game, answers, currentCommitContext());
    // The values the defaults leave unset are stored as the next read of the list makes them,
    // so that the game shows and runs the same before and after a restart.
    data::completeMaxCpuCycles(game);
    if (game.MountRamdiskAsDrive.isEmpty()
        || data::ramdiskLetterNumber(game.MountRamdiskAsDrive.utf8()) != 0)
        game.MountRamdiskAsDrive = QStringLiteral("R");
    // The whole record is replaced, so a change made to the slot after the copy was taken would be
    // lost.
    editSlot(slot, [&game](GameSlot &g) { g = game; });
}

} // namespace entries
