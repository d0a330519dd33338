// A game's own line may add only an image the user chose for the game on its drive pages, and
// every image a page offers or a run mounts is judged by its bytes with one judge: a file that
// lies beside a chosen image is none of the game's, whether it is the user's document, a letter of
// a floppy's size or a real disk image of theirs. A cue sheet brings only tracks beside it that
// hold what its FILE lines say, read to its end.
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

#include "common/DiskImages.h"
#include "common/MountFixtures.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "mounting/ImageContent.h"
#include "mounting/ImageMounts.h"
#include "mounting/ImageScan.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"

using namespace mounting;

namespace {

// A second of silence as a sound file holds it, with its RIFF header.
QByteArray waveFile()
{
    QByteArray wave("RIFF\x24\x10\x00\x00WAVEfmt ", 16);
    wave.append(QByteArray(4096, '\0'));
    return wave;
}

// A sector of 512 bytes with a FAT parameter block of `sectors` sectors and no boot mark.
QByteArray parameterBlock(quint16 sectors)
{
    QByteArray b(512, '\0');
    b[0] = char(0xEB);
    b[1] = 0x3C;
    b[2] = char(0x90);
    qToLittleEndian<quint16>(512, b.data() + 11);
    b[13] = 1;
    qToLittleEndian<quint16>(1, b.data() + 14);
    b[16] = 2;
    qToLittleEndian<quint16>(224, b.data() + 17);
    qToLittleEndian<quint16>(sectors, b.data() + 19);
    b[21] = char(0xF0);
    return b;
}

} // namespace

class TestImagesBeside : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    QString m_docs; // the user's documents, where the game's floppy and CD lie
    QString m_game; // the game's folder, drive C

    QString at(const QString &name) const { return m_docs + u'/' + name; }

    QStringList drivePages() const
    {
        return {QStringLiteral("mount c \"%1\"").arg(m_game),
                QStringLiteral("imgmount a \"%1\" -t floppy").arg(at(QStringLiteral("DISK1.IMG"))),
                QStringLiteral("imgmount d \"%1\" -t iso").arg(at(QStringLiteral("GAME.ISO")))};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        m_docs = QFileInfo(m_temp.path()).canonicalFilePath() + QStringLiteral("/Documents");
        m_game = QFileInfo(m_temp.path()).canonicalFilePath() + QStringLiteral("/game");
        QVERIFY(QDir().mkpath(m_game));
        QVERIFY(QDir().mkpath(at(QStringLiteral("PRIV"))));
        QVERIFY(mvtest::makeFat12Floppy(at(QStringLiteral("DISK1.IMG")), {}));
        QVERIFY(mvtest::makeFat12Floppy(at(QStringLiteral("DISK2.IMG")), {}));
        QVERIFY(mvtest::makeFat12Floppy(at(QStringLiteral("BACKUP.IMA")), {}));
        QVERIFY(mvtest::makeFat16HardDisk(at(QStringLiteral("HARD.IMG")), {}));
        QVERIFY(mvtest::makeIso9660(at(QStringLiteral("GAME.ISO")), {{"A.TXT", "a"}}));
        QVERIFY(mvtest::makeIso9660(at(QStringLiteral("MYFILES.ISO")), {{"A.TXT", "a"}}));
        QVERIFY(mvtest::makeIso9660(at(QStringLiteral("DATA.BIN")), {{"A.TXT", "a"}}));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("TRACK02.WAV")), waveFile()));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("NOISE.WAV")), QByteArray(4096, '\1')));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("KEYS.BIN")), QByteArray(1000, 'k')));
        const QByteArray report = "A report of the user's own.\r\n";
        QVERIFY(mvtest::writeFile(at(QStringLiteral("REPORT.DOC")), report));
        // A document whose size is that of a floppy, and one renamed as an image of each kind.
        QVERIFY(mvtest::writeFile(at(QStringLiteral("PHOTO.JPG")), QByteArray(1474560, 'j')));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("LETTER.IMG")), QByteArray(737280, 'l')));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("REPORT.IMG")), report.repeated(100)));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("REPORT.ISO")), report.repeated(2000)));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("FAKE.IMG")), "not a disk at all"));
        QVERIFY(mvtest::makeFat12Floppy(at(QStringLiteral("ZWEITE Ä.IMG")), {}));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("FÄLSCHUNG.IMG")), "not a disk at all"));
        QVERIFY(mvtest::makeFat12Floppy(at(QStringLiteral("PRIV/SCAN.IMG")), {}));
        QVERIFY(mvtest::makeFat12Floppy(m_game + QStringLiteral("/OWN.IMG"), {}));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/NOTES.IMG"), QByteArray(737280, 'n')));
        QVERIFY(QFile::link(at(QStringLiteral("DISK2.IMG")), at(QStringLiteral("LINK.IMG"))));
        QVERIFY(::mkfifo(QFile::encodeName(at(QStringLiteral("FIFO.ISO"))).constData(), 0600) == 0);
        QVERIFY(QDir().mkpath(at(QStringLiteral("FOLDER.IMG"))));
        const QByteArray track2 = "  TRACK 02 AUDIO\r\n    INDEX 01 00:00:00\r\n";
        const auto sheet = [&](const char *name, const QByteArray &second,
                               const QByteArray &between = {}) {
            return mvtest::writeFile(at(QLatin1String(name)),
                                     "FILE \"DATA.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                     "    INDEX 01 00:00:00\r\n"
                                         + between + "FILE \"" + second + "\" WAVE\r\n" + track2);
        };
        QVERIFY(sheet("GOOD.CUE", "TRACK02.WAV"));
        QVERIFY(sheet("DOC.CUE", "REPORT.DOC"));
        QVERIFY(sheet("UP.CUE", "../TRACK02.WAV"));
        QVERIFY(sheet("SUB.CUE", "PRIV/TRACK02.WAV"));
        QVERIFY(sheet("ABS.CUE", QFile::encodeName(at(QStringLiteral("TRACK02.WAV")))));
        QVERIFY(sheet("LINKED.CUE", "LINK.WAV"));
        QVERIFY(sheet("NOISE.CUE", "NOISE.WAV"));
        // A sheet of Latin-1 naming its track, which lies beside it, by the same bytes.
        QVERIFY(mvtest::writeFile(at(QStringLiteral("LATIN.WAV")), waveFile()));
        QCOMPARE(::rename(QFile::encodeName(at(QStringLiteral("LATIN.WAV"))).constData(),
                          (QFile::encodeName(m_docs) + "/M\xfcSIK.WAV").constData()),
                 0);
        QVERIFY(sheet("LATIN.CUE", "M\xfcSIK.WAV"));
        // A long sheet whose track above it comes after the first 64 KiB.
        QVERIFY(sheet("LATE.CUE", "../TRACK02.WAV",
                      QByteArray("REM a remark that makes the sheet long\r\n").repeated(1900)));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("KEYS.CUE")),
                                  "FILE \"DATA.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                  "    INDEX 01 00:00:00\r\nFILE \"KEYS.BIN\" BINARY\r\n"
                                  "  TRACK 02 MODE1/2048\r\n    INDEX 01 00:00:00\r\n"));
        QVERIFY(QFile::link(at(QStringLiteral("REPORT.DOC")), at(QStringLiteral("LINK.WAV"))));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("EMPTY.CUE")), "REM nothing\r\n"));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("HUGE.CUE")),
                                  QByteArray("FILE \"DATA.BIN\" BINARY\r\n")
                                      + QByteArray(kMaxCueSheetBytes, ' ')));
    }

    // The one judge of an image's bytes, for each kind a line or a page mounts.
    void judgedByItsBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // written to a file of that name; empty: made above
        QTest::addColumn<ImageMedium>("medium");
        QTest::addColumn<ImageFault>("fault");
        const auto row = [](const char *what, const char *name, const QByteArray &bytes,
                            ImageMedium medium, ImageFault fault) {
            QTest::newRow(what) << QString::fromLatin1(name) << bytes << medium << fault;
        };
        const QByteArray none;
        QByteArray marked(1474560, '\0');
        marked[510] = char(0x55);
        marked[511] = char(0xAA);
        QByteArray described(1474560, '\0');
        described.replace(0, 512, parameterBlock(2880));
        QByteArray misdescribed(1474560, '\0');
        misdescribed.replace(0, 512, parameterBlock(1440));
        QByteArray odd(1536000, '\0');
        odd[510] = char(0x55);
        odd[511] = char(0xAA);
        QByteArray footer(4 * 1024 * 1024, '\0');
        footer.replace(footer.size() - 512, 8, "conectix");
        QByteArray raw(20 * 2352, '\0');
        raw.replace(16 * 2352 + 16, 6,
                    "\x01"
                    "CD001");
        row("a FAT floppy", "DISK1.IMG", none, ImageMedium::Floppy, ImageFault::None);
        row("a FAT floppy, of any kind of disk", "DISK1.IMG", none, ImageMedium::Disk,
            ImageFault::None);
        row("a floppy of the user's", "BACKUP.IMA", none, ImageMedium::Floppy, ImageFault::None);
        row("a partitioned hard disk", "HARD.IMG", none, ImageMedium::HardDisk, ImageFault::None);
        row("a hard disk as a floppy", "HARD.IMG", none, ImageMedium::Floppy,
            ImageFault::WrongBytes);
        row("a CD", "GAME.ISO", none, ImageMedium::Cd, ImageFault::None);
        row("a CD as a floppy", "GAME.ISO", none, ImageMedium::Floppy, ImageFault::WrongName);
        row("a floppy as a CD", "DISK1.IMG", none, ImageMedium::Cd, ImageFault::WrongBytes);
        row("a letter of a floppy's size", "LETTER.IMG", none, ImageMedium::Floppy,
            ImageFault::WrongBytes);
        row("a letter of a floppy's size, of any kind of disk", "LETTER.IMG", none,
            ImageMedium::Disk, ImageFault::WrongBytes);
        row("a text file of 17 bytes", "FAKE.IMG", none, ImageMedium::Floppy,
            ImageFault::WrongBytes);
        row("a text file as a hard disk", "FAKE.IMG", none, ImageMedium::HardDisk,
            ImageFault::WrongBytes);
        row("a floppy's size with the boot mark alone", "MARKED.IMG", marked, ImageMedium::Floppy,
            ImageFault::None);
        row("a parameter block that agrees with the size", "BPB.IMG", described,
            ImageMedium::Floppy, ImageFault::None);
        row("a parameter block of another size", "HALF.IMG", misdescribed, ImageMedium::Floppy,
            ImageFault::WrongBytes);
        row("the boot mark on no floppy's size", "ODD.IMG", odd, ImageMedium::Floppy,
            ImageFault::WrongBytes);
        row("an empty partition table", "ODD.IMG", odd, ImageMedium::HardDisk, ImageFault::None);
        row("a hard disk's size of zeros", "ZERO.IMG", QByteArray(4 * 1024 * 1024, '\0'),
            ImageMedium::HardDisk, ImageFault::WrongBytes);
        row("a fixed virtual disk", "DISK.VHD", footer, ImageMedium::HardDisk, ImageFault::None);
        row("a PCjr cartridge", "GAME.JRC",
            QByteArray("PCjr Cartridge image file\r\n").leftJustified(1024, '\0'),
            ImageMedium::Floppy, ImageFault::None);
        row("a text named as a cartridge", "TEXT.JRC", QByteArray(1024, 't'), ImageMedium::Floppy,
            ImageFault::WrongBytes);
        row("a CD of raw sectors", "RAW.BIN", raw, ImageMedium::Cd, ImageFault::None);
        row("a document named as a CD", "REPORT.ISO", none, ImageMedium::Cd,
            ImageFault::WrongBytes);
        row("a document", "REPORT.DOC", none, ImageMedium::Disk, ImageFault::WrongName);
        row("a link", "LINK.IMG", none, ImageMedium::Floppy, ImageFault::NotPlainFile);
        row("a FIFO", "FIFO.ISO", none, ImageMedium::Cd, ImageFault::NotPlainFile);
        row("a folder", "FOLDER.IMG", none, ImageMedium::Floppy, ImageFault::NotPlainFile);
        row("a cue sheet of real tracks", "GOOD.CUE", none, ImageMedium::Cd, ImageFault::None);
        row("a cue sheet with a key file as a track", "KEYS.CUE", none, ImageMedium::Cd,
            ImageFault::BadTrack);
        row("a cue sheet with no track", "EMPTY.CUE", none, ImageMedium::Cd, ImageFault::NoTrack);
        row("a cue sheet larger than any", "HUGE.CUE", none, ImageMedium::Cd,
            ImageFault::SheetTooLarge);
    }

    void judgedByItsBytes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(ImageMedium, medium);
        QFETCH(ImageFault, fault);
        if (!bytes.isEmpty())
            QVERIFY(mvtest::writeFile(at(name), bytes));
        QCOMPARE(imageFault(at(name), medium), fault);
    }

    // The floppy page lists only floppies; the CD page only CDs and cue sheets.
    void theListsOfferOnlyImages()
    {
        const QStringList floppies = allImageFilesInFolder(m_docs, 0);
        for (const char *name : {"DISK1.IMG", "DISK2.IMG", "BACKUP.IMA"})
            QVERIFY2(floppies.contains(QLatin1String(name)), qPrintable(floppies.join(u' ')));
        for (const char *name : {"FAKE.IMG", "LETTER.IMG", "REPORT.IMG", "LINK.IMG", "FOLDER.IMG"})
            QVERIFY2(!floppies.contains(QLatin1String(name)), qPrintable(floppies.join(u' ')));
        const QStringList cds = allImageFilesInFolder(m_docs, 3);
        QVERIFY2(cds.contains(QStringLiteral("GAME.ISO"))
                     && !cds.contains(QStringLiteral("REPORT.ISO")),
                 qPrintable(cds.join(u' ')));
    }

    // A stored choice that is no image is left out of the drive and told before the run: no
    // emulator is handed it.
    void aChosenFileThatIsNoImageIsLeftOut()
    {
        mvtest::MountWorld w({});
        w.game.DrivesMntType[0] = 2;
        w.game.ImgMntType[0] = QStringLiteral("file");
        w.game.ImgMntPathname[0] = m_docs;
        w.game.ImgMntFloppy[0] = QStringLiteral("FAKE.IMG");
        w.game.ImgMntFloppy[1] = QStringLiteral("DISK1.IMG");
        addImageDrive(w.state, w.in, 0);
        const QString lines = w.state.allLines().join(u'\n');
        const QString told = w.state.problems.join(u'\n');
        QVERIFY2(!lines.contains(QLatin1String("FAKE.IMG"))
                     && lines.contains(QLatin1String("DISK1.IMG")),
                 qPrintable(lines));
        QVERIFY2(told.contains(QLatin1String("FAKE.IMG\" holds no floppy image")),
                 qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("Untick it")), qPrintable(told));
    }

    // A hard disk chosen for drive C that DOSBox 0.74-3 and Staging refuse as a DOS drive, and
    // would say so only inside DOS: one of FAT32 (as DOSBox-X's IMGMAKE makes of 4 GB and more),
    // given a geometry or not, and one whose size is no whole number of cylinders of 16 heads and
    // 63 sectors (as IMGMAKE's ST-251 preset makes it), given none. The run leaves it out and
    // says why; DOSBox-X mounts both, and a booted disk is not read as a drive.
    void aHardDiskTheEmulatorRefusesIsLeftOut_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("sized");
        QTest::addColumn<bool>("booted");
        QTest::addColumn<QString>("told"); // empty: mounted
        const int plain = int(core::EmulatorVariant::DOSBox);
        const int staging = int(core::EmulatorVariant::Staging);
        const int x = int(core::EmulatorVariant::Dbx);
        const QString fat32 = QStringLiteral("FAT32 file system");
        const QString geometry = QStringLiteral("cannot tell its geometry");
        QTest::newRow("0.74-3, FAT32") << plain << "FAT32.IMG" << false << false << fat32;
        QTest::newRow("0.74-3, FAT32, sized") << plain << "FAT32.IMG" << true << false << fat32;
        QTest::newRow("Staging, FAT32") << staging << "FAT32.IMG" << false << false << fat32;
        QTest::newRow("Staging, FAT32, sized") << staging << "FAT32.IMG" << true << false << fat32;
        QTest::newRow("DOSBox-X, FAT32") << x << "FAT32.IMG" << false << false << QString();
        QTest::newRow("no emulator known, FAT32")
            << int(core::EmulatorVariant::None) << "FAT32.IMG" << false << false << QString();
        QTest::newRow("0.74-3, FAT32, booted")
            << plain << "FAT32.IMG" << false << true << QString();
        QTest::newRow("0.74-3, odd size") << plain << "ODD.IMG" << false << false << geometry;
        QTest::newRow("Staging, odd size") << staging << "ODD.IMG" << false << false << geometry;
        QTest::newRow("0.74-3, odd size, sized")
            << plain << "ODD.IMG" << true << false << QString();
        QTest::newRow("DOSBox-X, odd size") << x << "ODD.IMG" << false << false << QString();
        QTest::newRow("0.74-3, whole cylinders")
            << plain << "HARD.IMG" << false << false << QString();
        QTest::newRow("Staging, whole cylinders")
            << staging << "HARD.IMG" << false << false << QString();
    }

    void aHardDiskTheEmulatorRefusesIsLeftOut()
    {
        QFETCH(int, variant);
        QFETCH(QString, image);
        QFETCH(bool, sized);
        QFETCH(bool, booted);
        QFETCH(QString, told);
        QFile::remove(at(QStringLiteral("FAT32.IMG")));
        QFile::remove(at(QStringLiteral("ODD.IMG")));
        QVERIFY(QFile::copy(at(QStringLiteral("HARD.IMG")), at(QStringLiteral("FAT32.IMG"))));
        QByteArray fat32 = mvtest::fileBytes(at(QStringLiteral("FAT32.IMG")));
        // A FAT32 volume's parameter block gives its FAT's size in 32 bits alone.
        fat32[0x1BE + 4] = char(0x0C);
        fat32[63 * 512 + 22] = 0;
        fat32[63 * 512 + 23] = 0;
        fat32[63 * 512 + 36] = 40;
        QVERIFY(mvtest::writeFile(at(QStringLiteral("FAT32.IMG")), fat32));
        QVERIFY(QFile::copy(at(QStringLiteral("HARD.IMG")), at(QStringLiteral("ODD.IMG"))));
        QFile odd(at(QStringLiteral("ODD.IMG")));
        QVERIFY(odd.resize(odd.size() + 17 * 512));

        mvtest::MountWorld w({});
        w.in.emulator.variant = core::EmulatorVariant(variant);
        w.game.DrivesMntType[1] = 2;
        w.game.ImgMntType[1] = QStringLiteral("file");
        w.game.ImgMntPathname[1] = m_docs;
        w.game.ImgMntHdd[0] = image;
        w.game.ImgBoot = booted ? QStringLiteral("1") : QStringLiteral("n");
        w.game.UseSizeParamsimg[1] = sized;
        w.game.ImgBps[1] = QStringLiteral("512");
        w.game.ImgSectors[1] = QStringLiteral("63");
        w.game.ImgHeads[1] = QStringLiteral("16");
        w.game.ImgCylinders[1] = QStringLiteral("10");
        addImageDrive(w.state, w.in, 1);
        const QString lines = w.state.allLines().join(u'\n');
        const QString problems = w.state.problems.join(u'\n');
        if (told.isEmpty()) {
            QVERIFY2(lines.contains(image), qPrintable(lines));
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
            return;
        }
        QVERIFY2(!lines.contains(image), qPrintable(lines));
        QVERIFY2(problems.startsWith(QStringLiteral("Drive C: leaves out \"%1\"").arg(image))
                     && problems.contains(told) && problems.contains(QLatin1String("DOSBox-X")),
                 qPrintable(problems));
    }

    // A game's own line that mounts such a disk as a DOS drive mounts nothing in 0.74-3 and
    // Staging, which say so only inside DOS ("Can't create drive from file.", "Could not extract
    // drive geometry from image."), and the lines after it miss the drive: told, the line kept.
    // A line without -t mounts a hard disk there, a floppy image too; a BIOS drive (-fs none)
    // has no file system they read.
    void anOwnLineToAHardDiskTheEmulatorRefusesIsTold_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("line"); // %1: the documents folder
        QTest::addColumn<QString>("told"); // empty: not told
        const int plain = int(core::EmulatorVariant::DOSBox);
        const int staging = int(core::EmulatorVariant::Staging);
        const int x = int(core::EmulatorVariant::Dbx);
        const QString fat32 = QStringLiteral("FAT32 file system");
        const QString geometry = QStringLiteral("give it with -size in the line");
        QTest::newRow("0.74-3, FAT32") << plain << "imgmount d \"%1/OWN32.IMG\" -t hdd" << fat32;
        QTest::newRow("0.74-3, FAT32, no type") << plain << "imgmount D: %1/OWN32.IMG" << fat32;
        QTest::newRow("Staging, FAT32, sized")
            << staging << "IMGMOUNT c \"%1/OWN32.IMG\" -t hdd -size 512,63,16,10" << fat32;
        QTest::newRow("DOSBox-X, FAT32") << x << "imgmount d \"%1/OWN32.IMG\" -t hdd"
                                         << "";
        QTest::newRow("no emulator known, FAT32")
            << int(core::EmulatorVariant::None) << "imgmount d \"%1/OWN32.IMG\" -t hdd"
            << "";
        QTest::newRow("0.74-3, FAT32 as a BIOS drive")
            << plain << "imgmount 2 \"%1/OWN32.IMG\" -t hdd -fs none"
            << "";
        QTest::newRow("0.74-3, odd size")
            << plain << "imgmount d \"%1/OWNODD.IMG\" -t hdd" << geometry;
        QTest::newRow("Staging, odd size, sized")
            << staging << "imgmount d \"%1/OWNODD.IMG\" -t hdd -size 512,63,16,10"
            << "";
        QTest::newRow("0.74-3, a floppy without a type")
            << plain << "imgmount a \"%1/DISK1.IMG\"" << geometry;
        QTest::newRow("0.74-3, a floppy") << plain << "imgmount a \"%1/DISK1.IMG\" -t floppy"
                                          << "";
        QTest::newRow("0.74-3, whole cylinders") << plain << "imgmount d \"%1/HARD.IMG\" -t hdd"
                                                 << "";
        QTest::newRow("0.74-3, a remark") << plain << "rem imgmount d \"%1/OWN32.IMG\""
                                          << "";
    }

    void anOwnLineToAHardDiskTheEmulatorRefusesIsTold()
    {
        QFETCH(int, variant);
        QFETCH(QString, line);
        QFETCH(QString, told);
        QVERIFY(mvtest::makeFat32HardDisk(at(QStringLiteral("OWN32.IMG"))));
        QFile::remove(at(QStringLiteral("OWNODD.IMG")));
        QVERIFY(QFile::copy(at(QStringLiteral("HARD.IMG")), at(QStringLiteral("OWNODD.IMG"))));
        QFile odd(at(QStringLiteral("OWNODD.IMG")));
        QVERIFY(odd.resize(odd.size() + 17 * 512));
        line = line.arg(m_docs);
        EmulatorFacts emulator;
        emulator.variant = core::EmulatorVariant(variant);
        const QString text = ownHardDiskRefusal(line, m_docs, emulator);
        if (told.isEmpty()) {
            QVERIFY2(text.isEmpty(), qPrintable(text));
            return;
        }
        QVERIFY2(text.startsWith(QStringLiteral("The line \"%1\" mounts no drive").arg(line))
                     && text.contains(told) && text.contains(QLatin1String("DOSBox-X")),
                 qPrintable(text));
    }

    // An image chosen on the floppy page whose name the list holds in the other form of its
    // letters than the disk (a Mac keeps them decomposed) is the disk's file: judged by its bytes
    // as its twin is, left out and told when it is no image, and the game's own line that names
    // the file as the disk has it mounts what the user chose.
    void choicesStoredInTheOtherForm_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<bool>("isImage");
        QTest::newRow("a floppy") << QStringLiteral("ZWEITE Ä.IMG") << true;
        QTest::newRow("a file that is no floppy") << QStringLiteral("FÄLSCHUNG.IMG") << false;
    }
    void choicesStoredInTheOtherForm()
    {
        QFETCH(QString, onDisk);
        QFETCH(bool, isImage);
        const QString stored = onDisk.normalized(QString::NormalizationForm_D);
        QVERIFY(!QFileInfo::exists(at(stored)));
        const auto floppyPage = [this, &stored](mvtest::MountWorld &w) {
            w.game.DrivesMntType[0] = 2;
            w.game.ImgMntType[0] = QStringLiteral("file");
            w.game.ImgMntPathname[0] = m_docs;
            w.game.ImgMntFloppy[0] = stored;
        };
        mvtest::MountWorld pages({});
        floppyPage(pages);
        addImageDrive(pages.state, pages.in, 0);
        const QString lines = pages.state.allLines().join(u'\n');
        const QString told = pages.state.problems.join(u'\n');
        QVERIFY2(lines.contains(at(onDisk)) == isImage, qPrintable(lines));
        QVERIFY2(told.contains(QLatin1String("holds no floppy image")) == !isImage,
                 qPrintable(told));

        const QString line = QStringLiteral("imgmount b \"%1\" -t floppy").arg(at(onDisk));
        mvtest::MountWorld own({});
        floppyPage(own);
        own.game.Autoexec[0] = line;
        own.state.lines = drivePages();
        const QStringList kept = guardSystemLocations(own.state, own.game, {}, SandboxHolds::No);
        QCOMPARE(kept.at(0), isImage ? line : QString());
        const QString problems = own.state.problems.join(u'\n');
        QVERIFY2(isImage ? problems.isEmpty()
                         : problems.contains(QLatin1String("holds no floppy image")),
                 qPrintable(problems));
    }

    // Each file a game's own line names, in every mode: only what the user chose, if it is an
    // image.
    void onlyWhatTheUserChose_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("ticked"); // further images ticked on the floppy page
        QTest::addColumn<int>("reason"); // -1: kept
        QTest::addColumn<ImageFault>("fault");
        QTest::addColumn<QString>("told");
        const int kept = -1;
        const int notChosen = int(LeftOutReason::NotChosen);
        const int notImage = int(LeftOutReason::NotAnImage);
        const auto row = [](const char *name, const char *line, const QStringList &ticked,
                            int reason, ImageFault fault, const char *told) {
            QTest::newRow(name) << QString::fromLatin1(line) << ticked << reason << fault
                                << QString::fromLatin1(told);
        };
        const QStringList none;
        const ImageFault ok = ImageFault::None;
        const char *tick = "is not chosen for this game; tick it in the floppy page's image list";
        row("a second floppy not ticked", "imgmount b \"%1/DISK2.IMG\" -t floppy", none, notChosen,
            ok, tick);
        row("the user's backup floppy", "imgmount b \"%1/BACKUP.IMA\" -t floppy", none, notChosen,
            ok, tick);
        row("a letter of a floppy's size", "imgmount b \"%1/LETTER.IMG\" -t floppy", none,
            notChosen, ok, tick);
        row("the user's CD", "imgmount e \"%1/MYFILES.ISO\" -t iso", none, notChosen, ok,
            "tick it in the CD-ROM page's image list");
        row("a hard disk", "imgmount 2 \"%1/HARD.IMG\" -t hdd -fs none", none, notChosen, ok,
            "choose it as the image of drive C or D");
        row("a booted floppy", "boot \"%1/DISK2.IMG\"", none, notChosen, ok, tick);
        row("a CD by its cue sheet", "imgmount e \"%1/GOOD.CUE\" -t iso", none, notChosen, ok,
            "CD-ROM page");
        row("a document", "imgmount b \"%1/REPORT.DOC\" -t floppy", none, notChosen, ok, tick);
        row("a link", "imgmount b \"%1/LINK.IMG\" -t floppy", none, notChosen, ok, tick);
        row("a floppy in a subfolder", "imgmount b \"%1/PRIV/SCAN.IMG\" -t floppy", none, notChosen,
            ok, "choose its folder on the floppy page");
        row("a second floppy ticked", "imgmount b \"%1/DISK2.IMG\" -t floppy",
            {QStringLiteral("DISK2.IMG")}, kept, ok, "");
        row("a second floppy ticked, booted", "boot \"%1/DISK2.IMG\"",
            {QStringLiteral("DISK2.IMG")}, kept, ok, "");
        row("the drive page's own floppy once more", "imgmount b \"%1/DISK1.IMG\" -t floppy", none,
            kept, ok, "");
        row("a ticked file that is no floppy", "imgmount b \"%1/LETTER.IMG\" -t floppy",
            {QStringLiteral("LETTER.IMG")}, notImage, ImageFault::WrongBytes,
            "holds no floppy image");
        row("the drive page's floppy as a CD", "imgmount e \"%1/DISK1.IMG\" -t iso", none, notImage,
            ImageFault::WrongBytes, "holds no CD image");
        row("a floppy on the game's drive", "imgmount b \"<game>/OWN.IMG\" -t floppy", none, kept,
            ok, "");
        row("a letter on the game's drive", "imgmount b \"<game>/NOTES.IMG\" -t floppy", none,
            notImage, ImageFault::WrongBytes, "holds no floppy image");
    }

    void onlyWhatTheUserChose()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, ticked);
        QFETCH(int, reason);
        QFETCH(ImageFault, fault);
        QFETCH(QString, told);
        line = line.arg(m_docs).replace(QLatin1String("<game>"), m_game);
        QStringList chosen;
        for (const QString &name : std::as_const(ticked))
            chosen << at(name);
        for (const SandboxHolds holds : {SandboxHolds::No, SandboxHolds::Yes}) {
            const QList<LeftOutLine> out
                = ownLinesLeftOut({line}, {}, {}, holds, gamePlaces(drivePages(), chosen));
            QCOMPARE(out.size(), reason < 0 ? 0 : 1);
            if (reason >= 0) {
                QCOMPARE(int(out.first().reason), reason);
                QCOMPARE(out.first().fault, fault);
            }
        }
        // The run's whole guard tells it before the run, with the line and the way out; the
        // images ticked on the floppy page are the game's own.
        mvtest::MountWorld w({});
        w.game.Autoexec[0] = line;
        w.game.DrivesMntType[0] = 2;
        w.game.ImgMntType[0] = QStringLiteral("file");
        w.game.ImgMntPathname[0] = m_docs;
        w.game.ImgMntFloppy[0] = QStringLiteral("DISK1.IMG");
        for (qsizetype i = 0; i < ticked.size(); ++i)
            w.game.ImgMntFloppy[std::size_t(i + 1)] = ticked.at(i);
        w.state.lines = drivePages();
        const QStringList kept = guardSystemLocations(w.state, w.game, {}, SandboxHolds::No);
        QCOMPARE(kept.at(0), reason < 0 ? line : QString());
        const QString problems = w.state.problems.join(u'\n');
        if (reason < 0) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        } else {
            QVERIFY2(problems.contains(line) && problems.contains(told), qPrintable(problems));
            QVERIFY2(problems.contains(QLatin1String("left out")), qPrintable(problems));
        }
    }

    // A cue sheet's tracks are plain track files beside it that hold what their FILE lines say,
    // whoever chose the sheet, read to its end; a drive page's CD whose sheet names anything else
    // is left out and told.
    void cueSheetTracks_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<TrackFault>("fault");
        QTest::addColumn<QString>("track");
        QTest::newRow("tracks beside it") << "GOOD.CUE" << TrackFault::None << "";
        QTest::newRow("a document") << "DOC.CUE" << TrackFault::WrongName << "REPORT.DOC";
        QTest::newRow("a track above") << "UP.CUE" << TrackFault::NotBeside << "../TRACK02.WAV";
        QTest::newRow("a track below") << "SUB.CUE" << TrackFault::NotBeside << "PRIV/TRACK02.WAV";
        QTest::newRow("an absolute track") << "ABS.CUE" << TrackFault::NotBeside << "TRACK02.WAV";
        QTest::newRow("a link") << "LINKED.CUE" << TrackFault::NotPlainFile << "LINK.WAV";
        QTest::newRow("a track named in Latin-1")
            << "LATIN.CUE" << TrackFault::NameNotUtf8 << "M\uFFFDSIK.WAV";
        QTest::newRow("a key file of no track's size")
            << "KEYS.CUE" << TrackFault::WrongBytes << "KEYS.BIN";
        QTest::newRow("audio without a sound file's header")
            << "NOISE.CUE" << TrackFault::WrongBytes << "NOISE.WAV";
        QTest::newRow("a track above, late in a long sheet")
            << "LATE.CUE" << TrackFault::NotBeside << "../TRACK02.WAV";
    }

    void cueSheetTracks()
    {
        QFETCH(QString, sheet);
        QFETCH(TrackFault, fault);
        QFETCH(QString, track);
        const QList<CueTrack> tracks = cueSheetTrackFiles(at(sheet));
        QCOMPARE(tracks.size(), 2);
        QCOMPARE(tracks.at(0).path, at(QStringLiteral("DATA.BIN")));
        QCOMPARE(tracks.at(1).fault, fault);
        if (fault == TrackFault::None)
            QCOMPARE(tracks.at(1).path, at(QStringLiteral("TRACK02.WAV")));
        else
            QVERIFY(tracks.at(1).path.isEmpty());

        // The drive pages' own CD.
        mvtest::MountWorld w({});
        w.state.lines = {QStringLiteral("imgmount d \"%1\" -t iso").arg(at(sheet))};
        guardSystemLocations(w.state, w.game, {}, SandboxHolds::Yes);
        QCOMPARE(w.state.lines.isEmpty(), fault != TrackFault::None);
        if (fault != TrackFault::None)
            QVERIFY2(w.state.problems.join(u'\n').contains(track),
                     qPrintable(w.state.problems.join(u'\n')));
        if (fault == TrackFault::NameNotUtf8)
            QVERIFY2(w.state.problems.join(u'\n').contains(u"(UTF-8)"),
                     qPrintable(w.state.problems.join(u'\n')));
    }

    // A track is found by its name as the emulator of the run finds it, each found by running it:
    // DOSBox 0.74-3 and DOSBox-X open only the very name, Staging also one that differs in the
    // letters A to Z only; none folds another letter's case or takes another letter form. A name
    // the emulator cannot open is a track that is not there, told before the run.
    void trackNamesAsTheEmulatorFindsThem_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("file");
        QTest::addColumn<core::CueTrackNames>("names");
        QTest::addColumn<bool>("found");
        const auto exact = core::CueTrackNames::Exact;
        const auto folded = core::CueTrackNames::AsciiCaseFolded;
        const QString nfc = QStringLiteral("sp\u00FCr.iso");
        const QString nfd = QStringLiteral("spu\u0308r.iso");
        struct Row
        {
            const char *name;
            QString written;
            QString file;
        };
        const QList<Row> rows = {
            {"the very name", QStringLiteral("game.iso"), QStringLiteral("game.iso")},
            {"capitals for small letters", QStringLiteral("GAME.ISO"), QStringLiteral("game.iso")},
            {"mixed case", QStringLiteral("Game.Iso"), QStringLiteral("GAME.ISO")},
            {"the very non-ASCII name", nfc, nfc},
            {"a non-ASCII capital", QStringLiteral("SP\u00DCR.ISO"), nfc},
            {"ASCII capitals beside the same non-ASCII letter", QStringLiteral("SP\u00FCR.ISO"),
             nfc},
            {"another letter form", nfd, nfc},
        };
        // What each emulator opens, as run: the very name on every emulator; on Staging also the
        // names that differ in A to Z only.
        const QList<std::pair<bool, bool>> opened
            = {{true, true},   {false, true}, {false, true}, {true, true},
               {false, false}, {false, true}, {false, false}};
        for (int i = 0; i < rows.size(); ++i) {
            QTest::addRow("%s, DOSBox and DOSBox-X", rows.at(i).name)
                << rows.at(i).written << rows.at(i).file << exact << opened.at(i).first;
            QTest::addRow("%s, Staging", rows.at(i).name)
                << rows.at(i).written << rows.at(i).file << folded << opened.at(i).second;
        }
    }

    void trackNamesAsTheEmulatorFindsThem()
    {
        QFETCH(QString, written);
        QFETCH(QString, file);
        QFETCH(core::CueTrackNames, names);
        QFETCH(bool, found);
        const QString folder
            = at(QStringLiteral("NAMES/") + QString::number(qHash(written + file)));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(mvtest::writeFile(folder + u'/' + file, QByteArray(2048 * 20, '\0')));
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.CUE"),
                                  "FILE \"" + written.toUtf8()
                                      + "\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                        "    INDEX 01 00:00:00\r\n"));
        const QList<CueTrack> tracks
            = cueSheetTrackFiles(folder + QStringLiteral("/GAME.CUE"), names);
        QCOMPARE(tracks.size(), 1);
        QCOMPARE(tracks.at(0).fault, found ? TrackFault::None : TrackFault::NotPlainFile);
        QCOMPARE(tracks.at(0).path, found ? folder + u'/' + file : QString());
        // The folder's list of CDs leaves out only the files the sheet mounts as this emulator
        // opens them: a file it does not open is not covered, and is judged on its own (these
        // bytes hold no volume, so it is told as no CD).
        QStringList noCd;
        QCOMPARE(allImageFilesInFolder(folder, 3, &noCd, names),
                 QStringList {QStringLiteral("GAME.CUE")});
        QCOMPARE(noCd, found ? QStringList() : QStringList {file});
    }

    // A sheet as large as a sheet may be, naming a file on each of its lines, in a folder of
    // many files: each name is looked for, and the folder is not listed again for each of them
    // (which held the program for many minutes).
    void aSheetOfManyFilesInAFullFolder()
    {
        const QString folder = at(QStringLiteral("FULL"));
        QVERIFY(QDir().mkpath(folder));
        for (int n = 0; n < 10000; ++n) {
            QFile file(folder + QStringLiteral("/SAVE%1.DAT").arg(n));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/Track1.Bin"), QByteArray(2352, '\0')));
        QByteArray sheet = "FILE \"TRACK1.BIN\" BINARY\n  TRACK 01 MODE2/2352\n";
        for (int n = 0; sheet.size() < kMaxCueSheetBytes - 64; ++n)
            sheet += "FILE T" + QByteArray::number(n + 2) + ".BIN BINARY\n";
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/MANY.CUE"), sheet));
        const QList<CueTrack> tracks = cueSheetTrackFiles(folder + QStringLiteral("/MANY.CUE"),
                                                          core::CueTrackNames::AsciiCaseFolded);
        QVERIFY(tracks.size() > 40000);
        QCOMPARE(tracks.at(0).fault, TrackFault::None);
        QCOMPARE(tracks.at(0).path, folder + QStringLiteral("/Track1.Bin"));
        QCOMPARE(tracks.at(1).fault, TrackFault::NotPlainFile);
        QCOMPARE(tracks.last().fault, TrackFault::NotPlainFile);
        QCOMPARE(imageFault(folder + QStringLiteral("/MANY.CUE"), ImageMedium::Cd),
                 ImageFault::BadTrack);
    }
};

MV_TEST_MAIN(TestImagesBeside)
#include "tst_imagesbeside.moc"
