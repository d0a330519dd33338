// The add-game wizard without its window: the page flow by route and answers, what OK makes of
// the answers of each route, the drive set-ups it leaves where nothing is chosen, and the
// FILE_ID.DIZ search and import.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "entries/AddGameFlow.h"
#include "entries/NewGameCommit.h"
#include "gamefiles/FileIdDiz.h"

using namespace entries;

// flow_data() carries whole answer sets in a test column, and Qt Test keeps column values by their
// metatype. The macro specialises a Qt template, so it stands at global scope with the qualified
// type name, ahead of the first use in a column.
Q_DECLARE_METATYPE(entries::NewGameAnswers)

namespace {

// init() deletes this directory with all it holds before a test, so it has to be a scratch home
// and never one with files worth keeping.
QString home()
{
    return mvtest::homePath();
}

// The absolute form of a path the answers write with a tilde: inHome("DOS/GAME") is the folder
// that "~/DOS/GAME" names once context() has passed home() on. `path` comes without a leading
// slash.
QString inHome(const QString &path)
{
    return home() + QLatin1Char('/') + path;
}

// Everything but the source keeps its default, and many rows lean on those defaults: no folder, no
// image, no drive C on page 4. A changed default in NewGameAnswers shows up here first.
NewGameAnswers route(GameSource source)
{
    NewGameAnswers a;
    a.source = source;
    return a;
}

// A slot as the user had filled it before: every drive of every kind has something, so that what
// OK and the set-ups clear shows.
GameSlot filledSlot()
{
    // Index 0 is drive A:, 1 is C:, 2 is the hard disk D:, and 3 to 5 are the CD drives. Text made
    // from the index tells a mix-up of drives apart from a value left alone: drive 2 gets
    // "/old/2", "OLD2" and "/old/images2/".
    GameSlot g;
    for (std::size_t d = 0; d < GameSlot::kDrives; ++d) {
        g.Drivepathes[d] = QStringLiteral("/old/%1").arg(d);
        g.Drivelabels[d] = QStringLiteral("OLD%1").arg(d);
        // The kinds as the checks below read them: 0 is no drive, 1 a folder, 2 an image.
        g.DrivesMntType[d] = 1;
        g.ImgMntType[d] = QStringLiteral("file");
        g.ImgMntPathname[d] = QStringLiteral("/old/images%1/").arg(d);
        // Neither 0 nor 1, the counts that OK and the set-ups write, so a 3 found afterwards
        // proves the field was not touched.
        g.ImgMntCount[d] = 3;
    }
    g.ImgMntFloppy.fill(QStringLiteral("old.img"));
    g.ImgMntHdd.fill(QStringLiteral("old-hd.img"));
    // The CD lists count from the first CD drive, not from A:, so ImgMntCD[0] belongs to drive 3
    // and ImgMntCD[2] to drive 5.
    for (auto &cd : g.ImgMntCD)
        cd.fill(QStringLiteral("old.iso"));
    g.UsecdNmbr.fill(2);
    g.cdlowlevel.fill(true);
    g.PathToGameFldr = QStringLiteral("/old/game");
    g.MntFldrOrFileAsDriveC = 1;
    g.Mntnumber = 2;
    g.MntMinPath = QStringLiteral("/old/game");
    g.Mntpath.fill(QStringLiteral("OLD"));
    g.Mntpnt1 = QStringLiteral("/old");
    g.Mntpnt2 = QStringLiteral("game");
    g.GameExefile = QStringLiteral("OLD.EXE");
    // Boot is on beforehand, so that the "n" expected of routes without boot must have been
    // written by OK.
    g.ImgBoot = QStringLiteral("1");
    return g;
}

// What OK needs besides the answers. The base drive C is given with a tilde and a blank in its
// name, and is expected in the slot exactly so; the keyboard layout ends up in kbdlayout.
CommitContext context()
{
    CommitContext c;
    c.baseDriveC = QStringLiteral("~/DOSBox C");
    c.keyboardLayout = QStringLiteral("de");
    c.home = home();
    return c;
}

} // namespace

// Two kinds of test share this class. flow, titles and bootGeometry run once for each row of their
// _data function; the others build their own slots. Tests of OK and of the set-ups mostly start
// from filledSlot() and look for old values that should be gone or kept, so a field added to
// GameSlot is only covered once filledSlot() fills it. Files are made below home(), which init()
// empties.
class AddGameFlowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. Without the
    // emptied home, a program or a FILE_ID.DIZ left by one test could be found by the folder
    // searches of the next.
    void init()
    {
        resetAppForTesting();
        QDir(home()).removeRecursively();
        QDir().mkpath(home());
    }

    // page × answers → next, Next enabled, OK enabled. Back retraces the pages visited (the
    // wizard's own history: tst_addgameswizard).
    void flow_data()
    {
        // Names and types must match the QFETCH and QTEST calls in flow() exactly; a mismatch
        // shows only when the test runs. Plain string literals may fill the QString column, as Qt
        // Test turns them into QString.
        QTest::addColumn<NewGameAnswers>("answers");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("nextOn");
        QTest::addColumn<bool>("okOn");

        // Default answers lead to page 2, the same page as GameSource::HardDisk. The game is
        // titled here, yet OK stays off, because a title counts only on page 6.
        const NewGameAnswers opening;
        QTest::newRow("opening: page 0 leads to the folder page")
            << opening << 0 << "" << true << 2 << true << false;
        // One row for each source: page 0 asks for nothing more than the source, so Next is on for
        // all of them. newRow copies its tag, so the temporary behind qPrintable need only live
        // until the end of the statement.
        for (const auto &[source, next] :
             {std::pair {GameSource::Floppy, 1}, std::pair {GameSource::HardDisk, 2},
              std::pair {GameSource::CdRom, 3}, std::pair {GameSource::HardDiskImage, 5}})
            QTest::newRow(qPrintable(QStringLiteral("page 0, source %1").arg(int(source))))
                << route(source) << 0 << "" << false << next << true << false;

        // This one object is changed step by step, and each row stores a copy of it as it is at
        // that moment. Moving a row or an assignment therefore changes what later rows test.
        NewGameAnswers floppy = route(GameSource::Floppy);
        QTest::newRow("floppy folder missing") << floppy << 1 << "" << false << 4 << false << false;
        floppy.folder[FloppyKind] = "~/A";
        QTest::newRow("floppy folder chosen") << floppy << 1 << "" << false << 4 << true << false;
        // The folder "~/A" is still set. Next going off shows that a folder does not stand in for
        // the missing image once the image choice is made.
        floppy.floppyFromImage = true;
        QTest::newRow("floppy image choice, no image")
            << floppy << 1 << "" << false << 4 << false << false;
        floppy.imageFolder[FloppyKind] = "~/img/";
        QTest::newRow("floppy image chosen") << floppy << 1 << "" << false << 4 << true << false;
        QTest::newRow("floppy page 4, no drive C")
            << floppy << 4 << "" << false << 6 << true << false;
        // The folder is asked for only now that drive C is to be one; the row before, with no
        // drive C, could go on without it.
        floppy.driveC = DriveCChoice::Folder;
        QTest::newRow("floppy page 4, folder missing")
            << floppy << 4 << "" << false << 6 << false << false;
        floppy.folder[HardDiskKind] = "~/C";
        QTest::newRow("floppy page 4, folder chosen")
            << floppy << 4 << "" << false << 6 << true << false;
        // "~/C" stays in the answers but does not help: this choice looks at the base drive C of
        // the context. The next two rows have equal answers and differ in the `base` column alone,
        // which turns Next from off to on.
        floppy.driveC = DriveCChoice::BaseDriveC;
        QTest::newRow("floppy page 4, no base drive C")
            << floppy << 4 << "" << false << 6 << false << false;
        QTest::newRow("floppy page 4, base drive C")
            << floppy << 4 << "~/C" << false << 6 << true << false;
        // A next page of -1 means the route ends here. Next is then off, and OK depends on the
        // title.
        QTest::newRow("floppy title page") << floppy << 6 << "" << true << -1 << false << true;
        QTest::newRow("floppy title page untitled")
            << floppy << 6 << "" << false << -1 << false << false;

        NewGameAnswers hd = route(GameSource::HardDisk);
        QTest::newRow("folder page, nothing chosen")
            << hd << 2 << "" << false << 6 << false << false;
        hd.folder[HardDiskKind] = "~/G";
        QTest::newRow("folder page, folder") << hd << 2 << "" << false << 6 << true << false;
        hd.driveCFromProgram = true;
        QTest::newRow("folder page, program choice without program")
            << hd << 2 << "" << false << 6 << false << false;
        // The program's name alone opens Next; programFolder is still unset in this row.
        hd.programName = "GAME.EXE";
        QTest::newRow("folder page, program") << hd << 2 << "" << false << 6 << true << false;
        QTest::newRow("hard disk title page") << hd << 6 << "" << true << -1 << false << true;
        // The hard-disk route goes from page 2 to 6, so page 4 is not on it: no next page and no
        // OK either, even with a title.
        QTest::newRow("a page off the route") << hd << 4 << "" << true << -1 << false << false;

        NewGameAnswers cd = route(GameSource::CdRom);
        QTest::newRow("CD folder missing") << cd << 3 << "" << false << 4 << false << false;
        // The CD folder is left empty on purpose: with the image choice only the images folder is
        // needed.
        cd.cdFromImage = true;
        cd.imageFolder[CdRomKind] = "~/iso/";
        QTest::newRow("CD image chosen") << cd << 3 << "" << false << 4 << true << false;
        QTest::newRow("CD page 4") << cd << 4 << "" << false << 6 << true << false;
        QTest::newRow("CD title page") << cd << 6 << "" << true << -1 << false << true;

        NewGameAnswers image = route(GameSource::HardDiskImage);
        QTest::newRow("hard-disk image missing")
            << image << 5 << "" << false << 6 << false << false;
        image.imageFolder[HardDiskKind] = "~/hd/";
        QTest::newRow("hard-disk image chosen") << image << 5 << "" << false << 6 << true << false;
        QTest::newRow("hard-disk image title page")
            << image << 6 << "" << true << -1 << false << true;
    }
    // QTEST compares with the current row's value in the named column and leaves the function at
    // the first mismatch, so a wrong next page hides the two checks after it.
    void flow()
    {
        QFETCH(NewGameAnswers, answers);
        QFETCH(int, page);
        QFETCH(QString, base);
        QFETCH(bool, titled);
        FlowContext context {base, titled};
        QTEST(nextPage(page, answers), "next");
        QTEST(nextEnabled(page, answers, context), "nextOn");
        QTEST(okEnabled(page, context), "okOn");
    }

    // A title is usable when something visible is left in it; the rows go through the ways a text
    // can be non-empty and still show nothing.
    void titles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "Zork" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   \t " << false;
        QTest::newRow("control characters only") << QString("\r\n\x01\x7f") << false;
        QTest::newRow("non-breaking and ideographic spaces")
            << QString::fromUtf8("\u00a0\u3000") << false;
        // Invisible format characters: two tag characters, a zero-width joiner and a word joiner.
        // The tags lie beyond U+FFFF, so UTF-16 holds each as two units, and a test of single
        // QChars would see surrogates instead of their category.
        QTest::newRow("tags and joiners only")
            << QStringLiteral(u"\U000E0041\u200D\U000E007F\u2060") << false;
        // The counterpart of the row above: U+1D400 is stored as the surrogates D835 DC00, neither
        // of which is a letter alone. Only a check by whole code points accepts it.
        QTest::newRow("a letter beyond U+FFFF") << QStringLiteral(u"\U0001D400") << true;
        QTest::newRow("non-ASCII letters") << QString::fromUtf8("Räce ★") << true;
        // Length is no reason to refuse a title here.
        QTest::newRow("300 characters") << QString(300, u'x') << true;
    }
    void titles()
    {
        QFETCH(QString, title);
        QTEST(isUsableTitle(title), "usable");
    }

    // Each route's OK: only its own answers count; answers on the pages of other routes are
    // dropped and drive A: is cleared on every route but the floppy one.
    void commitByRoute()
    {
        // ABC.TXT sorts first but is no DOS program, and SETUP.EXE is written before PLAY.BAT. A
        // search that ignored the file type or the order of names would not arrive at PLAY.BAT.
        QDir().mkpath(inHome("DOS/GAME"));
        mvtest::writeFile(inHome("DOS/GAME/ABC.TXT"), "x");
        mvtest::writeFile(inHome("DOS/GAME/SETUP.EXE"), "x");
        mvtest::writeFile(inHome("DOS/GAME/PLAY.BAT"), "x");
        QDir().mkpath(inHome("DOSBox C"));

        // Answers on every page, as a user who tried every way before choosing.
        NewGameAnswers all;
        // The lists are in the order floppy, hard disk, CD, the same as the indexes FloppyKind,
        // HardDiskKind and CdRomKind used elsewhere.
        all.folder = {"~/A", "~/DOS/GAME", "~/CD"};
        all.imageFolder = {"~/img/", "~/hd/", "~/iso/"};
        all.imageName = {"disk1.img", "hd.img", "game.iso"};
        all.programFolder = inHome("DOS/GAME");
        all.programName = "PLAY.BAT";
        all.boot = true;
        all.title = QStringLiteral("Line\none");

        // `adjust` changes a copy of the common answers after the source has been set; `check`
        // looks at the slot after OK.
        struct Case
        {
            const char *name;
            GameSource source;
            std::function<void(NewGameAnswers &)> adjust;
            std::function<void(const GameSlot &)> check;
        };
        // filledSlot() put something in each of these fields, so the checks prove clearing and not
        // merely that nothing was written.
        const auto noDriveA = [](const GameSlot &g) {
            QCOMPARE(g.DrivesMntType[0], 0);
            QVERIFY(g.Drivepathes[0].isEmpty());
            QVERIFY(g.ImgMntPathname[0].isEmpty());
            QVERIFY(g.ImgMntFloppy[0].isEmpty());
            QVERIFY(g.Drivelabels[0].isEmpty());
        };
        // Drives 3 to 5 with their own lists, which start at 0: drive 4 is looked up in
        // ImgMntCD[1], UsecdNmbr[1] and cdlowlevel[1].
        const auto noCd = [](const GameSlot &g) {
            for (std::size_t d = 3; d <= 5; ++d) {
                QCOMPARE(g.DrivesMntType[d], 0);
                QVERIFY(g.Drivepathes[d].isEmpty());
                QVERIFY(g.ImgMntCD[d - 3][0].isEmpty());
                QCOMPARE(g.UsecdNmbr[d - 3], 0);
                QVERIFY(!g.cdlowlevel[d - 3]);
            }
        };
        const QList<Case> cases = {
            {"floppy image, no drive C", GameSource::Floppy,
             [](NewGameAnswers &a) { a.floppyFromImage = true; },
             [&](const GameSlot &g) {
                 QCOMPARE(g.DrivesMntType[0], 2);
                 QCOMPARE(g.ImgMntType[0], QStringLiteral("file"));
                 QCOMPARE(g.ImgMntPathname[0], QStringLiteral("~/img/"));
                 QCOMPARE(g.ImgMntFloppy[0], QStringLiteral("disk1.img"));
                 // The old count of 3 gives way to the single image chosen.
                 QCOMPARE(g.ImgMntCount[0], 1);
                 // The answers do hold a hard-disk folder, but driveC was left at its default, so
                 // no drive C comes of it.
                 QCOMPARE(g.DrivesMntType[1], 0);
                 QVERIFY(g.Drivepathes[1].isEmpty());
                 QVERIFY(g.PathToGameFldr.isEmpty());
                 QVERIFY(g.GameExefile.isEmpty());
                 // `boot` is true in the common answers. It counts for the hard-disk image route
                 // alone, so it must not reach a floppy game.
                 QCOMPARE(g.ImgBoot, QStringLiteral("n"));
                 noCd(g);
             }},
            {"floppy folder, drive C folder", GameSource::Floppy,
             [](NewGameAnswers &a) { a.driveC = DriveCChoice::Folder; },
             [&](const GameSlot &g) {
                 QCOMPARE(g.DrivesMntType[0], 1);
                 QCOMPARE(g.Drivepathes[0], QStringLiteral("~/A"));
                 QVERIFY(g.ImgMntPathname[0].isEmpty());
                 QCOMPARE(g.DrivesMntType[1], 1);
                 QCOMPARE(g.Drivepathes[1], QStringLiteral("~/DOS/GAME"));
                 QCOMPARE(g.PathToGameFldr, QStringLiteral("~/DOS/GAME"));
                 QCOMPARE(g.Mntpnt1, QStringLiteral("~/DOS/GAME"));
                 // The last part of the folder's path: "~/DOS/GAME" gives "GAME".
                 QCOMPARE(g.Mntpath[0], QStringLiteral("GAME"));
                 // The first DOS program of drive C's folder, by name: not the program chosen
                 // on the abandoned page 2.
                 QCOMPARE(g.GameExefile, QStringLiteral("PLAY.BAT"));
                 noCd(g);
             }},
            {"floppy, the base drive C (not a folder browsed before)", GameSource::Floppy,
             [](NewGameAnswers &a) { a.driveC = DriveCChoice::BaseDriveC; },
             [&](const GameSlot &g) {
                 // Taken from the context, not from folder[HardDiskKind], which holds "~/DOS/GAME"
                 // at this moment.
                 QCOMPARE(g.Drivepathes[1], QStringLiteral("~/DOSBox C"));
                 QCOMPARE(g.DrivesMntType[1], 1);
             }},
            {"hard disk, folder", GameSource::HardDisk, [](NewGameAnswers &) {},
             [&](const GameSlot &g) {
                 noDriveA(g);
                 QCOMPARE(g.Drivepathes[1], QStringLiteral("~/DOS/GAME"));
                 QCOMPARE(g.GameExefile, QStringLiteral("PLAY.BAT"));
                 QCOMPARE(g.Gamefolder, QStringLiteral("GAME"));
                 QCOMPARE(g.ImgBoot, QStringLiteral("n"));
                 noCd(g);
             }},
            {"hard disk, program", GameSource::HardDisk,
             [](NewGameAnswers &a) {
                 a.driveCFromProgram = true;
                 a.programName = "SETUP.EXE";
             },
             [&](const GameSlot &g) {
                 noDriveA(g);
                 // The program route keeps the program's folder as it was given, absolute, while
                 // Mntpnt1 below has the home directory shortened to a tilde. The folder route has
                 // the tilde in both.
                 QCOMPARE(g.Drivepathes[1], inHome("DOS/GAME"));
                 QCOMPARE(g.Mntpnt1, QStringLiteral("~/DOS/GAME"));
                 QCOMPARE(g.GameExefile, QStringLiteral("SETUP.EXE"));
             }},
            {"CD image on E:, drive C folder", GameSource::CdRom,
             [](NewGameAnswers &a) {
                 a.cdFromImage = true;
                 // Rows count from the first CD drive: row 1 gives drive 3 + 1 = 4, which is E:,
                 // and the image list ImgMntCD[1]. The neighbours D: and F: must come out empty.
                 a.cdRow = 1;
                 a.driveC = DriveCChoice::Folder;
             },
             [&](const GameSlot &g) {
                 noDriveA(g);
                 QCOMPARE(g.DrivesMntType[4], 2);
                 QCOMPARE(g.ImgMntType[4], QStringLiteral("file"));
                 QCOMPARE(g.ImgMntPathname[4], QStringLiteral("~/iso/"));
                 QCOMPARE(g.ImgMntCD[1][0], QStringLiteral("game.iso"));
                 QCOMPARE(g.ImgMntCount[4], 1);
                 QCOMPARE(g.DrivesMntType[3], 0);
                 QCOMPARE(g.DrivesMntType[5], 0);
                 QVERIFY(g.ImgMntCD[0][0].isEmpty());
                 QCOMPARE(g.Drivepathes[1], QStringLiteral("~/DOS/GAME"));
             }},
            {"CD folder on D:, no drive C", GameSource::CdRom, [](NewGameAnswers &) {},
             [&](const GameSlot &g) {
                 noDriveA(g);
                 // cdRow is at its default here, which gives the first CD drive, index 3.
                 QCOMPARE(g.DrivesMntType[3], 1);
                 QCOMPARE(g.Drivepathes[3], QStringLiteral("~/CD"));
                 QCOMPARE(g.DrivesMntType[1], 0);
                 QVERIFY(g.GameExefile.isEmpty());
             }},
            {"hard-disk image with boot", GameSource::HardDiskImage, [](NewGameAnswers &) {},
             [&](const GameSlot &g) {
                 noDriveA(g);
                 QCOMPARE(g.DrivesMntType[1], 2);
                 QCOMPARE(g.ImgMntType[1], QStringLiteral("file"));
                 QCOMPARE(g.ImgMntPathname[1], QStringLiteral("~/hd/"));
                 QCOMPARE(g.ImgMntHdd[0], QStringLiteral("hd.img"));
                 QVERIFY(g.ImgMntHdd[1].isEmpty());
                 QCOMPARE(g.ImgMntCount[1], 1);
                 // An image replaces the folder fully: drive path, game folder and mount point go,
                 // or the old "/old/1" would remain beside the image.
                 QVERIFY(g.Drivepathes[1].isEmpty());
                 QVERIFY(g.PathToGameFldr.isEmpty());
                 QVERIFY(g.Mntpnt1.isEmpty());
                 QCOMPARE(g.ImgBoot, QStringLiteral("1"));
                 noCd(g);
             }},
            {"hard-disk image without boot", GameSource::HardDiskImage,
             [](NewGameAnswers &a) { a.boot = false; },
             [&](const GameSlot &g) { QCOMPARE(g.ImgBoot, QStringLiteral("n")); }},
        };
        for (const Case &c : cases) {
            NewGameAnswers answers = all;
            answers.source = c.source;
            c.adjust(answers);
            // A fresh slot for each case, since values left by an earlier route would hide what
            // this one failed to clear.
            GameSlot game = filledSlot();
            commitNewGame(game, answers, context());
            QVERIFY2(!game.GameHasBeenDeleted, c.name);
            // The title was given as two lines; the line break becomes a blank.
            QCOMPARE(game.GameTitle, QStringLiteral("Line one"));
            QCOMPARE(game.kbdlayout, QStringLiteral("de"));
            QVERIFY(game.ImgMntHdd[1].isEmpty());
            // A failing QCOMPARE or QVERIFY inside a lambda returns from that lambda only, and the
            // loop would go on. The test for currentTestFailed() after this call stops it and
            // names the case.
            c.check(game);
            if (QTest::currentTestFailed())
                QFAIL(c.name);
        }
    }

    // A booted hard-disk image of whole 16-head, 63-sector cylinders gets its geometry; another
    // size, or no boot, leaves the geometry alone.
    void bootGeometry_data()
    {
        // One cylinder is 16 heads × 63 sectors × 512 bytes = 516096 bytes. The last row is one
        // sector more than ten cylinders, so no whole number fits and no geometry is set.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("boot");
        QTest::addColumn<QString>("cylinders");
        QTest::newRow("10 cylinders, booted") << qint64(10 * 516096) << true << "10";
        QTest::newRow("10 cylinders, not booted") << qint64(10 * 516096) << false << "";
        QTest::newRow("not whole cylinders") << qint64(10 * 516096 + 512) << true << "";
    }
    void bootGeometry()
    {
        QFETCH(qint64, size);
        QFETCH(bool, boot);
        QVERIFY(QDir().mkpath(inHome("hd")));
        QFile image(inHome("hd/hd.img"));
        // resize gives the file its length without any content being written, so the geometry can
        // only come from the size.
        QVERIFY(image.open(QIODevice::WriteOnly) && image.resize(size));
        image.close();
        NewGameAnswers a = route(GameSource::HardDiskImage);
        a.imageFolder[HardDiskKind] = "~/hd/";
        a.imageName[HardDiskKind] = "hd.img";
        a.boot = boot;
        // An empty slot instead of a filled one: cylinders found afterwards were written by OK,
        // and an empty text means they were left alone.
        GameSlot game;
        commitNewGame(game, a, context());
        QTEST(game.ImgCylinders[1].toString(), "cylinders");
        // The flag and the cylinders go together: the flag is on exactly when cylinders were
        // filled in, at index 1, drive C.
        QCOMPARE(game.UseSizeParamsimg[1], !game.ImgCylinders[1].isEmpty());
        if (game.UseSizeParamsimg[1]) {
            QCOMPARE(game.ImgBps[1], QStringLiteral("512"));
            QCOMPARE(game.ImgSectors[1], QStringLiteral("63"));
            QCOMPARE(game.ImgHeads[1], QStringLiteral("16"));
        }
    }

    // The empty rows: a choice whose folder or image was never given.
    void commitEmptyChoices()
    {
        GameSlot game = filledSlot();
        NewGameAnswers a = route(GameSource::Floppy);
        commitNewGame(game, a, context());
        // A folder choice without a folder: no drive A:, its label left as it was.
        QCOMPARE(game.DrivesMntType[0], 0);
        QVERIFY(game.Drivepathes[0].isEmpty());
        QVERIFY(game.ImgMntPathname[0].isEmpty());
        QCOMPARE(game.Drivelabels[0], QStringLiteral("OLD0"));
        QCOMPARE(game.ImgMntFloppy[1], QStringLiteral("old.img"));

        game = filledSlot();
        // The same missing input with the other choice: asking for an image without giving one
        // clears the label and the further floppy images, which the folder choice above left in
        // place.
        a.floppyFromImage = true;
        commitNewGame(game, a, context());
        QVERIFY(game.Drivelabels[0].isEmpty());
        QVERIFY(game.ImgMntFloppy[1].isEmpty());

        game = filledSlot();
        a = route(GameSource::HardDiskImage);
        // Boot is asked for, but there is no image to boot from, so OK writes "n" all the same.
        a.boot = true;
        commitNewGame(game, a, context());
        QCOMPARE(game.DrivesMntType[1], 0);
        QVERIFY(game.ImgMntPathname[1].isEmpty());
        QCOMPARE(game.ImgBoot, QStringLiteral("n"));

        game = filledSlot();
        a = route(GameSource::CdRom);
        a.cdFromImage = true;
        commitNewGame(game, a, context());
        for (std::size_t d = 3; d <= 5; ++d)
            QCOMPARE(game.DrivesMntType[d], 0);

        game = filledSlot();
        a = route(GameSource::HardDisk);
        a.folder[HardDiskKind].clear();
        commitNewGame(game, a, context());
        QCOMPARE(game.DrivesMntType[1], 0);
        QVERIFY(game.PathToGameFldr.isEmpty());
        // OK has to see to this itself. The set-ups for drive C leave an existing program in
        // place, as driveSetUps() shows with OLD.EXE.
        QVERIFY(game.GameExefile.isEmpty());
    }

    // The four set-ups, each run twice: a second run changes nothing.
    void driveSetUps()
    {
        QDir().mkpath(inHome("Games/ROCKET"));
        // Written with b.com first, so that A.EXE can win by name only and not by the order of
        // creation; readme.txt is there to be passed over.
        mvtest::writeFile(inHome("Games/ROCKET/b.com"), "x");
        mvtest::writeFile(inHome("Games/ROCKET/A.EXE"), "x");
        mvtest::writeFile(inHome("Games/ROCKET/readme.txt"), "x");
        struct SetUp
        {
            const char *name;
            std::function<void(GameSlot &)> run;
        };
        const QList<SetUp> setUps = {
            {"A none", [](GameSlot &g) { setDriveAToNone(g); }},
            {"C none", [](GameSlot &g) { setDriveCToNone(g); }},
            {"C folder", [](GameSlot &g) { setDriveCFolder(g, "~/Games/ROCKET", {}, home()); }},
            {"C folder, empty", [](GameSlot &g) { setDriveCFolder(g, {}, {}, home()); }},
            {"CD none", [](GameSlot &g) { setCdDrivesToNone(g); }},
        };
        // The whole slot is compared, so a set-up that builds on a field it writes itself, such as
        // by adding to a list or shortening a path again, is caught in whichever field it happens.
        for (const SetUp &s : setUps) {
            GameSlot once = filledSlot();
            s.run(once);
            GameSlot twice = once;
            s.run(twice);
            QVERIFY2(once == twice, s.name);
        }

        GameSlot a = filledSlot();
        setDriveAToNone(a);
        QCOMPARE(a.ImgMntCount[0], 3); // never written
        // Index 5 stands for the rest of the list: clearing the first image alone would not do.
        QVERIFY(a.ImgMntFloppy[5].isEmpty());
        QCOMPARE(a.Drivepathes[1], QStringLiteral("/old/1"));

        GameSlot c = filledSlot();
        setDriveCToNone(c);
        QCOMPARE(c.DrivesMntType[1], 0);
        // For drive 2 only the image count is reset; its other fields are checked below and stay.
        QCOMPARE(c.ImgMntCount[1], 0);
        QCOMPARE(c.ImgMntCount[2], 0);
        QVERIFY(c.ImgMntHdd[1].isEmpty());
        // Hard disk D: keeps its folder, kind and images folder.
        QCOMPARE(c.Drivepathes[2], QStringLiteral("/old/2"));
        QCOMPARE(c.DrivesMntType[2], 1);
        QCOMPARE(c.ImgMntPathname[2], QStringLiteral("/old/images2/"));
        QCOMPARE(c.Mntnumber, 0);
        QVERIFY(c.Mntpnt1.isEmpty() && c.Mntpnt2.isEmpty() && c.Mntpath[0].isEmpty());
        QCOMPARE(c.GameExefile, QStringLiteral("OLD.EXE"));

        GameSlot emptyFolder = filledSlot();
        setDriveCFolder(emptyFolder, {}, {}, home());
        // An empty folder has to give the very same slot as no drive C, in all fields that the
        // comparison covers.
        QVERIFY(emptyFolder == c);

        GameSlot folder = filledSlot();
        // The search for a program runs only when the game has none, so OLD.EXE must go first.
        // `kept` below shows the other side.
        folder.GameExefile.clear();
        folder.MntFldrOrFileAsDriveC = 1;
        setDriveCFolder(folder, "~/Games/ROCKET", {}, home());
        QCOMPARE(folder.Drivepathes[1], QStringLiteral("~/Games/ROCKET"));
        QCOMPARE(folder.DrivesMntType[1], 1);
        // The old mount, with number 2 and the parts "/old" and "game", is replaced by one folder:
        // the number goes to 0, Mntpnt1 takes the folder, Mntpnt2 is emptied.
        QCOMPARE(folder.MntFldrOrFileAsDriveC, 0);
        QCOMPARE(folder.Mntnumber, 0);
        QCOMPARE(folder.Mntpnt1, QStringLiteral("~/Games/ROCKET"));
        QVERIFY(folder.Mntpnt2.isEmpty());
        QCOMPARE(folder.Mntpath[0], QStringLiteral("ROCKET"));
        QCOMPARE(folder.GameExefile, QStringLiteral("A.EXE"));
        // A program the game has stays.
        GameSlot kept = filledSlot();
        setDriveCFolder(kept, "~/Games/ROCKET", {}, home());
        QCOMPARE(kept.GameExefile, QStringLiteral("OLD.EXE"));

        GameSlot cd = filledSlot();
        setCdDrivesToNone(cd);
        for (std::size_t d = 3; d <= 5; ++d) {
            QCOMPARE(cd.DrivesMntType[d], 0);
            QVERIFY(cd.Drivepathes[d].isEmpty() && cd.Drivelabels[d].isEmpty());
            // Unlike drive A:, whose count stays at 3, the CD drives have theirs set to 0.
            QCOMPARE(cd.ImgMntCount[d], 0);
            for (const SlotText &image : cd.ImgMntCD[d - 3])
                QVERIFY(image.isEmpty());
        }
        // Drive 2 lies just before the CD drives and shows that the range starts at 3.
        QCOMPARE(cd.Drivepathes[2], QStringLiteral("/old/2"));
    }

    // FILE_ID.DIZ in any letter case in drive A's or C's folder; a folder of that name or an
    // unreadable file counts as none; at most 31 lines, each one clean line.
    void fileIdDiz()
    {
        QDir().mkpath(inHome("A"));
        QDir().mkpath(inHome("C"));
        GameSlot game;
        game.Drivepathes[0] = "~/A";
        game.Drivepathes[1] = "~/C";
        QVERIFY(gamefiles::findFileIdDiz(game, home()).isEmpty());
        QVERIFY(!gamefiles::importFileIdDiz(game, home()));

        // This folder stays for the rest of the test, so the search further down has to get past
        // it in drive A's folder to reach the file in C's.
        QDir().mkpath(inHome("A/FILE_ID.DIZ"));
        QVERIFY(gamefiles::findFileIdDiz(game, home()).isEmpty());

        QByteArray text;
        for (int i = 0; i < 40; ++i)
            text += "Line " + QByteArray::number(i) + "\tend\x01\r\n";
        mvtest::writeFile(inHome("C/File_Id.Diz"), text);
        QCOMPARE(gamefiles::findFileIdDiz(game, home()), inHome("C/File_Id.Diz"));
        QVERIFY(gamefiles::importFileIdDiz(game, home()));
        QCOMPARE(game.GameDescrCount, 30);
        QCOMPARE(game.GameDescription[0], QStringLiteral("Line 0 end"));
        QCOMPARE(game.GameDescription[30], QStringLiteral("Line 30 end"));

        // Root can read a file whatever its permission bits say, so the unreadable file can only
        // be tried as another user.
        if (::geteuid() != 0) {
            QFile(inHome("C/File_Id.Diz")).setPermissions(QFileDevice::WriteOwner);
            QVERIFY(gamefiles::findFileIdDiz(game, home()).isEmpty());
        }
        // Now neither drive offers a folder to search: A: has no path and C: points to one that
        // does not exist.
        game.Drivepathes[0].clear();
        game.Drivepathes[1] = inHome("nowhere");
        QVERIFY(gamefiles::findFileIdDiz(game, home()).isEmpty());
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its moc file is included here at the
// end, where the class is complete.
MV_TEST_MAIN(AddGameFlowTest)
#include "tst_addgameflow.moc"
