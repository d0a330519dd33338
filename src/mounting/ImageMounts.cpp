#include "mounting/ImageMounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "mounting/DriveCommandWords.h"
#include "mounting/GuardTexts.h"
#include "mounting/ImageContent.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"

namespace mounting {

namespace {

QString driveName(const GameSlot &game, int drive)
{
    static const char *const fixed[] = {"A:", "C:", "D:"};
    if (drive < 3)
        return QLatin1String(fixed[drive]);
    return QString(cdLetter(game, drive - 3).toUpper()) + QLatin1Char(':');
}

bool hasBiosDiskLine(const MountState &state, qint64 number)
{
    const QRegularExpression re(QStringLiteral("^\\s*imgmount\\s+%1(\\s|$)").arg(number),
                                QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : state.allLines()) {
        if (re.match(line).hasMatch())
            return true;
    }
    return false;
}

// The drive letter or BIOS number of an image drive, or empty (with the reason told) when it is
// taken by a drive mounted before.
QString designation(MountState &state, const GameSlot &game, int drive)
{
    const auto d = static_cast<std::size_t>(drive);
    const QString name = driveName(game, drive);
    if (drive >= 3 || game.ImgFSys[d] != 1) {
        const QChar letter = drive >= 3 ? cdLetter(game, drive - 3)
                                        : QChar(drive == 0       ? u'a'
                                                    : drive == 1 ? u'c'
                                                                 : u'd');
        if (state.hasDriveLine(letter)) {
            state.problems << QCoreApplication::translate(
                                  "MountModul",
                                  "The disk image of drive %1 was not mounted: another drive of "
                                  "this game already has that letter.")
                                  .arg(name);
            return {};
        }
        return QString(letter);
    }
    // Without a file system the image is one of the two floppy or the two hard-disk drives of the
    // BIOS. The number is not kept in every games list; a taken one yields to the other.
    const qint64 base = drive == 0 ? 0 : 2;
    const qint64 stored = drive < 4 ? game.ImgDrvNmbr[d] : core::defaultImgDrvNmbr(drive);
    const qint64 first = base + (stored == 1 ? 1 : 0);
    const qint64 second = base + (stored == 1 ? 0 : 1);
    if (!hasBiosDiskLine(state, first))
        return QString::number(first);
    if (!hasBiosDiskLine(state, second))
        return QString::number(second);
    state.problems << QCoreApplication::translate(
                          "MountModul",
                          "The disk image of drive %1 was not mounted: both BIOS drives of its "
                          "kind are taken.")
                          .arg(name);
    return {};
}

// The images of the drive as DOSBox arguments, as `use` takes them; those it cannot take are
// left out and told. Staging leaves a CD-ROM drive of several images empty when one of them has a
// long path: such an image is left out, and where it is the first, the drive gets it alone.
QStringList quotedImages(MountState &state, const MountInputs &in, int drive,
                         const QStringList &names, PathUse use)
{
    const GameSlot &game = *in.game;
    const QString folder = game.ImgMntPathname[static_cast<std::size_t>(drive)].toString();
    QStringList quoted;
    for (const QString &name : names) {
        const QString q
            = quotedPath(folder + QLatin1Char('/') + name, use, driveName(game, drive), in, state);
        if (!q.isEmpty())
            quoted << q;
    }
    const qint64 listLimit = use == PathUse::CdImage ? cdImageListPathLimit(in.emulator) : 0;
    if (listLimit <= 0 || quoted.size() < 2)
        return quoted;
    // The quotes and doubled "%" are not the path's.
    const auto pathOf = [](const QString &q) {
        return q.mid(1, q.size() - 2).replace(QLatin1String("%%"), QLatin1String("%"));
    };
    const auto bytesOf = [&pathOf](const QString &q) { return pathOf(q).toUtf8().size(); };
    if (bytesOf(quoted.first()) >= listLimit) {
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "Drive %1 gets only its first image: this DOSBox leaves a drive of "
                              "several images empty when one of them has a path of %2 bytes or "
                              "more, and the first one has %3.")
                              .arg(driveName(game, drive))
                              .arg(listLimit)
                              .arg(bytesOf(quoted.first()));
        return quoted.mid(0, 1);
    }
    QStringList kept;
    for (const QString &q : std::as_const(quoted)) {
        if (bytesOf(q) < listLimit) {
            kept << q;
            continue;
        }
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "The image \"%2\" was left out of drive %1. This DOSBox leaves a "
                              "drive of several images empty when one of them has a path of %3 "
                              "bytes or more, and this one has %4.")
                              .arg(driveName(game, drive), pathOf(q), QString::number(listLimit),
                                   QString::number(bytesOf(q)));
    }
    return kept;
}

// The first of `images` that fit on one drive command of the emulator with `otherBytes` bytes
// beside them; the user is told of those left out. The writer may name the command by its path
// on the emulator's own drive: that much is kept free too.
QStringList fittingImages(MountState &state, const MountInputs &in, const QString &drive,
                          const QStringList &images, qint64 otherBytes)
{
    constexpr qint64 programPathReserve = 64;
    const qint64 limit = commandLineLimit(in.emulator);
    if (limit <= 0)
        return images;
    qint64 bytes = otherBytes + programPathReserve;
    qsizetype fit = 0;
    for (const QString &image : images) {
        bytes += image.toUtf8().size() + 1;
        if (bytes >= limit && fit > 0)
            break;
        ++fit;
    }
    if (fit == images.size())
        return images;
    if (fit == 1)
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "Drive %1 gets only the first of its %2 images: a drive command "
                              "with all of them is too long for this DOSBox.")
                              .arg(drive)
                              .arg(images.size());
    else
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "Drive %1 gets only the first %2 of its %3 images: a drive command "
                              "with all of them is too long for this DOSBox.")
                              .arg(drive)
                              .arg(fit)
                              .arg(images.size());
    return images.mid(0, fit);
}

} // namespace

std::optional<int> bootDrive(const GameSlot &game)
{
    bool ok = false;
    const int drive = game.ImgBoot.trimmed().toInt(&ok);
    if (!ok || drive < 0 || drive > 5)
        return std::nullopt;
    return drive;
}

QString imageType(int drive)
{
    if (drive == 0)
        return QStringLiteral("floppy");
    return drive <= 2 ? QStringLiteral("hdd") : QStringLiteral("iso");
}

QString imageFsOption(const GameSlot &game, int drive)
{
    if (game.ImgFSys[static_cast<std::size_t>(drive)] == 1)
        return QStringLiteral(" -fs none");
    return drive <= 2 ? QStringLiteral(" -fs fat") : QStringLiteral(" -fs iso");
}

QStringList driveImageNames(const GameSlot &game, int drive, const QStringList &folderImages)
{
    const auto d = static_cast<std::size_t>(drive);
    QStringList names;
    if (sameText(game.ImgMntType[d], "fldr")) {
        names = folderImages;
    } else if (drive == 0) {
        names = QStringList(game.ImgMntFloppy.begin(), game.ImgMntFloppy.end());
    } else if (drive <= 2) {
        names << game.ImgMntHdd[d - 1].toString();
    } else {
        names = QStringList(game.ImgMntCD[d - 3].begin(), game.ImgMntCD[d - 3].end());
    }
    names.removeAll(QString());
    return names;
}

namespace {

// The images of drive `drive` (named `name`) that are not to be mounted are taken out of `names`:
// each is judged by its bytes, and a hard disk this emulator refuses as a DOS drive too.
void leaveOutImagesNotMounted(MountState &state, const MountInputs &in, int drive,
                              const QString &name, QStringList &names)
{
    const GameSlot &game = *in.game;
    const auto d = static_cast<std::size_t>(drive);
    // A chosen image is judged by its bytes before the run, as every image a run mounts is: one
    // that is none is left out and told, never handed to the emulator.
    const QString folder = fullHostPath(game.ImgMntPathname[d].toString(), in.home);
    const ImageMedium medium = drive == 0 ? ImageMedium::Floppy
        : drive <= 2                      ? ImageMedium::HardDisk
                                          : ImageMedium::Cd;
    // DOSBox 0.74-3 and Staging refuse some hard disks as a DOS drive and say so only in DOS;
    // a booted one (BIOS drive, no file system) is not read that way. Other builds and emulators
    // not known are not judged.
    const bool judgedAsDrive = medium == ImageMedium::HardDisk && game.ImgFSys[d] == 0
        && (sameText(game.ImgMntType[d], "fldr") || bootDrive(game) != drive)
        && refusesSomeHardDisks(in.emulator);
    names.removeIf([&](const QString &image) {
        // The image the drive line names (quotedPath), also where its name is stored in the other
        // form of its letters than the disk has.
        const QString path
            = platform::pathAsOnDisk(QDir::cleanPath(folder + QLatin1Char('/') + image));
        // A missing image keeps the run from starting, and is told so, below.
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return false;
        const core::CueTrackNames trackNames = cueTrackNamesOr(state.cueTrackNames);
        const ImageFault fault = imageFault(path, medium, trackNames);
        if (fault == ImageFault::None) {
            if (!judgedAsDrive)
                return false;
            const HardDiskRefusal refusal = hardDiskRefusal(path, game.UseSizeParamsimg[d]);
            if (refusal == HardDiskRefusal::None)
                return false;
            state.problems << refusedHardDiskText(name, path, refusal);
            return true;
        }
        const CueTrack track = fault == ImageFault::BadTrack
            ? firstBadTrack(cueSheetTrackFiles(path, trackNames))
            : CueTrack {};
        state.problems << chosenImageLeftOutText(name, path, fault, track, medium);
        return true;
    });
}

// The lines of a drive whose images boot (`boots`; DOSBox-X's floppy from a drive mounted before,
// `bootsMountedFloppy`; a PCjr cartridge): true where the drive is done with them, false where
// its images are to be mounted as a drive all the same (a CD-ROM, which does not boot).
bool addBootLines(MountState &state, const MountInputs &in, int drive, const QString &name,
                  QStringList images, bool boots, bool bootsMountedFloppy, bool cartridge)
{
    const GameSlot &game = *in.game;
    if (bootsMountedFloppy) {
        const QString designated = designation(state, game, drive);
        if (designated.isEmpty())
            return true;
        const QString options = QStringLiteral(" -t floppy") + imageFsOption(game, drive)
            + imageSizeOption(game, drive, name, state);
        images = fittingImages(state, in, name, images,
                               QStringLiteral("imgmount ").size() + designated.toUtf8().size()
                                   + options.toUtf8().size());
        state.bootLines << QStringLiteral("imgmount ") + designated + QLatin1Char(' ')
                + images.join(QLatin1Char(' ')) + options;
        state.bootLines << QStringLiteral("boot -l a");
        return true;
    }
    if (boots) {
        if (drive == 0) {
            images = fittingImages(state, in, name, images, 16);
            QString line = QStringLiteral("boot ") + images.join(QLatin1Char(' '));
            if (!cartridge)
                line += QStringLiteral(" -l a");
            state.bootLines << line;
            return true;
        }
        if (drive <= 2) {
            // A hard disk boots from its BIOS drive: 2 for C:, 3 for D:.
            const qint64 bios = drive == 1 ? 2 : 3;
            if (hasBiosDiskLine(state, bios)) {
                state.problems << QCoreApplication::translate(
                                      "MountModul",
                                      "Drive %1 cannot boot: its BIOS drive is taken by another "
                                      "image.")
                                      .arg(name);
                return true;
            }
            state.bootLines << QStringLiteral("imgmount %1 ").arg(bios) + images.first()
                    + imageSizeOption(game, drive, name, state) + QStringLiteral(" -fs none");
            state.bootLines << (drive == 1 ? QStringLiteral("boot -l c")
                                           : QStringLiteral("boot -l d"));
            return true;
        }
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "DOSBox cannot boot from the CD-ROM drive %1; its images are "
                              "mounted as a CD-ROM instead.")
                              .arg(name);
    }
    return false;
}

} // namespace

void addImageDrive(MountState &state, const MountInputs &in, int drive)
{
    const GameSlot &game = *in.game;
    const auto d = static_cast<std::size_t>(drive);
    if (game.DrivesMntType[d] != 2)
        return;
    const QString name = driveName(game, drive);
    QStringList names = driveImageNames(game, drive, in.folderImages[d]);
    if (sameText(game.ImgMntType[d], "fldr")) {
        for (const QString &file : in.folderNoCdFiles[d])
            state.problems << QCoreApplication::translate(
                                  "MountModul",
                                  "Drive %1 leaves out \"%2\" of its folder: the file holds no "
                                  "CD image, and a CD drive given one reads nothing.")
                                  .arg(name, file);
    }
    if (game.ImgMntPathname[d].isEmpty() || game.ImgMntType[d].isEmpty() || names.isEmpty()) {
        // A folder of images that is gone (a stick not plugged in) is a drive that is not there,
        // as a drive's folder or image that is gone: the run does not start, and says why.
        if (const QString folder = fullHostPath(game.ImgMntPathname[d].toString(), in.home);
            sameText(game.ImgMntType[d], "fldr") && !folder.isEmpty()
            && !QFileInfo(folder).isDir()) {
            state.missing << missingFolderText(name.left(1), folder);
            return;
        }
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "Drive %1 is set to disk images, but has none to mount.")
                              .arg(name);
        return;
    }
    leaveOutImagesNotMounted(state, in, drive, name, names);
    if (names.isEmpty())
        return;
    const bool folderKind = sameText(game.ImgMntType[d], "fldr");
    const bool boots = !folderKind && bootDrive(game) == drive;
    // DOSBox-X boots a floppy only from a drive mounted before: given the image, its BOOT opens
    // it and answers that it is "Unable to boot off of drive A". A PCjr cartridge boots without
    // a drive.
    const bool cartridge = names.first().endsWith(QLatin1String(".jrc"), Qt::CaseInsensitive);
    const bool bootsMountedFloppy = boots && drive == 0 && !cartridge
        && core::familyOf(in.emulator) == core::EmulatorFamily::DOSBoxX;
    const PathUse use = drive >= 3                   ? PathUse::CdImage
        : boots && drive == 0 && !bootsMountedFloppy ? PathUse::BootFloppy
                                                     : PathUse::DiskImage;
    QStringList images = quotedImages(state, in, drive, names, use);
    if (images.isEmpty())
        return;

    if (addBootLines(state, in, drive, name, images, boots, bootsMountedFloppy, cartridge))
        return;

    const QString designated = designation(state, game, drive);
    if (designated.isEmpty())
        return;
    if (drive == 0 && images.size() > 1 && !multipleFloppyImages(in.emulator)) {
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "This DOSBox mounts one floppy image per drive: drive A: gets the "
                              "first of its %1 images.")
                              .arg(images.size());
        images = images.mid(0, 1);
    }
    const QString options = QStringLiteral(" -t ") + imageType(drive) + imageFsOption(game, drive)
        + imageSizeOption(game, drive, name, state);
    images = fittingImages(state, in, name, images,
                           QStringLiteral("imgmount ").size() + designated.toUtf8().size()
                               + options.toUtf8().size());
    QString line = QStringLiteral("imgmount ") + designated + QLatin1Char(' ');
    for (const QString &image : images)
        line += image + QLatin1Char(' ');
    line += options;
    state.addLine(line);
}

void addImageDrives(MountState &state, const MountInputs &in)
{
    for (int drive = 0; drive < 6; ++drive)
        addImageDrive(state, in, drive);
}

QString ownHardDiskRefusal(const QString &line, const QString &home, const EmulatorFacts &emulator)
{
    if (!refusesSomeHardDisks(emulator))
        return {};
    const DriveCommand cmd = parseDriveCommand(line);
    // A drive number is a BIOS drive, whose file system DOS does not read.
    if (cmd.kind != CommandKind::ImgMount || cmd.drive.size() != 1 || !cmd.drive.at(0).isLetter()
        || !(cmd.type.isEmpty() || cmd.type == QLatin1String("hdd"))
        || cmd.fs == QLatin1String("none"))
        return {};
    for (const QString &path : hostPaths(cmd, home)) {
        if (const HardDiskRefusal refusal = hardDiskRefusal(path, cmd.sized);
            refusal != HardDiskRefusal::None)
            return ownHardDiskRefusedText(line, path, refusal);
    }
    return {};
}

} // namespace mounting
