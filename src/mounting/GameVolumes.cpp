/*
 * Turns a game's drive settings into DOSBox mount commands appended to the shared MountState. Each
 * folder drive quotes its path first and writes nothing when that comes back empty, so the options
 * and the overlay line only follow a real mount. Several sources can supply drive C, and the check
 * for an existing line lets the first one win. addGameDrives runs the steps in a fixed order, with
 * the clean-up of drive A before the RAM disk.
 */
#include "mounting/GameVolumes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/GameSlot.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "mounting/ToolboxDrive.h"

namespace mounting {

namespace {

// The overlay line of a drive whose folder line was just written; only for the emulators that
// know overlay drives.
void addOverlayLine(MountState &state, const MountInputs &in, QChar letter, const QString &overlay,
                    const QString &drive)
{
    if (overlay.isEmpty() || !overlayAllowed(in.emulator))
        return;
    const QString quoted = quotedPath(overlay, PathUse::Folder, drive, in, state);
    // The letter is filled in before the path is appended, so a "%1" inside a folder name is not
    // taken for a placeholder.
    if (!quoted.isEmpty())
        state.addLine(QStringLiteral("mount %1 ").arg(letter) + quoted
                      + QStringLiteral(" -t overlay"));
}

// "mount c <folder>" with drive C's label, free size and geometry of the game being built, and
// drive C's overlay line. False when the folder gave no line.
bool addDriveCLines(MountState &state, const MountInputs &in, const QString &folder)
{
    // in.game is dereferenced unchecked here and in the other steps, so the caller must have set
    // it.
    const GameSlot &game = *in.game;
    const QString drive = QStringLiteral("C:");
    const QString quoted = quotedDriveCPath(folder, in, state);
    if (quoted.isEmpty())
        return false;
    state.addLine(QStringLiteral("mount c ") + quoted
                  + labelOption(game.Drivelabels[1].toString(), drive, state, 2)
                  + freesizeOption(game.UseFreesize[1], game.Freesize[1].toString(), drive,
                                   FolderKind::HardDisk, state)
                  + folderSizeOption(game, 1, FolderKind::HardDisk));
    // An overlay is laid over a drive that is already mounted, so its line has to follow the
    // folder's line.
    addOverlayLine(state, in, u'c', game.DrivesOverlay[1].toString(), drive);
    return true;
}

void addDriveA(MountState &state, const MountInputs &in)
{
    const GameSlot &game = *in.game;
    // Type 0 is no drive and 1 a folder; other types get no line here. The empty drive is mounted
    // by its number 0, so the line does not begin with "mount a" and outlives the clean-up in
    // addGameDrives, which runs for this same type 0.
    if (game.DrivesMntType[0] == 0) {
        if (emptyDrivesAllowed(in.emulator) && game.MntEmptyFloppyVar)
            state.addLine(QStringLiteral("IMGMOUNT 0 empty -t floppy -fs none"));
        return;
    }
    if (game.DrivesMntType[0] != 1 || game.Drivepathes[0].isEmpty())
        return;
    const QString drive = QStringLiteral("A:");
    const QString quoted
        = quotedPath(game.Drivepathes[0].toString(), PathUse::Folder, drive, in, state);
    if (quoted.isEmpty())
        return;
    state.addLine(QStringLiteral("mount a ") + quoted + QStringLiteral(" -t floppy")
                  + labelOption(game.Drivelabels[0].toString(), drive, state)
                  + freesizeOption(game.UseFreesize[0], game.Freesize[0].toString(), drive,
                                   FolderKind::Floppy, state)
                  + folderSizeOption(game, 0, FolderKind::Floppy));
    addOverlayLine(state, in, u'a', game.DrivesOverlay[0].toString(), drive);
}

// Drive C of a user's game from a folder of its own. Drive C at the game folder's mount point was
// added with the main volume; the Toolbox lists get theirs from addOwnDriveC.
void addDriveCSection(MountState &state, const MountInputs &in)
{
    const GameSlot &game = *in.game;
    if (in.selGame == 0 || in.toolboxLists())
        return;
    // Set before the checks below, so the start drive is "c" even when drive C already has a line
    // and none is added here.
    state.DriveToMount = QStringLiteral("c");
    if (game.MntFldrOrFileAsDriveC != 1 || game.DrivesMntType[1] != 1
        || game.Drivepathes[1].isEmpty() || state.hasDriveLine(u'c'))
        return;
    addDriveCLines(state, in, game.Drivepathes[1].toString());
}

void addHardDiskD(MountState &state, const MountInputs &in)
{
    const GameSlot &game = *in.game;
    if (game.DrivesMntType[2] != 1 || game.Drivepathes[2].isEmpty())
        return;
    const QString drive = QStringLiteral("D:");
    const QString quoted
        = quotedPath(game.Drivepathes[2].toString(), PathUse::Folder, drive, in, state);
    if (quoted.isEmpty())
        return;
    state.addLine(QStringLiteral("mount D ") + quoted
                  + labelOption(game.Drivelabels[2].toString(), drive, state)
                  + freesizeOption(game.UseFreesize[2], game.Freesize[2].toString(), drive,
                                   FolderKind::HardDisk, state)
                  + folderSizeOption(game, 2, FolderKind::HardDisk));
    addOverlayLine(state, in, u'd', game.DrivesOverlay[2].toString(), drive);
}

void addCdRomDrives(MountState &state, const MountInputs &in)
{
    const GameSlot &game = *in.game;
    for (int c = 0; c < 3; ++c) {
        // The CD-ROM drives fill slots 3 to 5 of the arrays kept for all drives, but 0 to 2 of
        // those kept for CDs alone: the second CD drive has c = 1, so d = 4 and ci = 1.
        const auto d = static_cast<std::size_t>(c) + 3;
        const auto ci = static_cast<std::size_t>(c);
        const QChar letter = cdLetter(game, c);
        if (game.DrivesMntType[d] == 0) {
            if (emptyDrivesAllowed(in.emulator) && game.MntEmptyCDVar[ci])
                state.addLine(QStringLiteral("IMGMOUNT %1: empty -t iso").arg(letter));
            continue;
        }
        if (game.DrivesMntType[d] != 1 || game.Drivepathes[d].isEmpty())
            continue;
        const QString drive = QString(letter.toUpper()) + QLatin1Char(':');
        const QString quoted
            = quotedPath(game.Drivepathes[d].toString(), PathUse::Folder, drive, in, state);
        if (quoted.isEmpty())
            continue;
        QString line = QStringLiteral("mount %1 ").arg(letter) + quoted
            + QStringLiteral(" -t cdrom")
            + labelOption(game.Drivelabels[d].toString(), drive, state);
        if (game.cdlowlevel[ci])
            line += QStringLiteral(" -usecd %1").arg(game.UsecdNmbr[ci]);
        line += folderSizeOption(game, static_cast<int>(d), FolderKind::CdRom);
        state.addLine(line);
    }
}

bool startsWithMountA(const QString &line)
{
    // "mount a" is 7 characters long, and the size test comes first so that at(7) is read only
    // when there is an eighth. "mount a", "MOUNT A: /x" and "mount a /x" match; "mount abc" does
    // not, since its eighth character is a letter.
    return line.trimmed().startsWith(QLatin1String("mount a"), Qt::CaseInsensitive)
        && (line.trimmed().size() == 7 || line.trimmed().at(7).isSpace()
            || line.trimmed().at(7) == QLatin1Char(':'));
}

} // namespace

void addGameFolderDriveC(MountState &state, const MountInputs &in)
{
    const GameSlot &game = *in.game;
    state.DriveToMount = QStringLiteral("c");
    if (game.DrivesMntType[1] != 1 || state.hasDriveLine(u'c'))
        return;
    // The mount point was worked out when the game folder was there; it may still exist above a
    // game folder that is gone, and DOS would then find no game on drive C.
    const QString gameFolder = fullHostPath(game.PathToGameFldr.toString(), in.home);
    // An empty game folder path passes this check, so drive C can still come from the mount point
    // alone.
    if (!gameFolder.isEmpty() && !QFileInfo(gameFolder).isDir()) {
        state.missing << QCoreApplication::translate(
                             "MountModul", "Drive C: the game folder \"%1\" does not exist.")
                             .arg(gameFolder);
        return;
    }
    addDriveCLines(state, in, game.Mntpnt1.toString());
}

void addOwnDriveC(MountState &state, const MountInputs &in)
{
    const GameSlot &game = *in.game;
    QString folder;
    // 1 takes the entry's own folder, 0 the base drive C of the standard profile, and that only
    // for the Toolbox lists. Any other value gives no line.
    switch (game.MntFldrOrFileAsDriveC) {
    case 1:
        if (game.Drivepathes[1].isEmpty() || game.DrivesMntType[1] != 1)
            return;
        folder = game.Drivepathes[1].toString();
        break;
    case 0:
        // A disk image as drive C is mounted by the image builder instead.
        if (!in.toolboxLists() || game.DrivesMntType[1] == 2 || !in.standard
            || in.standard->Drivepathes[1].isEmpty())
            return;
        folder = in.standard->Drivepathes[1].toString();
        break;
    default:
        return;
    }
    if (state.hasDriveLine(u'c'))
        return;
    addDriveCLines(state, in, folder);
}

// Expects addGameFolderDriveC to have run first where drive C is the game folder's mount point, as
// none of the steps here reads Mntpnt1.
void addGameDrives(MountState &state, const MountInputs &in)
{
    const GameSlot &game = *in.game;
    state.toolbdrvl = toolboxLetter(in.toolboxDrive);
    // Outside a game run drive C is written before drive A. For the Toolbox lists addOwnDriveC may
    // be called again below; if the first call wrote a line, hasDriveLine makes the second do
    // nothing.
    if (!in.forGameRun)
        addOwnDriveC(state, in);
    addDriveA(state, in);
    addDriveCSection(state, in);
    addHardDiskD(state, in);
    addCdRomDrives(state, in);
    if (in.toolboxLists()) {
        if (game.DrivesMntType[1] == 1)
            addOwnDriveC(state, in);
    } else if (in.usersList()) {
        addToolboxDrive(state, in);
    }
    // Without a drive A no line may leave a DOS drive A behind.
    if (game.DrivesMntType[0] == 0)
        state.lines.removeIf(startsWithMountA);
    if (game.MountRamdiskDoIt)
        addRamDisk(state, in);
}

} // namespace mounting
