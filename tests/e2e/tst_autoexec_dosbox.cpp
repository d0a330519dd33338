// The [autoexec] section run by the real DOSBox, on the roads the program takes: a double click
// (runGame), the test of a drive page's images, the menu's "Test Mount
// Commands". The game's batch program and its own AUTOEXEC lines report what DOSBox did into marker
// files on drive C.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "common/DiskImages.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunModeRows.h"
#include "common/RunWaits.h"
#include "common/SandboxSetups.h"
#include "common/TestMain.h"
#include "common/UnseenNames.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/KeybLayoutTable.h"
#include "e2e/UserGameRun.h"
#include "emulator/CommandLine.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "emulator/RunGame.h"
#include "entries/ProfileNames.h"
#include "mounting/DosShortNames.h"
#include "mounting/GuardTexts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "settings/autoexec/AutoexecEditorDialog.h"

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
    mvtest::setUpUserGameRun(game, configurations);
    // The "keyb" code follows the running game's layout.
    App.Games[14].kbdlayout = QStringLiteral("Germany (Standard)");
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
                        QStringLiteral("four"), QStringLiteral("five"), QStringLiteral("100%")};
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

using mvtest::waitForEnd;

// The configuration file of the game in slot 14.
QString confPath()
{
    return QDir(App.PathToConfigurations).filePath(QStringLiteral("Quest/Quest.conf"));
}

// The emulator ended by itself within the time, well, and took everything it was given.
#define VERIFY_GOOD_END(run)                                                                       \
    do {                                                                                           \
        QVERIFY(run);                                                                              \
        QVERIFY2(waitForEnd(run, 20000), qPrintable(run->output()));                               \
        QVERIFY2(run->endedWell(), qPrintable(run->output()));                                     \
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));    \
    } while (false)

} // namespace

class TestAutoexecDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;

private slots:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    void init()
    {
        MV_REQUIRE_DOSBOX();
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The old sink goes first: it puts back the one it replaced when it is destroyed.
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }
    void cleanup()
    {
        mvtest::quitRunningEmulators();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Runs::instance().clear();
    }

    void listedGameRun();
    void gameInLongNamedFolders();
    void longAutoexecThroughBatchFile();
    void twoRunsOfOneGameReadTheirOwnBatch_data();
    void twoRunsOfOneGameReadTheirOwnBatch();
    void parametersDosCannotHandOver();
    void overlongLineIsLeftOut_data();
    void overlongLineIsLeftOut();
    void lineWithHiddenBlankIsLeftOut_data();
    void lineWithHiddenBlankIsLeftOut();
    void profileOfAJoinedEmojiTitleRuns();
    void pathWithHiddenBlankIsTold_data();
    void pathWithHiddenBlankIsTold();
    void ownLineToAFat32HardDiskIsTold_data();
    void ownLineToAFat32HardDiskIsTold();
    void ownLineToAGonePlaceIsTold_data();
    void ownLineToAGonePlaceIsTold();
    void ownLineToADriveTheRunMountsIsTold_data();
    void ownLineToADriveTheRunMountsIsTold();
    void ownLineLettingGoOfTheStartDriveIsTold_data();
    void ownLineLettingGoOfTheStartDriveIsTold();
    void systemFilesOnALetterAnOwnLineMounts_data();
    void systemFilesOnALetterAnOwnLineMounts();
    void namesQtDoesNotSee_data();
    void namesQtDoesNotSee();
    void secureModeBeforeTheGamesOwnPrograms_data();
    void secureModeBeforeTheGamesOwnPrograms();
    void testMountCommandsOfTheMenu_data();
    void testMountCommandsOfTheMenu();
    void shellDialectOfTheRelease();
    void editorRoad_data();
    void editorRoad();
};

void TestAutoexecDosbox::listedGameRun()
{
    const QString games = QDir::home().filePath(QStringLiteral("Games"));
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    setUpApp(questGame(QStringLiteral("~/Games/QUEST")),
             m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    QCOMPARE(run->commandLine().arguments, (QStringList {"-conf", confPath()}));
    VERIFY_GOOD_END(run);
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));

    const QString conf = readText(confPath());
    QVERIFY2(conf.contains(QStringLiteral("\n[autoexec]\nmount c \"") + games
                           + QStringLiteral("\"\nC:\nmixer master 80 \nkeyb gr 850\ncd QUEST\n"
                                            "echo own> c:\\OWN.TXT\n"
                                            "z:\\config.com -securemode\n"
                                            "call QUEST.BAT one two three four five 100%%\n"
                                            "call exit\n")),
             qPrintable(conf));
    QVERIFY(conf.endsWith(QStringLiteral("call exit\n")));

    const QString params = readText(games + QStringLiteral("/PARAMS.TXT"));
    QVERIFY2(params.startsWith(QStringLiteral("one two three four five 100%\r\n")),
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
// other names of their folders decide the numbers. A run lowers the mount level of such a game
// to its game folder itself, so the file is written here for a stored level of 2.
void TestAutoexecDosbox::gameInLongNamedFolders()
{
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
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
    // Running leaves the level the user chose.
    QCOMPARE(App.Games[std::size_t(App.CurrentSelGame)].Mntnumber, qint64(2));

    const QString parent
        = mounting::dosShortNameForTesting(collection, QStringLiteral("Dos Games"));
    const QString child = mounting::dosShortNameForTesting(
        collection + QStringLiteral("/Dos Games"), QStringLiteral("Quest For Glory"));
    QVERIFY(parent.startsWith(QLatin1String("DOSGAM~")));
    QVERIFY(child.startsWith(QLatin1String("QUESTF~")));
    QVERIFY(readText(confPath())
                .contains(QStringLiteral("cd ") + parent + QStringLiteral("\ncd ") + child
                          + QLatin1Char('\n')));
    QCOMPARE(readText(collection + QStringLiteral("/WHERE.TXT")).trimmed(),
             QStringLiteral("C:\\") + parent + QLatin1Char('\\') + child);
    QVERIFY(readText(collection + QStringLiteral("/PARAMS.TXT"))
                .startsWith(QStringLiteral("one two three four five 100%")));
}

// Names that are not UTF-8 are left out of Qt's listings, but DOSBox numbers the long names of a
// folder over them too: a game whose long name DOSBox numbers after one of them is not started
// by a name that would start another file, and the user is told; one numbered before them
// starts.
// Which names of the game's folder the emulator lists decides the short name DOS starts the
// game's program by. DOSBox 0.74-3 and Staging 0.80.1 list every name byte for byte, those that
// are not UTF-8 too (Qt lists none of these); DOSBox-X 2023.03.31 lists only the UTF-8 names it
// can turn into the code page DOS is in, and numbers them in that code page. The run starts the
// game's file, or where the program cannot know which name the emulator gives, tells the user and
// starts none.
void TestAutoexecDosbox::namesQtDoesNotSee_data()
{
    QTest::addColumn<QString>("emulator"); // empty: Debian's DOSBox 0.74-3
    QTest::addColumn<QString>("codePage"); // the game's code page, loaded with its layout
    QTest::addColumn<QByteArray>("others"); // %1 is replaced by the number of the entry
    QTest::addColumn<QString>("seenPattern");
    QTest::addColumn<bool>("othersFirst");
    QTest::addColumn<QString>("ownLine");
    QTest::addColumn<bool>("runs");
    const QString x = QStringLiteral("DOSBox-X");
    const QString staging = QStringLiteral("Staging");
    const QString longName = QStringLiteral("LongName%1B.bat");
    const QByteArray latin1("LONGNAME\xc9%1.BAT");
    const QByteArray macron("LONGNAME\xc4\x80%1.BAT"); // U+0100, in no code page of DOS
    const QByteArray acute("LONGNAME\xc3\xa9%1.BAT"); // U+00E9, in 437 and 850
    const QByteArray slashed("LONGNAME\xc3\x98%1.BAT"); // U+00D8, in 850, not in 437
    QTest::newRow("DOSBox: listed after names that are not UTF-8")
        << QString() << "850" << latin1 << longName << true << QString() << true;
    QTest::newRow("DOSBox: listed before them")
        << QString() << "850" << latin1 << longName << false << QString() << true;
    QTest::newRow("Staging: listed after names that are not UTF-8")
        << staging << "850" << latin1 << longName << true << QString() << true;
    QTest::newRow("Staging: listed after a letter of no code page")
        << staging << "437" << macron << longName << true << QString() << true;
    QTest::newRow("DOSBox-X: listed after names that are not UTF-8")
        << x << "850" << latin1 << longName << true << QString() << true;
    QTest::newRow("DOSBox-X 437: listed after a letter of no code page")
        << x << "437" << macron << longName << true << QString() << true;
    QTest::newRow("DOSBox-X 437: listed after a letter of 850 alone")
        << x << "437" << slashed << longName << true << QString() << true;
    QTest::newRow("DOSBox-X 850: listed after a letter of 850")
        << x << "850" << slashed << longName << true << QString() << true;
    QTest::newRow("DOSBox-X 437: listed after a letter of 437")
        << x << "437" << acute << longName << true << QString() << true;
    // Eight bytes in code page 437, nine in UTF-8: DOSBox-X keeps the name as it is.
    QTest::newRow("DOSBox-X 437: a name the code page makes short enough")
        << x << "437" << QByteArray("ABCDEF\xc3\xa9%1.BAT") << QStringLiteral("Abcdefgh%1B.bat")
        << true << QString() << true;
    QTest::newRow("DOSBox-X: the game's own line changes the code page")
        << x << "437" << acute << longName << true << QStringLiteral("keyb gr 850") << false;
}

void TestAutoexecDosbox::namesQtDoesNotSee()
{
    QFETCH(QString, emulator);
    QFETCH(QString, codePage);
    QFETCH(QByteArray, others);
    QFETCH(QString, seenPattern);
    QFETCH(bool, othersFirst);
    QFETCH(QString, ownLine);
    QFETCH(bool, runs);
    const mvtest::Fork fork
        = emulator == QLatin1String("Staging") ? mvtest::Fork::Staging : mvtest::Fork::DosboxX;
    if (!emulator.isEmpty())
        MV_REQUIRE_FORK(fork);
    const QString games = QDir::home().filePath(QStringLiteral("Games"));
    const QString folder = games + QStringLiteral("/UNSEEN");
    QVERIFY(QDir().mkpath(folder));
    const auto removeUnseen = qScopeGuard([&folder, &games] {
        mvtest::removeRawEntries(folder);
        QFile::remove(games + QStringLiteral("/SEEN.TXT"));
        QFile::remove(games + QStringLiteral("/UNSEEN.TXT"));
    });
    const QString seen = mvtest::arrangeUnseenNames(folder, seenPattern, others, othersFirst,
                                                    QByteArray("@echo seen> c:\\SEEN.TXT\r\n"),
                                                    QByteArray("@echo unseen> c:\\UNSEEN.TXT\r\n"));
    QVERIFY2(!seen.isEmpty(), "the system never listed the names in the order needed");
    GameSlot game = questGame(QStringLiteral("~/Games/UNSEEN"));
    game.GameExefile = seen;
    game.KbdCodpageString = codePage;
    game.Autoexec[1] = ownLine;
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));
    // A fork at the plain emulator's path: the run takes its dialect from its version answer.
    if (!emulator.isEmpty())
        App.PathToDosbox = mvtest::realFork(fork);

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    const QString conf = readText(confPath());
    if (!runs) {
        // The emulator is left at its prompt in the game folder, the user told why.
        QVERIFY2(m_sink->messages.join('\n').contains(QStringLiteral("by any name")),
                 qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(!conf.contains(QStringLiteral("call ") + seen.left(6).toUpper()),
                 qPrintable(conf));
        return;
    }
    QVERIFY2(waitForEnd(run, 30000), qPrintable(run->output()));
    QVERIFY2(run->endedWell(), qPrintable(run->output()));
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
    QVERIFY2(
        !QFileInfo::exists(games + QStringLiteral("/UNSEEN.TXT")),
        qPrintable(QStringLiteral("the emulator started another file than the game's:\n") + conf));
    QVERIFY2(readText(games + QStringLiteral("/SEEN.TXT")).trimmed() == QLatin1String("seen"),
             qPrintable(QStringLiteral("the emulator started no file:\n") + conf + run->output()));
}

// A section longer than DOSBox's AUTOEXEC.BAT holds runs through the batch file beside the
// configuration file, in its order, before the game.
void TestAutoexecDosbox::longAutoexecThroughBatchFile()
{
    const QString games = QDir::home().filePath(QStringLiteral("Long"));
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));

    GameSlot game = questGame(QStringLiteral("~/Long/QUEST"));
    for (std::size_t i = 1; i < GameSlot::kAutoexecLines; ++i)
        game.Autoexec[i] = QStringLiteral("echo line %1 %2>> c:\\LONG.TXT")
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .arg(QString(140, u'x'));
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));
    App.Securemode = true;

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);

    const QString conf = readText(confPath());
    // Secure mode goes on before the batch file of the game's own lines, after the batch drive
    // is mounted by the path of MOUNT; the batch drive stays.
    QVERIFY2(conf.contains(QStringLiteral("\nz:\\config.com -securemode\ncall x:\\MVAUTOEX.BAT\n"
                                          "call QUEST.BAT")),
             qPrintable(conf));
    QVERIFY2(conf.contains(QStringLiteral("\nz:\\mount.com x ")), qPrintable(conf));
    const QString batch
        = readText(QFileInfo(confPath()).dir().filePath(QLatin1String(AutoexecBatchName)));
    QVERIFY2(batch.startsWith(QStringLiteral("echo own")), qPrintable(batch));
    const QStringList written = readText(games + QStringLiteral("/LONG.TXT"))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(written.size(), 30);
    QVERIFY(written.first().startsWith(QLatin1String("line 01 xxx")));
    QVERIFY(written.last().startsWith(QLatin1String("line 30 xxx")));
    const QString params = readText(games + QStringLiteral("/PARAMS.TXT"));
    QVERIFY2(params.contains(QStringLiteral("own-lines-first")), qPrintable(params));
}

void TestAutoexecDosbox::twoRunsOfOneGameReadTheirOwnBatch_data()
{
    mvtest::addRunModeRows();
}

// DOSBox reads a batch file a line at a time from where it left it: a run of a game reads its own
// lines to their end while another run of it, started with other settings meanwhile, writes its
// own.
void TestAutoexecDosbox::twoRunsOfOneGameReadTheirOwnBatch()
{
    QFETCH(platform::SandboxMode, mode);
    const QString why = mvtest::whyModeIsNotOffered(mode);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    mvtest::holdRunsIn(mode);
    const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
    const QString games = QDir::home().filePath(QStringLiteral("Twice"));
    QVERIFY(QDir(games).removeRecursively() && QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), "@echo off\r\n"));

    // The first run waits in its own lines until the test lets it go on: DOSBox sees a file of
    // its drive go, not one come.
    QVERIFY(writeFile(games + QStringLiteral("/HOLD.TXT"), "hold\r\n"));
    GameSlot game = questGame(QStringLiteral("~/Twice/QUEST"));
    game.Autoexec[0] = QStringLiteral("echo started> c:\\STARTED.TXT");
    game.Autoexec[1] = QStringLiteral(":wait");
    game.Autoexec[2] = QStringLiteral("if exist c:\\HOLD.TXT goto wait");
    for (std::size_t i = 3; i < GameSlot::kAutoexecLines; ++i)
        game.Autoexec[i] = QStringLiteral("echo first %1 %2>> c:\\FIRST.TXT")
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .arg(QString(140, u'x'));
    // Not in the test's scratch folder, which its runs are given whole.
    const QString configurations = QDir::home().filePath(QStringLiteral("TwiceConfigurations"));
    QVERIFY(QDir(configurations).removeRecursively());
    setUpApp(game, configurations);
    QPointer<EmulatorRun> first = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(first, qPrintable(m_sink->messages.join('\n')));
    // An ended run that is not the newest goes away: what it said is kept here.
    QString firstOutput;
    connect(first, &EmulatorRun::ended, this,
            [&firstOutput, first] { firstOutput = first->output(); });
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(games + QStringLiteral("/STARTED.TXT")),
                              qPrintable(first->output()), 20000);

    // The user changes the game's lines and starts it again.
    for (std::size_t i = 0; i < GameSlot::kAutoexecLines; ++i)
        App.Games[14].Autoexec[i] = QStringLiteral("echo second %1 %2>> c:\\SECOND.TXT")
                                        .arg(i, 2, 10, QLatin1Char('0'))
                                        .arg(QString(97, u'y'));
    QPointer<EmulatorRun> second
        = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(second, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(second);
    QVERIFY2(first && !first->hasEnded(), qPrintable(firstOutput));
    QVERIFY(QFile::remove(games + QStringLiteral("/HOLD.TXT")));
    QTRY_VERIFY_WITH_TIMEOUT(!first || first->hasEnded(), 20000);

    const QStringList firstLines = readText(games + QStringLiteral("/FIRST.TXT"))
                                       .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList secondLines = readText(games + QStringLiteral("/SECOND.TXT"))
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY2(firstLines.size() == 28, qPrintable(firstLines.join(u'\n') + u'\n' + firstOutput));
    QVERIFY(firstLines.last().startsWith(QLatin1String("first 30 xxx")));
    QCOMPARE(secondLines.size(), 31);
    QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
}

// A .COM program gets 126 bytes of its parameters from DOS, the blank before them included; the
// user is told before the run when the game's parameters are longer (pasted, say).
void TestAutoexecDosbox::parametersDosCannotHandOver()
{
    const QString games = QDir::home().filePath(QStringLiteral("Tail"));
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    // Writes the command tail DOS handed it into TAIL.TXT.
    const QByteArray tailProgram("\xB4\x3C\x31\xC9\xBA\x21\x01\xCD\x21\x89\xC3\xB4\x40\x8A"
                                 "\x0E\x80\x00\x30\xED\xBA\x81\x00\xCD\x21\xB4\x3E\xCD\x21"
                                 "\xB8\x00\x4C\xCD\x21TAIL.TXT\x00",
                                 42);
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/TAIL.COM"), tailProgram));
    GameSlot game = questGame(QStringLiteral("~/Tail/QUEST"));
    game.GameExefile = QStringLiteral("TAIL.COM");
    for (std::size_t i = 0; i < GameSlot::kStartParams; ++i)
        game.GameParamsText[i] = QString(30, QChar(u'a' + int(i)));
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);
    const QString tail = readText(games + QStringLiteral("/QUEST/TAIL.TXT"));
    QCOMPARE(tail.size(), 126);
    QVERIFY(tail.endsWith(QStringLiteral(" e")));
    QVERIFY2(m_sink->messages.join('\n').contains(QStringLiteral("TAIL.COM")),
             qPrintable(m_sink->messages.join('\n')));
}

// DOSBox 0.74-3 reads 4094 bytes of a line of the batch file that takes the game's long lines, and
// runs them: a longer line (a pasted text) would write into "c:\\LONG.TX". The run leaves it out
// and says so; the line after it runs. DOSBox counts bytes: a line of emoji, four bytes each and
// two UTF-16 units, runs whole up to 4094 bytes, and one of half as many units beyond is left out.
void TestAutoexecDosbox::overlongLineIsLeftOut_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("kept");
    QTest::newRow("4094 bytes") << 4094 << "x" << true;
    QTest::newRow("4095 bytes") << 4095 << "x" << false;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("4094 bytes of emoji") << 4094 << emoji << true;
    QTest::newRow("4098 bytes of emoji") << 4098 << emoji << false;
}

void TestAutoexecDosbox::overlongLineIsLeftOut()
{
    QFETCH(int, bytes);
    QFETCH(QString, letter);
    QFETCH(bool, kept);
    const QString games = QDir::home().filePath(QStringLiteral("Long"));
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    GameSlot game = questGame(QStringLiteral("~/Long/QUEST"));
    const QString redirection = QStringLiteral(">> c:\\LONG.TXT");
    const qsizetype fill = bytes - 5 - redirection.size();
    const qsizetype letterBytes = letter.toUtf8().size();
    const QString letters = QString(fill % letterBytes, u'x') + letter.repeated(fill / letterBytes);
    game.Autoexec[1] = QStringLiteral("echo ") + letters + redirection;
    QCOMPARE(game.Autoexec[1].toString().toUtf8().size(), bytes);
    game.Autoexec[2] = QStringLiteral("echo after> c:\\AFTER.TXT");
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);

    QCOMPARE(QFileInfo::exists(games + QStringLiteral("/LONG.TXT")), kept);
    if (kept) {
        QFile echoed(games + QStringLiteral("/LONG.TXT"));
        QVERIFY(echoed.open(QIODevice::ReadOnly));
        // The line ran as written, its letters byte for byte; DOSBox's ECHO writes no more than
        // 2046 bytes of what it is given.
        const QByteArray got = echoed.readAll();
        QVERIFY2(got.size() >= 2000 && (letters.toUtf8() + "\r\n").startsWith(got),
                 qPrintable(QString::fromLatin1(got.left(40).toHex())));
    }
    QVERIFY(!QFileInfo::exists(games + QStringLiteral("/LONG.TX")));
    QCOMPARE(readText(games + QStringLiteral("/AFTER.TXT")), QStringLiteral("after\r\n"));
    QVERIFY(readText(games + QStringLiteral("/PARAMS.TXT")).contains(QLatin1String("own-lines")));
    QCOMPARE(m_sink->messages.join('\n').contains(QLatin1String("was left out of the run")), !kept);
}

// A pasted non-breaking space looks like a blank and a tag character shows nothing, but DOSBox
// hands DOS their UTF-8 bytes: "echo" with one after it was an illegal command, whose complaint
// went into NBSP.TXT. The run leaves the line out and says so; the line after it runs.
void TestAutoexecDosbox::lineWithHiddenBlankIsLeftOut_data()
{
    QTest::addColumn<QString>("hidden"); // the character between ECHO and its text
    QTest::addColumn<QString>("told");
    QTest::newRow("non-breaking space") << QStringLiteral(u"\u00A0") << "U+00A0";
    QTest::newRow("tag space") << QStringLiteral(u"\U000E0020") << "U+E0020";
}

void TestAutoexecDosbox::lineWithHiddenBlankIsLeftOut()
{
    QFETCH(QString, hidden);
    QFETCH(QString, told);
    const QString games = QDir::home().filePath(QStringLiteral("Hidden"));
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    GameSlot game = questGame(QStringLiteral("~/Hidden/QUEST"));
    game.Autoexec[1] = QStringLiteral("echo") + hidden + QStringLiteral("x> c:\\NBSP.TXT");
    game.Autoexec[2] = QStringLiteral("echo after> c:\\AFTER.TXT");
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);

    QVERIFY2(!QFileInfo::exists(games + QStringLiteral("/NBSP.TXT")),
             qPrintable(readText(games + QStringLiteral("/NBSP.TXT"))));
    QCOMPARE(readText(games + QStringLiteral("/AFTER.TXT")), QStringLiteral("after\r\n"));
    QVERIFY(readText(games + QStringLiteral("/PARAMS.TXT")).contains(QLatin1String("own-lines")));
    const QString messages = m_sink->messages.join('\n');
    QVERIFY2(messages.contains(QLatin1String("was left out of the run")) && messages.contains(told),
             qPrintable(messages));
}

// A title of joined emoji names the game's profile folder and configuration file with its joiner
// kept, as the title shows it; DOSBox reads that file by its name and runs the game.
void TestAutoexecDosbox::profileOfAJoinedEmojiTitleRuns()
{
    const QString games = QDir::home().filePath(QStringLiteral("Joined"));
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    GameSlot game = questGame(QStringLiteral("~/Joined/QUEST"));
    const QString family = QStringLiteral(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    game.GameTitle = family + QStringLiteral(" Quest");
    game.Gamefolder.clear();
    game.ProfilShortname.clear();
    game.capturesfldr.clear();
    game.PathToMapper.clear();
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));
    QCOMPARE(entries::nameUnnamedProfiles(), QList<qint64> {14});
    const QString name = App.Games[14].ProfilShortname.toString();
    QCOMPARE(name, family + QStringLiteral("Quest"));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);
    QVERIFY(QFileInfo::exists(
        QDir(App.PathToConfigurations).filePath(name + u'/' + name + QStringLiteral(".conf"))));
    QVERIFY(readText(games + QStringLiteral("/PARAMS.TXT")).contains(QLatin1String("own-lines")));
}

// A pasted non-breaking space in the PATH text looks like a blank, but DOS gets its UTF-8 bytes: a
// program in the folder beside it is not found. The run keeps the text and says so.
void TestAutoexecDosbox::pathWithHiddenBlankIsTold_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain") << "C:\\TOOLS;C:\\BIN" << true;
    QTest::newRow("a non-breaking space") << QStringLiteral(u"C:\\TOOLS;\u00A0C:\\BIN") << false;
}

void TestAutoexecDosbox::pathWithHiddenBlankIsTold()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    const QString games = QDir::home().filePath(QStringLiteral("PathText"));
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(QDir().mkpath(games + QStringLiteral("/BIN")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    QVERIFY(writeFile(games + QStringLiteral("/BIN/HELLO.BAT"), "echo hello> c:\\HELLO.TXT\r\n"));
    GameSlot game = questGame(QStringLiteral("~/PathText/QUEST"));
    game.Pathline = path;
    game.Autoexec[1] = QStringLiteral("call hello");
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);

    QCOMPARE(QFileInfo::exists(games + QStringLiteral("/HELLO.TXT")), found);
    QFile conf(confPath());
    QVERIFY(conf.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(conf.readAll())
                .contains(QStringLiteral("\nPATH=%PATH%;") + path + u'\n'));
    const QString told = m_sink->messages.join('\n');
    QCOMPARE(told.contains(QLatin1String("U+00A0")) && told.contains(QLatin1String("PATH")),
             !found);
}

// DOSBox 0.74-3 mounts no FAT32 hard disk ("Can't create drive from file.", on the DOS screen
// alone): a game's own line that mounts one the user chose for drive D leaves its drive missing.
// The run keeps the line and says so before it starts; a FAT16 disk mounts.
void TestAutoexecDosbox::ownLineToAFat32HardDiskIsTold_data()
{
    QTest::addColumn<bool>("fat32");
    QTest::newRow("FAT16") << false;
    QTest::newRow("FAT32") << true;
}

void TestAutoexecDosbox::ownLineToAFat32HardDiskIsTold()
{
    QFETCH(bool, fat32);
    const QString games = QDir::home().filePath(QStringLiteral("BigDisk"));
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(QDir().mkpath(games + QStringLiteral("/DISKS")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    const QString image = games + QStringLiteral("/DISKS/DATA.IMG");
    QVERIFY(fat32 ? mvtest::makeFat32HardDisk(image)
                  : mvtest::makeFat16HardDisk(image, {{"DATA.TXT", "data"}}));
    GameSlot game = questGame(QStringLiteral("~/BigDisk/QUEST"));
    game.DrivesMntType[2] = 2;
    game.ImgMntType[2] = QStringLiteral("file");
    game.ImgMntPathname[2] = games + QStringLiteral("/DISKS");
    game.ImgMntHdd[1] = QStringLiteral("DATA.IMG");
    const QString own = QStringLiteral("imgmount e \"%1\" -t hdd").arg(image);
    // First: a line before it that redirects into a file leaves the folder DOS is in unknown.
    game.Autoexec[0] = own;
    game.Autoexec[1] = QStringLiteral("dir e:\\ > c:\\DIR.TXT");
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    QVERIFY2(waitForEnd(run, 20000), qPrintable(run->output()));
    QVERIFY2(run->endedWell(), qPrintable(run->output()));

    QVERIFY2(readText(confPath()).contains(own), qPrintable(m_sink->messages.join('\n')));
    const QString dir = readText(games + QStringLiteral("/DIR.TXT"));
    QCOMPARE(dir.contains(QLatin1String("Illegal Path")), fat32);
    const QString told = m_sink->messages.join('\n');
    QCOMPARE(told.contains(QStringLiteral("The line \"%1\" mounts no drive").arg(own)), fat32);
}

// A game's own line names a folder or disk image of the game's by its full path that is gone (a
// folder renamed, a disk copied elsewhere): DOSBox mounts no drive for it and says so only on the
// DOS screen. The run keeps the line and says so as it starts; a line whose path holds a
// variable names what only DOS's shell knows, and nothing is told of it, nor of a place that is
// there.
void TestAutoexecDosbox::ownLineToAGonePlaceIsTold_data()
{
    QTest::addColumn<QStringList>("lines"); // ~ is the game's folder
    QTest::addColumn<QString>("gone"); // below the game's folder; empty where nothing is told
    QTest::addColumn<bool>("there"); // the folder DATA is there
    const QString data = QStringLiteral("mount e \"~/DATA\"");
    QTest::newRow("a folder") << QStringList {data} << "DATA" << false;
    QTest::newRow("a CD-ROM folder")
        << QStringList {QStringLiteral("mount d \"~/CD\" -t cdrom")} << "CD" << false;
    QTest::newRow("a folder by a variable")
        << QStringList {QStringLiteral("set GAME=~"), QStringLiteral("mount e \"%GAME%/DATA\"")}
        << "" << false;
    QTest::newRow("a folder that is there") << QStringList {data} << "" << true;
}

void TestAutoexecDosbox::ownLineToAGonePlaceIsTold()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, gone);
    QFETCH(bool, there);
    const QString folder = QDir::home().filePath(QStringLiteral("Renamed/QUEST"));
    QVERIFY(QDir(QFileInfo(folder).path()).removeRecursively());
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/QUEST.BAT"), questBat));
    if (there)
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/DATA")));
    GameSlot game = questGame(QStringLiteral("~/Renamed/QUEST"));
    for (qsizetype i = 0; i < lines.size(); ++i)
        game.Autoexec[i] = QString(lines.at(i)).replace(u'~', folder);
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    QVERIFY2(waitForEnd(run, 20000), qPrintable(run->output()));
    QVERIFY2(run->endedWell(), qPrintable(run->output()));
    // In the console, before DOSBox's own lines.
    const QString told = run->output();
    const QString line = game.Autoexec[lines.size() - 1].toString();
    QVERIFY2(readText(confPath()).contains(line), qPrintable(m_sink->messages.join('\n')));
    const QString text = mounting::ownLineGonePathText(line, folder + u'/' + gone);
    QVERIFY2(gone.isEmpty() ? !told.contains(QLatin1String("mounts no drive"))
                            : told.contains(text),
             qPrintable(told));
}

// DOSBox mounts no drive over another ("Drive D already mounted with local directory ...", on the
// DOS screen alone): a game's own line that mounts a letter the drive pages gave leaves that
// drive on the page's folder. The run keeps the line and says so before it starts; where the
// pages leave the letter free the line mounts its folder, and nothing is told.
void TestAutoexecDosbox::ownLineToADriveTheRunMountsIsTold_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("pageGivesD");
    QTest::newRow("over the page's drive") << QStringLiteral("mount d \"%1\"") << true;
    QTest::newRow("upper case with a colon") << QStringLiteral("MOUNT D: \"%1\"") << true;
    QTest::newRow("a letter the pages leave free") << QStringLiteral("mount d \"%1\"") << false;
}

void TestAutoexecDosbox::ownLineToADriveTheRunMountsIsTold()
{
    QFETCH(QString, line);
    QFETCH(bool, pageGivesD);
    const QString games = QDir::home().filePath(QStringLiteral("Clash"));
    QVERIFY(QDir(games).removeRecursively());
    const QString page = games + QStringLiteral("/QUEST/PAGE");
    const QString other = games + QStringLiteral("/QUEST/OTHER");
    QVERIFY(QDir().mkpath(page));
    QVERIFY(QDir().mkpath(other));
    QVERIFY(writeFile(page + QStringLiteral("/PAGE.TXT"), "page\r\n"));
    QVERIFY(writeFile(other + QStringLiteral("/OTHER.TXT"), "other\r\n"));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    GameSlot game = questGame(QStringLiteral("~/Clash/QUEST"));
    if (pageGivesD) {
        game.DrivesMntType[2] = 1;
        game.Drivepathes[2] = page;
    }
    const QString own = line.arg(other);
    game.Autoexec[0] = own;
    // DOSBox opens a line's file before it tests the IF: each line adds to it.
    game.Autoexec[1] = QStringLiteral("if exist d:\\OTHER.TXT echo other>> c:\\WHICH.TXT");
    game.Autoexec[2] = QStringLiteral("if exist d:\\PAGE.TXT echo page>> c:\\WHICH.TXT");
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);

    const QString conf = readText(confPath());
    QVERIFY2(conf.contains(own), qPrintable(conf.mid(conf.indexOf("[autoexec]"))));
    QCOMPARE(readText(games + QStringLiteral("/WHICH.TXT")).trimmed(),
             pageGivesD ? QStringLiteral("page") : QStringLiteral("other"));
    const QString told = m_sink->messages.join('\n');
    QVERIFY2(told.contains(QStringLiteral("The line \"%1\" mounts no drive").arg(own))
                 == pageGivesD,
             qPrintable(told));
}

// A game's own "mount -u c" lets go of the drive DOS is on: the game's program does not start,
// and the run ends as well as ever. The run keeps the line and says so before it starts; a line
// letting go of another drive leaves the start alone.
void TestAutoexecDosbox::ownLineLettingGoOfTheStartDriveIsTold_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("starts");
    QTest::newRow("drive C") << QStringLiteral("mount -u c") << false;
    QTest::newRow("imgmount, upper case") << QStringLiteral("imgmount -u C:") << false;
    QTest::newRow("a drive the run has not") << QStringLiteral("mount -u d") << true;
}

void TestAutoexecDosbox::ownLineLettingGoOfTheStartDriveIsTold()
{
    QFETCH(QString, line);
    QFETCH(bool, starts);
    const QString games = QDir::home().filePath(QStringLiteral("LetGo"));
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    GameSlot game = questGame(QStringLiteral("~/LetGo/QUEST"));
    game.Autoexec[0] = line;
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);

    QVERIFY(readText(confPath()).contains(u'\n' + line + u'\n'));
    QCOMPARE(readText(games + QStringLiteral("/PARAMS.TXT")).contains(QLatin1String("one two")),
             starts);
    const QString told = m_sink->messages.join('\n');
    QVERIFY2(told.contains(QStringLiteral("The line \"%1\" lets go of drive C:").arg(line))
                 != starts,
             qPrintable(told));
}

// DOSBox's own drive does not move onto a letter a game's own line mounted first: secure mode,
// named on that letter, was not found, and the game's batch file could mount a host folder. The
// system files stay on Z: then, told, and secure mode holds.
void TestAutoexecDosbox::systemFilesOnALetterAnOwnLineMounts_data()
{
    QTest::addColumn<QString>("own");
    QTest::newRow("no own drive line") << QStringLiteral("rem x");
    QTest::newRow("the letter") << QStringLiteral("mount x \"%1\"");
    QTest::newRow("upper case with a colon") << QStringLiteral("MOUNT X: \"%1\"");
}

void TestAutoexecDosbox::systemFilesOnALetterAnOwnLineMounts()
{
    QFETCH(QString, own);
    const QString games = QDir::home().filePath(QStringLiteral("SysLetter"));
    const QString data = games + QStringLiteral("/QUEST/SDATA");
    const QString other = games + QStringLiteral("/QUEST/OTHER");
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(other));
    QVERIFY(writeFile(data + QStringLiteral("/DATA.TXT"), "data\r\n"));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    // DOSBox opens a line's file before it tests the IF: each line adds to it.
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/TRY.BAT"),
                      "@echo off\r\nmount n \"" + data.toUtf8()
                          + "\"\r\nif exist n:\\DATA.TXT echo mounted>> c:\\TRY.TXT\r\n"
                            "if not exist n:\\DATA.TXT echo refused>> c:\\TRY.TXT\r\n"));
    GameSlot game = questGame(QStringLiteral("~/SysLetter/QUEST"));
    game.DrivesLttrSysFiles = QStringLiteral("X");
    game.Autoexec[0] = QString(own).replace(QLatin1String("%1"), other);
    game.Autoexec[1] = QStringLiteral("call TRY.BAT");
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);
    const QString conf = readText(confPath());
    QCOMPARE(readText(games + QStringLiteral("/TRY.TXT")).trimmed(), QStringLiteral("refused"));
    QVERIFY(readText(games + QStringLiteral("/PARAMS.TXT")).contains(QLatin1String("one two")));
    const bool ownLine = own.contains(QLatin1String("%1"));
    QVERIFY2(conf.contains(QLatin1String("mount.com -z X")) != ownLine, qPrintable(conf));
    const QString told = m_sink->messages.join('\n');
    QVERIFY2(told.contains(QLatin1String("Drive X: is mounted by one of the game's own lines"))
                 == ownLine,
             qPrintable(told));
}

// A program the game's own lines start runs in secure mode: it cannot mount a host folder. The
// game's own drive commands before it still work.
// Secure mode goes on before the first of the game's own lines that starts a program, whatever
// the preference: the game's batch file cannot mount. The preference switches it on before the
// game's own lines, whose drive command is then left out and told.
void TestAutoexecDosbox::secureModeBeforeTheGamesOwnPrograms_data()
{
    QTest::addColumn<bool>("preference");
    QTest::newRow("preference off") << false;
    QTest::newRow("preference on") << true;
}

void TestAutoexecDosbox::secureModeBeforeTheGamesOwnPrograms()
{
    QFETCH(bool, preference);
    // The data folder the lines mount lies on the game's drive C: the sandbox gives a run its own
    // drives alone, whatever a line mounts.
    const QString games = QDir::home().filePath(QStringLiteral("Secure"));
    const QString data = games + QStringLiteral("/QUEST/SDATA");
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
    QVERIFY(QDir().mkpath(data));
    QVERIFY(writeFile(data + QStringLiteral("/DATA.TXT"), "data\r\n"));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/TRY.BAT"),
                      "@echo off\r\nmount n \"" + data.toUtf8()
                          + "\"\r\nif exist n:\\DATA.TXT echo mounted> c:\\TRY.TXT\r\n"
                            "if not exist n:\\DATA.TXT echo refused> c:\\TRY.TXT\r\n"));

    GameSlot game = questGame(QStringLiteral("~/Secure/QUEST"));
    game.Autoexec[0] = QStringLiteral("mount m \"%1\"").arg(data);
    game.Autoexec[1] = QStringLiteral("if exist m:\\DATA.TXT echo own-mount> c:\\OWN.TXT");
    game.Autoexec[2] = QStringLiteral("call TRY.BAT");
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));
    App.Securemode = preference;

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);
    const QString told = m_sink->messages.join('\n');
    QVERIFY2(told.contains(QStringLiteral("mount m")) == preference, qPrintable(told));
    QCOMPARE(readText(games + QStringLiteral("/OWN.TXT")).contains(QLatin1String("own-mount")),
             !preference);
    const QString tried = readText(games + QStringLiteral("/TRY.TXT"));
    QVERIFY2(tried.contains(QLatin1String("refused")), qPrintable(readText(confPath())));
    QVERIFY(readText(games + QStringLiteral("/PARAMS.TXT")).contains(QLatin1String("own-lines")));
}

namespace {

// A game whose drive `drive` (0 floppy A:, 3 CD-ROM D:) is an image holding ENTER.COM, which the
// game's own line runs from that drive.
GameSlot imageGame(int drive, const QString &images)
{
    GameSlot s = questGame(QStringLiteral("~/QUEST"));
    s.Mntnumber = 0;
    const auto d = static_cast<std::size_t>(drive);
    s.DrivesMntType[d] = 2;
    s.ImgMntPathname[d] = images;
    s.ImgMntType[d] = QStringLiteral("file");
    s.ImgBoot = QStringLiteral("n");
    if (drive == 0) {
        s.ImgMntFloppy[0] = QStringLiteral("disk1.img");
        s.ImgMntCount[0] = 1;
        s.Autoexec[0] = QStringLiteral("a:\\ENTER.COM");
    } else {
        s.ImgMntCD[0][0] = QStringLiteral("quest.iso");
        s.ImgMntCount[3] = 1;
        s.Autoexec[0] = QStringLiteral("d:\\ENTER.COM");
    }
    return s;
}

bool makeImages(const QString &images)
{
    return QDir().mkpath(images) && QDir().mkpath(QDir::home().filePath(QStringLiteral("QUEST")))
        && mvtest::makeFat12Floppy(images + QStringLiteral("/disk1.img"),
                                   {{"ENTER.COM", pressEnterProgram}})
        && mvtest::makeIso9660(images + QStringLiteral("/quest.iso"),
                               {{"ENTER.COM", pressEnterProgram}});
}

} // namespace

void TestAutoexecDosbox::testMountCommandsOfTheMenu_data()
{
    QTest::addColumn<int>("drive");
    QTest::addColumn<QString>("mount");
    QTest::newRow("floppy A:") << 0 << "imgmount a \"";
    QTest::newRow("CD-ROM D:") << 3 << "imgmount d \"";
}

// The DOSBox menu's "Test mount commands": every drive of the game is mounted, the game's own
// lines run (here they press Enter from a program on the mounted image), the program is not
// started, and the run ends after the list of drives. Without the drive the run would wait for a
// key for ever.
void TestAutoexecDosbox::testMountCommandsOfTheMenu()
{
    QFETCH(int, drive);
    QFETCH(QString, mount);
    const QString images = QDir::home().filePath(QStringLiteral("Disk Images (1994)"));
    QVERIFY(makeImages(images));
    setUpApp(imageGame(drive, images), m_dir->filePath(QStringLiteral("Configurations")));

    QPointer<EmulatorRun> run = testMountCommands();
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    QCOMPARE(run->commandLine().arguments, (QStringList {"-conf", confPath()}));
    VERIFY_GOOD_END(run);
    const QString text = readText(confPath());
    QVERIFY2(text.contains(mount + images), qPrintable(text));
    QVERIFY2(text.endsWith(imageGame(drive, images).Autoexec[0].toString()
                           + QStringLiteral("\nz:\\mount.com\npause\nexit\n")),
             qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("call ")));
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
}

// What the dialect table says of 0.74-3's shell holds: "date" is no command, "mount -z" moves the
// emulator's own drive, and the code pages it has no file for do not load, while the usual ones
// do.
void TestAutoexecDosbox::shellDialectOfTheRelease()
{
    const EmulatorFacts release = conftest::dosbox074();
    QVERIFY(!core::knowsShellCommand(release, core::ShellCommand::Date));
    QVERIFY(core::knowsShellCommand(release, core::ShellCommand::MountZ));
    const QList<QPair<QString, QString>> pairs
        = {{"po", "860"}, {"is", "861"}, {"cf", "863"}, {"dk", "865"}, {"no", "865"},
           {"ml", "858"}, {"gr", "850"}, {"ru", "866"}, {"hu", "852"}};
    const QString c = m_dir->filePath(QStringLiteral("c"));
    QVERIFY(QDir().mkpath(c));
    QString conf = QStringLiteral("[autoexec]\nmount c \"") + c + QStringLiteral("\"\nc:\n");
    conf += QStringLiteral("date 1-2-1990 > c:\\DATE.TXT\n");
    for (int i = 0; i < pairs.size(); ++i)
        conf += QStringLiteral("keyb %1 %2 > c:\\K%3.TXT\n")
                    .arg(pairs[i].first, pairs[i].second)
                    .arg(i);
    // Last: the shell's programs move with their drive.
    conf += QStringLiteral("mount -z y\nif exist y:\\MOUNT.COM echo moved> c:\\MOVED.TXT\n");
    conf += QStringLiteral("exit\n");
    const mvtest::DosboxRun run = mvtest::runDosboxConf(conf, m_dir->path());
    QVERIFY2(run.started && run.finished, qPrintable(run.output));

    QVERIFY(readText(c + QStringLiteral("/DATE.TXT")).contains(QLatin1String("Illegal command")));
    QVERIFY2(readText(c + QStringLiteral("/MOVED.TXT")).contains(QLatin1String("moved")),
             qPrintable(run.output));
    for (int i = 0; i < pairs.size(); ++i) {
        const QString answer = readText(c + QStringLiteral("/K%1.TXT").arg(i));
        const bool loaded = answer.contains(QLatin1String("loaded for codepage"));
        QVERIFY2(loaded == core::keybCodePageLoads(release, pairs[i].first, pairs[i].second),
                 qPrintable(pairs[i].first + QLatin1Char(' ') + pairs[i].second
                            + QStringLiteral(": ") + answer));
    }

    // A section of more than the AUTOEXEC.BAT's size stops DOSBox.
    QString overflow = QStringLiteral("[autoexec]\n");
    const QString rem = QStringLiteral("rem ") + QString(96, u'x') + QLatin1Char('\n');
    while (overflow.size() < core::autoexecCapacity(release) + 100)
        overflow += rem;
    overflow += QStringLiteral("exit\n");
    const mvtest::DosboxRun stopped = mvtest::runDosboxConf(overflow, m_dir->path());
    QVERIFY2(stopped.output.contains(QLatin1String("Autoexec.bat file overflow")),
             qPrintable(stopped.output));
}

MV_TEST_MAIN(TestAutoexecDosbox)
#include "tst_autoexec_dosbox.moc"

void TestAutoexecDosbox::editorRoad_data()
{
    QTest::addColumn<bool>("linesOn");
    QTest::newRow("own lines on") << true;
    QTest::newRow("own lines switched off") << false;
}

// The AUTOEXEC editor, driven as the user drives it, then a double click's run in the real DOSBox:
// the own lines run in order (or not at all when switched off), the PATH addition finds a batch
// program, DOS reports the version chosen, DOSBox's own drive sits on the letter chosen, and a line
// mounting a system location is reported at OK, left out of the run and still stored.
void TestAutoexecDosbox::editorRoad()
{
    QFETCH(bool, linesOn);
    const QString games = QDir::home().filePath(QStringLiteral("Games"));
    QVERIFY(QDir(games).removeRecursively());
    QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST/TOOLS")));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
    QVERIFY(writeFile(games + QStringLiteral("/QUEST/TOOLS/PATHBAT.BAT"),
                      "@echo off\r\necho found-through-path> c:\\PATHBAT.TXT\r\n"));
    GameSlot game = questGame(QStringLiteral("~/Games/QUEST"));
    game.Autoexec[0].clear();
    game.RunAutoexec = !linesOn;
    setUpApp(game, m_dir->filePath(QStringLiteral("Configurations")));

    settings::AutoexecEditorDialog *editor
        = settings::AutoexecEditorDialog::openFor(nullptr, 14, EmulatorFacts::fromApp());
    auto *runBox = editor->findChild<QCheckBox *>(QStringLiteral("AeCb"));
    auto *list = editor->findChild<QListWidget *>(QStringLiteral("AutoeListbox"));
    auto *add = editor->findChild<QPushButton *>(QStringLiteral("AddLineBtn0"));
    QVERIFY(runBox && list && add);
    if (runBox->isChecked() != linesOn)
        runBox->click();
    const QStringList lines
        = {QStringLiteral("echo first> c:\\M1.TXT"), QStringLiteral("ver > C:\\VER.TXT"),
           QStringLiteral("call PATHBAT"),           QStringLiteral("mount > C:\\MOUNTS.TXT"),
           QStringLiteral("mount d /etc"),           QStringLiteral("echo second>> c:\\M1.TXT")};
    for (const QString &line : lines) {
        add->click();
        list->item(list->count() - 1)->setText(line);
    }
    auto *path = editor->findChild<QLineEdit *>(QStringLiteral("AutoEditField0"));
    path->setText(QStringLiteral("C:\\QUEST\\TOOLS"));
    Q_EMIT path->textEdited(path->text());
    auto *drivePopup = editor->findChild<QComboBox *>(QStringLiteral("PathPopup"));
    drivePopup->setCurrentIndex(1);
    Q_EMIT drivePopup->activated(1);
    auto *letter = editor->findChild<QLineEdit *>(QStringLiteral("AutoEditField1"));
    letter->setFocus();
    QTest::keyClicks(letter, QStringLiteral("y"));
    editor->findChild<QRadioButton *>(QStringLiteral("DosVerRadio1"))->click();
    for (const auto &[index, digit] :
         {std::pair {0, "6"}, std::pair {1, "2"}, std::pair {2, "2"}}) {
        auto *popup = editor->findChild<QComboBox *>(QStringLiteral("VersionPopup%1").arg(index));
        popup->setCurrentIndex(popup->findText(QLatin1String(digit)));
        Q_EMIT popup->activated(popup->currentIndex());
    }
    QPointer<settings::AutoexecEditorDialog> open(editor);
    editor->findChild<QPushButton *>(QStringLiteral("AutoButton0"))->click();
    QTRY_VERIFY(open.isNull());
    // The system location is named to the user when the lines are stored, and kept.
    QVERIFY2(m_sink->messages.join(QLatin1Char('\n')).contains(QStringLiteral("/etc")),
             qPrintable(m_sink->messages.join('\n')));
    const auto &stored = App.Games[14].Autoexec;
    QVERIFY(std::find(stored.begin(), stored.end(), QStringLiteral("mount d /etc"))
            != stored.end());
    QCOMPARE(App.Games[14].RunAutoexec, linesOn);
    m_sink->messages.clear();

    QPointer<EmulatorRun> run = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
    VERIFY_GOOD_END(run);
    const QString conf = readText(confPath());
    QVERIFY2(!conf.contains(QStringLiteral("/etc")), qPrintable(conf));

    const QString params = readText(games + QStringLiteral("/PARAMS.TXT"));
    QVERIFY2(params.startsWith(QStringLiteral("one two three four five 100%")), qPrintable(params));
    if (!linesOn) {
        for (const char *marker : {"M1.TXT", "VER.TXT", "PATHBAT.TXT", "MOUNTS.TXT"})
            QVERIFY2(!QFileInfo::exists(games + QLatin1Char('/') + QLatin1String(marker)),
                     qPrintable(conf));
        return;
    }
    QCOMPARE(readText(games + QStringLiteral("/M1.TXT")), QStringLiteral("first\r\nsecond\r\n"));
    const QString version = readText(games + QStringLiteral("/VER.TXT"));
    QVERIFY2(version.contains(QStringLiteral("6.22")), qPrintable(version));
    QVERIFY2(readText(games + QStringLiteral("/PATHBAT.TXT"))
                 .contains(QStringLiteral("found-through-path")),
             qPrintable(conf));
    const QString mounts = readText(games + QStringLiteral("/MOUNTS.TXT"));
    QVERIFY2(mounts.contains(QRegularExpression(QStringLiteral("^Y\\s+Internal Virtual Drive"),
                                                QRegularExpression::MultilineOption)),
             qPrintable(mounts));
}
