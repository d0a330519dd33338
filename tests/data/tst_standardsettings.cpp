/*
 * Checks how the standard profile's settings files are read and written, with slot 0 of the global
 * App as the profile. A typical test fills the slot, lets the writer make a file, changes lines of
 * that file by number, puts marker values in the slot, and reads the file back. The status, the
 * slot and the bytes on disk then tell what the reader or writer did. App and the preferences
 * folder are shared by the tests, so both are put back before each test function and each data
 * row. The line numbers hold only for a known number of drives with a path and a known AUTOEXEC
 * block, which is why many tests empty both first.
 */
#include <limits>

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

#include "common/RecordingSink.h"
#include "common/SettingsFixtures.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/StandardOverlayFile.h"
#include "data/StandardSettingsFile.h"

using data::SettingsFileStatus;

using mvtest::fileBytes;

namespace {

// Gives the file's lines without the empty piece that split() leaves after the last line end:
// "1\n2\n" splits into "1", "2" and "", and two lines come back. Just one piece is dropped, so an
// empty last line of the file itself still counts, as the size checks need. Carriage returns are
// not taken off.
QStringList fileLines(const QString &path)
{
    QStringList lines = QString::fromUtf8(fileBytes(path)).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Ends every line with `end`, the last one too, so that with the default end fileLines() gives the
// same list back. The file is opened without the Text flag, so the bytes of `end` go out
// unchanged. It is closed when the function returns, and a reader called next sees all of it. A
// QVERIFY that fails here leaves only this helper: the calling test goes on, already marked as
// failed.
void writeLines(const QString &path, const QStringList &lines, const char *end = "\n")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &line : lines)
        file.write(line.toUtf8() + end);
}

// The state the start-up choice reads the file over: empty slots and the built-in defaults in slot
// 0.
void freshState()
{
    // The order matters: the slots must have been sized before the defaults can go into slot 0. No
    // settings file is removed here, and tests rely on that: they write a file, call this to
    // forget what the slot held, and then read the same file.
    resetAppForTesting();
    QVERIFY(core::prepareDataFolders());
    QVERIFY(data::sizeGameSlots());
    data::applyStandardSettings(0);
}

// Every value of the standard profile that the file keeps, set to a value of its own. Drives whose
// number is in `withPath` get a path.
void fillProfile(std::initializer_list<int> withPath = {1, 3})
{
    // Needs slot 0 to be there already, so freshState() has to come first. Numbers that lie close
    // together in the layout are kept apart where possible, so that two swapped lines show up as a
    // wrong value and do not pass by chance.
    GameSlot &s = App.Games[0];
    for (int j = 0; j < 6; ++j) {
        // The six drives get 0, 1, 2, 0, 1, 2. Each path is cleared before the loop below sets
        // some, so exactly the drives in `withPath` end up with one, whatever the slot held
        // before. That number decides how long the written file is.
        s.DrivesMntType[j] = j % 3;
        s.Drivepathes[j].clear();
        // Drive 2 has no label, so one label goes through the file as an empty value and must come
        // back empty.
        s.Drivelabels[j] = j == 2 ? QString() : QStringLiteral("LABEL%1").arg(j);
    }
    for (int j : withPath)
        s.Drivepathes[j] = QStringLiteral("~/Drive %1/Games").arg(j);
    // These mount values are held once in the slot, not once for each drive. None of them is
    // empty, and the four path parts differ, so their order is checked as well.
    s.MntMinPath = QStringLiteral("~/Drive 1");
    s.Mntnumber = 2;
    s.Mntpath = {QStringLiteral("Games"), QStringLiteral("Keen"), QStringLiteral("a"),
                 QStringLiteral("b")};
    s.Mntpnt1 = QStringLiteral("~/Drive 1");
    s.Mntpnt2 = QStringLiteral("Games/Keen");
    s.OldDrivePath = QStringLiteral("~/Earlier C");
    s.MntFldrOrFileAsDriveC = 2;
    s.UseFreesize = {true, false, true};
    s.Freesize = {QStringLiteral("1"), QStringLiteral("250"), QString()};
    s.cdlowlevel = {true, false, true};
    // 2 is the highest number the writer leaves alone, and -1 shows that a negative one survives
    // the round trip too. A 3 here would be changed by the write and make the comparison with the
    // filled slot fail.
    s.UsecdNmbr = {2, -1, 1};
    App.CDioctl = true;
    s.MountToolboxDoit = true;

    s.fullscreen = true;
    s.Fulldouble = true;
    s.aspect = false;
    s.ForceScaler = true;
    s.Scalertype = QStringLiteral("hq3x");
    s.Fullresolution = QStringLiteral("1920x1080");
    s.Fensterresolution = QStringLiteral("1024x768");
    s.machinetype = QStringLiteral("vgaonly");
    s.VMemSize = 8;
    s.VMemDelay = -1;
    s.VgaBiosSizeOvrRide = 4;
    s.VgaResizeDelay = true;
    s.VgaResizeActiveDisplay = false;
    s.VgaPaletteUpd = true;
    s.CgaSnow = true;
    s.SdlOutput = QStringLiteral("openglnb");
    s.KindOfDisplay = {3, 4};
    s.GraphicsZeroToZero = 1;
    s.UseVsync = true;
    s.SDL2Renderer = QStringLiteral("opengles2");
    s.StagingRenderer = QStringLiteral("nearest");

    s.frameskip = 2;
    s.CpuCore = QStringLiteral("dynamic");
    s.CpuCyclType = QStringLiteral("fixed");
    // The rows on maximum cycles in readerLines_data() count on these 30000 fixed cycles: 80 lies
    // below them and 40000 above.
    s.cpucycling = 30000;
    s.cycledown = 15;
    s.cycleup = 25;
    s.Priority = {QStringLiteral("highest"), QStringLiteral("pause")};
    // Below the fixed cycles: the reader keeps it all the same.
    s.MaxCpuCycles = 3;
    s.CpuType = QStringLiteral("pentium_slow");
    s.CpuWeitekVar = true;
    s.CpuCyclRmDef = QStringLiteral("3000");
    s.CpuCyclPmDef = 85;
    s.CpuCyclLimit = QStringLiteral("50000");
    s.UseCyclLimit = true;
    s.UseCyclRmDef = false;
    s.UseCyclPmDef = true;

    s.Memsize = 63;
    s.MemEmsStr = QStringLiteral("emsboard");
    s.MemVar = {true, false, true};
    s.MidiMpu401 = QStringLiteral("uart");
    s.MidiDevice = QStringLiteral("fluidsynth");
    s.MidiConfig = QStringLiteral("128:0");
    s.MidiDelaysysex = true;
    s.SndBase = QStringLiteral("240");
    s.SndCard = QStringLiteral("sbpro2");
    s.SndDMA = 3;
    s.SndHDMA = 7;
    s.Sndirq = 9;
    s.gus = true;
    s.gusbase = QStringLiteral("260");
    s.gusdma1 = 1;
    s.gusirq1 = 11;
    s.gusrate = 44100;
    s.GusInstalledTo = 1;
    s.Ultradir = QStringLiteral("T:/ULTRASND");
    s.MixerRate = 48000;
    // Each channel gets its own volumes, 10 to 15 on the left and 20 to 25 on the right. The two
    // switches follow different patterns, every second and every third channel, so a switch read
    // into the wrong list or channel does not match throughout.
    for (int c = 0; c < 6; ++c) {
        s.MixerSimultan[c] = c % 2 == 0;
        s.MixerMute[c] = c % 3 == 0;
        s.MixerLeftCrnt[c] = 10 + c;
        s.MixerRightCrnt[c] = 20 + c;
    }
    s.MixerBuffersize = 2048;
    s.MixerPrebuffer = 40;
    s.OplRate = 49716;
    s.OplEmu = QStringLiteral("nuked");
    s.OplMode = QStringLiteral("opl3gold");
    s.SetGlobalRate = true;
    s.Nosound = true;
    s.PCSpeakerStr = QStringLiteral("discrete");
    s.pcrate = 32000;
    s.disney = true;
    s.tandysound = QStringLiteral("on");
    s.tandyrate = 32000;
    s.SbMixer = true;

    s.kbdlayout = QStringLiteral("Belgium");
    // The layout's name is held in App as well as in the slot. Both are set together before a
    // write, here and in roundTripEveryValue().
    App.KeybEnglName = s.kbdlayout.toString();
    s.KbdUseCodepage = true;
    s.KbdCodpage = 850;
    s.KbdCodpageString = QStringLiteral("cp850");
    s.KbdLayoutlistindex = 6;
    s.KbdNoLayout = true;
    s.KbdLayoutNmbr = 120;
    s.startmapper = true;
    s.UseScanCodes = true;
    s.Joystickautofire = true;
    s.Joystickbuttonwrap = true;
    s.Joystickswap34 = true;
    s.Joysticktimed = true;
    s.Joysticktype = QStringLiteral("fcs");
    s.MouseSensH = 150;
    s.UseMouseSensV = true;
    s.MouseSensV = -70;
    s.Autolock = true;

    s.NetipxEnabled = true;
    s.NetipxAdress = QStringLiteral("10.0.0.2");
    s.NetipxStartServer = true;
    s.NetipxConnect = true;
    s.NetipxPort = 213;
    // Each port differs from the next in nearly every value, and the three delays start at 100,
    // 200 and 300, so a value read for the wrong port or the wrong delay stands out. lineLayout()
    // relies on some of them: "mode0" opens the first port's lines, and 300 is the first port's
    // NetDsRxDelay.
    for (int p = 0; p < 5; ++p) {
        s.Netserial[p] = QStringLiteral("mode%1").arg(p);
        s.NetUseListenport[p] = p % 2 == 0;
        s.NetUseServer[p] = p % 2 == 1;
        s.NetUsePort[p] = true;
        s.NetUseNmRX[p] = p == 3;
        s.NetUseTX[p] = p == 4;
        s.NetUseDTR[p] = p == 0;
        s.NetNmRXDelay[p] = 100 + p;
        s.NetTXDelay[p] = 200 + p;
        // Port 2 has no server, so an empty name must come back empty from between two that are
        // set.
        s.NetServer[p] = p == 2 ? QString() : QStringLiteral("host%1").arg(p);
        s.NetTelnet[p] = true;
        s.NetTransparent[p] = p == 1;
        s.NetInhSocket[p] = p == 2;
        s.NetPort[p] = 23 + p;
        s.NetRealport[p] = QStringLiteral("ttyS%1").arg(p);
        s.NetListenport[p] = 5000 + p;
        s.NetStartbps[p] = 9600 * (p + 1);
        s.NetBytesize[p] = 8 - p % 2;
        s.NetParity[p] = p % 2 ? QStringLiteral("e") : QStringLiteral("n");
        s.NetStopbit[p] = 1 + p % 2;
        s.NetDsRxDelay[p] = 300 + p;
        s.NetUseDsRx[p] = p % 2 == 1;
        s.DsChoosen[p] = p;
        s.DsSelectedName[p] = QStringLiteral("ttyUSB%1").arg(p);
    }
    App.Directserialname = {QStringLiteral("ttyS0"),
                            QStringLiteral("ttyUSB0"),
                            QString(),
                            QStringLiteral("ttyACM0"),
                            QString(),
                            QString(),
                            QString(),
                            QStringLiteral("ttyS7")};
    App.DirectSerialAll = 7;
    s.GlideEnabled = true;
    s.GlideLfbStr = QStringLiteral("read");
    s.GlideSplash = true;
    s.GlideGrPortStr = QStringLiteral("600");
    s.RunAutoexec = true;
    // Every entry is emptied first, since the block's length in the file depends on the last entry
    // that holds text. Entry 1 then holds only blanks and entry 2 nothing, both ahead of entry 3:
    // neither may end the block early, and the blanks must not be trimmed.
    s.Autoexec.fill(QString());
    s.Autoexec[0] = QStringLiteral("echo one");
    s.Autoexec[1] = QStringLiteral("   ");
    s.Autoexec[3] = QStringLiteral("echo after a gap");
    s.MountRamdiskAsDrive = QStringLiteral("S");
    s.MountRamdiskDoIt = true;
    s.MountRamdiskAsType = 2;
    s.DrivesLttrSysFiles = QStringLiteral("Z");
    s.DbDateYear = 1994;
    s.DbDateMonth = 11;
    s.DbDateDay = 30;
    s.DbDateWhichToUse = 1;
    s.Pathline = QStringLiteral("C:\\UTIL");
    s.DosVerCustom = true;
    s.DosVerMajor = QStringLiteral("6");
    s.DosVerMinor = QStringLiteral("22");
    s.DosVerBug = QStringLiteral("1");
}

} // namespace

// Each case has its own file, because the preferences folder is emptied before it. A function
// whose name ends in _data only fills the table for the test of the same name; its columns are
// fetched there by name and type, so the two must be changed together.
class TestStandardSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row. A check that fails in here
    // skips that test. The folder is emptied here and not in freshState(), because tests call
    // freshState() between writing a file and reading it.
    void init()
    {
        freshState();
        QDir(data::preferencesFolderPath()).removeRecursively();
        QVERIFY(QDir().mkpath(data::preferencesFolderPath()));
    }

    void roundTripEveryValue()
    {
        fillProfile();
        GameSlot &s = App.Games[0];
        // A copy, not a reference: freshState() below sizes the slots anew, and the comparison
        // needs the values as they were before. For the same reason slot 0 is looked up again
        // afterwards, as `read`, and `s` is not used any more.
        const GameSlot filled = s;
        const bool cdioctl = App.CDioctl;
        const auto devices = App.Directserialname;
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        const QByteArray written = fileBytes(data::dosbPrefs80Path());

        freshState();
        GameSlot &read = App.Games[0];
        // Values the file does not keep: the read must leave them alone.
        read.VdCard = QStringLiteral("own card");
        read.Loadfix = 12;
        read.NicEnable = true;
        read.JoystickCircularVar = true;
        const data::SettingsFileResult result = data::readStandardSettings();
        QCOMPARE(result.status, SettingsFileStatus::Done);
        // 1 is the revision the writer puts on the file's first line.
        QCOMPARE(result.revision, qint64(1));
        // App.ReadingPrefs must be off again once the read has returned. Later tests ask the same
        // of reads that fail, so a way out of the reader that leaves it on would be noticed.
        QVERIFY(!App.ReadingPrefs);

        QCOMPARE(read.Drivepathes, filled.Drivepathes);
        QCOMPARE(read.Drivelabels, filled.Drivelabels);
        QCOMPARE(read.OldDrivePath, filled.OldDrivePath);
        QCOMPARE(read.Mntpath, filled.Mntpath);
        QCOMPARE(read.UsecdNmbr, filled.UsecdNmbr);
        QCOMPARE(read.MaxCpuCycles, filled.MaxCpuCycles);
        QCOMPARE(read.PCSpeakerStr, QStringLiteral("discrete"));
        QCOMPARE(read.pcrate, qint64(32000));
        QCOMPARE(read.kbdlayout, QStringLiteral("Belgium"));
        QCOMPARE(read.Autoexec, filled.Autoexec);
        QCOMPARE(read.MountRamdiskAsDrive, QStringLiteral("S"));
        QCOMPARE(read.NetServer, filled.NetServer);
        QCOMPARE(read.DsSelectedName, filled.DsSelectedName);
        QCOMPARE(App.CDioctl, cdioctl);
        QCOMPARE(App.Directserialname, devices);
        QCOMPARE(App.DirectSerialAll, qint64(7));
        QCOMPARE(read.VdCard, QStringLiteral("own card"));
        QCOMPARE(read.Loadfix, qint64(12));
        QVERIFY(read.NicEnable);
        QVERIFY(read.JoystickCircularVar);

        // Writing what was read gives the same file, byte for byte.
        App.KeybEnglName = read.kbdlayout.toString();
        // The second write starts from what the read left in the slot. A value that reads back
        // equal but is written in another form, or one changed while being read, shows as a
        // difference in bytes even if no line above compares it.
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), written);
    }

    void lineLayout_data()
    {
        QTest::addColumn<QList<int>>("withPath");
        QTest::addColumn<int>("autoexecLines");
        QTest::addColumn<int>("count");
        // The count written is not the number of lines that follow. A count of 0 has none after
        // it; any other count c has c + 1, for entries 0 to c. Three filled entries give count 3
        // and four lines, the last one empty. All 31 entries give count 30 and 31 lines.
        QTest::newRow("no drive, no AUTOEXEC") << QList<int>() << 0 << 0;
        QTest::newRow("drive C, three lines") << QList<int> {1} << 3 << 3;
        QTest::newRow("all six drives, all 31 lines") << QList<int> {0, 1, 2, 3, 4, 5} << 31 << 30;
    }
    void lineLayout()
    {
        QFETCH(QList<int>, withPath);
        QFETCH(int, autoexecLines);
        QFETCH(int, count);
        fillProfile({});
        GameSlot &s = App.Games[0];
        for (int j : withPath)
            s.Drivepathes[j] = QStringLiteral("/drive%1").arg(j);
        s.OldDrivePath.clear();
        s.Autoexec.fill(QString());
        for (int i = 0; i < autoexecLines; ++i)
            s.Autoexec[i] = QStringLiteral("line %1").arg(i);
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);

        const QStringList l = fileLines(data::dosbPrefs80Path());
        // n is the number of drives with a path, each of which adds eight lines, and m is the
        // length of the AUTOEXEC block. The three rows therefore give 304 + 0 + 0 = 304, 304 + 8 +
        // 4 = 316 and 304 + 48 + 31 = 383 lines.
        const int n = int(withPath.size());
        const int m = count == 0 ? 0 : count + 1;
        // Turns a line number counted from 1 into the list's index. value() gives an empty string
        // for a line that is not there, so a file that is too short fails a comparison and does
        // not stop the program.
        const auto at = [&](int line) { return l.value(line - 1); };
        QCOMPARE(l.size(), 304 + 8 * n + m);
        QCOMPARE(at(1), QStringLiteral("1"));
        // The test of n comes first because first() must not be called on an empty list. The rows
        // list their drives in rising order, so the first one tells whether drive 0 has a path.
        QCOMPARE(at(3),
                 n && withPath.first() == 0 ? QStringLiteral("/drive0")
                                            : QStringLiteral("No Drive 0"));
        // The old drive path line falls back on drive C's path, then on the placeholder.
        QCOMPARE(at(20 + 8 * n),
                 withPath.contains(1) ? QStringLiteral("/drive1")
                                      : QStringLiteral("No OldDrivePath"));
        QCOMPARE(at(21 + 8 * n), QStringLiteral("2"));
        QCOMPARE(at(34 + 8 * n), QStringLiteral("True"));
        QCOMPARE(at(36 + 8 * n), QStringLiteral("True"));
        QCOMPARE(at(54 + 8 * n), QStringLiteral("1"));
        QCOMPARE(at(58 + 8 * n), QStringLiteral("2"));
        QCOMPARE(at(66 + 8 * n), QStringLiteral("3"));
        QCOMPARE(at(75 + 8 * n), QStringLiteral("63"));
        QCOMPARE(at(128 + 8 * n), QStringLiteral("discrete"));
        QCOMPARE(at(134 + 8 * n), QStringLiteral("Belgium"));
        QCOMPARE(at(148 + 8 * n), QStringLiteral("150"));
        QCOMPARE(at(149 + 8 * n), QStringLiteral("True"));
        QCOMPARE(at(150 + 8 * n), QStringLiteral("-70"));
        QCOMPARE(at(151 + 8 * n), QStringLiteral("True"));
        QCOMPARE(at(152 + 8 * n), QStringLiteral("True"));
        QCOMPARE(at(157 + 8 * n), QStringLiteral("mode0"));
        QCOMPARE(at(157 + 8 * n + 20 * 4 + 19), QStringLiteral("1"));
        QCOMPARE(at(257 + 8 * n), QStringLiteral("ttyS0"));
        QCOMPARE(at(259 + 8 * n), QStringLiteral("No Directserialname"));
        QCOMPARE(at(265 + 8 * n), QStringLiteral("300"));
        // Five ports with four lines each lie between 265 and this line: 265 + 20 = 285.
        QCOMPARE(at(285 + 8 * n), QStringLiteral("7"));
        QCOMPARE(at(286 + 8 * n), QStringLiteral("True"));
        QCOMPARE(at(290 + 8 * n), QStringLiteral("True"));
        QCOMPARE(at(291 + 8 * n), QString::number(count));
        if (m > 0) {
            // Without a block the line after the count already belongs to the RAM disk, so these
            // two checks apply only when there is one. The block runs from 292 + 8n to 291 + 8n +
            // m. For count 3 its last line is the empty entry 3, for count 30 it is the last
            // entry.
            QCOMPARE(at(292 + 8 * n), QStringLiteral("line 0"));
            QCOMPARE(at(291 + 8 * n + m), count == 30 ? QStringLiteral("line 30") : QString());
        }
        QCOMPARE(at(292 + 8 * n + m), QStringLiteral("S"));
        // The last line of the layout holds DosVerBug. Other tests look at that value to see
        // whether a read got through to the end with every line in its place.
        QCOMPARE(at(304 + 8 * n + m), QStringLiteral("1"));
    }

    void cdNumbersAboveTwoAreRepaired()
    {
        fillProfile({});
        // Only the 3 is out of range: it becomes 0, while -2 and 2 stay.
        App.Games[0].UsecdNmbr = {3, -2, 2};
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        const QStringList l = fileLines(data::dosbPrefs80Path());
        QCOMPARE(l.mid(27, 6), (QStringList {"True", "0", "False", "-2", "True", "2"}));
        QCOMPARE(App.Games[0].UsecdNmbr, (std::array<qint64, 3> {0, -2, 2}));
    }

    void ramDiskLetterRepair_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("gameAfter");
        // The game's slot is put right only together with the standard profile. Here the standard
        // letter is good, so the game keeps its "2"; two rows further down the standard value is a
        // number, and the game's "5" becomes "R" along with it.
        QTest::newRow("letters stay") << "R"
                                      << "2"
                                      << "R"
                                      << "2";
        QTest::newRow("empty stays") << ""
                                     << "E"
                                     << ""
                                     << "E";
        QTest::newRow("a number in the standard profile") << "2"
                                                          << "5"
                                                          << "R"
                                                          << "R";
        QTest::newRow("zero is no letter") << "0"
                                           << "D"
                                           << "R"
                                           << "D";
        // Text that begins with a letter is left alone, colon and lower case included.
        QTest::newRow("letter with colon") << "e:"
                                           << "x"
                                           << "e:"
                                           << "x";
    }
    void ramDiskLetterRepair()
    {
        QFETCH(QString, standard);
        QFETCH(QString, game);
        QFETCH(QString, written);
        QFETCH(QString, gameAfter);
        fillProfile({});
        App.Games[0].Autoexec.fill(QString());
        App.Games[0].MountRamdiskAsDrive = standard;
        // Slot 20 stands for the games here. freshState() has sized the slots, so it exists.
        App.Games[20].MountRamdiskAsDrive = game;
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        QCOMPARE(fileLines(data::dosbPrefs80Path()).value(292 - 1), written);
        QCOMPARE(App.Games[0].MountRamdiskAsDrive, written);
        QCOMPARE(App.Games[20].MountRamdiskAsDrive, gameAfter);
    }

    void newerRevisionIsNeverWrittenOver_data()
    {
        QTest::addColumn<qint64>("revision");
        QTest::newRow("next revision") << qint64(2);
        // Past the highest revision a line of the layout can be marked with.
        QTest::newRow("128") << qint64(128);
        // The largest number a qint64 holds. A revision kept in a narrower type, or raised by one
        // before it is compared, would no longer be seen as newer, and the file would be written
        // over.
        QTest::newRow("top of 64 bits") << std::numeric_limits<qint64>::max();
    }
    void newerRevisionIsNeverWrittenOver()
    {
        QFETCH(qint64, revision);
        fillProfile();
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        QStringList l = fileLines(data::dosbPrefs80Path());
        // Makes a file of a later program out of a good one: the revision on the first line is
        // raised and one unknown line is added at the end. The lines between stay the same, so
        // they can still be read by position.
        l[0] = QString::number(revision);
        l << QStringLiteral("a line of a newer program");
        writeLines(data::dosbPrefs80Path(), l);
        const QByteArray newer = fileBytes(data::dosbPrefs80Path());

        freshState();
        const data::SettingsFileResult read = data::readStandardSettings();
        // A later revision is read like this one: it only added lines at the end.
        QCOMPARE(read.status, SettingsFileStatus::Done);
        QCOMPARE(read.revision, revision);
        QCOMPARE(App.Games[0].Memsize, qint64(63));
        // The write has to look at the revision already on disk before it touches the file.
        // Comparing the bytes afterwards shows that the refusal came before anything was cut off
        // or replaced.
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::NewerRevision);
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), newer);
    }

    void missingFolderOrProfileWritesNothing()
    {
        mvtest::RecordingSink sink;
        // Takes away the folder that init() has just made. It is put back before the slots are
        // cleared, so that the second pair of calls can fail only for want of a profile.
        QVERIFY(QDir(data::preferencesFolderPath()).removeRecursively());
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::FolderMissing);
        QCOMPARE(data::readStandardSettings().status, SettingsFileStatus::FolderMissing);
        QVERIFY(QDir().mkpath(data::preferencesFolderPath()));
        App.Games.clear();
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::NoProfile);
        QCOMPARE(data::readStandardSettings().status, SettingsFileStatus::NoProfile);
        QVERIFY(!QFileInfo::exists(data::dosbPrefs80Path()));
        // These cases are told by the status alone and send the user no message, unlike a write
        // that fails.
        QVERIFY(sink.messages.isEmpty());
    }

    void failedWriteIsReported()
    {
        mvtest::RecordingSink sink;
        // A folder under the file's own name makes the write fail whatever rights the user running
        // the tests has. init() removes it again with the rest of the preferences folder.
        QVERIFY(QDir().mkdir(data::dosbPrefs80Path()));
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::WriteFailed);
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.first().startsWith(
            QStringLiteral("IOException\nSubprogram: 'app.SaveDosbPrefs'")));
    }

    // A value whose line the reader would refuse is not written: the file stays as it was and
    // reads whole at the next start, and the user is told.
    void fileItsReaderRefusesIsNotWritten()
    {
        mvtest::RecordingSink sink;
        slotAt(0).Autoexec[0] = QStringLiteral("echo kept");
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        const QByteArray before = fileBytes(data::dosbPrefs80Path());
        // The character takes three bytes in UTF-8, so this single line would be 1,200,000 bytes
        // long.
        slotAt(0).Autoexec[0] = QString(400000, QChar(0x2588));
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::WriteFailed);
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), before);
        // Empties the entry, so that the "echo kept" found below can only have come from the file,
        // which still holds the first write.
        slotAt(0).Autoexec[0].clear();
        QCOMPARE(data::readStandardSettings().status, SettingsFileStatus::Done);
        QCOMPARE(slotAt(0).Autoexec[0], QStringLiteral("echo kept"));
    }

    // Single lines of a good file changed; the check names a value, what it must hold after, and
    // whether the file still reads whole.
    void readerLines_data()
    {
        QTest::addColumn<int>("line"); // in a file with no drive path and AUTOEXEC count 0
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("status");
        // The status travels through the table as an int, a type Qt Test can store and print
        // without anything being registered.
        const int done = int(SettingsFileStatus::Done);
        const int damaged = int(SettingsFileStatus::Damaged);

        QTest::newRow("placeholder in any case") << 3 << "NO DRIVE 0"
                                                 << "path0"
                                                 << "" << done;
        QTest::newRow("label placeholder") << 4 << "no label 0"
                                           << "label0"
                                           << "" << done;
        // The slot is filled with fullscreen on, and the values are compared as numbers, "1" for
        // on. Only the word True counts, in any case. The next two rows show that a "1" and an
        // empty line both switch it off without the file being called damaged.
        QTest::newRow("boolean TRUE") << 36 << "TRUE"
                                      << "fullscreen"
                                      << "1" << done;
        QTest::newRow("boolean 1") << 36 << "1"
                                   << "fullscreen"
                                   << "0" << done;
        QTest::newRow("boolean empty") << 36 << ""
                                       << "fullscreen"
                                       << "0" << done;
        QTest::newRow("string keeps blanks") << 40 << " hq2x "
                                             << "scaler"
                                             << " hq2x " << done;
        // The standard profile's maximum cycles stay as written, never below the slider's lowest
        // end, 3, and are not raised to the fixed cycles (30000 here): a read and a save give the
        // same file.
        QTest::newRow("maximum cycles 3") << 66 << "3"
                                          << "maxcycles"
                                          << "3" << done;
        // 80 is far below the 30000 fixed cycles and still stays.
        QTest::newRow("maximum cycles below the cycles") << 66 << "80"
                                                         << "maxcycles"
                                                         << "80" << done;
        QTest::newRow("maximum cycles above the cycles") << 66 << "40000"
                                                         << "maxcycles"
                                                         << "40000" << done;
        QTest::newRow("maximum cycles 0") << 66 << "0"
                                          << "maxcycles"
                                          << "3" << done;
        // The line keeps no value of its own; the slot's -1 is raised to the lowest end.
        QTest::newRow("maximum cycles no number") << 66 << "many"
                                                  << "maxcycles"
                                                  << "3" << damaged;
        QTest::newRow("earlier drive C placeholder") << 20 << "No OldDrivePath"
                                                     << "olddrive"
                                                     << "" << done;
        QTest::newRow("earlier drive C empty") << 20 << ""
                                               << "olddrive"
                                               << "" << done;
        QTest::newRow("integer with blanks") << 75 << " 16 "
                                             << "memsize"
                                             << "16" << done;
        // An empty number line is read as 0 and is not damage, whereas text that is no number
        // leaves the slot's value alone and is reported, as in the next row.
        QTest::newRow("integer empty") << 75 << ""
                                       << "memsize"
                                       << "0" << done;
        QTest::newRow("integer with a word") << 75 << "16 MB"
                                             << "memsize"
                                             << "-1" << damaged;
        // 21 digits, while the largest qint64 has 19. The number is refused as a whole, not cut to
        // the largest value, so the slot keeps its -1.
        QTest::newRow("integer too large") << 75 << "123456789012345678901"
                                           << "memsize"
                                           << "-1" << damaged;
        QTest::newRow("empty EMS text follows the switch") << 76 << ""
                                                           << "ems"
                                                           << "false" << done;
        // The switch words come out in lower case whatever their case in the file, and an empty
        // line counts as false. Any other text is taken as the name of a model and kept.
        QTest::newRow("PC speaker True") << 128 << "True"
                                         << "speaker"
                                         << "true" << done;
        QTest::newRow("PC speaker FALSE") << 128 << "FALSE"
                                          << "speaker"
                                          << "false" << done;
        QTest::newRow("PC speaker empty") << 128 << ""
                                          << "speaker"
                                          << "false" << done;
        QTest::newRow("PC speaker model") << 128 << "impulse"
                                          << "speaker"
                                          << "impulse" << done;
        QTest::newRow("device placeholder") << 257 << "no directserialname"
                                            << "device0"
                                            << "" << done;
        QTest::newRow("device empty") << 257 << ""
                                      << "device0"
                                      << "" << done;
        QTest::newRow("device count") << 285 << "5"
                                      << "devices"
                                      << "5" << done;
        QTest::newRow("RAM disk letter E") << 292 << "E"
                                           << "ramdisk"
                                           << "E" << done;
        QTest::newRow("RAM disk empty") << 292 << ""
                                        << "ramdisk"
                                        << "" << done;
        // Text that does not begin with a letter becomes "R" on reading too, and the file still
        // counts as whole. An empty line stays empty.
        QTest::newRow("RAM disk number") << 292 << "3"
                                         << "ramdisk"
                                         << "R" << done;
        QTest::newRow("RAM disk 2R") << 292 << "2R"
                                     << "ramdisk"
                                     << "R" << done;
        QTest::newRow("RAM disk 0") << 292 << "0"
                                    << "ramdisk"
                                    << "R" << done;
    }
    void readerLines()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(int, status);
        fillProfile({});
        GameSlot &s = App.Games[0];
        // The line numbers in the table hold only for a file of 304 lines, so paths and AUTOEXEC
        // are emptied first; the size check below stops the test if the layout has changed.
        // MemVar[1] is off, which is what the row with the empty EMS text expects to see as
        // "false".
        s.Autoexec.fill(QString());
        s.Drivelabels[0] = QStringLiteral("A");
        s.MemVar[1] = false;
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        QStringList l = fileLines(data::dosbPrefs80Path());
        QCOMPARE(l.size(), 304);
        l[line - 1] = text;
        writeLines(data::dosbPrefs80Path(), l);
        const QByteArray bytes = fileBytes(data::dosbPrefs80Path());

        // Markers put in after the write: a -1 still there after the read means that the line's
        // value was refused. DosVerBug gets one too, because the last check needs to see that it
        // was really read.
        s.MaxCpuCycles = -1;
        s.Memsize = -1;
        s.DosVerBug = QStringLiteral("before");
        const data::SettingsFileResult read = data::readStandardSettings();
        QCOMPARE(int(read.status), status);
        // One text for each value a row can name. A bool goes through QString::number() as "1" or
        // "0". A name that is not in the map gives an empty string, so a new row needs its name
        // added here or it would be compared with nothing.
        const QMap<QString, QString> values {
            {"path0", s.Drivepathes[0].toString()},
            {"label0", s.Drivelabels[0].toString()},
            {"fullscreen", QString::number(s.fullscreen)},
            {"scaler", s.Scalertype.toString()},
            {"maxcycles", QString::number(s.MaxCpuCycles)},
            {"memsize", QString::number(s.Memsize)},
            {"ems", s.MemEmsStr.toString()},
            {"speaker", s.PCSpeakerStr.toString()},
            {"device0", App.Directserialname[0]},
            {"devices", QString::number(App.DirectSerialAll)},
            {"ramdisk", s.MountRamdiskAsDrive.toString()},
            {"olddrive", s.OldDrivePath.toString()},
        };
        QCOMPARE(values.value(value), expected);
        // Whatever one line held, the lines after it kept their places and were read; a number
        // line without a number keeps only its own value.
        QCOMPARE(s.DosVerBug, QStringLiteral("1"));
        if (status != int(SettingsFileStatus::Done)) {
            // `line` is the place of the trouble and badNumberLines the list of every number line
            // that was refused; with one line changed, both must name just that one, counted from
            // 1.
            QCOMPARE(read.line, qint64(line));
            QCOMPARE(read.badNumberLines, QList<qint64> {line});
        }
        // Values may be corrected in the slot while reading, but the file itself is left as it
        // was.
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), bytes);
    }

    // Every line the count stands for is read, so that the lines after the block stay in place;
    // lines above the last AUTOEXEC line are dropped, and lines above a smaller count keep their
    // values.
    void autoexecCount_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("linesFollowing");
        QTest::addColumn<QStringList>("expected"); // entries 0 to 3 after the read
        QTest::addColumn<QString>("last"); // entry 30 after the read
        QTest::addColumn<int>("status");
        const int done = int(SettingsFileStatus::Done);
        // Count 0 has no lines after it, yet it clears all 31 entries. This differs from -1 below,
        // which reads nothing and clears nothing.
        QTest::newRow("0 empties every line")
            << "0" << 0 << QStringList {"", "", "", ""} << "" << done;
        // Entries 0 to 2 are replaced, and entry 3 and those after it keep "old".
        QTest::newRow("2 reads three lines")
            << "2" << 3 << QStringList {"new 0", "new 1", "new 2", "old"} << "old" << done;
        QTest::newRow("-1 reads none")
            << "-1" << 0 << QStringList {"old", "old", "old", "old"} << "old" << done;
        QTest::newRow("30 reads 31 lines")
            << "30" << 31 << QStringList {"new 0", "new 1", "new 2", "new 3"} << "new 30" << done;
        // The slot's entries end at 30. The line for entry 31 must still be read, though it has
        // nowhere to go, or it would be taken for the RAM disk letter.
        QTest::newRow("31 reads 32 lines and keeps 31")
            << "31" << 32 << QStringList {"new 0", "new 1", "new 2", "new 3"} << "new 30" << done;
        QTest::newRow("40 reads 41 lines and keeps 31")
            << "40" << 41 << QStringList {"new 0", "new 1", "new 2", "new 3"} << "new 30" << done;
        // The count is believed up to the end of the file: the 31 new lines are read, then the 13
        // lines that belong after the block are used up as well. The values of those 13 are
        // therefore not set, and the read ends as Truncated. The loop must end with the file and
        // must not try to make room for the count.
        QTest::newRow("huge count runs to the end of the file")
            << "9223372036854775807" << 31 << QStringList {"new 0", "new 1", "new 2", "new 3"}
            << "new 30" << int(SettingsFileStatus::Truncated);
    }
    void autoexecCount()
    {
        QFETCH(QString, count);
        QFETCH(int, linesFollowing);
        QFETCH(QStringList, expected);
        QFETCH(QString, last);
        QFETCH(int, status);
        fillProfile({});
        App.Games[0].Autoexec.fill(QString());
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        QStringList l = fileLines(data::dosbPrefs80Path());
        QStringList block {count};
        for (int i = 0; i < linesFollowing; ++i)
            block << QStringLiteral("new %1").arg(i);
        l = l.mid(0, 290) + block + l.mid(291);
        writeLines(data::dosbPrefs80Path(), l);

        // Every entry holds "old" before the read, which makes an entry that was set to empty
        // differ from one that was not touched.
        App.Games[0].Autoexec.fill(QStringLiteral("old"));
        App.Games[0].MountRamdiskAsDrive = QStringLiteral("before");
        App.Games[0].DosVerBug = QStringLiteral("before");
        const data::SettingsFileResult read = data::readStandardSettings();
        QCOMPARE(int(read.status), status);
        const GameSlot &s = App.Games[0];
        QCOMPARE(QStringList(s.Autoexec.begin(), s.Autoexec.begin() + 4), expected);
        QCOMPARE(s.Autoexec[30], last);
        const bool whole = status == int(SettingsFileStatus::Done);
        // The RAM disk letter comes right after the block and DosVerBug on the last line. Both
        // arrive only if the reader used exactly as many lines as the count stands for.
        QCOMPARE(s.MountRamdiskAsDrive, whole ? QStringLiteral("S") : QStringLiteral("before"));
        QCOMPARE(s.DosVerBug, whole ? QStringLiteral("1") : QStringLiteral("before"));
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("firstLine");
        // The number of lines kept from the front of the file; -1 keeps them all.
        QTest::addColumn<int>("keepLines");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("memsize");
        QTest::newRow("revision 0 reads nothing")
            << "0" << -1 << int(SettingsFileStatus::OlderRevision) << qint64(-5);
        QTest::newRow("revision -1 reads nothing")
            << "-1" << -1 << int(SettingsFileStatus::OlderRevision) << qint64(-5);
        QTest::newRow("first line no number")
            << "standard" << -1 << int(SettingsFileStatus::Unreadable) << qint64(-5);
        QTest::newRow("only line 1")
            << "1" << 1 << int(SettingsFileStatus::Truncated) << qint64(-5);
        QTest::newRow("cut after the memory size")
            << "1" << 91 << int(SettingsFileStatus::Truncated) << qint64(63);
        QTest::newRow("empty file") << "" << 0 << int(SettingsFileStatus::Truncated) << qint64(-5);
    }
    void badInput()
    {
        QFETCH(QString, firstLine);
        QFETCH(int, keepLines);
        QFETCH(int, status);
        QFETCH(qint64, memsize);
        mvtest::RecordingSink sink;
        fillProfile({1});
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        QStringList l = fileLines(data::dosbPrefs80Path());
        l[0] = firstLine;
        if (keepLines >= 0)
            l = l.mid(0, keepLines);
        writeLines(data::dosbPrefs80Path(), l);
        const QByteArray bytes = fileBytes(data::dosbPrefs80Path());

        freshState();
        GameSlot &s = App.Games[0];
        // Neither marker is in the written file, so a -5 or "kept" found afterwards was not
        // touched by the read. DosVerBug is on the last line, which no row reaches.
        s.Memsize = -5;
        s.DosVerBug = QStringLiteral("kept");
        const data::SettingsFileResult read = data::readStandardSettings();
        QCOMPARE(int(read.status), status);
        QCOMPARE(s.Memsize, memsize);
        QCOMPARE(s.DosVerBug, QStringLiteral("kept"));
        QVERIFY(!App.ReadingPrefs);
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), bytes);
        QVERIFY(sink.messages.isEmpty());
    }

    void missingFileChangesNothing()
    {
        fillProfile();
        // A copy of the whole slot, so the comparison also covers values that the settings file
        // does not keep.
        const GameSlot before = App.Games[0];
        QCOMPARE(data::readStandardSettings().status, SettingsFileStatus::FileMissing);
        QCOMPARE(data::readPreviousStandardSettings().status, SettingsFileStatus::FileMissing);
        QVERIFY(App.Games[0] == before);
        QVERIFY(!App.ReadingPrefs);
    }

    // The overlay file is whole as its writer leaves it: one line that is not empty, with its
    // line end, and nothing after it. Its folder is taken either way.
    void overlayFileReadsWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("folder");
        QTest::newRow("a folder") << QByteArray("/srv/overlay\n") << true << "/srv/overlay";
        // The carriage return belongs to the line end and must not become part of the folder's
        // name.
        QTest::newRow("CRLF") << QByteArray("/srv/overlay\r\n") << true << "/srv/overlay";
        QTest::newRow("one character") << QByteArray("x\n") << true << "x";
        // An empty line and an empty file still replace the folder by an empty one, though the
        // file does not count as whole. Only with no file to read does the earlier folder stay.
        QTest::newRow("only the line end") << QByteArray("\n") << false << "";
        QTest::newRow("empty") << QByteArray() << false << "";
        QTest::newRow("no line end") << QByteArray("/srv/overlay") << false << "/srv/overlay";
        QTest::newRow("a second line")
            << QByteArray("/srv/overlay\nmore\n") << false << "/srv/overlay";
        // The reader takes a line of at most 4095 bytes with its line end.
        QTest::newRow("longest line") << QByteArray(4094, 'a') + '\n' << true << QString(4094, 'a');
        QTest::newRow("one byte longer") << QByteArray(4095, 'a') + '\n'
                                         << false << QString(4095, 'a');
    }
    void overlayFileReadsWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QFETCH(QString, folder);
        mvtest::putFile(data::standardOverlayPath(), bytes);
        QCOMPARE(data::standardOverlayReadsWhole(data::standardOverlayPath()), whole);
        // A folder different from every expected one, so a read that leaves the value alone cannot
        // pass for one that set it.
        App.Games[0].DrivesOverlay[1] = QStringLiteral("/before");
        QCOMPARE(data::readStandardOverlay(), whole);
        QCOMPARE(App.Games[0].DrivesOverlay[1], folder);
        // A missing file leaves the folder as it is.
        QVERIFY(QFile::remove(data::standardOverlayPath()));
        QVERIFY(!data::readStandardOverlay());
        QCOMPARE(App.Games[0].DrivesOverlay[1], folder);
    }

    // A FIFO of the overlay file's name is no file: the start would wait at its open for a
    // writer that never comes.
    void aFifoIsNoOverlayFile()
    {
        // encodeName() gives the path in the form the system call takes; its bytes live until the
        // end of this statement, long enough for the call. mkfifo() returns 0 when it has made the
        // FIFO.
        QVERIFY(::mkfifo(QFile::encodeName(data::standardOverlayPath()).constData(), 0600) == 0);
        App.Games[0].DrivesOverlay[1] = QStringLiteral("/before");
        QVERIFY(!data::standardOverlayReadsWhole(data::standardOverlayPath()));
        QVERIFY(!data::readStandardOverlay());
        QCOMPARE(App.Games[0].DrivesOverlay[1], QStringLiteral("/before"));
        // Taken away so that nothing later opens the path and waits on it.
        QVERIFY(QFile::remove(data::standardOverlayPath()));
    }

    void previousFormat()
    {
        const QStringList lines = mvtest::previousFormatLines(QStringLiteral("4"));
        // n = 1 and c = 2: 328 + 8n + c lines.
        QCOMPARE(lines.size(), 328 + 8 + 2);
        // The lines end with a lone carriage return here, while previousFormatRevisions() writes
        // the same lines with a line feed; the reader has to split both.
        writeLines(data::dosbPrefs70Path(), lines, "\r");
        GameSlot &s = App.Games[0];
        // Filled before the read to tell an entry the file set from one it skipped: entry 2 comes
        // out empty because the file's line for it is empty, and entry 3 still holds this text.
        s.Autoexec.fill(QStringLiteral("kept"));
        s.NicEnable = true;
        s.Loadfix = 33;

        const data::SettingsFileResult read = data::readPreviousStandardSettings();
        QCOMPARE(read.status, SettingsFileStatus::Done);
        QCOMPARE(read.revision, qint64(4));
        QVERIFY(!App.ReadingPrefs);

        QCOMPARE(s.DrivesMntType[0], qint64(1));
        QCOMPARE(s.Drivepathes[0], QString());
        QCOMPARE(s.Drivelabels[0], QStringLiteral("Floppy"));
        QCOMPARE(s.Drivepathes[1], QStringLiteral("~/DOS"));
        QCOMPARE(s.MntMinPath, QStringLiteral("~/"));
        QCOMPARE(s.Mntnumber, qint64(2));
        QCOMPARE(s.Mntpath[1], QStringLiteral("Keen"));
        QCOMPARE(s.Mntpnt2, QStringLiteral("Keen"));
        QCOMPARE(s.Drivelabels[1], QString());
        QCOMPARE(s.Drivepathes[5], QString());
        // The placeholder stands for no earlier drive-C path; unlike the games list, drive C's path
        // does not stand in for it.
        QCOMPARE(s.OldDrivePath, QString());
        QCOMPARE(s.UseFreesize, (std::array<bool, 3> {true, false, true}));
        QCOMPARE(s.Freesize[0], QStringLiteral("250"));
        QCOMPARE(s.UsecdNmbr, (std::array<qint64, 3> {1, 7, 0}));
        QVERIFY(App.CDioctl);
        QVERIFY(s.MountToolboxDoit);
        QVERIFY(s.fullscreen);
        QVERIFY(s.aspect);
        QCOMPARE(s.Scalertype, QStringLiteral("normal3x"));
        QCOMPARE(s.KindOfDisplay, (std::array<qint64, 2> {1, 2}));
        QCOMPARE(s.GraphicsZeroToZero, qint64(1));
        QCOMPARE(s.StagingRenderer, QStringLiteral("linear"));
        QCOMPARE(s.frameskip, qint64(3));
        QCOMPARE(s.Priority[1], QStringLiteral("lowest"));
        // The previous format's maximum-cycles line is not taken over.
        QCOMPARE(s.MaxCpuCycles, qint64(3));
        QCOMPARE(s.CpuType, QStringLiteral("486"));
        QVERIFY(s.UseCyclPmDef);
        QCOMPARE(s.Memsize, qint64(32));
        QCOMPARE(s.MemEmsStr, QStringLiteral("true"));
        QCOMPARE(s.MemVar, (std::array<bool, 3> {true, true, false}));
        QCOMPARE(s.MidiMpu401, QStringLiteral("intelligent"));
        QVERIFY(s.MidiDelaysysex);
        QCOMPARE(s.SndCard, QStringLiteral("sb16"));
        QCOMPARE(s.MixerRate, qint64(48000));
        // The last of the six channels: had one of the mixer lines before it been skipped or read
        // twice, these numbers would not match.
        QCOMPARE(s.MixerLeftCrnt[5], qint64(85));
        QCOMPARE(s.MixerRightCrnt[5], qint64(75));
        QVERIFY(s.MixerMute[5]);
        QCOMPARE(s.OplMode, QStringLiteral("opl3"));
        QCOMPARE(s.PCSpeakerStr, QStringLiteral("true"));
        QCOMPARE(s.pcrate, qint64(22050));
        QCOMPARE(s.tandyrate, qint64(11025));
        QCOMPARE(s.kbdlayout, QStringLiteral("German"));
        QCOMPARE(s.KbdLayoutlistindex, qint64(4));
        QCOMPARE(s.KbdNoLayout, false);
        QCOMPARE(s.KbdLayoutNmbr, qint64(129));
        QCOMPARE(s.Joysticktype, QStringLiteral("fcs"));
        QCOMPARE(s.MouseSensV, qint64(-60));
        QVERIFY(s.Autolock);
        QVERIFY(s.NetipxEnabled);
        QCOMPARE(s.NetipxAdress, QStringLiteral("192.168.0.1"));
        QCOMPARE(s.NetipxPort, qint64(213));
        QCOMPARE(s.Netserial[4], QStringLiteral("nullmodem4"));
        QVERIFY(s.NetUseListenport[4]);
        QCOMPARE(s.NetServer[3], QStringLiteral("server3"));
        QCOMPARE(s.NetStopbit[4], qint64(2));
        // Names the file has no device for come back empty, with the others still at their own
        // index.
        QCOMPARE(App.Directserialname,
                 (std::array<QString, 8> {"ttyS0", "", "", "", "ttyUSB1", "", "", ""}));
        QCOMPARE(s.NetDsRxDelay[4], qint64(44));
        QCOMPARE(s.DsSelectedName[2], QStringLiteral("dev2"));
        QCOMPARE(App.DirectSerialAll, qint64(5));
        QVERIFY(s.GlideEnabled);
        QCOMPARE(s.GlideGrPortStr, QStringLiteral("600"));
        QVERIFY(s.RunAutoexec);
        QCOMPARE(s.Autoexec[0], QStringLiteral("mount c ~/dos"));
        QCOMPARE(s.Autoexec[2], QString());
        // Lines above the count keep what they held; the games list empties them, this file not.
        QCOMPARE(s.Autoexec[3], QStringLiteral("kept"));
        QCOMPARE(s.MountRamdiskAsDrive, QStringLiteral("R"));
        QCOMPARE(s.MountRamdiskAsType, qint64(1));
        QCOMPARE(s.DbDateYear, qint64(2001));
        QCOMPARE(s.Pathline, QStringLiteral("C:\\BIN"));
        QVERIFY(s.DosVerCustom);
        QCOMPARE(s.DosVerMinor, QStringLiteral("22"));
        QCOMPARE(s.DosVerBug, QString());
        // These two were set before the read and must outlast it, since this format does not
        // supply them either.
        QVERIFY(s.NicEnable);
        QCOMPARE(s.Loadfix, qint64(33));
        // The previous format is never written.
        QVERIFY(!QFileInfo::exists(data::dosbPrefs80Path()));
    }

    void previousFormatRevisions_data()
    {
        QTest::addColumn<QString>("revision");
        QTest::addColumn<int>("status");
        // Revisions from 4 upwards are read by the layout of revision 4. Below that the layout is
        // not accepted and nothing is taken from the file.
        QTest::newRow("12 reads like 4") << "12" << int(SettingsFileStatus::Done);
        QTest::newRow("128 reads like 4") << "128" << int(SettingsFileStatus::Done);
        QTest::newRow("top of 64 bits reads like 4")
            << "9223372036854775807" << int(SettingsFileStatus::Done);
        QTest::newRow("3 reads nothing") << "3" << int(SettingsFileStatus::OlderRevision);
        QTest::newRow("2 reads nothing") << "2" << int(SettingsFileStatus::OlderRevision);
        QTest::newRow("1 reads nothing") << "1" << int(SettingsFileStatus::OlderRevision);
        QTest::newRow("no number") << "four" << int(SettingsFileStatus::Unreadable);
    }
    void previousFormatRevisions()
    {
        QFETCH(QString, revision);
        QFETCH(int, status);
        writeLines(data::dosbPrefs70Path(), mvtest::previousFormatLines(revision));
        App.Games[0].Memsize = -5;
        QCOMPARE(int(data::readPreviousStandardSettings().status), status);
        // 32 is the memory size in the lines written above. After a refusal the -5 must still be
        // there, so the revision has to be judged before any value is stored.
        QCOMPARE(App.Games[0].Memsize, qint64(status == int(SettingsFileStatus::Done) ? 32 : -5));
    }
};

// The include that follows has to stay: a class with Q_OBJECT that is declared in a .cpp file
// needs the code moc makes for it compiled in the same place, after the class.
MV_TEST_MAIN(TestStandardSettings)
#include "tst_standardsettings.moc"
