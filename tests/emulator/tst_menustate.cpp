// Menu items that follow the chosen emulator, kept as data for the menu enabling.

#include <QTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/MenuState.h"

using namespace emulator;

// Puts a chosen emulator into the shared App, calls one update function and compares the menu
// fields it leaves there, with no window or menu involved. dosMenus() covers the items that depend
// on emulator, build tag and path; vgaFlags() covers the four VGA flags, which follow the machine
// type, version and creation date as well. The rows give variant and tag as text, which goes
// through the same parsers in both tests.
class TestMenuState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // App outlives a row, so without the reset a path or tag from one row would still be set in
    // the next.
    void init() { resetAppForTesting(); }

    void dosMenus_data()
    {
        // The two word columns hold just the part of a menu text that changes: "Boxer" stands for
        // "Show Boxer in ..." and for "Run Boxer IMGMAKE GUI…" in its own column.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("finderWord");
        QTest::addColumn<bool>("finderEnabled");
        QTest::addColumn<QString>("imgWord");
        QTest::addColumn<bool>("imgShown");
        // An empty path turns the DOS menus off, while the other two items stay on.
        QTest::newRow("Boxer without path")
            << "Boxer"
            << ""
            << "" << false << "Boxer" << true << "Morvalinth" << true;
        // Has a path and still no DOS menus, so a path alone does not turn them on. DbxExec below,
        // also with a path, gets them. The two texts differ as well: Dbx in the first, DOSBox-X in
        // the second.
        QTest::newRow("Dbx") << "Dbx"
                             << ""
                             << "/x" << false << "Dbx" << true << "DOSBox-X" << true;
        QTest::newRow("DbxExec") << "DbxExec"
                                 << "DBox-X"
                                 << "/usr/bin/dosbox-x" << true << "DOSBox-X" << true << "DOSBox-X"
                                 << true;
        // The tag repeats the variant's name here and does not reach the IMGMAKE text, unlike the
        // MB5, MB6 and Vadi rows.
        QTest::newRow("Staging") << "Staging"
                                 << "Staging"
                                 << "/x" << true << "Staging" << true << "Morvalinth" << true;
        QTest::newRow("DOSBox SVN")
            << "DOSBox"
            << "SVN"
            << "/usr/bin/dosbox" << true << "DOSBox" << true << "Morvalinth" << true;
        // The tag changes the IMGMAKE word and leaves the other text at DOSBox, the word the SVN
        // row has too.
        QTest::newRow("DOSBox MB5") << "DOSBox"
                                    << "MB5"
                                    << "/x" << true << "DOSBox" << true << "MB5" << true;
        // Both the variant and the tag could name the IMGMAKE item. DbxApp is a DOSBox-X variant,
        // but MB6 wins there, while the first text still follows the variant.
        QTest::newRow("tag before identifier")
            << "DbxApp"
            << "MB6"
            << "/x" << true << "DOSBox-X" << true << "MB6" << true;
        QTest::newRow("Vadi") << "Vadi"
                              << "Vadi"
                              << "/x" << true << "Vadi" << true << "Vadi" << true;
        // With no emulator chosen, the tag and the path that are still set must not count: MB5
        // stays out of the text and everything is off. The texts fall back to DOSBox and
        // Morvalinth.
        QTest::newRow("none") << ""
                              << "MB5"
                              << "/x" << false << "DOSBox" << false << "Morvalinth" << false;
    }
    void dosMenus()
    {
        QFETCH(QString, variant);
        QFETCH(QString, tag);
        QFETCH(QString, path);
        QFETCH(bool, enabled);
        QFETCH(QString, finderWord);
        QFETCH(bool, finderEnabled);
        QFETCH(QString, imgWord);
        QFETCH(bool, imgShown);
        App.CurrentDOSbName = core::parseVariant(variant);
        App.DosbMbStr = core::parseBuildTag(tag);
        // The same path goes into all five fields, so a row need not say which of them its variant
        // reads. An empty path empties them all.
        App.PathToDosbox = App.PathToBoxer = App.PathToDbx = App.PathToStaging = App.PathToVadi
            = path;
        updateEmulatorMenus();
        QCOMPARE(App.EnableDOSMenus, enabled);
        // Just the beginning is compared. The " in " after the word matters: without it, "DOSBox"
        // would also match a text that says "DOSBox-X".
        QVERIFY2(App.ShowOpenDbInFndrText.startsWith("Show " + finderWord + " in "),
                 qPrintable(App.ShowOpenDbInFndrText));
        QCOMPARE(App.ShowOpenDbInFndrVar, finderEnabled);
        QCOMPARE(App.ShowImgMakeText, "Run " + imgWord + " IMGMAKE GUI…");
        QCOMPARE(App.ShowImgMakeMenuVar, imgShown);
    }

    // The expected flags are written as four digits in the order of App.DisplayVgaMenuVar, 1 for
    // on. "1101" thus means that the first, second and fourth are on and the third is off.
    void vgaFlags_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("flags");
        QTest::newRow("DbxApp svga_s3 2022") << "DbxApp"
                                             << ""
                                             << "84"
                                             << "2022"
                                             << "svga_s3"
                                             << "1101";
        // The one row that turns the third flag on, and it turns on no other. Together with
        // svga_s3 above and hercules below, each of the four flags is on in at least one DOSBox-X
        // row.
        QTest::newRow("DbxExec cga_composite 2020") << "DbxExec"
                                                    << ""
                                                    << "83"
                                                    << "2020"
                                                    << "cga_composite"
                                                    << "0010";
        QTest::newRow("Dbx hercules 2021") << "Dbx"
                                           << ""
                                           << "83"
                                           << "2021"
                                           << "hercules"
                                           << "0001";
        // To be read with the two later svga_s3 rows for Staging: 77.0 and 79.1 give nothing, 80.1
        // gives the first flag. The change therefore lies above 79.1 and no higher than 80.1.
        QTest::newRow("Staging 77") << "Staging"
                                    << ""
                                    << "77.0"
                                    << ""
                                    << "svga_s3"
                                    << "0000";
        // Staging has no CGA snow: the CGA options would set nothing.
        QTest::newRow("Staging 80 cga") << "Staging"
                                        << ""
                                        << "80.1"
                                        << ""
                                        << "cga"
                                        << "0000";
        QTest::newRow("DOSBox sdl2 cga") << "DOSBox"
                                         << "sdl2"
                                         << "75"
                                         << ""
                                         << "cga"
                                         << "0000";
        // Staging 0.80 takes the video memory size and none of DOSBox-X's VGA options.
        QTest::newRow("Staging 80 svga_s3") << "Staging"
                                            << ""
                                            << "80.1"
                                            << ""
                                            << "svga_s3"
                                            << "1000";
        QTest::newRow("Staging 79 svga_s3") << "Staging"
                                            << ""
                                            << "79.1"
                                            << ""
                                            << "svga_s3"
                                            << "0000";
        QTest::newRow("DOSBox sdl2 et4000") << "DOSBox"
                                            << "sdl2"
                                            << "75"
                                            << ""
                                            << "svga_et4000"
                                            << "0000";
        // Differs from the MB6 row below in the tag alone. Version 74 with vgaonly gives the
        // fourth flag for Glide and none for MB6, so the tag decides here.
        QTest::newRow("DOSBox Glide") << "DOSBox"
                                      << "Glide"
                                      << "74"
                                      << ""
                                      << "vgaonly"
                                      << "0001";
        QTest::newRow("DOSBox MB6 vgaonly") << "DOSBox"
                                            << "MB6"
                                            << "74"
                                            << ""
                                            << "vgaonly"
                                            << "0000";
        QTest::newRow("DOSBox ega") << "DOSBox"
                                    << ""
                                    << "74"
                                    << ""
                                    << "ega"
                                    << "0000";
        // The machine type does not suffice by itself: svga_s3 gives flags to DbxApp and to
        // Staging 80.1, but none to Boxer, nor to the last row, which has no emulator.
        QTest::newRow("Boxer") << "Boxer"
                               << ""
                               << "74"
                               << ""
                               << "svga_s3"
                               << "0000";
        QTest::newRow("none") << ""
                              << ""
                              << ""
                              << ""
                              << "svga_s3"
                              << "0000";
    }
    void vgaFlags()
    {
        QFETCH(QString, variant);
        QFETCH(QString, tag);
        QFETCH(QString, version);
        QFETCH(QString, year);
        QFETCH(QString, machine);
        QFETCH(QString, flags);
        // The game's index is passed to the update below, so slot 2 must exist: three entries, 0
        // to 2.
        App.Games.resize(3);
        App.Games[2].machinetype = machine;
        App.CurrentDOSbName = core::parseVariant(variant);
        App.DosbMbStr = core::parseBuildTag(tag);
        App.dosboxversion[1] = version;
        App.dbCreationdate = year;
        // Whatever an earlier game or emulator left is not kept.
        App.DisplayVgaMenuVar = {true, true, true, true};
        updateVgaMenuFlags(2);
        // Turned into text so that a failure prints both patterns side by side, such as "1101"
        // against "1000", and not just the first flag that differs.
        QString got;
        for (bool flag : App.DisplayVgaMenuVar)
            got += flag ? '1' : '0';
        QCOMPARE(got, flags);
    }
};

MV_TEST_MAIN(TestMenuState)
#include "tst_menustate.moc"
