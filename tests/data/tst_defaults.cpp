/*
 * Checks the default values written into a game slot, through applyStandardSettings(), which runs
 * several areas in one go, and through calls for single areas. Several tests first fill the slot
 * with other values, so that a default left unwritten, or a value overwritten by mistake, shows.
 * Some results follow the emulator facts passed in; others follow global state such as
 * App.MountToolboxasdrive, App.PathToLang or App.ReadingPrefs, which has to be set before the
 * call. The last tests cover the direct serial devices: how a list of them is stored in App, and
 * how the list is gathered from a device folder.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/FactsFixtures.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/StartupProgress.h"
#include "data/Defaults.h"
#include "platform/SerialDevices.h"

using mvtest::emulatorFacts;

namespace {

// The game slot the tests write to, besides the standard profile's. init() leaves five more slots
// behind it, so a neighbour can be checked for stray writes.
constexpr qint64 kUserSlot = core::kFirstUserGameSlot;

// A slot someone has used: every value the defaults write differs from its default, and the values
// they must leave alone are set too.
void makeUsed(GameSlot &g)
{
    g.Drivepathes[1] = QStringLiteral("~/Games/Doom");
    g.Drivelabels[1] = QStringLiteral("DOOM");
    g.DrivesMntType = {1, 1, 2, 2, 2, 2};
    g.MntFldrOrFileAsDriveC = 2;
    g.UseFreesize = {true, true, true};
    // None of these is empty, and free sizes are filled in only where the text is empty. A test
    // that expects the defaults here has to clear them first, as byEmulator() does.
    g.Freesize = {QStringLiteral("720"), QStringLiteral("500"), QStringLiteral("600")};
    g.DrivesOverlay[1] = QStringLiteral("~/overlay");
    // The whole arrays are filled although the standard geometry covers only indices 0 to 3;
    // driveGeometry() uses the rest to show that indices 4 and 5 keep their values.
    g.ImgBps.fill(QStringLiteral("1"));
    g.ImgSectors.fill(QStringLiteral("1"));
    g.ImgHeads.fill(QStringLiteral("1"));
    g.ImgCylinders.fill(QStringLiteral("1"));
    g.FldrBps.fill(QStringLiteral("1"));
    g.FldrSectors.fill(QStringLiteral("1"));
    g.FldrHeads.fill(QStringLiteral("1"));
    g.FldrCylinders.fill(QStringLiteral("1"));
    g.UseSizeParamsFldr.fill(true);
    g.fullscreen = g.Fulldouble = g.aspect = true;
    g.SdlOutput = QStringLiteral("opengl");
    g.Fullresolution = g.Fensterresolution = QStringLiteral("1024x768");
    g.machinetype = QStringLiteral("tandy");
    g.KindOfDisplay = {1, 1};
    g.Scalertype = QStringLiteral("hq3x");
    g.CpuCyclType = QStringLiteral("max");
    g.CpuType = QStringLiteral("486_slow");
    g.CpuCore = QStringLiteral("dynamic");
    g.cycleup = g.cycledown = 77;
    g.Priority = {QStringLiteral("lowest"), QStringLiteral("pause")};
    g.frameskip = 3;
    g.CpuCyclLimit = QStringLiteral("20000");
    g.CpuCyclPmDef = 90;
    g.CpuCyclRmDef = QStringLiteral("3000");
    g.UseCyclLimit = g.UseCyclPmDef = g.UseCyclRmDef = true;
    g.cpucycling = 30;
    g.MaxCpuCycles = 55;
    g.Memsize = 63;
    g.MemVar.fill(false);
    g.MemEmsStr = QStringLiteral("false");
    g.UseLoadfix = true;
    g.Loadfix = 32;
    g.SndBase = QStringLiteral("2a0");
    g.Sndirq = g.SndDMA = g.SndHDMA = 3;
    g.SndCard = QStringLiteral("sbpro2");
    // Flipped from the slot's initial value, since the default is no constant: it is true up to
    // the 0.72 row of byEmulator() and false from the 0.73 row on.
    g.gus = !g.gus;
    g.gusbase = QStringLiteral("300");
    g.gusirq1 = g.gusdma1 = 7;
    g.GusInstalledTo = 0;
    g.Ultradir = QStringLiteral("C:/ULTRASND");
    g.SbMixer = false;
    g.PCSpeakerStr = QStringLiteral("false");
    g.MixerLeftCrnt.fill(5);
    g.MixerRightCrnt.fill(5);
    g.MixerMute.fill(true);
    g.MixerSimultan.fill(true);
    g.pcrate = g.tandyrate = g.gusrate = g.OplRate = g.MixerRate = 8000;
    g.MixerBuffersize = 4096;
    g.MixerPrebuffer = 99;
    g.OplMode = QStringLiteral("cms");
    g.OplEmu = QStringLiteral("fast");
    g.tandysound = QStringLiteral("on");
    g.disney = false;
    g.SetGlobalRate = true;
    g.Nosound = true;
    g.MidiMpu401 = QStringLiteral("uart");
    g.MidiDevice = QStringLiteral("oss");
    g.MidiConfig = QStringLiteral("128:0");
    g.MidiDelaysysex = true;
    g.startmapper = true;
    g.UseScanCodes = false;
    g.Joysticktype = QStringLiteral("fcs");
    g.Joystickautofire = true;
    g.Joystickbuttonwrap = false;
    g.Joystickswap34 = true;
    g.Joysticktimed = false;
    g.Autolock = false;
    g.MouseSensH = g.MouseSensV = 50;
    g.JoystickDeadzoneVar = 10;
    g.PathToMapper = QStringLiteral("~/mapper.map");
    g.NetipxEnabled = g.NetipxStartServer = g.NetipxConnect = true;
    g.NetipxPort = 999;
    g.NetipxAdress = QStringLiteral("10.0.0.1");
    g.Netserial.fill(QStringLiteral("modem"));
    // The options of the ports, unlike their kinds in Netserial above, are reset only while
    // App.ReadingPrefs is set.
    g.NetStartbps.fill(9600);
    g.NetBytesize.fill(8);
    g.NetParity.fill(QStringLiteral("E"));
    g.NetStopbit.fill(2);
    g.NetRealport.fill(QStringLiteral("ttyS0"));
    g.NetUseDTR.fill(true);
    g.NicEnable = true;
    g.DosVerMajor = QStringLiteral("6");
    g.DosVerMinor = QStringLiteral("22");
    g.DosVerBug = QStringLiteral("1");
    g.Pathline = QStringLiteral("C:\\UTILS");
    g.Autoexec[3] = QStringLiteral("echo kept");
    g.RunAutoexec = true;
    g.GameTitle = QStringLiteral("Doom");
}

} // namespace

// Every test and every data row starts from the state init() sets up. A function ending in _data
// builds the rows for the test of the same name, which then runs once for each row.
class TestDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetAppForTesting();
        // The start-up counter is reached through core::startProgress() and not through App, so it
        // gets a reset of its own.
        core::resetStartProgress();
        // Sized directly, without the sizing rule. The last index must equal App.MaxNumberOfGames,
        // so the vector gets one element more than the number set below.
        App.Games.resize(kUserSlot + 6);
        App.MaxNumberOfGames = kUserSlot + 5;
        // The sound defaults build the Ultradir path from this drive, so it must be set before
        // they run.
        App.MountToolboxasdrive = QStringLiteral("T:");
    }

    // The values that follow the emulator, for the standard profile and for a user's game.
    void byEmulator_data()
    {
        // The columns do not all change at the same point. Machine, free size, core and gus switch
        // between the 0.72 and 0.73 rows; cycleup, rate, blocksize and prebuffer switch between
        // 0.73 and 0.74. The row that passes 0 gets the values of the newer rows, not those of the
        // oldest.
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("freesize");
        QTest::addColumn<qint64>("cycleup");
        QTest::addColumn<QString>("core");
        // The rows up to 0.74 without a tag expect "true"; those with 0, with 75 or with a tag
        // expect "emsboard". The last row has the year 2024 and still expects "true", so a late
        // year alone does not change the result.
        QTest::addColumn<QString>("ems");
        QTest::addColumn<bool>("gus");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("blocksize");
        QTest::addColumn<qint64>("prebuffer");
        // "discrete" is expected for the Staging variant from 80 on, with or without a year. 79
        // gives "true", and so does the 83 of another variant, so neither the number nor the
        // variant is enough alone.
        QTest::addColumn<QString>("pcspeaker");

        // Plain C strings can go straight to the %s of addRow(). They are converted when streamed
        // into the row, because the columns hold QString and are fetched by exact type.
        struct Row
        {
            const char *name;
            const char *variant;
            qint64 vv;
            const char *tag;
            const char *year;
            const char *machine;
            const char *freesize;
            qint64 cycleup;
            const char *core;
            const char *ems;
            bool gus;
            qint64 rate, blocksize, prebuffer;
            const char *pcspeaker;
        };
        // clang-format off
        const Row rows[] = {
            {"DOSBox 0.65",        "DOSBox",  65, "",        "2006", "vga",     "105", 500, "normal", "true",     true,  22050, 2048, 10, "true"},
            {"DOSBox 0.72",        "DOSBox",  72, "",        "2007", "vga",     "105", 500, "normal", "true",     true,  22050, 2048, 10, "true"},
            {"DOSBox 0.73",        "DOSBox",  73, "",        "2009", "svga_s3", "250", 500, "auto",   "true",     false, 22050, 2048, 10, "true"},
            {"DOSBox 0.74",        "DOSBox",  74, "",        "2019", "svga_s3", "250",  10, "auto",   "true",     false, 44100, 1024, 20, "true"},
            {"version unknown",    "DOSBox",   0, "",        "",     "svga_s3", "250",  10, "auto",   "emsboard", false, 44100, 1024, 20, "true"},
            {"DOSBox SVN",         "DOSBox",  75, "SVN",     "2021", "svga_s3", "250",  10, "auto",   "emsboard", false, 44100, 1024, 20, "true"},
            {"DOSBox-X",           "DbxApp",  83, "DBox-X",  "2023", "svga_s3", "250",  10, "auto",   "emsboard", false, 44100, 1024, 20, "true"},
            {"Staging 2023",       "Staging", 80, "Staging", "2023", "svga_s3", "250",  10, "auto",   "emsboard", false, 44100, 1024, 20, "discrete"},
            {"Staging 0.79 2023",  "Staging", 79, "Staging", "2023", "svga_s3", "250",  10, "auto",   "emsboard", false, 44100, 1024, 20, "true"},
            {"Staging 2024",       "Staging", 81, "Staging", "2024", "svga_s3", "250",  10, "auto",   "emsboard", false, 44100, 1024, 20, "discrete"},
            {"Staging year 2007",  "staging", 79, "Staging", "2007", "svga_s3", "250",  10, "auto",   "emsboard", false, 44100, 1024, 20, "true"},
            {"Staging no year",    "Staging", 80, "Staging", "",     "svga_s3", "250",  10, "auto",   "emsboard", false, 44100, 1024, 20, "discrete"},
            {"Vadi, year 2024",    "Vadi",    74, "",        "2024", "svga_s3", "250",  10, "auto",   "true",     false, 44100, 1024, 20, "true"},
        };
        // clang-format on
        for (const Row &row : rows) {
            // Both slots must get the same values, so the 13 table rows make 26 runs. The slot is
            // part of the row name to keep the names distinct.
            for (qint64 slot : {core::kStandardProfileSlot, kUserSlot}) {
                QTest::addRow("%s, slot %lld", row.name, slot)
                    << slot << QString::fromLatin1(row.variant) << row.vv
                    << QString::fromLatin1(row.tag) << QString::fromLatin1(row.year)
                    << QString::fromLatin1(row.machine) << QString::fromLatin1(row.freesize)
                    << row.cycleup << QString::fromLatin1(row.core) << QString::fromLatin1(row.ems)
                    << row.gus << row.rate << row.blocksize << row.prebuffer
                    << QString::fromLatin1(row.pcspeaker);
            }
        }
    }
    void byEmulator()
    {
        QFETCH(QString, variant);
        QFETCH(qint64, vv);
        QFETCH(QString, tag);
        QFETCH(QString, year);
        QFETCH(qint64, slot);
        // Starting from used values keeps a default from passing merely because an empty slot
        // already holds it.
        makeUsed(slotAt(slot));
        // With the 720, 500 and 600 from makeUsed() left in place nothing would be filled in, and
        // the free size comparisons below would fail.
        App.Games[slot].Freesize = {};

        data::applyStandardSettings(slot, emulatorFacts(variant, vv, tag, year));

        const GameSlot &g = slotAt(slot);
        // QTEST reads the expected value from the named column and needs the same type on both
        // sides, hence the conversion to QString.
        QTEST(g.machinetype.toString(), "machine");
        QCOMPARE(g.Freesize[0], QStringLiteral("1440"));
        QTEST(g.Freesize[1].toString(), "freesize");
        QTEST(g.Freesize[2].toString(), "freesize");
        // The size chosen for indices 1 and 2 is also written to App, outside the slot.
        QTEST(App.FreeSizeDefault, "freesize");
        QTEST(g.cycleup, "cycleup");
        // Of the two cycle steps only cycleup follows the emulator; this one is 20 in every row.
        QCOMPARE(g.cycledown, qint64(20));
        QTEST(g.CpuCore.toString(), "core");
        QTEST(g.MemEmsStr.toString(), "ems");
        QTEST(g.gus, "gus");
        QTEST(g.pcrate, "rate");
        QTEST(g.tandyrate, "rate");
        QTEST(g.gusrate, "rate");
        QTEST(g.OplRate, "rate");
        QTEST(g.MixerRate, "rate");
        QTEST(g.MixerBuffersize, "blocksize");
        QTEST(g.MixerPrebuffer, "prebuffer");
        QTEST(g.PCSpeakerStr.toString(), "pcspeaker");
        // A MIDI output the emulators on Linux know, whatever their version.
#ifndef Q_OS_MACOS
        QCOMPARE(g.MidiDevice, QStringLiteral("default"));
#endif
    }

    // Everything else a fresh slot gets, and what it keeps.
    void fixedValuesAndUntouchedValues()
    {
        // The reference is held across the call below, which relies on the defaults not resizing
        // App.Games.
        GameSlot &g = slotAt(kUserSlot);
        makeUsed(g);
        // Has to be taken after makeUsed() and before the defaults run, since the second half of
        // the test compares the slot with it.
        const GameSlot used = g;

        data::applyStandardSettings(kUserSlot, emulatorFacts(QStringLiteral("DOSBox"), 74));

        // Drives
        QCOMPARE(g.MntFldrOrFileAsDriveC, qint64(0));
        // The empty braces give six zeros; makeUsed() had set these entries to 1 and 2.
        QCOMPARE(g.DrivesMntType, (std::array<qint64, 6> {}));
        // Display
        QVERIFY(!g.fullscreen && !g.Fulldouble && !g.aspect);
        QCOMPARE(g.SdlOutput, QStringLiteral("overlay"));
        QCOMPARE(g.Fullresolution, QStringLiteral("640x480"));
        QCOMPARE(g.Fensterresolution, QStringLiteral("640x480"));
        QCOMPARE(g.KindOfDisplay, (std::array<qint64, 2> {0, 0}));
        // CPU
        QCOMPARE(g.CpuCyclType, QStringLiteral("auto"));
        QCOMPARE(g.CpuType, QStringLiteral("auto"));
        QCOMPARE(g.Priority, (std::array<QString, 2> {"higher", "normal"}));
        QCOMPARE(g.frameskip, qint64(0));
        QCOMPARE(g.CpuCyclLimit, QString());
        QCOMPARE(g.CpuCyclPmDef, qint64(0));
        QCOMPARE(g.CpuCyclRmDef, QString());
        QVERIFY(!g.UseCyclLimit && !g.UseCyclPmDef && !g.UseCyclRmDef);
        QCOMPARE(g.cpucycling, qint64(3));
        // Memory
        QCOMPARE(g.Memsize, qint64(16));
        QCOMPARE(g.MemVar, (std::array<bool, 3> {true, true, true}));
        QVERIFY(!g.UseLoadfix);
        QCOMPARE(g.Loadfix, qint64(64));
        // Sound and mixer
        QCOMPARE(g.SndBase, QStringLiteral("220"));
        QCOMPARE(g.Sndirq, qint64(7));
        QCOMPARE(g.SndDMA, qint64(1));
        QCOMPARE(g.SndHDMA, qint64(5));
        QCOMPARE(g.SndCard, QStringLiteral("sb16"));
        QCOMPARE(g.gusbase, QStringLiteral("240"));
        QCOMPARE(g.gusirq1, qint64(5));
        QCOMPARE(g.gusdma1, qint64(3));
        QCOMPARE(g.GusInstalledTo, qint64(1));
        // The drive comes from App.MountToolboxasdrive as set in init(); only the folder part is
        // fixed.
        QCOMPARE(g.Ultradir, QStringLiteral("T:/ULTRASND"));
        QVERIFY(g.SbMixer);
        QCOMPARE(g.MixerLeftCrnt, (std::array<qint64, 6> {100, 100, 100, 100, 100, 100}));
        QCOMPARE(g.MixerRightCrnt, (std::array<qint64, 6> {100, 100, 100, 100, 100, 100}));
        QCOMPARE(g.OplMode, QStringLiteral("auto"));
        QCOMPARE(g.OplEmu, QStringLiteral("default"));
        QCOMPARE(g.tandysound, QStringLiteral("auto"));
        QVERIFY(g.disney);
        QVERIFY(!g.SetGlobalRate);
        QVERIFY(!g.Nosound);
        // MIDI
        QCOMPARE(g.MidiMpu401, QStringLiteral("intelligent"));
        QCOMPARE(g.MidiConfig, QString());
        // Input devices
        QVERIFY(!g.startmapper);
        QVERIFY(g.UseScanCodes);
        QCOMPARE(g.Joysticktype, QStringLiteral("auto"));
        QVERIFY(!g.Joystickautofire && g.Joystickbuttonwrap && !g.Joystickswap34);
        QVERIFY(g.Joysticktimed && g.Autolock);
        QCOMPARE(g.MouseSensH, qint64(100));
        QCOMPARE(g.MouseSensV, qint64(100));
        // Network
        QVERIFY(!g.NetipxEnabled && !g.NetipxStartServer && !g.NetipxConnect);
        QCOMPARE(g.NetipxPort, qint64(213));
        QCOMPARE(g.NetipxAdress, QString());
        // The default differs by port, and the first entry ends up empty, not "disabled". All
        // entries held "modem" before the call.
        QCOMPARE(g.Netserial,
                 (std::array<QString, 5> {"", "dummy", "dummy", "disabled", "disabled"}));
        // Other
        QCOMPARE(g.DosVerMajor, QStringLiteral("5"));
        QCOMPARE(g.DosVerMinor, QStringLiteral("0"));
        QCOMPARE(g.DosVerBug, QString());
        QCOMPARE(g.Pathline, QString());

        // Not the defaults' business: where the game is, how it looks, what runs, the channel
        // switches, the serial port options and the network card.
        QCOMPARE(g.GameTitle, used.GameTitle);
        QCOMPARE(g.Drivepathes, used.Drivepathes);
        QCOMPARE(g.Drivelabels, used.Drivelabels);
        QCOMPARE(g.UseFreesize, used.UseFreesize);
        // Unchanged only because no entry was empty; freeSizeOnlyWhereEmpty() covers the entries
        // that do get filled.
        QCOMPARE(g.Freesize, used.Freesize);
        QCOMPARE(g.DrivesOverlay, used.DrivesOverlay);
        QCOMPARE(g.Scalertype, used.Scalertype);
        QCOMPARE(g.MaxCpuCycles, used.MaxCpuCycles);
        QCOMPARE(g.MixerMute, used.MixerMute);
        QCOMPARE(g.MixerSimultan, used.MixerSimultan);
        QCOMPARE(g.MidiDelaysysex, used.MidiDelaysysex);
        QCOMPARE(g.JoystickDeadzoneVar, used.JoystickDeadzoneVar);
        QCOMPARE(g.PathToMapper, used.PathToMapper);
        // The port options stay because App.ReadingPrefs is not set in this test. With it set they
        // would be reset as well, as serialPortOptionsOnlyForTheSettingsReaders() shows.
        QCOMPARE(g.NetStartbps, used.NetStartbps);
        QCOMPARE(g.NetBytesize, used.NetBytesize);
        QCOMPARE(g.NetRealport, used.NetRealport);
        QCOMPARE(g.NetUseDTR, used.NetUseDTR);
        QCOMPARE(g.NicEnable, used.NicEnable);
        // makeUsed() put a line at index 3 with empty ones before it, so cleared or shifted lines
        // would both show.
        QCOMPARE(g.Autoexec, used.Autoexec);
        QCOMPARE(g.RunAutoexec, used.RunAutoexec);
        // The other slots stay as they were.
        QCOMPARE(App.Games[kUserSlot + 1], GameSlot {});
    }

    // The CD settings of a game come from the standard profile's slot and not from constants, so
    // that slot has to hold its values before the defaults are applied. The path and label at
    // index 3 are not taken over: the game gets empty ones even though the profile has both.
    void newGameTakesTheStandardCdDrives()
    {
        GameSlot &standard = slotAt(core::kStandardProfileSlot);
        standard.cddrive = {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")};
        standard.cdlowlevel = {true, false, true};
        standard.UsecdNmbr = {1, 0, 2};
        standard.Drivepathes[3] = QStringLiteral("/media/cdrom");
        standard.Drivelabels[3] = QStringLiteral("DISC");

        data::applyStandardSettings(kUserSlot, emulatorFacts(QStringLiteral("DOSBox"), 74));

        const GameSlot &g = slotAt(kUserSlot);
        QCOMPARE(g.cddrive, standard.cddrive);
        QCOMPARE(g.cdlowlevel, standard.cdlowlevel);
        QCOMPARE(g.UsecdNmbr, standard.UsecdNmbr);
        QCOMPARE(g.Drivepathes[3], QString());
        QCOMPARE(g.Drivelabels[3], QString());
    }

    void freeSizeOnlyWhereEmpty_data()
    {
        // Only an empty text counts as missing. "0" is a set value, so the third row comes back
        // unchanged. An empty entry gets 1440 at index 0 and the emulator's size at indices 1 and
        // 2: 105 for 72, 250 for 74 and also for 0.
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("all empty, 0.74")
            << qint64(74) << QStringList {"", "", ""} << QStringList {"1440", "250", "250"};
        QTest::newRow("all empty, 0.72")
            << qint64(72) << QStringList {"", "", ""} << QStringList {"1440", "105", "105"};
        QTest::newRow("set values stay")
            << qint64(74) << QStringList {"0", "100", "0"} << QStringList {"0", "100", "0"};
        QTest::newRow("only D empty")
            << qint64(0) << QStringList {"720", "500", ""} << QStringList {"720", "500", "250"};
    }
    void freeSizeOnlyWhereEmpty()
    {
        QFETCH(qint64, vv);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        GameSlot &g = slotAt(kUserSlot);
        for (int d = 0; d < 3; ++d)
            g.Freesize[std::size_t(d)] = stored.at(d);
        // The switches are mixed on purpose: filling in a size must not turn its switch on or off.
        g.UseFreesize = {true, false, true};

        data::fillMissingFreeSizes(kUserSlot, emulatorFacts(QStringLiteral("DOSBox"), vv));

        for (int d = 0; d < 3; ++d)
            QCOMPARE(g.Freesize[std::size_t(d)], expected.at(d));
        QCOMPARE(g.UseFreesize, (std::array<bool, 3> {true, false, true}));
    }

    void driveGeometry()
    {
        GameSlot &g = slotAt(kUserSlot);
        makeUsed(g);

        // Takes no emulator facts, so the geometry is the same whichever emulator is in use.
        // Images and folders get equal numbers, and only index 3 differs, with 2048 in place of
        // 512.
        data::applyStandardDriveGeometry(kUserSlot);

        for (std::size_t d = 0; d <= 3; ++d) {
            const QString bps = d == 3 ? QStringLiteral("2048") : QStringLiteral("512");
            QCOMPARE(g.ImgBps[d], bps);
            QCOMPARE(g.FldrBps[d], bps);
            QCOMPARE(g.ImgSectors[d], QStringLiteral("63"));
            QCOMPARE(g.ImgHeads[d], QStringLiteral("16"));
            QCOMPARE(g.ImgCylinders[d], QStringLiteral("142"));
            QCOMPARE(g.FldrSectors[d], QStringLiteral("63"));
            QCOMPARE(g.FldrHeads[d], QStringLiteral("16"));
            QCOMPARE(g.FldrCylinders[d], QStringLiteral("142"));
            QVERIFY(!g.UseSizeParamsFldr[d]);
        }
        // The second and third CD-ROM drives keep theirs.
        for (std::size_t d = 4; d <= 5; ++d) {
            QCOMPARE(g.ImgBps[d], QStringLiteral("1"));
            QCOMPARE(g.FldrCylinders[d], QStringLiteral("1"));
            QVERIFY(g.UseSizeParamsFldr[d]);
        }
    }

    // applyStandardDisplay() derives this switch from App.PathToLang: with no path it goes off
    // even if it was on, and with a path it goes on. As it belongs to App and not to the slot,
    // applying the display defaults to one game changes it for the whole program.
    void languageFileSwitch()
    {
        App.UseLanguageFile = true;
        data::applyStandardDisplay(kUserSlot, emulatorFacts(QStringLiteral("DOSBox"), 74));
        QVERIFY(!App.UseLanguageFile);
        App.PathToLang = QStringLiteral("~/german.lang");
        data::applyStandardDisplay(kUserSlot, emulatorFacts(QStringLiteral("DOSBox"), 74));
        QVERIFY(App.UseLanguageFile);
    }

    void mapperFileClearedOnlyAfterTickedReset_data()
    {
        // The path is lost only when the caller passes KeyMapperFile::Clear. With Keep it
        // survives, although the other input defaults are still applied.
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not ticked") << false << "~/mapper.map";
        QTest::newRow("ticked") << true << "";
    }
    void mapperFileClearedOnlyAfterTickedReset()
    {
        QFETCH(bool, ticked);
        slotAt(kUserSlot).PathToMapper = QStringLiteral("~/mapper.map");
        data::applyStandardInputDevices(
            kUserSlot, ticked ? data::KeyMapperFile::Clear : data::KeyMapperFile::Keep);
        QTEST(slotAt(kUserSlot).PathToMapper.toString(), "expected");
    }

    void serialPortOptionsOnlyForTheSettingsReaders()
    {
        GameSlot &g = slotAt(core::kStandardProfileSlot);
        makeUsed(g);
        // The run without App.ReadingPrefs has to come first, because the second run overwrites
        // the values that this one must leave alone.
        data::applyStandardNetwork(core::kStandardProfileSlot);
        QCOMPARE(g.NetStartbps[1], qint64(9600));
        QCOMPARE(g.NetParity[4], QStringLiteral("E"));

        App.ReadingPrefs = true;
        data::applyStandardNetwork(core::kStandardProfileSlot);
        for (std::size_t p = 0; p < GameSlot::kSerialPorts; ++p) {
            QCOMPARE(g.NetStartbps[p], qint64(1200));
            QCOMPARE(g.NetBytesize[p], qint64(5));
            QCOMPARE(g.NetParity[p], QStringLiteral("N"));
            QCOMPARE(g.NetStopbit[p], qint64(1));
            QCOMPARE(g.NetRealport[p], QString());
            QVERIFY(!g.NetUseDTR[p]);
        }
        // The network card switch stays as makeUsed() set it even with App.ReadingPrefs on, unlike
        // the port options.
        QVERIFY(g.NicEnable);
    }

    void gusFolderOnTheToolboxDrive_data()
    {
        // The drive text and "/ULTRASND" are joined as they are, so an empty drive gives a path
        // without a drive, not an empty path.
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("expected");
        QTest::newRow("T:") << "T:"
                            << "T:/ULTRASND";
        QTest::newRow("Y:") << "Y:"
                            << "Y:/ULTRASND";
        QTest::newRow("none") << ""
                              << "/ULTRASND";
    }
    void gusFolderOnTheToolboxDrive()
    {
        QFETCH(QString, drive);
        App.MountToolboxasdrive = drive;
        // Set to another slot than the one passed below. Code that wrote to App.csg instead of its
        // argument would leave the expected path missing from kUserSlot.
        App.csg = core::kStandardProfileSlot;
        data::applyStandardSound(kUserSlot, emulatorFacts(QStringLiteral("DOSBox"), 74));
        QTEST(slotAt(kUserSlot).Ultradir.toString(), "expected");
        // Like the other areas it changes the game it is given, not which game is edited.
        QCOMPARE(App.csg, core::kStandardProfileSlot);
    }

    // The start-up window moves on with each area; the mixer and other settings report nothing.
    void startupProgress()
    {
        App.DasProgrammStartet = true;
        // Starts below the first expected value, 60. Ten reports follow and 61 comes twice in a
        // row, so a counter that has not moved is still announced.
        core::startProgress().MvStartVorgangCounter = 50;
        QList<qint64> seen;
        // Context object for the lambda, which holds a reference to seen. AppEvents::instance() is
        // shared beyond this test; window is destroyed before seen and takes the connection with
        // it, so no later signal can reach a dead list.
        QObject window;
        connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, &window,
                [&seen](qint64 counter) { seen << counter; });

        // The lambda runs directly during each emit in this thread, so seen is complete when the
        // call returns and no event loop is needed.
        data::applyStandardSettings(core::kStandardProfileSlot,
                                    emulatorFacts(QStringLiteral("DOSBox"), 74));

        QCOMPARE(seen, (QList<qint64> {60, 61, 61, 62, 63, 64, 65, 66, 67, 68}));
    }

    void slotOutsideTheGames()
    {
        // Has to exist before the calls below, as it collects the messages they send.
        mvtest::RecordingSink sink;
        const std::vector<GameSlot> before = App.Games;

        // The size is the first index past the end. A run over several areas reports the bad slot
        // once, in the name of the display area, and not once for each area.
        data::applyStandardSettings(qint64(App.Games.size()),
                                    emulatorFacts(QStringLiteral("DOSBox"), 74));
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.first().endsWith(u"Subprogram: 'app.SetDisplayStandard'"));

        // A negative slot is caught as well, and an area called on its own reports under its own
        // name.
        data::applyStandardCpu(-1, emulatorFacts(QStringLiteral("DOSBox"), 74));
        QCOMPARE(sink.messages.size(), 2);
        QVERIFY(sink.messages.last().endsWith(u"Subprogram: 'app.SetCpuStandard'"));
        // Compares the size too, so a slot added to make the index valid would also fail here.
        QVERIFY(App.Games == before);
    }

    void listDirectSerialDevices_data()
    {
        // The expected value is the index of the last entry in use, at most 7: three devices give
        // 2, ten give 7. None and one both give 0, so only the empty first name tells these two
        // apart.
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("all");
        QTest::newRow("none") << 0 << qint64(0);
        QTest::newRow("one") << 1 << qint64(0);
        QTest::newRow("three") << 3 << qint64(2);
        QTest::newRow("eight") << 8 << qint64(7);
        QTest::newRow("ten") << 10 << qint64(7);
    }
    void listDirectSerialDevices()
    {
        QFETCH(int, count);
        // Old names in all entries show that the unused ones are cleared: with three devices,
        // entries 3 to 7 must end up empty.
        App.Directserialname.fill(QStringLiteral("stale"));
        QStringList devices;
        for (int i = 0; i < count; ++i)
            devices << QStringLiteral("ttyUSB%1").arg(i);

        data::listDirectSerialDevices(devices);

        // Eight names are kept. In the row with ten devices ttyUSB8 and ttyUSB9 are dropped.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(App.Directserialname[std::size_t(i)], i < count ? devices.at(i) : QString());
        QTEST(App.DirectSerialAll, "all");
        // True in every row, even with no devices, so it does not tell whether one was found.
        QVERIFY(App.DirectSerialExists);
    }

    // On Linux the kernel keeps ttyS nodes for ports that have no UART; those are not offered.
    void hostSerialDevices()
    {
        // Temporary folders take the place of the device folder and the kernel's tty class, so the
        // result does not depend on the ports of the machine running the test. Ordinary empty
        // files are enough as nodes.
        QTemporaryDir dev;
        QTemporaryDir sys;
        QVERIFY(dev.isValid() && sys.isValid());
        // Listed out of order, and mixed with names that must not be offered: tty0, ttyprintk,
        // console and a ttyS without a number.
        const QStringList nodes = {"ttyS10",  "ttyS0",   "ttyS1", "ttyS2",     "ttyS3",   "ttyUSB1",
                                   "ttyUSB0", "ttyACM0", "tty0",  "ttyprintk", "console", "ttyS"};
        for (const QString &node : nodes) {
            QFile file(dev.filePath(node));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Type 0 marks a port without a UART. The USB and ACM nodes get no entry and must be
        // listed all the same, so a missing type may not rule them out.
        const QList<QPair<QString, QByteArray>> uarts = {{"ttyS0", "4\n"},
                                                         {"ttyS1", "0\n"},
                                                         {"ttyS2", "4\n"},
                                                         {"ttyS3", "0\n"},
                                                         {"ttyS10", "4\n"}};
        for (const auto &[name, type] : uarts) {
            QVERIFY(QDir(sys.path()).mkpath(name));
            QFile file(sys.filePath(name + QStringLiteral("/type")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is flushed and closed when it goes out of scope at the end of each pass, so
            // the type can be read by the time the devices are listed.
            file.write(type);
        }

#ifndef Q_OS_MACOS
        // ttyS1 and ttyS3 are left out because of their type 0. The order is by kind and then by
        // number: ttyS10 comes after ttyS2, where plain text sorting would put it before.
        QCOMPARE(platform::listSerialDevices(dev.path(), sys.path()),
                 (QStringList {"ttyS0", "ttyS2", "ttyS10", "ttyUSB0", "ttyUSB1", "ttyACM0"}));
        // Without the kernel's tty class nothing tells an empty port: all are offered.
        QCOMPARE(platform::listSerialDevices(dev.path(), QString()),
                 (QStringList {"ttyS0", "ttyS1", "ttyS2", "ttyS3", "ttyS10", "ttyUSB0", "ttyUSB1",
                               "ttyACM0"}));
#endif
        // A device folder that does not exist gives an empty list and no failure. This stands
        // outside the #ifndef, so it must hold on macOS too.
        QCOMPARE(platform::listSerialDevices(dev.filePath("missing"), sys.path()), QStringList());
    }
};

MV_TEST_MAIN(TestDefaults)
#include "tst_defaults.moc"
