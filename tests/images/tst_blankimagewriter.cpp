// The program's own blank images: their boot sectors, FATs and partition tables read back the way
// DOS and DOSBox read them, their sizes and sparseness, the refusals and the batch files.
#include <QtEndian>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>

#include "common/FileSizeLimit.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/ProgramMessages.h"
#include "images/BlankImageWriter.h"
#include "images/ImageTexts.h"
#include "mounting/ImageContent.h"

using namespace images;

namespace {

quint16 at16(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 at32(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// What DOSBox works out from a boot sector: the FAT type by the count of clusters.
int fatBitsFromBootSector(const QByteArray &boot)
{
    const qint64 total = at16(boot, 19) ? at16(boot, 19) : at32(boot, 32);
    const qint64 rootSectors = (at16(boot, 17) * 32 + 511) / 512;
    const qint64 data = total - at16(boot, 14) - quint8(boot[16]) * at16(boot, 22) - rootSectors;
    const qint64 clusters = data / quint8(boot[13]);
    return clusters < 4085 ? 12 : clusters < 65525 ? 16 : 32;
}

// Bytes the file takes on the disk.
qint64 allocatedBytes(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_blocks) * 512;
}

BlankImageLayout floppy(int kb, bool fs = true)
{
    BlankImageLayout target;
    target.kind = ImageKind::Floppy;
    target.floppyKb = kb;
    target.fileSystem = fs;
    return target;
}

BlankImageLayout hardDisk(DiskGeometry g, bool fs = true)
{
    BlankImageLayout target;
    target.geometry = g;
    target.fileSystem = fs;
    return target;
}

} // namespace

class TestBlankImageWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void floppies_data();
    void floppies();
    void hardDisks_data();
    void hardDisks();
    void refusals_data();
    void refusals();
    void fullDiskKeepsSizesWithTheirUnits();
    void typedSizes_data();
    void typedSizes();
    void batchLines_data();
    void batchLines();
    void batchFileNames_data();
    void batchFileNames();
    void batchFileThatCannotBeWritten();
    void names_data();
    void names();
    void existingFiles();
    void writeCutShortLeavesNothingOnceWrittenAgain_data();
    void writeCutShortLeavesNothingOnceWrittenAgain();
    void batchFileFollowsOnlyItsImage_data();
    void batchFileFollowsOnlyItsImage();
    void linksUnderTheNames_data();
    void linksUnderTheNames();
    void unwritableFolders();
    void noFileSystem();
};

void TestBlankImageWriter::floppies_data()
{
    QTest::addColumn<int>("kb");
    QTest::addColumn<int>("cylinders");
    QTest::addColumn<int>("heads");
    QTest::addColumn<int>("sectors");
    QTest::addColumn<int>("clusterSectors");
    QTest::addColumn<int>("rootEntries");
    QTest::addColumn<int>("fatSectors");
    QTest::addColumn<int>("media");
    // The DOS formats of each size (200 and 400 kB have none of their own: the FAT is as small as
    // fits).
    QTest::newRow("160") << 160 << 40 << 1 << 8 << 1 << 64 << 1 << 0xFE;
    QTest::newRow("180") << 180 << 40 << 1 << 9 << 1 << 64 << 2 << 0xFC;
    QTest::newRow("200") << 200 << 40 << 1 << 10 << 1 << 64 << 2 << 0xFC;
    QTest::newRow("320") << 320 << 40 << 2 << 8 << 2 << 112 << 1 << 0xFF;
    QTest::newRow("360") << 360 << 40 << 2 << 9 << 2 << 112 << 2 << 0xFD;
    QTest::newRow("400") << 400 << 40 << 2 << 10 << 2 << 112 << 2 << 0xFD;
    QTest::newRow("720") << 720 << 80 << 2 << 9 << 2 << 112 << 3 << 0xF9;
    QTest::newRow("1200") << 1200 << 80 << 2 << 15 << 1 << 224 << 7 << 0xF9;
    QTest::newRow("1440") << 1440 << 80 << 2 << 18 << 1 << 224 << 9 << 0xF0;
    QTest::newRow("2880") << 2880 << 80 << 2 << 36 << 2 << 240 << 9 << 0xF0;
}

void TestBlankImageWriter::floppies()
{
    QFETCH(int, kb);
    QFETCH(int, cylinders);
    QFETCH(int, heads);
    QFETCH(int, sectors);
    QFETCH(int, clusterSectors);
    QFETCH(int, rootEntries);
    QFETCH(int, fatSectors);
    QFETCH(int, media);
    QVERIFY(floppySizesKb().contains(kb));
    const BlankImageLayout target = floppy(kb);
    QCOMPARE(geometryOf(target), (DiskGeometry {cylinders, heads, sectors}));
    QVERIFY(refusalOf(target).isEmpty());

    QTemporaryDir dir;
    const WriteResult result
        = writeBlankImage(target, dir.path(), QStringLiteral("Disk"), false, false);
    QVERIFY2(result.written, qPrintable(result.failure));
    QCOMPARE(result.imagePath, dir.filePath(QStringLiteral("Disk.img")));
    const QByteArray b = mvtest::fileBytes(result.imagePath);
    QCOMPARE(b.size(), kb * 1024);
    QCOMPARE(at16(b, 11), 512);
    QCOMPARE(int(quint8(b[13])), clusterSectors);
    QCOMPARE(at16(b, 14), 1);
    QCOMPARE(int(b[16]), 2);
    QCOMPARE(int(at16(b, 17)), rootEntries);
    QCOMPARE(int(at16(b, 19)), kb * 2);
    QCOMPARE(int(quint8(b[21])), media);
    QCOMPARE(int(at16(b, 22)), fatSectors);
    QCOMPARE(int(at16(b, 24)), sectors);
    QCOMPARE(int(at16(b, 26)), heads);
    QCOMPARE(b.mid(54, 8), QByteArray("FAT12   "));
    QCOMPARE(fatBitsFromBootSector(b), 12);
    QCOMPARE(b.mid(510, 2), QByteArray("\x55\xAA"));
    // Both FATs start with the media byte; the root folder is empty.
    for (int fat = 0; fat < 2; ++fat)
        QCOMPARE(b.mid((1 + fat * fatSectors) * 512, 3), QByteArray(1, char(media)) + "\xFF\xFF");
    QCOMPARE(b.mid((1 + 2 * fatSectors) * 512, rootEntries * 32),
             QByteArray(rootEntries * 32, '\0'));
}

void TestBlankImageWriter::hardDisks_data()
{
    QTest::addColumn<qint64>("mb");
    QTest::addColumn<int>("cylinders");
    QTest::addColumn<int>("fatBits");
    QTest::addColumn<int>("clusterSectors");
    QTest::addColumn<int>("partitionType");
    // Sizes in MB and the presets (20, 40, 250, 520, 1024 and 2047 MB): whole cylinders of 16
    // heads and 63 sectors, the nearest one.
    QTest::newRow("3 MB") << qint64(3) << 6 << 12 << 2 << 0x01;
    QTest::newRow("10 MB") << qint64(10) << 20 << 12 << 8 << 0x01;
    QTest::newRow("20 MB") << qint64(20) << 41 << 16 << 1 << 0x04;
    QTest::newRow("40 MB") << qint64(40) << 81 << 16 << 2 << 0x06;
    QTest::newRow("100 MB") << qint64(100) << 203 << 16 << 4 << 0x06;
    QTest::newRow("250 MB") << qint64(250) << 508 << 16 << 8 << 0x06;
    QTest::newRow("520 MB") << qint64(520) << 1057 << 16 << 32 << 0x06;
    QTest::newRow("1 GB") << qint64(1024) << 2081 << 16 << 64 << 0x06;
    QTest::newRow("2047 MB") << qint64(2047) << 4159 << 16 << 64 << 0x06;
}

void TestBlankImageWriter::hardDisks()
{
    QFETCH(qint64, mb);
    QFETCH(int, cylinders);
    QFETCH(int, fatBits);
    QFETCH(int, clusterSectors);
    QFETCH(int, partitionType);
    const DiskGeometry g = hardDiskGeometryForMb(mb);
    QCOMPARE(g, (DiskGeometry {cylinders, 16, 63}));
    const BlankImageLayout target = hardDisk(g);
    QVERIFY(refusalOf(target).isEmpty());
    QVERIFY(sizeOptionOf(target).isEmpty());

    QTemporaryDir dir;
    const WriteResult result
        = writeBlankImage(target, dir.path(), QStringLiteral("HD"), false, false);
    QVERIFY2(result.written, qPrintable(result.failure));
    QCOMPARE(QFileInfo(result.imagePath).size(), qint64(cylinders) * 16 * 63 * 512);
    // Only the first sectors take room on the disk.
    QVERIFY(allocatedBytes(result.imagePath) < 1024 * 1024);

    QFile f(result.imagePath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray mbr = f.read(512);
    const qint64 partition = qint64(cylinders) * 16 * 63 - 63;
    QCOMPARE(int(quint8(mbr[0x1BE])), 0x80);
    QCOMPARE(int(quint8(mbr[0x1BE + 4])), partitionType);
    QCOMPARE(at32(mbr, 0x1BE + 8), 63u);
    QCOMPARE(qint64(at32(mbr, 0x1BE + 12)), partition);
    // The partition begins at cylinder 0, head 1, sector 1.
    QCOMPARE(mbr.mid(0x1BE + 1, 3), QByteArray("\x01\x01\x00", 3));
    QCOMPARE(mbr.mid(510, 2), QByteArray("\x55\xAA"));
    QCOMPARE(mbr.mid(0x1CE, 48), QByteArray(48, '\0'));

    QVERIFY(f.seek(63 * 512));
    const QByteArray boot = f.read(512);
    QCOMPARE(int(quint8(boot[13])), clusterSectors);
    QCOMPARE(int(at16(boot, 17)), 512);
    QCOMPARE(int(quint8(boot[21])), 0xF8);
    QCOMPARE(int(at16(boot, 24)), 63);
    QCOMPARE(int(at16(boot, 26)), 16);
    QCOMPARE(at32(boot, 28), 63u);
    if (partition < 65536) {
        QCOMPARE(qint64(at16(boot, 19)), partition);
        QCOMPARE(at32(boot, 32), 0u);
    } else {
        QCOMPARE(at16(boot, 19), 0);
        QCOMPARE(qint64(at32(boot, 32)), partition);
    }
    QCOMPARE(boot.mid(54, 8), fatBits == 12 ? QByteArray("FAT12   ") : QByteArray("FAT16   "));
    QCOMPARE(fatBitsFromBootSector(boot), fatBits);
    QCOMPARE(boot.mid(510, 2), QByteArray("\x55\xAA"));
    const FatLayout layout = fatLayoutOf(target);
    QCOMPARE(int(at16(boot, 22)), layout.fatSectors);
    QVERIFY(f.seek(layout.firstFatSector() * 512));
    QCOMPARE(f.read(3), QByteArray("\xF8\xFF\xFF"));
    QVERIFY(f.seek((layout.firstFatSector() + layout.fatSectors) * 512));
    QCOMPARE(f.read(3), QByteArray("\xF8\xFF\xFF"));
    // The root folder follows the FATs, where the boot sector's own fields put it.
    const qint64 rootSector = 63 + at16(boot, 14) + qint64(quint8(boot[16])) * at16(boot, 22);
    QVERIFY(f.seek(rootSector * 512));
    QCOMPARE(f.read(512 * 32), QByteArray(512 * 32, '\0'));
}

void TestBlankImageWriter::refusals_data()
{
    QTest::addColumn<BlankImageLayout>("target");
    QTest::addColumn<bool>("refused");
    QTest::newRow("5 cylinders: 2,580 kB") << hardDisk({5, 16, 63}) << true;
    QTest::newRow("6 cylinders") << hardDisk({6, 16, 63}) << false;
    QTest::newRow("exactly 2,880 kB") << hardDisk({90, 4, 16}) << true;
    QTest::newRow("2048 MB with a file system") << hardDisk(hardDiskGeometryForMb(2048)) << true;
    QTest::newRow("2048 MB without") << hardDisk(hardDiskGeometryForMb(2048), false) << false;
    QTest::newRow("largest geometry with FAT") << hardDisk({1023, 255, 63}) << true;
    QTest::newRow("largest geometry bare") << hardDisk({1023, 255, 63}, false) << false;
    QTest::newRow("615/4/17") << hardDisk({615, 4, 17}) << false;
    QTest::newRow("1023/16/63") << hardDisk({1023, 16, 63}) << false;
    QTest::newRow("no heads") << hardDisk({100, 0, 63}) << true;
    QTest::newRow("256 heads") << hardDisk({100, 256, 63}) << true;
    QTest::newRow("64 sectors") << hardDisk({100, 16, 64}) << true;
    QTest::newRow("no cylinders") << hardDisk({0, 16, 63}) << true;
    QTest::newRow("floppy 1000 kB") << floppy(1000) << true;
}

// A disk with less room than the image needs is told with both sizes, each held together with
// its unit: the refusal is shown in a message box, whose lines wrap.
void TestBlankImageWriter::fullDiskKeepsSizesWithTheirUnits()
{
    const QString told = images::spaceRefusal(QDir::tempPath(), qint64(1) << 60);
    QVERIFY(!told.isEmpty());
    static const QRegularExpression parted(QStringLiteral("\\d [kKMGTPE]i?B\\b"));
    static const QRegularExpression together(QStringLiteral("\\d\\x{00a0}[kKMGTPE]i?B\\b"));
    QVERIFY2(!told.contains(parted), qPrintable(told));
    QCOMPARE(told.count(together), 2);
}

void TestBlankImageWriter::refusals()
{
    QFETCH(BlankImageLayout, target);
    QFETCH(bool, refused);
    QCOMPARE(!refusalOf(target).isEmpty(), refused);
    QTemporaryDir dir;
    const WriteResult result
        = writeBlankImage(target, dir.path(), QStringLiteral("X"), true, false);
    QCOMPARE(result.written, !refused);
    if (refused)
        QVERIFY(QDir(dir.path()).isEmpty());
}

void TestBlankImageWriter::typedSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("mb");
    QTest::newRow("10") << "10" << qint64(10);
    QTest::newRow("3") << "3" << qint64(3);
    QTest::newRow("2047") << "2047" << qint64(2047);
    QTest::newRow("blanks") << " 20 " << qint64(20);
    QTest::newRow("0") << "0" << qint64(0);
    QTest::newRow("2") << "2" << qint64(0);
    QTest::newRow("-1") << "-1" << qint64(0);
    QTest::newRow("12ab") << "12ab" << qint64(0);
    QTest::newRow("2048") << "2048" << qint64(0);
    QTest::newRow("99999") << "99999" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("1.5") << "1.5" << qint64(0);
}

void TestBlankImageWriter::typedSizes()
{
    QFETCH(QString, text);
    QFETCH(qint64, mb);
    QCOMPARE(diskMbFromText(text), mb);
}

void TestBlankImageWriter::batchLines_data()
{
    QTest::addColumn<BlankImageLayout>("target");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("floppy") << floppy(1440) << QByteArray("imgmount a DISK.IMG -t floppy\r\n");
    QTest::newRow("bare floppy") << floppy(720, false)
                                 << QByteArray("imgmount 0 DISK.IMG -t floppy -fs none\r\n");
    QTest::newRow("hard disk") << hardDisk({203, 16, 63})
                               << QByteArray("imgmount d DISK.IMG -t hdd\r\n");
    QTest::newRow("geometry") << hardDisk({615, 4, 17})
                              << QByteArray("imgmount d DISK.IMG -t hdd -size 512,17,4,615\r\n");
    QTest::newRow("bare hard disk")
        << hardDisk({20, 16, 63}, false)
        << QByteArray("imgmount 2 DISK.IMG -t hdd -size 512,63,16,20 -fs none\r\n");
}

void TestBlankImageWriter::batchLines()
{
    QFETCH(BlankImageLayout, target);
    QFETCH(QByteArray, line);
    QCOMPARE(batchLine(target, QStringLiteral("DISK.IMG")), line);
    QTemporaryDir dir;
    const WriteResult result
        = writeBlankImage(target, dir.path(), QStringLiteral("disk"), true, false);
    QVERIFY2(result.written, qPrintable(result.failure));
    QCOMPARE(result.batchPath, dir.filePath(QStringLiteral("disk.bat")));
    // The lower-case host name is the same name to DOS.
    QCOMPARE(mvtest::fileBytes(result.batchPath), line);
}

// Names of the user's own: the batch file names the image as a DOS command reads it, or, where
// no command can name it, there is no batch file and the user is told why.
void TestBlankImageWriter::batchFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line"); // empty: no batch file
    QTest::newRow("percent sign") << "100%" << QByteArray("imgmount a 100%%.IMG -t floppy\r\n");
    QTest::newRow("plus sign") << "ab+c" << QByteArray("imgmount a AB+C.IMG -t floppy\r\n");
    QTest::newRow("umlaut") << QStringLiteral("Spiel\u00fc") << QByteArray();
    QTest::newRow("umlaut after a blank") << QStringLiteral("Spiel \u00fc") << QByteArray();
    QTest::newRow("Cyrillic") << QStringLiteral("\u0451\u0436\u0438\u043a") << QByteArray();
    QTest::newRow("euro sign") << QStringLiteral("Sp\u20acl") << QByteArray();
    QTest::newRow("semicolon") << "a;b" << QByteArray();
    QTest::newRow("comma") << "x,y" << QByteArray();
    QTest::newRow("equals sign") << "a=b" << QByteArray();
    QTest::newRow("brackets") << "[x]" << QByteArray();
}

void TestBlankImageWriter::batchFileNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    QTemporaryDir dir;
    const WriteResult result = writeBlankImage(floppy(1440), dir.path(), name, true, false);
    QVERIFY2(result.written, qPrintable(result.failure));
    QVERIFY(QFileInfo::exists(result.imagePath));
    const QString batch = batchPathFor(dir.path(), name);
    if (line.isEmpty()) {
        QVERIFY(result.batchPath.isEmpty());
        QVERIFY(!QFileInfo::exists(batch));
        QVERIFY2(result.failure.contains(QDir::toNativeSeparators(result.imagePath)),
                 qPrintable(result.failure));
    } else {
        QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
        QCOMPARE(result.batchPath, batch);
        QCOMPARE(mvtest::fileBytes(batch), line);
    }
}

// The image is there; the report names the batch file as what it is.
void TestBlankImageWriter::batchFileThatCannotBeWritten()
{
    QTemporaryDir dir;
    const QString batch = dir.filePath(QStringLiteral("Disk.bat"));
    QVERIFY(QDir().mkdir(batch));
    const WriteResult result
        = writeBlankImage(floppy(360), dir.path(), QStringLiteral("Disk"), true, true);
    QVERIFY(result.written);
    QVERIFY(QFileInfo::exists(result.imagePath));
    QCOMPARE(result.failure,
             core::replacePlaceholder(core::replacePlaceholder(batchWriteFailedText(), u"#Path",
                                                               QDir::toNativeSeparators(batch)),
                                      u"#Reason", qt_error_string(EISDIR)));
}

void TestBlankImageWriter::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName"); // empty: refused
    QTest::newRow("plain") << "Game"
                           << "Game.img";
    QTest::newRow("with .img") << "Game.img"
                               << "Game.img";
    QTest::newRow("with .IMG") << "GAME.IMG"
                               << "GAME.IMG";
    QTest::newRow("other dot") << "game.v2"
                               << "game.v2.img";
    QTest::newRow("blank inside") << "My Disk"
                                  << "My Disk.img";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("dot dot") << ".."
                             << "";
    QTest::newRow("slash") << "a/b"
                           << "";
    QTest::newRow("tab") << "a\tb"
                         << "";
    QTest::newRow("newline") << "a\nb"
                             << "";
    // Pasted from a web page: the run refuses to mount a path with such a break.
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "";
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << "";
    // No drive command can hold it, and DOSBox-X's IMGMAKE would end the name there.
    QTest::newRow("double quote") << "My \"Best\" Disk"
                                  << "";
    QTest::newRow("300 characters") << QString(300, u'x') << "";
    QTest::newRow("250 characters") << QString(250, u'x') << QString(250, u'x') + ".img";
}

void TestBlankImageWriter::names()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(nameRefusal(name).isEmpty(), !fileName.isEmpty());
    QTemporaryDir dir;
    const WriteResult result = writeBlankImage(floppy(160), dir.path(), name, true, false);
    QCOMPARE(result.written, !fileName.isEmpty());
    if (fileName.isEmpty()) {
        QVERIFY(!result.failure.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    } else {
        QCOMPARE(QFileInfo(result.imagePath).fileName(), fileName);
        QVERIFY(QFileInfo::exists(result.imagePath));
        QVERIFY(QFileInfo::exists(result.batchPath));
    }
}

// The batch file that follows an image a run put into the user's folder, maybe only at a later
// start: only beside its own image, and never over a file the user put under its name meanwhile.
void TestBlankImageWriter::batchFileFollowsOnlyItsImage_data()
{
    QTest::addColumn<QString>("put"); // the name the run's image got in the folder
    QTest::addColumn<qint64>("size"); // of the image there
    QTest::addColumn<QByteArray>("usersBatch"); // a file under the batch file's name, if any
    QTest::addColumn<bool>("written");
    const qint64 whole = 1440 * 1024;
    QTest::newRow("its image") << "Disk.img" << whole << QByteArray() << true;
    // One of the user's took the image's name meanwhile: the run's went beside it.
    QTest::newRow("put under another name") << "Disk-2.img" << whole << QByteArray() << false;
    QTest::newRow("of another size") << "Disk.img" << whole / 2 << QByteArray() << false;
    QTest::newRow("the user's batch file there")
        << "Disk.img" << whole << QByteArray("mine") << false;
}

void TestBlankImageWriter::batchFileFollowsOnlyItsImage()
{
    QFETCH(QString, put);
    QFETCH(qint64, size);
    QFETCH(QByteArray, usersBatch);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QFile image(dir.filePath(QStringLiteral("Disk.img")));
    QVERIFY(image.open(QIODevice::WriteOnly) && image.resize(size));
    image.close();
    const QString batch = dir.filePath(QStringLiteral("Disk.bat"));
    if (!usersBatch.isEmpty())
        QVERIFY(mvtest::writeFile(batch, usersBatch));
    const QStringList told = writeBatchFileToFollow(
        batchFileToFollow(floppy(1440), QStringLiteral("Disk")), dir.path(), {put});
    QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
    if (written)
        QCOMPARE(mvtest::fileBytes(batch), QByteArray("imgmount a DISK.IMG -t floppy\r\n"));
    else if (!usersBatch.isEmpty())
        QCOMPARE(mvtest::fileBytes(batch), usersBatch);
    else
        QVERIFY(!QFileInfo::exists(batch));
}

void TestBlankImageWriter::existingFiles()
{
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("Old.img"));
    const QString batch = dir.filePath(QStringLiteral("Old.bat"));
    QVERIFY(mvtest::writeFile(image, "old image"));
    QVERIFY(mvtest::writeFile(batch, "old batch"));

    // Not asked: both stay as they were.
    WriteResult result
        = writeBlankImage(floppy(360), dir.path(), QStringLiteral("Old"), true, false);
    QVERIFY(!result.written);
    QVERIFY(result.failure.contains(QStringLiteral("Old.img")));
    QCOMPARE(mvtest::fileBytes(image), QByteArray("old image"));
    QCOMPARE(mvtest::fileBytes(batch), QByteArray("old batch"));

    // Only a batch file of the name is there and none is wanted: the image is written, the batch
    // file left alone.
    QVERIFY(mvtest::writeFile(dir.filePath(QStringLiteral("Other.bat")), "keep"));
    result = writeBlankImage(floppy(360), dir.path(), QStringLiteral("Other"), false, false);
    QVERIFY(result.written);
    QCOMPARE(mvtest::fileBytes(dir.filePath(QStringLiteral("Other.bat"))), QByteArray("keep"));

    // Agreed: both are replaced by whole new files; without -bat the old batch file stays.
    result = writeBlankImage(floppy(360), dir.path(), QStringLiteral("Old"), false, true);
    QVERIFY(result.written);
    QCOMPARE(QFileInfo(image).size(), 360 * 1024);
    QCOMPARE(mvtest::fileBytes(batch), QByteArray("old batch"));
    result = writeBlankImage(floppy(1440), dir.path(), QStringLiteral("Old"), true, true);
    QVERIFY(result.written);
    QCOMPARE(QFileInfo(image).size(), 1440 * 1024);
    QCOMPARE(mvtest::fileBytes(batch), QByteArray("imgmount a OLD.IMG -t floppy\r\n"));
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

// On a disk without nameless files (a FAT stick) a write cut short, as by a kill, leaves its new
// file beside under a name of its own, as large as it got and listed by DOS; writing the image
// again takes it away. Another file's left-over and the user's own look-alikes stay.
void TestBlankImageWriter::writeCutShortLeavesNothingOnceWrittenAgain_data()
{
    QTest::addColumn<bool>("batchFileCut");
    QTest::addRow("image") << false;
    QTest::addRow("batch file") << true;
}

void TestBlankImageWriter::writeCutShortLeavesNothingOnceWrittenAgain()
{
    QFETCH(bool, batchFileCut);
    QTemporaryDir dir;
    const QStringList others {QStringLiteral("Other.img.morvalinth-new-abcdef"),
                              QStringLiteral("Disk.img.morvalinth-new-kept"),
                              QStringLiteral("Disk.img.old")};
    for (const QString &other : others)
        QVERIFY(mvtest::writeFile(dir.filePath(other), "the user's"));
    if (batchFileCut)
        QVERIFY(
            writeBlankImage(floppy(360), dir.path(), QStringLiteral("Disk"), false, false).written);
    QVERIFY(mvtest::cutAtByte(10, [&] {
        if (batchFileCut)
            writeBatchFile(floppy(360), dir.path(), QStringLiteral("Disk"));
        else
            writeBlankImage(floppy(1440), dir.path(), QStringLiteral("Disk"), true, false);
    }));
    const QString cutName = batchFileCut ? QStringLiteral("Disk.bat") : QStringLiteral("Disk.img");
    const QStringList left
        = QDir(dir.path())
              .entryList({cutName + QStringLiteral(".morvalinth-new-??????")}, QDir::Files);
    QCOMPARE(left.size(), 1);

    const WriteResult result
        = writeBlankImage(floppy(1440), dir.path(), QStringLiteral("Disk"), true, batchFileCut);
    QVERIFY2(result.written && result.failure.isEmpty(), qPrintable(result.failure));
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("Disk.img"))).size(), 1440 * 1024);
    QCOMPARE(mvtest::fileBytes(dir.filePath(QStringLiteral("Disk.bat"))),
             QByteArray("imgmount a DISK.IMG -t floppy\r\n"));
    QStringList expected = others;
    expected << QStringLiteral("Disk.bat") << QStringLiteral("Disk.img");
    expected.sort();
    QStringList listed = QDir(dir.path()).entryList(QDir::Files);
    listed.sort();
    QCOMPARE(listed, expected);
}

// A link standing under the image's or the batch file's name is a name taken, one that leads
// nowhere too; replacing it puts the new file in the folder and leaves what it leads to alone.
void TestBlankImageWriter::linksUnderTheNames_data()
{
    QTest::addColumn<QString>("linked"); // the name that is a link
    QTest::addColumn<bool>("leadsNowhere");
    QTest::newRow("image to a user's file") << "Old.img" << false;
    QTest::newRow("batch file to a user's file") << "Old.bat" << false;
    QTest::newRow("image to nothing") << "Old.img" << true;
    QTest::newRow("batch file to nothing") << "Old.bat" << true;
}

void TestBlankImageWriter::linksUnderTheNames()
{
    QFETCH(QString, linked);
    QFETCH(bool, leadsNowhere);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("games"))));
    const QString users = dir.filePath(QStringLiteral("thesis.txt"));
    if (!leadsNowhere)
        QVERIFY(mvtest::writeFile(users, "the user's"));
    const QString folder = dir.filePath(QStringLiteral("games"));
    QVERIFY(QFile::link(users, QDir(folder).filePath(linked)));
    const auto untouched = [&] {
        return leadsNowhere ? !QFileInfo::exists(users)
                            : mvtest::fileBytes(users) == QByteArray("the user's");
    };

    // Not asked: refused as any file there, nothing written.
    WriteResult result = writeBlankImage(floppy(360), folder, QStringLiteral("Old"), true, false);
    QVERIFY(!result.written);
    QVERIFY2(result.failure.contains(linked), qPrintable(result.failure));
    QVERIFY(untouched());

    // Agreed: the link is replaced by the new file, what it leads to stays as it was.
    result = writeBlankImage(floppy(360), folder, QStringLiteral("Old"), true, true);
    QVERIFY2(result.written && result.failure.isEmpty(), qPrintable(result.failure));
    QVERIFY(untouched());
    for (const QString &name : {QStringLiteral("Old.img"), QStringLiteral("Old.bat")}) {
        const QFileInfo written(QDir(folder).filePath(name));
        QVERIFY2(written.isFile() && !written.isSymLink(), qPrintable(name));
    }
    QCOMPARE(QFileInfo(QDir(folder).filePath(QStringLiteral("Old.img"))).size(), 360 * 1024);
}

void TestBlankImageWriter::unwritableFolders()
{
    QTemporaryDir dir;
    WriteResult result = writeBlankImage(floppy(160), dir.filePath(QStringLiteral("missing")),
                                         QStringLiteral("A"), false, false);
    QVERIFY(!result.written);
    QVERIFY(result.failure.contains(QStringLiteral("missing")));

    // A folder the system refuses to write in, even to root: the failure carries its reason.
    if (QFileInfo(QStringLiteral("/proc")).isDir()) {
        result = writeBlankImage(floppy(160), QStringLiteral("/proc"), QStringLiteral("A"), false,
                                 false);
        QVERIFY(!result.written);
        QVERIFY2(result.failure.contains(QStringLiteral("could not be written: ")),
                 qPrintable(result.failure));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/A.img")));
    }

    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    result = writeBlankImage(floppy(160), locked, QStringLiteral("A"), false, false);
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (QFileInfo(locked).isWritable() && ::geteuid() == 0)
        QSKIP("root writes anywhere");
    QVERIFY(!result.written);
    QVERIFY(!result.failure.isEmpty());
    QVERIFY(QDir(locked).isEmpty());
}

void TestBlankImageWriter::noFileSystem()
{
    // A bare disk is zeros through and through but for its boot sector's mark (for a hard disk
    // an empty partition table), still of its full size, and a disk image by its bytes.
    for (const BlankImageLayout &target : {floppy(1440, false), hardDisk({20, 16, 63}, false)}) {
        QTemporaryDir dir;
        const WriteResult result
            = writeBlankImage(target, dir.path(), QStringLiteral("B"), false, false);
        QVERIFY(result.written);
        const QByteArray b = mvtest::fileBytes(result.imagePath);
        QCOMPARE(qint64(b.size()), imageBytes(target));
        QCOMPARE(b.mid(510, 2), QByteArray("\x55\xAA"));
        QCOMPARE(b.count('\0'), b.size() - 2);
        QCOMPARE(mounting::imageFault(result.imagePath,
                                      target.kind == ImageKind::Floppy
                                          ? mounting::ImageMedium::Floppy
                                          : mounting::ImageMedium::HardDisk),
                 mounting::ImageFault::None);
    }
}

MV_TEST_MAIN(TestBlankImageWriter)

#include "tst_blankimagewriter.moc"
