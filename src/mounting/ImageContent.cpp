#include "mounting/ImageContent.h"

#include <QFile>
#include <QFileInfo>

#include <array>

#include <sys/stat.h>

#include "core/DocumentTypes.h"
#include "mounting/ImageScan.h"
#include "mounting/ToolboxDrive.h"

namespace mounting {

namespace {

// A plain file: no link, FIFO, device or folder. A FIFO would hold the emulator at its open, a
// device hand DOS the computer's disk, a link lead anywhere.
bool isPlainFile(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// The sizes of the floppy disks DOSBox knows by their geometry, 160 KB to 2880 KB, the
// distribution formats (1680 KB, 1722 KB) among them.
bool hasFloppySize(qint64 bytes)
{
    static constexpr std::array<qint64, 12> kilobytes
        = {160, 180, 200, 320, 360, 400, 720, 1200, 1440, 1680, 1722, 2880};
    return std::any_of(kilobytes.begin(), kilobytes.end(),
                       [bytes](qint64 kb) { return kb * 1024 == bytes; });
}

QByteArray bytesAt(QFile &file, qint64 offset, qint64 count)
{
    if (file.size() < offset + count || !file.seek(offset))
        return {};
    return file.read(count);
}

bool isDiskBytes(QFile &file)
{
    if (hasFloppySize(file.size()))
        return true;
    // A boot sector or a partition table ends its first sector so.
    const QByteArray first = bytesAt(file, 510, 2);
    if (first == QByteArrayLiteral("\x55\xAA"))
        return true;
    // A fixed virtual hard disk ends with its footer.
    return file.size() >= 1024
        && bytesAt(file, file.size() - 512, 8) == QByteArrayLiteral("conectix");
}

bool isTrackName(const QString &name)
{
    static const QStringList extensions
        = {QStringLiteral(".bin"), QStringLiteral(".img"),  QStringLiteral(".iso"),
           QStringLiteral(".raw"), QStringLiteral(".wav"),  QStringLiteral(".mp3"),
           QStringLiteral(".ogg"), QStringLiteral(".flac"), QStringLiteral(".opus"),
           QStringLiteral(".aiff")};
    return extensions.contains(core::extensionOf(name));
}

} // namespace

ImageMedium mediumOfType(const QString &type)
{
    return type == QLatin1String("iso") || type == QLatin1String("cdrom") ? ImageMedium::Cd
                                                                          : ImageMedium::Disk;
}

QList<CueTrack> cueSheetTrackFiles(const QString &cueSheet)
{
    QList<CueTrack> tracks;
    if (!isPlainFile(cueSheet))
        return tracks;
    const QString folder = QFileInfo(cueSheet).absolutePath();
    for (const QString &written : cueSheetFileNames(cueSheet)) {
        CueTrack track {written, {}, TrackFault::None};
        QString name = written;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (name.contains(QLatin1Char('/')) || name == QLatin1String("..")
            || name == QLatin1String(".") || name.isEmpty()) {
            track.fault = TrackFault::NotBeside;
        } else if (const QString path = findInFolder(folder, name);
                   path.isEmpty() || !isPlainFile(path)) {
            track.fault = TrackFault::NotPlainFile;
        } else if (!isTrackName(path)) {
            track.fault = TrackFault::WrongName;
        } else {
            track.path = path;
        }
        tracks.append(track);
    }
    return tracks;
}

CueTrack firstBadTrack(const QList<CueTrack> &tracks)
{
    for (const CueTrack &track : tracks) {
        if (track.fault != TrackFault::None)
            return track;
    }
    return {};
}

ImageFault imageFault(const QString &path, ImageMedium medium)
{
    if (!isPlainFile(path))
        return ImageFault::NotPlainFile;
    const QString name = QFileInfo(path).fileName();
    if (medium == ImageMedium::Cd ? !isCdImageName(name) : !isDiskImageName(name))
        return ImageFault::WrongName;
    if (medium == ImageMedium::Cd && name.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive)) {
        const QList<CueTrack> tracks = cueSheetTrackFiles(path);
        if (tracks.isEmpty())
            return ImageFault::NoTrack;
        return firstBadTrack(tracks).fault == TrackFault::None ? ImageFault::None
                                                               : ImageFault::BadTrack;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImageFault::NotPlainFile;
    const bool fits = medium == ImageMedium::Cd ? holdsCdVolume(path) : isDiskBytes(file);
    return fits ? ImageFault::None : ImageFault::WrongBytes;
}

} // namespace mounting
