// The sound devices page and the sample-rate dialog: what they offer for each emulator, what a
// click stores, and that showing a game or cancelling a dialog stores nothing.

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/OneTranslation.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "data/GamesListWriter.h"
#include "settings/sound/SampleRateDialog.h"
#include "settings/sound/SampleRates.h"
#include "settings/sound/SoundChoices.h"
#include "settings/sound/SoundDevicesPage.h"
#include "ui/ResetSettingsSheet.h"

using namespace settings;

// QTest::addColumn and QFETCH carry EmulatorFacts through a test table by way of Qt's meta-type
// system, so the type is declared to it here. The macro specialises a Qt template, which is why it
// stands at global scope, outside the anonymous namespace below and ahead of the first table that
// uses the type.
Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

// The slot that stands for a user's own game. ultradirChoice_data relies on that: there slot 3 is
// a Toolbox program and slot 9 an included game, and just the rows with kGame may choose the GUS
// location. Some tests also use kGame + 1, so both must stay below the 20 games set up.
constexpr qint64 kGame = 15;

// The number is the version in hundredths, so 74 is 0.74 and staging(80, ...) is 0.80.
EmulatorFacts dosbox074()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74, QStringLiteral("MB6"),
                                 QStringLiteral("2023"));
}
EmulatorFacts dosbox073()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 73);
}
EmulatorFacts dosbox070()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 70);
}
// In the tables below this is the one emulator expected to offer the Vibra card, and it takes both
// OPL variants, dualopl2 and opl3gold. That makes it the choice for tests that need the boxes
// beside the tiles to appear.
EmulatorFacts dbxApp()
{
    return mvtest::emulatorFacts(QStringLiteral("DbxApp"), 74, {}, "2020");
}
// Version and year are separate arguments because the tests set them against each other: 79 and 80
// with the same year 2023 give different PC speaker values and OPL rate buttons, which shows that
// the version decides there and not the year.
EmulatorFacts staging(qint64 vv, const QString &year)
{
    return mvtest::emulatorFacts(QStringLiteral("Staging"), vv, {}, year);
}

// Puts the global App into a known state: 30 slots, 20 of them counted as games, and one game with
// ordinary sound values. Tests change single fields from here, so a new default in this function
// can alter what they prove.
void setUpGames()
{
    resetAppForTesting();
    App.Games.resize(30);
    App.NumberOfGames = 20;
    // This is a reference to the slot and not a copy, so the slots have to be made by the resize
    // before it is taken.
    GameSlot &g = slotAt(kGame);
    g.GameTitle = QStringLiteral("Keen");
    g.SndCard = QStringLiteral("sb16");
    g.SbMixer = true;
    g.OplMode = QStringLiteral("auto");
    g.OplEmu = QStringLiteral("default");
    g.tandysound = QStringLiteral("auto");
    g.PCSpeakerStr = QStringLiteral("true");
    // 44100 is also the default rate for 0.74, so a test that wants to see a rate change or stay
    // put stores another one first, such as 8000 or 32000.
    g.pcrate = g.tandyrate = g.gusrate = g.OplRate = g.MixerRate = 44100;
    g.GusInstalledTo = 0;
    g.Ultradir = QStringLiteral("C:/ULTRASND");
    App.MountToolboxasdrive = QStringLiteral("T:");
    // Starts as saved, so that a test can tell a store by the flag turning false, as
    // clicksStoreOneValue does, and the lack of one by its staying true.
    App.GamesHasBeenSaved = true;
}

using mvtest::child;

} // namespace

// Qt Test runs the private slots as tests and calls a function ending in _data first to fill the
// table for its namesake. The early tests call the plain functions for tiles, buttons, resets and
// rates; the later ones build a page or dialog, find its widgets by object name, act on them and
// read the result back from the game's slot. Where nothing may be stored, the composed games list
// is compared before and after.
class TestSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function and before each row of a table, so a row may
    // change App and its slots freely. Without it the values left by one row would be the starting
    // point of the next.
    void init() { setUpGames(); }

    void tilesFollowTheDialect_data()
    {
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<bool>("gameBlaster");
        QTest::addColumn<bool>("vibra");
        QTest::newRow("0.70") << dosbox070() << false << false;
        QTest::newRow("0.73") << dosbox073() << false << false;
        QTest::newRow("0.74") << dosbox074() << true << false;
        QTest::newRow("DbxApp 2020") << dbxApp() << true << true;
        QTest::newRow("Staging 2023") << staging(80, "2023") << true << false;
        QTest::newRow("Staging 2024") << staging(81, "2024") << true << false;
    }
    void tilesFollowTheDialect()
    {
        QFETCH(EmulatorFacts, facts);
        QFETCH(bool, gameBlaster);
        QFETCH(bool, vibra);
        // The tile is checked twice: against the value written in the table, and against the words
        // the dialect takes for the card. The second check keeps the tiles and the dialect from
        // drifting apart, even for a row whose expected value was edited.
        QCOMPARE(tileOffered(CardTile::GameBlaster, facts), gameBlaster);
        QCOMPARE(tileOffered(CardTile::GameBlaster, facts),
                 core::acceptsValue(core::sbTypes(facts), "gb"));
        // What the box beside the tiles means depends on the card: for sb16 it is the Vibra, which
        // only DbxApp has here, and for a Pro card it is the Pro model. A Game Blaster has no such
        // variant, and an unknown word like sb16x gets no box.
        QCOMPARE(proBoxOffered("sb16", facts), vibra);
        QVERIFY(proBoxOffered("sbpro1", facts));
        QVERIFY(!proBoxOffered("gb", facts));
        QVERIFY(!proBoxOffered("sb16x", facts));
        // Segments and words are matched by index, so the order of oplEmuSegmentWords and
        // oplModeSegmentWords must be that of the two offered lists. A word inserted in just one
        // of them shifts the pairs and fails here.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(oplEmuSegmentsOffered(facts)[i],
                     core::acceptsValue(core::oplEmus(facts), oplEmuSegmentWords().at(i)));
            QCOMPARE(oplModeSegmentsOffered(facts)[i],
                     core::acceptsValue(core::oplModes(facts), oplModeSegmentWords().at(i)));
        }
    }

    void cardsOfTiles()
    {
        // The second argument asks for the variant behind the box. It turns Sb16 into sb16vibra
        // but changes nothing for None, which has no variant.
        QCOMPARE(cardOfTile(CardTile::Sb16, true), QStringLiteral("sb16vibra"));
        QCOMPARE(cardOfTile(CardTile::Sb2, false), QStringLiteral("sb2"));
        QCOMPARE(cardOfTile(CardTile::None, true), QStringLiteral("none"));
        // The way back ignores case and folds a Pro card into the tile of its base model, so
        // SBPRO2 gives Sb2. A word that belongs to no tile gives nullopt and is not mapped to
        // None, since None is a card setting of its own.
        QCOMPARE(tileOfCard("SBPRO2"), std::optional(CardTile::Sb2));
        QCOMPARE(tileOfCard("sb16x"), std::nullopt);
        QCOMPARE(proModelName("sb2"), QStringLiteral("Sound Blaster Pro 2"));
    }

    void buttonsFollowTheTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<bool>("globalRate");
        // One digit for each entry of SoundButtons::enabled, in order. The middle one belongs to
        // the rate button, whose caption is captions[1]: Tandy has 010, so just its rate can be
        // set, and with a global rate that becomes 000.
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("rateCaption");
        QTest::addColumn<QString>("token");
        QTest::newRow("SB") << 0 << dosbox074() << false << "101"
                            << "PC speaker sample rate…"
                            << "Soundblaster";
        QTest::newRow("GUS") << 1 << dosbox074() << false << "111"
                             << "Set GUS sample rate…"
                             << "GUS";
        // A game with one global rate has no separate rate for this device, so the middle digit
        // drops from 111 to 101 while the other two buttons stay usable.
        QTest::newRow("GUS global rate") << 1 << dosbox074() << true << "101"
                                         << "Set GUS sample rate…"
                                         << "GUS";
        QTest::newRow("Tandy") << 2 << dosbox074() << false << "010"
                               << "Set Tandy sample rate…"
                               << "Tandy";
        QTest::newRow("Tandy global rate") << 2 << dosbox074() << true << "000"
                                           << "Set Tandy sample rate…"
                                           << "Tandy";
        // Staging 0.80 sets the PC speaker's rate itself.
        QTest::newRow("Other") << 3 << staging(80, "2023") << false << "000"
                               << "PC speaker sample rate…"
                               << "Snd";
        QTest::newRow("OPL") << 4 << dosbox070() << false << "010"
                             << "Set OPL sample rate…"
                             << "OPL";
        // Together with the next row this fixes the border: 0.80 leaves the OPL rate button off,
        // while 0.79 with the same year still has it on. The caption and the reset token are the
        // same on both sides.
        QTest::newRow("OPL Staging 0.80") << 4 << staging(80, "2023") << false << "000"
                                          << "Set OPL sample rate…"
                                          << "OPL";
        QTest::newRow("OPL Staging 0.79") << 4 << staging(79, "2023") << false << "010"
                                          << "Set OPL sample rate…"
                                          << "OPL";
    }
    void buttonsFollowTheTab()
    {
        QFETCH(int, tab);
        QFETCH(EmulatorFacts, facts);
        QFETCH(bool, globalRate);
        QFETCH(QString, enabled);
        QFETCH(QString, rateCaption);
        QFETCH(QString, token);
        GameSlot game;
        game.SetGlobalRate = globalRate;
        const SoundButtons b = soundButtons(SoundTab(tab), facts, game, true);
        // The flags are joined into one string so that a failure prints the state of the whole row
        // of buttons, for example 101 against 111, and not just the first that differs.
        QString seen;
        for (bool on : b.enabled)
            seen += on ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(seen, enabled);
        // The captions are optional. A missing one becomes an empty string here, so it fails as a
        // plain mismatch with the expected text.
        QCOMPARE(b.captions[1].value_or(QString()), rateCaption);
        QCOMPARE(b.resetToken, token);
        QCOMPARE(b.toolboxCopyShown, tab == 1);
        QCOMPARE(b.resetMenuTitle,
                 tab == 0 ? QStringLiteral("Reset Sound Blaster settings")
                          : QStringLiteral("Set values to default…"));
        // The first button has a caption on the Sound Blaster and GUS tabs alone, which are also
        // the tabs whose first digit in the table is 1.
        QCOMPARE(b.captions[0].has_value(), tab <= 1);
    }

    void resetsWriteTheTabsValues()
    {
        // A copy, so the slot in App stays as set up. The same copy goes through the five tabs in
        // turn and keeps what earlier resets left in it.
        GameSlot g = slotAt(kGame);
        g.SndCard = "sbpro2";
        g.SbMixer = false;
        resetSoundTab(SoundTab::SoundBlaster, g, dosbox074(), false);
        QCOMPARE(g.SndCard, QStringLiteral("sb16"));
        QVERIFY(g.SbMixer);

        g.gus = false;
        g.gusrate = 8000;
        g.gusbase = "260";
        // The last argument says whether the rate is reset as well. With false, the reset turns
        // the GUS on and sets its location to 1, the Toolbox drive, but leaves the rate at 8000
        // and the base at 260.
        resetSoundTab(SoundTab::Gus, g, dosbox070(), false);
        QVERIFY(g.gus);
        QCOMPARE(g.GusInstalledTo, 1);
        QCOMPARE(g.gusrate, 8000);
        QCOMPARE(g.gusbase, QStringLiteral("260"));
        resetSoundTab(SoundTab::Gus, g, dosbox070(), true);
        // With the rate included, the value written is the default of the emulator passed in:
        // 22050 under 0.70, where the Tandy reset under 0.74 below gives 44100.
        QCOMPARE(g.gusrate, 22050);

        g.tandysound = "off";
        resetSoundTab(SoundTab::Tandy, g, dosbox074(), true);
        QCOMPARE(g.tandysound, QStringLiteral("auto"));
        QCOMPARE(g.tandyrate, 44100);

        g.disney = false;
        g.PCSpeakerStr = "off";
        // The speaker's reset value depends on the emulator, since Staging 0.81 has the word
        // discrete where others have true. Writing true for it would store a value it does not
        // take.
        resetSoundTab(SoundTab::Other, g, staging(81, "2024"), false);
        QVERIFY(g.disney);
        QCOMPARE(g.PCSpeakerStr, QStringLiteral("discrete"));
        // Staging 0.80 refuses "true" whatever its build date; 0.79 of the same year takes it.
        resetSoundTab(SoundTab::Other, g, staging(80, "2023"), false);
        QCOMPARE(g.PCSpeakerStr, QStringLiteral("discrete"));
        resetSoundTab(SoundTab::Other, g, staging(79, "2023"), false);
        QCOMPARE(g.PCSpeakerStr, QStringLiteral("true"));

        g.OplMode = "opl3gold";
        g.OplEmu = "nuked";
        resetSoundTab(SoundTab::Opl, g, dosbox074(), false);
        QCOMPARE(g.OplMode, QStringLiteral("auto"));
        QCOMPARE(g.OplEmu, QStringLiteral("default"));
    }

    void sampleRates_data()
    {
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<qint64>("defaultRate");
        QTest::addColumn<bool>("offers49716");
        // The cast is needed because the column is qint64 and Qt Test checks the type of each
        // value streamed into a row. A bare 22050 is an int and would be refused as a mismatch.
        QTest::newRow("0.70") << dosbox070() << qint64(22050) << false;
        // The two properties change at different versions: 49716 is offered from 0.73 on, but the
        // default stays 22050 there and becomes 44100 with 0.74. This row is the one that tells
        // them apart.
        QTest::newRow("0.73") << dosbox073() << qint64(22050) << true;
        QTest::newRow("0.74") << dosbox074() << qint64(44100) << true;
        QTest::newRow("Staging 2024") << staging(81, "2024") << qint64(44100) << true;
    }
    void sampleRates()
    {
        QFETCH(EmulatorFacts, facts);
        QFETCH(qint64, defaultRate);
        QFETCH(bool, offers49716);
        // The namespace has to be spelled out: inside the class the name sampleRates finds this
        // test method first, and the using directive at the top does not help.
        QCOMPARE(settings::sampleRates(facts), core::deviceRates(facts));
        QCOMPARE(defaultSampleRate(facts), defaultRate);
        QCOMPARE(rate49716Offered(facts), offers49716);
        // A rate is shown as stored only if the emulator offers it; otherwise the default takes
        // its place. So 49716 shows as 22050 under 0.70 and as 49716 under 0.73. 32000 is offered
        // in all four rows, while 0 and -1 never are and fall back to the default.
        QCOMPARE(shownSampleRate(49716, facts), offers49716 ? 49716 : defaultRate);
        QCOMPARE(shownSampleRate(32000, facts), qint64(32000));
        QCOMPARE(shownSampleRate(0, facts), defaultRate);
        QCOMPARE(shownSampleRate(-1, facts), defaultRate);
    }

    void ultradir()
    {
        GameSlot g;
        g.GusInstalledTo = 1;
        // The location number decides where the path comes from. 1 takes the given drive, so Y:
        // gives Y:/ULTRASND, and an empty drive counts as T:. 0 is the folder on drive C whatever
        // drive is passed. Other numbers, such as 7 below, give the stored path unchanged.
        QCOMPARE(ultradirCurrent(g.GusInstalledTo, g.Ultradir.toString(), "Y:"),
                 QStringLiteral("Y:/ULTRASND"));
        QCOMPARE(ultradirCurrent(g.GusInstalledTo, g.Ultradir.toString(), ""),
                 QStringLiteral("T:/ULTRASND"));
        g.GusInstalledTo = 0;
        QCOMPARE(ultradirCurrent(g.GusInstalledTo, g.Ultradir.toString(), "Y:"),
                 QStringLiteral("C:/ULTRASND"));
        g.GusInstalledTo = 7;
        g.Ultradir = "D:/GUS";
        QCOMPARE(ultradirCurrent(g.GusInstalledTo, g.Ultradir.toString(), "Y:"),
                 QStringLiteral("D:/GUS"));

        // Two slots whose stored path does not fit their location: slot 3 has location 1 but no T:
        // path set here, and the game has location 0 but a T: path. setUltradirAll works out both
        // paths from the location, replaces the empty drive with T: in App too, and returns the
        // slots it changed.
        App.MountToolboxasdrive.clear();
        slotAt(3).GusInstalledTo = 1;
        slotAt(kGame).GusInstalledTo = 0;
        slotAt(kGame).Ultradir = "T:/ULTRASND";
        const QList<qint64> changed = setUltradirAll(QString());
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("T:"));
        QCOMPARE(slotAt(3).Ultradir, QStringLiteral("T:/ULTRASND"));
        QCOMPARE(slotAt(kGame).Ultradir, QStringLiteral("C:/ULTRASND"));
        QVERIFY(changed.contains(3) && changed.contains(kGame));
    }

    // Values only other emulators take, and words outside every set: showing each tab under
    // each emulator stores nothing.
    void showingStoresNothing_data()
    {
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::newRow("0.70") << dosbox070();
        QTest::newRow("0.74") << dosbox074();
        QTest::newRow("DbxApp") << dbxApp();
        QTest::newRow("Staging 2024") << staging(81, "2024");
    }
    void showingStoresNothing()
    {
        QFETCH(EmulatorFacts, facts);
        // In order: card, OPL mode, OPL emulator, PC speaker and Tandy sound. The first set has
        // words that some emulators take, the second also has words like OPL5 and sb16x that stand
        // outside the sets, so the page must show something for values it cannot match.
        const QList<QStringList> oddValues = {
            {"sb16vibra", "opl3gold", "nuked", "impulse", "yes"},
            {"sb16x", "OPL5", "mame", "discrete", "on"},
        };
        for (const QStringList &values : oddValues) {
            GameSlot &g = slotAt(kGame);
            g.SndCard = values[0];
            g.OplMode = values[1];
            g.OplEmu = values[2];
            g.PCSpeakerStr = values[3];
            g.tandysound = values[4];
            g.GusInstalledTo = 1;
            g.Ultradir = "C:/ULTRASND";
            // No rate is stored here. The page may show the default in its place but must not
            // write it back.
            g.pcrate = 0;
            // The whole list is composed and compared rather than the five fields, so a write to a
            // field not named in this test can show up as well.
            const QByteArray before = data::composeGamesList();
            SoundDevicesPage page;
            for (int tab = 0; tab < 5; ++tab) {
                // From the second round on, the tab changes while the game is already on the page,
                // and then the game is shown again. Both steps set widgets from code, and neither
                // may be taken for a click by the user.
                child<QTabWidget>(&page, "TabPanelSnd")->setCurrentIndex(tab);
                page.showSlot(kGame, facts);
            }
            QCOMPARE(data::composeGamesList(), before);
            // A store that wrote back an equal value would leave the composed text the same. The
            // flag is the second check for that case.
            QVERIFY(App.GamesHasBeenSaved);
        }
    }

    void clicksStoreOneValue()
    {
        SoundDevicesPage page;
        page.showSlot(kGame, dbxApp());
        // The spy is made after showSlot, so it counts the signals of the clicks alone. One click
        // on a tile has to give exactly one slotChanged.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        QTest::mouseClick(child<QPushButton>(&page, "BlasterCanvas2"), Qt::LeftButton);
        QCOMPARE(slotAt(kGame).SndCard, QStringLiteral("sb2"));
        QVERIFY(!App.GamesHasBeenSaved);
        QCOMPARE(changed.count(), 1);
        auto *pro = child<QCheckBox>(&page, "SBlasterCb1");
        // The page itself is never shown in this test, so isVisible would be false for all its
        // widgets. isVisibleTo asks whether the box would appear if the page did.
        QVERIFY(pro->isVisibleTo(&page));
        QCOMPARE(pro->text(), QStringLiteral("Use Sound Blaster Pro 2"));
        pro->click();
        QCOMPARE(slotAt(kGame).SndCard, QStringLiteral("sbpro2"));

        // The Pro choice of a model carries over to the next game.
        slotAt(kGame + 1).SndCard = "sb16";
        page.showSlot(kGame + 1, dbxApp());
        // The game has sb16 stored, so the Pro model can only come from the tick the page
        // remembers: the tile gives sb2, and the remembered box turns it into sbpro2.
        QTest::mouseClick(child<QPushButton>(&page, "BlasterCanvas2"), Qt::LeftButton);
        QCOMPARE(slotAt(kGame + 1).SndCard, QStringLiteral("sbpro2"));

        // The Vibra box is not offered where the emulator lacks the Vibra.
        page.showSlot(kGame + 1, dosbox074());
        QTest::mouseClick(child<QPushButton>(&page, "BlasterCanvas0"), Qt::LeftButton);
        QCOMPARE(slotAt(kGame + 1).SndCard, QStringLiteral("sb16"));
        QVERIFY(!pro->isVisibleTo(&page));

        // These two controls are on the OPL and Tandy tabs while the first tab is open. The events
        // go straight to the widget, so no change of tab is needed.
        QTest::mouseClick(child<QPushButton>(&page, "SegCtrlOplMode2"), Qt::LeftButton);
        QCOMPARE(slotAt(kGame + 1).OplMode, QStringLiteral("opl2"));
        QTest::mouseClick(child<QPushButton>(&page, "SegCtrlTandy2"), Qt::LeftButton);
        QCOMPARE(slotAt(kGame + 1).tandysound, QStringLiteral("off"));
    }

    // DOSBox-X's PC-98 machine has only the Sound Blaster 16: the tiles of the other cards are
    // not offered there, so the tile shown chosen is the card stored; on another machine they are.
    void pc98OffersOnlyTheSoundBlaster16()
    {
        for (int i = 0; i < kCardTiles; ++i) {
            const auto tile = CardTile(i);
            // Without the machine argument tileOffered looks at the emulator alone. pc98 cuts that
            // down to Sb16 and None, while svga_s3 has to give the same answer as the call without
            // a machine.
            QCOMPARE(tileOffered(tile, dbxApp(), QStringLiteral("pc98")),
                     tile == CardTile::Sb16 || tile == CardTile::None);
            QCOMPARE(tileOffered(tile, dbxApp(), QStringLiteral("svga_s3")),
                     tileOffered(tile, dbxApp()));
        }
        slotAt(kGame).machinetype = QStringLiteral("pc98");
        slotAt(kGame).SndCard = QStringLiteral("sb16");
        SoundDevicesPage page;
        page.showSlot(kGame, dbxApp());
        auto *sb2 = child<QPushButton>(&page, "BlasterCanvas2");
        QVERIFY(!sb2->isEnabled());
        // A disabled button ignores the click, so the card stays sb16. Were the tile left usable,
        // the click would store a card that this machine does not have.
        QTest::mouseClick(sb2, Qt::LeftButton);
        QCOMPARE(slotAt(kGame).SndCard, QStringLiteral("sb16"));
        QVERIFY(child<QPushButton>(&page, "BlasterCanvas0")->isChecked());
        QVERIFY(!sb2->isChecked());
        // The tile for no card. Turning sound off must stay possible on this machine.
        QVERIFY(child<QPushButton>(&page, "BlasterCanvas4")->isEnabled());
    }

    // The OPL modes share segments OPL2 and OPL3 with their dual and gold variants; the boxes tell
    // them apart and keep their ticks while another mode is chosen.
    void oplPairs_data()
    {
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("plain");
        // Box 0 ties opl2 and dualopl2 to segment 2, box 1 ties opl3 and opl3gold to segment 3.
        // There is no OPL3Gold row for 0.74, because that emulator does not take the word and its
        // box stays disabled.
        QTest::newRow("DualOpl2 under 0.74") << dosbox074() << "dualopl2" << 0 << 2 << "dualopl2"
                                             << "opl2";
        QTest::newRow("DualOpl2 under DbxApp") << dbxApp() << "dualopl2" << 0 << 2 << "dualopl2"
                                               << "opl2";
        QTest::newRow("OPL3Gold under DbxApp") << dbxApp() << "opl3gold" << 1 << 3 << "opl3gold"
                                               << "opl3";
        QTest::newRow("OPL3Gold under Staging")
            << staging(81, "2024") << "opl3gold" << 1 << 3 << "opl3gold"
            << "opl3";
    }
    void oplPairs()
    {
        QFETCH(EmulatorFacts, facts);
        QFETCH(QString, stored);
        QFETCH(int, box);
        QFETCH(int, segment);
        QFETCH(QString, variant);
        QFETCH(QString, plain);
        slotAt(kGame).OplMode = stored;
        SoundDevicesPage page;
        page.showSlot(kGame, facts);
        auto *tick = child<QCheckBox>(&page, QStringLiteral("OplCb%1").arg(box));
        const auto segmentButton = [&page](int i) {
            return child<QPushButton>(&page, QStringLiteral("SegCtrlOplMode%1").arg(i));
        };
        // The stored variant shows its pair's segment with the box ticked.
        QVERIFY(segmentButton(segment)->isChecked());
        QVERIFY(tick->isChecked() && tick->isEnabled());
        // Unticking gives the pair's plain mode, ticking the variant again.
        tick->click();
        QCOMPARE(slotAt(kGame).OplMode, plain);
        QVERIFY(segmentButton(segment)->isChecked());
        tick->click();
        QCOMPARE(slotAt(kGame).OplMode, variant);
        // Another mode keeps the tick, unusable; the pair's segment brings the variant back.
        QTest::mouseClick(segmentButton(0), Qt::LeftButton);
        QCOMPARE(slotAt(kGame).OplMode, QStringLiteral("auto"));
        QVERIFY(tick->isChecked() && !tick->isEnabled());
        QTest::mouseClick(segmentButton(segment), Qt::LeftButton);
        QCOMPARE(slotAt(kGame).OplMode, variant);
        // The tick is carried to the next game too.
        slotAt(kGame + 1).OplMode = "cms";
        page.showSlot(kGame + 1, facts);
        QTest::mouseClick(segmentButton(segment), Qt::LeftButton);
        QCOMPARE(slotAt(kGame + 1).OplMode, variant);
    }

    // Each box can be used in its own mode pair only, and only where the emulator takes its
    // variant.
    void oplBoxesOnlyInTheirPair_data()
    {
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("gold");
        const QList<QPair<const char *, EmulatorFacts>> emulators
            = {{"0.74", dosbox074()}, {"DbxApp", dbxApp()}, {"Staging", staging(81, "2024")}};
        for (const auto &[name, facts] : emulators) {
            // Comparing with a QLatin1String compares the characters. A plain comparison of two
            // const char pointers would compare addresses.
            const bool takesGold = name != QLatin1String("0.74");
            for (const char *mode :
                 {"auto", "cms", "opl2", "dualopl2", "opl3", "opl3gold", "none"}) {
                // The column is declared as QString, so the word is converted before it is
                // streamed into the row.
                const QString m = QLatin1String(mode);
                // The expected values are derived from the word: opl2 is contained in both opl2
                // and dualopl2, and opl3 starts both opl3 and opl3gold. For 0.74 the gold box
                // stays off even with opl3gold stored. Three emulators and seven modes give 21
                // rows, named like "DbxApp opl2".
                QTest::addRow("%s %s", name, mode)
                    << facts << m << m.contains(QLatin1String("opl2"))
                    << (m.startsWith(QLatin1String("opl3")) && takesGold);
            }
        }
    }
    void oplBoxesOnlyInTheirPair()
    {
        QFETCH(EmulatorFacts, facts);
        QFETCH(QString, mode);
        QFETCH(bool, dual);
        QFETCH(bool, gold);
        slotAt(kGame).OplMode = mode;
        SoundDevicesPage page;
        page.showSlot(kGame, facts);
        QCOMPARE(child<QCheckBox>(&page, "OplCb0")->isEnabled(), dual);
        QCOMPARE(child<QCheckBox>(&page, "OplCb1")->isEnabled(), gold);
        // A tick where the box is not in use is not possible; a press of the mode keeps it.
        const QString before = slotAt(kGame).OplMode.toString();
        // Only the disabled boxes are clicked. An enabled one would rightly store the other mode
        // of its pair, as oplPairs shows, and the comparison after the loop would fail.
        for (int box = 0; box < 2; ++box) {
            auto *tick = child<QCheckBox>(&page, QStringLiteral("OplCb%1").arg(box));
            if (!tick->isEnabled())
                QTest::mouseClick(tick, Qt::LeftButton);
        }
        QCOMPARE(slotAt(kGame).OplMode, before);
    }

    // A Toolbox program or an included game takes its GUS files from the Toolbox drive: the
    // location is shown so and cannot be changed; the user's games choose.
    void ultradirChoice_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<bool>("choosable");
        QTest::addColumn<int>("shown");
        QTest::newRow("Toolbox") << qint64(3) << qint64(1) << false << 1;
        QTest::newRow("included game") << qint64(9) << qint64(1) << false << 1;
        // For such a slot the display does not follow the stored number: 0 is stored, yet the
        // Toolbox drive is shown. The number itself has to stay 0.
        QTest::newRow("included game stored as C") << qint64(9) << qint64(0) << false << 1;
        QTest::newRow("user's game on C") << kGame << qint64(0) << true << 0;
        QTest::newRow("user's game on T") << kGame << qint64(1) << true << 1;
        // A number outside 0 and 1 shows as drive C. setUpGames stores C:/ULTRASND as the path, so
        // the label reads the same whether it is taken from the stored path or from the drive.
        QTest::newRow("user's game out of range") << kGame << qint64(5) << true << 0;
    }
    void ultradirChoice()
    {
        QFETCH(qint64, slot);
        QFETCH(qint64, stored);
        QFETCH(bool, choosable);
        QFETCH(int, shown);
        slotAt(slot).GameTitle = QStringLiteral("Entry");
        slotAt(slot).gus = true;
        slotAt(slot).GusInstalledTo = stored;
        SoundDevicesPage page;
        // The page is shown and the GUS tab opened before the click, since the click position
        // below is worked out from the button's laid-out height.
        page.show();
        child<QTabWidget>(&page, "TabPanelSnd")->setCurrentIndex(1);
        page.showSlot(slot, dosbox074());
        auto *c = child<QRadioButton>(&page, "UltraRadio0");
        auto *t = child<QRadioButton>(&page, "UltraRadio1");
        QCOMPARE(c->isEnabled(), choosable);
        QCOMPARE(t->isEnabled(), choosable);
        QCOMPARE((shown == 0 ? c : t)->isChecked(), true);
        QCOMPARE(child<QLabel>(&page, "GusLabel1")->text(),
                 shown == 0 ? QStringLiteral("C:/ULTRASND") : QStringLiteral("T:/ULTRASND"));
        // On the indicator: a radio button takes clicks on its indicator and caption only, and
        // the tab may be wider than the caption.
        QRadioButton *other = shown == 0 ? t : c;
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(6, other->height() / 2));
        // The click goes to the button not chosen. For the user's game stored as 5, C is shown, so
        // the click on T stores 1. For the included game stored as 0, T is shown and the click on
        // C is ignored, so 0 stays.
        QCOMPARE(slotAt(slot).GusInstalledTo, choosable ? qint64(shown == 0 ? 1 : 0) : stored);
    }

    // The GUS tab says when the driver its lines would load is not there: the run leaves them out.
    void gusDriverNote()
    {
        QTemporaryDir toolbox;
        GameSlot &g = slotAt(kGame);
        g.gus = true;
        g.GusInstalledTo = 1;
        SoundDevicesPage page;
        page.show();
        child<QTabWidget>(&page, "TabPanelSnd")->setCurrentIndex(1);
        auto *note = child<QLabel>(&page, "GusLabel2");
        // With no Toolbox folder known there is nowhere to find the driver, so the note must
        // appear, naming the path as the game sees it and not a folder of the host.
        App.PathToToolbox[1].clear();
        page.showSlot(kGame, dosbox074());
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("ULTRAMID.EXE is not in T:/ULTRASND")),
                 qPrintable(note->text()));
        App.PathToToolbox[1] = toolbox.path();
        // Folder and file are written in another case than the note uses. The lookup has to ignore
        // case to find them on a file system that tells ultrasnd from ULTRASND.
        QVERIFY(QDir().mkpath(toolbox.filePath(QStringLiteral("ultrasnd"))));
        QFile driver(toolbox.filePath(QStringLiteral("ultrasnd/UltraMid.exe")));
        QVERIFY(driver.open(QIODevice::WriteOnly));
        // An empty file is enough, because the check is whether the driver is there and not what
        // it contains.
        driver.close();
        // The page is not told about the new folder or path, so the game is shown again to have
        // the note worked out anew.
        page.showSlot(kGame, dosbox074());
        QVERIFY(!note->isVisible());
        // Drive C's folder is looked into too; GUS off says nothing.
        child<QRadioButton>(&page, "UltraRadio0")->click();
        QCOMPARE(slotAt(kGame).GusInstalledTo, qint64(0));
        QVERIFY(!note->isVisible()); // the game's drive C is not known before a run
        g.DrivesMntType[1] = 1;
        // Drive C now has a known folder, but one that is never created, so the driver is missing
        // there and the note returns. Compare the step before, where drive C was unknown and the
        // page said nothing.
        g.Mntpnt1 = toolbox.path() + QStringLiteral("/empty");
        page.showSlot(kGame, dosbox074());
        QVERIFY(note->isVisible());
        child<QCheckBox>(&page, "GusCb")->click();
        QVERIFY(!note->isVisible());
    }

    // On a machine the emulator builds no GUS into, the GUS box shows the GUS the run gets
    // (none), cannot be ticked and the tab says why; the stored GUS stays for another machine.
    void gusOnAMachineWithoutOne()
    {
        GameSlot &g = slotAt(kGame);
        g.gus = true;
        g.machinetype = QStringLiteral("tandy");
        // Taken after gus and the machine are set, so a difference later can only come from the
        // page. The danger here is that showing the box unticked writes gus as false into the
        // game.
        const QByteArray before = data::composeGamesList();
        SoundDevicesPage page;
        page.show();
        child<QTabWidget>(&page, "TabPanelSnd")->setCurrentIndex(1);
        page.showSlot(kGame, dosbox074());
        auto *box = child<QCheckBox>(&page, "GusCb");
        auto *note = child<QLabel>(&page, "GusLabel2");
        QVERIFY(!box->isChecked() && !box->isEnabled());
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QLatin1String("no Gravis UltraSound on the tandy")),
                 qPrintable(note->text()));
        QCOMPARE(data::composeGamesList(), before);
        // The same slot on another machine gets its tick back, which proves that the stored GUS
        // was kept and only the display had changed.
        g.machinetype = QStringLiteral("vgaonly");
        page.showSlot(kGame, dosbox074());
        QVERIFY(box->isChecked() && box->isEnabled());
        // Only the wording is checked, not whether the label is hidden, because the same label
        // also carries the note about a missing driver.
        QVERIFY(!note->text().contains(QLatin1String("Gravis")));
    }

    void speakerForms()
    {
        SoundDevicesPage page;
        // The checks below use isVisible, which is true only if the page is shown and the widget's
        // tab is the current one. Hence the show and the change to tab 3 before them.
        page.show();
        child<QTabWidget>(&page, "TabPanelSnd")->setCurrentIndex(3);
        page.showSlot(kGame, staging(81, "2024"));
        QVERIFY(child<QWidget>(&page, "SegCtrlPCSpeaker")->isVisible());
        QVERIFY(!child<QCheckBox>(&page, "SndOtherCb1")->isVisible());
        QTest::mouseClick(child<QPushButton>(&page, "SegCtrlPCSpeaker1"), Qt::LeftButton);
        QCOMPARE(slotAt(kGame).PCSpeakerStr, QStringLiteral("impulse"));
        page.showSlot(kGame, dosbox074());
        QVERIFY(!child<QWidget>(&page, "SegCtrlPCSpeaker")->isVisible());
        // impulse is no word for the check box form, which knows only on and off. It shows as on,
        // and the stored impulse survives for a return to Staging.
        QVERIFY(child<QCheckBox>(&page, "SndOtherCb1")->isChecked());
        QCOMPARE(slotAt(kGame).PCSpeakerStr, QStringLiteral("impulse"));
    }

    // The reset button asks the reset sheet, worded for the tab; only OK resets, the rate too
    // when the sheet's box is ticked.
    void resetAsksFirst_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("rateAsWell");
        // Cancel is tested with the rate box ticked, so that a tick acting without OK would be
        // noticed.
        QTest::newRow("Cancel") << false << true;
        QTest::newRow("OK") << true << false;
        QTest::newRow("OK, rate as well") << true << true;
    }
    void resetAsksFirst()
    {
        QFETCH(bool, ok);
        QFETCH(bool, rateAsWell);
        QWidget window;
        // The page belongs to the window, which lives on the stack and deletes it at the end. The
        // sheet is then searched for from the window, since findChild goes through all levels
        // below it.
        auto *page = new SoundDevicesPage(&window);
        window.show();
        slotAt(kGame).tandysound = "off";
        slotAt(kGame).tandyrate = 8000;
        page->showSlot(kGame, dosbox074());
        child<QTabWidget>(page, "TabPanelSnd")->setCurrentIndex(2);
        QTest::mouseClick(child<QPushButton>(page, "SndPushBtn0"), Qt::LeftButton);
        // The click has returned with the sheet still open, so the sheet does not block, and the
        // test can fill it in and close it itself. Until then tandysound has to stay off.
        auto *sheet = window.findChild<ui::ResetSettingsSheet *>();
        QVERIFY(sheet);
        QCOMPARE(sheet->wording().title,
                 startup::resetSheetWording(startup::ResetQuestion::Tandy).title);
        QCOMPARE(slotAt(kGame).tandysound, QStringLiteral("off"));
        auto *box = sheet->findChild<QCheckBox *>();
        QVERIFY(box && box->isVisible());
        box->setChecked(rateAsWell);
        // Closes the sheet with the result code of OK or Cancel. The Tandy sound then follows OK
        // alone, and the rate needs both OK and the tick: otherwise it stays 8000.
        sheet->done(ok ? QDialog::Accepted : QDialog::Rejected);
        QCOMPARE(slotAt(kGame).tandysound, ok ? QStringLiteral("auto") : QStringLiteral("off"));
        QCOMPARE(slotAt(kGame).tandyrate, ok && rateAsWell ? 44100 : 8000);
    }

    // The dialog is titled by its sentence without the full stop, however the language writes
    // the sentence: no letter of one without it is lost.
    void rateDialogTitle_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("title");
        QTest::newRow("full stop") << "Eine Abtastrate w\u00e4hlen."
                                   << "Eine Abtastrate w\u00e4hlen";
        QTest::newRow("none") << "Eine Abtastrate w\u00e4hlen"
                              << "Eine Abtastrate w\u00e4hlen";
    }
    void rateDialogTitle()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, title);
        // Has to exist before the dialog is built, because the title is read right after
        // construction. It is a local object, so the translation lasts for this row only.
        const mvtest::OneTranslation language("Soundtexts", "Select a sample rate.", sentence);
        const SampleRateDialog dialog(RateType::Mixer, "Keen", {32000, false}, dosbox074());
        QCOMPARE(dialog.windowTitle(), title);
    }

    void rateDialogStoresOnOkOnly()
    {
        slotAt(kGame).MixerRate = 32000;
        const QByteArray before = data::composeGamesList();
        SampleRateChoice stored {32000, false};
        {
            // The block ends this dialog and its spy before a second pair with the same names is
            // made for another emulator.
            SampleRateDialog dialog(RateType::Mixer, "Keen", stored, dosbox074());
            QVERIFY(child<QPushButton>(&dialog, "SegCtrlSample4")->isChecked());
            QCOMPARE(child<QPushButton>(&dialog, "SegCtrlSample7")->text(),
                     QStringLiteral("49716"));
            QSignalSpy chosen(&dialog, &SampleRateDialog::chosen);
            // First 11025 is picked, then the reset puts 44100 in its place. Both change the
            // dialog's own value only; after reject no signal may have been sent and the list must
            // be as before.
            child<QPushButton>(&dialog, "SegCtrlSample1")->click();
            dialog.resetRate();
            QCOMPARE(dialog.value().rate, 44100);
            dialog.reject();
            QCOMPARE(chosen.count(), 0);
        }
        QCOMPARE(data::composeGamesList(), before);

        SampleRateDialog dialog(RateType::Mixer, "Keen", stored, dosbox070());
        // The 49716 segment exists under 0.70 as well but is disabled, in line with
        // rate49716Offered.
        QVERIFY(!child<QPushButton>(&dialog, "SegCtrlSample7")->isEnabled());
        QSignalSpy chosen(&dialog, &SampleRateDialog::chosen);
        child<QPushButton>(&dialog, "SegCtrlSample1")->click();
        child<QCheckBox>(&dialog, "SampleCb")->setChecked(true);
        dialog.accept();
        QCOMPARE(chosen.count(), 1);
        const auto choice = chosen.at(0).at(0).value<SampleRateChoice>();
        QCOMPARE(choice.rate, 11025);
        QVERIFY(choice.globalRate);
        GameSlot g;
        // The dialog hands its choice over by signal, and storeSampleRate writes it to a slot.
        // With the global rate ticked the mixer's 11025 goes to the other devices too, seen here
        // on pcrate, which was not the type asked for.
        storeSampleRate(g, RateType::Mixer, choice);
        QCOMPARE(g.MixerRate, 11025);
        QCOMPARE(g.pcrate, 11025);
        QVERIFY(g.SetGlobalRate);
    }

    // A stored rate the emulator does not offer (none stored, a rate of another build) shows as
    // the standard one; OK on it as shown stores nothing, for every device.
    void rateDialogUnchangedOkOnUnofferedRate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stored");
        for (const auto type : {RateType::Mixer, RateType::Opl, RateType::Gus, RateType::Tandy,
                                RateType::PcSpeaker}) {
            // 0 means no rate stored, 12345 is a rate not on offer. Five devices with two rates
            // give ten rows.
            for (const int stored : {0, 12345}) {
                QTest::addRow("%d stored %d", int(type), stored) << int(type) << stored;
            }
        }
    }
    void rateDialogUnchangedOkOnUnofferedRate()
    {
        QFETCH(int, type);
        QFETCH(int, stored);
        // The same rate goes into the fields of the five devices, so the row works for whichever
        // type it tests.
        slotAt(kGame).MixerRate = stored;
        slotAt(kGame).OplRate = stored;
        slotAt(kGame).gusrate = stored;
        slotAt(kGame).tandyrate = stored;
        slotAt(kGame).pcrate = stored;
        const QByteArray before = data::composeGamesList();
        // The dialog has no parent, so the test deletes it. QPointer turns null if the dialog has
        // already been destroyed after closing, and deleting null does nothing.
        QPointer<SampleRateDialog> dialog
            = SampleRateDialog::openFor(nullptr, kGame, RateType(type), dosbox074());
        QVERIFY(dialog);
        QCOMPARE(int(dialog->value().rate), 44100);
        // The dialog shows 44100 while 0 or 12345 is stored. OK without a change must not count
        // the shown rate as a choice, or it would overwrite the stored one.
        dialog->accept();
        QCOMPARE(data::composeGamesList(), before);
        delete dialog;
        // The devices page's rate button, on the device's tab, opens the same dialog.
        for (int tab = 0; tab < 5; ++tab) {
            // Leaves only the tabs whose rate button is for this row's device. A device that no
            // tab has is covered by the direct call above alone.
            if (rateOfTab(SoundTab(tab)) != RateType(type))
                continue;
            SoundDevicesPage page;
            child<QTabWidget>(&page, "TabPanelSnd")->setCurrentIndex(tab);
            page.showSlot(kGame, dosbox074());
            child<QPushButton>(&page, "SndPushBtn2")->click();
            // The dialog is found below the page, which owns it and deletes it at the end of the
            // round, so there is no delete here.
            auto *shown = page.findChild<SampleRateDialog *>();
            QVERIFY(shown);
            QCOMPARE(int(shown->value().rate), 44100);
            shown->accept();
            QCOMPARE(data::composeGamesList(), before);
        }
    }

    // Staging 0.80 cannot run a Sound Blaster 1 below 32000 Hz: the lower rates are not offered,
    // a line says why, and a stored lower rate shows as the lowest it runs with. So for the OPL2
    // mode below 16000 Hz, and for a Sound Blaster 16's OPL on the machines before EGA (Hercules,
    // CGA, Tandy, PCjr) below 22050 Hz. The OPL's own 49716 Hz is no mixer rate there.
    void rateDialogLowestRateForStaging_data()
    {
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("opl");
        QTest::addColumn<QString>("machine");
        // The index of the first usable segment; shownRate is the rate on it. The pairs used are 0
        // for 8000, 1 for 11025, 2 for 16000, 3 for 22050 and 4 for 32000, so the two columns must
        // be changed together.
        QTest::addColumn<int>("firstEnabled");
        QTest::addColumn<int>("shownRate");
        EmulatorFacts release = staging(80, "2023");
        release.version = QStringLiteral("80.1");
        // clang-format off
        QTest::newRow("Staging SB1")            << release << "sb1"    << "auto" << "svga_s3"        << 4 << 32000;
        QTest::newRow("Staging SB Pro")         << release << "sbpro2" << "auto" << "svga_s3"        << 3 << 22050;
        QTest::newRow("Staging SB16 OPL2")      << release << "sb16"   << "opl2" << "svga_s3"        << 2 << 16000;
        // The OPL2 limit holds without any Sound Blaster, and the mode is matched whatever its
        // case. The row pairs with "Staging Tandy no card", where the machine's limit does need
        // the card and only 8000 is left out.
        QTest::newRow("Staging no card OPL2")   << release << "none"   << "OPL2" << "svga_s3"        << 2 << 16000;
        QTest::newRow("Staging SB16 OPL3")      << release << "sb16"   << "opl3" << "svga_s3"        << 1 << 11025;
        QTest::newRow("Staging Tandy SB16 OPL") << release << "sb16"   << "opl3" << "tandy"          << 3 << 22050;
        QTest::newRow("Staging PCjr SB16 auto") << release << "sb16"   << "auto" << "PCjr"           << 3 << 22050;
        // With cms the limit of the early machines gives way to a lower one: 16000 and not the
        // 22050 that opl3 has on the same machine and card.
        QTest::newRow("Staging Tandy SB16 CMS") << release << "sb16"   << "cms"  << "tandy"          << 2 << 16000;
        QTest::newRow("Staging Tandy no card")  << release << "none"   << "opl3" << "tandy"          << 1 << 11025;
        QTest::newRow("Staging Hercules SB16")  << release << "sb16"   << "opl3" << "hercules"       << 3 << 22050;
        QTest::newRow("Staging CGA mono SB16")  << release << "sb16"   << "auto" << "cga_mono"       << 3 << 22050;
        QTest::newRow("Staging EGA SB16")       << release << "sb16"   << "auto" << "ega"            << 1 << 11025;
        QTest::newRow("Staging SB2 without OPL") << release << "sb2"   << "none" << "svga_s3"        << 1 << 11025;
        // Staging is offered no composite PCjr: the game runs on its PCjr.
        QTest::newRow("Staging PCjr composite") << release << "sb16"   << "opl3" << "pcjr_composite" << 3 << 22050;
        // The counterpart: a Sound Blaster 1 with OPL2 on a Tandy, yet nothing is cut off, because
        // the limits are Staging's. The stored 8000 shows as it is and no line explains anything.
        QTest::newRow("0.74-3 SB1")             << dosbox074() << "sb1" << "opl2" << "tandy"         << 0 << 8000;
        // clang-format on
    }
    void rateDialogLowestRateForStaging()
    {
        QFETCH(EmulatorFacts, facts);
        QFETCH(QString, card);
        QFETCH(QString, opl);
        QFETCH(QString, machine);
        QFETCH(int, firstEnabled);
        QFETCH(int, shownRate);
        slotAt(kGame).SndCard = card;
        slotAt(kGame).OplMode = opl;
        slotAt(kGame).machinetype = machine;
        // Fixed for all rows, so that only card, OPL mode and machine differ between them.
        slotAt(kGame).PCSpeakerStr = QStringLiteral("true");
        slotAt(kGame).tandysound = QStringLiteral("auto");
        // The lowest segment's rate is stored, so wherever a limit applies the dialog has to raise
        // it, and the rate shown is the limit itself.
        slotAt(kGame).MixerRate = 8000;
        const QByteArray before = data::composeGamesList();
        QPointer<SampleRateDialog> dialog
            = SampleRateDialog::openFor(nullptr, kGame, RateType::Mixer, facts);
        QVERIFY(dialog);
        // The first seven segments follow one border: below it disabled, from it on enabled. The
        // eighth, 49716, is checked apart because it depends on the emulator being a Staging
        // release and not on the limit.
        for (int i = 0; i < 7; ++i) {
            auto *segment
                = child<QPushButton>(dialog, qPrintable(QStringLiteral("SegCtrlSample%1").arg(i)));
            QCOMPARE(segment->isEnabled(), i >= firstEnabled);
        }
        QCOMPARE(child<QPushButton>(dialog, "SegCtrlSample7")->isEnabled(),
                 !core::stagingRelease(facts));
        QCOMPARE(int(dialog->value().rate), shownRate);
        auto *why = dialog->findChild<QLabel *>(QStringLiteral("SampleLabel2"));
        QVERIFY(why);
        // isHidden tells whether the label itself was hidden, without depending on the state of
        // the dialog around it. The line appears only if at least one rate is cut off.
        QCOMPARE(!why->isHidden(), firstEnabled > 0);
        if (firstEnabled > 0)
            QVERIFY2(why->text().contains(QString::number(shownRate)), qPrintable(why->text()));
        // Showing stores nothing; the reset keeps to the rates offered.
        QCOMPARE(data::composeGamesList(), before);
        dialog->resetRate();
        // The reset gives the standard rate unless the limit is higher. The highest limit in the
        // table is 32000, so the result is 44100 in every row.
        QCOMPARE(int(dialog->value().rate), std::max(shownRate, 44100));
        dialog->reject();
        QCOMPARE(data::composeGamesList(), before);
        delete dialog;
    }

    void rateDialogTexts()
    {
        SampleRateDialog dialog(RateType::Tandy, "Test", {44100, false}, dosbox074());
        QCOMPARE(child<QLabel>(&dialog, "SampleLabel0")->text(),
                 QStringLiteral("Select a value for the Tandy sample rate of game entry 'Test'."));
        // The box for one global rate is in the mixer's dialog, as used above, and a single device
        // such as the Tandy must not offer it.
        QVERIFY(!dialog.findChild<QCheckBox *>("SampleCb"));
    }
};

// Stands after the class because it needs the full type. The moc file included next is needed
// since a class with Q_OBJECT is defined in a .cpp file; without it the class's meta-object code
// would be missing at link time.
MV_TEST_MAIN(TestSound)
#include "tst_sound.moc"
