// The MIDI page: the outputs and MPU-401 interfaces it offers per emulator, what a click or an
// edit stores, the reset after its question, and that showing a game stores nothing.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "data/GamesListWriter.h"
#include "platform/HostMidi.h"
#include "settings/sound/MidiChoices.h"
#include "settings/sound/MidiPage.h"
#include "settings/sound/SoundTexts.h"
#include "ui/ResetSettingsSheet.h"

using namespace settings;

// Drives the MIDI page and its helper functions with emulator facts built by hand, each test
// starting from the two games that init fills. A test looks its controls up by object name, shows
// a slot, clicks or types, and then compares three things: the slot's fields, the
// App.GamesHasBeenSaved flag and the slotChanged signal. Functions ending in _data feed rows to
// the test of the same name, and the metatype declared here lets EmulatorFacts travel in those
// rows.
Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

// Both this slot and the next lie below the 20 games and 30 slots that setUpGames makes, so tests
// can switch between two filled games.
constexpr qint64 kGame = 15;

using mvtest::facts;

void setUpGames()
{
    resetAppForTesting();
    // Sized before the loop, since slots 15 and 16 have to exist before they are filled.
    App.Games.resize(30);
    App.NumberOfGames = 20;
    for (qint64 slot : {kGame, kGame + 1}) {
        GameSlot &g = slotAt(slot);
        g.GameTitle = QStringLiteral("Monkey Island");
        g.MidiDevice = QStringLiteral("default");
        g.MidiMpu401 = QStringLiteral("intelligent");
    }
    // Set last, so that a false flag later in a test means the page stored something, not that the
    // setup did.
    App.GamesHasBeenSaved = true;
}

using mvtest::child;

} // namespace

class TestMidi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so no row sees what an
    // earlier one stored.
    void init() { setUpGames(); }

    void offersFollowTheDialect_data()
    {
        // The expected answer is written out per row rather than asked from the dialect, so a rule
        // that changes there shows up here: 0.74 says no, the SVN row with 75 says yes.
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<bool>("delaysysex");
        QTest::newRow("0.70") << facts("DOSBox", 70) << false;
        QTest::newRow("0.73") << facts("DOSBox", 73) << false;
        QTest::newRow("0.74") << facts("DOSBox", 74) << false;
        QTest::newRow("SVN 2019") << facts("DOSBox", 75, "SVN") << true;
        QTest::newRow("DbxApp 2020") << facts("DbxApp", 75, "", "2020") << true;
        QTest::newRow("Staging 2023") << facts("Staging", 80, "", "2023") << true;
        QTest::newRow("Staging 2024") << facts("Staging", 81, "", "2024") << true;
    }
    void offersFollowTheDialect()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(bool, delaysysex);
        QStringList devices = core::midiDevices(emulator);
        // "none" gets no tile. The page shows it as the cleared MidiCb0 box, so the tiles must
        // match the list without it.
        devices.removeAll(QStringLiteral("none"));
        QCOMPARE(midiDeviceTiles(emulator), devices);
        QCOMPARE(mpu401Tiles(emulator), core::mpu401Modes(emulator));
        QCOMPARE(delaysysexOffered(emulator), delaysysex);
        QCOMPARE(delaysysexOffered(emulator), core::readsDelaysysex(emulator));

        MidiPage page;
        // isVisible() is true only when the parents are shown too, so without this the visibility
        // checks at the end would fail for emulators that do offer the setting.
        page.show();
        page.showSlot(kGame, emulator);
        for (int i = 0; i < devices.size(); ++i)
            QCOMPARE(child<QPushButton>(&page, QStringLiteral("CanvasMIDI%1").arg(i))->toolTip(),
                     devices.at(i));
        // The loop above finds a missing or misplaced tile; counting by name pattern also finds
        // one too many.
        QCOMPARE(page.findChildren<QPushButton *>(QRegularExpression("^CanvasMIDI")).size(),
                 devices.size());
        QCOMPARE(child<QCheckBox>(&page, "MidiCb1")->isVisible(), delaysysex);
        QCOMPARE(child<QLabel>(&page, "MidiLabel5")->isVisible(), delaysysex);
    }

    void shownValues_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("mpu");
        QTest::addColumn<QString>("shownDevice");
        QTest::addColumn<QString>("shownMpu");
        // The rows rely on a host where "alsa" is offered and "coremidi" is not. Known words only
        // lose their letter case, while unknown ones fall back to "default" and "intelligent".
        // "none" is a known MPU-401 mode and therefore stays.
        QTest::newRow("as stored") << "alsa"
                                   << "uart"
                                   << "alsa"
                                   << "uart";
        QTest::newRow("letter case") << "ALSA"
                                     << "UART"
                                     << "alsa"
                                     << "uart";
        QTest::newRow("a list from a Mac") << "coremidi"
                                           << "none"
                                           << "default"
                                           << "none";
        QTest::newRow("unknown words") << "midi9"
                                       << "x"
                                       << "default"
                                       << "intelligent";
    }
    void shownValues()
    {
        QFETCH(QString, device);
        QFETCH(QString, mpu);
        QFETCH(QString, shownDevice);
        QFETCH(QString, shownMpu);
        const EmulatorFacts emulator = facts("DOSBox", 74);
        QCOMPARE(shownMidiDevice(device, emulator), shownDevice);
        QCOMPARE(shownMpu401(mpu, emulator), shownMpu);
        // Asked for the adapted word, not the stored one: the page explains the mode it shows.
        QVERIFY(!mpu401Explanation(shownMpu).isEmpty());
    }

    // Another platform's output, words outside the sets, a configuration over two lines: shown
    // adapted, stored as they were.
    void showingStoresNothing_data()
    {
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::newRow("0.70") << facts("DOSBox", 70);
        QTest::newRow("0.74") << facts("DOSBox", 74);
        QTest::newRow("DbxApp") << facts("DbxApp", 75, "", "2020");
        QTest::newRow("Staging 2024") << facts("Staging", 81, "", "2024");
    }
    void showingStoresNothing()
    {
        QFETCH(EmulatorFacts, emulator);
        GameSlot &g = slotAt(kGame);
        g.MidiDevice = QStringLiteral("coremidi");
        g.MidiMpu401 = QStringLiteral("x");
        g.MidiConfig = QStringLiteral("128:0\r\nmore");
        g.MidiDelaysysex = true;
        // Taken after the odd values are written, so the later comparison covers whatever the
        // composed list holds, not just the MIDI fields.
        const QByteArray before = data::composeGamesList();
        MidiPage page;
        // Going to the other game and back fills the controls three times; a handler that took
        // such a fill for a user's edit would change the list or the flag.
        page.showSlot(kGame, emulator);
        page.showSlot(kGame + 1, emulator);
        page.showSlot(kGame, emulator);
        // "coremidi" is shown as the first output and "x" as the intelligent mode, whose tile is
        // CanvasMpu2, though neither word is stored.
        QVERIFY(child<QCheckBox>(&page, "MidiCb0")->isChecked());
        QVERIFY(child<QPushButton>(&page, "CanvasMIDI0")->isChecked());
        QVERIFY(child<QPushButton>(&page, "CanvasMpu2")->isChecked());
        QCOMPARE(child<QLabel>(&page, "MidiLabel0")->text(), SndMidiIntelText());
        QVERIFY(!child<QLineEdit>(&page, "TextField1")->text().contains(QLatin1Char('\n')));
        QCOMPARE(data::composeGamesList(), before);
        QVERIFY(App.GamesHasBeenSaved);
    }

    void clicksAndEditsStoreOneValue()
    {
        MidiPage page;
        page.showSlot(kGame, facts("DOSBox", 74));
        // Created after showSlot, so it counts only what the clicks cause.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        auto *midi = child<QCheckBox>(&page, "MidiCb0");
        // The stored "default" starts the box checked, so the first click switches MIDI off. That
        // is one stored value and one signal, with no output tile left checked.
        midi->click();
        QCOMPARE(slotAt(kGame).MidiDevice, QStringLiteral("none"));
        QVERIFY(!App.GamesHasBeenSaved);
        QCOMPARE(changed.count(), 1);
        for (QPushButton *tile :
             page.findChildren<QPushButton *>(QRegularExpression("^CanvasMIDI")))
            QVERIFY(!tile->isChecked());
        midi->click();
        QCOMPARE(slotAt(kGame).MidiDevice, platform::standardMidiDevice(false));

        QTest::mouseClick(child<QPushButton>(&page, "CanvasMIDI1"), Qt::LeftButton);
        // The list is asked with empty facts, so this holds while its second entry is the one 0.74
        // offers and "none" does not come before it.
        QCOMPARE(slotAt(kGame).MidiDevice, core::midiDevices({}).at(1));
        QTest::mouseClick(child<QPushButton>(&page, "CanvasMpu1"), Qt::LeftButton);
        QCOMPARE(slotAt(kGame).MidiMpu401, QStringLiteral("uart"));
        QCOMPARE(child<QLabel>(&page, "MidiLabel0")->text(), SndMidiUartText());
        QVERIFY(child<QPushButton>(&page, "CanvasMpu1")->isChecked());
        QVERIFY(!child<QPushButton>(&page, "CanvasMpu2")->isChecked());

        // The field keeps the caret where the user types and stores one line.
        auto *field = child<QLineEdit>(&page, "TextField1");
        // With the caret at 3 in "1280", the colon gives "128:0" and caret 4. If storing the edit
        // refilled the field, the caret would jump to the end, at 5.
        field->setFocus();
        QTest::keyClicks(field, "1280");
        field->setCursorPosition(3);
        QTest::keyClick(field, Qt::Key_Colon);
        QCOMPARE(field->text(), QStringLiteral("128:0"));
        QCOMPARE(field->cursorPosition(), 4);
        QCOMPARE(slotAt(kGame).MidiConfig, QStringLiteral("128:0"));
        // Another game shows its own text; the next edit goes there.
        page.showSlot(kGame + 1, facts("DOSBox", 74));
        // The same line edit now serves the other slot, whose configuration is empty; its next key
        // must reach that slot and leave "128:0" in the first.
        QVERIFY(field->text().isEmpty());
        QTest::keyClicks(field, "1");
        QCOMPARE(slotAt(kGame + 1).MidiConfig, QStringLiteral("1"));
        QCOMPARE(slotAt(kGame).MidiConfig, QStringLiteral("128:0"));
    }

    void resetAsksFirst()
    {
        GameSlot &g = slotAt(kGame);
        g.MidiDevice = QStringLiteral("none");
        g.MidiMpu401 = QStringLiteral("uart");
        g.MidiConfig = QStringLiteral("128:0");
        g.MidiDelaysysex = true;
        QWidget window;
        MidiPage page(&window);
        page.showSlot(kGame, facts("DOSBox", 74));
        // Cancelled first, then accepted, on the same page. The "uart" check while the second
        // sheet is open also proves that the cancelled one changed nothing.
        for (bool ok : {false, true}) {
            QTest::mouseClick(child<QPushButton>(&page, "ResetBtn"), Qt::LeftButton);
            auto *sheet = window.findChild<ui::ResetSettingsSheet *>();
            QVERIFY(sheet);
            QCOMPARE(g.MidiMpu401, QStringLiteral("uart"));
            sheet->done(ok ? QDialog::Accepted : QDialog::Rejected);
            // Deferred deletions wait for an event loop, which is not running here. Without this
            // the second pass could find the first sheet again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(g.MidiDevice, platform::standardMidiDevice(false));
        QCOMPARE(g.MidiMpu401, QStringLiteral("intelligent"));
        QVERIFY(g.MidiConfig.isEmpty());
        // 0.74 does not offer this setting, and the reset leaves its stored value alone.
        QVERIFY(g.MidiDelaysysex);
        QVERIFY(child<QLineEdit>(&page, "TextField1")->text().isEmpty());
    }

    // The button only emits a request; the flag shows that asking for the list stores nothing.
    void listButtonAsksForTheList()
    {
        MidiPage page;
        page.showSlot(kGame, facts("DOSBox", 74));
        QSignalSpy asked(&page, &MidiPage::midiListRequested);
        QTest::mouseClick(child<QPushButton>(&page, "ListMidiBtn"), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QVERIFY(App.GamesHasBeenSaved);
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included at the end, under the
// file's own name.
MV_TEST_MAIN(TestMidi)
#include "tst_midi.moc"
