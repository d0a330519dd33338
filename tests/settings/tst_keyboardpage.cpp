// The keyboard page: what each emulator is shown of a game's keyboard, that showing stores
// nothing, what a segment or a row stores, and the buttons of the three sheets.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "settings/keyboard/CodePageSheet.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/keyboard/KeyboardPage.h"
#include "settings/keyboard/KeyboardTexts.h"
#include "ui/SegmentedWidget.h"

namespace {

// Index of the slot the tests show. setUpGame makes 20 slots and sets NumberOfGames to 16, so 15
// is the highest index below that count. Slot 0 plays the standard profile here.
constexpr qint64 kGame = 15;

// The number is the version without its leading "0.", so 74 stands for 0.74. The tests also pass
// 0, and expect for it the same 70 rows and the same enabled Auto segment as for 74.
EmulatorFacts dosbox(qint64 vv)
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), vv);
}

// Looks the control up by its object name, as list() and button() do. findChild gives null when no
// child has that name and class, and the tests use the result directly, so a name changed in the
// page has to change here too.
ui::SegmentedWidget *modes(QWidget &page)
{
    return page.findChild<ui::SegmentedWidget *>(QStringLiteral("KbdSegmCtrl"));
}
QListWidget *list(QWidget &page)
{
    return page.findChild<QListWidget *>(QStringLiteral("KbdLb"));
}
QPushButton *button(QWidget &page, int i)
{
    return page.findChild<QPushButton *>(QStringLiteral("KbdPushBtn") + QString::number(i));
}

// The list shows the names as the language sorts them; these tests count its rows in the order
// of the layout table, the order of keyboardLayoutListTexts.
int listRow(QListWidget *l, qint64 vv, int tableRow)
{
    // Holds the names of the layout table that the list really shows, still in table order. A
    // table row number thus counts offered layouts only, and a name the list lacks shifts the
    // later ones up by one.
    QStringList offered;
    for (const QString &text : settings::keyboardLayoutListTexts(vv)) {
        if (!l->findItems(text, Qt::MatchExactly).isEmpty())
            offered << text;
    }
    // value() gives an empty string for a row outside the names, where operator[] would need a
    // valid index. Whatever finds no item ends as -1 below.
    const QList<QListWidgetItem *> found = l->findItems(offered.value(tableRow), Qt::MatchExactly);
    return found.isEmpty() ? -1 : l->row(found.first());
}
// The reverse of listRow: it tries each table row until one leads to the list's current row. The
// result can be compared with the numbers in the data tables whatever the sort order of the
// language.
int tableRow(QListWidget *l, qint64 vv)
{
    for (int row = 0; row < l->count(); ++row) {
        // The check for a current row is needed because listRow also answers -1 for a name it
        // can't find. Without it, a list with no current row could match such a failed lookup and
        // be reported as a real row.
        if (listRow(l, vv, row) == l->currentRow() && l->currentRow() >= 0)
            return row;
    }
    return -1;
}

// Scrolls first, because visualItemRect is in viewport coordinates and the centre of a row out of
// sight would lie outside the viewport. The click goes to the viewport, since that is the widget
// of an item view that receives the mouse.
void clickRow(QListWidget *l, int row)
{
    l->scrollToItem(l->item(row));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

} // namespace

// Each test fills the App slots with setUpGame, builds a page of its own, shows a slot with the
// facts of one emulator and compares both the controls and the slots afterwards. Pages take their
// values from the global App and changes are told through AppEvents, so a test copies the slots
// before it acts and creates its signal spy at the point from which signals should count.
class TestKeyboardPage : public QObject
{
    Q_OBJECT

    void setUpGame(qint64 mode, const QString &layout, qint64 group = 43)
    {
        // Comes first, so that the slots filled below start from the reset state and not from what
        // an earlier test or data row stored.
        resetAppForTesting();
        App.Games.resize(20);
        App.NumberOfGames = 16;
        // The layout a game without one of its own falls back to. It differs from the layouts of
        // most cases, so that a fallback can be told from a stored value.
        App.Games[0].kbdlayout = QStringLiteral("France");
        GameSlot &g = App.Games[kGame];
        g.GameTitle = QStringLiteral("Sky Roads");
        g.KbdLayoutlistindex = mode;
        g.kbdlayout = layout;
        g.KbdLayoutNmbr = group;
        // Set after the slots are filled. A test can then take a cleared flag as proof that the
        // page stored something.
        App.GamesHasBeenSaved = true;
    }

private Q_SLOTS:
    // "row" is a row of the layout table as tableRow counts it, with -1 for no chosen row, and
    // "segment" is the selected mode, with -1 for none. "note" tells only of a layout that isn't
    // offered; the label can be visible for other reasons too.
    void showsAndStoresNothing_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("autoEnabled");
        QTest::addColumn<bool>("listEnabled");
        QTest::addColumn<bool>("note");
        // Row 25 is not looked for here: the list is disabled, so the test expects -1 for the
        // current row and no selected item. The label is still visible although "note" is false,
        // because Auto and the list are both grey.
        QTest::newRow("0.65 Auto shows No layout")
            << qint64(65) << qint64(0) << "Germany (Standard)" << 70 << 25 << 1 << false << false
            << false;
        // 0.70 offers 17 layouts and Belgium is not among them. The mode stays on the list and the
        // list stays enabled, so another layout can be chosen.
        QTest::newRow("0.70 Belgium kept, unselected, noted")
            << qint64(70) << qint64(2) << "Belgium" << 17 << -1 << 2 << false << true << true;
        // A stored short code is understood as well as a name: "gr" selects row 6 and counts as
        // offered, so no note about the layout is expected.
        QTest::newRow("0.70 by old code")
            << qint64(70) << qint64(2) << "gr" << 17 << 6 << 2 << false << true << false;
        // The stored group is 43, the default of setUpGame, and the name leads to row 9. In
        // rowStoresNameAndGroup a click on row 16 of the same version also stores "Croatia", but
        // with group 16.
        QTest::newRow("0.72 Croatia: the first row")
            << qint64(72) << qint64(2) << "Croatia" << 48 << 9 << 2 << false << true << false;
        QTest::newRow("0.72 Auto shows No layout")
            << qint64(72) << qint64(0) << "Belgium" << 48 << 3 << 1 << false << false << false;
        QTest::newRow("0.74 Auto")
            << qint64(74) << qint64(0) << "Belgium" << 70 << 5 << 0 << true << false << false;
        QTest::newRow("0.74 anything else kept")
            << qint64(74) << qint64(2) << "Atlantis" << 70 << -1 << 2 << true << true << true;
        // Row 20 is the row of France, the layout of slot 0; the next case reaches the same row
        // with France stored in the game itself. The game's own field has to stay empty.
        QTest::newRow("0.74 empty takes the profile's")
            << qint64(74) << qint64(2) << "" << 70 << 20 << 2 << true << true << false;
        // An unknown mode selects no segment, yet the list and its button stay enabled as in mode
        // 2, and the stored 3 is not corrected by showing it.
        QTest::newRow("0.74 mode outside 0-2")
            << qint64(74) << qint64(3) << "France" << 70 << 20 << -1 << true << true << false;
        QTest::newRow("version 0 No layout")
            << qint64(0) << qint64(1) << "us" << 70 << 65 << 1 << true << false << false;
    }
    void showsAndStoresNothing()
    {
        QFETCH(qint64, vv);
        QFETCH(qint64, mode);
        QFETCH(QString, layout);
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, segment);
        QFETCH(bool, autoEnabled);
        QFETCH(bool, listEnabled);
        QFETCH(bool, note);
        setUpGame(mode, layout);
        // Copies, not references: the comparisons at the end need the values from before the page
        // existed.
        const GameSlot before = App.Games[kGame];
        const GameSlot profile = App.Games[0];
        // Created before the page, so a signal sent while the page is built or first shown would
        // be counted too.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

        settings::KeyboardPage page;
        page.resize(400, 600);
        page.show();
        page.showSlot(kGame, dosbox(vv));
        // Taking the focus moves the list's current row in Qt; that is no choice.
        list(page)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // The same slot is shown a second time after the focus may have moved the current row. The
        // checks below therefore look at the state after a repeated showing, which has to bring
        // back the stored choice.
        page.showSlot(kGame, dosbox(vv));

        QCOMPARE(list(page)->count(), rows);
        // A disabled list shows no row as chosen, nor one framed as current.
        QCOMPARE(list(page)->currentRow() >= 0 ? tableRow(list(page), vv) : -1,
                 listEnabled ? row : -1);
        QCOMPARE(list(page)->selectedItems().size(), row < 0 || !listEnabled ? 0 : 1);
        QCOMPARE(modes(page)->selected(), segment);
        QCOMPARE(modes(page)->segment(0)->isEnabled(), autoEnabled);
        // Only the Auto segment depends on the emulator in these cases; No layout and the list
        // mode can be chosen in each of them.
        QVERIFY(modes(page)->segment(1)->isEnabled() && modes(page)->segment(2)->isEnabled());
        QCOMPARE(list(page)->isEnabled(), listEnabled);
        // The code-page button follows the list, while the two other buttons stay enabled even
        // when no layout can be chosen.
        QCOMPARE(button(page, 0)->isEnabled(), listEnabled);
        QVERIFY(button(page, 1)->isEnabled() && button(page, 2)->isEnabled());
        auto *label = page.findChild<QLabel *>(QStringLiteral("KbdNoteLabel"));
        // The note tells of a layout not offered, and says why the grey choices are grey.
        QCOMPARE(label->isVisible(), note || !autoEnabled || !listEnabled);
        // The note has to name the stored layout itself, such as "Atlantis", so the user can see
        // what is being kept.
        if (note)
            QVERIFY(label->text().contains(layout));
        // Compared with the flag instead of merely verified, so the text must be there when Auto
        // is grey and must be missing when it isn't.
        QCOMPARE(label->text().contains(settings::KbdAutoNotOfferedText()), !autoEnabled);
        // Only the first 20 characters are looked for, so the rest of that text may differ from
        // case to case.
        QCOMPARE(label->text().contains(settings::KbdListNeedsInternalText().left(20)),
                 !listEnabled);

        QCOMPARE(App.Games[kGame], before);
        QCOMPARE(App.Games[0], profile);
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.GamesHasBeenSaved);
    }

    // Neither the game nor the standard profile names a layout: the run gets the US layout, so
    // its row is the one chosen, and the code-page sheet offers that layout's code pages.
    void noLayoutAnywhereShowsTheUsRow()
    {
        setUpGame(2, QString());
        // setUpGame gives slot 0 the layout France, which would be shown for a game without a
        // layout. It has to be emptied too before the US layout comes into play.
        App.Games[0].kbdlayout.clear();
        const GameSlot before = App.Games[kGame];
        settings::KeyboardPage page;
        page.resize(400, 600);
        page.show();
        page.showSlot(kGame, dosbox(74));
        QVERIFY(list(page)->currentItem());
        QCOMPARE(list(page)->currentItem()->text(), QStringLiteral("USA (Standard)"));
        QCOMPARE(list(page)->selectedItems().size(), 1);
        // With 0.74 in mode 2 neither Auto nor the list is grey, and the US row is offered, so
        // nothing is left for the label to say.
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("KbdNoteLabel"))->isHidden());

        // QPointer turns null if the sheet is deleted, so the check that follows would not pass on
        // a dangling pointer. The sheet is opened directly here, not through the page's button.
        QPointer<settings::CodePageSheet> sheet
            = settings::CodePageSheet::openFor(&page, kGame, dosbox(74));
        QVERIFY(sheet);
        auto *pages = sheet->findChild<QComboBox *>(QStringLiteral("KbdPopupMenu"));
        QVERIFY(pages && pages->count() > 0);
        // The item's data is searched, not its text, so the test doesn't depend on how the code
        // page is worded.
        QVERIFY(pages->findData(QStringLiteral("437")) >= 0);
        sheet->reject();
        QCOMPARE(App.Games[kGame], before);
    }

    // A fork lists only the layouts it has a file for and tells of a stored layout or code page
    // it cannot load; the game keeps both.
    void forkOffersWhatItLoads_data()
    {
        // "listed" says whether the layout has a row. "note" is a piece of text the label must
        // contain; when it is empty the label must not be visible at all.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("note");
        QTest::newRow("DOSBox-X has no cf501") << "DbxApp"
                                               << "Canada (Legacy)"
                                               << "" << 68 << false << "Canada (Legacy)";
        QTest::newRow("Staging has no ml47") << "Staging"
                                             << "Malta (47-key)"
                                             << "" << 68 << false << "Malta (47-key)";
        // The counterpart of the first case: the same stored layout has a row here, and the list
        // is two rows longer, 70 instead of 68.
        QTest::newRow("0.74-3 lists both") << "DOSBox"
                                           << "Canada (Legacy)"
                                           << "" << 70 << true << "";
        QTest::newRow("DOSBox-X loads sq448 with 437") << "DbxApp"
                                                       << "Albania (Deadkeys)"
                                                       << "437" << 68 << true << "";
        // The layout has its row, but the code page can't be loaded with it. The note must
        // therefore contain "437", while the same pair passes without a note in the case before.
        QTest::newRow("Staging loads sq448 only with 852") << "Staging"
                                                           << "Albania (Deadkeys)"
                                                           << "437" << 68 << true << "437";
        QTest::newRow("Staging has fr120 with 859") << "Staging"
                                                    << "France (Comma on Numeric Pad)"
                                                    << "859" << 68 << true << "";
        QTest::newRow("Staging 30000 for Finland") << "Staging"
                                                   << "Finland"
                                                   << "30000" << 68 << true << "";
    }
    void forkOffersWhatItLoads()
    {
        QFETCH(QString, variant);
        QFETCH(QString, layout);
        QFETCH(QString, codePage);
        QFETCH(int, rows);
        QFETCH(bool, listed);
        QFETCH(QString, note);
        setUpGame(2, layout);
        // A case without a code page also switches its use off, so the note can only be about the
        // layout there.
        App.Games[kGame].KbdUseCodepage = !codePage.isEmpty();
        App.Games[kGame].KbdCodpageString = codePage;
        const GameSlot before = App.Games[kGame];

        settings::KeyboardPage page;
        page.resize(400, 600);
        page.show();
        page.showSlot(kGame, mvtest::emulatorFacts(variant, 74));

        QCOMPARE(list(page)->count(), rows);
        // The search is for the exact text, so a longer name that merely contains the layout's
        // name doesn't count as its row.
        QCOMPARE(list(page)->findItems(layout, Qt::MatchExactly).size(), listed ? 1 : 0);
        if (listed)
            QCOMPARE(list(page)->currentItem()->text(), layout);
        else
            QCOMPARE(list(page)->selectedItems().size(), 0);
        auto *label = page.findChild<QLabel *>(QStringLiteral("KbdNoteLabel"));
        QCOMPARE(label->isVisible(), !note.isEmpty());
        if (!note.isEmpty())
            QVERIFY2(label->text().contains(note), qPrintable(label->text()));
        QCOMPARE(App.Games[kGame], before);
    }

    // Another game, another emulator: the page follows without storing anything.
    void followsGamesAndEmulators()
    {
        setUpGame(2, QStringLiteral("Belgium"));
        // DOSBox's own layout: the list shows the game's row.
        App.Games[3].KbdLayoutlistindex = 2;
        App.Games[3].kbdlayout = QStringLiteral("cz243");
        // Copies the whole vector, so a change to any of the 20 slots is found, not only to the
        // two shown.
        const std::vector<GameSlot> before = App.Games;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        settings::KeyboardPage page;
        page.show();
        // The sequence ends by going back from 74 to 70, so the page must also cope with a list
        // that gets shorter again, not only with growing ones.
        for (const qint64 vv : {0, 65, 70, 71, 72, 73, 74, 70}) {
            page.showSlot(kGame, dosbox(vv));
            page.showSlot(3, dosbox(vv));
            // The expected rows belong to cz243 in slot 3, which is shown last: row 2 for 70 and
            // 71, row 8 for 72 and row 14 for the others. A selection left over from Belgium in
            // slot 15 would fail here.
            QCOMPARE(tableRow(list(page), vv), vv == 70 || vv == 71 ? 2 : vv == 72 ? 8 : 14);
        }
        QCOMPARE(App.Games, before);
        QCOMPARE(changed.count(), 0);
    }

    // Goes from the list mode to No layout and back. The mode changes with each click while the
    // layout name stays stored, and that is how the row can return.
    void segmentStoresTheMode()
    {
        setUpGame(2, QStringLiteral("Sweden"), 37);
        settings::KeyboardPage page;
        page.show();
        page.showSlot(kGame, dosbox(74));
        // Created after showSlot, so the counts below are those of the clicks alone: one signal
        // for each stored change of mode.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

        QTest::mouseClick(modes(page)->segment(1), Qt::LeftButton);
        QCOMPARE(App.Games[kGame].KbdLayoutlistindex, qint64(1));
        QCOMPARE(App.Games[kGame].kbdlayout, QStringLiteral("Sweden"));
        QVERIFY(!list(page)->isEnabled());
        QVERIFY(!button(page, 0)->isEnabled());
        // The disabled list shows no row as chosen; the layout comes back with the mode.
        QCOMPARE(list(page)->currentRow(), -1);
        QVERIFY(list(page)->selectedItems().isEmpty());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!App.GamesHasBeenSaved);

        QTest::mouseClick(modes(page)->segment(2), Qt::LeftButton);
        QCOMPARE(App.Games[kGame].KbdLayoutlistindex, qint64(2));
        QVERIFY(list(page)->isEnabled());
        QVERIFY(button(page, 0)->isEnabled());
        // Row 57 is found again from the stored name "Sweden", since the list had no current row
        // while it was disabled.
        QCOMPARE(tableRow(list(page), 74), 57);
        QCOMPARE(App.Games[kGame].kbdlayout, QStringLiteral("Sweden"));
        QCOMPARE(changed.count(), 2);

        // While the program starts, nothing the controls do is stored.
        App.DasProgrammStartet = true;
        // The click would store mode 0 at any other time. Here the mode must stay 2 and the count
        // of signals must stay at the two from before.
        QTest::mouseClick(modes(page)->segment(0), Qt::LeftButton);
        QCOMPARE(App.Games[kGame].KbdLayoutlistindex, qint64(2));
        QCOMPARE(changed.count(), 2);
    }

    // "stored" is the layout before the click, "row" the table row to click, and "name" and
    // "group" what the slot must hold afterwards.
    void rowStoresNameAndGroup_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("group");
        QTest::newRow("0.74 Swiss German")
            << qint64(74) << "Belgium" << 59 << "Switzerland (German)" << qint64(39);
        QTest::newRow("0.70 replaces an unlisted layout")
            << qint64(70) << "Belgium" << 3 << "Finland" << qint64(12);
        // The row of the Croatian layout, not the first row that reads "Croatia".
        QTest::newRow("0.72 Croatia") << qint64(72) << "us" << 16 << "Croatia" << qint64(16);
        // The slot starts with a short code, but what a click stores is the full name of the
        // clicked row together with its group.
        QTest::newRow("code becomes the name")
            << qint64(74) << "gr" << 26 << "Germany (Dual-layer)" << qint64(15);
    }
    // The two rows that read "Croatia" ("Croatia (hr)", "Croatia (yu)"): each keeps what it names
    // when the page shows the game again, as after a restart, and the run gets its code.
    void twoRowsOfOneNameStayApart()
    {
        setUpGame(2, QStringLiteral("us"), 0);
        // The two row texts are read from a first page, which is destroyed at the end of its
        // block. Each later page then starts with nothing but what the slot holds.
        QStringList texts;
        {
            settings::KeyboardPage page;
            page.resize(400, 700);
            page.show();
            page.showSlot(kGame, dosbox(74));
            QListWidget *rows = list(page);
            for (int r = 0; r < rows->count(); ++r) {
                if (rows->item(r)->text().startsWith(QLatin1String("Croatia (")))
                    texts << rows->item(r)->text();
            }
        }
        QCOMPARE(texts.size(), 2);
        for (const QString &text : std::as_const(texts)) {
            // Takes what follows the first bracket and drops the last character: "Croatia (hr)"
            // gives "hr)" and then "hr".
            const QString code = text.section(QLatin1Char('('), 1).chopped(1);
            {
                // This page lives only for the click. It is gone before the second page is built,
                // so the row shown there can come only from the stored slot, as after a restart.
                settings::KeyboardPage page;
                page.resize(400, 700);
                page.show();
                page.showSlot(kGame, dosbox(74));
                const QList<QListWidgetItem *> found
                    = list(page)->findItems(text, Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                clickRow(list(page), list(page)->row(found.first()));
            }
            const GameSlot &g = App.Games[kGame];
            // Both rows store the same name, without the code in brackets. The group in
            // KbdLayoutNmbr is the part that keeps them apart, so the lookup below needs both
            // values.
            QCOMPARE(QString(g.kbdlayout), QStringLiteral("Croatia"));
            QCOMPARE(
                settings::keyboardLayoutCodeInList(g.kbdlayout.toString(), 74, g.KbdLayoutNmbr),
                code);
            settings::KeyboardPage again;
            again.resize(400, 700);
            again.show();
            again.showSlot(kGame, dosbox(74));
            QVERIFY(list(again)->currentItem());
            QCOMPARE(list(again)->currentItem()->text(), text);
        }
    }

    void rowStoresNameAndGroup()
    {
        QFETCH(qint64, vv);
        QFETCH(QString, stored);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(qint64, group);
        setUpGame(2, stored, 0);
        // Gives the slot a code page that has nothing to do with the click. It is part of the
        // expected slot, so choosing a layout must leave it alone.
        App.Games[kGame].KbdCodpageString = QStringLiteral("850");
        settings::KeyboardPage page;
        page.resize(400, 700);
        page.show();
        page.showSlot(kGame, dosbox(vv));
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        // The expected slot is the current one with just two fields replaced. Comparing whole
        // slots also catches a click that changes some other field.
        GameSlot expected = App.Games[kGame];
        expected.kbdlayout = name;
        expected.KbdLayoutNmbr = group;

        clickRow(list(page), listRow(list(page), vv, row));
        QCOMPARE(App.Games[kGame], expected);
        QCOMPARE(changed.count(), 1);
        // The first argument of the signal is the index of the changed slot.
        QCOMPARE(changed.at(0).at(0).toLongLong(), kGame);
        QCOMPARE(tableRow(list(page), vv), row);
        // No layout is noted as not offered; a version without Auto still says so.
        const auto *note = page.findChild<QLabel *>(QStringLiteral("KbdNoteLabel"));
        QVERIFY(!note->isVisible() || note->text() == settings::KbdAutoNotOfferedText());
    }

    void buttonsAskForTheirSheetsOnTheShownGame()
    {
        setUpGame(2, QStringLiteral("France"));
        settings::KeyboardPage page;
        page.show();
        page.showSlot(kGame, dosbox(74));
        QSignalSpy codePage(&page, &settings::KeyboardPage::codePageRequested);
        QSignalSpy options(&page, &settings::KeyboardPage::keyboardOptionsRequested);
        QSignalSpy mapper(&page, &settings::KeyboardPage::keyMapperRequested);
        // The order must be that of the buttons, because the loop uses one index for both.
        const QList<QSignalSpy *> spies = {&codePage, &options, &mapper};
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(button(page, i), Qt::LeftButton);
            // Checks all three spies after each click, so a button that also asks for another
            // sheet is noticed. After the second click, for example, the counts must be 1, 1 and
            // 0.
            for (int j = 0; j < 3; ++j)
                QCOMPARE(spies[j]->count(), j <= i ? 1 : 0);
            QCOMPARE(spies[i]->at(0).at(0).toLongLong(), kGame);
        }
        // The caption ends in the single ellipsis character U+2026, not in three full stops.
        QCOMPARE(button(page, 2)->text(),
                 QString(QStringLiteral("Key mapper file path") + QChar(0x2026)));
        QCOMPARE(button(page, 0)->text(), QString::fromUtf8("Set optional code page value…"));
    }

    // A name too long for the list shows in full as its tool tip; once it fits, the tip is gone.
    // However little room the window leaves the page, its list shows its first three rows at
    // the lists' largest text size, whether the rows come before or after the size.
    void listKeepsThreeRowsInSight_data()
    {
        // Both orders are tried because the space the list needs depends on its rows and on its
        // font, and either of them can change last.
        QTest::addColumn<bool>("rowsFirst");
        QTest::newRow("rows, then the text size") << true;
        QTest::newRow("the text size, then rows") << false;
    }
    void listKeepsThreeRowsInSight()
    {
        QFETCH(bool, rowsFirst);
        setUpGame(2, QStringLiteral("France"));
        settings::KeyboardPage page;
        page.resize(400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto largest = [&page] {
            QFont large = list(page)->font();
            large.setPointSize(36);
            list(page)->setFont(large);
        };
        if (!rowsFirst)
            largest();
        page.showSlot(kGame, dosbox(74));
        if (rowsFirst)
            largest();
        QCoreApplication::processEvents();
        // Shrinks the page to the smallest height it asks for itself. Events are processed before
        // this, so the hint takes in the new font and rows, and again after it, so the list has
        // its final size when measured.
        page.resize(page.width(), page.minimumSizeHint().height());
        QCoreApplication::processEvents();
        // Each row with two of its lines at the most.
        QListWidget *layouts = list(page);
        // Upper limit for the height counted per row: two lines and 8 pixels. With a line spacing
        // of 50, a row wrapped to 160 pixels counts as 108.
        const int rowsTall = 2 * layouts->fontMetrics().lineSpacing() + 8;
        int needed = 0;
        for (int row = 0; row < 3; ++row)
            needed += qMin(layouts->visualItemRect(layouts->item(row)).height(), rowsTall);
        // The viewport is measured, not the list, because the list's own height includes its
        // frame.
        QVERIFY2(layouts->viewport()->height() >= needed,
                 qPrintable(QStringLiteral("%1 px for rows of %2 px")
                                .arg(layouts->viewport()->height())
                                .arg(needed)));
    }

    void longNamesGetToolTips()
    {
        setUpGame(2, QStringLiteral("France"));
        settings::KeyboardPage page;
        page.resize(300, 500);
        page.show();
        page.showSlot(kGame, dosbox(74));
        // Larger list texts make the long names too wide for the list.
        QFont large = list(page)->font();
        large.setPointSize(30);
        list(page)->setFont(large);
        // The item pointer is used again after the font and the width have changed. That works
        // because the test doesn't show a slot in between, which could fill the list anew.
        QListWidgetItem *russian = list(page)->item(listRow(list(page), 74, 49));
        QCOMPARE(russian->text(), QStringLiteral("Russian Federation (Standard layout)"));
        QCOMPARE(russian->toolTip(), russian->text());
        // A short name at the same large size still fits, so it must have no tip: tips depend on
        // the width of the text, not on the font size alone.
        QVERIFY(list(page)->item(listRow(list(page), 74, 5))->toolTip().isEmpty()); // Belgium
        list(page)->setFont(page.font());
        // The smaller font and the greater width together make the long name fit, and the pending
        // events are run before the tip is checked.
        page.resize(900, 500);
        QCoreApplication::processEvents();
        QVERIFY(russian->toolTip().isEmpty());
    }
};

MV_TEST_MAIN(TestKeyboardPage)
#include "tst_keyboardpage.moc"
