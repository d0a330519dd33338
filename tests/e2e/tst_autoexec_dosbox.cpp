// The [autoexec] section run by the real DOSBox, on the road a double click takes: the game's
// drive commands are built, the configuration file is written into its profile folder, and DOSBox
// is started with it. The game's batch program and its own AUTOEXEC lines report what DOSBox did
// into marker files on drive C.
#include <QtTest>

#include "common/DiskImages.h"
#include "common/RealDosbox.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "mounting/DosShortNames.h"
#include "mounting/ImageMounts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"

using namespace emulator;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// A tiny DOS program that puts the Enter key into the keyboard buffer (INT 16h, AH=05h), so that
// the "pause" of a test mount goes on without anyone at the keyboard.
const QByteArray pressEnterProgram("\xB4\x05\xB9\x0D\x1C\xCD\x16\xB8\x00\x4C\xCD\x21", 12);

// The game's program: its six parameters, whether the game's own lines ran before it, the keyboard
// layout DOSBox loaded, the mixer levels and the folder it runs in.
const QByteArray questBat = "@echo off\r\n"
                            "echo %1 %2 %3 %4 %5 %6> c:\\PARAMS.TXT\r\n"
                            "if exist c:\\OWN.TXT echo own-lines-first>> c:\\PARAMS.TXT\r\n"
                            "keyb > c:\\KEYB.TXT\r\n"
                            "mixer > c:\\MIXER.TXT\r\n"
                            "cd > c:\\WHERE.TXT\r\n";

// The program's state for a run of the user's game `game` in Debian's DOSBox.
void setUpApp(const GameSlot &game, const QString &configurations)
{
    const GameSlot standard = conftest::standardSlot(conftest::dosbox074());
    resetApp();
    App.Games.resize(15);
    App.Games[0] = standard;
    App.Games[14] = game;
    App.NumberOfGames = 14;
    App.CurrentSelGame = 14;
    App.CurrentSelList = QLatin1String(mounting::UsersList);
    App.CurrentDOSbName = QStringLiteral("DOSBox");
    App.PathToDosbox = mvtest::realDosbox();
    App.vv = 74;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.DosbMbStr = QStringLiteral("MB6");
    App.dbCreationdate = QStringLiteral("2019");
    App.PathToConfigurations = configurations;
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.QuitDbwhengquits = true;
    App.KbdShortname = QStringLiteral("gr");
}

// A game of the user's list in `folder` ("~/..."), mounted one level up as drive C.
GameSlot questGame(const QString &folder)
{
    GameSlot s = conftest::standardSlot(conftest::dosbox074());
    s.GameTitle = QStringLiteral("Quest");
    s.ProfilShortname = QStringLiteral("Quest");
    s.PathToGameFldr = folder;
    s.MntFldrOrFileAsDriveC = 0;
    s.DrivesMntType[1] = 1;
    s.Mntnumber = 1;
    s.GameExefile = QStringLiteral("QUEST.BAT");
    s.GameParamsUse.fill(true);
    s.GameParamsText = {QStringLiteral("one"),  QStringLiteral("two"),  QStringLiteral("three"),
                        QStringLiteral("four"), QStringLiteral("five"), QStringLiteral("six")};
    s.RunAutoexec = true;
    s.Autoexec[0] = QStringLiteral("echo own> c:\\OWN.TXT");
    s.KbdLayoutlistindex = 2;
    s.KbdUseCodepage = true;
    s.KbdCodpageString = QStringLiteral("850");
    s.gus = false;
    s.MixerSimultan.fill(true);
    s.MixerMute.fill(false);
    s.MixerLeftCrnt.fill(100);
    s.MixerRightCrnt.fill(100);
    s.MixerLeftCrnt[0] = 80;
    return s;
}

struct RunResult
{
    ConfWriteResult conf;
    mvtest::DosboxRun dosbox;
};

// What a double click does, up to the start of DOSBox: the run's mount state is prepared, the
// game's drive commands are built, and the configuration file is written for the run.
RunResult runAsDoubleClick(int timeoutMs = 30000)
{
    MountModul::MountState &state = MountModul::state();
    state.AddVolumesvar = true;
    state.GoingToRunGame = true;
    mounting::CheckToolbDrvLetter();
    mounting::buildMountLines(state, mounting::MountInputs::fromApp());
    RunResult result;
    result.conf = writeConfForRun();
    state.GoingToRunGame = false;
    if (result.conf.ok())
        result.dosbox
            = mvtest::runDosbox({QStringLiteral("-conf"), result.conf.path}, {}, timeoutMs);
    return result;
}

} // namespace

class TestAutoexecDosbox : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetApp(); }
    void cleanup() { MountModul::state() = MountModul::MountState(); }

    void listedGameRun();
    void gameInLongNamedFolders();
    void longAutoexecThroughBatchFile();
    void testMountOfImageDrive_data();
    void testMountOfImageDrive();
};

void TestAutoexecDosbox::listedGameRun()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString games = QDir::home().filePath(QStringLiteral("Games"));
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));

    GameSlot game = questGame(QStringLiteral("~/Games/QUEST"));
    game.Mntpnt1 = QStringLiteral("~/Games");
    game.Mntpath = {QStringLiteral("QUEST"), QStringLiteral("Games")};
    setUpApp(game, dir.filePath(QStringLiteral("Configurations")));

    const RunResult run = runAsDoubleClick();
    QVERIFY2(run.conf.ok(), qPrintable(run.conf.errorText));
    const QString conf = readText(run.conf.path);
    QVERIFY2(conf.endsWith(QStringLiteral("keyb gr 850\ncd QUEST\necho own> c:\\OWN.TXT\n"
                                          "call QUEST.BAT one two three four five six\n"
                                          "call exit\n")),
             qPrintable(conf));
    QVERIFY2(run.dosbox.started && run.dosbox.finished, qPrintable(run.dosbox.output));
    QVERIFY2(mvtest::dosboxComplaints(run.dosbox.output).isEmpty(), qPrintable(run.dosbox.output));

    const QString params = readText(games + QStringLiteral("/PARAMS.TXT"));
    QVERIFY2(params.startsWith(QStringLiteral("one two three four five six\r\n")),
             qPrintable(params));
    QVERIFY2(params.contains(QStringLiteral("own-lines-first")), qPrintable(params));
    const QString keyb = readText(games + QStringLiteral("/KEYB.TXT"));
    QVERIFY2(keyb.contains(QStringLiteral("Codepage 850 has been loaded for layout gr")),
             qPrintable(keyb));
    const QString mixer = readText(games + QStringLiteral("/MIXER.TXT"));
    QVERIFY2(mixer.contains(QRegularExpression(QStringLiteral("MASTER\\s+80:80"))),
             qPrintable(mixer));
    QCOMPARE(readText(games + QStringLiteral("/WHERE.TXT")).trimmed(), QStringLiteral("C:\\QUEST"));
}

// Folders whose names DOS cannot type are entered by the short names DOSBox gives them; the
// other names of their folders decide the numbers.
void TestAutoexecDosbox::gameInLongNamedFolders()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString collection = QDir::home().filePath(QStringLiteral("Collection"));
    for (const char *decoy : {"Dos Gamez", ".dos games", "DOSGAMES", "Dos Games/Quest For Glory 2",
                              "Dos Games/Quest.For.Glory", "Dos Games/.questfor"})
        QVERIFY(QDir().mkpath(collection + QLatin1Char('/') + QString::fromLatin1(decoy)));
    const QString folder = collection + QStringLiteral("/Dos Games/Quest For Glory");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/QUEST.BAT"), questBat));

    GameSlot game = questGame(QStringLiteral("~/Collection/Dos Games/Quest For Glory"));
    game.Mntnumber = 2;
    game.Mntpnt1 = QStringLiteral("~/Collection");
    game.Mntpath = {QStringLiteral("Quest For Glory"), QStringLiteral("Dos Games"),
                    QStringLiteral("Collection")};
    setUpApp(game, dir.filePath(QStringLiteral("Configurations")));

    const RunResult run = runAsDoubleClick();
    QVERIFY2(run.conf.ok(), qPrintable(run.conf.errorText));
    QVERIFY2(run.conf.problems.isEmpty(), qPrintable(run.conf.problems.join('\n')));
    QVERIFY2(run.dosbox.started && run.dosbox.finished, qPrintable(run.dosbox.output));
    QVERIFY2(mvtest::dosboxComplaints(run.dosbox.output).isEmpty(), qPrintable(run.dosbox.output));

    const QString parent = mounting::dosShortName(collection, QStringLiteral("Dos Games"));
    const QString child = mounting::dosShortName(collection + QStringLiteral("/Dos Games"),
                                                 QStringLiteral("Quest For Glory"));
    QVERIFY(parent.startsWith(QLatin1String("DOSGAM~")));
    QVERIFY(child.startsWith(QLatin1String("QUESTF~")));
    QVERIFY(readText(run.conf.path)
                .contains(QStringLiteral("cd ") + parent + QStringLiteral("\ncd ") + child
                          + QLatin1Char('\n')));
    QCOMPARE(readText(collection + QStringLiteral("/WHERE.TXT")).trimmed(),
             QStringLiteral("C:\\") + parent + QLatin1Char('\\') + child);
    QVERIFY(readText(collection + QStringLiteral("/PARAMS.TXT"))
                .startsWith(QStringLiteral("one two three four five six")));
}

// A section longer than DOSBox's AUTOEXEC.BAT holds runs through the batch file beside the
// configuration file, in its order, before the game.
void TestAutoexecDosbox::longAutoexecThroughBatchFile()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString games = QDir::home().filePath(QStringLiteral("Long"));
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));

    GameSlot game = questGame(QStringLiteral("~/Long/QUEST"));
    game.Mntpnt1 = QStringLiteral("~/Long");
    game.Mntpath = {QStringLiteral("QUEST"), QStringLiteral("Long")};
    for (std::size_t i = 1; i < GameSlot::kAutoexecLines; ++i)
        game.Autoexec[i] = QStringLiteral("echo line %1 %2>> c:\\LONG.TXT")
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .arg(QString(140, u'x'));
    setUpApp(game, dir.filePath(QStringLiteral("Configurations")));
    App.Securemode = true;

    const RunResult run = runAsDoubleClick();
    QVERIFY2(run.conf.ok(), qPrintable(run.conf.errorText));
    const QString conf = readText(run.conf.path);
    QVERIFY2(conf.contains(QStringLiteral("call x:\\MVAUTOEX.BAT\nmount -u x\n"
                                          "z:\\config.com -securemode\n")),
             qPrintable(conf));
    QVERIFY(QFileInfo::exists(
        QFileInfo(run.conf.path).dir().filePath(QLatin1String(AutoexecBatchName))));
    QVERIFY2(run.dosbox.started && run.dosbox.finished, qPrintable(run.dosbox.output));
    QVERIFY2(mvtest::dosboxComplaints(run.dosbox.output).isEmpty(), qPrintable(run.dosbox.output));

    const QStringList written = readText(games + QStringLiteral("/LONG.TXT"))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(written.size(), 30);
    QVERIFY(written.first().startsWith(QLatin1String("line 01 xxx")));
    QVERIFY(written.last().startsWith(QLatin1String("line 30 xxx")));
    const QString params = readText(games + QStringLiteral("/PARAMS.TXT"));
    QVERIFY2(params.contains(QStringLiteral("own-lines-first")), qPrintable(params));
}

void TestAutoexecDosbox::testMountOfImageDrive_data()
{
    QTest::addColumn<int>("drive");
    QTest::newRow("floppy A:") << 0;
    QTest::newRow("CD-ROM D:") << 3;
}

// A test mount of one image drive: only that drive is mounted, the game's own lines run (here
// they press Enter from a program on the mounted image), DOSBox lists its drives, passes the
// "pause" and ends. Without the drive the run would wait for a key for ever.
void TestAutoexecDosbox::testMountOfImageDrive()
{
    MV_REQUIRE_DOSBOX();
    QFETCH(int, drive);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString images = QDir::home().filePath(QStringLiteral("Disk Images (1994)"));
    QVERIFY(QDir().mkpath(images));
    const QString game = QDir::home().filePath(QStringLiteral("QUEST"));
    QVERIFY(QDir().mkpath(game));

    GameSlot s = questGame(QStringLiteral("~/QUEST"));
    s.Mntnumber = 0;
    s.Mntpnt1 = QStringLiteral("~/QUEST");
    s.DrivesMntType[static_cast<std::size_t>(drive)] = 2;
    s.ImgMntPathname[static_cast<std::size_t>(drive)] = images;
    s.ImgMntType[static_cast<std::size_t>(drive)] = QStringLiteral("file");
    s.ImgBoot = QStringLiteral("n");
    if (drive == 0) {
        QVERIFY(mvtest::makeFat12Floppy(images + QStringLiteral("/disk1.img"),
                                        {{"ENTER.COM", pressEnterProgram}}));
        s.ImgMntFloppy[0] = QStringLiteral("disk1.img");
        s.ImgMntCount[0] = 1;
        s.Autoexec[0] = QStringLiteral("a:\\ENTER.COM");
    } else {
        QVERIFY(mvtest::makeIso9660(images + QStringLiteral("/quest.iso"),
                                    {{"ENTER.COM", pressEnterProgram}}));
        s.ImgMntCD[0][0] = QStringLiteral("quest.iso");
        s.ImgMntCount[3] = 1;
        s.Autoexec[0] = QStringLiteral("d:\\ENTER.COM");
    }
    setUpApp(s, dir.filePath(QStringLiteral("Configurations")));

    // The test mount of the drive page: a fresh list with the image line of that drive, and the
    // configuration written as a test.
    MountModul::MountState &state = MountModul::state();
    mounting::AddMountPre(state);
    mounting::AddVolImagesMacName(state, mounting::MountInputs::fromApp(), drive);
    QVERIFY2(state.problems.isEmpty(), qPrintable(state.problems.join('\n')));
    QCOMPARE(state.lines.size(), 1);
    App.JustTestMount = true;
    const ConfWriteResult conf = writeConfForRun();
    QVERIFY2(conf.ok(), qPrintable(conf.errorText));
    QVERIFY(!App.JustTestMount);
    const QString text = readText(conf.path);
    QVERIFY2(text.endsWith(QStringLiteral("\nmount\npause\nexit\n")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("call ")));

    const mvtest::DosboxRun run
        = mvtest::runDosbox({QStringLiteral("-conf"), conf.path}, {}, 20000);
    QVERIFY2(run.started && run.finished, qPrintable(run.output));
    QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
}

MV_TEST_MAIN(TestAutoexecDosbox)
#include "tst_autoexec_dosbox.moc"
