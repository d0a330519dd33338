// The rules of the preferences window's keyboard page: the mode shown for a stored one, which
// controls take input, the code pages offered for the default layout, what a new layout does to
// the chosen code page, what OK writes and what "Set all games to this keyboard layout" writes.

#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "common/FactsFixtures.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Translations.h"
#include "data/ArraySizing.h"
#include "preferences/KeyboardDefaults.h"
#include "settings/keyboard/KeyboardLayouts.h"

using namespace preferences;

namespace {

// Exercises the keyboard rules as plain function calls, with no window opened. Most slots come in
// pairs: a table slot lists inputs and expected results, and its partner fetches one row and
// compares. The pure rules take a mode, a version number or a working copy of the preferences and
// are checked by their return value or by the changed copy. The writing rules go through the
// global App and its game slots, so they are checked by reading those back, by counting AppEvents
// signals and by the questions and messages a recording sink collects. That shared state is
// rebuilt before each test run.
EmulatorFacts dosbox(qint64 vv)
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), vv);
}

// Builds a working copy with internal mode (2), group 15 and the code page switched on, so callers
// vary only the code page. The place is looked up for version 74 whatever version the caller
// tests; for "850" it is 1. An empty text converts to 0, so a caller that means "no code page"
// sets the place itself.
PreferencesValues german(const QString &codePage)
{
    PreferencesValues v;
    v.kbdStandard = QStringLiteral("Germany (Standard)");
    v.KbdLayoutlistindex = 2;
    v.KbdLayoutNmbr = 15;
    v.KbdUseCodepage = true;
    v.KbdCodpageString = codePage;
    v.KbdCodpage = settings::codePageRowIndex(15, 74, codePage.toLongLong(), 0);
    return v;
}

// The keyboard values of a slot, for comparing slots with each other.
QString keyboardOf(const GameSlot &g)
{
    // Joins just the seven keyboard fields, so two slots that differ in title or other settings
    // still compare equal, and a failed comparison prints every keyboard value at once.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(g.kbdlayout.toString())
        .arg(g.KbdLayoutlistindex)
        .arg(g.KbdLayoutNmbr)
        .arg(g.KbdNoLayout)
        .arg(g.KbdUseCodepage)
        .arg(g.KbdCodpage)
        .arg(g.KbdCodpageString.toString());
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself; it feeds
// the slot of the same name, which then runs once for each row.
class TestKeyboardDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and again before each data row, so no row sees slots or
    // flags left by the one before.
    void init()
    {
        resetAppForTesting();
        // The count has to be set before the slots are sized for it. With 20 the tests may use
        // slots 0 to 20, where slot 0 is the standard profile and 14 to 20 are the user's games.
        App.NumberOfGames = 20;
        QVERIFY(data::sizeGameSlots());
    }

    // Mode 3 is no longer offered; Auto does not exist before 0.73; anything else shows no
    // segment. Nothing of it is stored.
    void shownMode_data()
    {
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<int>("shown");
        QTest::newRow("Auto, 0.74") << qint64(0) << qint64(74) << 0;
        // Below 73 a stored Auto (0) is shown as segment 1, No layout.
        QTest::newRow("Auto, 0.72") << qint64(0) << qint64(72) << 1;
        QTest::newRow("Auto, 0.70") << qint64(0) << qint64(70) << 1;
        QTest::newRow("Auto, 0.65") << qint64(0) << qint64(65) << 1;
        QTest::newRow("Auto, DOSBox-X") << qint64(0) << qint64(83) << 0;
        QTest::newRow("No layout, 0.74") << qint64(1) << qint64(74) << 1;
        QTest::newRow("internal, 0.70") << qint64(2) << qint64(70) << 2;
        // Mode 3 is shown the way Auto would be: segment 1 under 72, but segment 0 under 74 in the
        // next row.
        QTest::newRow("mode 3, 0.72") << qint64(3) << qint64(72) << 1;
        QTest::newRow("mode 3, 0.74") << qint64(3) << qint64(74) << 0;
        // Version 0 stands for no emulator and must not count as older than 73, or this row would
        // show 1.
        QTest::newRow("mode 3, no emulator") << qint64(3) << qint64(0) << 0;
        QTest::newRow("mode 5") << qint64(5) << qint64(74) << -1;
        QTest::newRow("mode -1") << qint64(-1) << qint64(72) << -1;
    }
    void shownMode()
    {
        QFETCH(qint64, mode);
        QFETCH(qint64, vv);
        QFETCH(int, shown);
        QCOMPARE(shownDefaultKeyboardMode(mode, vv), shown);
    }

    // The layout list takes input for segment 2 and when no segment is shown. The code page popup
    // needs that too, plus the code page switched on and a version other than 65.
    void controlsEnabled_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<bool>("use");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("popup");
        QTest::newRow("Auto") << 0 << qint64(74) << true << false << false;
        QTest::newRow("No layout") << 1 << qint64(74) << true << false << false;
        QTest::newRow("internal, code page on") << 2 << qint64(74) << true << true << true;
        QTest::newRow("internal, code page off") << 2 << qint64(74) << false << true << false;
        // The list stays usable under 65, but the popup is off although the code page is switched
        // on.
        QTest::newRow("internal, 0.65") << 2 << qint64(65) << true << true << false;
        QTest::newRow("internal, 0.70") << 2 << qint64(70) << true << true << true;
        // An unknown stored mode leaves the controls as internal mode does, so -1 gives the same
        // results as 2 under version 74.
        QTest::newRow("no segment") << -1 << qint64(74) << true << true << true;
        QTest::newRow("no segment, code page off") << -1 << qint64(74) << false << true << false;
    }
    void controlsEnabled()
    {
        QFETCH(int, shown);
        QFETCH(qint64, vv);
        QFETCH(bool, use);
        QFETCH(bool, list);
        QFETCH(bool, popup);
        // The parentheses around the braced value are needed: the preprocessor would otherwise
        // split the macro's arguments at the comma between list and popup.
        QCOMPARE(keyboardControlsEnabled(shown, vv, use), (KeyboardControlsEnabled {list, popup}));
    }

    // Only 65 turns the page off here; 0, no emulator, still offers it.
    void keyboardItem()
    {
        QVERIFY(!keyboardPageOffered(65));
        for (const qint64 vv : {0, 70, 72, 74, 83})
            QVERIFY(keyboardPageOffered(vv));
    }

    // The popup offers the code pages the emulator loads for the group; a stored one that is
    // not among them is shown as such; a group outside the table offers nothing and reads
    // nothing outside it.
    void codePages_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<qint64>>("offered");
        // 0 means that no offered entry is selected. That covers both nothing stored and a stored
        // page that is not offered; the unavailable column tells the two apart.
        QTest::addColumn<qint64>("selected");
        QTest::addColumn<QString>("unavailable");
        // The order is part of the expectation, since the lists are compared element by element.
        const QList<qint64> gr = {858, 850, 437, 852, 853};
        QTest::newRow("Germany, 850")
            << "Germany (Standard)" << qint64(15) << "850" << gr << qint64(850) << "";
        QTest::newRow("Germany, none")
            << "Germany (Standard)" << qint64(15) << "" << gr << qint64(0) << "";
        QTest::newRow("Germany, 999")
            << "Germany (Standard)" << qint64(15) << "999" << gr << qint64(0) << "999";
        QTest::newRow("Germany, 859 (0.74-3 has no file)")
            << "Germany (Standard)" << qint64(15) << "859" << gr << qint64(0) << "859";
        // With no valid group the offered list is empty, so even 850, which group 15 offers,
        // counts as unavailable.
        QTest::newRow("group 60") << "Atlantis" << qint64(60) << "850" << QList<qint64> {}
                                  << qint64(0) << "850";
        QTest::newRow("group -1") << "" << qint64(-1) << "" << QList<qint64> {} << qint64(0) << "";
    }
    void codePages()
    {
        QFETCH(QString, layout);
        QFETCH(qint64, group);
        QFETCH(QString, stored);
        QFETCH(QList<qint64>, offered);
        QFETCH(qint64, selected);
        QFETCH(QString, unavailable);
        PreferencesValues v;
        v.kbdStandard = layout;
        v.KbdLayoutNmbr = group;
        v.KbdCodpageString = stored;
        // Without a row name the stored group is used, but only within 0 to 47. Groups 60 and -1
        // give no value, and the popup is then built from an empty group.
        const std::optional<qint64> shownGroup = codePageGroup(nullptr, group);
        QCOMPARE(shownGroup.has_value(), group >= 0 && group <= 47);
        const CodePagePopup popup = codePagePopup(v, shownGroup, dosbox(74));
        QCOMPARE(popup.offered, offered);
        QCOMPARE(popup.selected, selected);
        QCOMPARE(popup.unavailable, unavailable);
    }

    // A row name decides the group by itself: "KeybHRName" gives 16 although 43 is stored. The
    // stored number counts only when the name is null, and there 47 is the last one accepted.
    void groupOfTheRowShown()
    {
        // The row's own group wins over a stored one that belongs to another layout.
        QCOMPARE(codePageGroup("KeybHRName", 43), std::optional<qint64>(16));
        QCOMPARE(codePageGroup("KeybCroaName", 16), std::optional<qint64>(9));
        QCOMPARE(codePageGroup(nullptr, 47), std::optional<qint64>(47));
        QCOMPARE(codePageGroup(nullptr, 48), std::nullopt);
    }

    // A new layout: the group follows the row; a chosen code page stays when offered, else the
    // new layout's first is chosen, its text and place together.
    void newLayoutKeepsOrReplacesTheCodePage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("row");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QString>("after");
        QTest::addColumn<qint64>("place");
        // The place is an index into the new layout's own list, so a code page that stays may
        // still get another place.
        QTest::newRow("850 stays for Switzerland (French)")
            << "850"
            << "Switzerland (French)" << qint64(74) << qint64(38) << "850" << qint64(1);
        QTest::newRow("853 becomes Switzerland's first")
            << "853"
            << "Switzerland (French)" << qint64(74) << qint64(38) << "858" << qint64(0);
        QTest::newRow("999 becomes Italy's first")
            << "999"
            << "Italy" << qint64(74) << qint64(20) << "858" << qint64(0);
        // No code page is a choice of its own: it is not replaced by Italy's first, and its place
        // stays -1.
        QTest::newRow("none stays none") << ""
                                         << "Italy" << qint64(74) << qint64(20) << "" << qint64(-1);
        // Two rows carry the name Croatia, so a name alone could not say which is meant. The
        // number after # is a marker of this test; it is the row's index, and the expected group
        // happens to be the same number.
        QTest::newRow("second Croatia row, 0.72")
            << "852"
            << "Croatia#16" << qint64(72) << qint64(16) << "852" << qint64(0);
        // 858 keeps its place 2 in group 9. Place 0 would mean it had been replaced by the first
        // entry.
        QTest::newRow("first Croatia row, 0.72")
            << "858"
            << "Croatia#9" << qint64(72) << qint64(9) << "858" << qint64(2);
    }
    void newLayoutKeepsOrReplacesTheCodePage()
    {
        QFETCH(QString, before);
        QFETCH(QString, row);
        QFETCH(qint64, vv);
        QFETCH(qint64, group);
        QFETCH(QString, after);
        QFETCH(qint64, place);
        PreferencesValues v = german(before);
        // The helper looks up a place for the number 0 here, so the place for "none" is set by
        // hand.
        if (before.isEmpty())
            v.KbdCodpage = -1;
        const QStringList names = settings::keyboardLayoutNames(vv);
        // indexOf finds only the first row of a name, which is why the Croatia rows bypass it.
        const int at = row.startsWith(QLatin1String("Croatia#"))
            ? (row.endsWith(QLatin1String("16")) ? 16 : 9)
            : int(names.indexOf(row));
        // An unknown name gives -1; stopping here keeps it from being used as an index below.
        QVERIFY(at >= 0);
        chooseLayoutRow(v, at, dosbox(vv));
        QCOMPARE(v.kbdStandard, names[at]);
        QCOMPARE(v.KbdLayoutNmbr, group);
        QCOMPARE(v.KbdCodpageString, after);
        QCOMPARE(v.KbdCodpage, place);
        // The row is shown again for what was chosen.
        QCOMPARE(defaultLayoutRow(v, vv), at);
        // Nothing else of the working copy changes.
        QCOMPARE(v.KbdLayoutlistindex, qint64(2));
        QVERIFY(v.KbdUseCodepage);
    }

    // OK writes App.kbdStandard and slot 0's values that differ; the layout goes into slot 0
    // only when the user chose a new one.
    void okWritesWhatChanged()
    {
        // The default for new games and slot 0's layout differ on purpose, so a write from one
        // into the other would show.
        App.kbdStandard = QStringLiteral("Italy");
        GameSlot &standard = slotAt(0);
        standard.kbdlayout = QStringLiteral("France");
        standard.KbdLayoutlistindex = 0;
        standard.KbdLayoutNmbr = 13;
        PreferencesValues v = loadPreferencesValues();
        QCOMPARE(v.kbdStandard, QStringLiteral("Italy"));
        QCOMPARE(v.KbdLayoutNmbr, qint64(13));
        // This must be a copy: standard refers to slot 0 itself and would change along with it.
        const GameSlot before = standard;
        // The spy counts from here on and is not cleared, so the later size of 1 means the first
        // apply sent nothing and the second sent one signal.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        applyKeyboardDefaults(v);
        QCOMPARE(changed.size(), 0);
        QVERIFY(slotAt(0) == before);
        QCOMPARE(App.kbdStandard, QStringLiteral("Italy"));

        // Only the mode changes, so slot 0 keeps France although the working copy still says
        // Italy.
        v.KbdLayoutlistindex = 1;
        applyKeyboardDefaults(v);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(slotAt(0).KbdLayoutlistindex, qint64(1));
        QCOMPARE(slotAt(0).kbdlayout, QStringLiteral("France"));

        // Row 25 is Germany (Standard) under version 74. Choosing a row is what lets the layout
        // and its group 15 reach slot 0.
        chooseLayoutRow(v, 25, dosbox(74));
        applyKeyboardDefaults(v);
        QCOMPARE(App.kbdStandard, QStringLiteral("Germany (Standard)"));
        QCOMPARE(slotAt(0).kbdlayout, QStringLiteral("Germany (Standard)"));
        QCOMPARE(slotAt(0).KbdLayoutNmbr, qint64(15));
    }

    // Modes 0 to 2 have a word for the message; for others it is empty, and then no message
    // appears.
    void allGamesWordsAndModes()
    {
        QCOMPARE(allGamesKeyboardWord(0, QStringLiteral("Italy")), QStringLiteral("auto"));
        QCOMPARE(allGamesKeyboardWord(1, QStringLiteral("Italy")), QStringLiteral("none"));
        QCOMPARE(allGamesKeyboardWord(2, QStringLiteral("Italy")), QStringLiteral("Italy"));
        QVERIFY(allGamesKeyboardWord(5, QStringLiteral("Italy")).isEmpty());
        QCOMPARE(modeForAllGames(3, 72), qint64(1));
        QCOMPARE(modeForAllGames(3, 74), qint64(0));
        // Auto is written as 0 even under 72, where the page would show it as segment 1. Only mode
        // 3 is translated by version.
        QCOMPARE(modeForAllGames(0, 72), qint64(0));
        QCOMPARE(modeForAllGames(5, 74), qint64(5));
    }

    void setAllAsksFirst()
    {
        slotAt(15).kbdlayout = QStringLiteral("France");
        const GameSlot before = slotAt(15);
        mvtest::RecordingSink sink;
        // Answer 1 declines: the call returns false and leaves the slot and the saved flag as they
        // were. Answer 0 agrees.
        sink.answers << 1;
        App.GamesHasBeenSaved = true;
        QVERIFY(!setAllGamesKeyboard(german(QStringLiteral("850")), 74));
        QCOMPARE(sink.questions.size(), 1);
        // The user's games are slots 14 to 20, none removed.
        QCOMPARE(sink.questions.first().section(u'\n', 0, 0),
                 QStringLiteral("Set all 7 games to this keyboard layout?"));
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(slotAt(15) == before);
        QVERIFY(App.GamesHasBeenSaved);
    }

    // The question counts the user's games it sets, not the standard profile, the Toolbox
    // programs and the included games it sets too (the detail names those), in the grammatical
    // number of its language and the forms the program shows numbers in.
    void setAllNamesTheUsersGames_data()
    {
        QTest::addColumn<qint64>("numberOfGames");
        QTest::addColumn<qint64>("removed"); // a removed slot, 0 for none
        QTest::addColumn<QString>("language");
        // Kept apart from the language, because the translation decides the words while the
        // default locale decides how the number is grouped.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("question");
        const QString all = QStringLiteral("Set all %1 games to this keyboard layout?");
        // Games start at slot 14, so 20 gives 20 - 13 = 7.
        QTest::newRow("seven") << qint64(20) << qint64(0) << "en"
                               << "C" << all.arg(7);
        QTest::newRow("one of them removed") << qint64(20) << qint64(15) << "en"
                                             << "C" << all.arg(6);
        // Slot 8 lies below the user's games, so removing it leaves the count at 7.
        QTest::newRow("an included game removed") << qint64(20) << qint64(8) << "en"
                                                  << "C" << all.arg(7);
        // With no user games the question is still asked, as the other slots would be set, and 0
        // takes the plural form.
        QTest::newRow("none") << qint64(13) << qint64(0) << "en"
                              << "C" << all.arg(0);
        QTest::newRow("one") << qint64(14) << qint64(0) << "en"
                             << "C"
                             << "Set 1 game to this keyboard layout?";
        // 1246 - 13 = 1233, large enough to need a group separator.
        QTest::newRow("thousands, English") << qint64(1246) << qint64(0) << "en"
                                            << "en_US" << all.arg(QStringLiteral("1,233"));
        QTest::newRow("one, German") << qint64(14) << qint64(0) << "de"
                                     << "de_DE"
                                     << "1 Spiel auf diese Tastaturbelegung setzen?";
        QTest::newRow("thousands, German")
            << qint64(1246) << qint64(0) << "de"
            << "de_DE"
            << "Alle 1.233 Spiele auf diese Tastaturbelegung setzen?";
    }
    void setAllNamesTheUsersGames()
    {
        QFETCH(qint64, numberOfGames);
        QFETCH(qint64, removed);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, question);
        // Held for the whole test, since a QTranslator that is destroyed is also removed from the
        // application. The next row therefore starts without these texts.
        const std::unique_ptr<QTranslator> texts(
            core::installTranslation(QLocale(language), {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
        QVERIFY(texts);
        const QLocale before;
        // A failed check returns early, so the guard is what keeps a row's locale from leaking
        // into later tests.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(locale));
        App.NumberOfGames = numberOfGames;
        // The slots were sized for 20 games, so they are sized again for this row's count before
        // one is marked as removed.
        QVERIFY(data::sizeGameSlots());
        if (removed > 0)
            slotAt(removed).GameHasBeenDeleted = true;
        mvtest::RecordingSink sink;
        sink.answers << 1;
        QVERIFY(!setAllGamesKeyboard(german(QStringLiteral("850")), 74));
        QCOMPARE(sink.questions.size(), 1);
        // Only the first line is compared; the detail follows after the line break.
        QCOMPARE(sink.questions.first().section(u'\n', 0, 0), question);
    }

    // Every slot but the removed games gets the seven values, the code page text with its place;
    // the message names the mode.
    void setAllWritesEveryGame_data()
    {
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("written");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::newRow("Auto") << qint64(0) << qint64(74) << qint64(0)
                              << "All games has been set to 'auto'.";
        QTest::newRow("No layout")
            << qint64(1) << qint64(74) << qint64(1) << "All games has been set to 'none'.";
        QTest::newRow("internal") << qint64(2) << qint64(74) << qint64(2)
                                  << "All games has been set to 'Germany (Standard)'.";
        QTest::newRow("mode 3, 0.72")
            << qint64(3) << qint64(72) << qint64(1) << "All games has been set to 'none'.";
        // A mode without a word is still written unchanged to the slots, but no message follows.
        QTest::newRow("mode 5") << qint64(5) << qint64(74) << qint64(5) << "";
    }
    void setAllWritesEveryGame()
    {
        QFETCH(qint64, mode);
        QFETCH(qint64, vv);
        QFETCH(qint64, written);
        QFETCH(QString, message);
        slotAt(17).GameHasBeenDeleted = true;
        // A name no layout choice would write, so an overwrite of the removed slot is noticed.
        slotAt(17).kbdlayout = QStringLiteral("Removed");
        // Both flags start at the opposite of what is expected, so the checks at the end prove
        // that the call changed them.
        App.GamesHasBeenSaved = true;
        App.NowSaveToolbox = false;
        PreferencesValues v = german(QStringLiteral("850"));
        v.KbdLayoutlistindex = mode;
        v.KbdNoLayout = true;
        mvtest::RecordingSink sink;
        sink.answers << 0;
        QSignalSpy reset(&AppEvents::instance(), &AppEvents::gamesListReset);
        QVERIFY(setAllGamesKeyboard(v, vv));
        // Slots 14 to 20 but the removed 17.
        QCOMPARE(sink.questions.first().section(u'\n', 0, 0),
                 QStringLiteral("Set all 6 games to this keyboard layout?"));
        QCOMPARE(sink.messages, message.isEmpty() ? QStringList {} : QStringList {message});
        // Only the keyboard fields matter here, as the comparison goes through keyboardOf.
        GameSlot expected;
        expected.kbdlayout = QStringLiteral("Germany (Standard)");
        expected.KbdLayoutlistindex = written;
        expected.KbdLayoutNmbr = 15;
        expected.KbdNoLayout = true;
        expected.KbdUseCodepage = true;
        // 850 is the second entry of group 15, after 858, so its place is 1.
        expected.KbdCodpage = 1;
        expected.KbdCodpageString = QStringLiteral("850");
        // Starts at 0 because the standard profile and the built-in slots are written too: 20
        // slots change although the question counts 6 games.
        for (qint64 slot = 0; slot <= 20; ++slot) {
            if (slot == 17)
                QCOMPARE(slotAt(slot).kbdlayout, QStringLiteral("Removed"));
            else
                QCOMPARE(keyboardOf(slotAt(slot)), keyboardOf(expected));
        }
        // Both lists are to be saved, and the windows hear it once.
        QVERIFY(!App.GamesHasBeenSaved);
        QVERIFY(App.NowSaveToolbox);
        QCOMPARE(reset.size(), 1);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so moc's output has to be included after it for the
// program to link.
MV_TEST_MAIN(TestKeyboardDefaults)
#include "tst_keyboarddefaults.moc"
