#include "mounting/DriveCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/DocumentTypes.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/DriveTexts.h"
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

OpenFileDialog &openFileDialog()
{
    static OpenFileDialog dialog;
    return dialog;
}

bool isFolderPath(const QString &stored, const QString &home)
{
    const QString path = mounting::fullHostPath(stored, home);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Doubled "/" made single; "~/" and the rest stay.
QString singleSlashes(QString path)
{
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

} // namespace

DrivePageValues &working()
{
    static DrivePageValues values;
    return values;
}

void recordPageDriveCCandidates(DrivePageValues &values, GameSlot &entry,
                                const QString &baseDriveCName, const QString &home)
{
    if (!isFolderPath(values.PrefsPathToGameFldr, home))
        return;
    GameSlot walk;
    walk.PathToGameFldr = values.PrefsPathToGameFldr;
    mounting::recordDriveCCandidates(walk, baseDriveCName, home);
    values.PrefsMntpath = walk.Mntpath;
    entry.Mntpath = walk.Mntpath;
}

void pageMountPoint(DrivePageValues &values, const GameSlot &entry, const QString &home)
{
    if (!isFolderPath(entry.PathToGameFldr, home))
        return;
    GameSlot point = entry;
    mounting::updateMountPoint(point, home);
    values.PrefsMntpnt1 = point.Mntpnt1;
    values.PrefsMntpnt2 = point.Mntpnt2;
    values.PrefsMntpath = point.Mntpath;
    values.PrefsMntNmbr = point.Mntnumber;
}

void pageImageDriveAddress(mounting::MountState &state, const DrivePageValues &values,
                           const GameSlot &entry, int drive)
{
    state.drtType = mounting::imageType(drive);
    if (drive >= 3) {
        state.drtltr = QString(mounting::cdLetter(entry, drive - 3));
        return;
    }
    if (values.PrefsFSys == 0)
        state.drtltr = QLatin1String(drive == 0 ? "a" : drive == 1 ? "c" : "d");
    else if (values.PrefsFSys == 1)
        state.drtltr = QString::number((drive == 0 ? 0 : 2) + (values.PrefsDrvNmbr == 1 ? 1 : 0));
}

QString pageImageFsOption(const DrivePageValues &values, int drive)
{
    if (values.PrefsFSys == 1)
        return QStringLiteral(" -fs none");
    if (values.PrefsFSys == 0)
        return drive <= 2 ? QStringLiteral(" -fs fat") : QStringLiteral(" -fs iso");
    return {};
}

void setOpenFileDialog(OpenFileDialog dialog)
{
    openFileDialog() = std::move(dialog);
}

bool chooseDiskImage(DrivePageValues &values, mounting::MountState &state, int drive, bool anyFile,
                     const QString &imagesFolder, qint64 maxPathLength, const QString &home)
{
    if (drive < 0 || drive > 5)
        return false;
    const auto d = static_cast<std::size_t>(drive);
    OpenFileRequest request;
    request.title = SelimgFileTitleText();
    if (!values.LastSelectedPath.isEmpty())
        request.startFolder = QFileInfo(values.LastSelectedPath).absolutePath();
    else if (!imagesFolder.isEmpty())
        request.startFolder = mounting::fullHostPath(imagesFolder, home);
    else
        request.startFolder = platform::documentsFolder();
    if (!anyFile) {
        const core::FileTypeId type = drive == 0 ? core::FileTypeId::DOSBoxFloppyImage
            : drive <= 2                         ? core::FileTypeId::DOSBoxDiskImages
                                                 : core::FileTypeId::DOSBoxCDROMImage;
        request.nameFilters << core::fileTypeNameFilter(type);
    }
    const QString chosen = openFileDialog() ? openFileDialog()(request) : QString();
    bool taken = false;
    if (!chosen.isEmpty()) {
        const QFileInfo file(chosen);
        const QString name = file.fileName();
        if (file.isFile() && name.endsWith(QLatin1String(".img"), Qt::CaseInsensitive)
            && ((drive == 0 && file.size() > mounting::kMaxFloppyImageBytes)
                || ((drive == 1 || drive == 2) && file.size() <= mounting::kMaxFloppyImageBytes))) {
            core::showMessage(mounting::ShowTooBigMsgText());
        } else if (!file.exists()) {
            // Gone between the choice and now: nothing to take.
        } else if (!core::unsupportedItemMessage(name).isEmpty()) {
            core::showMessage(core::unsupportedItemMessage(name));
        } else if (file.isDir()) {
            core::showMessage(
                QCoreApplication::translate("Drivestexts", "\"%1\" is a folder, not a disk image.")
                    .arg(name));
        } else if (const QString reason = unmountablePathReason(file.absoluteFilePath());
                   !reason.isEmpty()) {
            core::showMessage(reason);
        } else {
            values.LastSelectedPath = file.absoluteFilePath();
            const QString folder = file.absolutePath();
            if (maxPathLength > 0 && folder.size() > maxPathLength) {
                core::showMessage(
                    QCoreApplication::translate("Drivestexts", "The path is too long."),
                    QCoreApplication::translate("Drivestexts",
                                                "The folder \"%1\" has more than %2 characters.")
                        .arg(folder)
                        .arg(maxPathLength));
            } else {
                ++state.PrefsImgMntCount;
                values.PrefsMntPathname[d] = folder + QLatin1Char('/');
                if (state.PrefsMntFilename.isEmpty())
                    state.PrefsMntFilename << QString();
                state.PrefsMntFilename[0] = name;
                values.PrefsImgMntType
                    = drive >= 3 ? QStringLiteral("cdr") : QStringLiteral("file");
                taken = true;
            }
        }
    }
    shortenImageFolderOfPage(values, drive, home);
    return taken;
}

void shortenImageFolderOfPage(DrivePageValues &values, int drive, const QString &home)
{
    if (drive < 0 || drive > 5)
        return;
    QString path = values.PrefsMntPathname[static_cast<std::size_t>(drive)];
    if (path.startsWith(QLatin1Char('/'))) {
        path = platform::shortenHome(singleSlashes(path), home);
        if (path == QLatin1String("~"))
            path = QStringLiteral("~/");
    }
    values.PrefsMntPathname[static_cast<std::size_t>(drive)] = singleSlashes(path);
}

void storeImageFolder(DrivePageValues &values, GameSlot &entry, int drive, const QString &home)
{
    if (drive < 0 || drive > 5)
        return;
    shortenImageFolderOfPage(values, drive, home);
    entry.ImgMntPathname[static_cast<std::size_t>(drive)]
        = values.PrefsMntPathname[static_cast<std::size_t>(drive)];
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
        entry.ImgMntCount[d] = entry.ImgMntHdd[d - 1].isEmpty() ? 0 : 1;
        return;
    }
    auto &names = drive == 0 ? entry.ImgMntFloppy : entry.ImgMntCD[d - 3];
    names = {};
    std::size_t stored = 0;
    for (const ImageRow &row : rows) {
        if (!row.ticked || row.name.isEmpty())
            continue;
        if (stored == names.size())
            break;
        names[stored++] = row.name;
    }
    entry.ImgMntCount[d] = static_cast<qint64>(stored);
}

void resetGeometryDefaults(mounting::MountState &state, int drive)
{
    state.PrefsBps = drive == 3 ? QStringLiteral("2048") : QStringLiteral("512");
    state.PrefsSectors = QStringLiteral("63");
    state.PrefsHeads = QStringLiteral("16");
    state.PrefsCylinders = QStringLiteral("142");
}

void tidyGeometryForOpenDocument(mounting::MountState &state, GameSlot &standard, int drive)
{
    if (drive < 0 || drive > 5)
        return;
    const auto d = static_cast<std::size_t>(drive);
    QString *texts[]
        = {&state.PrefsBps, &state.PrefsSectors, &state.PrefsHeads, &state.PrefsCylinders};
    std::array<QString, 6> *stored[]
        = {&standard.ImgBps, &standard.ImgSectors, &standard.ImgHeads, &standard.ImgCylinders};
    for (QString *text : texts)
        *text = QString::number(qMax<qint64>(0, text->trimmed().toLongLong()));
    for (int i = 0; i < 4; ++i) {
        if (texts[i]->toLongLong() <= 0) {
            resetGeometryDefaults(state, drive);
            (*stored[i])[d] = *texts[i];
            break;
        }
    }
}

void testImageMountLine(mounting::MountState &state, const DrivePageValues &values,
                        const mounting::MountInputs &in, int drive)
{
    if (drive < 0 || drive > 5 || !in.game)
        return;
    const auto d = static_cast<std::size_t>(drive);
    if (drive == 1 && values.PrefsMntFldrOrFileAsDriveC == 0)
        return;
    if (values.PrefsMntPathname[d].isEmpty() || in.game->ImgMntType[d].isEmpty())
        return;
    state.drl = drive;
    GameSlot tested = *in.game;
    tested.DrivesMntType[d] = 2;
    tested.ImgMntPathname[d] = values.PrefsMntPathname[d];
    tested.ImgBoot = values.PrefsBoot;
    tested.ImgFSys[d] = values.PrefsFSys;
    tested.UseSizeParamsimg[d] = state.PrefsuseSizeParams;
    tested.ImgBps[d] = state.PrefsBps;
    tested.ImgSectors[d] = state.PrefsSectors;
    tested.ImgHeads[d] = state.PrefsHeads;
    tested.ImgCylinders[d] = state.PrefsCylinders;
    mounting::MountInputs testIn = in;
    testIn.game = &tested;
    testIn.folderImages[d] = mounting::imageFilesInFolder(
        mounting::fullHostPath(values.PrefsMntPathname[d], in.home), drive);
    pageImageDriveAddress(state, values, tested, drive);
    mounting::addImageDrive(state, testIn, drive);
}

void prepareDriveTestMount(mounting::MountState &state, DrivePageValues &values, int drive)
{
    mounting::startMountLines(state);
    if (drive < 0 || drive > 5 || App.CurrentSelGame < 0
        || App.CurrentSelGame >= static_cast<qint64>(App.Games.size()))
        return;
    App.csg = App.CurrentSelGame;
    const GameSlot &entry = slotAt(App.csg);
    const auto d = static_cast<std::size_t>(drive);
    state.MntDriveNmbr = drive;
    state.drl = drive;
    values.PrefsImgMntType = entry.ImgMntType[d];
    values.PrefsMntPathname[d] = entry.ImgMntPathname[d];
    values.PrefsBoot = entry.ImgBoot;
    values.PrefsFSys = entry.ImgFSys[d];
    // The page tests the images it has just made the drive's: drive C is an image drive here,
    // whatever an earlier add-game wizard left in the working choice.
    values.PrefsMntFldrOrFileAsDriveC = 1;
    state.PrefsuseSizeParams = entry.UseSizeParamsimg[d];
    state.PrefsBps = entry.ImgBps[d];
    state.PrefsSectors = entry.ImgSectors[d];
    state.PrefsHeads = entry.ImgHeads[d];
    state.PrefsCylinders = entry.ImgCylinders[d];
    testImageMountLine(state, values, mounting::selectedGameInputs(), drive);
}

QStringList testRunArguments(const QString &configurationFile)
{
    return {QStringLiteral("-conf"), configurationFile};
}

} // namespace mounting
