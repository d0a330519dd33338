/*
 * Checks how keyboard layout names, codes, groups and code pages are mapped to one another, per
 * emulator version, and how layout names survive a save and reload of the games list. Most tests
 * are table driven: a `_data` slot lists inputs with expected results, and the slot of the same
 * name fetches one row and compares it. The lookup tests call the settings functions directly,
 * while the list tests go through the shared `App` object: fill its slots, write the list, set
 * `App.KeyboardLayoutNames`, read the list back and compare. Those names depend on the language in
 * use, so they are taken again whenever a translator is installed or removed.
 */
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GameRecordLayout.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"
#include "settings/keyboard/KeyboardLayouts.h"

namespace {

// A translation whose texts are 40% longer than the English ones, the growth of a wordy language.
class LongerTexts : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself empty, and installTranslator() then
    // returns false and sends no language change event. This one makes its texts on the fly, so it
    // has to say that it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // The source text is marked, not replaced, so a translated name can still be recognised by
        // its trailing tildes. "Finland" has 7 characters: int(2.8) + 1 = 3 tildes, giving
        // "Finland~~~". The + 1 makes even a one-letter or empty text differ from its source.
        const QString text = QString::fromUtf8(sourceText);
        return text + QString(int(text.size() * 0.4) + 1, QLatin1Char('~'));
    }
};

// The list as it is saved now.
void write()
{
    // QVERIFY returns from the function it stands in, here the helper, and marks the running test
    // as failed; the calling test itself is not left.
    QVERIFY(data::writeGamesList().saved());
}

// A list of games whose layouts are `layouts`, one game each, from the first slot of the user's
// games on.
void fillGamesWithLayouts(const QStringList &layouts)
{
    // The folders come first, then the slots, then the standard settings of slot 0. A failed check
    // leaves only this helper, with the games half filled, so callers ask
    // QTest::currentTestFailed() before they go on.
    QVERIFY(core::prepareDataFolders());
    QVERIFY(data::sizeGameSlots());
    data::applyStandardSettings(0);
    const qint64 first = core::kFirstUserGameSlot;
    // NumberOfGames is the index of the last game, not the count of the user's games: three
    // layouts fill the slots first, first + 1 and first + 2. It is set before the arrays grow, and
    // they grow before the loop below indexes them.
    App.NumberOfGames = first + layouts.size() - 1;
    QVERIFY(data::growForNumberOfGames());
    for (qsizetype i = 0; i < layouts.size(); ++i) {
        GameSlot &g = App.Games[std::size_t(first + i)];
        // Each slot starts from the standard settings, so the games differ only in title and
        // layout.
        data::applyStandardSettings(first + i);
        g.GameTitle = QStringLiteral("Game %1").arg(i);
        g.kbdlayout = layouts[i];
    }
}

// The list read back, as a list is read after the start: the reader gives the display names.
void read()
{
    // The layouts are wiped first, so a name found afterwards can only have come from the list on
    // disk and not from what the test put there. The last slot is included, as NumberOfGames is an
    // index.
    for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot)
        App.Games[std::size_t(slot)].kbdlayout.clear();
    const QString path = data::gamesListFolder() + QLatin1Char('/') + App.Gamesfilename;
    // Reading and committing are two steps: the file is parsed into a result, and only the commit
    // puts it into `App`. The display names come from `App.KeyboardLayoutNames`, so a test sets
    // those before it calls this.
    QVERIFY(data::commitGamesList(data::readGamesListFile(path)).ok());
}

} // namespace

// QtTest finds the tests through the private slots and runs them in the order of their
// declaration. A slot ending in `_data` is not a test; it fills the table for the slot whose name
// it extends.
class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init() before every test function and again before every data row, so no row
    // sees the games, the count or the layout names that an earlier one left in `App`.
    void init() { resetAppForTesting(); }

    void layoutCode_data()
    {
        // `vv` is the emulator version without its point: 72 stands for 0.72 and 74 for 0.74.
        // `layout` may be a display name, an older name or an old code.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("code");
        QTest::newRow("display name") << "France" << qint64(74) << "fr";
        QTest::newRow("letter case is not looked at") << "GERMANY (STANDARD)" << qint64(74) << "gr";
        QTest::newRow("second name of a row") << "Austria (Dual-layer)" << qint64(74) << "gr453";
        QTest::newRow("fourth name of a row") << "South Africa" << qint64(74) << "us";
        QTest::newRow("Croatia: the first row that names it") << "Croatia" << qint64(74) << "hr";
        QTest::newRow("Slovenia") << "Slovenia" << qint64(74) << "yu";
        QTest::newRow("old code") << "bg" << qint64(74) << "bg";
        // An old code is looked up like a name and is not handed through: "cz243" as input gives
        // "cz", while "cz243" as a result belongs to the Czech standard layout in the next row.
        QTest::newRow("old code cz243 is the 101-key layout") << "cz243" << qint64(74) << "cz";
        QTest::newRow("Czech standard layout")
            << "Czech Republic (Standard)" << qint64(74) << "cz243";
        // The Turkish Qwerty layout is the one in this table whose code depends on the version.
        // Only 72 gives "tr"; both the older 65 and the newer 74 give "tr179", so a plain "below
        // 73" test would be wrong.
        QTest::newRow("Turkish Qwerty on 0.72") << "Turkey (Qwerty)" << qint64(72) << "tr";
        QTest::newRow("Turkish Qwerty on 0.74") << "Turkey (Qwerty)" << qint64(74) << "tr179";
        QTest::newRow("Turkish Qwerty on 0.65") << "Turkey (Qwerty)" << qint64(65) << "tr179";
        // Texts that match neither a name nor an old code, the empty one included, end at "us".
        // The result is a usable code even for a layout nobody knows.
        QTest::newRow("a code that was never stored") << "uk" << qint64(74) << "us";
        QTest::newRow("empty") << "" << qint64(74) << "us";
        QTest::newRow("anything else") << "Atlantis" << qint64(74) << "us";
        // Two spellings of one layout, with two blanks as stored and with one as shown, have to
        // lead to the same code.
        QTest::newRow("stored name, two blanks") << "Bulgaria  (102-key)" << qint64(74) << "bg241";
        QTest::newRow("shown name, one blank") << "Bulgaria (102-key)" << qint64(74) << "bg241";
    }

    void layoutCode()
    {
        QFETCH(QString, layout);
        QFETCH(qint64, vv);
        QFETCH(QString, code);
        QCOMPARE(settings::keyboardLayoutCodeFor(layout, vv), code);
    }

    // The list files store a layout by a fixed English name; four of them differ from the
    // English display names, and older lists hold older names and codes.
    void storedNames_data()
    {
        // Each row is a round trip: `stored` is what a list file holds, `shown` what it becomes on
        // screen, `storedAgain` what is saved from the shown name, and `code` what the shown name
        // gives under 0.74.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedAgain");
        QTest::addColumn<QString>("code");
        QTest::newRow("Russian") << "Russian Federation (Standard)"
                                 << "Russian Federation (Standard layout)"
                                 << "Russian Federation (Standard)"
                                 << "ru";
        QTest::newRow("Bosnian") << "Bosnia & Herzegowina"
                                 << "Bosnia and Herzegowina"
                                 << "Bosnia & Herzegowina"
                                 << "yu";
        QTest::newRow("Canadian dual-layer") << "Kanada (Dual-layer)"
                                             << "Canada (Dual-layer)"
                                             << "Kanada (Dual-layer)"
                                             << "cf445";
        QTest::newRow("Serbian") << "Serbia & Montenegro"
                                 << "Serbia and Montenegro"
                                 << "Serbia & Montenegro"
                                 << "yc";
        // The round trip need not return to its start: "Austria" is shown as "Austria (Standard)"
        // and saved under that name. Older names and capitals are thus brought up to date by
        // reading and saving, while "Kanada (Dual-layer)" above comes back as it was.
        QTest::newRow("older Austria") << "Austria"
                                       << "Austria (Standard)"
                                       << "Austria (Standard)"
                                       << "gr";
        QTest::newRow("older Germany in capitals") << "GERMANY"
                                                   << "Germany (Standard)"
                                                   << "Germany (Standard)"
                                                   << "gr";
        // An old code is turned into the name of its layout and is saved as that name, yet the
        // code derived from the name is still the old one.
        QTest::newRow("old code") << "su"
                                  << "Finland"
                                  << "Finland"
                                  << "su";
        QTest::newRow("old Croatian code") << "hr"
                                           << "Croatia"
                                           << "Croatia"
                                           << "hr";
        QTest::newRow("same name both ways") << "Belgium"
                                             << "Belgium"
                                             << "Belgium"
                                             << "be";
        // A name that is already in its display form passes through the conversion unchanged, so
        // converting a shown name does no harm; saving still turns it into the stored form.
        QTest::newRow("display form is not a stored name") << "Russian Federation (Standard layout)"
                                                           << "Russian Federation (Standard layout)"
                                                           << "Russian Federation (Standard)"
                                                           << "ru";
        QTest::newRow("stored with two blanks, shown with one") << "Bulgaria  (101-key)"
                                                                << "Bulgaria (101-key)"
                                                                << "Bulgaria  (101-key)"
                                                                << "bg";
        // Empty stays empty in both directions and is not filled with a default name. Only the
        // code falls back to "us".
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "us";
    }

    void storedNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, storedAgain);
        QFETCH(QString, code);
        // Both directions come from one object, made for the language in use. No translator is
        // installed here, so the shown names are the English ones.
        const core::KeyboardLayoutNames names = settings::layoutNamesInUse();
        QCOMPARE(names.shown(stored), shown);
        QCOMPARE(names.stored(shown), storedAgain);
        QCOMPARE(settings::keyboardLayoutCodeFor(shown, 74), code);
    }

    // Every slot read, the standard profile included, is converted once after the lists; the list
    // writers then store the stored name.
    void storedNamesOfEverySlot()
    {
        // There are 20 slots but the last game is 16, so slots 0 to 16 are to be converted and 17
        // to 19 are spare. Slots 0 and 16 test both ends of that range.
        App.Games.resize(20);
        App.NumberOfGames = 16;
        App.Games[0].kbdlayout = QStringLiteral("Kanada (Dual-layer)");
        App.Games[7].kbdlayout = QStringLiteral("Austria");
        App.Games[16].kbdlayout = QStringLiteral("Russian Federation (Standard)");
        // One slot above the last game. It holds a name that the conversion would change, so a
        // loop running one too far shows up in the last check.
        App.Games[17].kbdlayout = QStringLiteral("Serbia & Montenegro");
        // The names have to be in place before the conversion, which takes no argument and works
        // on `App`.
        App.KeyboardLayoutNames = settings::layoutNamesInUse();
        settings::convertStoredLayoutNames();
        QCOMPARE(App.Games[0].kbdlayout, QStringLiteral("Canada (Dual-layer)"));
        QCOMPARE(App.Games[7].kbdlayout, QStringLiteral("Austria (Standard)"));
        QCOMPARE(App.Games[16].kbdlayout, QStringLiteral("Russian Federation (Standard layout)"));
        QCOMPARE(App.Games[17].kbdlayout, QStringLiteral("Serbia & Montenegro"));
    }

    // Slot after slot, as big libraries hold them: runs of one layout, and names that return.
    void storedNamesInRuns_data()
    {
        // The two lists run in parallel: entry i of `shown` is what entry i of `stored` must
        // become.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("shown");
        const QString austria = QStringLiteral("Austria (Standard)");
        const QString canada = QStringLiteral("Canada (Dual-layer)");
        // Repeated names, a change of letter case within a run, and an empty entry between two
        // names. A conversion that remembers its last result must notice each change: "Kanada
        // (Dual-layer)" after "" may not come out empty, nor "Austria" after it as Canada.
        QTest::newRow("runs and returns")
            << QStringList {"Austria", "Austria", "Kanada (Dual-layer)", "Austria", "austria",
                            "austria", "",        "Kanada (Dual-layer)"}
            << QStringList {austria, austria, canada, austria, austria, austria, "", canada};
        // A list may mix both forms. "Austria (Standard)" stays as it is, while the "Austria"
        // beside it is converted to the same text.
        QTest::newRow("shown names among stored ones")
            << QStringList {austria, "Austria", austria, "Serbia & Montenegro", "Austria"}
            << QStringList {austria, austria, austria, "Serbia and Montenegro", austria};
        // Thousands of slots are turned in ranges, side by side.
        QStringList manyStored;
        QStringList manyShown;
        // Three entries per turn make 6000 slots. Every seventh turn, from i = 0 on, has an empty
        // third entry, 286 in all, so the pattern is not the same throughout and a range that
        // starts or ends in the wrong place would be noticed.
        for (int i = 0; i < 2000; ++i) {
            const bool none = i % 7 == 0;
            manyStored << "Austria"
                       << "Kanada (Dual-layer)" << (none ? "" : "austria");
            manyShown << austria << canada << (none ? "" : austria);
        }
        QTest::newRow("a big library") << manyStored << manyShown;
    }
    void storedNamesInRuns()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        // One slot more than there are layouts. Eight layouts give nine slots, the last game is 7
        // because slot 0 is used too, and slot 8 is the spare one.
        App.Games.resize(std::size_t(stored.size()) + 1);
        App.NumberOfGames = stored.size() - 1;
        for (qsizetype s = 0; s < stored.size(); ++s)
            App.Games[std::size_t(s)].kbdlayout = stored[s];
        // "Austria" is chosen because the conversion would change it; a name that converts to
        // itself could not show that the spare slot was left alone.
        App.Games.back().kbdlayout = QStringLiteral("Austria");
        App.KeyboardLayoutNames = settings::layoutNamesInUse();
        settings::convertStoredLayoutNames();
        for (qsizetype s = 0; s < stored.size(); ++s)
            QCOMPARE(App.Games[std::size_t(s)].kbdlayout, shown[s]);
        // The spare slot above the last game is no game's.
        QCOMPARE(App.Games.back().kbdlayout, QStringLiteral("Austria"));
    }
    // The games list's reader shows them the same.
    void storedNamesInRunsRead_data() { storedNamesInRuns_data(); }
    // The same table as above, but the names pass through a file and are converted by the reader
    // instead of by a separate call over all slots.
    void storedNamesInRunsRead()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        fillGamesWithLayouts(stored);
        if (QTest::currentTestFailed())
            return;
        // Written without names: the names are stored as they stand.
        write();
        // Set after the writing and before the reading. With the names in place earlier, the
        // writer would turn shown names into stored ones, and the file would no longer hold the
        // mixture the table describes.
        App.KeyboardLayoutNames = settings::layoutNamesInUse();
        read();
        for (qsizetype i = 0; i < stored.size(); ++i)
            QCOMPARE(App.Games[std::size_t(core::kFirstUserGameSlot + i)].kbdlayout, shown[i]);
    }

    // The lists each version offers, in their fixed order.
    void layoutLists_data()
    {
        // `rows` is the length of the list, and the first three names and the last one pin its
        // order. The order matters because a selected layout is passed around as a row number.
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("first"); // the first three rows
        QTest::addColumn<QString>("last");
        const QStringList short71
            = {"USA (Standard)", "Bulgaria (101-key)", "Czech Republic (101-key)"};
        const QStringList longer = {"Albania (No deadkeys)", "Australia", "Austria (Standard)"};
        const QStringList all = {"Albania (No deadkeys)", "Albania (Deadkeys)", "Australia"};
        // Three lists serve all versions: 17 rows for 70 and 71, 48 for 72, and 70 for the others
        // tested here. Version 0 and 65 get the full list too, so the length does not simply grow
        // with the version.
        QTest::newRow("0.70") << qint64(70) << 17 << short71 << "Sweden";
        QTest::newRow("0.71") << qint64(71) << 17 << short71 << "Sweden";
        QTest::newRow("0.72") << qint64(72) << 48 << longer << "USA (Right-Hand Dvorak)";
        QTest::newRow("0.73") << qint64(73) << 70 << all << "USA (Right-Hand Dvorak)";
        QTest::newRow("0.74") << qint64(74) << 70 << all << "USA (Right-Hand Dvorak)";
        QTest::newRow("0.65") << qint64(65) << 70 << all << "USA (Right-Hand Dvorak)";
        QTest::newRow("version 0") << qint64(0) << 70 << all << "USA (Right-Hand Dvorak)";
        QTest::newRow("0.75") << qint64(75) << 70 << all << "USA (Right-Hand Dvorak)";
        QTest::newRow("DOSBox-X 83") << qint64(83) << 70 << all << "USA (Right-Hand Dvorak)";
    }
    void layoutLists()
    {
        QFETCH(qint64, vv);
        QFETCH(int, rows);
        QFETCH(QStringList, first);
        QFETCH(QString, last);
        const QStringList names = settings::keyboardLayoutNames(vv);
        // The size is checked first, as a failed QCOMPARE leaves the test; the later steps can
        // then index the lists up to `rows`.
        QCOMPARE(names.size(), rows);
        QCOMPARE(names.mid(0, 3), first);
        QCOMPARE(names.last(), last);
        for (const QString &name : names) {
            QVERIFY2(!name.isEmpty(), "every row has a name");
            // Every row has a group, whichever list it stands in.
            QVERIFY2(settings::keyboardLayoutGroup(name).has_value(), qPrintable(name));
            // The first row of that name is the one it selects (only "Croatia" stands twice).
            QCOMPARE(settings::keyboardLayoutRowOf(name, vv), int(names.indexOf(name)));
        }
        // The set drops repeated names. The lists of 48 and 70 rows hold "Croatia" twice and give
        // 47 and 69 different names; the list of 17 has it once and loses nothing.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), rows == 17 ? 17 : rows - 1);
        // What the rows read tells every row from the others: two "Croatia" rows by their codes;
        // every other row reads its name.
        const QStringList texts = settings::keyboardLayoutListTexts(vv);
        // The texts stand in the order of the names, so row r of one belongs to row r of the
        // other. The set of them must keep its full size, which the names alone do not reach in
        // the longer lists.
        QCOMPARE(texts.size(), rows);
        QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()).size(), rows);
        for (int r = 0; r < rows; ++r) {
            if (names.count(names[r]) > 1)
                QVERIFY2(texts[r] == QLatin1String("Croatia (hr)")
                             || texts[r] == QLatin1String("Croatia (yu)"),
                         qPrintable(texts[r]));
            else
                QCOMPARE(texts[r], names[r]);
        }
    }

    void allSeventyNames()
    {
        // Rows are told apart by their text keys and not by their names: the keys of both
        // "Croatia" rows differ although the names are equal, so 70 rows give 70 keys.
        const QList<settings::KeyboardLayoutRow> rows = settings::keyboardLayoutRows(74);
        QSet<QByteArray> keys;
        for (const settings::KeyboardLayoutRow &row : rows)
            keys.insert(row.key);
        QCOMPARE(keys.size(), 70);
        // The two shorter lists take their rows from the 70.
        for (const qint64 vv : {70, 72}) {
            for (const settings::KeyboardLayoutRow &row : settings::keyboardLayoutRows(vv))
                QVERIFY(keys.contains(row.key));
        }
        // Every old code selects its row in every list.
        const QStringList codes = {"us", "bg", "cz243", "su", "fr", "gk", "gr", "hr", "hu",
                                   "it", "nl", "no",    "pl", "ru", "sk", "sp", "sv"};
        // The row number differs from list to list, so only its presence is checked here: any
        // number from 0 up is a hit, and -1 means none.
        for (const qint64 vv : {70, 72, 74}) {
            for (const QString &code : codes)
                QVERIFY2(settings::keyboardLayoutRowOf(code, vv) >= 0, qPrintable(code));
        }
        // A name can also be asked for by its text key. An unknown key gives an empty text, not
        // the key itself.
        QCOMPARE(settings::keyboardLayoutName("KeybDKname"), QStringLiteral("Denmark"));
        QVERIFY(settings::keyboardLayoutName("KeybNoSuchName").isEmpty());
    }

    // A stored layout selects the first row whose name or code it is; a text no row has selects
    // none and is never replaced.
    void storedLayoutRow_data()
    {
        // `row` counts from 0 within the list of that version, and -1 means that nothing is
        // selected. The same layout therefore has different numbers: "us" is row 0 under 70, 43
        // under 72 and 65 under 74.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<int>("row");
        QTest::newRow("name, 0.70") << "France" << qint64(70) << 4;
        QTest::newRow("code, 0.70") << "fr" << qint64(70) << 4;
        // "cz" is a code that the lookup can return, but not one that a list may store, so it
        // selects no row. The old code of that layout is "cz243", row 2 in the next line.
        QTest::newRow("whole code only") << "cz" << qint64(70) << -1;
        QTest::newRow("cz243, 0.70") << "cz243" << qint64(70) << 2;
        QTest::newRow("code in capitals") << "SV" << qint64(70) << 16;
        QTest::newRow("name in lower case") << "sweden" << qint64(70) << 16;
        QTest::newRow("longer list's layout under 0.70") << "Belgium" << qint64(70) << -1;
        // Unlike the code lookup, which ends at "us", the row lookup has no default: an empty
        // text, a blank or an unknown name gives -1, so the caller can tell a missing layout from
        // a chosen one.
        QTest::newRow("empty") << "" << qint64(70) << -1;
        QTest::newRow("single blank") << " " << qint64(74) << -1;
        QTest::newRow("us, 0.70") << "us" << qint64(70) << 0;
        QTest::newRow("Croatia under 0.70") << "Croatia" << qint64(70) << 7;
        // Name and code part ways where "Croatia" stands twice: the name stops at the first row,
        // 9, while the code "hr" belongs to the second, 16. Under 74 the same pair is 16 and 27.
        QTest::newRow("Croatia under 0.72: the first row") << "Croatia" << qint64(72) << 9;
        QTest::newRow("hr under 0.72: the second row") << "hr" << qint64(72) << 16;
        QTest::newRow("Belgium under 0.72") << "Belgium" << qint64(72) << 3;
        QTest::newRow("full list only under 0.72") << "Albania (Deadkeys)" << qint64(72) << -1;
        QTest::newRow("Croatia under 0.74") << "Croatia" << qint64(74) << 16;
        QTest::newRow("hr under 0.74") << "hr" << qint64(74) << 27;
        QTest::newRow("us under 0.74") << "us" << qint64(74) << 65;
        QTest::newRow("USA name under 0.74") << "USA (Standard)" << qint64(74) << 65;
        QTest::newRow("a code never offered") << "dk" << qint64(74) << -1;
        QTest::newRow("cz243 under 0.74") << "cz243" << qint64(74) << 14;
        QTest::newRow("gk under 0.74") << "gk" << qint64(74) << 22;
        QTest::newRow("su under 0.74") << "su" << qint64(74) << 19;
        QTest::newRow("Malta 47 before 48") << "Malta (47-key)" << qint64(74) << 38;
        QTest::newRow("shown name, one blank") << "Bulgaria (101-key)" << qint64(74) << 9;
        QTest::newRow("stored name, two blanks") << "Bulgaria  (101-key)" << qint64(74) << 9;
        // Names are compared whole. A beginning such as "France (Comma" selects nothing, just as
        // "cz" does not select "cz243".
        QTest::newRow("beginning of a name") << "France (Comma" << qint64(74) << -1;
        QTest::newRow("0.65 has the full list") << "Albania (Deadkeys)" << qint64(65) << 1;
        QTest::newRow("GR under 0.70") << "GR" << qint64(70) << 6;
        QTest::newRow("gr under 0.72") << "gr" << qint64(72) << 15;
        QTest::newRow("us under 0.72") << "us" << qint64(72) << 43;
        QTest::newRow("uk is no old code") << "uk" << qint64(74) << -1;
        QTest::newRow("Australia under 0.70") << "Australia" << qint64(70) << -1;
    }

    // Each row keeps its own group, also where two rows read the same; a stored group picks
    // between such rows.
    void rowsCarryTheirGroup_data()
    {
        // `group` is the number stored beside the name. It only decides between rows of the same
        // name and never overrules the name.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<int>("row");
        // Under 72 the two rows happen to have the numbers of their groups, 9 and 16. Under 74
        // they are rows 16 and 27, so there the row number 16 belongs to group 9. Row and group
        // numbers must not be mixed up.
        QTest::newRow("Croatia of group 9, 0.72") << "Croatia" << qint64(72) << qint64(9) << 9;
        QTest::newRow("Croatia of group 16, 0.72") << "Croatia" << qint64(72) << qint64(16) << 16;
        QTest::newRow("Croatia of group 16, 0.74") << "Croatia" << qint64(74) << qint64(16) << 27;
        // A group that fits none of the rows with this name is ignored, and the first row of the
        // name is taken: 16 here, and 7 under 70, where "Croatia" stands only once.
        QTest::newRow("Croatia of another group") << "Croatia" << qint64(74) << qint64(43) << 16;
        QTest::newRow("Croatia of group 9, 0.70: no such row")
            << "Croatia" << qint64(70) << qint64(9) << 7;
        // Group 60 lies outside the table, yet "Italy" is still found by its name. With an unknown
        // name, as in the next row, a valid group does not help.
        QTest::newRow("group outside the table") << "Italy" << qint64(74) << qint64(60) << 34;
        QTest::newRow("unknown name") << "Atlantis" << qint64(74) << qint64(9) << -1;
    }
    void rowsCarryTheirGroup()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, vv);
        QFETCH(qint64, group);
        QFETCH(int, row);
        QCOMPARE(settings::keyboardLayoutRowOf(stored, vv, group), row);
        const QList<settings::KeyboardLayoutRow> rows = settings::keyboardLayoutRows(vv);
        // Every row's group is that of its own text key.
        for (const settings::KeyboardLayoutRow &r : rows) {
            // Asked by key, because a name cannot tell the two "Croatia" rows apart.
            const std::optional<qint64> own = settings::keyboardLayoutGroupOfKey(r.key);
            QVERIFY(own.has_value());
            // This is the key of the second "Croatia". A lookup by its name would find the first
            // row and answer 9, so its group is compared with 16 directly; for the other keys both
            // ways must agree.
            if (qstrcmp(r.key, "KeybHRName") == 0)
                QCOMPARE(*own, qint64(16));
            else
                QCOMPARE(own, settings::keyboardLayoutGroup(settings::keyboardLayoutName(r.key)));
        }
        // An unknown key and a null pointer both give no group instead of a default one.
        QVERIFY(!settings::keyboardLayoutGroupOfKey("KeybNoSuchName"));
        QVERIFY(!settings::keyboardLayoutGroupOfKey(nullptr));
    }
    void storedLayoutRow()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, vv);
        QFETCH(int, row);
        // Without a group the first row that matches the name or code is taken.
        QCOMPARE(settings::keyboardLayoutRowOf(stored, vv), row);
    }

    void layoutGroup_data()
    {
        // Group 0 is a real group, that of the Albanian layouts, so "none" cannot be 0; the table
        // uses -1 for it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("group"); // -1: none
        QTest::newRow("first") << "Albania (No deadkeys)" << 0;
        QTest::newRow("USA") << "USA (Standard)" << 43;
        QTest::newRow("last") << "USA (Right-Hand Dvorak)" << 47;
        QTest::newRow("Finland") << "Finland" << 12;
        QTest::newRow("Slovakia") << "Slovakia" << 33;
        QTest::newRow("Czech 101") << "Czech Republic (101-key)" << 8;
        QTest::newRow("Czech standard") << "Czech Republic (Standard)" << 8;
        QTest::newRow("Croatia: the first row") << "Croatia" << 9;
        QTest::newRow("double blank") << "Bulgaria  (102-key)" << 6;
        QTest::newRow("single blank") << "Bulgaria (102-key)" << 6;
        QTest::newRow("Canada legacy") << "Canada (Legacy)" << 7;
        QTest::newRow("letter case") << "usa (standard)" << 43;
        QTest::newRow("Malta 47") << "Malta (47-key)" << 23;
        QTest::newRow("Switzerland French") << "Switzerland (French)" << 38;
        QTest::newRow("Switzerland German") << "Switzerland (German)" << 39;
        // The group lookup knows names only. "gr" selects a row in keyboardLayoutRowOf() but has
        // no group here.
        QTest::newRow("old code is no name") << "gr" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("anything else") << "Atlantis" << -1;
    }
    void layoutGroup()
    {
        QFETCH(QString, name);
        QFETCH(int, group);
        const std::optional<qint64> found = settings::keyboardLayoutGroup(name);
        // The optional is flattened to -1 when it is empty, which matches the table because no
        // group is negative.
        QCOMPARE(found.value_or(-1), qint64(group));
    }

    void everyGroupUsed()
    {
        // value() throws if a name has no group, so a layout without one cannot slip through as
        // some default number.
        QSet<qint64> groups;
        for (const QString &name : settings::keyboardLayoutNames(74))
            groups.insert(settings::keyboardLayoutGroup(name).value());
        // Group 16 belongs to the second "Croatia": in English its name is the first one's.
        QCOMPARE(groups.size(), 47);
        QVERIFY(!groups.contains(16));
    }

    void modeShown_data()
    {
        // The modes are 0 for Auto, 1 for none and 2 for internal, as the row names tell. `shown`
        // is the mode to display for a stored one.
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<bool>("autoOffered");
        // Up to 72 Auto is not offered, so a stored 0 is shown as 1. Mode 2 is the same under
        // every version and stays. The version is part of the row name to keep the rows apart.
        for (const qint64 vv : {65, 70, 71, 72}) {
            QTest::addRow("Auto under %lld", vv) << qint64(0) << vv << qint64(1) << false;
            QTest::addRow("internal under %lld", vv) << qint64(2) << vv << qint64(2) << false;
        }
        // Version 0 goes with the newer ones and offers Auto, so the limit is not a plain
        // comparison with 73.
        for (const qint64 vv : {0, 73, 74, 81}) {
            QTest::addRow("Auto under %lld", vv) << qint64(0) << vv << qint64(0) << true;
            QTest::addRow("none under %lld", vv) << qint64(1) << vv << qint64(1) << true;
        }
        // Only Auto is ever replaced. Values outside 0 to 2 come back unchanged, even -1 under 72,
        // where Auto is missing.
        QTest::newRow("outside 0-2") << qint64(3) << qint64(74) << qint64(3) << true;
        QTest::newRow("negative") << qint64(-1) << qint64(72) << qint64(-1) << false;
    }
    void modeShown()
    {
        QFETCH(qint64, mode);
        QFETCH(qint64, vv);
        QFETCH(qint64, shown);
        QFETCH(bool, autoOffered);
        QCOMPARE(settings::shownKeyboardMode(mode, vv), shown);
        QCOMPARE(settings::keyboardAutoOffered(vv), autoOffered);
    }

    // A layout the version's list lacks is kept in the game and written as "us"; of the two rows
    // that read "Croatia", each gives its own code by the group the game keeps with it.
    void codeWithinTheList_data()
    {
        // `group` is the number kept with the layout in the game; -1 means that there is none.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QString>("code");
        // The layout is looked up in the list of the version first. Belgium is missing from the 17
        // rows of 70 and becomes "us", but gives "be" under 72 and 74, where it is listed.
        QTest::newRow("Belgium under 0.70") << "Belgium" << qint64(70) << qint64(3) << "us";
        QTest::newRow("Belgium under 0.72") << "Belgium" << qint64(72) << qint64(3) << "be";
        QTest::newRow("Belgium under 0.74") << "Belgium" << qint64(74) << qint64(3) << "be";
        QTest::newRow("dual-layer under 0.72")
            << "Germany (Dual-layer)" << qint64(72) << qint64(15) << "us";
        QTest::newRow("old code under 0.70") << "bg" << qint64(70) << qint64(-1) << "bg";
        QTest::newRow("Turkish under 0.72")
            << "Turkey (Qwerty)" << qint64(72) << qint64(40) << "tr";
        QTest::newRow("Croatia under 0.70") << "Croatia" << qint64(70) << qint64(16) << "hr";
        // Same name and version, and only the group differs: 16 leads to the row with "hr", 9 to
        // the one with "yu".
        QTest::newRow("Croatia (hr) under 0.74") << "Croatia" << qint64(74) << qint64(16) << "hr";
        QTest::newRow("Croatia (yu) under 0.74") << "Croatia" << qint64(74) << qint64(9) << "yu";
        QTest::newRow("unknown") << "Atlantis" << qint64(74) << qint64(-1) << "us";
    }
    void codeWithinTheList()
    {
        QFETCH(QString, layout);
        QFETCH(qint64, vv);
        QFETCH(qint64, group);
        QFETCH(QString, code);
        QCOMPARE(settings::keyboardLayoutCodeInList(layout, vv, group), code);
    }

    // The page takes the codes of its whole list at once: each row's is the one its name and
    // group give alone, the two rows of "Croatia" included.
    void codesOfTheWholeList_data()
    {
        QTest::addColumn<qint64>("vv");
        for (const qint64 vv : {70, 72, 73, 74})
            QTest::addRow("%lld", static_cast<long long>(vv)) << vv;
    }
    void codesOfTheWholeList()
    {
        QFETCH(qint64, vv);
        // The three lists are built separately but share one order, so index r means the same
        // layout in each of them.
        const QList<settings::KeyboardLayoutRow> rows = settings::keyboardLayoutRows(vv);
        const QStringList names = settings::keyboardLayoutNames(vv);
        const QStringList codes = settings::keyboardLayoutCodesInList(vv);
        QCOMPARE(codes.size(), rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            // The group is taken from the key of the row. Taken from the name it would be 9 for
            // both "Croatia" rows, and the second would be compared with the wrong code.
            const qint64 group = settings::keyboardLayoutGroupOfKey(rows[r].key).value_or(-1);
            QCOMPARE(codes[r], settings::keyboardLayoutCodeInList(names[r], vv, group));
        }
        // The loop only shows that the two functions agree. If both gave the two "Croatia" rows
        // the same code, it would still pass, so both codes are looked for by themselves.
        if (vv == 74) {
            QVERIFY(codes.contains(QStringLiteral("hr")));
            QVERIFY(codes.contains(QStringLiteral("yu")));
        }
    }

    void codePagesByVersion_data()
    {
        // `pages` is the table row of a group as it stands: the order counts and repeated numbers
        // are kept.
        QTest::addColumn<qint64>("group");
        QTest::addColumn<qint64>("version");
        QTest::addColumn<QList<qint64>>("pages");
        using L = QList<qint64>;
        // Group 44 has three pages under 72 and nine under 73. The added ones follow the old ones,
        // so earlier positions do not move, and 858 then appears at positions 0 and 3.
        QTest::newRow("44 under 72") << qint64(44) << qint64(72) << L {858, 850, 437};
        QTest::newRow("44 under 73") << qint64(44) << qint64(73)
                                     << L {858, 850, 437, 858, 30021, 30023, 30024, 30025, 30026};
        QTest::newRow("19 under 72") << qint64(19) << qint64(72) << L {858};
        QTest::newRow("19 under 74") << qint64(19) << qint64(74) << L {858, 861, 850};
        QTest::newRow("23 under 72") << qint64(23) << qint64(72) << L {853};
        QTest::newRow("41 under 72") << qint64(41) << qint64(72) << L {852};
        // 30000 is in the row twice and comes back twice. Removing repeats is left to
        // codePageOffer(), which offers it once.
        QTest::newRow("12 twice 30000")
            << qint64(12) << qint64(74) << L {858, 859, 850, 437, 30000, 30000};
        QTest::newRow("29 fills the row")
            << qint64(29) << qint64(74)
            << L {852, 668, 991, 790, 667, 848, 848, 849, 849, 858, 850, 58335};
        // Groups end at 47. A number above or below the range gives an empty list, so -1 can be
        // passed for a layout without a group.
        QTest::newRow("no group 48") << qint64(48) << qint64(74) << L {};
        QTest::newRow("no group -1") << qint64(-1) << qint64(74) << L {};
    }
    void codePagesByVersion()
    {
        QFETCH(qint64, group);
        QFETCH(qint64, version);
        QFETCH(QList<qint64>, pages);
        QCOMPARE(settings::codePagesOfGroup(group, version), pages);
    }

    // Every group together: the newer emulators' code pages join above 72.
    void codePagesOfEveryGroup_data()
    {
        // Repeated pages count as often as they stand in the rows. From 72 to 74 the total grows
        // by 18, of which group 44 brings 6 and group 19 brings 2.
        QTest::addColumn<qint64>("version");
        QTest::addColumn<int>("total");
        QTest::newRow("72") << qint64(72) << 221;
        QTest::newRow("74") << qint64(74) << 239;
    }
    void codePagesOfEveryGroup()
    {
        QFETCH(qint64, version);
        QFETCH(int, total);
        qsizetype count = 0;
        for (qint64 group = 0; group < 48; ++group) {
            const QList<qint64> pages = settings::codePagesOfGroup(group, version);
            // 0 may not be a page, because codePageOffer() uses 0 for "none selected".
            QVERIFY(!pages.contains(0));
            count += pages.size();
        }
        QCOMPARE(count, total);
        QVERIFY(settings::codePagesOfGroup(48, version).isEmpty());
    }

    // The sheet offers the group's code pages the emulator loads with the layout, each once; a
    // stored one it cannot load is kept and shown as unavailable.
    void codePageOffer_data()
    {
        // `selected` and `unavailable` are read together: a page number means that the stored page
        // can be used, 0 with false that none is stored, and 0 with true that one is stored but
        // cannot be loaded.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<qint64>>("offered");
        QTest::addColumn<qint64>("selected");
        QTest::addColumn<bool>("unavailable");
        using L = QList<qint64>;
        const L germany = {858, 850, 437, 852, 853}; // 0.74-3 has no 859
        QTest::newRow("gr 850") << "DOSBox" << qint64(15) << "gr"
                                << "850" << germany << qint64(850) << false;
        QTest::newRow("gr 30009 unavailable") << "DOSBox" << qint64(15) << "gr"
                                              << "30009" << germany << qint64(0) << true;
        // The stored text must be a number as a whole. "850x" is not cut down to 850 but treated
        // as a page that is unavailable.
        QTest::newRow("not a number") << "DOSBox" << qint64(15) << "gr"
                                      << "850x" << germany << qint64(0) << true;
        QTest::newRow("none stored") << "DOSBox" << qint64(15) << "gr"
                                     << "" << germany << qint64(0) << false;
        QTest::newRow("code page of another group") << "DOSBox" << qint64(15) << "gr"
                                                    << "866" << germany << qint64(0) << true;
        QTest::newRow("Finland under 0.74-3") << "DOSBox" << qint64(12) << "su"
                                              << "30000" << L {858, 850, 437} << qint64(0) << true;
        // The table row of group 12 ends in 30000 twice, and the offer lists it once. The same
        // stored page is unavailable under "DOSBox" in the row above, so the answer depends on the
        // emulator and not on the group alone.
        QTest::newRow("30000 once where it loads")
            << "DbxApp" << qint64(12) << "su"
            << "30000" << L {858, 859, 850, 437, 30000} << qint64(30000) << false;
        QTest::newRow("Malta 858 fails on 0.74-3") << "DOSBox" << qint64(23) << "ml"
                                                   << "" << L {853} << qint64(0) << false;
        QTest::newRow("Malta 47-key lacks 858 too") << "DOSBox" << qint64(23) << "ml47"
                                                    << "858" << L {853} << qint64(0) << true;
        // The forks: what they were found to load as asked, never a page they swap.
        QTest::newRow("Staging sq448 loads 852 only") << "Staging" << qint64(0) << "sq448"
                                                      << "437" << L {852} << qint64(0) << true;
        // Same layout, group and stored page as in the row before, but this variant loads all four
        // pages, so 437 can be selected.
        QTest::newRow("DOSBox-X sq448 loads all four")
            << "DbxApp" << qint64(0) << "sq448"
            << "437" << L {852, 858, 850, 437} << qint64(437) << false;
        QTest::newRow("Staging has no ml47") << "Staging" << qint64(23) << "ml47"
                                             << "853" << L {} << qint64(0) << true;
        // Nothing is offered here, yet `unavailable` is false because no page is stored. An empty
        // offer alone does not raise the flag.
        QTest::newRow("DOSBox-X has no cf501") << "DbxApp" << qint64(7) << "cf501"
                                               << "" << L {} << qint64(0) << false;
        QTest::newRow("Staging Malta 853") << "Staging" << qint64(23) << "ml"
                                           << "853" << L {853} << qint64(853) << false;
        QTest::newRow("no group") << "DOSBox" << qint64(48) << "us"
                                  << "437" << L {} << qint64(0) << true;
    }
    void codePageOffer()
    {
        QFETCH(QString, variant);
        QFETCH(qint64, group);
        QFETCH(QString, layout);
        QFETCH(QString, stored);
        QFETCH(QList<qint64>, offered);
        QFETCH(qint64, selected);
        QFETCH(bool, unavailable);
        // The facts are those of the variant at version 74; group and layout together decide which
        // pages remain.
        const settings::CodePageOffer offer
            = settings::codePageOffer(group, layout, stored, mvtest::emulatorFacts(variant, 74));
        QCOMPARE(offer.offered, offered);
        QCOMPARE(offer.selected, selected);
        QCOMPARE(offer.storedUnavailable, unavailable);
    }

    void codePageRowAndGroup()
    {
        // The arguments are group, version, page and the index to return when the page is not
        // found. 30000 stands at 4 and 5 in group 12, and the first place wins.
        QCOMPARE(settings::codePageRowIndex(12, 74, 30000, 0), qint64(4));
        QCOMPARE(settings::codePageRowIndex(20, 74, 869, 0), qint64(4));
        // 858 is found at 0, so the fallback 9 is not used. In the next check 30021 is not among
        // the three pages that group 44 has under 72, and 9 comes back.
        QCOMPARE(settings::codePageRowIndex(44, 74, 858, 9), qint64(0));
        QCOMPARE(settings::codePageRowIndex(44, 72, 30021, 9), qint64(9));
        // The name decides first: Germany gives 15 although 3 is passed. Only an unknown name
        // falls back to the number passed, and only if it lies within 0 to 47; 48 and -1 give
        // nothing.
        QCOMPARE(settings::groupForCodePages("Germany (Standard)", 3), std::optional<qint64>(15));
        QCOMPARE(settings::groupForCodePages("Atlantis", 3), std::optional<qint64>(3));
        QCOMPARE(settings::groupForCodePages("Atlantis", 48), std::optional<qint64>());
        QCOMPARE(settings::groupForCodePages("", -1), std::optional<qint64>());
    }

    // A list written under the English texts and read under another language keeps every layout,
    // and the same the other way round.
    void storedNamesSurviveALanguageChange()
    {
        // The English names and their codes are taken before the translator is installed, as the
        // values to compare with later.
        const QStringList english = settings::keyboardLayoutNames(74);
        fillGamesWithLayouts(english);
        if (QTest::currentTestFailed())
            return;
        const qint64 first = core::kFirstUserGameSlot;
        App.KeyboardLayoutNames = settings::layoutNamesInUse();
        QStringList codes;
        for (const QString &name : english)
            codes << settings::keyboardLayoutCodeFor(name, 74);

        // Written with the English names in place, so each shown name goes into the file in its
        // stored form.
        write();
        LongerTexts longer;
        QCoreApplication::installTranslator(&longer);
        // The names made above still lead to English texts. They have to be made again after the
        // translator is installed, or the reader would show the old language.
        App.KeyboardLayoutNames = settings::layoutNamesInUse();
        read();
        const QStringList translated = settings::keyboardLayoutNames(74);
        // Proves that the translator is in effect. Without it the loop below could compare English
        // with English and pass.
        QVERIFY(translated.first().endsWith(QLatin1Char('~')));
        for (qsizetype i = 0; i < english.size(); ++i) {
            const QString &shown = App.Games[std::size_t(first + i)].kbdlayout.toString();
            // Both "Croatia" rows are stored as "Croatia", which reads back as the first.
            QCOMPARE(shown,
                     english[i] == QLatin1String("Croatia")
                         ? settings::keyboardLayoutName("KeybCroaName")
                         : translated[i]);
            // The code is found from the translated name. It comes from the name alone, so both
            // "Croatia" rows have the same code on either side of the comparison.
            QCOMPARE(settings::keyboardLayoutCodeFor(shown, 74), codes[i]);
        }

        // The way back: the slots now hold translated names, and the writer must still store the
        // fixed English ones. The translator goes and the names are made anew before the list is
        // read again.
        write();
        QCoreApplication::removeTranslator(&longer);
        App.KeyboardLayoutNames = settings::layoutNamesInUse();
        read();
        for (qsizetype i = 0; i < english.size(); ++i)
            QCOMPARE(App.Games[std::size_t(first + i)].kbdlayout, english[i]);
    }

    // A layout kept under its stored English name (the preferences' default layout) is found in
    // the list of a translated program as well as its translated name: stored is compared with
    // stored, shown with shown.
    void storedNameFoundInATranslatedList()
    {
        // If a check below fails, the test is left before removeTranslator(). The destructor of
        // QTranslator also takes the translator out of the application, so later tests run in
        // English again.
        LongerTexts longer;
        QCoreApplication::installTranslator(&longer);
        const QStringList translated = settings::keyboardLayoutNames(74);
        const int usa = int(translated.indexOf(settings::keyboardLayoutName("KeybUSstdName")));
        // indexOf() gives -1 for a missing name, and translated[usa] below needs a valid index.
        QVERIFY(usa >= 0);
        QCOMPARE(settings::keyboardLayoutRowOf(QStringLiteral("USA (Standard)"), 74), usa);
        QCOMPARE(settings::keyboardLayoutRowOf(translated[usa], 74), usa);
        // The stored name differs from the English shown one here. The expected row is found by
        // turning it into the translated name, since the list contains only those.
        QCOMPARE(settings::keyboardLayoutRowOf(QStringLiteral("Russian Federation (Standard)"), 74),
                 int(translated.indexOf(settings::layoutNamesInUse().shown(
                     QStringLiteral("Russian Federation (Standard)")))));
        QCOMPARE(settings::keyboardLayoutGroup(QStringLiteral("USA (Standard)")), qint64(43));
        // A layout whose stored name is not its English shown name, kept under the shown one
        // (chosen in a list without a translation): the same row, not one "not offered".
        const QString russian = QStringLiteral("Russian Federation (Standard layout)");
        // Makes sure that the English shown name is not what the translated list reads; otherwise
        // the next check would be a plain comparison of equal texts.
        QVERIFY(russian != settings::keyboardLayoutName("KeybRUName"));
        QCOMPARE(settings::keyboardLayoutRowOf(russian, 74),
                 int(translated.indexOf(settings::keyboardLayoutName("KeybRUName"))));
        QCOMPARE(settings::keyboardLayoutGroup(russian),
                 settings::keyboardLayoutGroup(QStringLiteral("Russian Federation (Standard)")));
        // The code lookup too accepts the English name while a translator is installed, and an
        // unknown name still selects no row.
        QCOMPARE(settings::keyboardLayoutCodeFor(QStringLiteral("Finland"), 74), "su");
        QCOMPARE(settings::keyboardLayoutRowOf(QStringLiteral("Atlantis"), 74), -1);
        QCoreApplication::removeTranslator(&longer);
    }
};

// The class with Q_OBJECT stands in a source file, so the output of moc is included below it;
// without that its meta-object would be undefined at link time.
MV_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
