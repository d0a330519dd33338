// A game's settings adapted to the chosen emulator: adapted copies, the stored values untouched.

#include <QTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/EmulatorAdaptation.h"

using namespace emulator;

namespace {

EmulatorFacts facts(const QString &variant, qint64 vv, const QString &tag = {},
                    const QString &year = {})
{
    EmulatorFacts f;
    f.variant = variant;
    f.vv = vv;
    f.buildTag = tag;
    f.creationDate = year;
    return f;
}

} // namespace

class TestAdaptation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetApp(); }

    void machineType_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("shown");
        QTest::newRow("vga under 74") << "vga"
                                      << "DOSBox" << qint64(74) << ""
                                      << ""
                                      << "vgaonly";
        QTest::newRow("vgaonly under 65") << "vgaonly"
                                          << "DOSBox" << qint64(65) << ""
                                          << ""
                                          << "vga";
        QTest::newRow("svga_s3 under 72") << "svga_s3"
                                          << "DOSBox" << qint64(72) << ""
                                          << ""
                                          << "vga";
        QTest::newRow("svga_s3 under 70") << "svga_s3"
                                          << "DOSBox" << qint64(70) << ""
                                          << ""
                                          << "svga_s3";
        QTest::newRow("vga under 73") << "vga"
                                      << "DOSBox" << qint64(73) << ""
                                      << ""
                                      << "vgaonly";
        QTest::newRow("empty") << ""
                               << "DOSBox" << qint64(74) << ""
                               << ""
                               << "svga_s3";
        QTest::newRow("empty, old") << ""
                                    << "DOSBox" << qint64(61) << ""
                                    << ""
                                    << "vga";
        QTest::newRow("ega stays") << "EGA"
                                   << "DOSBox" << qint64(65) << ""
                                   << ""
                                   << "EGA";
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
                                                     << "pcjr_composite";
        QTest::newRow("pcjr_composite plain") << "pcjr_composite2"
                                              << "DOSBox" << qint64(74) << ""
                                              << ""
                                              << "pcjr";
        QTest::newRow("cga_mono plain") << "cga_mono"
                                        << "DOSBox" << qint64(74) << ""
                                        << ""
                                        << "cga";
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
                                  << "pc98";
        QTest::newRow("pc9821 DOSBox-X build") << "pc9821"
                                               << "DOSBox" << qint64(74) << "DBox-X"
                                               << "2020"
                                               << "pc9821";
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
        QFETCH(QString, stored);
        QFETCH(QString, variant);
        QFETCH(qint64, vv);
        QFETCH(QString, tag);
        QFETCH(QString, year);
        QFETCH(QString, shown);
        GameSlot game;
        game.machinetype = stored;
        const GameSlot adapted = SetDisplayCurrent(game, facts(variant, vv, tag, year));
        QCOMPARE(adapted.machinetype, shown);
        QCOMPARE(game.machinetype, stored); // what the user chose stays
    }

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
        QTest::newRow("texture") << "texture"
                                 << ""
                                 << "overlay"
                                 << "overlay";
        QTest::newRow("texture, sdl2 build") << "texture"
                                             << "sdl2"
                                             << "overlay"
                                             << "opengl";
        QTest::newRow("empty") << ""
                               << ""
                               << "overlay"
                               << "overlay";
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
        const EmulatorFacts f = facts("DOSBox", 74, tag);
        const GameSlot display = SetDisplayCurrent(game, f);
        QCOMPARE(display.SdlOutput, shown);
        QCOMPARE(WriteConfPre(display, f, GameSlot {}).SdlOutput, written);
    }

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
        QTest::newRow("DbxExec 2023") << "DbxExec"
                                      << "DBox-X"
                                      << "2023"
                                      << "hardware3x"
                                      << "pentium_iii"
                                      << "pc9801"
                                      << "sb16vibra";
        QTest::newRow("DOSBox DBox-X build") << "DOSBox"
                                             << "DBox-X"
                                             << "2020"
                                             << "hardware3x"
                                             << "pentium_iii"
                                             << "pc9801"
                                             << "sb16vibra";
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
        const GameSlot written = WriteConfPre(game, facts(variant, 74, tag, year), GameSlot {});
        QCOMPARE(written.Scalertype, scaler);
        QCOMPARE(written.CpuType, cpu);
        QCOMPARE(written.machinetype, machine);
        QCOMPARE(written.SndCard, sb);
    }

    void vadiCgaAndPcjr()
    {
        GameSlot game;
        game.machinetype = "cga_rgb";
        QCOMPARE(WriteConfPre(game, facts("Vadi", 74), {}).machinetype, QString("cga"));
        game.machinetype = "cga_mono"; // not among the Vadi build's replacements
        QCOMPARE(WriteConfPre(game, facts("Vadi", 74), {}).machinetype, QString("cga_mono"));
        game.machinetype = "pcjr_composite";
        QCOMPARE(WriteConfPre(game, facts("Vadi", 74), {}).machinetype, QString("pcjr"));
    }

    void videoMemoryAndKeyboard()
    {
        GameSlot standard;
        standard.kbdlayout = "German";
        GameSlot game;
        for (const auto &[delay, expected] :
             {std::pair<qint64, qint64> {-1, -1}, {20, 20}, {21, 0}, {-2, 0}}) {
            game.VMemDelay = delay;
            QCOMPARE(WriteConfPre(game, facts("DOSBox", 74), standard).VMemDelay, expected);
        }
        for (const auto &[size, expected] : {std::pair<qint64, qint64> {8, 8}, {3, 0}, {16, 0}}) {
            game.VMemSize = size;
            QCOMPARE(WriteConfPre(game, facts("DOSBox", 74), standard).VMemSize, expected);
        }
        QCOMPARE(WriteConfPre(game, facts("DOSBox", 74), standard).kbdlayout, QString("German"));
        QCOMPARE(WriteConfPre(game, facts("DOSBox", 74), GameSlot {}).kbdlayout, QString());
        game.kbdlayout = "French";
        QCOMPARE(WriteConfPre(game, facts("DOSBox", 74), standard).kbdlayout, QString("French"));
    }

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
        // Any prebuffer from 1 to 100 is taken, as the mixer sheet offers and the sound adaptation
        // keeps.
        QTest::newRow("49716 under 73") << qint64(73) << qint64(600) << qint64(7) << qint64(49716)
                                        << qint64(2048) << qint64(7) << qint64(49716);
        QTest::newRow("prebuffer 101 under 73")
            << qint64(73) << qint64(512) << qint64(101) << qint64(22050) << qint64(512)
            << qint64(10) << qint64(22050);
        QTest::newRow("256 and 100 under 74")
            << qint64(74) << qint64(256) << qint64(100) << qint64(48000) << qint64(256)
            << qint64(100) << qint64(48000);
        QTest::newRow("3072 under 74") << qint64(74) << qint64(3072) << qint64(20) << qint64(44100)
                                       << qint64(1024) << qint64(20) << qint64(44100);
        QTest::newRow("49716 under 72") << qint64(72) << qint64(3072) << qint64(1) << qint64(49716)
                                        << qint64(3072) << qint64(1) << qint64(22050);
        QTest::newRow("odd rate under 70") << qint64(70) << qint64(0) << qint64(0) << qint64(12345)
                                           << qint64(2048) << qint64(10) << qint64(22050);
        QTest::newRow("odd rate under 74")
            << qint64(74) << qint64(600) << qint64(0) << qint64(12345) << qint64(1024) << qint64(20)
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
        const GameSlot adapted = SetMixerCurrent(game, facts("DOSBox", vv));
        QCOMPARE(adapted.MixerBuffersize, block2);
        QCOMPARE(adapted.MixerPrebuffer, prebuffer2);
        QCOMPARE(adapted.MixerRate, rate2);
    }

    void joystick()
    {
        GameSlot game;
        game.Joysticktype = "AUTO";
        QCOMPARE(SetInputDevCurrent(game, {}).Joysticktype, QString("AUTO"));
        game.Joysticktype = "";
        QCOMPARE(SetInputDevCurrent(game, {}).Joysticktype, QString("auto"));
        game.Joysticktype = "wheel";
        QCOMPARE(SetInputDevCurrent(game, {}).Joysticktype, QString("auto"));
    }

    void languageFileAndCurrentFacts()
    {
        QVERIFY(!UseLanguageFileCurrent(QString()));
        QVERIFY(UseLanguageFileCurrent("~/lang/german.lng"));
        App.CurrentDOSbName = "DOSBox";
        App.dosboxversion[1] = "74-2";
        App.DosbMbStr = "SVN";
        App.dbCreationdate = "2018";
        const EmulatorFacts f = currentEmulatorFacts();
        QCOMPARE(f.vv, qint64(74));
        QCOMPARE(f.buildTag, QString("SVN"));
        QCOMPARE(f.buildYear(), 2018);
    }
};

MV_TEST_MAIN(TestAdaptation)
#include "tst_adaptation.moc"
