// A game's settings adapted to the chosen emulator: adapted copies, the stored values untouched.

#include <algorithm>
#include <array>
#include <functional>

#include <QTest>

#include "common/SlotMembers.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"

using core::adaptedDisplaySettings;
using core::adaptedInputDeviceSettings;
using core::adaptedMixerSettings;
using core::adaptedSettings;
using core::currentEmulatorFacts;
using core::languageFileChosen;
using core::settingsForConfigFile;

using namespace core;

namespace {

// Bundles what a row knows about an emulator into one value. The version goes in as the number
// after "0.", so 74 stands for 0.74, and the year stays text here; buildYear() turns it into a
// number later. A row that leaves out tag or year gets empty strings for them.
EmulatorFacts facts(const QString &variant, qint64 vv, const QString &tag = {},
                    const QString &year = {})
{
    EmulatorFacts f;
    f.variant = core::parseVariant(variant);
    f.vv = vv;
    f.buildTag = core::parseBuildTag(tag);
    f.creationDate = year;
    return f;
}

// A game set up under DOSBox-X: values that many other emulators do not take.
GameSlot foreignGame()
{
    // Each call builds a new slot with the same values. tabCurrent relies on that: it compares its
    // stored copy with a second foreignGame() at the end, so nothing here may depend on earlier
    // calls or on App.
    GameSlot game;
    game.machinetype = "pc9821";
    game.SdlOutput = "texture";
    // Empty on purpose for the rows: 0.74 and Staging are expected to turn it into "none".
    game.GLShader = "";
    game.Scalertype = "hardware3x";
    // One stored type gives three results in tabCurrent: pentium_slow under 0.74 of 2019, auto
    // under 0.72, and unchanged under DOSBox-X of 2023.
    game.CpuType = "pentium_iii";
    game.CpuCore = "dynamic";
    game.CpuCyclType = "max";
    game.Priority = {"higher", "normal"};
    game.cycleup = 10;
    game.cycledown = 20;
    game.Joysticktype = "wheel";
    // Above what the input adaptation lets through: the rows that look at it expect 1000.
    game.MouseSensH = 5000;
    game.MouseSensV = 50;
    game.SndCard = "sb16vibra";
    game.SndBase = "220";
    game.Sndirq = 7;
    game.SndDMA = 1;
    game.SndHDMA = 5;
    game.PCSpeakerStr = "impulse";
    // The three rates share one value. No row names them, so they are checked through the
    // comparisons of whole slots.
    game.pcrate = game.tandyrate = game.OplRate = 44100;
    game.tandysound = "auto";
    game.gusbase = "240";
    game.gusirq1 = 5;
    game.gusdma1 = 3;
    game.OplMode = "opl3gold";
    game.OplEmu = "nuked";
    // A size that depends on the version: 0.72 keeps 3072, while 0.74 gets 1024.
    game.MixerBuffersize = 3072;
    game.MixerPrebuffer = 50;
    // The rate separates three cases: 0.74 keeps 49716, 0.72 drops to 22050 and Staging goes to
    // 44100.
    game.MixerRate = 49716;
    game.GusInstalledTo = 1;
    game.Ultradir = "T:/ULTRASND";
    return game;
}

// The values the adaptations may change, by name.
QString valueOf(const GameSlot &g, const QString &name)
{
    // Reads a member by its name and gives it as text, numbers included, so a row can say
    // "MixerRate=49716". The name must be one that slotMember knows.
    return mvtest::slotMember(name).valueText(g);
}

using Step = std::function<GameSlot(const GameSlot &, const EmulatorFacts &)>;

// The five adaptations of adaptedSettings, in its order.
std::array<Step, 6> tabSteps()
{
    // Wraps the adaptations in one signature, so tabCurrent can call them through an index in
    // whatever order it likes. An adaptation added to adaptedSettings needs an entry here too,
    // along with a larger array size here and in tabCurrent, or the comparison with the full
    // result no longer covers the same work.
    return {Step(&adaptedDisplaySettings),
            Step(&core::adaptedCpuSettings),
            Step(&adaptedInputDeviceSettings),
            Step([](const GameSlot &g, const EmulatorFacts &f) {
                // The sound adaptation takes a third argument, which the lambda fixes. It has to
                // be the same text that tabCurrent hands to adaptedSettings; with another one the
                // two results could differ for reasons unrelated to order.
                return core::adaptedSoundSettings(g, f, QStringLiteral("T:"));
            }),
            Step(&adaptedMixerSettings),
            Step(&core::adaptedMemorySettings)};
}

} // namespace

// Lets EmulatorFacts travel through a test table as a column type and come back through QFETCH.
// The macro specialises a Qt template, so it stands at global scope, after the unnamed namespace
// is closed and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(EmulatorFacts)

class TestAdaptation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each test function and before each row of a table.
    // languageFileAndCurrentFacts writes to the global App, and this reset keeps such values from
    // reaching the next test.
    void init() { resetAppForTesting(); }

    // machineType runs once per row. The values of a row must follow the order and the exact types
    // of the columns, which is why versions are written as qint64(74): a plain 74 would be an int
    // and Qt Test would stop at the mismatch.
    void machineType_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("shown");
        // vga and vgaonly name the same choice on two sides of a version limit. 73 and 74 get
        // vgaonly, 65 gets vga, and each stored spelling is turned into the one the version knows.
        QTest::newRow("vga under 74") << "vga"
                                      << "DOSBox" << qint64(74) << ""
                                      << ""
                                      << "vgaonly";
        QTest::newRow("vgaonly under 65") << "vgaonly"
                                          << "DOSBox" << qint64(65) << ""
                                          << ""
                                          << "vga";
        // The limit for svga_s3 lies in the same place: 72 is still too old for it and falls back
        // to vga.
        QTest::newRow("svga_s3 under 72") << "svga_s3"
                                          << "DOSBox" << qint64(72) << ""
                                          << ""
                                          << "vga";
        QTest::newRow("svga_s3 under 70") << "svga_s3"
                                          << "DOSBox" << qint64(70) << ""
                                          << ""
                                          << "vga";
        QTest::newRow("vga under 73") << "vga"
                                      << "DOSBox" << qint64(73) << ""
                                      << ""
                                      << "vgaonly";
        // With nothing stored the default depends on the version as well: svga_s3 for 74, vga for
        // 71.
        QTest::newRow("empty") << ""
                               << "DOSBox" << qint64(74) << ""
                               << ""
                               << "svga_s3";
        QTest::newRow("empty, old") << ""
                                    << "DOSBox" << qint64(71) << ""
                                    << ""
                                    << "vga";
        // Names are matched without regard to case, and a match returns the stored spelling: "EGA"
        // comes back as "EGA", not as "ega".
        QTest::newRow("ega stays") << "EGA"
                                   << "DOSBox" << qint64(73) << ""
                                   << ""
                                   << "EGA";
        // Before 0.73 DOSBox has no EGA machine.
        QTest::newRow("ega old") << "ega"
                                 << "DOSBox" << qint64(65) << ""
                                 << ""
                                 << "vga";
        // A composite machine that the emulator lacks loses its suffix and stays in its family, so
        // pcjr_composite becomes pcjr rather than the general default. The next row shows a later
        // DbxApp keeping the full name.
        QTest::newRow("pcjr_composite DbxApp 2021") << "pcjr_composite"
                                                    << "DbxApp" << qint64(83) << ""
                                                    << "2021"
                                                    << "pcjr";
        QTest::newRow("pcjr_composite DbxApp 2022") << "pcjr_composite"
                                                    << "DbxApp" << qint64(84) << ""
                                                    << "2022"
                                                    << "pcjr_composite";
        QTest::newRow("pcjr_composite DBox-X build") << "pcjr_composite"
                                                     << "DOSBox" << qint64(74) << "DBox-X"
                                                     << "2019"
                                                     << "pcjr";
        QTest::newRow("pcjr_composite plain") << "pcjr_composite2"
                                              << "DOSBox" << qint64(74) << ""
                                              << ""
                                              << "pcjr";
        QTest::newRow("cga_mono plain") << "cga_mono"
                                        << "DOSBox" << qint64(74) << ""
                                        << ""
                                        << "cga";
        // Staging keeps cga_mono even with version 0, whereas plain DOSBox 74 in the row above
        // reduces it to cga.
        QTest::newRow("cga_mono Staging") << "cga_mono"
                                          << "Staging" << qint64(0) << "Staging"
                                          << ""
                                          << "cga_mono";
        QTest::newRow("amstrad DbxExec") << "amstrad"
                                         << "DbxExec" << qint64(84) << ""
                                         << ""
                                         << "amstrad";
        // Only DOSBox-X emulates the Amstrad and PC-98 machines.
        QTest::newRow("amstrad Vadi") << "amstrad"
                                      << "Vadi" << qint64(74) << "Vadi"
                                      << ""
                                      << "svga_s3";
        QTest::newRow("amstrad Staging") << "amstrad"
                                         << "Staging" << qint64(74) << "Staging"
                                         << "2024"
                                         << "svga_s3";
        QTest::newRow("pc98 Dbx") << "pc98"
                                  << "Dbx" << qint64(74) << ""
                                  << "2015"
                                  << "svga_s3";
        // The DOSBox-X build of 2020 does not keep pc9821 but still gets a PC-98 machine under the
        // general name pc98. In tabCurrent the 2023 DbxExec keeps pc9821 as it is.
        QTest::newRow("pc9821 DOSBox-X build") << "pc9821"
                                               << "DOSBox" << qint64(74) << "DBox-X"
                                               << "2020"
                                               << "pc98";
        // A machine with no relative in the list ends at the same default as an empty value, again
        // by version: vga for 72, svga_s3 for 74 in the next row.
        QTest::newRow("amstrad plain 0.72") << "amstrad"
                                            << "DOSBox" << qint64(72) << ""
                                            << ""
                                            << "vga";
        QTest::newRow("amstrad plain") << "amstrad"
                                       << "DOSBox" << qint64(74) << ""
                                       << ""
                                       << "svga_s3";
        QTest::newRow("pc98 plain") << "pc98"
                                    << "DOSBox" << qint64(74) << ""
                                    << ""
                                    << "svga_s3";
    }
    void machineType()
    {
        // QFETCH finds a column by the variable's name and type, so both have to match the
        // addColumn calls exactly.
        QFETCH(QString, stored);
        QFETCH(QString, variant);
        QFETCH(qint64, vv);
        QFETCH(QString, tag);
        QFETCH(QString, year);
        QFETCH(QString, shown);
        GameSlot game;
        game.machinetype = stored;
        const GameSlot adapted = adaptedDisplaySettings(game, facts(variant, vv, tag, year));
        QCOMPARE(adapted.machinetype, shown);
        QCOMPARE(game.machinetype, stored); // what the user chose stays
    }

    // Each row follows one stored output through two stages: "shown" is the result of the display
    // adaptation, "written" what the writer's rules then make of it. Equal columns mean the writer
    // has nothing left to change.
    void output_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::newRow("opengl stays") << "opengl"
                                      << ""
                                      << "opengl"
                                      << "opengl";
        // Each build keeps the outputs of its own list; the SDL 1 builds fall back on the
        // platform's output, the others on OpenGL.
        QTest::newRow("texture") << "texture"
                                 << ""
                                 << "surface"
                                 << "surface";
        QTest::newRow("texture, sdl2 build") << "texture"
                                             << "sdl2"
                                             << "texture"
                                             << "texture";
        // Being an SDL 2 build is not enough to keep every output: texture stays, overlay is
        // replaced by opengl.
        QTest::newRow("overlay, sdl2 build") << "overlay"
                                             << "sdl2"
                                             << "opengl"
                                             << "opengl";
        QTest::newRow("empty") << ""
                               << ""
                               << "surface"
                               << "surface";
        // As with the machine, case does not matter for the match and the stored capital survives
        // both stages.
        QTest::newRow("Surface stays") << "Surface"
                                       << "MB6"
                                       << "Surface"
                                       << "Surface";
    }
    void output()
    {
        QFETCH(QString, stored);
        QFETCH(QString, tag);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        GameSlot game;
        game.SdlOutput = stored;
        // Version and variant are fixed and no year is given, so the build tag is the one fact
        // that differs between the rows.
        const EmulatorFacts f = facts("DOSBox", 74, tag);
        const GameSlot display = adaptedDisplaySettings(game, f);
        QCOMPARE(display.SdlOutput, shown);
        // The writer gets the adapted copy, not the stored game, which is the order used for a
        // real file. The empty third slot offers no standard values to fall back on.
        QCOMPARE(settingsForConfigFile(display, f, GameSlot {}).SdlOutput, written);
    }

    // Here settingsForConfigFile gets the stored values directly, with no adaptation before it, so
    // the rows pin down the writer's own replacements. Four fields are checked together, and a row
    // fails at the first one that differs.
    void writerRules_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("scaler");
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("sb");
        // stored: scaler hardware3x, CPU pentium_iii, machine pc9801, Sound Blaster sb16vibra
        QTest::newRow("DbxApp 2021") << "DbxApp"
                                     << ""
                                     << "2021"
                                     << "hardware3x"
                                     << "pentium_slow"
                                     << "pc9801"
                                     << "sb16vibra";
        // Scaler, machine and card match the DbxApp row above; the CPU differs, since the 2023
        // build takes pentium_iii and the 2021 one gets pentium_slow.
        QTest::newRow("DbxExec 2023") << "DbxExec"
                                      << "DBox-X"
                                      << "2023"
                                      << "hardware3x"
                                      << "pentium_iii"
                                      << "pc9801"
                                      << "sb16vibra";
        // A DOSBox variant with this tag keeps the scaler, the CPU and the card like the DOSBox-X
        // variants, but gets pc98 in place of pc9801.
        QTest::newRow("DOSBox DBox-X build") << "DOSBox"
                                             << "DBox-X"
                                             << "2020"
                                             << "hardware3x"
                                             << "pentium_iii"
                                             << "pc98"
                                             << "sb16vibra";
        // Compare this with the next row: variant, tag and version are the same, and the year
        // alone decides the CPU. 2019 gives pentium_slow, 2022 keeps pentium_iii.
        QTest::newRow("plain DOSBox") << "DOSBox"
                                      << ""
                                      << "2019"
                                      << "normal2x"
                                      << "pentium_slow"
                                      << "svga_s3"
                                      << "sb16";
        QTest::newRow("plain DOSBox 2022") << "DOSBox"
                                           << ""
                                           << "2022"
                                           << "normal2x"
                                           << "pentium_iii"
                                           << "svga_s3"
                                           << "sb16";
        QTest::newRow("Staging") << "Staging"
                                 << "Staging"
                                 << "2022"
                                 << "normal2x"
                                 << "pentium_iii"
                                 << "svga_s3"
                                 << "sb16";
        // The creation date may be a full date and not just a year. Although 2014 is earlier than
        // the 2019 of plain DOSBox, pentium_iii is kept here, so the year limit for plain DOSBox
        // does not carry over to this variant.
        QTest::newRow("Vadi") << "Vadi"
                              << "Vadi"
                              << "2014-1-25"
                              << "normal2x"
                              << "pentium_iii"
                              << "svga_s3"
                              << "sb16";
    }
    void writerRules()
    {
        QFETCH(QString, variant);
        QFETCH(QString, tag);
        QFETCH(QString, year);
        QFETCH(QString, scaler);
        QFETCH(QString, cpu);
        QFETCH(QString, machine);
        QFETCH(QString, sb);
        GameSlot game;
        game.Scalertype = "hardware3x";
        game.CpuType = "pentium_iii";
        game.machinetype = "pc9801";
        game.SndCard = "sb16vibra";
        // The version is 74 for all rows, so the differences between them come from variant, tag
        // and year.
        const GameSlot written
            = settingsForConfigFile(game, facts(variant, 74, tag, year), GameSlot {});
        QCOMPARE(written.Scalertype, scaler);
        QCOMPARE(written.CpuType, cpu);
        QCOMPARE(written.machinetype, machine);
        QCOMPARE(written.SndCard, sb);
    }

    void vadiCgaAndPcjr()
    {
        // The facts carry no build tag, so these replacements have to follow from the variant. One
        // slot is reused, and each assignment replaces the machine of the check before.
        GameSlot game;
        game.machinetype = "cga_rgb";
        QCOMPARE(settingsForConfigFile(game, facts("Vadi", 74), {}).machinetype, QString("cga"));
        game.machinetype = "cga_mono"; // not among the Vadi build's replacements
        QCOMPARE(settingsForConfigFile(game, facts("Vadi", 74), {}).machinetype,
                 QString("cga_mono"));
        game.machinetype = "pcjr_composite";
        QCOMPARE(settingsForConfigFile(game, facts("Vadi", 74), {}).machinetype, QString("pcjr"));
    }

    void videoMemoryAndKeyboard()
    {
        // The third argument of settingsForConfigFile: its keyboard layout stands in when the game
        // has none of its own.
        GameSlot standard;
        standard.kbdlayout = "German";
        GameSlot game;
        // Checks both ends of the accepted range and the first value beyond each: -1 and 20 pass,
        // -2 and 21 become 0. The first pair spells out its type because the element type of the
        // list is deduced from it.
        for (const auto &[delay, expected] :
             {std::pair<qint64, qint64> {-1, -1}, {20, 20}, {21, 0}, {-2, 0}}) {
            game.VMemDelay = delay;
            QCOMPARE(settingsForConfigFile(game, facts("DOSBox", 74), standard).VMemDelay,
                     expected);
        }
        // 3 is refused although it is smaller than the accepted 8, so this is not merely an upper
        // limit. What is refused becomes 0.
        for (const auto &[size, expected] : {std::pair<qint64, qint64> {8, 8}, {3, 0}, {16, 0}}) {
            game.VMemSize = size;
            QCOMPARE(settingsForConfigFile(game, facts("DOSBox", 74), standard).VMemSize, expected);
        }
        // The game's layout is still empty at this point, so the standard one is written. This
        // check has to come before the assignment of "French" below.
        QCOMPARE(settingsForConfigFile(game, facts("DOSBox", 74), standard).kbdlayout,
                 QString("German"));
        // With both layouts empty the result stays empty; no layout is made up.
        QCOMPARE(settingsForConfigFile(game, facts("DOSBox", 74), GameSlot {}).kbdlayout,
                 QString());
        // A layout of the game's own wins over the standard one.
        game.kbdlayout = "French";
        QCOMPARE(settingsForConfigFile(game, facts("DOSBox", 74), standard).kbdlayout,
                 QString("French"));
    }

    // The columns ending in 2 hold the expected values; the others are stored. Block size,
    // prebuffer and rate are judged separately, so one bad value does not reset the other two.
    void mixer_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("block");
        QTest::addColumn<qint64>("prebuffer");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("block2");
        QTest::addColumn<qint64>("prebuffer2");
        QTest::addColumn<qint64>("rate2");
        QTest::newRow("kept") << qint64(74) << qint64(512) << qint64(25) << qint64(32000)
                              << qint64(512) << qint64(25) << qint64(32000);
        // Any prebuffer from 0 to 100 is taken, as the mixer sheet offers and the sound adaptation
        // keeps.
        QTest::newRow("49716 under 73") << qint64(73) << qint64(600) << qint64(7) << qint64(49716)
                                        << qint64(2048) << qint64(7) << qint64(49716);
        // 101 is the first value beyond the range and falls back to 10, not to the nearest limit
        // of 100. The next row shows 100 itself being kept.
        QTest::newRow("prebuffer 101 under 73")
            << qint64(73) << qint64(512) << qint64(101) << qint64(22050) << qint64(512)
            << qint64(10) << qint64(22050);
        QTest::newRow("256 and 100 under 74")
            << qint64(74) << qint64(256) << qint64(100) << qint64(48000) << qint64(256)
            << qint64(100) << qint64(48000);
        // Under 74 the size 3072 is replaced by 1024, while the row for 72 keeps it. The list of
        // sizes differs by version and not just the default.
        QTest::newRow("3072 under 74") << qint64(74) << qint64(3072) << qint64(20) << qint64(44100)
                                       << qint64(1024) << qint64(20) << qint64(44100);
        // The rate 49716 is one step too new for 72 and becomes 22050; 73 already keeps it.
        QTest::newRow("49716 under 72") << qint64(72) << qint64(3072) << qint64(1) << qint64(49716)
                                        << qint64(3072) << qint64(1) << qint64(22050);
        // A block size of 0 counts as unusable and is replaced, but a prebuffer of 0 is a valid
        // value and stays. The defaults are those of the older versions, 2048 and 22050.
        QTest::newRow("odd rate under 70") << qint64(70) << qint64(0) << qint64(0) << qint64(12345)
                                           << qint64(2048) << qint64(0) << qint64(22050);
        // The same kind of bad input as above with the newer defaults: 1024 for the block size and
        // 44100 for the rate.
        QTest::newRow("odd rate under 74")
            << qint64(74) << qint64(600) << qint64(0) << qint64(12345) << qint64(1024) << qint64(0)
            << qint64(44100);
    }
    void mixer()
    {
        QFETCH(qint64, vv);
        QFETCH(qint64, block);
        QFETCH(qint64, prebuffer);
        QFETCH(qint64, rate);
        QFETCH(qint64, block2);
        QFETCH(qint64, prebuffer2);
        QFETCH(qint64, rate2);
        GameSlot game;
        game.MixerBuffersize = block;
        game.MixerPrebuffer = prebuffer;
        game.MixerRate = rate;
        // No tag and no year are given, so the version is what selects the lists and the defaults.
        const GameSlot adapted = adaptedMixerSettings(game, facts("DOSBox", vv));
        QCOMPARE(adapted.MixerBuffersize, block2);
        QCOMPARE(adapted.MixerPrebuffer, prebuffer2);
        QCOMPARE(adapted.MixerRate, rate2);
    }

    // The facts are default-built throughout, so the joystick rule must work without knowing the
    // emulator. "AUTO" is accepted in its own spelling, while an empty type and the unsupported
    // "wheel" both become "auto".
    void joystick()
    {
        GameSlot game;
        game.Joysticktype = "AUTO";
        QCOMPARE(adaptedInputDeviceSettings(game, {}).Joysticktype, QString("AUTO"));
        game.Joysticktype = "";
        QCOMPARE(adaptedInputDeviceSettings(game, {}).Joysticktype, QString("auto"));
        game.Joysticktype = "wheel";
        QCOMPARE(adaptedInputDeviceSettings(game, {}).Joysticktype, QString("auto"));
    }

    // What each emulator gets of a game set up for another one.
    void tabCurrent_data()
    {
        QTest::addColumn<EmulatorFacts>("emulator");
        // A row lists just the fields it wants to pin down. The rest of the slot is covered by the
        // whole-slot comparisons in tabCurrent.
        QTest::addColumn<QStringList>("expected"); // "field=value"

        QTest::newRow("DOSBox 0.74")
            << facts("DOSBox", 74, "MB6", "2019")
            << QStringList {"machinetype=svga_s3",  "SdlOutput=surface", "GLShader=none",
                            "CpuType=pentium_slow", "CpuCore=dynamic",   "Joysticktype=auto",
                            "MouseSensH=1000",      "SndCard=sb16",      "PCSpeakerStr=true",
                            "OplMode=auto",         "OplEmu=default",    "MixerBuffersize=1024",
                            "MixerPrebuffer=50",    "MixerRate=49716"};
        // The older version changes more than 0.74 does: the CPU type falls to auto, as no member
        // of the Pentium family is offered, and the rate to 22050. The block size 3072, on the
        // other hand, is kept.
        QTest::newRow("DOSBox 0.72")
            << facts("DOSBox", 72, "", "2008")
            << QStringList {"machinetype=vga",      "CpuType=auto",      "CpuCore=dynamic",
                            "PCSpeakerStr=true",    "OplMode=auto",      "OplEmu=default",
                            "MixerBuffersize=3072", "MixerPrebuffer=50", "MixerRate=22050"};
        // The machine, the CPU type and the card survive here, but being set up under DOSBox-X
        // does not exempt a game from adaptation: texture becomes opengl and the wheel becomes
        // auto.
        QTest::newRow("DOSBox-X 2023")
            << facts("DbxExec", 74, "DBox-X", "2023")
            << QStringList {"machinetype=pc9821",   "SdlOutput=opengl", "CpuType=pentium_iii",
                            "Joysticktype=auto",    "MouseSensH=1000",  "SndCard=sb16vibra",
                            "PCSpeakerStr=true",    "OplMode=opl3gold", "OplEmu=nuked",
                            "MixerBuffersize=1024", "MixerRate=49716"};
        // Staging keeps the impulse speaker and the OPL settings that 0.74 replaces, yet it does
        // not take the rate 49716 and gets 44100.
        QTest::newRow("Staging 2024")
            << facts("Staging", 74, "Staging", "2024")
            << QStringList {"machinetype=svga_s3", "GLShader=none",        "CpuType=pentium_slow",
                            "SndCard=sb16",        "PCSpeakerStr=impulse", "OplMode=opl3gold",
                            "OplEmu=nuked",        "MixerBuffersize=1024", "MixerPrebuffer=50",
                            "MixerRate=44100"};
        QTest::newRow("SVN build 2020, mouse range")
            << facts("DOSBox", 74, "SVN", "2020")
            << QStringList {"machinetype=svga_s3", "MouseSensH=1000", "PCSpeakerStr=true"};
    }
    void tabCurrent()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(QStringList, expected);
        const GameSlot stored = foreignGame();
        const GameSlot adapted = adaptedSettings(stored, emulator, QStringLiteral("T:"));
        for (const QString &pair : expected) {
            // Takes the text before the first "=" as the field name. The comparison then uses the
            // whole "field=value" text, so a failure names the field along with both values.
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(name + QLatin1Char('=') + valueOf(adapted, name), pair);
        }
        QVERIFY(foreignGame() == stored); // nothing stored changes
        // Adapting an adapted copy must change nothing. Each replacement therefore has to be a
        // value that the same rules accept for the same emulator; otherwise the settings would
        // drift with every pass.
        QVERIFY(adaptedSettings(adapted, emulator, QStringLiteral("T:")) == adapted);

        // The five adaptations share no value but the mixer buffers, which follow one rule in
        // both the sound and the mixer adaptation: in any order they give the same copy.
        const std::array<Step, 6> steps = tabSteps();
        // std::next_permutation visits every order only when it starts from the ascending one, and
        // returns false after the last. With six entries the loop runs 6! = 720 times, and
        // do/while includes the starting order itself.
        std::array<int, 6> order = {0, 1, 2, 3, 4, 5};
        do {
            GameSlot g = stored;
            // Each step works on the result of the one before, and every order starts again from
            // the stored game. A step that read a value another step changes would show up here as
            // a difference from adaptedSettings.
            for (int i : order)
                g = steps.at(std::size_t(i))(g, emulator);
            QVERIFY2(g == adapted,
                     qPrintable(QStringLiteral("order %1%2%3%4%5")
                                    .arg(order[0])
                                    .arg(order[1])
                                    .arg(order[2])
                                    .arg(order[3])
                                    .arg(order[4])
                                + QString::number(order[5])));
        } while (std::next_permutation(order.begin(), order.end()));
    }

    // The writer's rules build on what adaptedSettings made of a value; run first, they would give
    // another file.
    void writerRulesComeAfterTheTab_data()
    {
        // The last two columns hold the expected value for each order of the two passes, so a row
        // can state whether the order matters for its field.
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("writtenTheOtherWayRound");

        // The SDL 2 builds keep their texture output, in either order.
        QTest::newRow("texture, SDL 2 build") << facts("DOSBox", 74, "sdl2", "2020") << "SdlOutput"
                                              << "texture"
                                              << "texture"
                                              << "texture";
        // A CPU type plain DOSBox lacks becomes the member of its family it has, in either order.
        QTest::newRow("pentium_iii, plain DOSBox")
            << facts("DOSBox", 74, "MB6", "2019") << "CpuType"
            << "pentium_iii"
            << "pentium_slow"
            << "pentium_slow";
    }
    void writerRulesComeAfterTheTab()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        QFETCH(QString, writtenTheOtherWayRound);
        GameSlot game;
        // SdlOutput is matched by name and any other field name ends up in CpuType. A row for a
        // further field needs its own branch here, or its value is stored in the wrong member.
        if (field == QLatin1String("SdlOutput"))
            game.SdlOutput = stored;
        else
            game.CpuType = stored;
        const GameSlot inOrder = settingsForConfigFile(
            adaptedSettings(game, emulator, QStringLiteral("T:")), emulator, {});
        // The same two functions with the same facts, but the writer's rules see the raw stored
        // value and the adaptation sees what they made of it.
        const GameSlot reversed = adaptedSettings(settingsForConfigFile(game, emulator, {}),
                                                  emulator, QStringLiteral("T:"));
        QCOMPARE(valueOf(inOrder, field), written);
        QCOMPARE(valueOf(reversed, field), writtenTheOtherWayRound);
    }

    void languageFileAndCurrentFacts()
    {
        // A null string counts as no language file chosen.
        QVERIFY(!languageFileChosen(QString()));
        QVERIFY(languageFileChosen("~/lang/german.lng"));
        // currentEmulatorFacts reads the global App, so these fields must be filled before the
        // call below. The init() before the next test clears them again.
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        // The version text may carry a suffix: from "74-2" just the 74 reaches vv.
        App.dosboxversion[1] = "74-2";
        App.DosbMbStr = core::BuildTag::SVN;
        App.dbCreationdate = "2018";
        const EmulatorFacts f = currentEmulatorFacts();
        QCOMPARE(f.vv, qint64(74));
        QCOMPARE(f.buildTag, core::BuildTag::SVN);
        // The number comes from the text in dbCreationdate, which shows that currentEmulatorFacts
        // passes the creation date on.
        QCOMPARE(f.buildYear(), 2018);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc must be included after
// it; without that include the meta-object code is not built in and linking fails.
MV_TEST_MAIN(TestAdaptation)
#include "tst_adaptation.moc"
