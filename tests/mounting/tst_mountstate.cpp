// The mount module's state and routines: image discovery in folders (the current game's and every
// game's at list load), path repairs, and the module's texts.
#include <QtTest>
#include <array>

#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "mounting/DriveCommands.h"
#include "mounting/DrivePageValues.h"
#include "mounting/DriveTexts.h"
#include "mounting/ImageScan.h"
#include "mounting/MountFolders.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/MountTexts.h"

using mounting::MountState;

namespace {

// The content, when given, decides the file's length and `size` is ignored, so callers with
// content may pass 0. Without content the file is stretched to `size` bytes, and 0 leaves an empty
// file. An existing file at the path is emptied first, and a failed open, a short write or a
// failed resize comes back as false.
bool makeFile(const QString &path, qint64 size, const QByteArray &content = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (!content.isEmpty())
        return f.write(content) == content.size();
    return f.resize(size);
}

// A floppy of `size` bytes whose boot sector's mark ends its first sector: a floppy list takes
// only a file that has one.
QByteArray bootSector(qint64 size)
{
    // `size` must be at least 512, because the mark goes into the bytes at 510 and 511 and the
    // array is not grown for it. folderScan checks this before it calls.
    QByteArray bytes(size, '\0');
    bytes[510] = char(0x55);
    bytes[511] = char(0xAA);
    return bytes;
}

// The bytes of a CD: its first volume descriptor in sector 16.
QByteArray cdVolume()
{
    // Seventeen sectors of 2048 bytes, 34816 in all, are the least that hold sector 16 completely.
    // The descriptor starts at byte 32768 with its type, 1, and the standard's identifier follows
    // from byte 32769.
    QByteArray bytes(17 * 2048, '\0');
    bytes[16 * 2048] = 1;
    // Five bytes replace five bytes, so the length stays the same.
    bytes.replace(16 * 2048 + 1, 5, "CD001");
    return bytes;
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// test of the same name, which then runs once for each row.
class TestMountState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and again before each row of a table. baseDriveCName changes the
    // global App, and without this call a later test could start with its values.
    void init() { resetAppForTesting(); }

    // Each list is filled first, so an empty list afterwards proves that the start cleared it
    // rather than that it was never used.
    void startedList()
    {
        MountState state;
        state.lines = {QStringLiteral("mount c \"/x\"")};
        state.bootLines = {QStringLiteral("boot -l c")};
        state.problems = {QStringLiteral("old")};
        state.DriveToMount = QStringLiteral("t");
        mounting::startMountLines(state);
        QVERIFY(state.lines.isEmpty());
        QVERIFY(state.bootLines.isEmpty());
        QVERIFY(state.problems.isEmpty());
        // The start drive outlives a build.
        QCOMPARE(state.DriveToMount, QStringLiteral("t"));
        QCOMPARE(state.MntRunApp, qint64(-1));
    }

    void driveLines()
    {
        MountState state;
        // The first three lines differ in letter case, in the colon after the drive and in the
        // command, and all of them count. "mountx e" begins like a mount line but is another word,
        // so drive E stays free.
        state.lines
            = {QStringLiteral("MOUNT C \"/x\""), QStringLiteral("imgmount d: \"/a.iso\""),
               QStringLiteral("imgmount 2 \"/hd.img\" -fs none"), QStringLiteral("mountx e")};
        QVERIFY(state.hasDriveLine(u'c'));
        QVERIFY(state.hasDriveLine(u'D'));
        QVERIFY(!state.hasDriveLine(u'e'));
        // BIOS drive numbers count as well.
        QVERIFY(state.hasDriveLine(u'2'));
        // The boot lines are set last, and allLines() must still end with the last of them: a boot
        // hands the machine over, so the mounts have to come before it.
        state.bootLines
            = {QStringLiteral("imgmount 3 \"/hd.img\" -fs none"), QStringLiteral("boot -l d")};
        QCOMPARE(state.allLines().last(), QStringLiteral("boot -l d"));
    }

    // Drive 0 stands for the floppies, 1 for a hard disk and 3 to 5 for the CD drives. The
    // expected names are in the order the scan returns them, which is sorted by name and not the
    // order in which the files were made.
    void folderScan_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        // "name" or "name=size"; "name/" is a folder. A CD image without a size holds a CD.
        QTest::newRow("floppy images in any letter case")
            << 0 << QStringList {"b.IMG", "A.img", "c.Vfd", "readme.txt", "disk.ima"}
            << QStringList {"A.img", "b.IMG", "c.Vfd", "disk.ima"};
        // The limit is 2880 * 1024 = 2949120 bytes and is itself allowed; one byte more drops the
        // file.
        QTest::newRow("floppy size limit")
            << 0 << QStringList {"big.img=2949121", "ok.img=2949120"} << QStringList {"ok.img"};
        QTest::newRow("dot files and folders named like images")
            << 0 << QStringList {".hidden.img", "._a.img", "dir.img/", "x.img"}
            << QStringList {"x.img"};
        // Eight images match and the first six by name stay, as many as the name slots of a drive
        // in GameSlot's floppy list.
        QTest::newRow("six at most")
            << 3
            << QStringList {"1.iso", "2.iso", "3.iso", "4.iso", "5.iso", "6.iso", "7.iso", "8.iso"}
            << QStringList {"1.iso", "2.iso", "3.iso", "4.iso", "5.iso", "6.iso"};
        // The sheet stands for the disc, so the game.bin it names must not show up as a second
        // image.
        QTest::newRow("cue sheet mounts its tracks")
            << 4 << QStringList {"game.bin", "GAME.CUE"} << QStringList {"GAME.CUE"};
        QTest::newRow("data files are no images")
            << 5 << QStringList {"track.dat"} << QStringList {};
        QTest::newRow("toast and ISO") << 3 << QStringList {"Disc.TOAST", "GAME.ISO", "a.txt"}
                                       << QStringList {"Disc.TOAST", "GAME.ISO"};
        // A floppy image named as a CD image would leave the CD drive empty on Staging.
        QTest::newRow("a CD drive takes CDs only")
            << 3 << QStringList {"DISK1.IMG=1474560", "GAME.ISO", "EMPTY.ISO=0", "CD.IMG"}
            << QStringList {"CD.IMG", "GAME.ISO"};
        QTest::newRow("hard disks take no folder")
            << 1 << QStringList {"c.img=10000000"} << QStringList {};
        // The names a00.txt to a59.txt sort before z.img. A scan that counted files instead of
        // images towards its limit would stop before it reached the only image.
        QTest::newRow("images after many other files") << 0 << [] {
            QStringList l;
            for (int i = 0; i < 60; ++i)
                l << QStringLiteral("a%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            return l << QStringLiteral("z.img");
        }() << QStringList {"z.img"};
    }

    // Builds the row's folder on disk, scans it and compares the names. The content of a file
    // depends on the drive as well as on its name, since the scan looks inside the files.
    void folderScan()
    {
        QFETCH(int, drive);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const QString &entry : files) {
            if (entry.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir(dir.path()).mkdir(entry.chopped(1)));
                continue;
            }
            // "big.img=2949121" gives the name big.img and the size 2949121. An entry without "="
            // gets 1474560 bytes, the size of a 1.44 MB floppy.
            const QString name = entry.section(QLatin1Char('='), 0, 0);
            const qint64 size = entry.contains(QLatin1Char('='))
                ? entry.section(QLatin1Char('='), 1).toLongLong()
                : 1474560;
            QByteArray content = name.endsWith(QLatin1String(".CUE"))
                ? QByteArray("FILE \"game.bin\" BINARY\r\n  TRACK 01 MODE1/2352\r\n")
                : QByteArray();
            // An explicit size keeps a file blank, which is how DISK1.IMG=1474560 has a CD image's
            // ending and yet no CD in it. A file that gets the volume is 34816 bytes long,
            // whatever `size` says.
            if (drive >= 3 && content.isEmpty() && !entry.contains(QLatin1Char('='))
                && mounting::isCdImageName(name))
                content = cdVolume();
            // Text files get the mark too, so readme.txt can only be dropped for its name. The
            // content has exactly `size` bytes, which keeps the row about the size limit exact.
            if (drive == 0 && size >= 512)
                content = bootSector(size);
            QVERIFY(makeFile(dir.filePath(name), size, content));
        }
        // The scan reports here the names it passed over for want of a CD. The loop below checks
        // each of them against the file itself.
        QStringList noCd;
        QCOMPARE(mounting::imageFilesInFolder(dir.path(), drive, &noCd), expected);
        // What a CD drive leaves out is what it could not read.
        for (const QString &name : std::as_const(noCd))
            QVERIFY2(!mounting::holdsCdVolume(dir.filePath(name)), qPrintable(name));
    }

    // The drives differ in how they are written: "fldr" and "FLDR", a path with and without a
    // trailing slash. Drive 3 has a folder's path but the type "file", so it must not be scanned.
    void currentGameScan()
    {
        QTemporaryDir dir;
        QVERIFY(makeFile(dir.filePath(QStringLiteral("a.img")), 0, bootSector(1474560)));
        QVERIFY(makeFile(dir.filePath(QStringLiteral("c.iso")), 0, cdVolume()));
        GameSlot game;
        game.ImgMntType[0] = QStringLiteral("fldr");
        game.ImgMntPathname[0] = dir.path();
        game.ImgMntType[4] = QStringLiteral("FLDR");
        game.ImgMntPathname[4] = dir.path() + QLatin1Char('/');
        game.ImgMntType[3] = QStringLiteral("file");
        game.ImgMntPathname[3] = dir.path();
        MountState state;
        // A name left from an earlier game has to go even though drive 3 is not scanned now;
        // otherwise the state would offer an image of another game.
        state.MntImagesCdName[0] = QStringList {"stale.iso"};
        mounting::findFolderImages(state, game);
        QCOMPARE(state.MntImagesFloppyName, QStringList {"a.img"});
        // CD drives 3, 4 and 5 use the lists 0, 1 and 2, so the image found for drive 4 is in list
        // 1.
        QCOMPARE(state.MntImagesCdName[0], QStringList());
        // ".img" is a CD image ending as well, but this one holds a floppy.
        QCOMPARE(state.MntImagesCdName[1], QStringList {"c.iso"});
        QCOMPARE(state.MntImagesCdName[2], QStringList());
    }

    // Turns folder entries into fixed lists of names. A folder that was read changes its type to
    // "file", which keeps the next load from reading it again.
    void scanAtListLoad()
    {
        QTemporaryDir dir;
        const QString floppies = dir.filePath(QStringLiteral("floppies"));
        QVERIFY(QDir().mkpath(floppies));
        QVERIFY(makeFile(floppies + QStringLiteral("/one.img"), 0, bootSector(1474560)));
        QVERIFY(makeFile(floppies + QStringLiteral("/two.IMA"), 0, bootSector(737280)));
        // Sixteen games and the argument 15: the last index is included, as both games[0] and
        // games[15] must be converted.
        std::vector<GameSlot> games(16);
        GameSlot &g = games[15];
        g.ImgMntType[0] = QStringLiteral("fldr");
        g.ImgMntPathname[0] = floppies;
        // Four old names against two images in the folder: the slots after the new names must be
        // emptied, or old3 and old4 would stay in the list.
        g.ImgMntFloppy = {"old1", "old2", "old3", "old4", "", ""};
        g.ImgMntType[3] = QStringLiteral("fldr");
        // This folder is never made, like one on a disk that is not plugged in. Neither its type
        // nor its old names may change.
        g.ImgMntPathname[3] = dir.filePath(QStringLiteral("unplugged"));
        g.ImgMntCD[0][0] = QStringLiteral("kept.iso");
        // A hard disk takes no images from a folder, so drive 2 becomes a "file" entry with a
        // count of 0 although the folder holds two floppies.
        g.ImgMntType[2] = QStringLiteral("fldr");
        g.ImgMntPathname[2] = floppies;
        g.ImgMntType[4] = QStringLiteral("file");
        g.ImgMntCD[1][0] = QStringLiteral("untouched.iso");
        g.ImgMntCount[4] = 1;
        // This entry has no path at all. Unlike a missing folder there is nothing to wait for, so
        // it is converted as well.
        games[0].ImgMntType[5] = QStringLiteral("fldr");
        mounting::turnImageFoldersIntoLists(games, 15);

        QCOMPARE(QStringList(g.ImgMntFloppy.begin(), g.ImgMntFloppy.end()),
                 (QStringList {"one.img", "two.IMA", "", "", "", ""}));
        QCOMPARE(g.ImgMntType[0], QStringLiteral("file"));
        QCOMPARE(g.ImgMntCount[0], qint64(2));
        // A folder missing for now is looked at again next time.
        QCOMPARE(g.ImgMntType[3], QStringLiteral("fldr"));
        QCOMPARE(g.ImgMntCD[0][0], QStringLiteral("kept.iso"));
        QCOMPARE(g.ImgMntType[2], QStringLiteral("file"));
        QCOMPARE(g.ImgMntCount[2], qint64(0));
        QCOMPARE(g.ImgMntCD[1][0], QStringLiteral("untouched.iso"));
        QCOMPARE(g.ImgMntCount[4], qint64(1));
        QCOMPARE(games[0].ImgMntType[5], QStringLiteral("file"));
    }

    // Only a game folder that is exactly "/" is repaired. It takes the folder of drive C, or
    // becomes empty when there is none; "//" and "/C" stay as they are.
    void pathRepairs()
    {
        std::vector<GameSlot> games(4);
        games[0].PathToGameFldr = QStringLiteral("/");
        games[0].Drivepathes[1] = QStringLiteral("~/C");
        games[1].PathToGameFldr = QStringLiteral("//");
        games[2].PathToGameFldr = QStringLiteral("/");
        games[3].PathToGameFldr = QStringLiteral("/C");
        const std::array<bool, 4> rooted {true, false, true, false};
        for (std::size_t i = 0; i < games.size(); ++i) {
            // Asked before the repair, since the repair changes the very path that is judged.
            QCOMPARE(mounting::hasRootGameFolder(games[i]), rooted[i]);
            mounting::repairRootGameFolder(games[i]);
        }
        // The path is taken over as written, with its "~" not expanded.
        QCOMPARE(games[0].PathToGameFldr, QStringLiteral("~/C"));
        QCOMPARE(games[1].PathToGameFldr, QStringLiteral("//"));
        QCOMPARE(games[2].PathToGameFldr, QString());
        QCOMPARE(games[3].PathToGameFldr, QStringLiteral("/C"));
    }

    // Three steps on the first game's drive C: no path, a path to a missing folder and a folder
    // that exists. Only the last changes the name, to the folder's own name without the path
    // before it.
    void baseDriveCName()
    {
        QTemporaryDir dir;
        App.Games.resize(1);
        App.BaseDrivecName = QStringLiteral("Before");
        mounting::takeBaseDriveCNameIfPresent();
        QCOMPARE(App.BaseDrivecName, QStringLiteral("Before"));
        App.Games[0].Drivepathes[1] = dir.filePath(QStringLiteral("missing"));
        mounting::takeBaseDriveCNameIfPresent();
        QCOMPARE(App.BaseDrivecName, QStringLiteral("Before"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("DOS")));
        App.Games[0].Drivepathes[1] = dir.filePath(QStringLiteral("DOS"));
        mounting::takeBaseDriveCNameIfPresent();
        QCOMPARE(App.BaseDrivecName, QStringLiteral("DOS"));
    }

    // The home folder is shortened to "~" only at the start of a path and only as whole
    // components: "/home/anna" begins with the same letters but is another user's folder.
    void imageFolderShortForm_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("working");
        QTest::newRow("in the home folder") << "/home/ann/Images/"
                                            << "~/Images/";
        QTest::newRow("longer user name") << "/home/anna/Images/"
                                          << "/home/anna/Images/";
        QTest::newRow("name elsewhere") << "/srv/home/ann/Images/"
                                        << "/srv/home/ann/Images/";
        QTest::newRow("already short") << "~/Images/"
                                       << "~/Images/";
        QTest::newRow("tilde-es is a folder name") << "~/es/Retro/"
                                                   << "~/es/Retro/";
        // The doubled slashes are reduced as well: "/home/ann//Images//" ends as "~/Images/", with
        // one slash kept at the end.
        QTest::newRow("doubled slashes") << "/home/ann//Images//"
                                         << "~/Images/";
    }

    void imageFolderShortForm()
    {
        QFETCH(QString, path);
        QFETCH(QString, working);
        mounting::DrivePageValues values;
        values.PrefsMntPathname[3] = path;
        // The home folder is passed in, so the result does not depend on the user who runs the
        // test.
        mounting::shortenImageFolderOfPage(values, 3, QStringLiteral("/home/ann"));
        QCOMPARE(values.PrefsMntPathname[3], working);
    }

    void texts()
    {
        QCOMPARE(mounting::MntImageasText2(), QString());
        QCOMPARE(mounting::AttemptOpenfileText2(),
                 QStringLiteral("When confirming, it may take a while."));
        // The placeholder #GameExeFile is still in the text here; the function returns it
        // unfilled.
        QCOMPARE(mounting::PathToGameFldrNotMounted1Text(),
                 QStringLiteral("The disk containing this DOS executable file, #GameExeFile seems "
                                "not to be mounted yet. Be sure to mount the disk or disk image "
                                "first."));
        QCOMPARE(mounting::TypeFloppyText(), QStringLiteral("Floppy disk"));
        // The space at the end is part of the text, and trimming it would fail here.
        QVERIFY(mounting::DriveNoSubtext1().endsWith(QLatin1Char(' ')));
        QCOMPARE(mounting::SetSizeSubtext1(),
                 QStringLiteral("Sets the size of the drive, where drivesize is of the form "
                                "\"bps,spc,tcl,fcl\":"));
        // The text names the button that starts the count; Return closes the sheet.
        QVERIFY(mounting::CountCdPreText().contains(QLatin1String("#CountCdRunCmndText")));
        QVERIFY(!mounting::CountCdPreText().contains(QLatin1String("return key")));
    }
};

// Supplies the program's main function. The moc file after it is needed because the class with
// Q_OBJECT is declared in a source file and not in a header.
MV_TEST_MAIN(TestMountState)
#include "tst_mountstate.moc"
