// Disk-image drives, boot commands, the RAM disk, the Toolbox drive and the base drive C of plain
// runs, worked out from game settings alone ("~/" stands for /home/ann).
#include <functional>

#include <QtTest>

#include "common/MountFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "mounting/ImageMounts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "mounting/SelectedGameInputs.h"
#include "mounting/ToolboxDrive.h"

using namespace mounting;
using mounting::MountState;

namespace {

// A fixed home folder lets the expected lines be written out in full whoever runs the tests:
// "~/CDs/" with a.iso must come out as /home/ann/CDs/a.iso. The RAM disk tests hand the same
// folder to findRamDisk and isMountedRamDisk.
const QString kHome = QStringLiteral("/home/ann");

// One test row's own settings and results. A row edits `game`, `standard` or `in`, the mounting
// functions are given `state` and `in`, and the test then reads lines, boot lines and problems
// from `state`. Each test builds a new World, so nothing carries over from one row to the next.
struct World : mvtest::MountWorld
{
    World()
        : MountWorld(kHome)
    {
        // "n" means that no drive boots. Without it an image drive could end up in bootLines
        // instead of lines; rows that boot put the drive's number here as text, "0" for the floppy
        // up to "3" for the first CD slot.
        game.ImgBoot = QStringLiteral("n");
    }

    // Drive `drive` as an image drive holding `names` in /img.
    void images(int drive, const QStringList &names, qint64 fs = 0)
    {
        // Drive 0 is the floppy, 1 and 2 are the hard disks C and D, and 3 and up are the CD-ROM
        // slots. The general settings are indexed by this number itself, the image names by one
        // counted from the start of their kind: drive 5 keeps its names in ImgMntCD[2].
        const auto d = static_cast<std::size_t>(drive);
        // 2 makes the drive an image drive; bootAfterEveryMount uses 1 for a drive that mounts a
        // folder.
        game.DrivesMntType[d] = 2;
        game.ImgMntPathname[d] = QStringLiteral("/img");
        game.ImgMntType[d] = QStringLiteral("file");
        // 0 asks for the usual file system, which gives "-fs fat" on floppies and hard disks and
        // "-fs iso" on CDs; 1 gives "-fs none".
        game.ImgFSys[d] = fs;
        // Empty entries are stored too, which is how a row makes a gap in the list. With no names
        // at all nothing is written and the slots keep what the fixture gave them.
        for (qsizetype i = 0; i < names.size(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // A floppy or CD drive has a slot for each image, a hard disk just one: pass a single
            // name for drives 1 and 2, since a second would replace the first.
            if (drive == 0)
                game.ImgMntFloppy[k] = names[i];
            else if (drive <= 2)
                game.ImgMntHdd[d - 1] = names[i];
            else
                game.ImgMntCD[d - 3][k] = names[i];
        }
    }
};

using Setup = std::function<void(World &)>;

} // namespace

// Lets a test table hold a Setup as a column value. The macro specialises a Qt template, so it has
// to stand outside any namespace and ahead of the first addColumn<Setup>.
Q_DECLARE_METATYPE(Setup)

class TestImageMounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a change to a fresh World with the exact text it must lead to. An image drive
    // shows up either in `lines` or, when it is the one to boot, in `bootLines`.
    void imageLines_data()
    {
        // QFETCH finds a column by this name and type at run time, so a change here must also be
        // made in imageLines, or the test fails there and not at compile time.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("bootLines");
        // Just the number of messages to the user; their wording is tested in
        // imagesLeftOffAreTold.
        QTest::addColumn<int>("problems");

        // The two blanks before -t belong to the expected text, because lines are compared
        // character by character.
        QTest::newRow("floppy, fat")
            << Setup([](World &w) { w.images(0, {"disk1.img"}); })
            << QStringList {"imgmount a \"/img/disk1.img\"  -t floppy -fs fat"} << QStringList {}
            << 0;
        // Without a file system DOS gets no letter, so the drive is named by its BIOS number:
        // ImgDrvNmbr 1 gives "imgmount 1", the second floppy drive, where the row above has "a".
        QTest::newRow("floppy, no file system, second drive") << Setup([](World &w) {
            w.images(0, {"raw.img"}, 1);
            w.game.ImgDrvNmbr[0] = 1;
        }) << QStringList {"imgmount 1 \"/img/raw.img\"  -t floppy -fs none"}
                                                              << QStringList {} << 0;
        // The empty middle slot is passed over: the line names d1 and d3 in their order, and the
        // gap does not count as a problem.
        QTest::newRow("floppy list with gaps on Staging") << Setup([](World &w) {
            w.in.emulator.variant = core::EmulatorVariant::Staging;
            w.in.emulator.version = QStringLiteral("0.80");
            w.images(0, {"d1.img", "", "d3.img"});
        }) << QStringList {"imgmount a \"/img/d1.img\" \"/img/d3.img\"  -t floppy -fs fat"}
                                                          << QStringList {} << 0;
        // Staging cuts a command line of 4095 bytes: three images of 1500 bytes do not fit on
        // one, the first two do, and the user is told.
        const QString a = QString(1495, u'a') + QStringLiteral(".img");
        // Each name has 1499 characters and takes 1507 on the line with "/img/", its quotes and a
        // blank. Two images make a line of 3043 bytes, a third would make it 4550. The names
        // differ in their letter so that a swapped or wrongly dropped image shows.
        const QString b = QString(1495, u'b') + QStringLiteral(".img");
        const QString c = QString(1495, u'c') + QStringLiteral(".img");
        // The names and the flag are captured by value, as the Setup runs in imageLines, long
        // after this function and its locals are gone.
        const auto onStaging = [a, b, c](bool boot) {
            return Setup([a, b, c, boot](World &w) {
                w.in.emulator.variant = core::EmulatorVariant::Staging;
                w.in.emulator.version = QStringLiteral("0.80");
                w.images(0, {a, b, c});
                if (boot)
                    w.game.ImgBoot = QStringLiteral("0");
            });
        };
        // The line stays whole and valid up to its options: the third image is dropped as a unit
        // and counted as one problem.
        QTest::newRow("Staging: the images that fit on one line")
            << onStaging(false)
            << QStringList {QStringLiteral("imgmount a \"/img/%1\" \"/img/%2\"  -t floppy -fs fat")
                                .arg(a, b)}
            << QStringList {} << 1;
        // The limit holds for boot as well: 3023 bytes with two images, 4530 with three. The
        // booted drive gets no imgmount line besides.
        QTest::newRow("Staging: the images that fit on one boot line")
            << onStaging(true) << QStringList {}
            << QStringList {QStringLiteral("boot \"/img/%1\" \"/img/%2\" -l a").arg(a, b)} << 1;
        // The row leaves the emulator as the fixture sets it. The second image is dropped and
        // told, while the first is still mounted.
        QTest::newRow("0.74-3 takes one floppy image") << Setup([](World &w) {
            w.images(0, {"d1.img", "d2.img"});
        }) << QStringList {"imgmount a \"/img/d1.img\"  -t floppy -fs fat"}
                                                       << QStringList {} << 1;
        // The size settings are indexed by drive, so C uses 1 although its image name lies in
        // ImgMntHdd[0]. They are written in the order bytes per sector, sectors, heads, cylinders:
        // 512,63,16,142 describes 73,285,632 bytes.
        QTest::newRow("hard disk C, fat, with geometry") << Setup([](World &w) {
            w.images(1, {"c.img"});
            w.game.UseSizeParamsimg[1] = true;
            w.game.ImgBps[1] = QStringLiteral("512");
            w.game.ImgSectors[1] = QStringLiteral("63");
            w.game.ImgHeads[1] = QStringLiteral("16");
            w.game.ImgCylinders[1] = QStringLiteral("142");
        }) << QStringList {"imgmount c \"/img/c.img\"  -t hdd -fs fat -size 512,63,16,142"}
                                                         << QStringList {} << 0;
        // The size is ticked but its four fields are not filled in. The whole -size option is
        // dropped and told, and the image is mounted all the same.
        QTest::newRow("geometry that is no number") << Setup([](World &w) {
            w.images(1, {"c.img"});
            w.game.UseSizeParamsimg[1] = true;
        }) << QStringList {"imgmount c \"/img/c.img\"  -t hdd -fs fat"}
                                                    << QStringList {} << 1;
        // Hard disks without a file system take the BIOS numbers after the two floppies: C becomes
        // 2 and D becomes 3, and the two must differ.
        QTest::newRow("hard disks C and D without file system")
            << Setup([](World &w) {
                   w.images(1, {"c.img"}, 1);
                   w.images(2, {"d.img"}, 1);
                   // The number of D: is not kept in every games list: it yields to the free one.
               })
            << QStringList {"imgmount 2 \"/img/c.img\"  -t hdd -fs none",
                            "imgmount 3 \"/img/d.img\"  -t hdd -fs none"}
            << QStringList {} << 0;
        // Slot 3 moves on to E because the hard disk holds D, while slot 5 gets F with slot 4
        // unused. Unlike a floppy or hard disk, a CD with "-fs none" keeps a letter and gets no
        // number.
        QTest::newRow("hard disk D and the CD-ROM images")
            << Setup([](World &w) {
                   w.images(2, {"d.img"});
                   w.images(3, {"cd1.iso", "cd2.iso"});
                   w.images(5, {"cd3.cue"}, 1);
               })
            << QStringList {"imgmount d \"/img/d.img\"  -t hdd -fs fat",
                            "imgmount e \"/img/cd1.iso\" \"/img/cd2.iso\"  -t iso -fs iso",
                            "imgmount f \"/img/cd3.cue\"  -t iso -fs none"}
            << QStringList {} << 0;
        // Slot 4 keeps E although D is free, so a CD's letter is not simply the first one free.
        QTest::newRow("CD-ROM images without hard disk D")
            << Setup([](World &w) { w.images(4, {"game.iso"}); })
            << QStringList {"imgmount e \"/img/game.iso\"  -t iso -fs iso"} << QStringList {} << 0;
        // For a folder drive the names come from folderImages, not from the game's image slots.
        // images() has to run first, since it sets the kind and path that the next lines replace.
        // The slash that ends "~/CDs/" must not be doubled.
        QTest::newRow("folder of images") << Setup([](World &w) {
            w.images(3, {});
            w.game.ImgMntType[3] = QStringLiteral("FLDR");
            w.game.ImgMntPathname[3] = QStringLiteral("~/CDs/");
            w.in.folderImages[3] = QStringList {"a.iso", "b.cue"};
        })
                                          << QStringList {"imgmount d \"/home/ann/CDs/a.iso\" "
                                                          "\"/home/ann/CDs/b.cue\"  -t iso -fs iso"}
                                          << QStringList {} << 0;
        // A drive set to images but given none writes no line, and the user is told.
        QTest::newRow("image drive without images")
            << Setup([](World &w) { w.images(0, {}); }) << QStringList {} << QStringList {} << 1;
        // The path is cleared after images() has filled it in. An image name alone is not enough
        // for a line.
        QTest::newRow("image drive without folder") << Setup([](World &w) {
            w.images(4, {"x.iso"});
            w.game.ImgMntPathname[4].clear();
        }) << QStringList {} << QStringList {} << 1;
        // The path starts with neither "/" nor "~/", so no line can be built from it: the drive is
        // left out and told.
        QTest::newRow("image folder of no usable form") << Setup([](World &w) {
            w.images(0, {"x.img"});
            w.game.ImgMntPathname[0] = QStringLiteral("Disk:Images");
        }) << QStringList {} << QStringList {} << 1;
        // The booted floppy moves from lines to bootLines altogether: boot takes the image itself,
        // so no imgmount comes first.
        QTest::newRow("boot floppy") << Setup([](World &w) {
            w.images(0, {"boot.img"});
            w.game.ImgBoot = QStringLiteral("0");
        }) << QStringList {} << QStringList {"boot \"/img/boot.img\" -l a"}
                                     << 0;
        // This differs from the row above in the file name alone, so it is the .JRC ending that
        // drops "-l a".
        QTest::newRow("boot PCjr cartridge") << Setup([](World &w) {
            w.images(0, {"GAME.JRC"});
            w.game.ImgBoot = QStringLiteral("0");
        }) << QStringList {} << QStringList {"boot \"/img/GAME.JRC\""}
                                             << 0;
        // A hard disk has to be mounted before boot can name it, so two boot lines are written in
        // this order. The mount uses BIOS number 2 and "-fs none" although the game's file system
        // setting is 0, and the geometry still goes along.
        QTest::newRow("boot hard disk C")
            << Setup([](World &w) {
                   w.images(1, {"hd.img"});
                   w.game.ImgBoot = QStringLiteral("1");
                   w.game.UseSizeParamsimg[1] = true;
                   w.game.ImgBps[1] = QStringLiteral("512");
                   w.game.ImgSectors[1] = QStringLiteral("63");
                   w.game.ImgHeads[1] = QStringLiteral("16");
                   w.game.ImgCylinders[1] = QStringLiteral("10");
               })
            << QStringList {}
            << QStringList {"imgmount 2 \"/img/hd.img\" -size 512,63,16,10 -fs none", "boot -l c"}
            << 0;
        // Drive D is number 3 to the BIOS and letter d to boot. No size is ticked here, so the
        // line has no -size.
        QTest::newRow("boot hard disk D") << Setup([](World &w) {
            w.images(2, {"hd.img"});
            w.game.ImgBoot = QStringLiteral("2");
        }) << QStringList {} << QStringList {"imgmount 3 \"/img/hd.img\" -fs none", "boot -l d"}
                                          << 0;
        // A CD cannot be the boot drive: the wish is told as a problem and the image is mounted as
        // if none had been made.
        QTest::newRow("boot from a CD is mounted instead") << Setup([](World &w) {
            w.images(3, {"boot.iso"});
            w.game.ImgBoot = QStringLiteral("3");
        }) << QStringList {"imgmount d \"/img/boot.iso\"  -t iso -fs iso"}
                                                           << QStringList {} << 1;
        // A drive fed from a folder is mounted even when it is picked for booting and, unlike the
        // CD above, without a message. "fldr" here and "FLDR" further up show that the case of the
        // kind does not matter.
        QTest::newRow("folder kind never boots") << Setup([](World &w) {
            w.images(0, {});
            w.game.ImgMntType[0] = QStringLiteral("fldr");
            w.in.folderImages[0] = QStringList {"a.img"};
            w.game.ImgBoot = QStringLiteral("0");
        }) << QStringList {"imgmount a \"/img/a.img\"  -t floppy -fs fat"}
                                                 << QStringList {} << 0;
        // "N" has to count as "n", not as a drive to boot.
        QTest::newRow("no boot drive in capitals") << Setup([](World &w) {
            w.images(0, {"a.img"});
            w.game.ImgBoot = QStringLiteral("N");
        }) << QStringList {"imgmount a \"/img/a.img\"  -t floppy -fs fat"}
                                                   << QStringList {} << 0;
    }

    // Runs one row: the setup changes the World first, as the lines are worked out from it right
    // afterwards.
    void imageLines()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, bootLines);
        QFETCH(int, problems);
        World w;
        setup(w);
        // Empties the collected lines before drives are added; baseDriveCWithoutAListedGame relies
        // on that to use one state twice.
        startMountLines(w.state);
        addImageDrives(w.state, w.in);
        QCOMPARE(w.state.lines, lines);
        QCOMPARE(w.state.bootLines, bootLines);
        QCOMPARE(w.state.problems.size(), problems);
    }

    // What the user reads of the images left off a line too long for Staging, one image or
    // several kept, and of a CD image whose long path would leave the drive of several empty.
    void imagesLeftOffAreTold_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<QList<int>>("bytes"); // of each image's name
        QTest::addColumn<QString>("told");
        // With "/img/", quotes and a blank each image takes 2508 bytes, so two of them (5016) are
        // already past 4095 and one is kept.
        QTest::newRow("one kept") << 0 << QList<int> {2500, 2500, 2500}
                                  << "Drive A: gets only the first of its 3 images:";
        // At 1508 bytes each, two images (3016) fit and the third (4524) does not.
        QTest::newRow("two kept") << 0 << QList<int> {1500, 1500, 1500}
                                  << "Drive A: gets only the first 2 of its 3 images:";
        // Both images together stay far below 4095 bytes, so it is the second one's own path that
        // is too long, not the line. The message names that image in full.
        QTest::newRow("long later CD image")
            << 3 << QList<int> {10, 600}
            << QStringLiteral("The image \"/img/%1.iso\" was left out of drive D:. This DOSBox")
                   .arg(QString(596, u'b'));
    }

    void imagesLeftOffAreTold()
    {
        QFETCH(int, drive);
        QFETCH(QList<int>, bytes);
        QFETCH(QString, told);
        World w;
        w.in.emulator.variant = core::EmulatorVariant::Staging;
        w.in.emulator.version = QStringLiteral("0.80");
        QStringList names;
        // Both endings have four characters, which is what the loop below takes off each length:
        // 2500 becomes 2496 letters and ".img". The letters are ASCII, so characters and bytes
        // agree.
        const QString type = drive == 3 ? QStringLiteral(".iso") : QStringLiteral(".img");
        for (qsizetype i = 0; i < bytes.size(); ++i)
            names << QString(bytes[i] - 4, QChar(char16_t(u'a' + i))) + type;
        w.images(drive, names);
        startMountLines(w.state);
        addImageDrives(w.state, w.in);
        // One message covers the whole drive, even in the row where two images are left off.
        QCOMPARE(w.state.problems.size(), 1);
        QVERIFY2(w.state.problems.first().startsWith(told), qPrintable(w.state.problems.first()));
        // Some of the expected texts end in a colon; a second one joined on behind would show
        // here.
        QVERIFY2(!w.state.problems.first().contains(QStringLiteral("::")),
                 qPrintable(w.state.problems.first()));
    }

    // Runs the complete sequence instead of one step of it, with a folder, a boot floppy, a CD and
    // a RAM disk together, to check the order across all kinds of drive.
    void bootAfterEveryMount()
    {
        World w;
        w.game.DrivesMntType[1] = 1;
        w.game.Mntpnt1 = QStringLiteral("/srv/c");
        w.images(0, {"boot.img"});
        w.game.ImgBoot = QStringLiteral("0");
        w.images(3, {"cd.iso"});
        w.game.MountRamdiskDoIt = true;
        // Type 1 mounts the RAM disk as a hard disk, which is why its line has no -t. No letter is
        // chosen here, and R is expected.
        w.game.MountRamdiskAsType = 1;
        w.in.ramDiskAvailable = true;
        w.in.ramDiskPath = QStringLiteral("/mnt/ramdisk");
        buildMountLines(w.state, w.in);
        // boot has to be the last line: it leaves DOSBox's own DOS, and lines after it would not
        // be run. The change to C: comes once all drives are mounted.
        QCOMPARE(w.state.allLines(),
                 (QStringList {"mount c \"/srv/c\"", "imgmount d \"/img/cd.iso\"  -t iso -fs iso",
                               "mount R \"/mnt/ramdisk\"", "C:", "boot \"/img/boot.img\" -l a"}));
    }

    // DOS has no drive C while the hard disk that is to be drive C waits to boot: no change to it.
    void hardDiskBootWithoutDriveChange()
    {
        World w;
        // The file system setting is 1 here and 0 in the "boot hard disk C" row, yet the boot
        // lines have the same form.
        w.images(1, {"hd.img"}, 1);
        w.game.ImgBoot = QStringLiteral("1");
        buildMountLines(w.state, w.in);
        QCOMPARE(w.state.allLines(),
                 (QStringList {"imgmount 2 \"/img/hd.img\" -fs none", "boot -l c"}));
    }

    // The drive letter and type come from the game, the path and availability from the inputs. An
    // empty `expected` means no line and one message.
    void ramDiskLine_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("expected");
        // The letter is written in the case the user gave it: "E" here, "e" in the next row.
        QTest::newRow("floppy") << "E" << qint64(0) << true
                                << "mount E \"/mnt/ram disk\" -t floppy";
        QTest::newRow("hard disk") << "e" << qint64(1) << true << "mount e \"/mnt/ram disk\"";
        QTest::newRow("CD-ROM") << "R" << qint64(2) << true << "mount R \"/mnt/ram disk\" -t cdrom";
        // A type outside 0 to 2 is mounted like a hard disk, without -t and without a message.
        QTest::newRow("unknown type") << "R" << qint64(7) << true << "mount R \"/mnt/ram disk\"";
        // From here to "two letters", a setting that is not a single letter falls back to R and is
        // not told as a problem.
        QTest::newRow("empty letter") << "" << qint64(1) << true << "mount R \"/mnt/ram disk\"";
        QTest::newRow("digit") << "5" << qint64(1) << true << "mount R \"/mnt/ram disk\"";
        QTest::newRow("zero") << "0" << qint64(1) << true << "mount R \"/mnt/ram disk\"";
        QTest::newRow("two letters") << "RD" << qint64(1) << true << "mount R \"/mnt/ram disk\"";
        // A proper letter that is in use is not swapped for R: the RAM disk is left out and the
        // user is told.
        QTest::newRow("taken by drive C") << "c" << qint64(1) << true << "";
        // DOSBox keeps Z: for its own commands, so it counts as taken although no line mounts it.
        QTest::newRow("DOSBox's own drive") << "Z" << qint64(1) << true << "";
        // The path is still set in this row; availability alone decides.
        QTest::newRow("no RAM disk now") << "R" << qint64(1) << false << "";
    }

    void ramDiskLine()
    {
        QFETCH(QString, letter);
        QFETCH(qint64, type);
        QFETCH(bool, available);
        QFETCH(QString, expected);
        World w;
        w.game.MountRamdiskAsDrive = letter;
        w.game.MountRamdiskAsType = type;
        w.in.ramDiskAvailable = available;
        w.in.ramDiskPath = QStringLiteral("/mnt/ram disk");
        startMountLines(w.state);
        // Puts drive C into the state by hand, so that the row asking for "c" meets a letter in
        // use.
        w.state.addLine(QStringLiteral("mount c \"/srv/c\""));
        addRamDisk(w.state, w.in);
        const QStringList expectedLines = expected.isEmpty()
            ? QStringList {"mount c \"/srv/c\""}
            : QStringList {"mount c \"/srv/c\"", expected};
        QCOMPARE(w.state.lines, expectedLines);
        QCOMPARE(w.state.problems.size(), expected.isEmpty() ? 1 : 0);
        // The fallback to R must stay in the line and not be written back into the game's
        // settings.
        QCOMPARE(w.game.MountRamdiskAsDrive, letter);
    }

    void ramDiskFound_data()
    {
        using platform::MountedVolume;
        QTest::addColumn<QList<MountedVolume>>("volumes");
        QTest::addColumn<QString>("found");
        // The fields are mount point, volume name, file system type, read-only and writable.
        const MountedVolume root {"/", "", "ext4", false, false};
        const MountedVolume ram {"/mnt/ramdisk", "", "tmpfs", false, true};
        const MountedVolume ram2 {"/home/ann/ram", "", "ramfs", false, true};
        QTest::newRow("none") << QList<MountedVolume> {root} << "";
        QTest::newRow("tmpfs the user made") << QList<MountedVolume> {root, ram} << "/mnt/ramdisk";
        // The list's order decides among several, and ramfs counts as well as tmpfs.
        QTest::newRow("last one wins") << QList<MountedVolume> {ram, root, ram2} << "/home/ann/ram";
        // These are writable tmpfs volumes too, so they can be told from the user's RAM disk only
        // by where they are mounted.
        QTest::newRow("system tmpfs volumes")
            << QList<MountedVolume> {{"/run/user/1000", "", "tmpfs", false, true},
                                     {"/dev/shm", "", "tmpfs", false, true},
                                     {"/run", "", "tmpfs", false, true},
                                     {"/tmp", "", "tmpfs", false, true}}
            << "";
        QTest::newRow("read-only")
            << QList<MountedVolume> {{"/mnt/ro", "", "tmpfs", true, false}} << "";
        QTest::newRow("not writable")
            << QList<MountedVolume> {{"/mnt/r", "", "tmpfs", false, false}} << "";
        // The file system type decides, not the name: a vfat disk called "RAM Disk" is no RAM
        // disk.
        QTest::newRow("disk named like a RAM disk")
            << QList<MountedVolume> {{"/media/ann/RAM Disk", "RAM Disk", "vfat", false, true}}
            << "";
    }

    void ramDiskFound()
    {
        QFETCH(QList<platform::MountedVolume>, volumes);
        QFETCH(QString, found);
        QCOMPARE(findRamDisk(volumes, kHome), found);
    }

    // A remembered path counts only while a RAM disk is mounted at exactly that place.
    void ramDiskStillMounted_data()
    {
        using platform::MountedVolume;
        QTest::addColumn<QList<MountedVolume>>("volumes");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("mounted");
        const MountedVolume root {"/", "", "ext4", false, false};
        const MountedVolume ram {"/mnt/ramdisk", "", "tmpfs", false, true};
        QTest::newRow("still mounted")
            << QList<MountedVolume> {root, ram} << "/mnt/ramdisk" << true;
        // A slash at the end makes no difference, so the path is tidied before it is compared.
        QTest::newRow("trailing slash")
            << QList<MountedVolume> {root, ram} << "/mnt/ramdisk/" << true;
        QTest::newRow("unmounted: its folder lies on the disk below")
            << QList<MountedVolume> {root} << "/mnt/ramdisk" << false;
        // A folder inside is not enough: the path has to be the mount point itself.
        QTest::newRow("a folder inside the RAM disk")
            << QList<MountedVolume> {root, ram} << "/mnt/ramdisk/sub" << false;
        // Something is mounted at the right place, but ext4 is no RAM disk, so the type is checked
        // again as well.
        QTest::newRow("another file system mounted there")
            << QList<MountedVolume> {root, {"/mnt/ramdisk", "", "ext4", false, true}}
            << "/mnt/ramdisk" << false;
        QTest::newRow("no path") << QList<MountedVolume> {root, ram} << "" << false;
    }

    void ramDiskStillMounted()
    {
        QFETCH(QList<platform::MountedVolume>, volumes);
        QFETCH(QString, path);
        QFETCH(bool, mounted);
        QCOMPARE(isMountedRamDisk(path, volumes, kHome), mounted);
    }

    // A RAM disk found earlier whose folder is now an ordinary one gets no line.
    void ramDiskGoneKeepsItsFolder()
    {
        // A real folder that exists throughout the test, so the two answers below can differ only
        // through the list of volumes.
        QTemporaryDir left;
        QVERIFY(left.isValid());
        resetAppForTesting();
        // Slot 0 stands for no listed game, so a second slot is needed to select game 1.
        App.Games.resize(2);
        App.CurrentSelGame = 1;
        App.RamDiskAvailable = true;
        App.PathtoRamdisk = left.path();
        using platform::MountedVolume;
        platform::setMountedVolumesForTesting(QList<MountedVolume> {
            {"/", "", "ext4", false, false}, {left.path(), "", "tmpfs", false, true}});
        // Shows first that the RAM disk is offered while it is mounted; otherwise the later "not
        // available" would prove nothing.
        QVERIFY(gameInputs(App.CurrentSelGame).ramDiskAvailable);
        platform::setMountedVolumesForTesting(
            QList<MountedVolume> {{"/", "", "ext4", false, false}});
        // The answer is kept and the real volume list restored before it is checked, because a
        // failing QVERIFY leaves the function at once and would pass the made-up list on to later
        // tests.
        const bool available = gameInputs(App.CurrentSelGame).ramDiskAvailable;
        platform::setMountedVolumesForTesting(std::nullopt);
        QVERIFY(!available);
    }

    // Each row states only how it departs from the settings toolboxLine makes: the copy present at
    // ~/Toolbox and a game that asks for it.
    void toolboxLine_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("T:") << Setup([](World &) {})
                            << QStringList {"mount t \"/home/ann/Toolbox\""};
        // The colon is dropped and the letter is used as chosen.
        QTest::newRow("y: in small letters")
            << Setup([](World &w) { w.in.toolboxDrive = QStringLiteral("y:"); })
            << QStringList {"mount y \"/home/ann/Toolbox\""};
        // D: is not accepted for the toolbox, and T: takes its place.
        QTest::newRow("D: becomes T:")
            << Setup([](World &w) { w.in.toolboxDrive = QStringLiteral("D:"); })
            << QStringList {"mount t \"/home/ann/Toolbox\""};
        QTest::newRow("game does not ask")
            << Setup([](World &w) { w.game.MountToolboxDoit = false; }) << QStringList {};
        QTest::newRow("copy missing")
            << Setup([](World &w) { w.in.toolboxPresent = false; }) << QStringList {};
        QTest::newRow("short path")
            << Setup([](World &w) { w.in.toolboxPath = QStringLiteral("~/abc"); })
            << QStringList {};
        // A path from the root gets no home folder in front, and its doubled slash becomes one.
        QTest::newRow("other path forms get nothing put in front")
            << Setup([](World &w) { w.in.toolboxPath = QStringLiteral("/Library//Toolbox"); })
            << QStringList {"mount t \"/Library/Toolbox\""};
        // The marker comes just before the mount it explains. DOS skips a REM line, so it changes
        // nothing in the run.
        QTest::newRow("marker line") << Setup([](World &w) { w.in.showMountDebug = true; })
                                     << QStringList {"REM Toolbox added by AddMntToolbox, line 19",
                                                     "mount t \"/home/ann/Toolbox\""};
        QTest::newRow("no overlay on Staging") << Setup([](World &w) {
            w.in.emulator.variant = core::EmulatorVariant::Staging;
            w.in.emulator.version = QStringLiteral("0.80");
            w.in.emulator.buildTag = core::BuildTag::Staging;
            w.in.emulator.creationDate = QStringLiteral("2023");
        }) << QStringList {"mount t \"/home/ann/Toolbox\""};
    }

    void toolboxLine()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        World w;
        w.in.toolboxPresent = true;
        w.in.toolboxPath = QStringLiteral("~/Toolbox");
        w.game.MountToolboxDoit = true;
        // The row's setup comes after the defaults above, or they would overwrite what it changes.
        setup(w);
        startMountLines(w.state);
        addToolboxDrive(w.state, w.in);
        QCOMPARE(w.state.lines, expected);
    }

    // Without a listed game the main volume is the base drive C, with its overlay where the
    // emulator knows overlays (never on the Vadi build).
    void baseDriveCWithoutAListedGame_data()
    {
        QTest::addColumn<qint64>("mountType");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("expected");
        // The order matters: an overlay is laid over a drive C that is already mounted.
        const QStringList both {"mount c \"/home/ann/DOS Games\"",
                                "mount c \"/home/ann/DOS-ovl\" -t overlay"};
        const QStringList base {"mount c \"/home/ann/DOS Games\""};
        // Staging is chosen so that the second half of the test can show the overlay in this row
        // as well.
        QTest::newRow("no folder as drive C") << qint64(0) << "Staging"
                                              << "Staging"
                                              << "2023" << QStringList {};
        // Together with the next row this sets the border: an SVN build of 2021 gets the overlay,
        // one of 2020 does not.
        QTest::newRow("SVN 2021") << qint64(1) << "DOSBox"
                                  << "SVN"
                                  << "2021" << both;
        QTest::newRow("SVN 2020") << qint64(1) << "DOSBox"
                                  << "SVN"
                                  << "2020" << base;
        // A recent year is not enough, the kind of build counts too.
        QTest::newRow("sdl2") << qint64(1) << "DOSBox"
                              << "sdl2"
                              << "2023" << base;
        // Tag and year would do for an overlay, so it is the variant that rules it out.
        QTest::newRow("Vadi") << qint64(1) << "Vadi"
                              << "SVN"
                              << "2023" << base;
    }

    void baseDriveCWithoutAListedGame()
    {
        QFETCH(qint64, mountType);
        QFETCH(QString, variant);
        QFETCH(QString, tag);
        QFETCH(QString, year);
        QFETCH(QStringList, expected);
        World w;
        // 0 selects no listed game, so drive C comes from the standard profile filled in below.
        w.in.selGame = 0;
        w.in.emulator.variant = core::parseVariant(variant);
        w.in.emulator.version = QStringLiteral("0.80");
        w.in.emulator.buildTag = core::parseBuildTag(tag);
        w.in.emulator.creationDate = year;
        w.standard.DrivesMntType[1] = mountType;
        w.standard.Drivepathes[1] = QStringLiteral("~/DOS Games");
        w.standard.DrivesOverlay[1] = QStringLiteral("~/DOS-ovl");
        startMountLines(w.state);
        addMainVolume(w.state, w.in);
        QCOMPARE(w.state.lines, expected);

        // A run without a listed game that is asked for the base drive C mounts it, whatever
        // the standard profile's own drive C mounts.
        startMountLines(w.state);
        addBaseDriveC(w.state, w.in);
        const QStringList whenTicked {"mount c \"/home/ann/DOS Games\"",
                                      "mount c \"/home/ann/DOS-ovl\" -t overlay"};
        // With mount type 0 addMainVolume gave nothing, but addBaseDriveC mounts the folder and
        // its overlay. In the other rows both functions must give the same lines.
        QCOMPARE(w.state.lines, mountType == 0 ? whenTicked : expected);
    }
};

MV_TEST_MAIN(TestImageMounts)
#include "tst_imagemounts.moc"
