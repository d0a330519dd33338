#include "mounting/ImageContent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>

#include <sys/stat.h>

#include "core/Dialect.h"
#include "core/DocumentTypes.h"
#include "core/EmulatorFacts.h"
#include "platform/RegularFile.h"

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
    const QByteArray bytes = file.read(count);
    return bytes.size() == count ? bytes : QByteArray();
}

quint16 word(const QByteArray &sector, int at)
{
    return qFromLittleEndian<quint16>(sector.constData() + at);
}

bool endsWithBootMark(const QByteArray &sector)
{
    return sector.size() >= 512 && sector.mid(510, 2) == QByteArrayLiteral("\x55\xAA");
}

// The bytes a FAT parameter block in `sector` says its volume has; 0 where it holds none: sectors
// of 512 to 4096 bytes, clusters of a power of two of them, at least one reserved sector, one or
// two FATs and a media byte DOS knows.
qint64 fatVolumeBytes(const QByteArray &sector)
{
    if (sector.size() < 512)
        return 0;
    const quint16 sectorBytes = word(sector, 11);
    const auto perCluster = quint8(sector.at(13));
    const quint16 reserved = word(sector, 14);
    const auto fats = quint8(sector.at(16));
    const auto media = quint8(sector.at(21));
    const bool fits
        = (sectorBytes == 512 || sectorBytes == 1024 || sectorBytes == 2048 || sectorBytes == 4096)
        && perCluster != 0 && (perCluster & (perCluster - 1)) == 0 && reserved >= 1
        && (fats == 1 || fats == 2) && (media == 0xF0 || media >= 0xF8);
    if (!fits)
        return 0;
    const qint64 small = word(sector, 19);
    const qint64 sectors = small != 0 ? small : qFromLittleEndian<quint32>(sector.constData() + 32);
    return sectors * sectorBytes;
}

// A floppy: a standard size, and a boot sector that ends with its mark or describes that size.
bool isFloppyBytes(QFile &file)
{
    if (!hasFloppySize(file.size()))
        return false;
    const QByteArray first = bytesAt(file, 0, 512);
    return endsWithBootMark(first) || fatVolumeBytes(first) == file.size();
}

// A hard disk: a partition table (the mark, and four entries that are each active or not), a
// FAT volume without one that fits in the file, or a fixed virtual disk's footer.
bool isHardDiskBytes(QFile &file)
{
    const QByteArray first = bytesAt(file, 0, 512);
    if (endsWithBootMark(first)) {
        bool table = true;
        for (int entry = 0; entry < 4; ++entry) {
            const auto status = quint8(first.at(446 + 16 * entry));
            table = table && (status == 0x00 || status == 0x80);
        }
        if (table)
            return true;
    }
    if (const qint64 volume = fatVolumeBytes(first); volume > 0 && volume <= file.size())
        return true;
    return file.size() >= 1024
        && bytesAt(file, file.size() - 512, 8) == QByteArrayLiteral("conectix");
}

// A PCjr cartridge image begins with its header's text.
bool isCartridgeBytes(QFile &file)
{
    return bytesAt(file, 0, 25) == QByteArrayLiteral("PCjr Cartridge image file");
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

// Whether the file begins as a sound file the emulators play as a CD's audio track does.
bool hasAudioHeader(QFile &file)
{
    const QByteArray head = bytesAt(file, 0, 12);
    if (head.isEmpty())
        return false;
    if ((head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
        || (head.startsWith("FORM") && (head.mid(8, 4) == "AIFF" || head.mid(8, 4) == "AIFC"))
        || head.startsWith("OggS") || head.startsWith("fLaC") || head.startsWith("ID3"))
        return true;
    // An MPEG audio frame begins with eleven set bits.
    return quint8(head.at(0)) == 0xFF && (quint8(head.at(1)) & 0xE0) == 0xE0;
}

// Whether the track holds what its FILE line says.
bool holdsTrack(const QString &path, const CueFile &entry)
{
    QFile file;
    if (!platform::openRegularFile(file, path) || file.size() == 0)
        return false;
    if (entry.kind == QLatin1String("BINARY") || entry.kind == QLatin1String("MOTOROLA"))
        return file.size() % entry.sectorBytes == 0;
    return hasAudioHeader(file);
}

} // namespace

CueSheet readCueSheet(const QString &path)
{
    CueSheet sheet;
    QFile file;
    if (!platform::openRegularFile(file, path))
        return sheet;
    if (file.size() > kMaxCueSheetBytes) {
        sheet.tooLarge = true;
        return sheet;
    }
    static const QRegularExpression fileLine(
        QStringLiteral("^\\s*FILE\\s+(?:\"([^\"]+)\"|(\\S+))\\s*(\\S*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression trackLine(QStringLiteral("^\\s*TRACK\\s+\\S+\\s+(\\S+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Read to the end, past the size it had when asked: a sheet grown since is still judged whole.
    const QByteArray bytes = file.read(kMaxCueSheetBytes + 1);
    if (bytes.size() > kMaxCueSheetBytes) {
        sheet.tooLarge = true;
        return sheet;
    }
    bool firstTrack = false;
    for (const QByteArray &lineBytes : bytes.split('\n')) {
        const QString line = QString::fromUtf8(lineBytes);
        if (const QRegularExpressionMatch m = fileLine.match(line); m.hasMatch()) {
            CueFile entry;
            entry.written = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).trimmed();
            // Each byte that is no UTF-8 was read as U+FFFD: the name read names another file.
            entry.writtenNotUtf8 = line.toUtf8() != lineBytes;
            entry.kind = m.captured(3).toUpper();
            sheet.files << entry;
            firstTrack = true;
            continue;
        }
        const QRegularExpressionMatch t = trackLine.match(line);
        if (!t.hasMatch() || !firstTrack || sheet.files.isEmpty())
            continue;
        firstTrack = false;
        const QString mode = t.captured(1).toUpper();
        sheet.files.last().sectorBytes = mode == QLatin1String("MODE1/2048") ? 2048
            : mode == QLatin1String("MODE2/2336")                            ? 2336
                                                                             : 2352;
    }
    return sheet;
}

QStringList cueSheetFileNames(const QString &path)
{
    QStringList names;
    for (const CueFile &entry : readCueSheet(path).files)
        names << entry.written;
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
    QFile file;
    if (!platform::openRegularFile(file, path))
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

ImageMedium mediumOfType(const QString &type)
{
    if (type == QLatin1String("iso") || type == QLatin1String("cdrom"))
        return ImageMedium::Cd;
    if (type == QLatin1String("floppy"))
        return ImageMedium::Floppy;
    if (type == QLatin1String("hdd"))
        return ImageMedium::HardDisk;
    return ImageMedium::Disk;
}

core::CueTrackNames cueTrackNamesOr(const std::optional<core::CueTrackNames> &names)
{
    return names ? *names : core::cueTrackNames(EmulatorFacts::fromApp());
}

QList<CueTrack> cueSheetTrackFiles(const QString &cueSheet)
{
    return cueSheetTrackFiles(cueSheet, cueTrackNamesOr(std::nullopt));
}

namespace {

// The name with the letters A to Z in lower case and every other character as it is, as Staging
// compares a track's name with the folder's names.
QString asciiFolded(const QString &name)
{
    QString folded = name;
    for (QChar &c : folded) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return folded;
}

} // namespace

CueTrackFinder::CueTrackFinder(const QString &folder, core::CueTrackNames names)
    : m_folder(folder)
    , m_names(names)
{
}

QString CueTrackFinder::fileNamed(const QString &name)
{
    // The folder is listed once for the whole sheet, not once for each of its FILE lines: a
    // sheet of a megabyte names a hundred thousand files, and a folder of many files listed that
    // often held the program for minutes.
    if (QFileInfo::exists(m_folder.filePath(name)))
        return m_folder.filePath(name);
    if (m_names == core::CueTrackNames::Exact)
        return {};
    if (!m_byFoldedName) {
        m_byFoldedName.emplace();
        for (const QString &entry : m_folder.entryList(QDir::AllEntries | QDir::Hidden
                                                       | QDir::System | QDir::NoDotAndDotDot)) {
            const QString folded = asciiFolded(entry);
            if (!m_byFoldedName->contains(folded))
                m_byFoldedName->insert(folded, entry);
        }
    }
    const auto found = m_byFoldedName->constFind(asciiFolded(name));
    return found == m_byFoldedName->cend() ? QString() : m_folder.filePath(*found);
}

QList<CueTrack> cueSheetTrackFiles(const QString &cueSheet, core::CueTrackNames names)
{
    QList<CueTrack> tracks;
    if (!isPlainFile(cueSheet))
        return tracks;
    // A name the emulator would not open is no track: the run would fail to load the CD the
    // program took for whole.
    CueTrackFinder finder(QFileInfo(cueSheet).absolutePath(), names);
    const auto fileNamed = [&finder](const QString &name) { return finder.fileNamed(name); };
    for (const CueFile &entry : readCueSheet(cueSheet).files) {
        CueTrack track {entry.written, {}, TrackFault::None};
        QString name = entry.written;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (name.contains(QLatin1Char('/')) || name == QLatin1String("..")
            || name == QLatin1String(".") || name.isEmpty()) {
            track.fault = TrackFault::NotBeside;
        } else if (entry.writtenNotUtf8) {
            track.fault = TrackFault::NameNotUtf8;
        } else if (const QString path = fileNamed(name); path.isEmpty() || !isPlainFile(path)) {
            track.fault = TrackFault::NotPlainFile;
        } else if (!isTrackName(path)) {
            track.fault = TrackFault::WrongName;
        } else if (!holdsTrack(path, entry)) {
            track.fault = TrackFault::WrongBytes;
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
    return imageFault(path, medium, cueTrackNamesOr(std::nullopt));
}

HardDiskRefusal hardDiskRefusal(const QString &path, bool sized)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return HardDiskRefusal::None;
    const QByteArray first = bytesAt(file, 0, 512);
    if (endsWithBootMark(first)) {
        // They read the first entry that has sectors; its volume is FAT32 where its parameter
        // block gives no 16-bit FAT size.
        for (int entry = 0; entry < 4; ++entry) {
            const int at = 446 + 16 * entry;
            if (qFromLittleEndian<quint32>(first.constData() + at + 12) == 0)
                continue;
            const qint64 start = qFromLittleEndian<quint32>(first.constData() + at + 8);
            const QByteArray boot = bytesAt(file, start * 512, 512);
            if (fatVolumeBytes(boot) > 0 && word(boot, 22) == 0)
                return HardDiskRefusal::Fat32;
            break;
        }
    }
    constexpr qint64 kCylinderBytes = 16 * 63 * 512;
    if (!sized && file.size() % kCylinderBytes != 0)
        return HardDiskRefusal::NoGeometry;
    return HardDiskRefusal::None;
}

ImageFault imageFault(const QString &path, ImageMedium medium, core::CueTrackNames names)
{
    if (!isPlainFile(path))
        return ImageFault::NotPlainFile;
    const QString name = QFileInfo(path).fileName();
    if (medium == ImageMedium::Cd ? !isCdImageName(name) : !isDiskImageName(name))
        return ImageFault::WrongName;
    if (medium == ImageMedium::Cd && name.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive)) {
        if (readCueSheet(path).tooLarge)
            return ImageFault::SheetTooLarge;
        const QList<CueTrack> tracks = cueSheetTrackFiles(path, names);
        if (tracks.isEmpty())
            return ImageFault::NoTrack;
        return firstBadTrack(tracks).fault == TrackFault::None ? ImageFault::None
                                                               : ImageFault::BadTrack;
    }
    if (medium == ImageMedium::Cd)
        return holdsCdVolume(path) ? ImageFault::None : ImageFault::WrongBytes;
    QFile file;
    if (!platform::openRegularFile(file, path))
        return ImageFault::NotPlainFile;
    bool fits = false;
    if (name.endsWith(QLatin1String(".jrc"), Qt::CaseInsensitive))
        fits = isCartridgeBytes(file);
    else if (medium == ImageMedium::Floppy)
        fits = isFloppyBytes(file);
    else if (medium == ImageMedium::HardDisk)
        fits = isHardDiskBytes(file);
    else
        fits = isFloppyBytes(file) || isHardDiskBytes(file);
    return fits ? ImageFault::None : ImageFault::WrongBytes;
}

} // namespace mounting
