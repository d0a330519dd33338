// The built-in entries of the Toolbox and the included games: their identities and settings, their
// folders in the Toolbox copy, and whether the user has put their programs there.

#include <QDir>
#include <QFile>
#include <QTest>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "data/Defaults.h"
#include "mounting/ToolboxDrive.h"
#include "platform/SpecialFolders.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxTexts.h"

using namespace toolbox;

namespace {

// Puts the shared App into one known state that the tests then bend: slot 0 holds the standard
// profile, slots 1 to 13 wait for the built-in entries, and slot 14 holds one game of the user's.
// Since App is global, the reset has to come first, or values left by the test before would still
// be there.
void setUpSlots()
{
    resetAppForTesting();
    App.Games.resize(20);
    // The highest index, not the size: twenty elements run from 0 to 19, and index 0 belongs to
    // the standard profile.
    App.MaxNumberOfGames = 19;
    App.NumberOfGames = 14;
    App.kbdStandard = QStringLiteral("German");
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.dosboxversion[1] = QStringLiteral("74");
    App.DosbVersionLatest = 74;
    data::applyStandardSettings(0);
    // Set once the standard settings are in slot 0, so that these values have the last word. They
    // are unusual on purpose: a built-in slot that later shows 12345 or "lowest" can only have
    // taken it from slot 0.
    App.Games[0].cpucycling = 12345;
    App.Games[0].SndBase = QStringLiteral("240");
    App.Games[0].Priority = {QStringLiteral("higher"), QStringLiteral("lowest")};
    // The first slot behind the built-in ones. Tests copy or fill it before the setters run and
    // compare it afterwards, which catches a setter that runs one slot too far.
    App.Games[14].GameTitle = QStringLiteral("Keen");
    App.Games[14].Memsize = 4;
}

// Both halves are needed, because the tests look at slots 1 to 13 afterwards. What slot 0,
// App.dosboxversion or App.TbExistedBefore should contribute has to be set before this call, as
// the setters read it while they run.
void setAll()
{
    setToolboxPrograms();
    setIncludedGames();
}

// The parent folders come first because a file cannot be created in a folder that is not there. If
// that step fails, the write fails too, and its result is the one the caller checks. A single byte
// is enough where a test asks only whether a file exists.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return mvtest::writeFile(path, "x");
}

} // namespace

// The tests follow the entries in the order a start builds them. setAll() gives the slots their
// identities and settings, setToolboxEntryPaths() then points them into the copy found below
// App.PathToAppSupport, and mounting::toolboxEntryState() compares them with the disk. Tests that
// need a copy create it below the test home before the paths are set.
class TestToolboxEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a row may
    // change any slot without the next row seeing it.
    void init() { setUpSlots(); }

    // The last column is the folder and the program joined by a slash, with no slash where one of
    // them is empty: "SB16INST" and "README.COM" give "SB16INST/README.COM", while the S3 drivers,
    // which have no program, give "S3DRVRS" alone. Upper and lower case count in each column.
    void identities_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("ascii table") << qint64(1) << "asciitab.exe" << qint64(1) << "" << "asciitab.exe" << "asciitab.exe";
        QTest::newRow("information program") << qint64(2) << "db-info.bat" << qint64(2) << "" << "DB-INFO.BAT" << "DB-INFO.BAT";
        QTest::newRow("S3 drivers") << qint64(3) << "S3 Graphic drivers" << qint64(4) << "S3DRVRS" << "" << "S3DRVRS";
        QTest::newRow("SB driver") << qint64(4) << "Sound Blaster driver" << qint64(3) << "SB16INST" << "README.COM" << "SB16INST/README.COM";
        QTest::newRow("SVGA patch") << qint64(5) << "SVGAPatch" << qint64(3) << "SVGAPTCH" << "svgaptch.exe" << "SVGAPTCH/svgaptch.exe";
        QTest::newRow("Airlift") << qint64(6) << "Airlift Rescue" << qint64(1) << "Airlift" << "AIRLIFT.EXE" << "Airlift/AIRLIFT.EXE";
        QTest::newRow("Invaders") << qint64(7) << "Invaders 1978" << qint64(12) << "inv78-02" << "inv78-02.exe" << "inv78-02/inv78-02.exe";
        QTest::newRow("Paratrooper at the top") << qint64(9) << "Paratrooper" << qint64(4) << "" << "ptrooper.com" << "ptrooper.com";
        QTest::newRow("Turbo Car") << qint64(10) << "Turbo Car" << qint64(8) << "turbo" << "TURBO.EXE" << "turbo/TURBO.EXE";
        QTest::newRow("SHALMA") << qint64(13) << "SHALMA for Windows" << qint64(8) << "SHALMA" << "SHALMA.EXE" << "SHALMA/SHALMA.EXE";
        // clang-format on
    }

    // A built-in entry sounds as a game of the user's: the standard profile's mixer levels.
    void entriesTakeTheStandardMixerLevels()
    {
        // Six different levels, so a copy that shifts or repeats a channel cannot pass. They are
        // set before setAll(), which reads slot 0 when it fills the entries.
        App.Games[0].MixerLeftCrnt = {100, 90, 80, 70, 60, 50};
        App.Games[0].MixerMute[3] = true;
        setAll();
        for (qint64 slot = 1; slot <= 13; ++slot) {
            const GameSlot &g = App.Games[std::size_t(slot)];
            QCOMPARE(g.MixerLeftCrnt, App.Games[0].MixerLeftCrnt);
            QCOMPARE(g.MixerRightCrnt, App.Games[0].MixerRightCrnt);
            QCOMPARE(g.MixerMute, App.Games[0].MixerMute);
            QCOMPARE(g.MixerSimultan, App.Games[0].MixerSimultan);
        }
    }

    void identities()
    {
        QFETCH(qint64, slot);
        QFETCH(QString, title);
        QFETCH(qint64, lines);
        QFETCH(QString, folder);
        QFETCH(QString, program);
        QFETCH(QString, expected);
        App.Games[std::size_t(slot)].GameDeveloper = QStringLiteral("typed by the user");
        // Index "lines" is the first one behind the counted lines: with 12 lines the entry fills 0
        // to 11 and this mark sits at 12. It is placed before setAll() so that a setter writing or
        // clearing too much would destroy it.
        App.Games[std::size_t(slot)].GameDescription[lines] = QStringLiteral("beyond");
        setAll();
        const GameSlot &g = App.Games[std::size_t(slot)];
        QCOMPARE(g.GameTitle, title);
        QCOMPARE(g.GameDescrCount, lines);
        QCOMPARE(g.Gamefolder, folder);
        QCOMPARE(g.GameExefile, program);
        QCOMPARE(expectedFile(slot), expected);
        // Each counted line must hold text, with one exception: the second line of slot 2 is an
        // intended blank between the others' rules, and particularLines() pins it down. A failure
        // prints the index of the empty line.
        for (qint64 line = 0; line < lines; ++line)
            QVERIFY2(!g.GameDescription[line].isEmpty() || (slot == 2 && line == 1),
                     qPrintable(QString::number(line)));
        // Lines beyond the count keep what they held.
        QCOMPARE(g.GameDescription[lines], QStringLiteral("beyond"));
        // Nobody else's name is written; our own program names its maker.
        QCOMPARE(g.GameDeveloper.isEmpty() || g.GameDeveloper == QLatin1String("typed by the user"),
                 slot != 2);
        // Comes from App.kbdStandard, which setUpSlots() sets to "German", and not from a value
        // built into the entry.
        QCOMPARE(g.kbdlayout, QStringLiteral("German"));
        QVERIFY(g.MountToolboxDoit);
    }

    void particularLines()
    {
        setAll();
        // An empty line and a line of one space are different texts here, and both are included in
        // the count: slot 2 counts 2 lines with index 1 empty, slot 13 counts 8 with a space at
        // index 7.
        QCOMPARE(App.Games[2].GameDescription[1], QString());
        QCOMPARE(App.Games[13].GameDescription[7], QStringLiteral(" "));
        QCOMPARE(App.Games[5].GameDescription[2],
                 QStringLiteral("More information about it in the Help menu in 'SVGA patch "
                                "readme'."));
        // A parameter's text and its switch are stored apart. Slot 5 has "-p" switched on from the
        // beginning, while slot 6 only offers "/NOSOUND" and leaves it off.
        QVERIFY(App.Games[5].GameParamsUse[0]);
        QCOMPARE(App.Games[5].GameParamsText[0], QStringLiteral("-p"));
        QCOMPARE(App.Games[6].GameParamsText[0], QStringLiteral("/NOSOUND"));
        QVERIFY(!App.Games[6].GameParamsUse[0]);
        // Every text holds its marker no more, and no address of anybody's site.
        for (qint64 slot = 1; slot <= 13; ++slot) {
            // Runs over the whole array and not just the counted lines, so a marker left behind
            // the count is found as well.
            for (const SlotText &line : App.Games[std::size_t(slot)].GameDescription) {
                QVERIFY(!line.contains(QLatin1Char('#')));
                QVERIFY(!line.contains(QLatin1String("http"), Qt::CaseInsensitive));
                QVERIFY(!line.contains(QLatin1String("www."), Qt::CaseInsensitive));
            }
        }
    }

    // The machine type changes between 0.72 and 0.73, and the rows stand on both sides of that
    // step. The drive column varies independently, with the empty one checking the letter used
    // when none is stored.
    void settingsOfTheFirstStart_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("machine");
        QTest::newRow("0.65") << qint64(65) << "T:"
                              << "vga";
        QTest::newRow("0.72") << qint64(72) << "Y:"
                              << "vga";
        QTest::newRow("0.73") << qint64(73) << "T:"
                              << "svga_s3";
        QTest::newRow("0.74") << qint64(74) << ""
                              << "svga_s3";
    }

    void settingsOfTheFirstStart()
    {
        QFETCH(qint64, vv);
        QFETCH(QString, drive);
        QFETCH(QString, machine);
        // Replaces the "74" from setUpSlots() before the setters run, since the machine type they
        // choose depends on this number.
        App.dosboxversion[1] = QString::number(vv);
        App.MountToolboxasdrive = drive;
        // Three near misses around one rule. The label at index 1 of slot 1 is cleared although it
        // is in lower case, the same word at index 2 stays, and "TOOLBOX2" in slot 7 stays because
        // it is a different label.
        App.Games[1].Drivelabels[1] = QStringLiteral("toolbox");
        App.Games[1].Drivelabels[2] = QStringLiteral("TOOLBOX");
        App.Games[7].Drivelabels[1] = QStringLiteral("TOOLBOX2");
        // Must be overwritten with 16 on a first start. The test for an earlier start sets the
        // same 63 and expects it to stay.
        App.Games[3].Memsize = 63;
        // Values outside the built-in settings stay as they were.
        App.Games[4].VMemSize = 7;
        App.Games[11].OplRate = 22050;
        App.Games[12].GameParamsText[3] = QStringLiteral("/X");
        // Full copies, not references: a reference would change along with the slot, and the
        // comparison at the end would then compare the slot with itself.
        const GameSlot standard = App.Games[0];
        const GameSlot user = App.Games[14];
        // This flag makes it a first start, where the built-in settings are written over whatever
        // the slots hold.
        App.TbExistedBefore = false;
        setAll();
        const QString letter = drive.isEmpty() ? QStringLiteral("T:") : drive;
        QCOMPARE(App.MountToolboxasdrive, letter);
        for (qint64 slot = 1; slot <= 13; ++slot) {
            const GameSlot &g = App.Games[std::size_t(slot)];
            // The path follows the drive letter, so the row with "Y:" expects "Y:/ULTRASND" and
            // the row with no letter "T:/ULTRASND".
            QCOMPARE(g.Ultradir, letter + QStringLiteral("/ULTRASND"));
            QCOMPARE(g.GusInstalledTo, qint64(1));
            // Slot 9 gets "cga" whatever the version is; the other twelve follow the version's
            // machine type.
            QCOMPARE(g.machinetype, slot == 9 ? QStringLiteral("cga") : machine);
            QCOMPARE(g.Memsize, qint64(16));
            QCOMPARE(g.cpucycling, qint64(12345));
            QCOMPARE(g.SndBase, QStringLiteral("240"));
            QCOMPARE(g.Priority[1], QStringLiteral("lowest"));
            QCOMPARE(g.SndCard, QStringLiteral("sb1"));
            QCOMPARE(g.Netserial[3], QStringLiteral("dummy"));
            QCOMPARE(g.Autoexec[30], QString());
            // The Toolbox drive stays on from the first start, as the lists store it.
            QVERIFY(g.MountToolboxDoit);
        }
        QCOMPARE(App.Games[4].VMemSize, qint64(7));
        QCOMPARE(App.Games[11].OplRate, qint64(22050));
        QCOMPARE(App.Games[12].GameParamsText[3], QStringLiteral("/X"));
        QCOMPARE(App.Games[1].Drivelabels[1], QString());
        QCOMPARE(App.Games[1].Drivelabels[2], QStringLiteral("TOOLBOX"));
        QCOMPARE(App.Games[7].Drivelabels[1], QStringLiteral("TOOLBOX2"));
        // Single entries depart from the common settings. These checks keep such departures from
        // being levelled by a change to the values all thirteen share.
        QCOMPARE(App.Games[8].frameskip, qint64(10));
        QVERIFY(App.Games[8].Autolock);
        QCOMPARE(App.Games[6].Joysticktype, QStringLiteral("auto"));
        QCOMPARE(App.Games[10].Joysticktype, QStringLiteral("none"));
        // Compares whole slots, so a stray write to any compared field of the standard profile or
        // of the user's game is noticed without naming the field here.
        QVERIFY(App.Games[0] == standard);
        QVERIFY(App.Games[14] == user);
        // A first start has filled lists that are not on disk yet, so they have to be marked for
        // saving.
        QVERIFY(App.NowSaveToolbox);
    }

    // Here the lists were read from disk, so the user's settings win, while identities are still
    // renewed: "old title" in slot 11 becomes the built-in title. The Toolbox switch belongs to
    // the renewed part and is turned on again.
    void listsOfAnEarlierStartKeepTheirSettings()
    {
        App.TbExistedBefore = true;
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.Games[3].Memsize = 63;
        App.Games[9].machinetype = QStringLiteral("tandy");
        App.Games[11].MountToolboxDoit = false;
        App.Games[11].GameTitle = QStringLiteral("old title");
        setAll();
        QCOMPARE(App.Games[3].Memsize, qint64(63));
        QCOMPARE(App.Games[9].machinetype, QStringLiteral("tandy"));
        QCOMPARE(App.Games[11].GameTitle, QStringLiteral("MJVGA for Windows"));
        QVERIFY(App.Games[11].MountToolboxDoit);
    }

    void pathsWithoutACopy()
    {
        App.PathToAppSupport = mvtest::homePath() + QStringLiteral("/support-without-copy");
        // A path stored at an earlier start names a copy that is gone.
        App.PathToToolbox[1] = QStringLiteral("~/gone/Toolbox");
        // Ends with a slash because the expected captures folder is made by plain joining: this
        // path followed directly by the entry's short profile name.
        App.PathToConfigurations = App.PathToAppSupport + QStringLiteral("/Configurations/");
        setAll();
        // Filled between the two steps, so it is setToolboxEntryPaths() alone that has to leave
        // the user's slot untouched.
        App.Games[14].MntFldrOrFileAsDriveC = 1;
        App.Games[14].capturesfldr = QStringLiteral("~/Captures/Keen/");
        setToolboxEntryPaths();
        for (qint64 slot = 1; slot <= 13; ++slot) {
            const GameSlot &g = App.Games[std::size_t(slot)];
            // Nothing may mount the host's root.
            QCOMPARE(g.PathToGameFldr, QString());
            QCOMPARE(g.Mntpnt1, QString());
            QCOMPARE(mounting::toolboxEntryState(slot).state, mounting::ToolboxEntryState::NoCopy);
            // Without a copy there is no folder to put in front, so only the relative name is
            // given, such as "Airlift/AIRLIFT.EXE". With a copy the same field holds the full
            // path.
            QCOMPARE(mounting::toolboxEntryState(slot).expectedPath, expectedFile(slot));
            QCOMPARE(g.capturesfldr.toString(),
                     App.PathToConfigurations + g.ProfilShortname.toString());
        }
        QCOMPARE(App.Games[14].MntFldrOrFileAsDriveC, qint64(1));
        QCOMPARE(App.Games[14].capturesfldr, QStringLiteral("~/Captures/Keen/"));
        // Slot 6 is a built-in entry and gets a text explaining what is absent; slot 14 is the
        // user's own game, which does not depend on the copy, so its text is empty.
        QVERIFY(!mounting::toolboxEntryProblem(6).isEmpty());
        QVERIFY(mounting::toolboxEntryProblem(14).isEmpty());
    }

    // The level is 1 where a run has to enter the entry's folder and 0 where it stays at the top.
    // The S3 drivers have a folder but no program to start, hence level 0 in spite of the name.
    // The profile name is separate from the folder: "turbo" goes with "Turbo_car".
    void pathsIntoTheCopy_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("profile");
        // clang-format off
        QTest::newRow("Airlift") << qint64(6) << "Airlift/" << "Airlift" << qint64(1) << "Airlift";
        QTest::newRow("Paratrooper at the top") << qint64(9) << "" << "" << qint64(0) << "ptrooper";
        QTest::newRow("Turbo Car") << qint64(10) << "turbo/" << "turbo" << qint64(1) << "Turbo_car";
        QTest::newRow("information program") << qint64(2) << "" << "" << qint64(0) << "dbinfo";
        QTest::newRow("S3 drivers at level 0") << qint64(3) << "S3DRVRS/" << "S3DRVRS" << qint64(0) << "S3DRVRS";
        QTest::newRow("SVGA patch") << qint64(5) << "SVGAPTCH/" << "SVGAPTCH" << qint64(1) << "SVGAPTCH";
        // clang-format on
    }

    void pathsIntoTheCopy()
    {
        QFETCH(qint64, slot);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(qint64, level);
        QFETCH(QString, profile);
        // Lies below the home folder, which is why the expected paths begin with "~". Only the
        // empty Toolbox folder is created, so the folder names come from the entries themselves.
        App.PathToAppSupport = mvtest::homePath() + QStringLiteral("/support");
        QVERIFY(QDir().mkpath(App.PathToAppSupport + QStringLiteral("/Toolbox")));
        // Guards two things: the built-in slots must not inherit this path, and slot 0 must still
        // hold it at the end.
        App.Games[0].PathToGameFldr = QStringLiteral("~/standard");
        setAll();
        setToolboxEntryPaths();
        const QString toolbox = QStringLiteral("~/support/Toolbox");
        QCOMPARE(App.PathToToolbox[1], toolbox);
        const GameSlot &g = App.Games[std::size_t(slot)];
        // The trailing slash comes with the entry's folder: Airlift gives
        // "~/support/Toolbox/Airlift/", whereas an entry at the top gives "~/support/Toolbox"
        // without one.
        const QString expected = folder.isEmpty() ? toolbox : toolbox + QLatin1Char('/') + folder;
        QCOMPARE(g.PathToGameFldr, expected);
        QCOMPARE(g.Mntpnt1, expected);
        QCOMPARE(g.Mntpnt2, QString());
        QCOMPARE(g.Mntpath[0], name);
        QCOMPARE(g.Mntnumber, level);
        QCOMPARE(g.ProfilShortname, profile);
        QCOMPARE(g.MntFldrOrFileAsDriveC, qint64(0));
        QCOMPARE(App.Games[0].PathToGameFldr, QStringLiteral("~/standard"));
    }

    void shippedFilesAreDosTextAndNameEveryEntry()
    {
        for (const char *name : {"DB-INFO.BAT", "README.TXT"}) {
            QFile file(QStringLiteral(MV_SOURCE_DIR "/resources/toolbox/") + QLatin1String(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(bytes.endsWith("\r\n"));
            // Each "\r\n" contains one "\n", so equal counts mean that no line ends in a bare
            // "\n".
            QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
            // Where char is signed, a byte such as 0x81 is negative and would pass as less than
            // 128; the cast makes it 129, which fails.
            for (const char c : bytes)
                QVERIFY2(static_cast<unsigned char>(c) < 128, name);
        }
        QFile readme(QStringLiteral(MV_SOURCE_DIR "/resources/toolbox/README.TXT"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(readme.readAll());
        // The data folder by the name it has on this system, not by another system's.
        QVERIFY(!text.contains(QLatin1String("Application Support")));
        QVERIFY(text.contains(QLatin1String("~/.local/share/") + platform::BundleIdentifier));
        // Titles and file names come from the slots, so these must be filled before the text is
        // searched. Renaming an entry therefore requires the same change in README.TXT.
        setAll();
        for (qint64 slot = 1; slot <= 13; ++slot) {
            QVERIFY2(text.contains(expectedFile(slot)), qPrintable(expectedFile(slot)));
            QVERIFY2(text.contains(App.Games[std::size_t(slot)].GameTitle.toString()),
                     qPrintable(App.Games[std::size_t(slot)].GameTitle.toString()));
        }
    }

    void entryStatesOverACopyWithMixedCaseNames()
    {
        const QString copy = mvtest::homePath() + QStringLiteral("/mixed/Toolbox");
        QVERIFY(QDir().mkpath(copy));
        App.PathToAppSupport = mvtest::homePath() + QStringLiteral("/mixed");
        // Differs in case from the entry's "Airlift/AIRLIFT.EXE" in both the folder and the file,
        // so each part of the path has to be matched without regard to case.
        QVERIFY(touch(copy + QStringLiteral("/AIRLIFT/airlift.exe")));
        QVERIFY(touch(copy + QStringLiteral("/db-info.bat")));
        QVERIFY(QDir().mkpath(copy + QStringLiteral("/s3drvrs")));
        // A folder where the program belongs is no program.
        QVERIFY(QDir().mkpath(copy + QStringLiteral("/turbo/TURBO.EXE")));
        // A file where the folder belongs is no folder.
        QVERIFY(touch(copy + QStringLiteral("/SHALMA")));
        // The copy is complete at this point. setToolboxEntryPaths() takes the spelling of the
        // folders from the disk, so files created after it would not be reflected in the slots.
        setAll();
        setToolboxEntryPaths();
        using S = mounting::ToolboxEntryState;
        QCOMPARE(mounting::toolboxEntryState(6).state, S::Available);
        QCOMPARE(mounting::toolboxEntryState(2).state, S::Available);
        // This entry names no program, so the folder alone, here "s3drvrs", makes it available.
        QCOMPARE(mounting::toolboxEntryState(3).state, S::Available);
        // Three causes lead to the same state: slot 10 finds a folder in the program's place, slot
        // 13 a file in the folder's place, and slot 7 nothing at all.
        QCOMPARE(mounting::toolboxEntryState(10).state, S::ProgramMissing);
        QCOMPARE(mounting::toolboxEntryState(13).state, S::ProgramMissing);
        QCOMPARE(mounting::toolboxEntryState(7).state, S::ProgramMissing);
        QCOMPARE(mounting::toolboxEntryState(7).expectedPath,
                 copy + QStringLiteral("/inv78-02/inv78-02.exe"));
        QVERIFY(mounting::toolboxEntryProblem(7).contains(
            copy + QStringLiteral("/inv78-02/inv78-02.exe")));
        // The user's own game is no entry of the Toolbox and counts as available without any look
        // into the copy.
        QCOMPARE(mounting::toolboxEntryState(14).state, S::Available);
        // The runs mount and enter the folders as the copy spells them.
        QCOMPARE(App.Games[6].PathToGameFldr, QStringLiteral("~/mixed/Toolbox/AIRLIFT/"));
        QCOMPARE(App.Games[6].Mntpath[0], QStringLiteral("AIRLIFT"));
        QCOMPARE(App.Games[3].Mntpath[0], QStringLiteral("s3drvrs"));
        // A folder the copy lacks keeps the entry's own name, which the entry's problem names.
        QCOMPARE(App.Games[7].Mntpath[0], QStringLiteral("inv78-02"));
        // The result carries the spelling on disk, not the one asked for, and is a full path.
        QCOMPARE(mounting::findInFolder(copy, QStringLiteral("airlift/AIRLIFT.EXE")),
                 copy + QStringLiteral("/AIRLIFT/airlift.exe"));
    }
};

MV_TEST_MAIN(TestToolboxEntries)
#include "tst_toolboxentries.moc"
