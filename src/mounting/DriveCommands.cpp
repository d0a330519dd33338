/*
 * Carries the image a user picks or types for a drive from the page's values into a game's slot. A
 * choice passes through takeImage, which checks it against the drive and puts its folder into the
 * page values and its name into the mount state; the folder is then shortened to its "~" form.
 * storeTickedImages later copies that folder and the ticked names into the slot, so it has to run
 * after the choice is taken. Drive numbers run from 0 to 5 throughout: 0 takes floppy images, 1
 * and 2 hard disk images, 3 to 5 CD-ROM images.
 */
#include "mounting/DriveCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/DocumentTypes.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/DriveTexts.h"
#include "mounting/ImageContent.h"
#include "mounting/ImageMounts.h"
#include "mounting/ImageScan.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPoint.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/MountTexts.h"
#include "mounting/SelectedGameInputs.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"

namespace mounting {

namespace {

bool isFolderPath(const QString &stored, const QString &home)
{
    const QString path = mounting::fullHostPath(stored, home);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Doubled "/" made single; "~/" and the rest stay.
QString singleSlashes(QString path)
{
    // One pass is not enough for longer runs: "a////b" becomes "a//b" and only the second pass
    // gives "a/b".
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

} // namespace

// One object, made at the first call and kept until the program ends, so every caller reads and
// changes the same values. The functions below take their values as a parameter and do not reach
// for it themselves.
DrivePageValues &working()
{
    static DrivePageValues values;
    return values;
}

void pageMountPoint(DrivePageValues &values, const GameSlot &entry, const QString &home)
{
    // Without an existing game folder the page keeps the mount point values it had.
    if (!isFolderPath(entry.PathToGameFldr.toString(), home))
        return;
    // The mount point is worked out on a copy, so the slot itself stays unchanged and only the
    // page shows the result.
    GameSlot point = entry;
    mounting::updateMountPoint(point, home);
    values.PrefsMntpnt1 = point.Mntpnt1.toString();
    values.PrefsMntpnt2 = point.Mntpnt2.toString();
    values.PrefsMntpath = toStrings(point.Mntpath);
    values.PrefsMntNmbr = point.Mntnumber;
}

namespace {

// The kind of image file a drive mounts: a floppy image for A and B, a hard disk image for C and
// D, a CD-ROM image for the others.
core::FileTypeId imageTypeOf(int drive)
{
    return drive == 0 ? core::FileTypeId::DOSBoxFloppyImage
        : drive <= 2  ? core::FileTypeId::DOSBoxDiskImages
                      : core::FileTypeId::DOSBoxCDROMImage;
}

// Takes `chosen` as the image of `drive` when it fits the drive; else says why not.
bool takeImage(DrivePageValues &values, MountState &state, int drive, const QString &chosen,
               qint64 maxPathLength)
{
    const auto d = static_cast<std::size_t>(drive);
    bool taken = false;
    // The first check that matches decides, so at most one warning is shown. A vanished file fails
    // isFile() and passes the size check, to be dropped silently by the next one. The contents are
    // read last, and only for drives 0 to 2; a CD-ROM image is not judged by its bytes here.
    const QFileInfo file(chosen);
    const QString name = file.fileName();
    if (file.isFile() && name.endsWith(QLatin1String(".img"), Qt::CaseInsensitive)
        && ((drive == 0 && file.size() > mounting::kMaxFloppyImageBytes)
            || ((drive == 1 || drive == 2) && file.size() <= mounting::kMaxFloppyImageBytes))) {
        // The limit itself still counts as a floppy: an .img of exactly kMaxFloppyImageBytes
        // passes for drive 0 and is refused for drives 1 and 2.
        core::showWarning(mounting::ShowTooBigMsgText());
    } else if (!file.exists()) {
        // Gone between the choice and now: nothing to take.
    } else if (!core::unsupportedItemMessage(name).isEmpty()) {
        core::showWarning(core::unsupportedItemMessage(name));
    } else if (file.isDir()) {
        core::showWarning(
            QCoreApplication::translate("Drivestexts", "\"%1\" is a folder, not a disk image.")
                .arg(name));
    } else if (const QString reason = unmountablePathReason(file.absoluteFilePath());
               !reason.isEmpty()) {
        core::showWarning(reason);
    } else if (drive <= 2 && file.isFile()
               && imageFault(file.absoluteFilePath(),
                             drive == 0 ? ImageMedium::Floppy : ImageMedium::HardDisk)
                   == ImageFault::WrongBytes) {
        // Judged as a run judges it: a run would leave it out.
        core::showWarning(
            drive == 0
                ? QCoreApplication::translate("Drivestexts", "\"%1\" holds no floppy image.")
                      .arg(name)
                : QCoreApplication::translate("Drivestexts", "\"%1\" holds no hard-disk image.")
                      .arg(name));
    } else {
        // Remembered even when the folder turns out too long below, so the next file dialog opens
        // where the user last was.
        values.LastSelectedPath = file.absoluteFilePath();
        const QString folder = file.absolutePath();
        // A limit of 0 or less switches this check off. The length is that of the folder alone,
        // without the file name and the "/" added below.
        if (maxPathLength > 0 && folder.size() > maxPathLength) {
            core::showWarning(QCoreApplication::translate("Drivestexts", "The path is too long."),
                              QCoreApplication::translate(
                                  "Drivestexts", "The folder \"%1\" has more than %2 characters.")
                                  .arg(folder, QString::number(maxPathLength)));
        } else {
            ++state.PrefsImgMntCount;
            values.PrefsMntPathname[d] = folder + QLatin1Char('/');
            // The list needs a first element before it can be assigned to; names after the first
            // stay as they are.
            if (state.PrefsMntFilename.isEmpty())
                state.PrefsMntFilename << QString();
            state.PrefsMntFilename[0] = name;
            values.PrefsImgMntType = drive >= 3 ? QStringLiteral("cdr") : QStringLiteral("file");
            taken = true;
        }
    }
    return taken;
}

} // namespace

OpenFileRequest diskImageRequest(const DrivePageValues &values, int drive, bool anyFile,
                                 const QString &imagesFolder, const QString &home)
{
    // The dialog starts in the folder of the last selected image, else in the images folder, else
    // in the documents folder.
    OpenFileRequest request;
    request.title = SelimgFileTitleText();
    if (!values.LastSelectedPath.isEmpty())
        request.startFolder = QFileInfo(values.LastSelectedPath).absolutePath();
    else if (!imagesFolder.isEmpty())
        request.startFolder = mounting::fullHostPath(imagesFolder, home);
    else
        request.startFolder = platform::documentsFolder();
    if (!anyFile)
        request.nameFilters << core::fileTypeNameFilter(imageTypeOf(drive));
    return request;
}

bool takeChosenDiskImage(DrivePageValues &values, MountState &state, int drive,
                         const QString &chosen, qint64 maxPathLength, const QString &home)
{
    if (drive < 0 || drive > 5)
        return false;
    // An empty choice never reaches takeImage, so it brings up no warning.
    const bool taken = !chosen.isEmpty() && takeImage(values, state, drive, chosen, maxPathLength);
    // Done whether or not an image was taken; a folder already in short form comes through
    // unchanged.
    shortenImageFolderOfPage(values, drive, home);
    return taken;
}

bool takeTypedDiskImage(DrivePageValues &values, MountState &state, int drive, const QString &typed,
                        qint64 maxPathLength, const QString &home)
{
    if (drive < 0 || drive > 5 || typed.trimmed().isEmpty())
        return false;
    // "~" is expanded first, since a path that still began with it would fail the isAbsolute()
    // check below.
    const QString path
        = platform::cleanPathAsTheSystemReadsIt(platform::expandHome(typed.trimmed(), home));
    const QFileInfo file(path);
    // A path typed without its start, or to nothing, is no image of the game's.
    if (!file.isAbsolute() || !file.exists()) {
        core::showWarning(
            QCoreApplication::translate("Drivestexts", "There is no disk image \"%1\".")
                .arg(typed.trimmed()));
        return false;
    }
    // The chooser offers only the images of the drive's kind; a typed name is held to the same.
    if (file.isFile() && !core::isOfAnyFileType(file, {imageTypeOf(drive)})) {
        core::showWarning(
            QCoreApplication::translate("Drivestexts", "\"%1\" is no disk image this drive takes.")
                .arg(file.fileName()));
        return false;
    }
    // A typed folder gets this far, because the type check looks at files only; takeImage refuses
    // it with its own message.
    const bool taken = takeImage(values, state, drive, path, maxPathLength);
    shortenImageFolderOfPage(values, drive, home);
    return taken;
}

void shortenImageFolderOfPage(DrivePageValues &values, int drive, const QString &home)
{
    if (drive < 0 || drive > 5)
        return;
    QString path = values.PrefsMntPathname[static_cast<std::size_t>(drive)];
    if (path.startsWith(QLatin1Char('/'))) {
        // An image directly under the root arrives with the folder "//", which becomes "/" before
        // the home folder is looked for.
        path = platform::shortenHome(singleSlashes(path), home);
        if (path == QLatin1String("~"))
            path = QStringLiteral("~/");
    }
    values.PrefsMntPathname[static_cast<std::size_t>(drive)] = singleSlashes(path);
}

void storeTickedImages(const DrivePageValues &values, GameSlot &entry, int drive,
                       const QList<ImageRow> &rows)
{
    if (drive < 0 || drive > 5)
        return;
    const auto d = static_cast<std::size_t>(drive);
    entry.DrivesMntType[d] = 2;
    entry.ImgMntPathname[d] = values.PrefsMntPathname[d];
    entry.ImgMntType[d] = QStringLiteral("file");
    if (drive == 1 || drive == 2) {
        // Hard disk drives ignore `rows`: the count follows the name already in the slot, so that
        // name must be set before this call.
        entry.ImgMntCount[d] = entry.ImgMntHdd[d - 1].isEmpty() ? 0 : 1;
        return;
    }
    // A reference into the slot, so the writes below change the slot's own list.
    auto &names = drive == 0 ? entry.ImgMntFloppy : entry.ImgMntCD[d - 3];
    // Emptied first, so that names no longer ticked do not stay behind.
    names = {};
    std::size_t stored = 0;
    for (const ImageRow &row : rows) {
        if (!row.ticked || row.name.isEmpty())
            continue;
        // Ticked rows beyond the slot's room are dropped, which keeps the count within the list.
        if (stored == names.size())
            break;
        // Names are packed without gaps in row order: with the first and third of three rows
        // ticked, they land in places 0 and 1 and the count is 2.
        names[stored++] = row.name;
    }
    entry.ImgMntCount[d] = static_cast<qint64>(stored);
}

} // namespace mounting
