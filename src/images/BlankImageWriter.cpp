#include "images/BlankImageWriter.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QtEndian>

#include "core/ProgramMessages.h"
#include "core/SaveFile.h"
#include "core/TextCleanup.h"
#include "images/ImageTexts.h"
#include "mounting/DosShortNames.h"

namespace images {

namespace {

struct FloppyFormat
{
    int kb;
    DiskGeometry geometry;
    int sectorsPerCluster;
    int rootEntries;
    quint8 media;
};

// The geometries 0.74-3 derives from a floppy image's size, with the cluster size, root folder and
// media byte DOS formats each with.
constexpr FloppyFormat kFloppies[] = {
    {160, {40, 1, 8}, 1, 64, 0xFE},    {180, {40, 1, 9}, 1, 64, 0xFC},
    {200, {40, 1, 10}, 1, 64, 0xFC},   {320, {40, 2, 8}, 2, 112, 0xFF},
    {360, {40, 2, 9}, 2, 112, 0xFD},   {400, {40, 2, 10}, 2, 112, 0xFD},
    {720, {80, 2, 9}, 2, 112, 0xF9},   {1200, {80, 2, 15}, 1, 224, 0xF9},
    {1440, {80, 2, 18}, 1, 224, 0xF0}, {2880, {80, 2, 36}, 2, 240, 0xF0},
};

const FloppyFormat *floppyFormat(int kb)
{
    for (const FloppyFormat &f : kFloppies)
        if (f.kb == kb)
            return &f;
    return nullptr;
}

constexpr qint64 kHardDiskStart = 63;
constexpr int kHardDiskRootEntries = 512;
// FAT12 below this many clusters, FAT16 up to the second bound: how DOS and DOSBox tell them apart.
constexpr qint64 kFat12Clusters = 4085;
constexpr qint64 kFat16Clusters = 65525;

// Fills in the FAT size and cluster count for the cluster size already chosen.
void countClusters(FatLayout &layout)
{
    const qint64 rootSectors = layout.rootEntries / 16;
    int fatSectors = 1;
    for (;;) {
        const qint64 data
            = layout.partitionSectors - layout.reservedSectors - rootSectors - 2 * fatSectors;
        const qint64 clusters = data / layout.sectorsPerCluster;
        const qint64 bytes = ((clusters + 2) * layout.fatBits + 7) / 8;
        const int needed = int((bytes + kSectorBytes - 1) / kSectorBytes);
        if (needed <= fatSectors) {
            layout.fatSectors = fatSectors;
            layout.clusters = clusters;
            return;
        }
        fatSectors = needed;
    }
}

// The partition's cylinder, head and sector bytes of an entry of the partition table; sectors
// beyond cylinder 1023 are given as its last sector, as DOS does.
void putChs(QByteArray &b, int at, qint64 lba, const DiskGeometry &g)
{
    qint64 cylinder = lba / (qint64(g.heads) * g.sectors);
    int head = int((lba / g.sectors) % g.heads);
    int sector = int(lba % g.sectors) + 1;
    if (cylinder > 1023) {
        cylinder = 1023;
        head = g.heads - 1;
        sector = g.sectors;
    }
    b[at] = char(head);
    b[at + 1] = char(sector | ((cylinder >> 8) << 6));
    b[at + 2] = char(cylinder & 0xFF);
}

void put16(QByteArray &b, int at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}

void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

QByteArray bootSector(const BlankImageLayout &target, const FatLayout &layout)
{
    const DiskGeometry g = geometryOf(target);
    QByteArray b(kSectorBytes, '\0');
    b.replace(0, 11, QByteArray("\xEB\x3C\x90MSDOS5.0", 11));
    put16(b, 11, quint16(kSectorBytes));
    b[13] = char(layout.sectorsPerCluster);
    put16(b, 14, quint16(layout.reservedSectors));
    b[16] = 2;
    put16(b, 17, quint16(layout.rootEntries));
    if (layout.partitionSectors < 65536)
        put16(b, 19, quint16(layout.partitionSectors));
    else
        put32(b, 32, quint32(layout.partitionSectors));
    b[21] = char(layout.mediaByte);
    put16(b, 22, quint16(layout.fatSectors));
    put16(b, 24, quint16(g.sectors));
    put16(b, 26, quint16(g.heads));
    put32(b, 28, quint32(layout.partitionStart));
    b[36] = char(target.kind == ImageKind::HardDisk ? 0x80 : 0x00);
    b[38] = 0x29;
    put32(b, 39, 0x4D564C54);
    b.replace(43, 11, "NO NAME    ");
    b.replace(54, 8, layout.fatBits == 12 ? "FAT12   " : "FAT16   ");
    // Started from, the disk hands over to the next boot device.
    b[62] = char(0xCD);
    b[63] = 0x18;
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}

QByteArray masterBootRecord(const BlankImageLayout &target, const FatLayout &layout)
{
    const DiskGeometry g = geometryOf(target);
    QByteArray b(kSectorBytes, '\0');
    b[0] = char(0xCD);
    b[1] = 0x18;
    const int entry = 0x1BE;
    b[entry] = char(0x80);
    putChs(b, entry + 1, layout.partitionStart, g);
    b[entry + 4] = char(layout.partitionType);
    putChs(b, entry + 5, layout.partitionStart + layout.partitionSectors - 1, g);
    put32(b, entry + 8, quint32(layout.partitionStart));
    put32(b, entry + 12, quint32(layout.partitionSectors));
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}

QByteArray fatStart(const FatLayout &layout)
{
    QByteArray b(layout.fatBits == 12 ? 3 : 4, char(0xFF));
    b[0] = char(layout.mediaByte);
    return b;
}

QString withPath(const QString &text, const QString &path)
{
    return core::replacePlaceholder(text, u"#Path", QDir::toNativeSeparators(path));
}

QString writeFailure(const QString &path, const QString &reason)
{
    return core::replacePlaceholder(withPath(imageWriteFailedText(), path), u"#Reason", reason);
}

} // namespace

QList<int> floppySizesKb()
{
    QList<int> sizes;
    for (const FloppyFormat &f : kFloppies)
        sizes.append(f.kb);
    return sizes;
}

DiskGeometry floppyGeometry(int kb)
{
    const FloppyFormat *f = floppyFormat(kb);
    return f ? f->geometry : DiskGeometry {};
}

DiskGeometry hardDiskGeometryForMb(qint64 mb)
{
    const qint64 bytes = mb * 1024 * 1024;
    return {int((bytes + kCylinderBytes / 2) / kCylinderBytes), 16, 63};
}

qint64 diskMbFromText(const QString &text)
{
    bool whole = false;
    const qint64 mb = text.trimmed().toLongLong(&whole);
    return whole && mb >= kSmallestDiskMb && mb <= kLargestDiskMb ? mb : 0;
}

DiskGeometry geometryOf(const BlankImageLayout &target)
{
    return target.kind == ImageKind::Floppy ? floppyGeometry(target.floppyKb) : target.geometry;
}

qint64 imageBytes(const BlankImageLayout &target)
{
    return geometryOf(target).totalSectors() * kSectorBytes;
}

QString refusalOf(const BlankImageLayout &target)
{
    if (target.kind == ImageKind::Floppy)
        return floppyFormat(target.floppyKb) ? QString() : imageSizeInvalidText();
    const DiskGeometry &g = target.geometry;
    if (g.cylinders < 1 || g.heads < 1 || g.heads > 255 || g.sectors < 1 || g.sectors > 63)
        return imageSizeInvalidText();
    // 0.74-3 takes an image of this size or less for a floppy and then fails to make a drive.
    if (imageBytes(target) <= 2880 * 1024)
        return imageTooSmallText();
    // FAT16 with 32 KB clusters, the largest DOS reads, ends a little below 2 GB.
    if (target.fileSystem
        && (g.totalSectors() > hardDiskGeometryForMb(kLargestDiskMb).totalSectors()
            || fatLayoutOf(target).clusters >= kFat16Clusters))
        return imageTooLargeText();
    return {};
}

FatLayout fatLayoutOf(const BlankImageLayout &target)
{
    FatLayout layout;
    if (target.kind == ImageKind::Floppy) {
        const FloppyFormat *f = floppyFormat(target.floppyKb);
        if (!f)
            return layout;
        layout.partitionSectors = f->geometry.totalSectors();
        layout.sectorsPerCluster = f->sectorsPerCluster;
        layout.rootEntries = f->rootEntries;
        layout.mediaByte = f->media;
        countClusters(layout);
        return layout;
    }
    layout.partitionStart = kHardDiskStart;
    layout.partitionSectors = qMax<qint64>(0, target.geometry.totalSectors() - kHardDiskStart);
    layout.rootEntries = kHardDiskRootEntries;
    layout.mediaByte = 0xF8;
    // The smallest clusters that keep the count within FAT12 while 8 sectors a cluster suffice (as
    // DOS formats small disks), else within FAT16; a disk too large for FAT16 keeps 64.
    const auto fits = [&layout](int bits, int most) {
        layout.fatBits = bits;
        for (layout.sectorsPerCluster = 1; layout.sectorsPerCluster <= most;
             layout.sectorsPerCluster *= 2) {
            countClusters(layout);
            if (layout.clusters < (bits == 12 ? kFat12Clusters : kFat16Clusters))
                return true;
        }
        layout.sectorsPerCluster = most;
        countClusters(layout);
        return false;
    };
    if (!fits(12, 8))
        fits(16, 64);
    layout.partitionType = layout.fatBits == 12 ? 0x01
        : layout.partitionSectors < 65536       ? 0x04
                                                : 0x06;
    return layout;
}

QList<QPair<qint64, QByteArray>> imageContents(const BlankImageLayout &target)
{
    QList<QPair<qint64, QByteArray>> parts;
    // A bare disk carries only the mark that ends a boot sector: for a hard disk an empty
    // partition table, which FDISK fills. By it the drive pages and the runs know the file as a
    // disk image, as they know every image by its bytes.
    if (!target.fileSystem) {
        parts.append({510, QByteArrayLiteral("\x55\xAA")});
        return parts;
    }
    const FatLayout layout = fatLayoutOf(target);
    if (target.kind == ImageKind::HardDisk)
        parts.append({0, masterBootRecord(target, layout)});
    parts.append({layout.partitionStart * kSectorBytes, bootSector(target, layout)});
    parts.append({layout.firstFatSector() * kSectorBytes, fatStart(layout)});
    parts.append({(layout.firstFatSector() + layout.fatSectors) * kSectorBytes, fatStart(layout)});
    return parts;
}

QString sizeOptionOf(const BlankImageLayout &target)
{
    if (target.kind != ImageKind::HardDisk)
        return {};
    const DiskGeometry &g = target.geometry;
    if (target.fileSystem && g.heads == 16 && g.sectors == 63)
        return {};
    return QStringLiteral("512,%1,%2,%3").arg(g.sectors).arg(g.heads).arg(g.cylinders);
}

QString imageFileName(const QString &name)
{
    if (name.endsWith(QStringLiteral(".img"), Qt::CaseInsensitive))
        return name;
    return name + QStringLiteral(".img");
}

QString nameRefusal(const QString &name)
{
    if (name.isEmpty())
        return imageNameEmptyText();
    if (name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(u'/'))
        return imageNameInvalidText();
    // A name the drive pages and the run refuse as holding a line break (the Unicode separators
    // among them) or a double quote, which no drive command can hold, would make an image no game
    // can mount; DOSBox-X's IMGMAKE would end its name at the quote.
    if (core::hasControlCharacter(name) || name.contains(u'"'))
        return imageNameInvalidText();
    // The batch file's name is the longer of the two.
    if (QFile::encodeName(name + QStringLiteral(".bat")).size() > 255
        || QFile::encodeName(imageFileName(name)).size() > 255)
        return imageNameTooLongText();
    return {};
}

QString folderRefusal(const QString &folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return withPath(imageFolderMissingText(), folder);
    if (!info.isWritable())
        return withPath(imageFolderReadOnlyText(), folder);
    return {};
}

QString spaceRefusal(const QString &folder, qint64 bytes)
{
    const QStorageInfo disk(folder);
    if (!disk.isValid() || disk.bytesAvailable() < 0 || disk.bytesAvailable() >= bytes)
        return {};
    // A size reads as one with its unit: a wrapped line never ends with the number alone.
    const auto size = [locale = QLocale()](qint64 of) {
        return locale.formattedDataSize(of).replace(u' ', QChar::Nbsp);
    };
    QString sizes = imageDiskFullText();
    sizes = core::replacePlaceholder(sizes, u"#Free", size(disk.bytesAvailable()));
    sizes = core::replacePlaceholder(sizes, u"#Size", size(bytes));
    // The system's own words for a full disk first, as the other writers give them.
    return qt_error_string(ENOSPC) + QStringLiteral(": ") + sizes;
}

QByteArray batchLine(const BlankImageLayout &target, const QString &dosFileName)
{
    // A batch file takes "%" for the start of a variable: the name's own is written twice.
    const QByteArray name = QString(dosFileName).replace(u'%', QStringLiteral("%%")).toLatin1();
    QByteArray line;
    if (target.kind == ImageKind::Floppy)
        line = target.fileSystem ? "imgmount a " + name + " -t floppy"
                                 : "imgmount 0 " + name + " -t floppy -fs none";
    else if (target.fileSystem)
        line = "imgmount d " + name + " -t hdd";
    else
        line = "imgmount 2 " + name + " -t hdd";
    const QString size = sizeOptionOf(target);
    if (!size.isEmpty())
        line += " -size " + size.toLatin1();
    if (target.kind == ImageKind::HardDisk && !target.fileSystem)
        line += " -fs none";
    return line + "\r\n";
}

QString imagePathFor(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(imageFileName(name));
}

bool isNameTaken(const QString &path)
{
    const QFileInfo item(path);
    return item.exists() || item.isSymLink();
}

QString batchPathFor(const QString &folder, const QString &name)
{
    QString base = imageFileName(name);
    base.chop(4);
    return QDir(folder).filePath(base + QStringLiteral(".bat"));
}

QString writeBatchFile(const BlankImageLayout &target, const QString &folder, const QString &name)
{
    const QString imagePath = imagePathFor(folder, name);
    const QString batchPath = batchPathFor(folder, name);
    // A batch file whose write was cut short stays beside the old one under a name of its own,
    // which DOS would list and count among the short names below.
    core::SaveFile::removeLeftOversOf(batchPath);
    // DOSBox numbers the short names of long ones by all the names of the folder, the batch
    // file's own among them: the line is written again until it names the image as DOS will.
    const QString fileName = QFileInfo(imagePath).fileName();
    QByteArray written;
    for (int round = 0; round < 3; ++round) {
        // Whichever emulator runs the batch file later: a name every way of reading the folder
        // gives. Where there is none (a letter DOS has in no code page the emulators agree on, a
        // blank or a semicolon in a name of its own), a line would name no file: none is
        // written, and the user is told why.
        const QString dosName = mounting::enterableShortName(folder, fileName, {});
        if (dosName.isEmpty() && round == 0)
            return withPath(batchNameUnreachableText(), imagePath);
        if (dosName.isEmpty())
            break;
        const QByteArray line = batchLine(target, dosName);
        if (line == written)
            break;
        if (const core::SaveResult saved = core::SaveFile::save(batchPath, line); !saved.ok())
            return core::replacePlaceholder(withPath(batchWriteFailedText(), batchPath), u"#Reason",
                                            saved.reason);
        written = line;
    }
    return {};
}

bool batchFileMountsItsImage(const BlankImageLayout &target, const QString &folder,
                             const QString &name)
{
    const QString batchPath = batchPathFor(folder, name);
    const QFileInfo batch(batchPath);
    const QString dosName = mounting::enterableShortName(
        folder, QFileInfo(imagePathFor(folder, name)).fileName(), {});
    if (dosName.isEmpty() || batch.isSymLink() || !batch.isFile())
        return false;
    const QByteArray line = batchLine(target, dosName);
    // Read only as far as the line goes: a file of the user's may be of any size.
    QFile file(batchPath);
    return batch.size() == line.size() && file.open(QIODevice::ReadOnly)
        && file.read(line.size() + 1) == line;
}

namespace {

constexpr QLatin1StringView kBatchFileOf("batchFileOf");

} // namespace

QJsonObject batchFileToFollow(const BlankImageLayout &target, const QString &name)
{
    return {{kBatchFileOf, name},
            {QStringLiteral("floppy"), target.kind == ImageKind::Floppy},
            {QStringLiteral("floppyKb"), target.floppyKb},
            {QStringLiteral("cylinders"), target.geometry.cylinders},
            {QStringLiteral("heads"), target.geometry.heads},
            {QStringLiteral("sectors"), target.geometry.sectors},
            {QStringLiteral("fileSystem"), target.fileSystem}};
}

QStringList writeBatchFileToFollow(const QJsonObject &afterwards, const QString &folder,
                                   const QStringList &names)
{
    const QString name = afterwards.value(kBatchFileOf).toString();
    if (name.isEmpty() || !nameRefusal(name).isEmpty())
        return {};
    BlankImageLayout target;
    target.kind = afterwards.value(QStringLiteral("floppy")).toBool() ? ImageKind::Floppy
                                                                      : ImageKind::HardDisk;
    target.floppyKb = afterwards.value(QStringLiteral("floppyKb")).toInt();
    target.geometry = {afterwards.value(QStringLiteral("cylinders")).toInt(),
                       afterwards.value(QStringLiteral("heads")).toInt(),
                       afterwards.value(QStringLiteral("sectors")).toInt()};
    target.fileSystem = afterwards.value(QStringLiteral("fileSystem")).toBool();
    // An image put under another name (a file of the user's took its own meanwhile) is not the one
    // the batch file would name.
    const QString imagePath = imagePathFor(folder, name);
    const QFileInfo image(imagePath);
    if (!names.contains(image.fileName()) || image.isSymLink() || !image.isFile()
        || image.size() != imageBytes(target) || isNameTaken(batchPathFor(folder, name)))
        return {};
    if (const QString failure = writeBatchFile(target, folder, name); !failure.isEmpty())
        return {failure};
    return {};
}

WriteResult writeBlankImage(const BlankImageLayout &target, const QString &folder,
                            const QString &name, bool withBatchFile, bool replaceExisting)
{
    WriteResult result;
    result.imagePath = imagePathFor(folder, name);
    for (const QString &refusal : {nameRefusal(name), folderRefusal(folder), refusalOf(target)})
        if (!refusal.isEmpty()) {
            result.failure = refusal;
            return result;
        }
    const QString batchPath = batchPathFor(folder, name);
    QStringList taken;
    for (const QString &path : {result.imagePath, batchPath})
        if (isNameTaken(path) && (path == result.imagePath || withBatchFile))
            taken << path;
    if (!replaceExisting && !taken.isEmpty()) {
        result.failure = withPath(imageExistsText(), taken.constFirst());
        return result;
    }

    if (const QString full = spaceRefusal(folder, imageBytes(target)); !full.isEmpty()) {
        result.failure = writeFailure(result.imagePath, full);
        return result;
    }

    // Replacing a link takes the link away, not the file it leads to: the new files stand in the
    // folder the user chose, and nothing elsewhere is written over.
    for (const QString &path : std::as_const(taken)) {
        if (QFile link(path); QFileInfo(path).isSymLink() && !link.remove()) {
            result.failure = writeFailure(path, link.errorString());
            return result;
        }
    }

    // Where the disk has no nameless files (a FAT stick), an image whose write was cut short
    // stays beside under a name of its own, as large as it got: the next write of it takes it
    // away.
    core::SaveFile::removeLeftOversOf(result.imagePath);
    core::SaveFile image(result.imagePath);
    if (image.open()) {
        for (const auto &[offset, bytes] : imageContents(target))
            image.seek(offset) && image.write(bytes);
        // The rest stays unwritten: the file system leaves a hole that reads as zeros.
        image.resize(imageBytes(target));
    }
    if (const core::SaveResult saved = image.commit(); !saved.ok()) {
        result.failure = writeFailure(result.imagePath, saved.reason);
        return result;
    }
    result.written = true;

    if (withBatchFile) {
        result.failure = writeBatchFile(target, folder, name);
        if (result.failure.isEmpty())
            result.batchPath = batchPathFor(folder, name);
    }
    return result;
}

} // namespace images
