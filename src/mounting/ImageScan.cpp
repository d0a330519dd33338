#include "mounting/ImageScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/DocumentTypes.h"
#include "core/GameSlot.h"
#include "mounting/MountPaths.h"

namespace mounting {

QStringList cueSheetFileNames(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression fileLine(QStringLiteral("^\\s*FILE\\s+(?:\"([^\"]+)\"|(\\S+))"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    // A cue sheet is a few lines; a large file is no cue sheet.
    const QString text = QString::fromUtf8(file.read(64 * 1024));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = fileLine.match(line);
        if (m.hasMatch())
            names << (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).trimmed();
    }
    return names;
}

bool isDiskImageName(const QString &name)
{
    const QString extension = core::extensionOf(name);
    return !extension.isEmpty()
        && (core::DOSBoxFloppyImage().Extensions.contains(extension)
            || core::DOSBoxDiskImages().Extensions.contains(extension));
}

bool isCdImageName(const QString &name)
{
    // ".dat" files are data, not images, even on a CD.
    const QString extension = core::extensionOf(name);
    return !extension.isEmpty() && extension != QLatin1String(".dat")
        && core::DOSBoxCDROMImage().Extensions.contains(extension);
}

bool holdsCdVolume(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The first volume descriptor lies in sector 16: in plain sectors of 2048 bytes, or in raw
    // ones of 2352 after the sync and header (mode 1) or the subheader too (mode 2).
    for (const qint64 offset :
         {qint64(16) * 2048, qint64(16) * 2352 + 16, qint64(16) * 2352 + 24}) {
        if (file.size() < offset + 14 || !file.seek(offset))
            continue;
        const QByteArray descriptor = file.read(14);
        if (descriptor.size() < 14)
            continue;
        if (descriptor.mid(1, 5) == QByteArrayLiteral("CD001")
            || descriptor.mid(9, 5) == QByteArrayLiteral("CDROM"))
            return true;
    }
    return false;
}

QStringList allImageFilesInFolder(const QString &folder, int drive, QStringList *noCd)
{
    if (folder.isEmpty() || (drive != 0 && (drive < 3 || drive > 5)))
        return {};
    const QDir dir(folder);
    if (!dir.exists() || !QFileInfo(folder).isReadable())
        return {};
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QStringList found;
    QStringList describedByCue;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1Char('.')))
            continue;
        if (drive == 0) {
            if (isDiskImageName(name) && entry.size() <= kMaxFloppyImageBytes)
                found << name;
        } else if (isCdImageName(name)) {
            if (name.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive)) {
                found << name;
                for (const QString &track : cueSheetFileNames(entry.filePath()))
                    describedByCue << QFileInfo(track).fileName();
            } else if (holdsCdVolume(entry.filePath())) {
                found << name;
            } else if (noCd) {
                *noCd << name;
            }
        }
    }
    if (!describedByCue.isEmpty()) {
        const auto described = [&describedByCue](const QString &name) {
            return describedByCue.contains(name, Qt::CaseInsensitive)
                && !name.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive);
        };
        found.removeIf(described);
        // An audio track holds no volume, but its cue sheet mounts it.
        if (noCd)
            noCd->removeIf(described);
    }
    return found;
}

QStringList imageFilesInFolder(const QString &folder, int drive, QStringList *noCd)
{
    return allImageFilesInFolder(folder, drive, noCd).mid(0, kImagesPerDrive);
}

std::array<QStringList, 6> findFolderImages(const GameSlot &game, const QString &home,
                                            std::array<QStringList, 6> *noCd)
{
    std::array<QStringList, 6> images;
    for (int d = 0; d < 6; ++d) {
        const auto i = static_cast<std::size_t>(d);
        if (!mounting::sameText(game.ImgMntType[i], "fldr") || game.ImgMntPathname[i].isEmpty())
            continue;
        images[i]
            = imageFilesInFolder(mounting::fullHostPath(game.ImgMntPathname[i].toString(), home), d,
                                 noCd ? &(*noCd)[i] : nullptr);
    }
    return images;
}

} // namespace mounting
