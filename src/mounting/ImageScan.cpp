#include "mounting/ImageScan.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "core/DocumentTypes.h"
#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "mounting/MountPaths.h"
#include "platform/RegularFile.h"
#include "platform/UnnamedEntries.h"

namespace mounting {

namespace {

// The files of `folder` whose names `isImageName` takes, in the order of their names in any letter
// case. The names alone are read and judged first: a game's folder may hold a hundred thousand
// other files, each of which a sorted listing would look at, and the check after opens.
QFileInfoList filesNamedAsImages(const QDir &dir, bool (*isImageName)(const QString &))
{
    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.removeIf([isImageName](const QString &name) { return !isImageName(name); });
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    QFileInfoList entries;
    entries.reserve(names.size());
    for (const QString &name : std::as_const(names))
        entries << QFileInfo(dir, name);
    return entries;
}

} // namespace

QStringList imageNamesNotListed(const QString &folder, int drive)
{
    QStringList names;
    if (folder.isEmpty() || (drive != 0 && (drive < 3 || drive > 5)))
        return names;
    for (const platform::UnnamedEntry &entry : platform::entriesNotUtf8(folder)) {
        // The endings are ASCII: a name read a byte a character matches them as its bytes do.
        const QString matched = platform::matchedNotUtf8Name(entry.name);
        if (!entry.file || matched.startsWith(QLatin1Char('.')))
            continue;
        if (drive == 0 ? isDiskImageName(matched) : isCdImageName(matched))
            names << core::shownName(platform::shownNotUtf8Name(entry.name));
    }
    return names;
}

QStringList allImageFilesInFolder(const QString &folder, int drive, QStringList *noCd,
                                  const std::optional<core::CueTrackNames> &trackNames)
{
    if (folder.isEmpty() || (drive != 0 && (drive < 3 || drive > 5)))
        return {};
    const QDir dir(folder);
    if (!dir.exists() || !QFileInfo(folder).isReadable())
        return {};
    const QFileInfoList entries
        = filesNamedAsImages(dir, drive == 0 ? &isDiskImageName : &isCdImageName);
    QStringList found;
    // The files a sheet covers are those its emulator opens for its FILE lines: a name it does
    // not open leaves the file beside it an image of its own, not one the sheet mounts.
    CueTrackFinder tracks(folder, cueTrackNamesOr(trackNames));
    QSet<QString> describedByCue;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // A FIFO or a device is offered as no image, even through a link.
        if (name.startsWith(QLatin1Char('.')) || !platform::isRegularFile(entry.filePath()))
            continue;
        if (drive == 0) {
            // Judged by its bytes as a run judges it: a file only named as a floppy is none.
            if (isDiskImageName(name) && entry.size() <= kMaxFloppyImageBytes
                && imageFault(entry.filePath(), ImageMedium::Floppy) == ImageFault::None)
                found << name;
        } else if (isCdImageName(name)) {
            if (name.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive)) {
                found << name;
                for (const QString &track : cueSheetFileNames(entry.filePath())) {
                    const QString named = QFileInfo(track).fileName();
                    if (named.isEmpty() || named == QLatin1String("..")
                        || named == QLatin1String("."))
                        continue;
                    const QString path = tracks.fileNamed(named);
                    if (!path.isEmpty())
                        describedByCue << QFileInfo(path).fileName();
                }
            } else if (holdsCdVolume(entry.filePath())) {
                found << name;
            } else if (noCd) {
                *noCd << name;
            }
        }
    }
    if (!describedByCue.isEmpty()) {
        const auto described = [&describedByCue](const QString &name) {
            return describedByCue.contains(name)
                && !name.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive);
        };
        found.removeIf(described);
        // An audio track holds no volume, but its cue sheet mounts it.
        if (noCd)
            noCd->removeIf(described);
    }
    return found;
}

QStringList imageFilesInFolder(const QString &folder, int drive, QStringList *noCd,
                               const std::optional<core::CueTrackNames> &trackNames)
{
    return allImageFilesInFolder(folder, drive, noCd, trackNames).mid(0, kImagesPerDrive);
}

std::array<QStringList, 6> findFolderImages(const GameSlot &game, const QString &home,
                                            std::array<QStringList, 6> *noCd,
                                            const std::optional<core::CueTrackNames> &trackNames)
{
    std::array<QStringList, 6> images;
    for (int d = 0; d < 6; ++d) {
        const auto i = static_cast<std::size_t>(d);
        if (!mounting::sameText(game.ImgMntType[i], "fldr") || game.ImgMntPathname[i].isEmpty())
            continue;
        images[i]
            = imageFilesInFolder(mounting::fullHostPath(game.ImgMntPathname[i].toString(), home), d,
                                 noCd ? &(*noCd)[i] : nullptr, trackNames);
    }
    return images;
}

} // namespace mounting
