// Routines of drive mounting that look at real folders: the mount point of a game folder, the base
// drive C's name, AUTOEXEC.BAT of drive C, and the preview of a game's drive commands.
#include <unistd.h>

#include <QtTest>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "emulator/ConfFixtures.h"
#include "mounting/AutoexecBat.h"
#include "mounting/BaseDriveC.h"
#include "mounting/ImageLists.h"
#include "mounting/MountFolders.h"
#include "mounting/MountPoint.h"
#include "mounting/MountPreview.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"

using namespace mounting;

using mvtest::fileBytesOrMissing;

// Qt Test runs initTestCase once, then init before each test function and again before each of its
// data rows. The folders under m_root are shared by the whole run, so a folder made by one test is
// still there for the next. The AUTOEXEC.BAT tests each open a temporary folder of their own
// instead, since they check exact file contents and which files exist.
class TestMountFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Handed to the mounting routines as the home folder, so that "~" in a row means this folder
    // and the results do not depend on the account that runs the tests.
    QString m_home; // <root>/home/ann with Games/Maze in it

private Q_SLOTS:
    // The paths with "Höhle" differ in where the non-ASCII name sits: as the game folder itself in
    // srv/Spiele/Höhle, as its parent in srv/Höhle/MAZE. The two cases lower the mount level by
    // different amounts. mkpath makes the parents too, so srv/Spiele exists for the base drive C
    // test without a line of its own.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_home = m_root.filePath(QStringLiteral("home/ann"));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Games/Maze")));
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("srv/Spiele/Dungeons Deep"))));
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("srv/Spiele für DOS/MAZE"))));
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("srv/Spiele/Höhle"))));
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("srv/Höhle/MAZE"))));
    }

    // App is global, and several tests resize App.Games or set names in it. Resetting before every
    // row keeps one row's values out of the next; baseDriveCName, for one, expects an empty
    // Drivepathes[1] right after its resize.
    void init() { resetAppForTesting(); }

    void mountPoint_data()
    {
        QTest::addColumn<QString>("gameFolder");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("mntpnt1");
        QTest::addColumn<QString>("mntpnt2");
        QTest::addColumn<QStringList>("mntpath");
        QTest::addColumn<qint64>("levelAfter");

        // The same markers that mountPoint() puts into Mntpath before the call. A row that expects
        // them says that the routine refused the input and left the list alone.
        const QStringList old {"old0", "old1", "old2", "old3"};
        // The level says how many folders above the game folder the mount point lies. Mntpnt1 is
        // the path with that many names taken off, Mntpnt2 holds the names taken off, and Mntpath
        // lists level + 1 names from the game folder upwards, the rest empty. Level 1 on
        // ~/Games/Maze gives ~/Games, then Maze, then the list Maze, Games.
        QTest::newRow("level 0") << "~/Games/Maze" << qint64(0) << "~/Games/Maze"
                                 << "" << QStringList {"Maze", "", "", ""} << qint64(0);
        QTest::newRow("level 1") << "~/Games/Maze" << qint64(1) << "~/Games"
                                 << "Maze" << QStringList {"Maze", "Games", "", ""} << qint64(1);
        // Two names come off, which leaves the home folder, written "~/" with its slash. At level
        // 2 Mntpnt2 ends in a slash as well. That does not come from the slash of the input: the
        // non-ASCII row at level 2 has none there and still expects one.
        QTest::newRow("level 2: the home folder")
            << "~/Games/Maze/" << qint64(2) << "~/"
            << "Games/Maze/" << QStringList {"Maze", "Games", "ann", ""} << qint64(2);
        // Level 2 already reaches the home folder from ~/Games/Maze, so level 3 would lie above
        // it. Mntpnt1 goes in as the absolute path of Old and is expected as ~/Old: even when
        // nothing new is worked out, the old mount point is brought to its short form.
        QTest::newRow("level 3 keeps what was") << "~/Games/Maze" << qint64(3) << "~/Old"
                                                << "Old/" << old << qint64(3);
        QTest::newRow("negative level keeps what was") << "~/Games/Maze" << qint64(-1) << "~/Old"
                                                       << "Old/" << old << qint64(-1);
        QTest::newRow("missing folder keeps what was") << "~/Games/Gone" << qint64(1) << "~/Old"
                                                       << "Old/" << old << qint64(1);
        QTest::newRow("colon form is not read here") << "~:Games:Maze" << qint64(0) << "~/Old"
                                                     << "Old/" << old << qint64(0);
        QTest::newRow("relative path") << "Games/Maze" << qint64(0) << "~/Old"
                                       << "Old/" << old << qint64(0);
        // <root> stands for the temporary folder, and the test function puts the real path in. A
        // path outside the home folder stays absolute in Mntpnt1, with no "~".
        QTest::newRow("folder outside the home folder")
            << "<root>/srv/Spiele für DOS/MAZE" << qint64(1) << "<root>/srv/Spiele für DOS"
            << "MAZE" << QStringList {"MAZE", "Spiele für DOS", "", ""} << qint64(1);
        // The stored level is the user's: the run lowers its own copy where it must.
        QTest::newRow("a long name keeps level 1")
            << "<root>/srv/Spiele/Dungeons Deep" << qint64(1) << "<root>/srv/Spiele"
            << "Dungeons Deep" << QStringList {"Dungeons Deep", "Spiele", "", ""} << qint64(1);
        QTest::newRow("a non-ASCII name keeps level 2")
            << "<root>/srv/Spiele für DOS/MAZE" << qint64(2) << "<root>/srv"
            << "Spiele für DOS/MAZE/" << QStringList {"MAZE", "Spiele für DOS", "srv", ""}
            << qint64(2);
    }

    // These rows have no Mntpath column: they look at the level the run uses, and at the mount
    // point and remaining path that follow from it.
    void runMountPoint_data()
    {
        QTest::addColumn<QString>("gameFolder");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("mntpnt1");
        QTest::addColumn<QString>("mntpnt2");
        QTest::addColumn<qint64>("runLevel");
        // The name has 13 characters and a blank, so it is no 8.3 name, yet the level stays 1: DOS
        // sees a generated short name for it and can change into that.
        QTest::newRow("a long name is entered by its short name")
            << "<root>/srv/Spiele/Dungeons Deep" << qint64(1) << "<root>/srv/Spiele"
            << "Dungeons Deep" << qint64(1);
        QTest::newRow("a long non-ASCII name has an ASCII short name")
            << "<root>/srv/Spiele für DOS/MAZE" << qint64(2) << "<root>/srv"
            << "Spiele für DOS/MAZE/" << qint64(2);
        // "Höhle" has five letters and fits 8.3, so unlike "Spiele für DOS" it gets no shortened
        // ASCII name, and a cd would need the ö. At level 2 the mount is srv and the cd passes
        // through Höhle; at level 1 Höhle is the mount itself and only MAZE is left to enter.
        QTest::newRow("no cd into a non-ASCII name: level 2 becomes 1")
            << "<root>/srv/Höhle/MAZE" << qint64(2) << "<root>/srv/Höhle"
            << "MAZE" << qint64(1);
        // Here the game folder is the name that cannot be typed. Level 2 would need a cd through
        // Spiele and Höhle, level 1 still one into Höhle, so only level 0 is left, with nothing to
        // change into.
        QTest::newRow("no cd into a non-ASCII game folder: level 2 becomes 0")
            << "<root>/srv/Spiele/Höhle" << qint64(2) << "<root>/srv/Spiele/Höhle"
            << "" << qint64(0);
        QTest::newRow("level 0 stays")
            << "<root>/srv/Spiele/Höhle" << qint64(0) << "<root>/srv/Spiele/Höhle"
            << "" << qint64(0);
    }

    // The run's copy takes the level DOS can change down from; the stored slot is not touched.
    void runMountPoint()
    {
        QFETCH(QString, gameFolder);
        QFETCH(qint64, level);
        QFETCH(QString, mntpnt1);
        QFETCH(QString, mntpnt2);
        QFETCH(qint64, runLevel);
        const QString root = m_root.path();
        GameSlot game;
        // replace() changes the fetched string in place and returns it, so gameFolder holds the
        // real path from here on.
        game.PathToGameFldr = gameFolder.replace(QLatin1String("<root>"), root);
        game.Mntnumber = level;
        // A copy from before the call, to compare with afterwards: the lowered level may appear
        // only in the returned slot. Written back, it would change the user's setting for good
        // because of one run.
        const GameSlot before = game;
        // As DOSBox 0.74 reads the folders.
        const GameSlot run = mounting::runMountPoint(game, {conftest::dosbox074(), 437}, m_home);
        QCOMPARE(run.Mntnumber, runLevel);
        QCOMPARE(run.Mntpnt1, mntpnt1.replace(QLatin1String("<root>"), root));
        QCOMPARE(run.Mntpnt2, mntpnt2);
        QCOMPARE(game.Mntnumber, before.Mntnumber);
        QCOMPARE(game.Mntpnt1, before.Mntpnt1);
    }

    void mountPoint()
    {
        QFETCH(QString, gameFolder);
        QFETCH(qint64, level);
        QFETCH(QString, mntpnt1);
        QFETCH(QString, mntpnt2);
        QFETCH(QStringList, mntpath);
        QFETCH(qint64, levelAfter);
        const QString root = m_root.path();
        GameSlot game;
        game.PathToGameFldr = gameFolder.replace(QLatin1String("<root>"), root);
        game.Mntnumber = level;
        // Old values that no row could produce by calculation, so a kept value and a newly worked
        // out one cannot be mistaken for each other. The absolute form of Mntpnt1 is on purpose,
        // to see it shortened.
        game.Mntpnt1 = m_home + QStringLiteral("/Old");
        game.Mntpnt2 = QStringLiteral("Old/");
        game.Mntpath = {"old0", "old1", "old2", "old3"};
        updateMountPoint(game, m_home);
        QCOMPARE(game.Mntpnt1, mntpnt1.replace(QLatin1String("<root>"), root));
        QCOMPARE(game.Mntpnt2, mntpnt2);
        QCOMPARE(QStringList(game.Mntpath.begin(), game.Mntpath.end()), mntpath);
        // gameFolder already has <root> replaced, so this compares real paths. The game folder
        // must stay as the user wrote it, with "~" or a trailing slash, although the mount point
        // is derived from it.
        QCOMPARE(game.PathToGameFldr, gameFolder);
        QCOMPARE(game.Mntnumber, levelAfter);
    }

    // recordDriveCCandidates walks from the game folder upwards and writes the names into the four
    // places of Mntpath. It needs no level: it lists the folders that could serve as drive C.
    void candidates_data()
    {
        QTest::addColumn<QString>("gameFolder");
        QTest::addColumn<QString>("baseDriveC");
        QTest::addColumn<QStringList>("mntpath");
        // The home folder itself is a system location the run refuses: it is never offered.
        QTest::newRow("up to below the home folder") << "~/Games/Maze"
                                                     << "" << QStringList {"Maze", "Games", "", ""};
        // The game folder takes the first place whatever it is, even when it is the home folder.
        // The limit holds for the folders above it.
        QTest::newRow("the home folder") << "~/"
                                         << "" << QStringList {"ann", "", "", ""};
        QTest::newRow("directly in the home folder") << "~/Maze"
                                                     << "" << QStringList {"Maze", "", "", ""};
        // The base drive C's own folder is still listed. The name is given in small letters and
        // the folder is DOS.
        QTest::newRow("base drive C ends the walk") << "~/DOS/Maze"
                                                    << "dos" << QStringList {"Maze", "DOS", "", ""};
        // The first place goes to the game folder, long name or not. Its parent Games is not
        // offered, because with Games as drive C the run would have to enter "Dungeons Deep",
        // which is no plain DOS name.
        QTest::newRow("long game folder name") << "~/Games/Dungeons Deep"
                                               << "" << QStringList {"Dungeons Deep", "", "", ""};
        // "Adventure" has nine letters, one more than DOS allows, so the parent is neither listed
        // nor passed. LEISURE1 in the next row has exactly eight and lets the walk go on.
        QTest::newRow("long parent name") << "~/Adventure/Maze"
                                          << "" << QStringList {"Maze", "", "", ""};
        QTest::newRow("eight letters pass") << "~/Games/LEISURE1"
                                            << "" << QStringList {"LEISURE1", "Games", "", ""};
        // The longest walk of these rows: LEISURE1, Games and DOS fill three places, then the home
        // folder ends it and the fourth stays empty.
        QTest::newRow("three levels below the home folder")
            << "~/DOS/Games/LEISURE1"
            << "" << QStringList {"LEISURE1", "Games", "DOS", ""};
        QTest::newRow("Desktop is no game's") << "~/Desktop"
                                              << "" << QStringList {"Desktop", "", "", ""};
        QTest::newRow("missing folder keeps what was")
            << "~/Games/Gone"
            << "" << QStringList {"old0", "old1", "old2", "old3"};
        QTest::newRow("no game folder keeps what was")
            << ""
            << "" << QStringList {"old0", "old1", "old2", "old3"};
    }

    void candidates()
    {
        QFETCH(QString, gameFolder);
        QFETCH(QString, baseDriveC);
        QFETCH(QStringList, mntpath);
        // The folders must exist before the call, since a missing game folder leaves Mntpath
        // untouched. mkpath also succeeds for a folder that is already there, so repeating this
        // for every row does no harm.
        for (const char *folder : {"Games/LEISURE1", "DOS/Maze", "Adventure/Maze", "Maze",
                                   "Desktop", "DOS/Games/LEISURE1"})
            QVERIFY(QDir(m_home).mkpath(QLatin1String(folder)));
        QVERIFY(QDir(m_home).mkpath(QStringLiteral("Games/Dungeons Deep")));
        GameSlot game;
        game.PathToGameFldr = gameFolder;
        game.Mntpath = {"old0", "old1", "old2", "old3"};
        recordDriveCCandidates(game, baseDriveC, m_home);
        QCOMPARE(QStringList(game.Mntpath.begin(), game.Mntpath.end()), mntpath);
    }

    // The rule is 8.3: one to eight characters, then at most one dot with an extension of one to
    // three. Letters of either case, digits and the marks "_", "-" and "~" pass; a blank, a plus
    // or a letter outside ASCII does not. GAME.V2 passes, GAME.DATA fails on its fourth extension
    // letter, and "GAME." fails because a dot must be followed by something.
    void dosNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dos");
        QTest::newRow("plain") << "MAZE" << true;
        QTest::newRow("small letters") << "maze" << true;
        QTest::newRow("eight") << "LEISURE1" << true;
        QTest::newRow("nine") << "Adventure" << false;
        QTest::newRow("extension") << "GAME.V2" << true;
        QTest::newRow("long extension") << "GAME.DATA" << false;
        QTest::newRow("two dots") << "A.B.C" << false;
        QTest::newRow("blank") << "MY GAME" << false;
        QTest::newRow("umlaut") << "SPIEL\u00dc" << false;
        QTest::newRow("marks") << "A_B-C~1" << true;
        QTest::newRow("plus") << "A+B" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot only extension") << "GAME." << false;
    }

    void dosNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, dos);
        QCOMPARE(isDosName(name), dos);
    }

    // The home folder is matched as a whole folder name, not as a run of characters: /home/anna
    // begins with /home/ann but must stay as it is, or the short form would point to a folder "a"
    // of the wrong user.
    void shortForm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inside") << "/home/ann/Games/Maze/"
                                << "~/Games/Maze/";
        QTest::newRow("home itself") << "/home/ann"
                                     << "~/";
        QTest::newRow("home with slash") << "/home/ann/"
                                         << "~/";
        QTest::newRow("longer name is another folder") << "/home/anna/Games"
                                                       << "/home/anna/Games";
        QTest::newRow("already short") << "~/Games"
                                       << "~/Games";
        QTest::newRow("elsewhere") << "/srv/games"
                                   << "/srv/games";
        QTest::newRow("empty") << ""
                               << "";
    }

    void shortForm()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        GameSlot game;
        game.Mntpnt1 = value;
        shortenMountPoint(game, QStringLiteral("/home/ann"));
        QCOMPARE(game.Mntpnt1, expected);
        // A second pass over the result must change nothing, because a mount point may already be
        // in its short form when it gets here. "~/" must not grow another slash or lose its own.
        shortenMountPoint(game, QStringLiteral("/home/ann"));
        QCOMPARE(game.Mntpnt1, expected);
    }

    void baseDriveCName()
    {
        // Entry 0 of Games holds the base drive C's folder in Drivepathes[1]. With no folder set
        // there is no name either, so "Before" must be cleared and not left over.
        App.Games.resize(1);
        App.BaseDrivecName = QStringLiteral("Before");
        QCOMPARE(App.Games[0].Drivepathes[1], QString());
        updateBaseDriveCName();
        QCOMPARE(App.BaseDrivecName, QString());

        // The name is the last part of the path: srv/Spiele gives Spiele.
        App.Games[0].Drivepathes[1] = m_root.filePath(QStringLiteral("srv/Spiele"));
        updateBaseDriveCName();
        QCOMPARE(App.BaseDrivecName, QStringLiteral("Spiele"));

        // An unplugged disk: the folder is gone for now, the setting stays.
        const QString unplugged = m_root.filePath(QStringLiteral("media/usb/DOS C"));
        App.Games[0].Drivepathes[1] = unplugged;
        updateBaseDriveCName();
        QCOMPARE(App.Games[0].Drivepathes[1], unplugged);
        QCOMPARE(App.BaseDrivecName, QStringLiteral("DOS C"));

        // A path of no usable form changes nothing.
        App.Games[0].Drivepathes[1] = QStringLiteral("Volume:DOS");
        updateBaseDriveCName();
        QCOMPARE(App.BaseDrivecName, QStringLiteral("DOS C"));
    }

    // Something in the folder's place that cannot be entered keeps the name known before: a
    // folder without rights (not for the super user), or a plain file (for everyone).
    void baseDriveCNameUnreadable_data()
    {
        QTest::addColumn<bool>("plainFile");
        QTest::newRow("folder without rights") << false;
        QTest::newRow("plain file") << true;
    }
    void baseDriveCNameUnreadable()
    {
        // Three cases must be kept apart: no path clears the name, a missing folder still gives
        // the name from its path, and something present that cannot be entered leaves the known
        // name. "Known" differs from the path's last part, "locked", so it shows at once which of
        // these happened.
        QFETCH(bool, plainFile);
        const QString locked = m_root.filePath(QStringLiteral("locked"));
        if (plainFile) {
            QFile file(locked);
            QVERIFY(file.open(QIODevice::WriteOnly));
            App.Games.resize(1);
            App.BaseDrivecName = QStringLiteral("Known");
            App.Games[0].Drivepathes[1] = locked;
            updateBaseDriveCName();
            QCOMPARE(App.BaseDrivecName, QStringLiteral("Known"));
            // The second routine that can set the name has to come to the same result for a plain
            // file.
            mounting::takeBaseDriveCNameIfPresent();
            QCOMPARE(App.BaseDrivecName, QStringLiteral("Known"));
            QVERIFY(QFile::remove(locked));
            return;
        }
        // The super user passes permission checks, so taking the rights away would not lock the
        // folder for that account and the row would prove nothing.
        if (QFileInfo(QStringLiteral("/root")).isReadable() && ::geteuid() == 0)
            QSKIP("every folder is readable to the super user; the plain-file row stands for it");
        QVERIFY(QDir().mkpath(locked));
        // An empty set of permissions takes reading, writing and entering from everyone, the owner
        // included.
        QFile::setPermissions(locked, QFileDevice::Permissions());
        App.Games.resize(1);
        App.BaseDrivecName = QStringLiteral("Known");
        App.Games[0].Drivepathes[1] = locked;
        updateBaseDriveCName();
        // The rights come back before the comparison: a failing QCOMPARE leaves the function at
        // once, and the folder would otherwise stay locked.
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(App.BaseDrivecName, QStringLiteral("Known"));
    }

    void autoexecImportReplaces()
    {
        // The sink is not handed to the calls, yet it gathers the messages, warnings and questions
        // they raise. Its answers list holds the replies to questions in advance, so no dialog
        // waits for a user.
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        GameSlot game;
        game.Drivepathes[1] = dir.path();
        // Old text in the first twelve lines and in the last one, more than the file will fill.
        // The import has to clear what it does not overwrite, or the ends of two batch files would
        // be mixed.
        for (int i = 0; i < 12; ++i)
            game.Autoexec[static_cast<std::size_t>(i)] = QStringLiteral("old %1").arg(i);
        game.Autoexec[30] = QStringLiteral("old 30");
        QVERIFY(mvtest::writeFile(
            dir.filePath(QStringLiteral("AUTOEXEC.BAT")),
            "@echo off\r\nkeyb gr\r\n\r\nset\tBLASTER=A220\r\ncd GAME\r\n\x1a junk"));
        QCOMPARE(importAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(game.Autoexec[0], QStringLiteral("@echo off"));
        QCOMPARE(game.Autoexec[1], QStringLiteral("keyb gr"));
        QCOMPARE(game.Autoexec[2], QString());
        // The tab is kept as DOS draws it, for the export to give it back.
        QCOMPARE(game.Autoexec[3], QStringLiteral(u"set\u25CBBLASTER=A220"));
        QCOMPARE(game.Autoexec[4], QStringLiteral("cd GAME"));
        for (std::size_t i = 5; i < GameSlot::kAutoexecLines; ++i)
            QCOMPARE(game.Autoexec[i], QString());
        QVERIFY(sink.messages.isEmpty());
    }

    // A batch file of DOS is in code page 437: its umlauts (0x80-0x9F among them) read as what
    // DOS shows, so that a folder named with one is that folder, and an export of the lines as
    // read gives the file's bytes back.
    void autoexecCodePage437()
    {
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        // The literal is cut after some escapes because a hex escape takes in every hex digit that
        // follows: "\x81ber" in one piece would read b and e as part of the number. Joining the
        // pieces changes the bytes or stops the build.
        const QByteArray bytes("@echo off\r\necho \x81"
                               "ber \x84\x94\x99\xE1 \xDB\xB0\r\n"
                               "cd \\SPIELE\\\x9A"
                               "BER\r\n");
        const QString file = dir.filePath(QStringLiteral("AUTOEXEC.BAT"));
        QVERIFY(mvtest::writeFile(file, bytes));
        GameSlot game;
        game.Drivepathes[1] = dir.path();
        QCOMPARE(importAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(game.Autoexec[1],
                 QStringLiteral(u"echo \u00FCber \u00E4\u00F6\u00D6\u00DF "
                                u"\u2588\u2591"));
        QCOMPARE(game.Autoexec[2], QStringLiteral(u"cd \\SPIELE\\\u00DCBER"));
        // The file already exists, so the export asks before replacing it. Answer 0 replaces,
        // answer 1 keeps the file.
        sink.answers = {0};
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(fileBytesOrMissing(file), bytes);
        QVERIFY(sink.messages.isEmpty());

        // What the code page cannot hold is written as DOS shows it: a question mark. The user
        // is told which lines no longer say what the game's lines say; a question mark of the
        // line itself is no change.
        game.Autoexec[1] = QStringLiteral(u"echo 5 \u20AC");
        game.Autoexec[3] = QStringLiteral(u"echo why?");
        // This line mixes the outcomes: the curly quotes and the dash have no place in code page
        // 437 and become question marks, while the no-break space is byte 0xFF and é is byte 0x82.
        // One lost character is enough to have the whole line reported.
        game.Autoexec[4] = QStringLiteral(u"echo \u201Cquoted\u201D\u00A0\u2013 \u00E9");
        sink.answers = {0};
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(fileBytesOrMissing(file),
                 QByteArray("@echo off\r\necho 5 ?\r\ncd \\SPIELE\\\x9A"
                            "BER\r\necho why?\r\necho ?quoted?\xFF? \x82\r\n"));
        QCOMPARE(sink.warnings.size(), 1);
        const QString told = sink.warnings.constFirst();
        QVERIFY2(told.contains(file), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral(u"Line 2: echo 5 \u20AC")), qPrintable(told));
        QVERIFY2(
            told.contains(QStringLiteral(u"Line 5: echo \u201Cquoted\u201D\u00A0\u2013 \u00E9")),
            qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("Line 1:"))
                     && !told.contains(QStringLiteral("Line 3:"))
                     && !told.contains(QStringLiteral("Line 4:")),
                 qPrintable(told));
    }

    // The export writes a byte for each character the user sees: a letter written decomposed, as
    // a Mac writes it, is the code page's letter and no change; an emoji, a letter with a mark the
    // code page has no letter for, a joined emoji are one question mark each, as DOS shows them.
    void autoexecLettersOfEveryKind_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("told");
        // e with U+0301 is joined to é, byte 0x82, and U with U+0308 to Ü, byte 0x9A. Writing
        // character by character would leave a bare e and a question mark.
        QTest::newRow("decomposed letter") << QStringLiteral(u"echo Cafe\u0301 U\u0308ber")
                                           << QByteArray("echo Caf\x82 \x9a"
                                                         "ber")
                                           << false;
        QTest::newRow("emoji") << QString::fromUtf8("echo \xF0\x9F\x98\x80!")
                               << QByteArray("echo ?!") << true;
        // Two code points, four UTF-16 units, but one sign on the screen, hence one question mark.
        // The next row joins two emoji with a zero-width joiner and counts as one in the same way.
        QTest::newRow("emoji and its tone")
            << QString::fromUtf8("echo \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD") << QByteArray("echo ?")
            << true;
        QTest::newRow("joined emoji")
            << QString::fromUtf8("echo \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9")
            << QByteArray("echo ?") << true;
        QTest::newRow("Extension B")
            << QString::fromUtf8("echo \xF0\xA0\x80\x80") << QByteArray("echo ?") << true;
        // x with a line below has no joined form in the code page. The x is not written alone,
        // since that would drop the mark without a trace; the pair becomes one question mark and
        // the user is told.
        QTest::newRow("a mark of no letter of the code page")
            << QStringLiteral(u"echo x\u0332") << QByteArray("echo ?") << true;
        // Three code points but two letters: the point belongs to the first one. So two question
        // marks are expected, not three.
        QTest::newRow("right to left with a point")
            << QStringLiteral(u"echo \u05E9\u05B8\u05DC") << QByteArray("echo ??") << true;
    }
    void autoexecLettersOfEveryKind()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, written);
        QFETCH(bool, told);
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        GameSlot game;
        game.Drivepathes[1] = dir.path();
        game.Autoexec[0] = line;
        sink.answers = {0};
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        // In an empty folder the export creates the file under the small-letter name.
        QCOMPARE(fileBytesOrMissing(dir.filePath(QStringLiteral("autoexec.bat"))),
                 written + "\r\n");
        QCOMPARE(sink.warnings.size(), told ? 1 : 0);
    }

    // Control bytes (ESC of ANSI.SYS sequences, a tab, a bell, DEL) come back byte for byte: each
    // is kept as the glyph DOS draws for it, so the stored line stays one line of text; a glyph
    // of a line end or of Ctrl+Z typed into a line is written as a question mark, never as a
    // byte that would break the file.
    void autoexecControlBytesRoundTrip()
    {
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        QByteArray bytes("@echo off\r\necho \x1b[1;33mYellow\x1b[0m\tdone\x07\r\n");
        // Puts the control bytes from 1 to 0x1F on one line. Line feed, carriage return and Ctrl+Z
        // are left out because they would end the line or the file, so they cannot be part of a
        // line's text.
        for (char c = 1; c < 0x20; ++c) {
            if (c != '\n' && c != '\r' && c != '\x1a')
                bytes += c;
        }
        bytes += "\x7f\r\n";
        const QString file = dir.filePath(QStringLiteral("AUTOEXEC.BAT"));
        QVERIFY(mvtest::writeFile(file, bytes));
        GameSlot game;
        game.Drivepathes[1] = dir.path();
        QCOMPARE(importAutoexecBat(game), AutoexecBatResult::Done);
        // ESC is kept as a left arrow, the tab as a circle, the bell as a bullet. The export turns
        // the same glyphs back into bytes, which is why the file can be compared whole.
        QCOMPARE(game.Autoexec[1],
                 QStringLiteral(u"echo \u2190[1;33mYellow\u2190[0m\u25CBdone\u2022"));
        for (const SlotText &line : game.Autoexec)
            QVERIFY(!core::hasControlCharacter(line.toString()));
        sink.answers = {0};
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(fileBytesOrMissing(file), bytes);

        // These are the glyphs of bytes 0x0A, 0x0D and 0x1A. Turned back like the others, they
        // would split the line or cut the file short, so all three are written as question marks.
        game.Autoexec[1] = QStringLiteral(u"echo \u25D9\u266A\u2192");
        // Clears the line of control bytes, so that the expected file ends after its second line.
        game.Autoexec[2].clear();
        sink.answers = {0};
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(fileBytesOrMissing(file), QByteArray("@echo off\r\necho ???\r\n"));
        // Those glyphs became question marks: the user is told.
        QCOMPARE(sink.warnings.size(), 1);
        QVERIFY2(
            sink.warnings.constFirst().contains(QStringLiteral(u"Line 2: echo \u25D9\u266A\u2192")),
            qPrintable(sink.warnings.constFirst()));
    }

    // The slot has room for 31 lines, the file has 40. "echo 0" to "echo 30" are taken, the other
    // nine are dropped, and one message tells the user. The lines end in a bare line feed here,
    // which has to be read as well as CR LF.
    void autoexecImportLongFile()
    {
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 0; i < 40; ++i)
            bytes += "echo " + QByteArray::number(i) + "\n";
        QVERIFY(mvtest::writeFile(dir.filePath(QStringLiteral("autoexec.bat")), bytes));
        GameSlot game;
        game.Drivepathes[1] = dir.path();
        QCOMPARE(importAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(game.Autoexec[0], QStringLiteral("echo 0"));
        QCOMPARE(game.Autoexec[30], QStringLiteral("echo 30"));
        QCOMPARE(sink.messages.size(), 1);
    }

    // Each way to find nothing has its own result and one message: no folder set, a folder without
    // the file, a folder that is gone. None of them may clear the lines, since the game would lose
    // its own for nothing.
    void autoexecImportNothing()
    {
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        GameSlot game;
        game.Autoexec[0] = QStringLiteral("keep");
        QCOMPARE(importAutoexecBat(game), AutoexecBatResult::NoDriveC);
        game.Drivepathes[1] = dir.path();
        QCOMPARE(importAutoexecBat(game), AutoexecBatResult::NoFile);
        game.Drivepathes[1] = dir.filePath(QStringLiteral("gone"));
        QCOMPARE(importAutoexecBat(game), AutoexecBatResult::NoFolder);
        QCOMPARE(game.Autoexec[0], QStringLiteral("keep"));
        QCOMPARE(sink.messages.size(), 3);
    }

    void autoexecExport()
    {
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        GameSlot game;
        // The trailing slash checks that the file path comes out right for a folder written either
        // way; the other tests leave it off.
        game.Drivepathes[1] = dir.path() + QLatin1Char('/');
        game.Autoexec[0] = QStringLiteral("@echo off");
        game.Autoexec[2] = QStringLiteral("cd MAZE");
        game.Autoexec[4] = QStringLiteral("MAZE.EXE");
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        const QString file = dir.filePath(QStringLiteral("autoexec.bat"));
        // The empty lines keep their places; nothing follows the last line in use.
        QCOMPARE(fileBytesOrMissing(file),
                 QByteArray("@echo off\r\n\r\ncd MAZE\r\n\r\nMAZE.EXE\r\n"));
        QVERIFY(sink.questions.isEmpty());

        // Replacing asks; keeping the file leaves it as it was.
        game.Autoexec[0] = QStringLiteral("echo new");
        // Answer 1 declines. The result is Cancelled, not an error: no message is shown and the
        // bytes on disk stay the same.
        sink.answers = {1};
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Cancelled);
        QCOMPARE(sink.questions.size(), 1);
        QCOMPARE(fileBytesOrMissing(file),
                 QByteArray("@echo off\r\n\r\ncd MAZE\r\n\r\nMAZE.EXE\r\n"));
        sink.answers = {0};
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(fileBytesOrMissing(file),
                 QByteArray("echo new\r\n\r\ncd MAZE\r\n\r\nMAZE.EXE\r\n"));
        QVERIFY(sink.messages.isEmpty());
    }

    // Export and import give the lines back as they were, in their places; a control character
    // (a line break, Ctrl+Z, which ends a batch file for DOS) is cleaned away on the way out.
    void autoexecExportRoundTrip_data()
    {
        QTest::addColumn<QStringList>("lines"); // "" for an empty line
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("gaps") << QStringList {"a", "", "", "b"} << QStringList {"a", "", "", "b"};
        QTest::newRow("leading gap") << QStringList {"", "cd GAME"} << QStringList {"", "cd GAME"};
        // Ctrl+Z is removed and the blanks on both sides stay, so two blanks remain. The CR LF
        // inside a line becomes a single blank: "set B=2" stays on its line and does not push
        // "game" one place down.
        QTest::newRow("Ctrl+Z and breaks")
            << QStringList {"echo \x1a stop", "set A=1\r\nset B=2", "game"}
            << QStringList {"echo  stop", "set A=1 set B=2", "game"};
        QTest::newRow("only control characters")
            << QStringList {"x", "\x1a", "y"} << QStringList {"x", "", "y"};
        // Every third line is empty, starting with index 1. Index 30 has text (30 % 3 is 0), so
        // the last line is in use and the file really has 31 lines; an empty last line would not
        // be written.
        QStringList all;
        for (int i = 0; i < 31; ++i)
            all << (i % 3 == 1 ? QString() : QStringLiteral("line %1").arg(i));
        QTest::newRow("all 31 lines") << all << all;
        QTest::newRow("none") << QStringList {} << QStringList {};
    }
    void autoexecExportRoundTrip()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        GameSlot game;
        game.Drivepathes[1] = dir.path();
        for (qsizetype i = 0; i < lines.size(); ++i)
            game.Autoexec[std::size_t(i)] = lines.at(i);
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        const QByteArray bytes = fileBytesOrMissing(dir.filePath(QStringLiteral("autoexec.bat")));
        QVERIFY(!bytes.contains('\x1a'));
        // One line end for each expected line: a break within a line has not become a line of its
        // own, and no empty lines follow the last one in use.
        QCOMPARE(bytes.count("\r\n"), expected.size());

        GameSlot back;
        back.Drivepathes[1] = game.Drivepathes[1];
        // Old text in every line of the second slot, so that a line the import fails to set shows
        // up. For places beyond the expected list, value() gives an empty string, which demands
        // that the rest is cleared.
        back.Autoexec.fill(QStringLiteral("old"));
        QCOMPARE(importAutoexecBat(back), AutoexecBatResult::Done);
        for (std::size_t i = 0; i < GameSlot::kAutoexecLines; ++i)
            QCOMPARE(back.Autoexec[i], expected.value(qsizetype(i)));
        QVERIFY(sink.messages.isEmpty());
    }

    // DOS does not tell AUTOEXEC.BAT from autoexec.bat, but the file system here may. The export
    // has to write into the file that is there under its own spelling; a second file beside it
    // would leave open which one DOS gets.
    void autoexecExportExistingName()
    {
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        const QString upper = dir.filePath(QStringLiteral("AUTOEXEC.BAT"));
        QVERIFY(mvtest::writeFile(upper, "old\r\n"));
        GameSlot game;
        game.Drivepathes[1] = dir.path();
        game.Autoexec[0] = QStringLiteral("new");
        sink.answers = {0};
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        QCOMPARE(fileBytesOrMissing(upper), QByteArray("new\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"AUTOEXEC.BAT"});
    }

    // The export must not create a missing folder: a drive C on a disk that is not plugged in
    // would otherwise come into being as an empty folder in its place.
    void autoexecExportMissingFolder()
    {
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        GameSlot game;
        game.Drivepathes[1] = dir.filePath(QStringLiteral("gone"));
        game.Autoexec[0] = QStringLiteral("x");
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::NoFolder);
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    }

    void removeImages_data()
    {
        QTest::addColumn<qint64>("drive");
        QTest::addColumn<bool>("done");
        // One number beyond each end of the range, so that -1 and 6 are refused before they are
        // used as an index.
        for (qint64 d = -1; d <= 6; ++d)
            QTest::newRow(qPrintable(QString::number(d))) << d << (d >= 0 && d <= 5);
    }

    void removeImages()
    {
        QFETCH(qint64, drive);
        QFETCH(bool, done);
        GameSlot game;
        // Every drive gets images, so that clearing a neighbour as well would show in the
        // comparison of the whole slot.
        for (std::size_t d = 0; d < GameSlot::kDrives; ++d) {
            game.ImgMntPathname[d] = QStringLiteral("/img");
            game.ImgMntType[d] = QStringLiteral("file");
            game.ImgMntCount[d] = 2;
            game.DrivesMntType[d] = 2;
        }
        game.ImgMntFloppy.fill(QStringLiteral("f.img"));
        game.ImgMntHdd.fill(QStringLiteral("h.img"));
        for (auto &cd : game.ImgMntCD)
            cd.fill(QStringLiteral("c.iso"));
        // Drive 0 loses its whole floppy list, drives 1 and 2 one entry each of ImgMntHdd (drive 2
        // is entry 1), drives 3 to 5 one whole list each of ImgMntCD (drive 5 is list 2).
        // DrivesMntType is not cleared, and for a number out of range the slot stays exactly as it
        // was.
        GameSlot expected = game;
        if (done) {
            const auto d = static_cast<std::size_t>(drive);
            expected.ImgMntPathname[d].clear();
            expected.ImgMntType[d].clear();
            expected.ImgMntCount[d] = 0;
            if (d == 0)
                expected.ImgMntFloppy = {};
            else if (d <= 2)
                expected.ImgMntHdd[d - 1].clear();
            else
                expected.ImgMntCD[d - 3] = {};
        }
        // The qualification is needed: inside the class the plain name means this test function,
        // which hides the one of the namespace. The same goes for runMountPoint.
        QCOMPARE(mounting::removeImages(game, drive), done);
        QVERIFY(game == expected);
    }

    void prepareMountDummy()
    {
        mvtest::RecordingSink sink;
        // 21 entries make index 20 the last valid one, and the selection points to it.
        App.Games.resize(21);
        App.CurrentSelGame = 20;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.MountToolboxasdrive = QStringLiteral("Q:");
        GameSlot &stored = App.Games[20];
        stored.PathToGameFldr = m_root.filePath(QStringLiteral("srv/Spiele/Höhle"));
        // Level 1 would mount srv/Spiele and enter Höhle, a name that cannot be typed, so the
        // preview has to lower the level for its commands.
        stored.Mntnumber = 1;
        stored.DrivesMntType[1] = 1;
        stored.DrivesMntType[2] = 1;
        stored.Drivepathes[2] = m_root.filePath(QStringLiteral("srv"));
        const GameSlot before = stored;
        const std::optional<mounting::MountPreview> preview
            = mounting::mountPreview(App.CurrentSelGame, {});
        QVERIFY(preview);
        // The preview is built on a copy: the game itself is left as it was.
        QVERIFY(App.Games[20] == before);
        const GameSlot &game = preview->game;
        const mounting::MountState &state = preview->drives;
        // DOS cannot type the game folder's name: drive C is the game folder itself for the run,
        // while the stored level stays the user's.
        QCOMPARE(
            state.lines,
            (QStringList {"mount c \"" + m_root.filePath(QStringLiteral("srv/Spiele/Höhle")) + "\"",
                          "mount D \"" + m_root.filePath(QStringLiteral("srv")) + "\"", "C:"}));
        // The slot in the preview still shows the user's level 1, with Höhle as the path below the
        // mount point. Only the command lines follow the lowered level, which is why they end with
        // "C:" and no cd. Reading the level from this slot would not tell what is really mounted.
        QCOMPARE(game.Mntpnt2, QStringLiteral("Höhle"));
        QCOMPARE(game.Mntnumber, qint64(1));
        // c and D are taken by the two folders, so the first CD drive gets e.
        QCOMPARE(game.cddrive[0], QStringLiteral("e"));
        QCOMPARE(state.DriveToMount, QStringLiteral("c"));
        // A Toolbox letter that is none is taken as T: for the preview, and not repaired by it.
        QCOMPARE(state.toolbdrvl, QStringLiteral("t"));
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Q:"));
        QVERIFY(sink.messages.isEmpty());

        // An index outside the 21 entries gives no preview and one message, and must not reach
        // into App.Games.
        App.CurrentSelGame = 99;
        QVERIFY(!mounting::mountPreview(App.CurrentSelGame, {}));
        QCOMPARE(sink.messages.size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it is included below. It has to come after the class, which it needs in full.
MV_TEST_MAIN(TestMountFolders)
#include "tst_mountfolders.moc"
