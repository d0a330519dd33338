/*
 * Checks how the games list goes from file bytes into App's slots and back. A test puts a list
 * file into the games-list folder or fills slots of the global App, has it read, committed or
 * saved, and then compares slots, bytes, messages and flags. Reading takes two steps:
 * readChosenGamesList returns what it read, and App stays as it is until commitGamesList takes
 * that result. Slots 1 to 13 belong to the built-in games, and a list's records go into the slots
 * from 14 on. App and the folder are shared by the tests, so init() resets both before each one,
 * and freshState() also clears the slots within a test, between writing a list and reading it
 * back.
 */
#include <QtTest>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ProgramMessages.h"
#include "core/SaveFile.h"
#include "data/ArraySizing.h"
#include "data/GameRecordLayout.h"
#include "data/GamesLibrary.h"
#include "data/GamesListCommit.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReadAhead.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/TextLineReader.h"

using ReadStatus = data::GamesListReadResult::Status;
using Problem = data::GamesListReadResult::Problem;
using SaveStatus = data::GamesListSaveResult::Status;

// Makes the types known to Qt's meta-type system, through which QTest's data columns hold their
// values, as addColumn<ReadStatus>() does further down. The macro has to stand at global scope,
// outside a namespace.
Q_DECLARE_METATYPE(ReadStatus)
Q_DECLARE_METATYPE(Problem)
Q_DECLARE_METATYPE(data::GamesListFile)

using mvtest::fileBytes;
using mvtest::putFile;

using mvtest::linesOf;
using mvtest::withLine;

namespace {

// The list itself, as opposed to its copies. Committing a reading of it puts this name into
// App.Gamesfilename, even if another name stood there before; readingAloneChangesNothing checks
// that with "other.MvGamesX64".
const QString kListName = QStringLiteral("User's Games8.MvGamesX64");

QString listPath(const QString &name = kListName)
{
    // The folder is asked for at each call and not made here; init() makes it, and the tests about
    // a missing folder take it away again.
    return data::gamesListFolder() + u'/' + name;
}

QByteArray fixture(const char *name)
{
    // MV_TEST_DATA has to be a string literal, since it is joined with the slash at compile time.
    // Tests that need a damaged or changed list take these bytes apart with linesOf, change a line
    // and put them together with joinLines.
    return fileBytes(QStringLiteral(MV_TEST_DATA "/") + QLatin1String(name));
}

// The state right after start-up has filled the Toolbox programs and included games.
void freshState()
{
    // The reset comes first, because the slots are sized and titled in the App it leaves behind.
    // It also drops the keyboard layout names, so a test that needs them sets them after this
    // call.
    resetAppForTesting();
    // Gives App.Games its slots before slotAt() is used on them below.
    data::sizeGameSlots();
    // The titles matter for the count in the list's second line: a built-in slot without a title
    // is flagged as deleted by the next save and no longer counted, as
    // deletedAndUntitledGamesAreLeftOut shows with slot 3.
    for (qint64 s = core::kFirstToolboxSlot; s <= core::kLastIncludedSlot; ++s)
        slotAt(s).GameTitle = QStringLiteral("Built-in ") + QString::number(s);
}

// Names as a German program shows two layouts, and names that show every stored name otherwise.
core::KeyboardLayoutNames germanLayoutNames()
{
    core::KeyboardLayoutNames names;
    // One layout whose shown name differs from its stored one and one where both are the same. The
    // fixture's two records use just these two layouts, so one read of it goes through both cases.
    for (const auto &[stored, shown] : {std::pair {"Germany (Standard)", "Deutschland (Standard)"},
                                        std::pair {"Portugal", "Portugal"}}) {
        // Both directions are needed: saving turns "Deutschland (Standard)" into "Germany
        // (Standard)", and reading turns it back. With one direction alone, keyboardNameConversion
        // would fail on the file or on the slots.
        names.addStored(QString::fromUtf8(shown), QLatin1String(stored));
        names.addShown(QLatin1String(stored), QString::fromUtf8(shown));
    }
    return names;
}
// Stands in the data rows for a whole table of names. None is the empty table, with which a stored
// name lands in the slot as it is.
enum class LayoutNames { None, German, Other };
core::KeyboardLayoutNames layoutNames(LayoutNames which)
{
    core::KeyboardLayoutNames names;
    if (which == LayoutNames::German)
        return germanLayoutNames();
    // Gives the layout of the fixture's first record another shown name than the German table
    // does, so a reading made with one of the tables does not fit a session that uses the other.
    if (which == LayoutNames::Other)
        names.addShown(QStringLiteral("Germany (Standard)"),
                       QStringLiteral("Allemagne (Standard)"));
    return names;
}

} // namespace

// The anonymous namespace is closed above and opened again below for these two lines, because the
// macro specialises a template in Qt's own namespace and so cannot stand inside another one.
Q_DECLARE_METATYPE(LayoutNames)
Q_DECLARE_METATYPE(std::optional<LayoutNames>)

namespace {

QByteArray joinLines(const QList<QByteArray> &lines)
{
    return lines.join('\n') + '\n';
}

// Every value a game record stores, set to something other than its empty value and different
// from game to game, so that a value that is lost, shifted or taken from another game shows.
void fillEverything(GameSlot &g, int n)
{
    const QString t = QString::number(n);
    // Puts the game's number behind a word, so slot 14 holds "PROF14" and slot 15 "PROF15". The
    // result need not be a word the program offers: "hq3x14" has to come back as it stands too. It
    // captures t by reference and is used within this function alone.
    auto s = [&](const char *what) { return QLatin1String(what) + t; };

    g.ProfilShortname = s("PROF");
    g.capturesfldr = s("~/Captures/");
    g.isfavorite = true;
    // Every kind of drive: nothing, a folder, an image.
    g.DrivesMntType = {0, 1, 2, 1, 2, 1};
    // Numbers are made from drive and game together: for game 14, drive 3 gets 100 + 14 + 3 = 117
    // image cylinders and 4000 + 14 + 3 = 4017 folder cylinders. An image value stored in a folder
    // field, or the other way round, therefore fails the comparison.
    for (int d = 0; d < 6; ++d) {
        g.Drivepathes[d] = QStringLiteral("~/Games/%1/drive%2").arg(t).arg(d);
        g.Drivelabels[d] = QStringLiteral("LBL%1%2").arg(d).arg(t);
        // The two size switches are opposites on each drive, so one read in place of the other
        // shows.
        g.UseSizeParamsimg[d] = d % 2 == 0;
        g.UseSizeParamsFldr[d] = d % 2 == 1;
        g.ImgBps[d] = QStringLiteral("512");
        g.ImgSectors[d] = QString::number(63 + d);
        g.ImgHeads[d] = QString::number(16 + d);
        g.ImgCylinders[d] = QString::number(100 + n + d);
        g.FldrBps[d] = QStringLiteral("512");
        g.FldrSectors[d] = QString::number(127 - d);
        g.FldrHeads[d] = QString::number(15 + d);
        g.FldrCylinders[d] = QString::number(4000 + n + d);
        // Gives 2, 1, 1, 5, 6 and 7 for the six drives. Drives 1 and 2 are the hard disks, for
        // which ImgMntHdd has a single name each, and so they keep the count 1.
        g.ImgMntCount[d] = d == 1 || d == 2 ? 1 : d + 2;
        g.ImgFSys[d] = d % 2;
        // One drive differs from the others in its image type, so that a type read from a
        // neighbouring drive is noticed at the end of the row.
        g.ImgMntType[d] = d == 5 ? QStringLiteral("fldr") : QStringLiteral("file");
        g.ImgMntPathname[d] = QStringLiteral("~/Images/%1/%2").arg(t).arg(d);
    }
    g.OldDrivePath = s("~/Old/");
    g.MntFldrOrFileAsDriveC = 1;
    g.MntEmptyFloppyVar = true;
    for (int j = 0; j < 3; ++j) {
        g.UseFreesize[j] = true;
        g.Freesize[j] = QString::number(100 * (j + 1) + n);
        g.DrivesOverlay[j] = QStringLiteral("~/Overlay/%1/%2").arg(t).arg(j);
    }
    for (int c = 0; c < 3; ++c) {
        // The pattern is true, false, true here and false, true, true for MntEmptyCDVar below. A
        // swap of the two switches within a CD-ROM group would change both.
        g.cdlowlevel[c] = c != 1;
        g.UsecdNmbr[c] = c - 1; // -1, 0, 1: kept as they are
        g.MntEmptyCDVar[c] = c != 0;
    }
    // Gives one digit from 0 to 5: slot 14 has "2", slot 17 has "5" and slot 18 starts again with
    // "0".
    g.ImgBoot = QString::number(n % 6);
    g.MountToolboxDoit = true;
    g.MountRamdiskDoIt = true;
    // Has to be a letter. The writer replaces a number here by "R" in the slot itself, and a
    // comparison of the slots from before and after the save would then fail.
    g.MountRamdiskAsDrive = QStringLiteral("Q");
    g.MountRamdiskAsType = 2;

    g.fullscreen = true;
    g.Fulldouble = true;
    g.aspect = true;
    g.ForceScaler = true;
    g.Scalertype = s("hq3x");
    g.Fullresolution = s("1280x");
    g.Fensterresolution = s("800x");
    g.KindOfDisplay = {2, 1};
    g.machinetype = s("svga_et");
    // A negative number, to go with the positive ones: the sign has to survive writing and
    // reading.
    g.VMemSize = -1;
    g.VMemDelay = 20 + n;
    g.VgaBiosSizeOvrRide = 32;
    g.VgaResizeDelay = true;
    g.VgaResizeActiveDisplay = true;
    g.VgaPaletteUpd = true;
    g.CgaSnow = true;
    g.SdlOutput = s("OpenGLhq");
    g.UseVsync = true;
    g.SDL2Renderer = s("metal");
    g.StagingRenderer = s("Opengles");
    g.VdCard = s("opengl");
    g.GlideEnabled = true;
    g.GlideLfbStr = s("read_noaux");
    g.GlideSplash = true;
    g.GlideGrPortStr = s("60");
    g.frameskip = 10;

    g.CpuCore = s("simple");
    g.CpuType = s("pentium_mmx");
    g.CpuCyclType = s("value");
    g.cpucycling = 50 + n;
    g.MaxCpuCycles = 400 + n;
    g.cycleup = 600 + n;
    g.cycledown = 30 + n;
    g.Priority = {s("Highest"), s("Pause")};
    g.CpuWeitekVar = true;
    g.CpuCyclRmDef = s("4000");
    g.CpuCyclPmDef = 9;
    g.CpuCyclLimit = s("90000");
    g.UseCyclRmDef = true;
    g.UseCyclPmDef = true;
    g.UseCyclLimit = true;

    g.Memsize = 63;
    g.MemEmsStr = s("emm386");
    g.MemVar = {true, true, true};
    g.UseLoadfix = true;
    g.Loadfix = 64000 + n;

    g.SndCard = s("sbpro");
    g.SndBase = s("2c");
    g.Sndirq = 10;
    g.SndDMA = 3;
    g.SndHDMA = 7;
    g.SbMixer = true;
    g.OplMode = s("dualopl");
    g.OplEmu = s("mame");
    g.OplRate = 48000 + n;
    g.gus = true;
    g.gusbase = s("26");
    g.gusirq1 = 11;
    g.gusdma1 = 1;
    g.gusrate = 22050 + n;
    g.GusInstalledTo = 1;
    g.Ultradir = s("T:/ULTRASND");
    g.PCSpeakerStr = QStringLiteral("discrete");
    g.pcrate = 18000 + n;
    g.tandysound = s("off");
    g.tandyrate = 11025 + n;
    g.disney = true;
    g.Nosound = true;
    g.MidiMpu401 = s("uart");
    g.MidiDevice = s("coreaudio");
    g.MidiConfig = s("0:");
    g.MidiDelaysysex = true;

    g.MixerRate = 32000 + n;
    g.MixerBuffersize = 4096;
    g.MixerPrebuffer = 25;
    g.SetGlobalRate = true;
    for (int ch = 0; ch < 6; ++ch) {
        // Simultan and Mute are opposites on each channel, so the two rows of switches cannot be
        // taken for each other unnoticed.
        g.MixerSimultan[ch] = ch % 2 == 1;
        g.MixerMute[ch] = ch % 2 == 0;
        g.MixerLeftCrnt[ch] = 10 * ch + n;
        // Left and right run in opposite directions over the channels. In the big lists the right
        // value falls below zero: channel 5 of game 413 gets 200 - 5 - 413 = -218, which has to
        // come back as that number, not cut to a range.
        g.MixerRightCrnt[ch] = 200 - ch - n;
    }

    g.Joysticktype = s("fcs");
    g.Joysticktimed = true;
    g.Joystickautofire = true;
    g.Joystickswap34 = true;
    g.Joystickbuttonwrap = true;
    g.JoystickCircularVar = true;
    g.JoystickDeadzoneVar = 33;
    g.MouseSensH = 500 + n;
    g.UseMouseSensV = true;
    g.MouseSensV = 700 + n;
    g.Autolock = true;
    g.UseScanCodes = true;
    g.startmapper = true;
    g.PathToMapper = s("~/Mapper/");

    g.kbdlayout = s("Switzerland (German) ");
    g.KbdLayoutNmbr = 40 + n;
    g.KbdLayoutlistindex = 2;
    g.KbdNoLayout = true;
    g.KbdUseCodepage = true;
    g.KbdCodpage = 3;
    g.KbdCodpageString = s("85");

    g.GameTitle = QStringLiteral("Game number ") + t;
    g.GameGenre = 14;
    g.GameDeveloper = s("Developer ");
    g.GamePublisher = s("Publisher ");
    g.GameYear = s("19");
    // All 31 description lines.
    g.GameDescrCount = 30;
    for (int i = 0; i < 31; ++i)
        g.GameDescription[i] = QStringLiteral("Description %1 of game %2").arg(i).arg(t);
    g.GameicoCount = 3;
    g.Gameicofile = s("~/Icons/game.ico");
    g.PathToGameFldr = s("~/Games/folder");
    g.Gamefolder = s("GAME");
    g.GameExefile = s("GAME.EXE");
    for (int p = 0; p < 6; ++p) {
        // Parameters that are switched off have a text all the same, and it has to be stored with
        // them. The fixture has the opposite case, a parameter switched on without a text.
        g.GameParamsUse[p] = p % 2 == 0;
        g.GameParamsText[p] = QStringLiteral("/P%1:%2").arg(p).arg(t);
    }

    g.NetipxEnabled = true;
    g.NetipxAdress = s("10.0.0.");
    g.NetipxPort = 2130 + n;
    g.NetipxStartServer = true;
    g.NetipxConnect = true;
    // The values carry the port's index, and several also the game's number: port 2 of game 14
    // listens on 5000 + 2 + 14 = 5016. The five ports are filled for each kind of connection at
    // once, although one port would use only one of them.
    for (int p = 0; p < 5; ++p) {
        g.Netserial[p] = QStringLiteral("nullmodem%1").arg(p);
        g.NetUseListenport[p] = true;
        g.NetListenport[p] = 5000 + p + n;
        g.NetUseServer[p] = true;
        g.NetServer[p] = QStringLiteral("server%1.%2").arg(p).arg(t);
        g.NetUsePort[p] = true;
        g.NetPort[p] = 23 + p;
        g.NetUseNmRX[p] = true;
        g.NetNmRXDelay[p] = 100 + p;
        g.NetUseTX[p] = true;
        g.NetTXDelay[p] = 200 + p;
        g.NetTelnet[p] = true;
        g.NetUseDTR[p] = true;
        g.NetTransparent[p] = true;
        g.NetInhSocket[p] = true;
        g.NetRealport[p] = QStringLiteral("ttyS%1").arg(p);
        g.DsChoosen[p] = p + 1;
        g.DsSelectedName[p] = QStringLiteral("usb%1-%2").arg(p).arg(t);
        g.NetUseDsRx[p] = true;
        g.NetDsRxDelay[p] = 300 + p;
        g.NetStartbps[p] = 115200;
        g.NetBytesize[p] = 8;
        g.NetParity[p] = QStringLiteral("o");
        g.NetStopbit[p] = 2;
    }
    g.NicEnable = true;
    g.NicBase = s("30");
    g.NicMacAdr = s("AC:DE:48:00:00:");
    g.NicReal = s("eth");

    g.RunAutoexec = true;
    // AUTOEXEC lines with gaps, the last one in use included.
    g.Autoexec[0] = s("@echo off ");
    g.Autoexec[3] = s("cd GAME");
    g.Autoexec[17] = s("GAME.EXE /");
    g.Autoexec[30] = s("exit ");
    g.Pathline = s("C:\\TOOLS");
    g.DosVerCustom = true;
    g.DosVerMajor = QStringLiteral("7");
    g.DosVerMinor = QStringLiteral("1");
    g.DosVerBug = QStringLiteral("0");
    g.DrivesLttrSysFiles = QStringLiteral("X");
    g.DbDateWhichToUse = 1;
    g.DbDateYear = 1990 + n;
    g.DbDateMonth = 11;
    g.DbDateDay = 28;

    g.MntMinPath = s("~/Games/min");
    // Like the description count, this goes with one part more than its number: 3 stands beside
    // the four parts 0 to 3 set in the next line, and all four are expected back.
    g.Mntnumber = 3;
    g.Mntpath = {s("a"), s("b"), s("c"), s("d")};
    g.Mntpnt1 = s("~/Games/point");
    g.Mntpnt2 = s("rest/of/path");
    for (int c = 0; c < 3; ++c) {
        // Drive, image and game are all part of the name, as in "cd1-4-14.iso", so that an
        // exchange of rows and columns in the table shows.
        for (int i = 0; i < 6; ++i)
            g.ImgMntCD[c][i] = QStringLiteral("cd%1-%2-%3.iso").arg(c).arg(i).arg(t);
    }
    for (int i = 0; i < 6; ++i)
        g.ImgMntFloppy[i] = QStringLiteral("floppy%1-%2.img").arg(i).arg(t);
    g.ImgMntHdd = {s("hdd-c.img"), s("hdd-d.img")};
    g.GraphicsZeroToZero = 1;
}

// The values a game has that the games list does not carry: they come back empty.
GameSlot withoutUnstoredValues(GameSlot g)
{
    // Meant for both sides of a comparison. Reading gives ImgDrvNmbr values of its own, so
    // emptying the written game alone would not make the two equal. The slot is taken by value,
    // and App's own stays as it is.
    g.cddrive = {};
    g.ImgDrvNmbr = {};
    g.GLShader.clear();
    g.Nicirq.clear();
    return g;
}

} // namespace

// The private slots are the tests, run by QTest in the order they are declared. A slot whose name
// ends in _data fills the table for the test of the same name, which then runs once for each row.
// A new test needs its declaration here, or the meta-object does not know it and it is not run.
class TestGamesList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls a slot of this name before each test and before each row of a test with data, so
    // rows do not see what an earlier row left in App or on the disk.
    void init()
    {
        freshState();
        // Removes whatever the test before left there: copies, kept lists, or the folder that
        // failedWriteIsReported makes in the list's place. The folder is then made again, empty.
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
    }

    void lineReader_data();
    void lineReader();
    void lineReaderLooksAheadOverBlankLines();
    void lineReaderLimitsLineLength_data();
    void lineReaderLimitsLineLength();
    void fixtureReadsAsTheLineTablesSay();
    void readingAloneChangesNothing_data();
    void readingAloneChangesNothing();
    void fixtureWrittenBackUnchanged();
    void olderRevisionLacksTheEmptyDriveLines();
    void lineEndsOfEveryPlatform_data();
    void lineEndsOfEveryPlatform();
    void cdIoctlOfTheLastRecordStays();
    void countWithoutBuiltInGames();
    void newerRevisionRefused();
    void newerRevisionKeepsGamesInMemory();
    void badInput_data();
    void badInput();
    void damagedListKeepsGamesBeforeTheDamage();
    void noListNoChange();
    void readTellsTheListenersOnce();
    void readAheadTakenOnlyAsTheListIsNow_data();
    void readAheadTakenOnlyAsTheListIsNow();
    void readAheadBegunBeforeTheLayoutNames_data();
    void readAheadBegunBeforeTheLayoutNames();

    void roundTripEveryValue();
    void readingOverSlotsLeavesNothingOfTheOldGame();
    void valuesAreKeptOnOneLine();
    void textIsUtf8WithLineFeeds();
    void writerKeepsValuesInRange();
    void autoexecCount_data();
    void autoexecCount();
    void keyboardNameConversion_data();
    void keyboardNameConversion();
    void deletedAndUntitledGamesAreLeftOut();
    void nothingToSave();
    void failedWriteIsReported();
    void listItsReaderRefusesIsNotWritten_data();
    void listItsReaderRefusesIsNotWritten();
    void listChangedOnDiskIsNotWrittenOverSilently_data();
    void listChangedOnDiskIsNotWrittenOverSilently();
    void bigListInBlocks();
    void bigListReadsBackWhileItsSlotsTakeTheirPages();
    void recurringTextsReadBackAsWritten_data();
    void recurringTextsReadBackAsWritten();
    void missingFolderIsMade();
    void copiesSheetWritesAndReadsTheCopy();
    void restoreAtStartReadsTheBackupCopy_data();
    void restoreAtStartReadsTheBackupCopy();
    void unsafeCopyNameIsNotRead();

    void copyNames();
    void copiesAreFoundInFormOrder();
    void noCopyLeavesFlag();
    void recentGamesFollowTheListTakenAnew_data();
    void recentGamesFollowTheListTakenAnew();
};

void TestGamesList::lineReader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<QByteArray>>("lines");

    using Lines = QList<QByteArray>;
    // The reader takes the file in blocks of 64 KiB; a CRLF may be cut in two there.
    const QByteArray block(65535, 'a');
    // The cases up to the byte order mark settle what ends a line: LF, CR or CRLF, in any mixture.
    // A line end closes a line and does not open another, so "a\nb\n" is two lines, and a last
    // line without an end, as "d" two rows below, counts too.
    QTest::newRow("nothing") << QByteArray() << Lines {};
    QTest::newRow("LF") << QByteArray("a\nb\n") << Lines {"a", "b"};
    QTest::newRow("CR") << QByteArray("a\rb\r") << Lines {"a", "b"};
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << Lines {"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\rb\nc\r\nd") << Lines {"a", "b", "c", "d"};
    // LF, CR, CRLF and LF: five bytes, four line ends and so four empty lines. A reader that took
    // CR and LF apart would find five.
    QTest::newRow("empty lines") << QByteArray("\n\r\r\n\n") << Lines {"", "", "", ""};
    // Only CR followed by LF is one line end. In the other order the two bytes end two lines, and
    // the second line is empty.
    QTest::newRow("CR LF as two line ends") << QByteArray("a\n\rb") << Lines {"a", "", "b"};
    // The literal is split in two because a hexadecimal escape takes in all the hex digits that
    // follow: "\xBF2" would be read as one character too big for a char.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "2\n15\n")
                                     << Lines {"2", "15"};
    // The mark is no content. A file with nothing else has no lines, just as an empty file.
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << Lines {};
    QTest::newRow("short file") << QByteArray("2") << Lines {"2"};
    // The 65,535 letters and the CR fill the first block of 65,536 bytes, and the LF opens the
    // second. A reader that forgot the CR at the block's end would report an empty line between
    // the two.
    QTest::newRow("CRLF across blocks") << block + "\r\nb\r\n" << Lines {block, "b"};
    // Here the file ends exactly with the block, so the wait for a LF after the CR ends at the end
    // of the file and must not bring a further empty line.
    QTest::newRow("CR ends the last block") << block + "\r" << Lines {block};
    // The first CR is the last byte of its block, and the next block begins with a CRLF of its
    // own. The byte after the block's end is a CR, not a LF, so the two line ends stay apart and
    // enclose an empty line.
    QTest::newRow("CR CRLF across blocks") << block + "\r\r\nb" << Lines {block, "", "b"};
    QTest::newRow("line across blocks")
        << QByteArray(70000, 'x') + "\ny" << Lines {QByteArray(70000, 'x'), "y"};
    // Each character takes two bytes, so half the limit in characters comes to the limit in bytes,
    // or to one byte less for an odd limit. Valid UTF-8 is measured by the bytes it has; the row
    // "not UTF-8 at the program's limit" further down shows what is measured differently.
    const QByteArray longestUtf8 = QByteArray("\xc3\xa9").repeated(data::kLongestFileLine / 2);
    QTest::newRow("UTF-8 line at the limit") << longestUtf8 + "\ny" << Lines {longestUtf8, "y"};
    // The 20,000 numbers with their line feeds take 20 + 270 + 3,600 + 45,000 + 60,000 = 108,890
    // bytes, more than one block. A reader that settled on LF as the line end from what it saw
    // first would then miss the CR and the CRLF at the end.
    QByteArray manyLines;
    Lines many;
    for (int k = 0; k < 20000; ++k) {
        manyLines += QByteArray::number(k) + '\n';
        many << QByteArray::number(k);
    }
    QTest::newRow("CRLF after many LF lines")
        << manyLines + "a\r\nb\rc" << many + Lines {"a", "b", "c"};
}

void TestGamesList::lineReader()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<QByteArray>, lines);
    // Read block by block from the device, and from the bytes read whole.
    for (const bool whole : {false, true}) {
        QBuffer buffer(&input);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // Both ways of reading have to give the same lines; the second has no block edges, so a
        // failure in the first round alone points to the joining of blocks.
        data::TextLineReader in
            = whole ? data::TextLineReader(input) : data::TextLineReader(&buffer);
        QList<QByteArray> got;
        // The view owns no bytes, so each line is copied with toByteArray() before the next one is
        // asked for.
        QByteArrayView line;
        while (in.next(line))
            got << line.toByteArray();
        // next() returns false both at the end of the file and on an error. Without this check, a
        // reading broken off early could pass for a short file.
        QCOMPARE(in.error(), data::TextLineReader::Error::None);
        QCOMPARE(got, lines);
        QCOMPARE(in.lineNumber(), qint64(lines.size()));
    }
}

void TestGamesList::lineReaderLooksAheadOverBlankLines()
{
    // The six lines are "a", two empty ones, "b" and two empty ones. The first two empty lines end
    // in different ways, with LF and with CRLF.
    QByteArray input("a\n\n\r\nb\n\n\n");
    QBuffer buffer(&input);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    data::TextLineReader in(&buffer);
    QString line;
    QVERIFY(in.next(line));
    QVERIFY(!in.onlyBlankLinesLeft());
    // Asked a second time on purpose: the answer must not depend on how often it is asked, nor may
    // looking ahead use up a line.
    QVERIFY(!in.onlyBlankLinesLeft());
    QStringList rest;
    // The bound of three stops right after "b", leaving the two empty lines at the end for the
    // last check. The lines that were looked over before are handed out here as if nobody had
    // looked.
    for (int i = 0; i < 3 && in.next(line); ++i)
        rest << line;
    QCOMPARE(rest, (QStringList {QString(), QString(), QStringLiteral("b")}));
    // Counts the lines handed out, 1 + 3, and not those the reader has already looked at.
    QCOMPARE(in.lineNumber(), 4);
    QVERIFY(in.onlyBlankLinesLeft());
}

void TestGamesList::lineReaderLimitsLineLength_data()
{
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QByteArray>("tooLong");
    // The text has 24 bytes against a limit of 8, while the line "short" before it has 5 and
    // passes.
    QTest::newRow("short limit") << qsizetype(8) << QByteArray("this one is far too long");
    // Beyond the bytes a short line is found in at once.
    QTest::newRow("long limit") << qsizetype(40) << QByteArray(60, 'x');
    // Bytes that are not UTF-8 are each a character of two bytes once written: the writers could
    // never save the text again.
    QTest::newRow("not UTF-8, longer once written") << qsizetype(64) << QByteArray(40, '\xe9');
    // One byte more than half the limit is well within it as the bytes stand, but at two bytes
    // each the line comes out one or two bytes above the limit, and so it is refused.
    QTest::newRow("not UTF-8 at the program's limit")
        << qsizetype(data::kLongestFileLine) << QByteArray(data::kLongestFileLine / 2 + 1, '\xff');
}

void TestGamesList::lineReaderLimitsLineLength()
{
    QFETCH(qsizetype, limit);
    QFETCH(QByteArray, tooLong);
    // The lines after the long one are there to be refused as well: an error ends the reading, it
    // does not skip a line.
    QByteArray input("short\n" + tooLong + "\nnext\n" + QByteArray(40, 'y') + '\n');
    for (const bool whole : {false, true}) {
        QBuffer buffer(&input);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        data::TextLineReader in
            = whole ? data::TextLineReader(input, limit) : data::TextLineReader(&buffer, limit);
        QByteArrayView line;
        QVERIFY(in.next(line));
        QCOMPARE(line, QByteArrayView("short"));
        QVERIFY(!in.next(line));
        QCOMPARE(in.error(), data::TextLineReader::Error::LineTooLong);
        // Asked again after the error, the reader still gives nothing; "next" must not appear. The
        // line number stays at 1, since the long line was not handed out and so is not counted.
        QVERIFY(!in.next(line));
        QCOMPARE(in.lineNumber(), 1);
    }
}

void TestGamesList::fixtureReadsAsTheLineTablesSay()
{
    putFile(listPath(), fixture("gameslist-two-games.MvGamesX64"));
    mvtest::RecordingSink sink;
    // Set beforehand to see it cleared: a list read whole allows saving again, which the check
    // further down confirms.
    App.DontSaveGames = true;
    const data::GamesListReadResult result = data::commitGamesList(data::readChosenGamesList());
    QCOMPARE(result.status, ReadStatus::Read);
    QCOMPARE(result.revision, 2);
    QCOMPARE(result.count, 15);
    QCOMPARE(result.recordsRead, 2);
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(App.Gamesfilename, kListName);
    QVERIFY(!App.DontSaveGames);
    // The count takes in the thirteen built-in slots; reading adds 14.
    QCOMPARE(App.NumberOfGames, 29);
    // The count of 15 and the 14 added make 29 slots in use, 1 to 29. The two games take 14 and
    // 15, and the loop below finds the rest, 16 to 29, flagged as deleted and without a title.
    QVERIFY(App.MaxNumberOfGames >= 29);
    for (qint64 s = 16; s <= 29; ++s) {
        QVERIFY(slotAt(s).GameHasBeenDeleted);
        QVERIFY(slotAt(s).GameTitle.isEmpty());
    }
    QCOMPARE(slotAt(1).GameTitle, QStringLiteral("Built-in 1"));

    const GameSlot &k = slotAt(14);
    QVERIFY(!k.GameHasBeenDeleted);
    // Head and drives
    QCOMPARE(k.ProfilShortname, QStringLiteral("KEEN4"));
    // The first record has a value in nearly each section, and each check stands for a line at its
    // place: a line too many or too few before it would move all the later values into the wrong
    // members.
    QCOMPARE(k.capturesfldr, QStringLiteral("~/Captures/Keen"));
    QVERIFY(k.isfavorite);
    // Drive indices are fixed for the whole record: 0 is the floppy, 1 and 2 are the hard disks, 3
    // to 5 the CD-ROM drives. The image names below follow them, ImgMntHdd[0] belonging to drive 1
    // and ImgMntCD[0] to drive 3.
    QCOMPARE(k.DrivesMntType, (std::array<qint64, 6> {0, 1, 0, 1, 0, 0}));
    QCOMPARE(k.Drivepathes[0], QString());
    QCOMPARE(k.Drivepathes[1], QStringLiteral("~/DOS Games/Keen"));
    QCOMPARE(k.Drivepathes[3], QStringLiteral("~/DOS Games/Keen/CD"));
    QCOMPARE(k.Drivelabels[0], QString());
    QCOMPARE(k.Drivelabels[1], QStringLiteral("KEEN"));
    QCOMPARE(k.Drivelabels[3], QStringLiteral("KEENCD"));
    QCOMPARE(k.MntMinPath, QStringLiteral("~/DOS Games/Keen/KEEN4"));
    QCOMPARE(k.Mntnumber, 1);
    QCOMPARE(k.Mntpath[0], QStringLiteral("KEEN4"));
    // Mntpnt1 and Mntpnt2 joined by a slash give MntMinPath above, but the three are stored apart:
    // fillEverything sets them to texts that do not fit together, and they come back like that.
    QCOMPARE(k.Mntpnt1, QStringLiteral("~/DOS Games/Keen"));
    QCOMPARE(k.Mntpnt2, QStringLiteral("KEEN4"));
    QCOMPARE(k.OldDrivePath, QStringLiteral("~/Old Games/Keen"));
    QCOMPARE(k.MntFldrOrFileAsDriveC, 1);
    QVERIFY(k.MntEmptyFloppyVar);
    // A switch pattern with a single true in the middle tells a shift in either direction from the
    // right place.
    QCOMPARE(k.UseFreesize, (std::array<bool, 3> {false, true, false}));
    QCOMPARE(k.Freesize[1], QStringLiteral("250"));
    QCOMPARE(k.DrivesOverlay[1], QStringLiteral("~/Overlay/Keen"));
    QCOMPARE(k.cdlowlevel, (std::array<bool, 3> {true, false, false}));
    QCOMPARE(k.UsecdNmbr, (std::array<qint64, 3> {1, 0, 2}));
    QCOMPARE(k.MntEmptyCDVar, (std::array<bool, 3> {false, true, false}));
    QCOMPARE(k.ImgBoot, QStringLiteral("n"));
    QVERIFY(k.UseSizeParamsimg[1]);
    QVERIFY(k.UseSizeParamsFldr[1]);
    QCOMPARE(k.ImgSectors[1], QStringLiteral("63"));
    QCOMPARE(k.ImgCylinders[1], QStringLiteral("142"));
    QCOMPARE(k.FldrSectors[1], QStringLiteral("127"));
    QCOMPARE(k.FldrCylinders[1], QStringLiteral("4031"));
    QCOMPARE(k.ImgMntType[3], QStringLiteral("cdr"));
    QCOMPARE(k.ImgMntType[5], QStringLiteral("fldr"));
    QCOMPARE(k.ImgMntCount, (std::array<qint64, 6> {2, 1, 0, 1, 0, 0}));
    QCOMPARE(k.ImgMntPathname[0], QStringLiteral("~/Images/Keen"));
    QCOMPARE(k.ImgMntFloppy[1], QStringLiteral("disk2.img"));
    QCOMPARE(k.ImgMntPathname[1], QStringLiteral("~/Images/Keen/hdd"));
    QCOMPARE(k.ImgMntHdd[0], QStringLiteral("keen.img"));
    QCOMPARE(k.ImgMntPathname[3], QStringLiteral("~/Images/Keen/cd"));
    QCOMPARE(k.ImgMntCD[0][0], QStringLiteral("keen.iso"));
    QVERIFY(k.MountToolboxDoit);
    // Display, CPU, memory
    QVERIFY(k.fullscreen);
    QVERIFY(!k.Fulldouble);
    QCOMPARE(k.Scalertype, QStringLiteral("hq2x"));
    QCOMPARE(k.Fullresolution, QStringLiteral("1024x768"));
    QCOMPARE(k.machinetype, QStringLiteral("svga_s3"));
    QCOMPARE(k.VMemSize, 8);
    QCOMPARE(k.VMemDelay, -1);
    QCOMPARE(k.SdlOutput, QStringLiteral("OpenGL"));
    QCOMPARE(k.KindOfDisplay, (std::array<qint64, 2> {2, 1}));
    QCOMPARE(k.GraphicsZeroToZero, 1);
    QCOMPARE(k.SDL2Renderer, QStringLiteral("Opengl"));
    QCOMPARE(k.VdCard, QStringLiteral("software"));
    QCOMPARE(k.GlideLfbStr, QStringLiteral("full_noaux"));
    QCOMPARE(k.GlideGrPortStr, QStringLiteral("600"));
    QCOMPARE(k.frameskip, 2);
    QCOMPARE(k.CpuCore, QStringLiteral("dynamic"));
    QCOMPARE(k.cpucycling, 12);
    QCOMPARE(k.cycledown, 20);
    QCOMPARE(k.cycleup, 500);
    QCOMPARE(k.Priority[0], QStringLiteral("Higher"));
    QCOMPARE(k.Priority[1], QStringLiteral("normal"));
    QCOMPARE(k.MaxCpuCycles, 40);
    QCOMPARE(k.CpuType, QStringLiteral("486"));
    QCOMPARE(k.CpuCyclRmDef, QStringLiteral("3000"));
    QCOMPARE(k.CpuCyclPmDef, 3);
    QCOMPARE(k.CpuCyclLimit, QStringLiteral("80000"));
    QVERIFY(k.UseCyclLimit);
    QVERIFY(!k.UseCyclRmDef);
    QVERIFY(k.UseCyclPmDef);
    QCOMPARE(k.Memsize, 16);
    QCOMPARE(k.MemEmsStr, QStringLiteral("emsboard"));
    QCOMPARE(k.MemVar, (std::array<bool, 3> {true, true, false}));
    QCOMPARE(k.Loadfix, 64);
    QCOMPARE(k.MidiMpu401, QStringLiteral("intelligent"));
    QCOMPARE(k.MidiConfig, QStringLiteral("128:0"));
    QVERIFY(k.MidiDelaysysex);
    // Sound
    QCOMPARE(k.SndBase, QStringLiteral("2a0"));
    QCOMPARE(k.Sndirq, 7);
    QVERIFY(k.gus);
    QCOMPARE(k.GusInstalledTo, 1);
    QCOMPARE(k.Ultradir, QStringLiteral("C:/ULTRASND"));
    QCOMPARE(k.MixerRate, 48000);
    // The channels alternate, so a shift by one channel turns the whole row round. The level
    // checks below look at channels 3 and 5, far enough into the loop to notice a wrong number of
    // lines for each channel.
    QCOMPARE(k.MixerSimultan, (std::array<bool, 6> {true, false, true, false, true, false}));
    QCOMPARE(k.MixerMute, (std::array<bool, 6> {false, false, false, true, false, false}));
    QCOMPARE(k.MixerLeftCrnt[3], 103);
    QCOMPARE(k.MixerRightCrnt[5], 95);
    QCOMPARE(k.MixerBuffersize, 2048);
    QCOMPARE(k.OplEmu, QStringLiteral("nuked"));
    QVERIFY(k.SetGlobalRate);
    QVERIFY(!k.Nosound);
    QCOMPARE(k.PCSpeakerStr, QStringLiteral("true"));
    QCOMPARE(k.pcrate, 22050);
    QCOMPARE(k.tandysound, QStringLiteral("on"));
    QVERIFY(k.SbMixer);
    // Input devices and game
    QCOMPARE(k.kbdlayout, QStringLiteral("Germany (Standard)"));
    QCOMPARE(k.KbdCodpage, 1);
    QCOMPARE(k.KbdCodpageString, QStringLiteral("850"));
    QCOMPARE(k.KbdLayoutNmbr, 12);
    QCOMPARE(k.PathToMapper, QStringLiteral("~/Mapper/keen.map"));
    QCOMPARE(k.Joysticktype, QStringLiteral("4axis"));
    QCOMPARE(k.JoystickDeadzoneVar, 15);
    QCOMPARE(k.MouseSensH, 150);
    QCOMPARE(k.MouseSensV, 120);
    QVERIFY(k.Autolock);
    QCOMPARE(k.GameTitle, QStringLiteral("Commander Keen 4"));
    QCOMPARE(k.GameicoCount, 2);
    QCOMPARE(k.GameGenre, 1);
    QCOMPARE(k.GameYear, QStringLiteral("1991"));
    QCOMPARE(k.GameDescrCount, 2);
    QCOMPARE(k.GameDescription[0], QStringLiteral("Secret of the Oracle"));
    QCOMPARE(k.GameDescription[1], QStringLiteral("Episode four"));
    QCOMPARE(k.GameDescription[2], QString());
    QCOMPARE(k.PathToGameFldr, QStringLiteral("~/DOS Games/Keen/KEEN4"));
    QCOMPARE(k.GameExefile, QStringLiteral("KEEN4E.EXE"));
    // Use and text are checked apart because they do not depend on each other: parameter 2 is
    // switched on without a text, and parameter 4 has a text but is switched off.
    QCOMPARE(k.GameParamsUse, (std::array<bool, 6> {true, false, true, false, false, false}));
    QCOMPARE(k.GameParamsText[0], QStringLiteral("/NOSOUND"));
    QCOMPARE(k.GameParamsText[2], QString());
    QCOMPARE(k.GameParamsText[4], QStringLiteral("-x"));
    // Network, AUTOEXEC, other
    QCOMPARE(k.NetipxAdress, QStringLiteral("192.168.0.7"));
    QCOMPARE(k.NetipxPort, 213);
    QCOMPARE(k.Netserial[0], QStringLiteral("dummy"));
    QCOMPARE(k.Netserial[4], QStringLiteral("serialmouse"));
    QCOMPARE(k.NetServer[2], QStringLiteral("k.host2"));
    // The checks look at a different port for each member, 0 to 4, so that together they cover the
    // whole loop over the ports without repeating it five times.
    QCOMPARE(k.NetStartbps[3], 38400);
    QCOMPARE(k.NetParity[1], QStringLiteral("n"));
    QCOMPARE(k.DsChoosen[4], 4);
    QCOMPARE(k.DsSelectedName[4], QStringLiteral("usbserial-k4"));
    QVERIFY(k.NetUseDsRx[4]);
    QVERIFY(!k.NetUseDsRx[3]);
    QCOMPARE(k.NicMacAdr, QStringLiteral("AC:DE:48:00:00:01"));
    QCOMPARE(k.NicReal, QStringLiteral("en0"));
    QVERIFY(k.DosVerCustom);
    QVERIFY(k.RunAutoexec);
    QCOMPARE(k.Autoexec[0], QStringLiteral("@echo off"));
    QCOMPARE(k.Autoexec[1], QStringLiteral("keen4e"));
    QCOMPARE(k.Autoexec[2], QString());
    QCOMPARE(k.MountRamdiskAsDrive, QStringLiteral("S"));
    QVERIFY(k.MountRamdiskDoIt);
    QCOMPARE(k.MountRamdiskAsType, 1);
    QCOMPARE(k.DrivesLttrSysFiles, QStringLiteral("Y"));
    QCOMPARE(k.DbDateYear, 1991);
    QCOMPARE(k.DbDateDay, 14);
    QCOMPARE(k.Pathline, QStringLiteral("C:\\UTILS"));
    QCOMPARE(k.DosVerMajor, QStringLiteral("6"));
    QCOMPARE(k.DosVerBug, QStringLiteral("2"));

    const GameSlot &p = slotAt(15);
    QVERIFY(!p.GameHasBeenDeleted);
    // The second record is the sparse one. Its drive lines are fewer than the first one's, since
    // lines for folders and images are left out for drives that have none, so the values that
    // follow prove that the reader went by the record and not by fixed places.
    QCOMPARE(p.ProfilShortname, QStringLiteral("PRINCE"));
    QCOMPARE(p.capturesfldr, QString());
    QCOMPARE(p.Drivepathes, (std::array<QString, 6> {}));
    QCOMPARE(p.Drivelabels, (std::array<QString, 6> {}));
    QCOMPARE(p.OldDrivePath, QString());
    QCOMPARE(p.ImgBoot, QStringLiteral("2"));
    QCOMPARE(p.ImgMntCount, (std::array<qint64, 6> {}));
    QCOMPARE(p.MaxCpuCycles, 3);
    QCOMPARE(p.MemEmsStr, QStringLiteral("true"));
    // A speaker model of another emulator is kept, not turned into "false".
    QCOMPARE(p.PCSpeakerStr, QStringLiteral("impulse"));
    QCOMPARE(p.kbdlayout, QStringLiteral("Portugal"));
    QCOMPARE(p.KbdLayoutlistindex, 2);
    QCOMPARE(p.GameTitle, QStringLiteral("Prince of Persia"));
    QCOMPARE(p.GameGenre, 6);
    QCOMPARE(p.GameDescrCount, 0);
    QCOMPARE(p.GameParamsText, (std::array<QString, 6> {}));
    QCOMPARE(p.Netserial[3], QStringLiteral("directserial"));
    QCOMPARE(p.DsSelectedName[0], QStringLiteral("usbserial-p0"));
    // A record without AUTOEXEC lines has the count 0 and no line after it; see the row "none" in
    // autoexecCount_data.
    QCOMPARE(p.Autoexec, (std::array<QString, 31> {}));
    QCOMPARE(p.MountRamdiskAsDrive, QStringLiteral("R"));
    QCOMPARE(p.DbDateYear, 2000);
    QCOMPARE(p.DosVerMajor, QStringLiteral("5"));
    QCOMPARE(p.DosVerBug, QStringLiteral("0"));
    // A value of the whole list although it stands in each record; cdIoctlOfTheLastRecordStays
    // shows which record decides.
    QVERIFY(App.CDioctl);
}

void TestGamesList::fixtureWrittenBackUnchanged()
{
    const QByteArray original = fixture("gameslist-two-games.MvGamesX64");
    putFile(listPath(), original);
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // After reading, 29 slots are in use and 14 of them are flagged, so the count written is 29 -
    // 14 = 15, the number the fixture has. Without that subtraction the list would grow by 14 each
    // time it is read and saved.
    const data::GamesListSaveResult saved = data::saveGamesList();
    QCOMPARE(saved.status, SaveStatus::Saved);
    QCOMPARE(saved.recordsWritten, 2);
    QVERIFY(App.GamesHasBeenSaved);
    QCOMPARE(fileBytes(listPath()), original);
}

void TestGamesList::olderRevisionLacksTheEmptyDriveLines()
{
    putFile(listPath(), fixture("gameslist-revision1.MvGamesX64"));
    // Set before reading, to see that a switch missing from the older revision is reset and does
    // not keep what the slot held.
    slotAt(14).MntEmptyCDVar[1] = true;
    const data::GamesListReadResult result = data::commitGamesList(data::readChosenGamesList());
    QCOMPARE(result.status, ReadStatus::Read);
    QCOMPARE(result.revision, 1);
    // The list counts the thirteen built-in slots and one game, 14, and reading adds 14.
    QCOMPARE(App.NumberOfGames, 28);
    const GameSlot &k = slotAt(14);
    QVERIFY(!k.MntEmptyFloppyVar);
    QCOMPARE(k.MntEmptyCDVar, (std::array<bool, 3> {}));
    QCOMPARE(k.UseFreesize, (std::array<bool, 3> {false, true, false}));
    QCOMPARE(k.UsecdNmbr, (std::array<qint64, 3> {1, 0, 2}));
    QCOMPARE(k.ImgBoot, QStringLiteral("n"));
    QCOMPARE(k.GameTitle, QStringLiteral("Commander Keen 4"));
    QCOMPARE(k.DosVerBug, QStringLiteral("2"));
    // Saving writes the current revision with the four lines in their places.
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    const QList<QByteArray> lines = linesOf(fileBytes(listPath()));
    QCOMPARE(lines.value(0), QByteArray("2"));
    QCOMPARE(lines.size(), 2 + 484);
}

void TestGamesList::lineEndsOfEveryPlatform_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("LF without a last line end") << QByteArray("\n");
}

void TestGamesList::lineEndsOfEveryPlatform()
{
    QFETCH(QByteArray, lineEnd);
    const QByteArray original = fixture("gameslist-two-games.MvGamesX64");
    putFile(listPath(), original);
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // The whole vector is kept, built-in and empty slots included, so the comparison at the end
    // also notices a slot changed by mistake.
    const std::vector<GameSlot> expected = App.Games;

    // Both readings have to start from the same App; without the reset, the values of the first
    // would still be there and could hide a line that the second one lost.
    freshState();
    // join() leaves the last line without an end. The CR and CRLF rows get one below, and the LF
    // row stays as it is, which makes it the case of a file cut off just before its last line
    // feed.
    QByteArray converted = linesOf(original).join(lineEnd);
    if (lineEnd != "\n")
        converted += lineEnd;
    // A byte order mark at the start is no part of the first line.
    putFile(listPath(), "\xEF\xBB\xBF" + converted);
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(App.NumberOfGames, 29);
    QVERIFY(App.Games == expected);
}

void TestGamesList::cdIoctlOfTheLastRecordStays()
{
    QList<QByteArray> lines = linesOf(fixture("gameslist-two-games.MvGamesX64"));
    // The first record's CD-ROM switch (the line after the third CD-ROM group).
    QCOMPARE(lines[61], QByteArray("True"));
    lines[61] = "False";
    putFile(listPath(), joinLines(lines));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QVERIFY(App.CDioctl);
    // The boot drive follows the switch in the record, so this check would notice if the unusual
    // value had moved the reader by a line.
    QCOMPARE(slotAt(14).ImgBoot, QStringLiteral("n"));

    lines[61] = "True";
    // The second record has no drive folders and no hard-disk image.
    QCOMPARE(lines[530], QByteArray("2"));
    // The second record begins at index 486, so its switch stands 43 lines into the record,
    // against 59 in the first one. The odd spelling shows that the word is read without regard to
    // upper and lower case.
    lines[529] = "fALSE";
    putFile(listPath(), joinLines(lines));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(slotAt(15).ImgBoot, QStringLiteral("2"));
    // Now the first record says True and the second one False, the reverse of the case above, so
    // neither a fixed value nor the first record could satisfy both.
    QVERIFY(!App.CDioctl);
}

void TestGamesList::countWithoutBuiltInGames()
{
    // A list written while the built-in slots were flagged counts its records alone.
    QList<QByteArray> lines = linesOf(fixture("gameslist-two-games.MvGamesX64"));
    // With the count 2 the slots in use are 2 + 14 = 16: two games in 14 and 15, and one flagged
    // slot after them.
    lines[1] = "2";
    putFile(listPath(), joinLines(lines));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(App.NumberOfGames, 16);
    QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Prince of Persia"));
    QVERIFY(slotAt(16).GameHasBeenDeleted);

    // The least count of two records: one fewer, and the list reads one record too many.
    freshState();
    // The reader takes up to one record more than the count, so two records pass with the count 1.
    // With the count 0 they do not: the second one is then reported as extra lines in
    // badInput_data.
    lines[1] = "1";
    putFile(listPath(), joinLines(lines));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Prince of Persia"));

    // Count 0 with no record at all.
    freshState();
    // 0 + 14 = 14 slots in use, and the last of them is the first slot for a user's game, empty
    // and flagged.
    putFile(listPath(), "2\n0\n");
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(App.NumberOfGames, 14);
    QVERIFY(slotAt(14).GameHasBeenDeleted);
}

void TestGamesList::readingAloneChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<int>("resets"); // of the views, once the reading is committed
    // The damaged and the newer case matter as much as the whole one: the reader already knows the
    // trouble when it returns, but must leave App's flags and the message to the commit.
    const QByteArray whole = fixture("gameslist-two-games.MvGamesX64");
    QTest::addRow("whole") << whole << ReadStatus::Read << 1;
    // Half the bytes break off within a record. What was read before the damage is taken on
    // committing, and therefore the views are reset once here as well, while a newer list replaces
    // nothing and resets nothing.
    QTest::addRow("damaged") << whole.left(whole.size() / 2) << ReadStatus::Damaged << 1;
    QTest::addRow("newer") << QByteArray("17\n15\n") << ReadStatus::Newer << 0;
}

// A reading hands back what it read and App stays as it is until the reading is committed: the
// list in memory, its facts and its views.
void TestGamesList::readingAloneChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(ReadStatus, status);
    QFETCH(int, resets);
    // First another list is read and its name entered, so App holds games, a file stamp and a name
    // that differ from what the commit below will set. Without this, an App changed too early
    // could look like one left alone.
    putFile(listPath(QStringLiteral("other.MvGamesX64")),
            fixture("gameslist-two-games.MvGamesX64"));
    QCOMPARE(
        data::commitGamesList(data::readGamesListFile(listPath(QStringLiteral("other.MvGamesX64"))))
            .status,
        ReadStatus::Read);
    App.Gamesfilename = QStringLiteral("other.MvGamesX64");
    // Turned round so that the value in the file differs from the one in App and a change before
    // the commit shows.
    App.CDioctl = !App.CDioctl;
    putFile(listPath(), content);
    mvtest::RecordingSink sink;
    // A copy of the whole state, made right before the reading; the checks below go through the
    // members that a commit can change.
    const AppState before = App;
    // Connected after the first list was committed, so the reset of that commit is not counted.
    QSignalSpy reset(&AppEvents::instance(), &AppEvents::gamesListReset);

    data::GamesListRead read = data::readChosenGamesList();
    QCOMPARE(read.result.status, status);
    QVERIFY(App.Games == before.Games);
    QCOMPARE(App.NumberOfGames, before.NumberOfGames);
    QCOMPARE(App.MaxNumberOfGames, before.MaxNumberOfGames);
    QCOMPARE(App.CDioctl, before.CDioctl);
    QCOMPARE(App.DontSaveGames, before.DontSaveGames);
    QCOMPARE(App.Gamesfilename, before.Gamesfilename);
    QCOMPARE(App.GamesListOnDisk, before.GamesListOnDisk);
    QCOMPARE(reset.count(), 0);

    // The games are moved out of read, which is not to be used afterwards; its status was compared
    // above. Committing also puts the list's own name in place of the other one.
    QCOMPARE(data::commitGamesList(std::move(read)).status, status);
    QCOMPARE(App.Gamesfilename, kListName);
    // Anything but a list read whole keeps the session from writing over the file: the damaged
    // list still has games the session does not, and so may the newer one.
    QCOMPARE(App.DontSaveGames, status != ReadStatus::Read);
    QCOMPARE(reset.count(), resets);
}

void TestGamesList::newerRevisionRefused()
{
    QList<QByteArray> lines = linesOf(fixture("gameslist-two-games.MvGamesX64"));
    // One above the revision 2 that the writer puts out. The records themselves are unchanged and
    // could be read, so the number alone leads to the refusal.
    lines[0] = "3";
    const QByteArray newer = joinLines(lines);
    putFile(listPath(), newer);
    mvtest::RecordingSink sink;
    const std::vector<GameSlot> before = App.Games;
    const data::GamesListReadResult result = data::commitGamesList(data::readChosenGamesList());
    QCOMPARE(result.status, ReadStatus::Newer);
    QCOMPARE(result.revision, 3);
    QCOMPARE(sink.messages, QStringList {core::newerGameslistMessage()});
    QVERIFY(sink.messages.first().startsWith(
        QStringLiteral("Games file is newer than expected.\n\nReading it would cause problems")));
    QVERIFY(App.DontSaveGames);
    QCOMPARE(App.NumberOfGames, 0);
    QVERIFY(App.Games == before);
    // No slots are in use, and this is found before the ban on saving matters: the answer is
    // NothingToSave although DontSaveGames is set. With games in memory it is Blocked, see the
    // next test.
    QCOMPARE(data::saveGamesList().status, SaveStatus::NothingToSave);
    QCOMPARE(fileBytes(listPath()), newer);
}

void TestGamesList::newerRevisionKeepsGamesInMemory()
{
    // A games-list document opened while games are in memory: those stay, and are not written
    // over the newer list.
    putFile(listPath(), fixture("gameslist-two-games.MvGamesX64"));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    const std::vector<GameSlot> before = App.Games;
    // The lines after the header are no record at all. The status is still Newer and not Damaged,
    // so the revision is judged before anything else is read.
    const QByteArray newer = QByteArray("17\n15\n") + "whatever the future holds\n";
    putFile(listPath(), newer);
    mvtest::RecordingSink sink;
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Newer);
    QCOMPARE(App.NumberOfGames, 29);
    QVERIFY(App.Games == before);
    // Here 29 slots are in use, so there would be something to save, and the flag set by the
    // refused list holds it back.
    QCOMPARE(data::saveGamesList().status, SaveStatus::Blocked);
    QCOMPARE(fileBytes(listPath()), newer);
    QVERIFY(!App.GamesHasBeenSaved);
}

void TestGamesList::badInput_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<qint64>("recordsRead");
    QTest::addColumn<qint64>("line");

    const QList<QByteArray> lines = linesOf(fixture("gameslist-two-games.MvGamesX64"));
    auto with = [&](int index, const QByteArray &value) {
        QList<QByteArray> changed = lines;
        changed[index] = value;
        return joinLines(changed);
    };
    auto firstLines = [&](int count) { return joinLines(lines.mid(0, count)); };

    // The line reported is the one at which the trouble was met. Where the file ends too early,
    // that is the line after the last one: 1 for an empty file, 2 for a revision alone, 201 after
    // 200 lines.
    QTest::newRow("empty file") << QByteArray() << Problem::Empty << qint64(0) << qint64(1);
    // An empty first line is not reported as a bad revision; the empty second line is, as a bad
    // count.
    QTest::newRow("only blank lines")
        << QByteArray("\n\n\n") << Problem::BadCount << qint64(0) << qint64(2);
    QTest::newRow("revision only")
        << QByteArray("2\n") << Problem::NoCount << qint64(0) << qint64(2);
    QTest::newRow("revision not a number")
        << with(0, "two") << Problem::BadRevision << qint64(0) << qint64(1);
    // The length is given because the bytes end with a zero: without it the array would stop
    // before that byte, as a C string does.
    QTest::newRow("binary") << QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\x00", 8)
                            << Problem::BadRevision << qint64(0) << qint64(1);
    QTest::newRow("count not a number")
        << with(1, "fifteen") << Problem::BadCount << qint64(0) << qint64(2);
    // A negative number reads well as a number but cannot be a count, so it is refused like a
    // word. The next row does the same just below the least count allowed.
    QTest::newRow("negative count") << with(1, "-3") << Problem::BadCount << qint64(0) << qint64(2);
    // The least that is not a count: 0 is an empty list.
    QTest::newRow("count -1") << with(1, "-1") << Problem::BadCount << qint64(0) << qint64(2);
    QTest::newRow("count beyond 64 bits")
        << with(1, "99999999999999999999999") << Problem::BadCount << qint64(0) << qint64(2);
    QTest::newRow("count far beyond the records")
        << with(1, "500") << Problem::MissingRecords << qint64(2) << qint64(948);
    // This number still fits into 64 bits, whose greatest is 9,223,372,036,854,775,807, so it
    // passes as a count. The reader may not set aside slots by it before it has seen the records.
    QTest::newRow("huge count") << with(1, "9000000000000000000") << Problem::MissingRecords
                                << qint64(2) << qint64(948);
    QTest::newRow("truncated in the first record")
        << firstLines(200) << Problem::TruncatedRecord << qint64(0) << qint64(201);
    QTest::newRow("truncated in the second record")
        << firstLines(700) << Problem::TruncatedRecord << qint64(1) << qint64(701);
    QTest::newRow("truncated before the last line")
        << firstLines(946) << Problem::TruncatedRecord << qint64(1) << qint64(947);
    // Line 188 is the first record's video memory: its drive lines end at line 178, and the
    // video memory is the display section's tenth line.
    QTest::newRow("word for a number")
        << with(187, "eight") << Problem::BadNumber << qint64(0) << qint64(188);
    // Without the line at index 600 the rest of the record moves up by one, until a text stands
    // where a number is due. Where that happens depends on the record's contents, so the line is
    // given as 0, which the test takes for not checked.
    QTest::newRow("line lost in the second record") << joinLines(lines.mid(0, 600) + lines.mid(601))
                                                    << Problem::BadNumber << qint64(1) << qint64(0);
    // The count 0 lets one record through, and the lines from 487 on, the second record, are too
    // many. The first game is kept.
    QTest::newRow("more records than the count allows")
        << with(1, "0") << Problem::ExtraLines << qint64(1) << qint64(487);
    // The count holds the 13 built-in slots beside the games: the two records make at most 15, so
    // 16 is a list one record short, which must not read as whole.
    QTest::newRow("count one above the records")
        << with(1, "16") << Problem::MissingRecords << qint64(2) << qint64(948);
    // 3 << 20 is 3,145,728 bytes without a line end. The reader has to give up at its limit and
    // not collect the line to its end.
    QTest::newRow("endless line") << QByteArray("2\n15\n") + QByteArray(3 << 20, 'x')
                                  << Problem::LineTooLong << qint64(0) << qint64(3);
    // The 600,000 bytes are not UTF-8 and count twice, as 1,200,000. That is over the limit,
    // though the line takes far less room in this file.
    QTest::newRow("line too long once written")
        << QByteArray("2\n15\n") + QByteArray(600000, '\xff') + '\n'
        << Problem::LineTooLong << qint64(0) << qint64(3);
}

void TestGamesList::badInput()
{
    QFETCH(QByteArray, content);
    QFETCH(Problem, problem);
    QFETCH(qint64, recordsRead);
    QFETCH(qint64, line);

    putFile(listPath(), content);
    mvtest::RecordingSink sink;
    const data::GamesListReadResult result = data::commitGamesList(data::readChosenGamesList());
    QCOMPARE(result.status, ReadStatus::Damaged);
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.recordsRead, recordsRead);
    // 0 in a row means that the line is not fixed by the case; it is not a line number, as the
    // reader counts from 1.
    if (line > 0)
        QCOMPARE(result.line, line);
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(sink.messages.first().startsWith(
        QStringLiteral("The games list could not be read completely.")));
    QVERIFY(App.DontSaveGames);
    // The games before the damage are there; nothing else is in use.
    QCOMPARE(App.NumberOfGames, recordsRead > 0 ? 13 + recordsRead : 0);
    if (recordsRead > 0)
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Commander Keen 4"));

    // Quitting or opening the copies sheet saves; the damaged file stays as it is.
    const data::GamesListSaveResult saved = data::saveGamesList();
    // The reason differs between the rows, NothingToSave without games and Blocked with some, so
    // just the failure to save is checked.
    QVERIFY(!saved.saved());
    QVERIFY(!App.GamesHasBeenSaved);
    QCOMPARE(fileBytes(listPath()), content);
}

void TestGamesList::damagedListKeepsGamesBeforeTheDamage()
{
    QList<QByteArray> lines = linesOf(fixture("gameslist-two-games.MvGamesX64"));
    // The second record's protected-mode cycles share, a number.
    const qsizetype cpu = lines.lastIndexOf("CPU settings");
    // Pins the place of the section in the second record, so that a change of the fixture fails
    // here and not at the next line with an unclear error.
    QCOMPARE(cpu, 672);
    lines[cpu + 13] = "not a number";
    const QByteArray damaged = joinLines(lines);
    putFile(listPath(), damaged);
    mvtest::RecordingSink sink;
    const data::GamesListReadResult result = data::commitGamesList(data::readChosenGamesList());
    QCOMPARE(result.status, ReadStatus::Damaged);
    QCOMPARE(result.recordsRead, 1);
    // Names the member whose line could not be read, for the message; the name itself is not fixed
    // here.
    QVERIFY(!result.member.isEmpty());
    QCOMPARE(App.NumberOfGames, 14);
    QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Commander Keen 4"));
    QVERIFY(!slotAt(14).GameHasBeenDeleted);
    QVERIFY(sink.messages.first().contains(QStringLiteral("1 game")));

    // A copy may still be saved; the list itself is kept.
    QCOMPARE(data::saveGamesList(data::GamesListFile::ChosenCopy).status, SaveStatus::SavedCopy);
    // The copy went to a file of its own. Writing it neither lifts the ban on the list nor touches
    // its bytes, so the second game, still in the damaged file, is not lost.
    QCOMPARE(fileBytes(listPath()), damaged);
    QVERIFY(QFileInfo::exists(listPath(QStringLiteral("User's Games8 Copy.MvGamesX64"))));
}

void TestGamesList::readAheadTakenOnlyAsTheListIsNow_data()
{
    // The list when the reading ahead begins, and what stands there when the start reads it; the
    // layout names the reading is begun with, and those in use when it is taken.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<LayoutNames>("namesAhead");
    QTest::addColumn<LayoutNames>("namesNow");
    QTest::addColumn<bool>("taken");
    const QByteArray list = fixture("gameslist-two-games.MvGamesX64");
    QList<QByteArray> lines = linesOf(list);
    const qsizetype title = lines.indexOf("Commander Keen 4");
    // Also guards the next line, since indexOf gives -1 for a text it does not find.
    QVERIFY(title > 0);
    lines[title] = "Commander Keen 4: Secret of the Oracle";
    const QByteArray retitled = joinLines(lines);
    // Built on the list with the new title, so this one differs from the original in two places.
    // The damage is in the second record, and the first game can still be read.
    lines[lines.lastIndexOf("CPU settings") + 13] = "not a number";
    const QByteArray damaged = joinLines(lines);
    QList<QByteArray> newerLines = linesOf(list);
    newerLines[0] = "3";
    const QByteArray newer = joinLines(newerLines);
    using enum LayoutNames;
    // The same bytes in both columns mean that the file is not written again in between, so its
    // stamp on the disk stays the same.
    QTest::newRow("unchanged") << list << list << None << None << true;
    QTest::newRow("replaced meanwhile") << list << retitled << None << None << false;
    // A null array stands for no file at all; putNow in the test removes the list for it.
    QTest::newRow("removed meanwhile") << list << QByteArray() << None << None << false;
    // A reading ahead is handed over just for a list read whole. For a damaged or newer one it is
    // given up and the start reads the file itself, which then tells the user once.
    QTest::newRow("damaged") << damaged << damaged << None << None << false;
    QTest::newRow("newer") << newer << newer << None << None << false;
    QTest::newRow("the same names") << list << list << German << German << true;
    // The records were read with an empty table, and their layouts hold the stored names. The
    // session shows German names by now, so the reading no longer fits and is dropped.
    QTest::newRow("layout names made meanwhile") << list << list << None << German << false;
    QTest::newRow("names of another language now") << list << list << German << Other << false;
}

void TestGamesList::readAheadTakenOnlyAsTheListIsNow()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, now);
    QFETCH(LayoutNames, namesAhead);
    QFETCH(LayoutNames, namesNow);
    QFETCH(bool, taken);
    const auto putNow = [&now] {
        // Tells null from empty: an empty array that is not null would be written as an empty
        // file, which is another case than a missing one.
        if (now.isNull())
            QFile::remove(listPath());
        else
            putFile(listPath(), now);
    };

    // What the start reads without a reading ahead.
    putNow();
    // Set after putNow and before the reading, because the records take their layout names as they
    // are read.
    App.KeyboardLayoutNames = layoutNames(namesNow);
    std::optional<mvtest::RecordingSink> sink;
    // The sink is optional so that it can be dropped and made anew between the two runs; each run
    // then has its own messages and the lists can be compared.
    sink.emplace();
    const data::GamesListReadResult expected = data::commitGamesList(data::readChosenGamesList());
    const QStringList expectedMessages = sink->messages;
    const std::vector<GameSlot> expectedGames = App.Games;
    const bool expectedDontSave = App.DontSaveGames;
    // The stamp kept in App is that of the file just read, or that of a missing file. A later save
    // compares by it whether somebody else changed the list.
    QCOMPARE(App.GamesListOnDisk, data::fileStampOf(listPath()));
    sink.reset();
    // Also forgets the layout names and the games of the comparison run, so that the second run
    // cannot pass with what the first one left.
    freshState();

    putFile(listPath(), before);
    sink.emplace();
    // Started on the list as it stood before and with the names known at that time; the file and
    // the names may both change before it is taken below.
    data::readGamesListAhead(layoutNames(namesAhead));
    // A list written again is another file, even with the same bytes.
    if (now != before)
        putNow();
    App.KeyboardLayoutNames = layoutNames(namesNow);
    // Gives nothing when file or names no longer match what was read. The names are handed in
    // because the file's stamp cannot tell that they changed.
    std::optional<data::GamesListRead> ahead
        = data::takeGamesListReadAhead(App.KeyboardLayoutNames);
    QCOMPARE(ahead.has_value(), taken);
    // Just as the start does it: the reading ahead if there is one, else a reading now. From here
    // on both ways have to look the same, in messages, status, games and flags.
    const data::GamesListReadResult result
        = data::commitGamesList(ahead ? std::move(*ahead) : data::readChosenGamesList());
    // Told as often as without the reading ahead: once for a list not read whole.
    QCOMPARE(sink->messages, expectedMessages);
    QCOMPARE(result.status, expected.status);
    QCOMPARE(result.recordsRead, expected.recordsRead);
    QVERIFY(App.Games == expectedGames);
    // The file the session read is the one there now.
    QCOMPARE(App.GamesListOnDisk, data::fileStampOf(listPath()));
    QCOMPARE(App.DontSaveGames, expectedDontSave);
    // Taken once: a later reading reads the file again.
    QVERIFY(!data::takeGamesListReadAhead(App.KeyboardLayoutNames));
}

void TestGamesList::readAheadBegunBeforeTheLayoutNames_data()
{
    // The names the records are let go with, if any, and whether the reading is then taken with
    // the German names.
    QTest::addColumn<std::optional<LayoutNames>>("letGoWith");
    QTest::addColumn<bool>("taken");
    // Let go with the names that are in use later, the records are read on the thread and fit when
    // they are taken.
    QTest::newRow("records let go") << std::optional(LayoutNames::German) << true;
    // Taking the reading lets its records go, with the names it is taken with.
    QTest::newRow("taken while held") << std::optional<LayoutNames>() << true;
    // The records were read with names other than the ones in use at the end, so the finished
    // reading is refused and the test ends without committing it.
    QTest::newRow("let go with other names") << std::optional(LayoutNames::Other) << false;
}

void TestGamesList::readAheadBegunBeforeTheLayoutNames()
{
    QFETCH(std::optional<LayoutNames>, letGoWith);
    QFETCH(bool, taken);
    // The program begins reading before its texts and layout names are there; the records wait
    // for them, so the reading is taken and its layouts have the names shown.
    putFile(listPath(), fixture("gameslist-two-games.MvGamesX64"));
    App.KeyboardLayoutNames = germanLayoutNames();
    const data::GamesListReadResult expected = data::commitGamesList(data::readChosenGamesList());
    QVERIFY(expected.ok());
    const std::vector<GameSlot> expectedGames = App.Games;
    // Makes sure that the list really shows a German name. Otherwise the comparison at the end
    // would also pass for a reading that had waited for no names at all.
    QVERIFY(std::any_of(expectedGames.begin(), expectedGames.end(), [](const GameSlot &g) {
        return g.kbdlayout == QStringLiteral("Deutschland (Standard)");
    }));
    // Takes the layout names out of App again, so the reading below begins without them.
    freshState();

    data::readGamesListAheadOfItsNames();
    // The reading waits for its records as long as they are held: a moment later, long enough to
    // read the whole list, it is still under way.
    QTest::qWait(50);
    QVERIFY(data::gamesListReadAheadUnderWay());
    QVERIFY(data::gamesListReadAheadWaiting());
    // Rows without a value skip this part and take the reading while its records are still held.
    if (letGoWith) {
        data::letReadAheadReadRecords(layoutNames(*letGoWith));
        // Read to its end, the reading still waits to be taken.
        QTRY_VERIFY(!data::gamesListReadAheadUnderWay());
        QVERIFY(data::gamesListReadAheadWaiting());
    }
    App.KeyboardLayoutNames = germanLayoutNames();
    std::optional<data::GamesListRead> ahead
        = data::takeGamesListReadAhead(App.KeyboardLayoutNames);
    // Taking it ends the waiting in either case, also when the reading is refused for its names.
    QVERIFY(!data::gamesListReadAheadWaiting());
    QCOMPARE(ahead.has_value(), taken);
    if (!ahead)
        return;
    QVERIFY(data::commitGamesList(std::move(*ahead)).ok());
    // The names reached the records although the reading had begun without them: the slots equal
    // those of a reading begun with the names in place.
    QVERIFY(App.Games == expectedGames);
}

void TestGamesList::noListNoChange()
{
    putFile(listPath(), fixture("gameslist-two-games.MvGamesX64"));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    const std::vector<GameSlot> before = App.Games;
    // Set on purpose, to see that a missing list does not clear it. Only a list read whole allows
    // saving again.
    App.DontSaveGames = true;
    QFile::remove(listPath());
    mvtest::RecordingSink sink;
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::NotFound);
    QCOMPARE(App.NumberOfGames, 29);
    QVERIFY(App.DontSaveGames);
    QVERIFY(App.Games == before);

    // A folder in the list's place is no list either.
    QDir().mkpath(listPath());
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::NotFound);
    // The third way of having no list: the folder itself is missing. All three give NotFound
    // without a message, and the games in memory stay.
    QDir(data::gamesListFolder()).removeRecursively();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::NotFound);
    QVERIFY(sink.messages.isEmpty());
}

void TestGamesList::readTellsTheListenersOnce()
{
    // Watches the two signals apart: one for the games taken as a whole, one for a single slot.
    QSignalSpy reset(&AppEvents::instance(), &AppEvents::gamesListReset);
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

    // No list: nothing was replaced.
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::NotFound);
    QCOMPARE(reset.count(), 0);

    // A list read whole replaces the games once, never game by game.
    putFile(listPath(), fixture("gameslist-two-games.MvGamesX64"));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(reset.count(), 1);
    // A signal for each slot would make a view work 29 times for this list, where one reset does.
    QCOMPARE(changed.count(), 0);
    // Reading marks no file for saving.
    QVERIFY(!App.NowSaveToolbox);
}

void TestGamesList::roundTripEveryValue()
{
    // The number in use is set before growForNumberOfGames(), which takes no argument, and the
    // slots are filled after it, so that there is room up to slot 17.
    App.NumberOfGames = 17;
    data::growForNumberOfGames();
    for (int s = 14; s <= 17; ++s)
        fillEverything(slotAt(s), s);
    // Filled and then flagged: the record has to be left out in spite of all its values, and the
    // games after it move up by one slot when the list is read.
    slotAt(15).GameHasBeenDeleted = true;
    // Values the list does not carry.
    slotAt(14).cddrive = {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")};
    slotAt(16).GLShader = QStringLiteral("crt");
    slotAt(17).Nicirq = QStringLiteral("10");
    slotAt(17).ImgDrvNmbr = {1, 2, 3, 4};
    App.CDioctl = true;
    // Copied before the save, because the next check asks whether saving changed a slot. It does
    // so for values out of range alone, and there are none here.
    const std::vector<GameSlot> written = App.Games;

    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    const QByteArray first = fileBytes(listPath());
    QVERIFY(App.Games == written);

    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // 17 slots in use less the flagged one give the count 16, and reading adds 14.
    QCOMPARE(App.NumberOfGames, 16 + 14);
    QVERIFY(App.CDioctl);
    // The BIOS units are not in the list: each drive gets its own again (A: 0, C: 0, D: 1).
    QCOMPARE(slotAt(16).ImgDrvNmbr, (std::array<qint64, 4> {0, 0, 1, 0}));
    QCOMPARE(withoutUnstoredValues(slotAt(14)), withoutUnstoredValues(written[14]));
    // Slot 15 now holds what was game 16, and slot 16 what was game 17, since the flagged game
    // left no gap in the file. The index into written is the old slot number.
    QCOMPARE(withoutUnstoredValues(slotAt(15)), withoutUnstoredValues(written[16]));
    QCOMPARE(withoutUnstoredValues(slotAt(16)), withoutUnstoredValues(written[17]));
    QVERIFY(slotAt(17).GameHasBeenDeleted);

    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    // The second file equals the first although the flagged game is gone from memory: the count is
    // again 30 - 14 = 16, and each value is written in the form it was read from.
    QCOMPARE(fileBytes(listPath()), first);
}

void TestGamesList::readingOverSlotsLeavesNothingOfTheOldGame()
{
    putFile(listPath(), fixture("gameslist-two-games.MvGamesX64"));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // The result of reading over empty slots, to measure the second reading by.
    const std::vector<GameSlot> readIntoEmptySlots = App.Games;

    // The list read again over other games, as when a games-list document is opened.
    freshState();
    App.NumberOfGames = 16;
    data::growForNumberOfGames();
    // One game more than the list has, with all its values set. Slots 14 and 15 are read over, and
    // slot 16 has no record and has to be emptied.
    for (int s = 14; s <= 16; ++s)
        fillEverything(slotAt(s), s);
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // These are members for which the record has no line: the AUTOEXEC and description lines
    // behind the last one in use, and the image of a drive without one. Reading has to empty them
    // itself, since no line of the file does.
    QCOMPARE(slotAt(14).Autoexec[3], QString());
    QCOMPARE(slotAt(14).GameDescription[30], QString());
    QCOMPARE(slotAt(15).ImgMntHdd[0], QString());
    QCOMPARE(slotAt(15).Mntpnt1, QString());
    // Slot by slot up to the number in use, 29, so that a failure names the comparison; this takes
    // in slot 16, which held a third game before.
    for (qint64 s = 0; s <= App.NumberOfGames; ++s)
        QCOMPARE(slotAt(s), readIntoEmptySlots[std::size_t(s)]);
}

void TestGamesList::valuesAreKeptOnOneLine()
{
    App.NumberOfGames = 15;
    data::growForNumberOfGames();
    GameSlot &g = slotAt(14);
    // A line feed written as it is would make two lines of one value and push the rest of the
    // record down by one. The next game's title, checked at the end, would then no longer be
    // found.
    g.GameTitle = QStringLiteral("Two\nlines");
    g.GameDescrCount = 1;
    // A CRLF becomes one space and not two, and the tab becomes a space as well: "a b c".
    g.GameDescription[0] = QStringLiteral("a\r\nb\tc");
    // The space after the escape also ends it: "\x07b" would be read as one character, since b is
    // a hex digit.
    g.Autoexec[0] = QStringLiteral("echo \x07 bell");
    g.Drivepathes[1] = QStringLiteral("~/Games/\rOdd");
    // The line separator U+2028 is no line end in the file, but it breaks a line where the text is
    // shown, and it is replaced by a space like the others.
    g.GameParamsText[2] = QStringLiteral("-a\u2028-b");
    slotAt(15).GameTitle = QStringLiteral("Next game");
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    const QByteArray bytes = fileBytes(listPath());
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(!bytes.contains('\t'));
    QVERIFY(!bytes.contains('\x07'));

    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Two lines"));
    QCOMPARE(slotAt(14).GameDescription[0], QStringLiteral("a b c"));
    // The control character is taken out without a space in its place, so the two spaces that
    // stood on either side of it are now next to each other.
    QCOMPARE(slotAt(14).Autoexec[0], QStringLiteral("echo  bell"));
    QCOMPARE(slotAt(14).Drivepathes[1], QStringLiteral("~/Games/ Odd"));
    QCOMPARE(slotAt(14).GameParamsText[2], QStringLiteral("-a -b"));
    QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Next game"));
}

void TestGamesList::textIsUtf8WithLineFeeds()
{
    App.NumberOfGames = 14;
    data::growForNumberOfGames();
    slotAt(14).GameTitle = QStringLiteral("Übergame – Straße 日本");
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    const QByteArray bytes = fileBytes(listPath());
    QVERIFY(bytes.contains(QStringLiteral("Übergame – Straße 日本").toUtf8()));
    QVERIFY(!bytes.contains('\r'));
    // The revision, the count of 14 slots with none flagged, and then the first line of the
    // record, which is empty because this game has nothing but a title.
    QVERIFY(bytes.startsWith("2\n14\n\n"));
    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Übergame – Straße 日本"));

    // Bytes that are not UTF-8 are kept one character each rather than replaced.
    QList<QByteArray> lines = linesOf(bytes);
    // Searched by the encoded bytes, since the lines are bytes; the check that follows keeps -1
    // from being used as an index.
    const int titleLine = int(lines.indexOf(QStringLiteral("Übergame – Straße 日本").toUtf8()));
    QVERIFY(titleLine > 0);
    // 0x8E can stand in UTF-8 only after a leading byte, and "f" is none, so the line as a whole
    // is not UTF-8.
    lines[titleLine] = "Caf\x8e";
    putFile(listPath(), joinLines(lines));
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // Each byte becomes the character of the same number, as in Latin-1, so the title has four
    // characters, the last one U+008E. A replacement character would lose which byte it was.
    QCOMPARE(slotAt(14).GameTitle, QString::fromLatin1("Caf\x8e"));
}

void TestGamesList::writerKeepsValuesInRange()
{
    App.NumberOfGames = 15;
    data::growForNumberOfGames();
    GameSlot &g = slotAt(14);
    g.GameTitle = QStringLiteral("Ranges");
    // -1 and 2 are allowed and stay; 3 is above the range and becomes 0, not the nearest value 2.
    g.UsecdNmbr = {3, 2, -1};
    g.GameDescrCount = 35;
    g.MountRamdiskAsDrive = QStringLiteral("3");
    // Slot 0 is no game and has no record in the list, yet its letter is put right along with
    // those of the games.
    slotAt(0).MountRamdiskAsDrive = QStringLiteral("5");
    slotAt(15).GameTitle = QStringLiteral("Other");
    slotAt(15).MountRamdiskAsDrive = QStringLiteral("D");
    slotAt(15).MaxCpuCycles = 2;
    slotAt(15).cpucycling = 1;

    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    // The slots are checked right after the save, before anything is read: the writer corrects
    // them in memory too, so that session and file agree.
    QCOMPARE(g.UsecdNmbr, (std::array<qint64, 3> {0, 2, -1}));
    QCOMPARE(g.GameDescrCount, 30);
    QCOMPARE(g.MountRamdiskAsDrive, QStringLiteral("R"));
    QCOMPARE(slotAt(0).MountRamdiskAsDrive, QStringLiteral("R"));
    QCOMPARE(slotAt(15).MountRamdiskAsDrive, QStringLiteral("D"));

    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(slotAt(14).UsecdNmbr, (std::array<qint64, 3> {0, 2, -1}));
    QCOMPARE(slotAt(14).GameDescrCount, 30);
    QCOMPARE(slotAt(14).MountRamdiskAsDrive, QStringLiteral("R"));
    // Read back: the cycles maximum is at least 3, an empty EMS word follows the EMS switch.
    QCOMPARE(slotAt(15).MaxCpuCycles, 3);
    // The slot was saved with an empty word and the switch off, so the word read back is "false".
    QCOMPARE(slotAt(15).MemEmsStr, QStringLiteral("false"));
    QCOMPARE(slotAt(15).PCSpeakerStr, QStringLiteral("false"));
}

void TestGamesList::autoexecCount_data()
{
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("linesAfterCount");

    // No line in use has the count 0 and, unlike all the other rows, no line after it.
    QTest::newRow("none") << QList<int> {} << QByteArray("0") << 0;
    QTest::newRow("three packed") << QList<int> {0, 1, 2} << QByteArray("3") << 4;
    QTest::newRow("gap after line 0") << QList<int> {0, 5} << QByteArray("6") << 7;
    QTest::newRow("only the last") << QList<int> {30} << QByteArray("30") << 31;
    QList<int> all;
    for (int i = 0; i <= 30; ++i)
        all << i;
    QTest::newRow("all 31") << all << QByteArray("30") << 31;
}

void TestGamesList::autoexecCount()
{
    QFETCH(QList<int>, used);
    QFETCH(QByteArray, count);
    QFETCH(int, linesAfterCount);

    App.NumberOfGames = 14;
    data::growForNumberOfGames();
    GameSlot &g = slotAt(14);
    g.GameTitle = QStringLiteral("Autoexec");
    for (int i : used)
        g.Autoexec[i] = QStringLiteral("line %1").arg(i);
    // Copied before the save and compared after the reading, so the lines have to come back at
    // their own places and not merely in their order.
    const std::array<SlotText, 31> expected = g.Autoexec;
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);

    const QList<QByteArray> lines = linesOf(fileBytes(listPath()));
    const int title = int(lines.indexOf("AUTOEXEC settings"));
    QVERIFY(title > 0);
    // The count stands three lines below the section's title. The lines follow it directly, and
    // the next section's title marks their end, which is how the next check proves their number.
    QCOMPARE(lines[title + 3], count);
    QCOMPARE(lines[title + 4 + linesAfterCount], QByteArray("Other settings"));

    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    QCOMPARE(slotAt(14).Autoexec, expected);
}

void TestGamesList::keyboardNameConversion_data()
{
    QTest::addColumn<int>("games");
    // The two sizes take two ways through the writer. Both have to convert the names, and both
    // have to keep the last game's layout, even when the games are not composed in order.
    QTest::newRow("composed one after the other") << 2;
    QTest::newRow("composed on threads") << 80;
}

void TestGamesList::keyboardNameConversion()
{
    QFETCH(int, games);
    // Gives 13 + 2 = 15 or 13 + 80 = 93, an odd slot in both rows, so that the last game gets
    // "Portugal" in the loop below.
    const qint64 last = core::kLastIncludedSlot + games;
    const auto fill = [last](const char *germany) {
        App.NumberOfGames = last;
        QVERIFY(data::growForNumberOfGames());
        for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
            // Even slots get the German layout, under the name the caller gives, and odd ones the
            // layout whose two names are the same.
            slotAt(s).GameTitle = QStringLiteral("Game %1").arg(s);
            // The last game's layout is the one whose stored name is kept.
            slotAt(s).kbdlayout = s % 2 ? QStringLiteral("Portugal") : QString::fromUtf8(germany);
        }
    };
    const auto layoutsRead = [last] {
        QStringList layouts;
        for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s)
            layouts << slotAt(s).kbdlayout.toString();
        return layouts;
    };
    // The list as a program without names writes it, its slots holding the stored names.
    fill("Germany (Standard)");
    // Saved without a table of names, this file is the measure for the one saved with the table
    // further down.
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    const QByteArray stored = fileBytes(listPath());
    const QStringList storedLayouts = layoutsRead();

    freshState();
    // Set after freshState(), which would clear it, and before the slots are filled with the shown
    // names.
    App.KeyboardLayoutNames = germanLayoutNames();
    fill("Deutschland (Standard)");
    const QStringList shownLayouts = layoutsRead();
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    // The file holds the stored names alone, byte for byte as without names.
    QCOMPARE(fileBytes(listPath()), stored);
    // Keeps the stored name of the last game's layout, slot 15 or 93, whatever thread composed
    // that game.
    QCOMPARE(App.KeybEnglName, QStringLiteral("Portugal"));
    // Showing the names stays with the slot; saving does not change it.
    QCOMPARE(layoutsRead(), shownLayouts);

    // Read back by the names in use, and as stored without names.
    for (const bool named : {true, false}) {
        freshState();
        if (named)
            App.KeyboardLayoutNames = germanLayoutNames();
        // The same file is read twice, with and without the table; what differs afterwards comes
        // from the names in App and not from the bytes.
        QVERIFY(data::commitGamesList(data::readChosenGamesList()).ok());
        QCOMPARE(layoutsRead(), named ? shownLayouts : storedLayouts);
    }
}

void TestGamesList::deletedAndUntitledGamesAreLeftOut()
{
    App.NumberOfGames = 20;
    data::growForNumberOfGames();
    for (qint64 s = 14; s <= 20; ++s)
        slotAt(s).GameTitle = QStringLiteral("Game %1").arg(s);
    // Three kinds of slots that are left out: a game flagged before, a game without a title, and a
    // built-in slot without a title. The save flags the last two itself.
    slotAt(16).GameHasBeenDeleted = true;
    slotAt(18).GameTitle.clear();
    slotAt(3).GameTitle.clear();
    const data::GamesListSaveResult saved = data::saveGamesList();
    QCOMPARE(saved.status, SaveStatus::Saved);
    // Of the seven slots 14 to 20, slots 16 and 18 are left out, which leaves five records. Slot 3
    // lowers the count in the header but has no record anyway.
    QCOMPARE(saved.recordsWritten, 5);
    QVERIFY(slotAt(18).GameHasBeenDeleted);
    QVERIFY(slotAt(3).GameHasBeenDeleted);
    const QList<QByteArray> lines = linesOf(fileBytes(listPath()));
    QCOMPARE(lines[0], QByteArray("2"));
    // 20 slots in use, three of them flagged.
    QCOMPARE(lines[1], QByteArray("17"));
    QVERIFY(!lines.contains("Game 16"));
    QVERIFY(lines.contains("Game 20"));

    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // The count 17 and the 14 added by reading.
    QCOMPARE(App.NumberOfGames, 31);
    // The games left, 14, 15, 17, 19 and 20, take the slots 14 to 18 in that order.
    QCOMPARE(slotAt(16).GameTitle, QStringLiteral("Game 17"));
    QCOMPARE(slotAt(18).GameTitle, QStringLiteral("Game 20"));
}

void TestGamesList::nothingToSave()
{
    App.NumberOfGames = 0;
    // With no slot in use no file is written at all, not even an empty list. A list already on the
    // disk is thereby kept from being replaced by nothing.
    QCOMPARE(data::saveGamesList().status, SaveStatus::NothingToSave);
    QVERIFY(!QFileInfo::exists(listPath()));
    QVERIFY(!App.GamesHasBeenSaved);

    // Only built-in slots: the header alone.
    App.NumberOfGames = 13;
    // The built-in slots are counted but get no records, so 13 slots in use make a list of two
    // lines. It differs from the case above, where nothing is written.
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    QCOMPARE(fileBytes(listPath()), QByteArray("2\n13\n"));
}

void TestGamesList::failedWriteIsReported()
{
    App.NumberOfGames = 14;
    data::growForNumberOfGames();
    slotAt(14).GameTitle = QStringLiteral("Kept");
    // Something that is not a file stands where the list goes.
    QDir().mkpath(listPath() + QStringLiteral("/inside"));
    // The path of the list is now a folder with another one inside it, so no file can be put in
    // its place by renaming.
    mvtest::RecordingSink sink;
    const data::GamesListSaveResult saved = data::saveGamesList();
    QCOMPARE(saved.status, SaveStatus::Failed);
    QVERIFY(!saved.error.isEmpty());
    QVERIFY(!App.GamesHasBeenSaved);
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(sink.messages.first().startsWith(
        QStringLiteral("IOException\n\nSubprogram: 'app.SaveGames80'")));
    // The folder is still there: a failed save does not clear away what stands in its way.
    QVERIFY(QFileInfo(listPath()).isDir());
}

// A text whose line would be longer than the reader takes (a description of block characters,
// three bytes each in UTF-8) is not written: the save says so, names the game, and the list on
// disk stays as it was, so that the next start reads it whole; also when the games before it
// filled blocks that were written already. At the longest that fits, the list is written and
// read back.
void TestGamesList::listItsReaderRefusesIsNotWritten_data()
{
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<int>("gamesBefore");
    QTest::addColumn<bool>("written");
    QTest::newRow("longest that fits") << data::kLongestTextThatFits << 1 << true;
    // The character takes three bytes in UTF-8, so the text comes to 1,200,000 bytes, and the
    // limit lies below that. The count of characters alone would not show it.
    QTest::newRow("400,000 blocks") << qsizetype(400000) << 1 << false;
    QTest::newRow("400,000 blocks after 400 games") << qsizetype(400000) << 400 << false;
}
void TestGamesList::listItsReaderRefusesIsNotWritten()
{
    QFETCH(qsizetype, characters);
    QFETCH(int, gamesBefore);
    QFETCH(bool, written);
    // The game with the long text is the last one: slot 15 after one game, slot 414 after 400.
    const int blocksSlot = 14 + gamesBefore;
    App.NumberOfGames = blocksSlot;
    data::growForNumberOfGames();
    for (int s = 14; s < blocksSlot; ++s)
        fillEverything(slotAt(s), s);
    slotAt(14).GameTitle = QStringLiteral("First");
    slotAt(blocksSlot).GameTitle = QStringLiteral("Blocks");
    // First a save with a short text, so that there is a whole list on the disk which the refused
    // save has to leave alone.
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    const QByteArray before = fileBytes(listPath());
    // 3 << 19 is 1,572,864 bytes. Beyond that size the writer has handed over blocks before it
    // reaches the last game, which is the case the row with 400 games is for.
    QVERIFY(before.size() > (gamesBefore > 1 ? 3 << 19 : 0));

    // U+2588 is a single UTF-16 unit, so the string's length equals the number of characters; the
    // check after the reading counts the same units.
    slotAt(blocksSlot).GameDescription[1] = QString(characters, QChar(0x2588));
    slotAt(blocksSlot).GameDescrCount = 1;
    // Cleared because the first save set it; otherwise the check for the failed save would look at
    // the old value.
    App.GamesHasBeenSaved = false;
    mvtest::RecordingSink sink;
    const data::GamesListSaveResult saved = data::saveGamesList();
    // Composes the same list without writing it. It is done after the save in all rows and must
    // come to the same verdict.
    const data::ComposedGamesList composed = data::composeGamesListForSaving();
    if (written) {
        QCOMPARE(saved.status, SaveStatus::Saved);
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(composed.write);
        QVERIFY(composed.refusal.isEmpty());
        freshState();
        QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
        QCOMPARE(slotAt(blocksSlot).GameDescription[1].countUtf16Units(), characters);
        return;
    }
    QCOMPARE(saved.status, SaveStatus::Failed);
    QVERIFY(!App.GamesHasBeenSaved);
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(sink.messages.first().contains(QStringLiteral("\"Blocks\"")));
    QCOMPARE(fileBytes(listPath()), before);
    // No half-written file stays beside the list either, though blocks had been handed over before
    // the save was given up.
    QCOMPARE(core::SaveFile::leftOverFiles(data::gamesListFolder()), QStringList());
    // The save of a quiet moment refuses alike, with the same reason.
    QVERIFY(!composed.write);
    QVERIFY(composed.bytes.isEmpty());
    QCOMPARE(composed.refusal, saved.error);
    // Still the one message of the save above: composing returns its reason in refusal and shows
    // nothing itself.
    QCOMPARE(sink.messages.size(), 1);
    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // The earlier save is read whole, with this game in its slot; its long text never got into the
    // file.
    QCOMPARE(slotAt(blocksSlot).GameTitle, QStringLiteral("Blocks"));
}

// Another program puts a list where this session read and wrote its own (a backup restored):
// the next save, of the quit or of a quiet moment, asks. Reading the list there drops this
// session's list and reads that one; keeping this session's list writes it, the other kept beside
// it. The program's own saves in between ask nothing.
void TestGamesList::listChangedOnDiskIsNotWrittenOverSilently_data()
{
    QTest::addColumn<bool>("quietSave");
    QTest::addColumn<int>("answer"); // 0 read the list on the disk, 1 keep this session's
    QTest::newRow("quit save, read the other") << false << 0;
    QTest::newRow("quit save, keep ours") << false << 1;
    QTest::newRow("quiet save, read the other") << true << 0;
    QTest::newRow("quiet save, keep ours") << true << 1;
}
void TestGamesList::listChangedOnDiskIsNotWrittenOverSilently()
{
    QFETCH(bool, quietSave);
    QFETCH(int, answer);
    App.NumberOfGames = 14;
    data::growForNumberOfGames();
    slotAt(14).GameTitle = QStringLiteral("Session");
    mvtest::RecordingSink sink;
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    // A second save of the session's own list, to show that a file the program wrote itself is not
    // taken for one changed by others.
    slotAt(14).GameTitle = QStringLiteral("Session, changed");
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    QVERIFY(sink.questions.isEmpty());

    // The restored list: another game, put in place as a backup tool does.
    const QByteArray restored = fileBytes(listPath()).replace("Session, changed", "Restored game");
    const QString restoredFile = listPath() + QStringLiteral(".new");
    // Written beside the list and then renamed into its place, so the list becomes another file
    // and not the same one with new contents.
    putFile(restoredFile, restored);
    QVERIFY(QFile::remove(listPath()) && QFile::rename(restoredFile, listPath()));
    slotAt(14).GameTitle = QStringLiteral("Session, changed again");
    App.GamesHasBeenSaved = false;
    // The answer is laid ready before the save asks, for the question is put in the middle of the
    // save and answered at once.
    sink.answers = {answer};
    bool written = false;
    // The save only says that the list on the disk was chosen; reading it is the caller's.
    bool otherChosen = false;
    if (quietSave) {
        const data::ComposedGamesList composed = data::composeGamesListForSaving();
        written = composed.write;
        // Composing has asked the question already. If the list on the disk was chosen, write is
        // false and no bytes are to be put into the file.
        otherChosen = composed.listOnDiskChosen;
        if (written)
            QVERIFY(core::SaveFile::save(composed.filePath, composed.bytes).ok());
        // The file was written here and not by saveGamesList(), so App has to be told of the new
        // file. Without this the next save would find another stamp than the one it knows and ask
        // again.
        data::rememberGamesListOnDisk();
    } else {
        const SaveStatus status = data::saveGamesList().status;
        written = status == SaveStatus::Saved;
        otherChosen = status == SaveStatus::ListOnDiskChosen;
    }
    QCOMPARE(otherChosen, answer == 0);
    if (otherChosen) {
        // Nothing of this session's list was written, and it counts as saved.
        QCOMPARE(fileBytes(listPath()), restored);
        QVERIFY(App.GamesHasBeenSaved);
        // The reading replaces slot 14, whose changes the user gave up by this answer; the title
        // is checked below.
        QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    }
    QCOMPARE(sink.questions.size(), 1);
    QVERIFY(sink.questions.first().contains(QStringLiteral("changed since Morvalinth read")));
    // The name of the file in which the other list is kept when the session's own is written over
    // it. With the first answer nothing is replaced, and no such file may appear.
    const QString kept = listPath() + QStringLiteral(".changed-on-disk");
    if (answer == 0) {
        QVERIFY(!written);
        QCOMPARE(fileBytes(listPath()), restored);
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Restored game"));
        QVERIFY(!QFileInfo::exists(kept));
    } else {
        QVERIFY(written);
        QCOMPARE(fileBytes(kept), restored);
        QVERIFY(fileBytes(listPath()).contains("Session, changed again"));
    }
    // Settled: the next save asks nothing.
    slotAt(14).GameTitle = QStringLiteral("Last");
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    // Still the one question from before: whichever list was chosen, its file is the one the
    // session knows now.
    QCOMPARE(sink.questions.size(), 1);
}

void TestGamesList::bigListInBlocks()
{
    // Enough games that saving hands the list over in several blocks.
    App.NumberOfGames = 13 + 400;
    data::growForNumberOfGames();
    for (int s = 14; s <= 13 + 400; ++s) {
        // Filled by slot number, then given one text that all games share, to look at how
        // recurring texts are stored once the list is read.
        fillEverything(slotAt(s), s);
        slotAt(s).CpuCore = QStringLiteral("normal");
    }
    // Values kept in range by the writing, wherever the game stands in the list; the keyboard
    // name kept is the last game's.
    slotAt(200).UsecdNmbr = {3, 2, -1};
    // Slots in the middle and at the end, so that the corrections and the kept name do not depend
    // on a game standing in the first block.
    slotAt(201).GameDescrCount = 35;
    slotAt(13 + 400).kbdlayout = QStringLiteral("Portugal");
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    QCOMPARE(slotAt(200).UsecdNmbr, (std::array<qint64, 3> {0, 2, -1}));
    QCOMPARE(slotAt(201).GameDescrCount, 30);
    QCOMPARE(App.KeybEnglName, QStringLiteral("Portugal"));
    const QByteArray saved = fileBytes(listPath());
    // Again 1,572,864 bytes: without this check, smaller records could one day make the test run
    // through a single block and prove nothing about several.
    QVERIFY(saved.size() > 3 << 19);
    // The list composed as a whole has to match the one written in blocks byte for byte; a line
    // lost or doubled where two blocks meet would show here. The corrections above have already
    // been made in the slots, so both have the same values.
    QCOMPARE(saved, data::composeGamesList());
    const std::vector<GameSlot> written = App.Games;

    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    for (int s = 14; s <= 13 + 400; ++s)
        QCOMPARE(withoutUnstoredValues(slotAt(s)), withoutUnstoredValues(written[s]));
    // A text that many games hold alike is still each game's own.
    slotAt(14).CpuCore = QStringLiteral("dynamic");
    // Appending changes the text in place, whereas the line before replaces it. Neither may reach
    // slot 16, even if the three slots shared one text after the reading.
    slotAt(15).CpuCore.append(u'2');
    QCOMPARE(slotAt(16).CpuCore, QStringLiteral("normal"));
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    // 400 games less the two just changed. Whole lines are compared, so "normal2" does not count.
    QCOMPARE(linesOf(fileBytes(listPath())).count("normal"), 398);

    // A RAM-disk letter that is a number is put right in every game, and those after it are
    // written so; composed again, the list is the same.
    for (int s = 300; s <= 13 + 400; s += 20)
        slotAt(s).MountRamdiskAsDrive = QStringLiteral("5");
    // The letters of slots 300, 320 and so on up to 400 were set to a number, six games spread
    // over the later part of the list.
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    QCOMPARE(slotAt(400).MountRamdiskAsDrive, QStringLiteral("R"));
    QCOMPARE(fileBytes(listPath()), data::composeGamesList());

    // A device that takes nothing is no list written.
    QByteArray nowhere;
    // Opened for reading only, so each write to it fails, and the writer has to pass that on to
    // its caller.
    QBuffer readOnly(&nowhere);
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    // Qt warns about writing to such a device. The warning is expected: QTest keeps it out of the
    // log and would fail the test if it did not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!data::writeGamesListTo(readOnly));
}

void TestGamesList::bigListReadsBackWhileItsSlotsTakeTheirPages()
{
    // Enough games that their slots take their pages on threads of their own while the list's
    // bytes are read: every value comes back as it was written, none lost to the taking.
    constexpr int kGames = 2000;
    App.NumberOfGames = 13 + kGames;
    data::growForNumberOfGames();
    for (int s = 14; s <= 13 + kGames; ++s)
        fillEverything(slotAt(s), s);
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    // Kept in full, because the test looks for a value lost in any one of the 2,000 games, which a
    // sample could miss.
    const std::vector<GameSlot> written = App.Games;

    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    // At least, not exactly: reading a list adds spare slots behind the games.
    QVERIFY(App.NumberOfGames >= 13 + kGames);
    for (int s = 14; s <= 13 + kGames; ++s)
        QCOMPARE(withoutUnstoredValues(slotAt(s)), withoutUnstoredValues(written[s]));
}

void TestGamesList::recurringTextsReadBackAsWritten_data()
{
    QTest::addColumn<QStringList>("texts");

    // Texts are compared and copied eight characters at a time, hashed in words of eight bytes,
    // shared while they recur and put into blocks up to a length: texts that differ in one
    // character anywhere, of every length around those steps, must each come back as it was.
    QStringList lengths;
    // For each length one text of the same letter throughout and one with another letter at the
    // end: for 9 these are nine k, and eight k and a q. A comparison that stopped after the whole
    // steps of eight would take the two for the same text.
    for (int n : {1, 3, 4, 7, 8, 9, 15, 16, 17, 63, 64, 65, 70, 511, 512, 513, 1500})
        lengths << QString(n, u'k') << QString(n - 1, u'k') + u'q';
    QTest::newRow("lengths around the steps") << lengths;
    // Sixteen paths of 29 characters that share the first 28, as folders of many games do. The
    // difference lies beyond three whole steps of eight.
    QStringList lastCharacter;
    for (char16_t c = u'a'; c <= u'p'; ++c)
        lastCharacter << QStringLiteral("~/DOS Games/The same folder/") + QChar(c);
    QTest::newRow("differing in the last character") << lastCharacter;
    // The reverse case: the texts have the same length and the same 13 characters at the end, so
    // the first character alone tells them apart.
    QStringList firstCharacter;
    for (char16_t c = u'a'; c <= u'p'; ++c)
        firstCharacter << QChar(c) + QStringLiteral("XYZ0123456789");
    QTest::newRow("differing in the first character") << firstCharacter;
    // The accented letter stands at the 1st, 8th, 9th and 16th place: at the edges of the steps of
    // eight and just beside them. The last text is plain ASCII and equals the beginning of others,
    // so a text cut at a step would be taken for it.
    QTest::newRow("beyond ASCII at every place")
        << QStringList {QStringLiteral("\u00e9"),
                        QStringLiteral("abcdefg\u00e9"),
                        QStringLiteral("abcdefgh\u00e9"),
                        QStringLiteral("abcdefgh\u00e9ijklmnop"),
                        QStringLiteral("abcdefghijklmno\u00e9"),
                        QStringLiteral("\u65e5\u672c\u8a9e folder"),
                        QStringLiteral("abcdefgh")};
    // A byte order mark is the file's only before its first line: at the start of a value it is
    // the value's, as a text pasted from a file with one brings it.
    QTest::newRow("byte order mark at the start")
        << QStringList {QStringLiteral(u"\uFEFFDoom"), QStringLiteral(u"\uFEFF\uFEFFtwo marks"),
                        QStringLiteral(u"\uFEFF\u00e9t\u00e9"), QStringLiteral(u"mid\uFEFFdle")};
}

void TestGamesList::recurringTextsReadBackAsWritten()
{
    QFETCH(QStringList, texts);
    // Each text stands in several places of a game and in many games, in turn.
    constexpr int kGames = 40;
    // With 40 games, each text is used again by later games, even in the row with the most texts,
    // 34.
    App.NumberOfGames = 13 + kGames;
    data::growForNumberOfGames();
    for (int s = 14; s <= 13 + kGames; ++s) {
        GameSlot &g = slotAt(s);
        fillEverything(g, s);
        // Goes round the texts by slot and place together. Neighbouring places and neighbouring
        // games thus have different texts, while text(1) below stands in three places of the same
        // game.
        auto text = [&](int k) { return texts[(s + k) % texts.size()]; };
        g.GameTitle = text(0);
        g.Drivepathes[1] = text(1);
        g.Mntpnt1 = text(1);
        g.PathToGameFldr = text(1);
        g.GameDeveloper = text(2);
        g.GamePublisher = text(3);
        g.CpuCore = text(4);
        for (int i = 0; i < 5; ++i)
            g.GameDescription[std::size_t(i)] = text(5 + i);
        g.Autoexec[0] = text(2);
    }
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    const QByteArray saved = fileBytes(listPath());
    // Each stands on its lines in UTF-8, whichever way it was written.
    const QList<QByteArray> lines = linesOf(saved);
    // The titles alone go through the texts in turn, so each text appears at least 40 divided by
    // their number, rounded down: once for 34 texts, twice for 16 and ten times for 4.
    for (const QString &text : texts)
        QVERIFY2(lines.count(text.toUtf8()) >= kGames / texts.size(), qPrintable(text));
    const std::vector<GameSlot> written = App.Games;

    freshState();
    QCOMPARE(data::commitGamesList(data::readChosenGamesList()).status, ReadStatus::Read);
    for (int s = 14; s <= 13 + kGames; ++s)
        QCOMPARE(withoutUnstoredValues(slotAt(s)), withoutUnstoredValues(written[s]));
    // Writes the texts again from the slots that the reading filled, which may hold them in
    // another form than the ones set above. The bytes have to be the same.
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    QCOMPARE(fileBytes(listPath()), saved);
}

void TestGamesList::missingFolderIsMade()
{
    // Takes away the folder that init() made, so the save has to make it before it can put the
    // list there.
    QDir(data::gamesListFolder()).removeRecursively();
    App.NumberOfGames = 14;
    data::growForNumberOfGames();
    slotAt(14).GameTitle = QStringLiteral("Kept");
    QCOMPARE(data::saveGamesList().status, SaveStatus::Saved);
    QVERIFY(App.GamesHasBeenSaved);
    // With the line feeds on both sides the title has to be a line of its own.
    QVERIFY(fileBytes(listPath()).contains("\nKept\n"));
}

void TestGamesList::copiesSheetWritesAndReadsTheCopy()
{
    App.NumberOfGames = 14;
    data::growForNumberOfGames();
    slotAt(14).GameTitle = QStringLiteral("Saved as a copy");
    const data::GamesListSaveResult saved = data::saveGamesList(data::GamesListFile::ChosenCopy);
    QCOMPARE(saved.status, SaveStatus::SavedCopy);
    QCOMPARE(App.Gamesfilename, QStringLiteral("User's Games8 Copy.MvGamesX64"));
    // A copy does not count as saving the list: the flag stays false, so the quit still has the
    // list itself to save, and that file is not made here.
    QVERIFY(!App.GamesHasBeenSaved);
    QVERIFY(!QFileInfo::exists(listPath()));

    freshState();
    // Chosen again by name, as freshState() cleared it: with ChosenCopy the file read is the one
    // App.Gamesfilename names.
    App.Gamesfilename = QStringLiteral("User's Games8 Copy.MvGamesX64");
    QCOMPARE(
        data::commitGamesList(data::readChosenGamesList(data::GamesListFile::ChosenCopy)).status,
        ReadStatus::Read);
    QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Saved as a copy"));

    // No copy chosen: the list itself.
    putFile(listPath(), fixture("gameslist-two-games.MvGamesX64"));
    // An empty name means that no copy is chosen. The list itself is read then, and its name is
    // entered in App.
    App.Gamesfilename.clear();
    QCOMPARE(
        data::commitGamesList(data::readChosenGamesList(data::GamesListFile::ChosenCopy)).status,
        ReadStatus::Read);
    QCOMPARE(App.Gamesfilename, kListName);
    QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Commander Keen 4"));
}

void TestGamesList::restoreAtStartReadsTheBackupCopy_data()
{
    const QStringList v8 = data::gamesListCopyNames(core::GamesListFormat::Current);
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QString>("restored");
    // The copy of the program's own language (English here) first, wherever its form stands.
    QTest::newRow("own language's copy") << QStringList {v8[1], v8[0]} << v8[0];
    // A copy the program saved in another language is the user's games all the same.
    QTest::newRow("German copy only") << QStringList {v8[1]} << v8[1];
    // The position among the forms decides only the order. A copy under the last of the five names
    // is found as well if it is the only one there.
    QTest::newRow("last form only") << QStringList {v8[4]} << v8[4];
}

void TestGamesList::restoreAtStartReadsTheBackupCopy()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QString, restored);
    for (const QString &name : onDisk)
        putFile(listPath(name), fixture("gameslist-two-games.MvGamesX64"));
    // Without any copy found there is nothing to restore, and the order is empty; the test takes
    // the first element below only after the sizes were compared.
    QCOMPARE(data::backupCopiesInRestoreOrder({}, core::GamesListFormat::Current), QStringList());
    const QStringList order = data::backupCopiesInRestoreOrder(data::findGamesListCopies(),
                                                               core::GamesListFormat::Current);
    QCOMPARE(order.size(), onDisk.size());
    // Done as the start does it: the first copy in the order is entered as the chosen one and
    // read. The name is checked again after the commit, which must not replace it with the list's
    // own.
    App.Gamesfilename = order.constFirst();
    QCOMPARE(App.Gamesfilename, restored);
    QCOMPARE(
        data::commitGamesList(data::readChosenGamesList(data::GamesListFile::ChosenCopy)).status,
        ReadStatus::Read);
    QCOMPARE(App.Gamesfilename, restored);
    QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Prince of Persia"));
}

void TestGamesList::unsafeCopyNameIsNotRead()
{
    // The file really stands there and could be read, one folder above the games lists. So
    // NotFound comes from the name, which leads out of the folder, and not from a missing file.
    putFile(data::gamesListFolder() + QStringLiteral("/../outside.MvGamesX64"),
            fixture("gameslist-two-games.MvGamesX64"));
    App.Gamesfilename = QStringLiteral("../outside.MvGamesX64");
    QCOMPARE(
        data::commitGamesList(data::readChosenGamesList(data::GamesListFile::ChosenCopy)).status,
        ReadStatus::NotFound);
    QCOMPARE(App.NumberOfGames, 0);
}

void TestGamesList::copyNames()
{
    QCOMPARE(data::gamesListCopyNames(core::GamesListFormat::Current),
             (QStringList {QStringLiteral("User's Games8 Copy.MvGamesX64"),
                           QStringLiteral("Kopie von User's Games8.MvGamesX64"),
                           QStringLiteral("User's Games8.MvGamesX64 Kopie"),
                           QStringLiteral("User's Games8 Kopie.MvGamesX64"),
                           QStringLiteral("User's Games8.MvGamesX64 Copy")}));
    QCOMPARE(data::gamesListCopyNames(core::GamesListFormat::Previous),
             (QStringList {QStringLiteral("User's Games Copy.mv_games_x64"),
                           QStringLiteral("Kopie von User's Games.mv_games_x64"),
                           QStringLiteral("User's Games.mv_games_x64 Kopie"),
                           QStringLiteral("User's Games Kopie.mv_games_x64"),
                           QStringLiteral("User's Games.mv_games_x64 Copy")}));
    // The program writes its own copy under the first form, so that name also comes first among
    // the ones searched for.
    QCOMPARE(data::gamesListCopyFileName(),
             data::gamesListCopyNames(core::GamesListFormat::Current).first());
}

void TestGamesList::copiesAreFoundInFormOrder()
{
    const QStringList v8 = data::gamesListCopyNames(core::GamesListFormat::Current);
    const QStringList v7 = data::gamesListCopyNames(core::GamesListFormat::Previous);
    putFile(listPath(v8[3]), "2\n37\n");
    // Revision 1 with CR line ends, and the count is 5. The files are made in another order than
    // their forms, so the order of the result cannot come from the disk.
    putFile(listPath(v8[0]), "1\r5\r");
    QDir().mkpath(listPath(v8[1])); // a folder under a copy name
    // Together with the folder above and the empty file below, a copy that is not offered because
    // no count can be read from it. The search goes on past each of them.
    putFile(listPath(v8[2]), "2\nthirty\n"); // garbage
    putFile(listPath(v8[4]), QByteArray()); // empty
    // A copy of a newer revision is still offered; the finders go by name alone.
    putFile(listPath(v7[4]), "9\n21\n");

    const QList<data::GamesListCopy> found = data::findGamesListCopies();
    // Form 0 before form 3, each with the count from its second line, as it stands there.
    QCOMPARE(found, (QList<data::GamesListCopy> {{v8[0], 5}, {v8[3], 37}}));
    QVERIFY(App.GameslistCopyExists);
    // Cleared in between, to see that the second finder sets the flag by itself.
    App.GameslistCopyExists = false;
    QCOMPARE(data::findPreviousFormatListCopies(), (QList<data::GamesListCopy> {{v7[4], 21}}));
    QVERIFY(App.GameslistCopyExists);
}

void TestGamesList::noCopyLeavesFlag()
{
    QVERIFY(data::findGamesListCopies().isEmpty());
    QVERIFY(!App.GameslistCopyExists);
    // Set by hand, to show that a search without a result does not clear it. The finders only ever
    // raise the flag here, so one that finds nothing does not undo what the other one found.
    App.GameslistCopyExists = true;
    QVERIFY(data::findPreviousFormatListCopies().isEmpty());
    QVERIFY(App.GameslistCopyExists);
    // A missing folder is searched like an empty one, without copies and with the flag left as it
    // is.
    QDir(data::gamesListFolder()).removeRecursively();
    QVERIFY(data::findGamesListCopies().isEmpty());
    QVERIFY(App.GameslistCopyExists);
}

// A list read anew puts its games where it holds them: the recent games follow their games there,
// and a game the list no longer holds, or that was removed, leaves its place. Games are given as
// letters, each its title and short name, from slot 14; a small letter is a game removed.
void TestGamesList::recentGamesFollowTheListTakenAnew_data()
{
    using Places = std::array<qint64, 6>;
    QTest::addColumn<QString>("inMemory");
    QTest::addColumn<QString>("read");
    QTest::addColumn<Places>("before");
    QTest::addColumn<Places>("after");
    // Slots 14 to 17 hold A to D. The places not given are 0, which stands for an empty place.
    QTest::newRow("same places") << "ABCD"
                                 << "ABCD" << Places {15, 17} << Places {15, 17};
    // A was removed, so B, C and D move up to 14, 15 and 16. B goes from 15 to 14, D from 17 to
    // 16, and the place that named the removed A falls away.
    QTest::newRow("moved up after a removal") << "aBCD"
                                              << "BCD" << Places {15, 17, 14} << Places {14, 16};
    // The order is turned round: B from 15 to 16, C from 16 to 15 and A from 14 to 17. The order
    // of the places stays, since it is the games that moved and not their rank.
    QTest::newRow("moved by another program")
        << "ABCD"
        << "DCBA" << Places {15, 16, 14} << Places {16, 15, 17};
    // D is not in the list read and loses its place. B moves up into the first one, so no gap
    // stays between the places.
    QTest::newRow("gone from the list read") << "ABCD"
                                             << "ABC" << Places {17, 15} << Places {15};
    // With no games in memory there is nothing to follow, so the places are kept as they are, also
    // 30, which is beyond the four games read.
    QTest::newRow("nothing in memory, as at the start")
        << ""
        << "ABCD" << Places {15, 30} << Places {15, 30};
}

void TestGamesList::recentGamesFollowTheListTakenAnew()
{
    using Places = std::array<qint64, 6>;
    QFETCH(QString, inMemory);
    QFETCH(QString, read);
    QFETCH(Places, before);
    QFETCH(Places, after);
    // The same letter gives the same title and short name in memory and in the list read, and by
    // these a game is found again. A small letter gets the capital's names, so the removed game
    // differs by its flag alone.
    const auto game = [](QChar letter) {
        GameSlot g;
        g.GameTitle = QString(letter.toUpper());
        g.ProfilShortname = QString(letter.toUpper());
        g.GameHasBeenDeleted = letter.isLower();
        return g;
    };
    // 14 - 1 + 4 = 17 for four letters; with no letters 13, the built-in slots alone.
    App.NumberOfGames = core::kFirstUserGameSlot - 1 + inMemory.size();
    QVERIFY(data::growForNumberOfGames());
    for (qsizetype i = 0; i < inMemory.size(); ++i)
        slotAt(core::kFirstUserGameSlot + i) = game(inMemory.at(i));
    App.Remember = before;
    data::GamesLibrary library;
    library.kind = data::GamesLibrary::Slots::Records;
    // Makes the slots 0 to 13 first, so that the first game pushed below lands at index 14, its
    // slot number.
    library.gameSlots.resize(std::size_t(core::kFirstUserGameSlot));
    for (const QChar letter : read)
        library.gameSlots.push_back(game(letter));
    library.recordsRead = read.size();
    // Counts the built-in slots and the games without the spare slots that a list read from a file
    // gets.
    library.numberOfGames = core::kFirstUserGameSlot - 1 + read.size();
    data::GamesLibrary replaced;
    // The library is moved in. The games that were in memory are handed back through the second
    // argument and are needed for the way back below.
    data::takeGamesLibrary(std::move(library), &replaced);
    QCOMPARE(App.Remember, after);
    // Given back (a restore that could not be saved), every game still named stands where it
    // stood.
    const auto empty
        = [](const Places &places) { return std::count(places.begin(), places.end(), 0); };
    // The way back is tried only where no game lost its place, which is when both sets have the
    // same number of empty ones. A place given up cannot be found again from the library handed
    // back.
    if (!inMemory.isEmpty() && empty(after) == empty(before)) {
        data::takeGamesLibrary(std::move(replaced));
        QCOMPARE(App.Remember, before);
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// makes for it is included after the class, in the line below.
MV_TEST_MAIN(TestGamesList)
#include "tst_gameslist.moc"
