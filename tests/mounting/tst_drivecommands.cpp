// The drive routines of the drive pages: drive-C candidates and mount point, adding an image,
// a drive's image list, geometry defaults and the lines of a test mount.
#include <functional>

#include <QtTest>

#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "mounting/DriveCommands.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"

using namespace mounting;
using mounting::MountState;

namespace {

bool makeFile(const QString &path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

// Installs a dialog that answers with the given path and remembers what it was asked.
struct FakeDialog
{
    OpenFileRequest asked;
    int calls = 0;
    explicit FakeDialog(const QString &answer)
    {
        setOpenFileDialog([this, answer](const OpenFileRequest &request) {
            asked = request;
            ++calls;
            return answer;
        });
    }
    ~FakeDialog() { setOpenFileDialog({}); }
};

} // namespace

class TestDriveCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_home;

private Q_SLOTS:
    void initTestCase()
    {
        m_home = m_root.filePath(QStringLiteral("home/anna"));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/DOS/GAMES/MYGAME")));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Old Games/MYGAME")));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Images")));
        QVERIFY(makeFile(m_home + QStringLiteral("/Images/floppy.img"), 1474560));
        QVERIFY(makeFile(m_home + QStringLiteral("/Images/big.IMG"), 2949121));
        QVERIFY(makeFile(m_home + QStringLiteral("/Images/cd.iso"), 4096));
        QVERIFY(makeFile(m_home + QStringLiteral("/Images/notes.pages"), 10));
    }

    void init() { resetAppForTesting(); }

    void candidates_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("three levels")
            << "~/DOS/GAMES/MYGAME" << QStringList {"MYGAME", "GAMES", "DOS", ""};
        QTest::newRow("long parent") << "~/Old Games/MYGAME" << QStringList {"MYGAME", "", "", ""};
        QTest::newRow("missing") << "~/Gone" << QStringList {"k0", "k1", "k2", "k3"};
        QTest::newRow("empty") << "" << QStringList {"k0", "k1", "k2", "k3"};
    }

    void candidates()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, names);
        DrivePageValues values;
        values.PrefsPathToGameFldr = path;
        values.PrefsMntpath = {"k0", "k1", "k2", "k3"};
        GameSlot entry;
        entry.Mntpath = {"k0", "k1", "k2", "k3"};
        recordPageDriveCCandidates(values, entry, QString(), m_home);
        QCOMPARE(QStringList(values.PrefsMntpath.begin(), values.PrefsMntpath.end()), names);
        QCOMPARE(QStringList(entry.Mntpath.begin(), entry.Mntpath.end()), names);
    }

    void mountPoint_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("mntpnt1");
        QTest::addColumn<QString>("mntpnt2");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("0") << qint64(0) << "~/DOS/GAMES/MYGAME"
                           << "" << QStringList {"MYGAME", "", "", ""};
        QTest::newRow("1") << qint64(1) << "~/DOS/GAMES"
                           << "MYGAME" << QStringList {"MYGAME", "GAMES", "", ""};
        QTest::newRow("2") << qint64(2) << "~/DOS"
                           << "GAMES/MYGAME/" << QStringList {"MYGAME", "GAMES", "DOS", ""};
        QTest::newRow("3 leaves the values") << qint64(3) << "w1"
                                             << "w2" << QStringList {"w", "w", "w", "w"};
    }

    void mountPoint()
    {
        QFETCH(qint64, level);
        QFETCH(QString, mntpnt1);
        QFETCH(QString, mntpnt2);
        QFETCH(QStringList, names);
        DrivePageValues values;
        values.PrefsMntpnt1 = QStringLiteral("w1");
        values.PrefsMntpnt2 = QStringLiteral("w2");
        values.PrefsMntpath = {"w", "w", "w", "w"};
        values.PrefsMntNmbr = level;
        GameSlot entry;
        entry.PathToGameFldr = QStringLiteral("~/DOS/GAMES/MYGAME");
        entry.Mntnumber = level;
        entry.Mntpnt1 = QStringLiteral("w1");
        entry.Mntpnt2 = QStringLiteral("w2");
        entry.Mntpath = values.PrefsMntpath;
        const GameSlot before = entry;
        pageMountPoint(values, entry, m_home);
        QCOMPARE(values.PrefsMntpnt1, mntpnt1);
        QCOMPARE(values.PrefsMntpnt2, mntpnt2);
        QCOMPARE(QStringList(values.PrefsMntpath.begin(), values.PrefsMntpath.end()), names);
        QVERIFY(entry == before);
    }

    void fragments_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<qint64>("fs");
        QTest::addColumn<qint64>("unit");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("option");
        QTest::newRow("floppy fat") << 0 << qint64(0) << qint64(0) << "a"
                                    << "floppy"
                                    << " -fs fat";
        QTest::newRow("floppy none unit 1") << 0 << qint64(1) << qint64(1) << "1"
                                            << "floppy"
                                            << " -fs none";
        QTest::newRow("C none") << 1 << qint64(1) << qint64(0) << "2"
                                << "hdd"
                                << " -fs none";
        QTest::newRow("D none unit 1") << 2 << qint64(1) << qint64(1) << "3"
                                       << "hdd"
                                       << " -fs none";
        QTest::newRow("D fat") << 2 << qint64(0) << qint64(0) << "d"
                               << "hdd"
                               << " -fs fat";
        QTest::newRow("E iso") << 4 << qint64(0) << qint64(0) << "e"
                               << "iso"
                               << " -fs iso";
        QTest::newRow("E none keeps its letter") << 4 << qint64(1) << qint64(1) << "e"
                                                 << "iso"
                                                 << " -fs none";
        QTest::newRow("unknown file system") << 1 << qint64(2) << qint64(0) << "before"
                                             << "hdd"
                                             << "";
    }

    void fragments()
    {
        QFETCH(int, drive);
        QFETCH(qint64, fs);
        QFETCH(qint64, unit);
        QFETCH(QString, letter);
        QFETCH(QString, type);
        QFETCH(QString, option);
        DrivePageValues values;
        values.PrefsFSys = fs;
        values.PrefsDrvNmbr = unit;
        MountState state;
        state.drtltr = QStringLiteral("before");
        pageImageDriveAddress(state, values, GameSlot(), drive);
        QCOMPARE(state.drtltr, letter);
        QCOMPARE(state.drtType, type);
        QCOMPARE(pageImageFsOption(values, drive), option);
    }

    void addImage_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("messages");
        QTest::newRow("floppy image") << 0 << "floppy.img" << true << 0;
        QTest::newRow("too big for a floppy") << 0 << "big.IMG" << false << 1;
        QTest::newRow("too small for a hard disk") << 1 << "floppy.img" << false << 1;
        QTest::newRow("hard disk image") << 2 << "big.IMG" << true << 0;
        QTest::newRow("CD image") << 4 << "cd.iso" << true << 0;
        QTest::newRow("document") << 3 << "notes.pages" << false << 1;
        QTest::newRow("folder") << 0 << "" << false << 1;
        QTest::newRow("cancelled") << 0 << "<none>" << false << 0;
    }

    void addImage()
    {
        QFETCH(int, drive);
        QFETCH(QString, file);
        QFETCH(bool, taken);
        QFETCH(int, messages);
        mvtest::RecordingSink sink;
        const QString chosen = file == QLatin1String("<none>")
            ? QString()
            : QDir(m_home + QStringLiteral("/Images")).filePath(file);
        FakeDialog dialog(chosen);
        DrivePageValues values;
        MountState state;
        QCOMPARE(
            chooseDiskImage(values, state, drive, false, QStringLiteral("~/Images"), 0, m_home),
            taken);
        QCOMPARE(sink.messages.size(), messages);
        QCOMPARE(dialog.asked.startFolder, m_home + QStringLiteral("/Images"));
        QCOMPARE(dialog.asked.nameFilters.size(), 1);
        const auto d = static_cast<std::size_t>(drive);
        if (taken) {
            QCOMPARE(values.PrefsMntPathname[d], QStringLiteral("~/Images/"));
            QCOMPARE(state.PrefsMntFilename.value(0), file);
            QCOMPARE(values.PrefsImgMntType,
                     drive >= 3 ? QStringLiteral("cdr") : QStringLiteral("file"));
            QCOMPARE(state.PrefsImgMntCount, qint64(1));
            QCOMPARE(values.LastSelectedPath, chosen);
        } else {
            QCOMPARE(values.PrefsMntPathname[d], QString());
            QCOMPARE(state.PrefsImgMntCount, qint64(0));
        }
    }

    void addImageStartsWhereTheLastEnded()
    {
        FakeDialog dialog(m_home + QStringLiteral("/Images/cd.iso"));
        DrivePageValues values;
        values.LastSelectedPath = m_home + QStringLiteral("/DOS/x.iso");
        MountState state;
        QVERIFY(chooseDiskImage(values, state, 3, true, QStringLiteral("~/Images"), 0, m_home));
        QCOMPARE(dialog.asked.startFolder, m_home + QStringLiteral("/DOS"));
        QVERIFY(dialog.asked.nameFilters.isEmpty());
        // A path too long for the drive is refused.
        mvtest::RecordingSink sink;
        QVERIFY(!chooseDiskImage(values, state, 3, true, QString(), 10, m_home));
        QCOMPARE(sink.messages.size(), 1);
    }

    void imageList()
    {
        DrivePageValues values;
        values.PrefsMntPathname[0] = m_home + QStringLiteral("/Images/");
        GameSlot entry;
        storeImageFolder(values, entry, 0, m_home);
        QCOMPARE(entry.ImgMntPathname[0], QStringLiteral("~/Images/"));
        QList<ImageRow> rows;
        for (int i = 0; i < 8; ++i)
            rows << ImageRow {i != 1, QStringLiteral("d%1.img").arg(i)};
        storeTickedImages(values, entry, 0, rows);
        QCOMPARE(entry.DrivesMntType[0], qint64(2));
        QCOMPARE(entry.ImgMntType[0], QStringLiteral("file"));
        QCOMPARE(QStringList(entry.ImgMntFloppy.begin(), entry.ImgMntFloppy.end()),
                 (QStringList {"d0.img", "d2.img", "d3.img", "d4.img", "d5.img", "d6.img"}));
        QCOMPARE(entry.ImgMntCount[0], qint64(6));

        entry.ImgMntCD[1] = {"old.iso", "", "", "", "", ""};
        storeTickedImages(values, entry, 4, {ImageRow {false, "a.iso"}, ImageRow {true, "b.iso"}});
        QCOMPARE(entry.ImgMntCD[1][0], QStringLiteral("b.iso"));
        QCOMPARE(entry.ImgMntCD[1][1], QString());
        QCOMPARE(entry.ImgMntCount[4], qint64(1));

        entry.ImgMntHdd[1] = QStringLiteral("d.img");
        storeTickedImages(values, entry, 2, {});
        QCOMPARE(entry.ImgMntCount[2], qint64(1));
        QCOMPARE(entry.ImgMntHdd[1], QStringLiteral("d.img"));
    }

    void sizeDefaults()
    {
        MountState state;
        resetGeometryDefaults(state, 3);
        QCOMPARE((QStringList {state.PrefsBps, state.PrefsSectors, state.PrefsHeads,
                               state.PrefsCylinders}),
                 (QStringList {"2048", "63", "16", "142"}));
        resetGeometryDefaults(state, 4);
        QCOMPARE(state.PrefsBps, QStringLiteral("512"));

        GameSlot standard;
        state.PrefsBps = QStringLiteral("0512");
        state.PrefsSectors = QStringLiteral("063");
        tidyGeometryForOpenDocument(state, standard, 1);
        QCOMPARE(state.PrefsBps, QStringLiteral("512"));
        QCOMPARE(state.PrefsSectors, QStringLiteral("63"));
        QCOMPARE(standard.ImgSectors[1], QString());

        state.PrefsSectors = QStringLiteral("0");
        state.PrefsHeads = QStringLiteral("x");
        tidyGeometryForOpenDocument(state, standard, 1);
        QCOMPARE((QStringList {state.PrefsBps, state.PrefsSectors, state.PrefsHeads,
                               state.PrefsCylinders}),
                 (QStringList {"512", "63", "16", "142"}));
        QCOMPARE(standard.ImgSectors[1], QStringLiteral("63"));
        QCOMPARE(standard.ImgHeads[1], QString());
    }

    void testLine_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<std::function<void(GameSlot &, DrivePageValues &, MountState &)>>("setup");
        QTest::addColumn<QStringList>("lines");
        using Setup = std::function<void(GameSlot &, DrivePageValues &, MountState &)>;
        QTest::newRow("floppy list")
            << 0 << Setup([](GameSlot &g, DrivePageValues &, MountState &) {
                   g.ImgMntFloppy = {"a.img", "", "", "", "", ""};
               })
            << QStringList {"imgmount a \"/img/a.img\"  -t floppy -fs fat"};
        QTest::newRow("no file system uses the drive's BIOS unit")
            << 2 << Setup([](GameSlot &g, DrivePageValues &w, MountState &) {
                   g.ImgMntHdd[1] = QStringLiteral("d.img");
                   g.ImgDrvNmbr[2] = 1;
                   w.PrefsFSys = 1;
                   w.PrefsDrvNmbr = 2; // the drive being tested, not a unit
               })
            << QStringList {"imgmount 3 \"/img/d.img\"  -t hdd -fs none"};
        QTest::newRow("geometry of the page")
            << 1 << Setup([](GameSlot &g, DrivePageValues &w, MountState &s) {
                   g.ImgMntHdd[0] = QStringLiteral("c.img");
                   w.PrefsMntFldrOrFileAsDriveC = 1;
                   s.PrefsuseSizeParams = true;
                   s.PrefsBps = QStringLiteral("512");
                   s.PrefsSectors = QStringLiteral("63");
                   s.PrefsHeads = QStringLiteral("16");
                   s.PrefsCylinders = QStringLiteral("20");
               })
            << QStringList {"imgmount c \"/img/c.img\"  -t hdd -fs fat -size 512,63,16,20"};
        QTest::newRow("drive C made from a folder")
            << 1 << Setup([](GameSlot &g, DrivePageValues &w, MountState &) {
                   g.ImgMntHdd[0] = QStringLiteral("c.img");
                   w.PrefsMntFldrOrFileAsDriveC = 0;
               })
            << QStringList {};
        QTest::newRow("boot floppy")
            << 0 << Setup([](GameSlot &g, DrivePageValues &w, MountState &) {
                   g.ImgMntFloppy = {"boot.img", "", "", "", "", ""};
                   w.PrefsBoot = QStringLiteral("0");
               })
            << QStringList {"boot \"/img/boot.img\" -l a"};
        QTest::newRow("no image folder on the page")
            << 0 << Setup([](GameSlot &g, DrivePageValues &w, MountState &) {
                   g.ImgMntFloppy = {"a.img", "", "", "", "", ""};
                   w.PrefsMntPathname[0].clear();
               })
            << QStringList {};
    }

    void testLine()
    {
        QFETCH(int, drive);
        QFETCH(std::function<void(GameSlot &, DrivePageValues &, MountState &)>, setup);
        QFETCH(QStringList, lines);
        const auto d = static_cast<std::size_t>(drive);
        GameSlot game;
        game.ImgMntType[d] = QStringLiteral("file");
        game.ImgMntPathname[d] = QStringLiteral("/stored");
        DrivePageValues values;
        values.PrefsMntPathname[d] = QStringLiteral("/img/");
        values.PrefsBoot = QStringLiteral("n");
        MountState state;
        setup(game, values, state);
        mounting::MountInputs in;
        in.game = &game;
        in.emulator.variant = QStringLiteral("DOSBox");
        testImageMountLine(state, values, in, drive);
        QCOMPARE(state.allLines(), lines);
    }

    void testMountOfSelectedGame()
    {
        App.Games.resize(15);
        App.CurrentSelGame = 14;
        GameSlot &g = App.Games[14];
        g.DrivesMntType[4] = 2;
        g.ImgMntType[4] = QStringLiteral("file");
        g.ImgMntPathname[4] = QStringLiteral("/cds");
        g.ImgMntCD[1][0] = QStringLiteral("game.iso");
        g.ImgBoot = QStringLiteral("n");
        MountState state;
        state.lines = {QStringLiteral("stale")};
        DrivePageValues values;
        prepareDriveTestMount(state, values, 4);
        QCOMPARE(state.allLines(), QStringList {"imgmount e \"/cds/game.iso\"  -t iso -fs iso"});
        QCOMPARE(state.drtltr, QStringLiteral("e"));
        QCOMPARE(testRunArguments(QStringLiteral("/data/Configurations/g/g.conf")),
                 (QStringList {"-conf", "/data/Configurations/g/g.conf"}));

        // A drive without images gives no line.
        g.ImgMntType[4].clear();
        prepareDriveTestMount(state, values, 4);
        QVERIFY(state.allLines().isEmpty());
    }
};

MV_TEST_MAIN(TestDriveCommands)
#include "tst_drivecommands.moc"
