#pragma once

// Blank floppy and hard-disk images written by the program itself, for every emulator: Debian's
// DOSBox 0.74-3 has no command of its own that makes them. Floppies carry FAT12 in the standard
// DOS layout of their size; hard disks one primary partition from sector 63 with FAT12 or FAT16
// (0.74-3 reads no FAT32). Only the first sectors carry data; the rest of the file is left sparse,
// so even a 2 GB disk is written in an instant, but only on a disk with room for the whole image:
// in a hole the disk cannot fill, DOS's writes would fail long after the image was said to be
// made. The image and its batch file appear only whole, and never over an existing file unless
// the caller says the user agreed.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace images {

enum class ImageKind { Floppy, HardDisk };

struct DiskGeometry
{
    int cylinders = 0;
    int heads = 0;
    int sectors = 0;

    qint64 totalSectors() const { return qint64(cylinders) * heads * sectors; }
    bool operator==(const DiskGeometry &) const = default;
};

// What is to be written (the file's name and folder aside).
struct BlankImageLayout
{
    ImageKind kind = ImageKind::HardDisk;
    int floppyKb = 1440; // floppies: one of floppySizesKb()
    DiskGeometry geometry; // hard disks
    bool fileSystem = true;

    bool operator==(const BlankImageLayout &) const = default;
};

// How the FAT file system of an image lies, in sectors from the start of the image.
struct FatLayout
{
    int fatBits = 12; // 12 or 16
    qint64 partitionStart = 0; // 0 on floppies, 63 on hard disks
    qint64 partitionSectors = 0;
    int sectorsPerCluster = 1;
    int reservedSectors = 1;
    int fatSectors = 0;
    int rootEntries = 0;
    qint64 clusters = 0;
    quint8 mediaByte = 0xF8;
    quint8 partitionType = 0; // hard disks: 0x01, 0x04 or 0x06

    qint64 firstFatSector() const { return partitionStart + reservedSectors; }
};

constexpr qint64 kSectorBytes = 512;
// A cylinder of 16 heads and 63 sectors: the unit in which 0.74-3 guesses a hard disk's geometry.
constexpr qint64 kCylinderBytes = 16 * 63 * kSectorBytes;
constexpr qint64 kLargestDiskMb = 2047;
constexpr qint64 kSmallestDiskMb = 3;

// The ten floppy sizes in kilobytes, 160 to 2880, and their standard geometry.
QList<int> floppySizesKb();
DiskGeometry floppyGeometry(int kb);

// A hard disk of about `mb` megabytes: 16 heads, 63 sectors, the cylinders rounded to the nearest
// whole one.
DiskGeometry hardDiskGeometryForMb(qint64 mb);

// The size typed for a hard disk in megabytes: a whole number from 3 to 2047, else 0.
qint64 diskMbFromText(const QString &text);

// The geometry written: the floppy's own for a floppy.
DiskGeometry geometryOf(const BlankImageLayout &target);
qint64 imageBytes(const BlankImageLayout &target);

// Why the image cannot be written (a size 0.74-3 refuses or FAT16 cannot hold), or empty.
QString refusalOf(const BlankImageLayout &target);

// The layout of the file system; only meaningful for a target without refusal and with a file
// system.
FatLayout fatLayoutOf(const BlankImageLayout &target);

// The parts of the image that are not zero: (byte offset, bytes), in rising order.
QList<QPair<qint64, QByteArray>> imageContents(const BlankImageLayout &target);

// A hard disk needs the geometry told when it is not 16 heads and 63 sectors (and always without a
// file system, which gives 0.74-3 nothing to guess from): "512,S,H,C", else empty.
QString sizeOptionOf(const BlankImageLayout &target);

// The file's name: `name` with ".img" added unless it already ends so, in any letter case.
QString imageFileName(const QString &name);
// Why `name` cannot name an image file (empty, "." or "..", a "/" or a control character, too long
// for the file system), or empty.
QString nameRefusal(const QString &name);
// Why the folder cannot take the image (missing, not a folder, not writable), or empty.
QString folderRefusal(const QString &folder);
// Why the disk of `folder` cannot take an image of `bytes`: it has fewer free; or empty.
QString spaceRefusal(const QString &folder, qint64 bytes);

// The one CRLF line of the batch file beside the image, called from the image's folder;
// `dosFileName` is the name DOS sees for the image there.
QByteArray batchLine(const BlankImageLayout &target, const QString &dosFileName);

struct WriteResult
{
    bool written = false;
    QString imagePath;
    QString batchPath; // empty without a batch file
    QString failure; // why nothing (or no batch file) was written, with the system's reason
};

// The paths the files would take, to ask before replacing them.
QString imagePathFor(const QString &folder, const QString &name);
QString batchPathFor(const QString &folder, const QString &name);
// Whether a file would be replaced at `path`: anything stands there, a link leading nowhere too.
bool isNameTaken(const QString &path);

// Writes the batch file beside the image of `name` in `folder` (one there already) that mounts it,
// called from that folder. Only where a DOS command can name the image; why none was written, or
// empty.
QString writeBatchFile(const BlankImageLayout &target, const QString &folder, const QString &name);
// Whether the batch file beside the image of `name` in `folder` is the one writeBatchFile writes
// for it: a plain file of just that line.
bool batchFileMountsItsImage(const BlankImageLayout &target, const QString &folder,
                             const QString &name);

// The batch file of `name` that is to follow once a run of the emulator's IMGMAKE has put its
// image of `target` into the user's folder: noted with the run's outputs (emulator::CommandLine::
// afterPutIntoFolder), so that it follows the image also when that is put there only at the next
// start, the program killed during the run.
QJsonObject batchFileToFollow(const BlankImageLayout &target, const QString &name);
// Writes the batch file `afterwards` (from batchFileToFollow) asks for, once a run has put files
// under `names` into `folder`: only where its image is among them and of its size, and where no
// file bears the batch file's name (the user's own, made since). What went wrong, as lines to
// tell; nothing for an `afterwards` of another kind.
QStringList writeBatchFileToFollow(const QJsonObject &afterwards, const QString &folder,
                                   const QStringList &names);

// Writes the image (and, when asked, its batch file) into `folder` under `name`. An existing file
// is replaced only when `replaceExisting` is set, and then only by a complete new one; a link
// under either name is replaced itself, never what it leads to. The batch file is written only
// where a DOS command can name the image (`failure` says so otherwise).
WriteResult writeBlankImage(const BlankImageLayout &target, const QString &folder,
                            const QString &name, bool withBatchFile, bool replaceExisting);

} // namespace images
