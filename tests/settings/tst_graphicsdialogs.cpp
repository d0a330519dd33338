// The graphics output dialogs driven as a user drives them: the scaler dialog by emulator and
// stored name (page, rows, picture, force box, what OK, Cancel and the reset store), the
// resolution dialog and its size list (kinds, popup, display lines, the watch), the render sheet
// by build (lists, pages, shader step, reset) and the Glide dialog by variant. Opening and
// Cancel never change a game's record, nor does OK without a choice.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "common/OneTranslation.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/GamesListWriter.h"
#include "emulator/ConfFixtures.h"
#include "mainwindow/PageHostWidget.h"
#include "settings/display/DisplayTexts.h"
#include "settings/display/GlideDialog.h"
#include "settings/display/RenderOptionsSheet.h"
#include "settings/display/ResolutionDialog.h"
#include "settings/display/ScalerDialog.h"
#include "settings/display/ScreenSizeListDialog.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/GamePage.h"
#include "ui/MachineTile.h"
#include "ui/TextSizeControl.h"

using namespace settings;
using conftest::facts;

namespace {

// The slot that the tests write, open and read back. setUpGame makes Games 12 long and
// NumberOfGames 10, so 7 lies inside both; shrinking either to 7 or below would leave the tests
// working on a slot outside the list.
constexpr qint64 kGame = 7;

// Finds a descendant by both type and object name, at whatever depth. A widget that is there under
// the name but of another type counts as missing. qFatal ends the whole test program at that
// point, so callers may use the result without a null check; where absence is a legitimate answer,
// findChild is called directly instead.
template<class T> T *child(const QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// Sends a real mouse click rather than calling click() or the slot. The button is looked up by
// object name in the dialog given, so the same helper closes a dialog, leaves the sheet's shader
// step, or presses OK and Cancel of the size list.
void press(QDialog *dialog, const QString &button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Reads the selection, not the current row. A QListWidget can keep a current row after
// clearSelection(), so currentRow() could name a row that the user does not see as chosen. The
// result is -1 when nothing is selected, which the data rows use for "no row chosen".
int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Returns the first of the names that exists below the widget and is not hidden. Visibility is
// asked relative to the list's own parent, so the answer does not depend on whether the window or
// an outer page is on screen. Null means that the page has no list to show, which is a valid state
// and is compared as an empty name.
QListWidget *visibleList(const QWidget *dialog, const QStringList &names)
{
    for (const QString &name : names) {
        auto *list = dialog->findChild<QListWidget *>(name);
        if (list && list->isVisibleTo(list->parentWidget()))
            return list;
    }
    return nullptr;
}

// Turns the short name in a data row into the facts that the dialogs take. "0.74" has no branch of
// its own and reaches the last line, as would a name spelled differently from those listed, so a
// new row must use the spelling here. "sdl2" and "DBox-X" have the same program, version and year
// and differ only in the fourth argument.
EmulatorFacts emulatorNamed(const QString &name)
{
    if (name == QLatin1String("0.65"))
        return facts("DOSBox", 65, "65", "", "2006");
    if (name == QLatin1String("0.70"))
        return facts("DOSBox", 70, "70", "", "2007");
    if (name == QLatin1String("DBox-X"))
        return facts("DOSBox", 74, "74", "DBox-X", "2020");
    if (name == QLatin1String("DbxApp"))
        return facts("DbxApp", 84, "84", "", "2023");
    if (name == QLatin1String("sdl2"))
        return facts("DOSBox", 74, "74", "sdl2", "2020");
    if (name == QLatin1String("Staging"))
        return conftest::staging080();
    if (name == QLatin1String("Staging 2024"))
        return facts("Staging", 81, "81", "Staging", "2024");
    if (name == QLatin1String("SVN 2021"))
        return conftest::dosboxSvn2021();
    if (name == QLatin1String("Glide"))
        return conftest::dosboxGlide();
    if (name == QLatin1String("DbLv"))
        return facts("DbLv", 74, "74", "", "2015");
    return conftest::dosbox074();
}

// The candidates that visibleList tries on the current page of the scaler dialog. Which one is
// visible depends on the emulator as well as the page: the 2x page shows Listbox1 for 0.74,
// Listbox165 for 0.65 and Listbox1Dbx for DBox-X. A list missing from here would be reported as no
// list.
const QStringList kScalerLists = {"Listbox0Dbx", "Listbox1",    "Listbox1Dbx", "Listbox165",
                                  "Listbox2",    "Listbox2Dbx", "Listbox265",  "Listbox3Dbx"};

} // namespace

// The data-driven tests share one shape. They set up the global App, write a game record, keep the
// composed games list as a snapshot, open a dialog, check what it shows, act on it, compare with
// the snapshot again and only then press a closing button and read the record. The comparison just
// before the button proves that choices are held by the dialog until OK.
class TestGraphicsDialogs : public QObject
{
    Q_OBJECT

    void setUpGame()
    {
        // App is one global that the tests share, so it is put back first and the fields needed
        // are filled in afterwards; in the other order the reset would undo them. Calling this at
        // the start of each test keeps the changes of one data row, such as a text size or a
        // selected list, out of the next.
        resetAppForTesting();
        App.Games.resize(12);
        App.NumberOfGames = 10;
        App.Games[kGame].GameTitle = QStringLiteral("Sky Roads");
        // The Glide dialog offers its settings only for this list. The glide test switches to the
        // included games after this call when a row asks for it, so the switch has to come before
        // that dialog is opened.
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.GamesHasBeenSaved = true;
    }

private Q_SLOTS:
    // The columns page to lowerShown describe the dialog as it opens, before any action;
    // storedName and storedForced describe the record after the closing button. The values are
    // streamed by position, so a row must give them in the order in which the columns are added.
    void scaler_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("actions"); // p<n>: picture, r<n>: row of the visible list,
                                              // c: clear the list, f: force box, R: reset
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list"); // the visible list of the page shown at opening
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("forceEnabled");
        QTest::addColumn<bool>("lowerShown");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<bool>("storedForced");
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // An empty stored name marks picture 1 although no scaler was chosen, and 0.74 has no list
        // on that page, hence the empty list name and row -1. OK leaves the name empty instead of
        // writing "none", because the user picked nothing.
        row("empty name, 0.74, OK stores nothing")
            << "0.74"
            << "" << false << "" << true << 0 << "" << -1 << 1 << true << false << "" << false;
        row("empty name, DbxApp") << "DbxApp"
                                  << "" << false << "" << false << 0 << "Listbox0Dbx" << 0 << 1
                                  << true << true << "" << false;
        row("hardware2x under 0.74, Cancel")
            << "0.74"
            << "hardware2x" << true << "" << false << 1 << "Listbox1" << 0 << 2 << true << true
            << "hardware2x" << true;
        row("hardware2x under 0.74, OK without a choice")
            << "0.74"
            << "hardware2x" << true << "" << true << 1 << "Listbox1" << 0 << 2 << true << true
            << "hardware2x" << true;
        // The same name as in the rows above, but in the list of this emulator it stands at row 9
        // instead of row 0. The row therefore has to be found by name in the list that is shown,
        // not carried over from one emulator to another.
        row("hardware2x under DBox-X") << "DBox-X"
                                       << "hardware2x" << false << "" << false << 1 << "Listbox1Dbx"
                                       << 9 << 2 << true << true << "hardware2x" << false;
        // Page and picture are numbered differently: page 3 goes with picture 4. Here normal4x
        // opens that page at row 0, and the click on row 3 makes OK store hardware5x, so one page
        // holds scalers of more than one size.
        row("normal4x under DbxApp, row 3")
            << "DbxApp"
            << "normal4x" << false << "r3" << true << 3 << "Listbox3Dbx" << 0 << 4 << true << true
            << "hardware5x" << false;
        row("supereagle, forced") << "0.74"
                                  << "supereagle" << false << "f" << true << 1 << "Listbox1" << 7
                                  << 2 << true << true << "supereagle" << true;
        row("2xsai, then picture 3") << "0.74"
                                     << "2xsai" << false << "p3" << true << 1 << "Listbox1" << 5
                                     << 2 << true << true << "normal3x" << false;
        // Changing the page drops a choice made on the page before. The record opens on the 3x
        // list at row 5, r4 selects row 4 there, p2 then moves to the 2x page and selects its
        // first row, and OK stores normal2x, not the 3x scaler clicked earlier.
        row("tv3x, picture 2 marks row 0") << "0.74"
                                           << "tv3x" << false << "r4p2" << true << 2 << "Listbox2"
                                           << 5 << 3 << true << true << "normal2x" << false;
        // An unknown name that ends in 2x still opens the 2x page, with picture 2 marked but no
        // row selected. Clicking the picture selects row 0 and c clears it again; because a page
        // was chosen, OK stores the first scaler of that page, normal2x, in place of funny2x.
        row("unknown 2x name, OK after choosing the page")
            << "0.74"
            << "funny2x" << false << "p2c" << true << 1 << "Listbox1" << -1 << 2 << true << true
            << "normal2x" << false;
        // A name that fits no page opens page 0 with no picture marked, which is why picture is 0
        // here and 1 for an empty name. Clicking picture 1 is a real choice of the original size
        // and is stored as "none", not as an empty string.
        row("unknown name, original size stores none")
            << "0.74"
            << "smooth" << false << "p1" << true << 0 << "" << -1 << 0 << true << false << "none"
            << false;
        // Picture 4 is disabled for this emulator, so the click changes neither the page nor the
        // selection and OK stores the name that was there.
        row("larger refused for 0.74") << "0.74"
                                       << "normal3x" << false << "p4" << true << 2 << "Listbox2"
                                       << 0 << 3 << true << true << "normal3x" << false;
        // Emptying the selection without touching a picture also counts as a change: hq3x is
        // replaced by normal3x, the first scaler of the page shown, rather than being kept or
        // stored as an empty name.
        row("DbxApp cleared 3x list falls back")
            << "DbxApp"
            << "hq3x" << false << "c" << true << 2 << "Listbox2Dbx" << 2 << 3 << true << true
            << "normal3x" << false;
        // The force box is disabled and shown unchecked for this emulator, while the record holds
        // true. OK stores the newly chosen scaler but leaves the flag at true, so the setting is
        // still there when the game goes back to an emulator that has the option.
        row("0.70: no force") << "0.70"
                              << "hq2x" << true << "r1" << true << 1 << "Listbox1" << 2 << 2
                              << false << true << "advinterp2x" << true;
        // A 3x name opens on the 2x page here, at row 0 of the list used for this emulator. Row 4
        // of that list is tv2x, and the click on it is what OK stores.
        row("0.65: shorter lists") << "0.65"
                                   << "scan3x" << false << "r4" << true << 1 << "Listbox165" << 0
                                   << 2 << false << true << "tv2x" << false;
        // The reset works on the dialog's values only, so Cancel afterwards brings back hq3x. The
        // next row presses OK instead and stores normal2x, with the force flag still true: the
        // reset changes the scaler and not the flag.
        row("reset then Cancel") << "0.74"
                                 << "hq3x" << true << "R" << false << 2 << "Listbox2" << 2 << 3
                                 << true << true << "hq3x" << true;
        row("reset then OK") << "0.74"
                             << "hq3x" << true << "R" << true << 2 << "Listbox2" << 2 << 3 << true
                             << true << "normal2x" << true;
    }
    void scaler()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, stored);
        QFETCH(bool, forced);
        QFETCH(QString, actions);
        QFETCH(bool, ok);
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(int, picture);
        QFETCH(bool, forceEnabled);
        QFETCH(bool, lowerShown);
        QFETCH(QString, storedName);
        QFETCH(bool, storedForced);
        setUpGame();
        App.Games[kGame].Scalertype = stored;
        App.Games[kGame].ForceScaler = forced;
        // The composed list serves as the snapshot of the record. Comparing it whole catches a
        // change in whichever field it writes, including ones that this test never names.
        const QByteArray before = data::composeGamesList();
        // The window is never shown itself; it is there as the parent to open the dialog over. The
        // checks below ask isVisibleTo(dialog), which tells whether a widget is hidden inside the
        // dialog without depending on what is on the screen.
        QWidget window;
        ScalerDialog *dialog = ScalerDialog::openFor(&window, kGame, emulatorNamed(emulator));
        QVERIFY(dialog);
        QCOMPARE(data::composeGamesList(), before);

        QCOMPARE(dialog->shownPage(), page);
        QListWidget *visible = visibleList(
            child<QStackedWidget>(dialog, "PagePanel1")->currentWidget(), kScalerLists);
        QCOMPARE(visible ? visible->objectName() : QString(), list);
        if (visible)
            QCOMPARE(selectedRow(visible), row);
        // Checks the four pictures together, so that exactly the expected one is marked. With
        // picture 0 the comparison is false for 1 to 4, which means that none may be marked.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(child<ui::MachineTile>(dialog, QStringLiteral("ScalerCanvas%1").arg(i))
                         ->isMarkedForTesting(),
                     i == picture);
        auto *force = child<QCheckBox>(dialog, "CheckBox1");
        QCOMPARE(force->isEnabled(), forceEnabled);
        // A stored flag is shown only where the emulator has the option. With forced true under
        // 0.70 the box must be unchecked, although the record keeps its value.
        QCOMPARE(force->isChecked(), forceEnabled && forced);
        QCOMPARE(force->isVisibleTo(dialog), lowerShown);
        QCOMPARE(child<QPushButton>(dialog, "SetToDefaultBtn")->isVisibleTo(dialog), lowerShown);
        // Of the emulators used in the rows, these two offer the sizes above 3x. For the others
        // picture 4 is disabled and ScalerLabel1 is shown instead; the same flag decides below
        // whether a click on picture 4 may be expected to select a row.
        const bool larger = emulator == "DbxApp" || emulator == "DBox-X";
        QCOMPARE(child<ui::MachineTile>(dialog, "ScalerCanvas4")->isEnabled(), larger);
        QCOMPARE(child<QLabel>(dialog, "ScalerLabel1")->isVisibleTo(dialog), !larger);

        // Reads the action string one letter at a time, and the letters that take a number consume
        // the next character with ++i. For "r4p2" the index goes 0 (r), 1 (the 4), 2 (p), 3 (the
        // 2). Only one digit is read, so rows above 9 cannot be written this way.
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const QChar a = actions.at(i);
            // Looked up again for each action because a picture click or a reset can bring another
            // page, and with it another list, to the front. The r and c actions need a page that
            // has a visible list.
            auto *shown = visibleList(child<QStackedWidget>(dialog, "PagePanel1")->currentWidget(),
                                      kScalerLists);
            if (a == 'p') {
                const int n = actions.at(++i).digitValue();
                QTest::mouseClick(
                    child<ui::MachineTile>(dialog, QStringLiteral("ScalerCanvas%1").arg(n)),
                    Qt::LeftButton);
                // The visible list of the page chosen shows the page's first scaler.
                auto *now = visibleList(
                    child<QStackedWidget>(dialog, "PagePanel1")->currentWidget(), kScalerLists);
                // Two cases are left out. A page without a list, such as the original size under
                // 0.74, gives null, and a click on the disabled picture 4 stays on the old page,
                // where the selected row is the stored scaler and need not be row 0.
                if (now && !(n == 4 && !larger))
                    QCOMPARE(selectedRow(now), 0);
            } else if (a == 'r') {
                const int n = actions.at(++i).digitValue();
                // The click goes to the viewport because item views receive their mouse events
                // there, and visualItemRect gives the row's rectangle in viewport coordinates.
                QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                                  shown->visualItemRect(shown->item(n)).center());
                QCOMPARE(selectedRow(shown), n);
            } else if (a == 'c') {
                shown->clearSelection();
            } else if (a == 'f') {
                QTest::mouseClick(force, Qt::LeftButton);
            } else if (a == 'R') {
                // Whatever page was open, the reset has to move to the 2x page and select
                // normal2x. In the rows that use it the dialog opened on page 2, so the page
                // number really changes here.
                dialog->resetValues();
                QCOMPARE(dialog->shownPage(), 1);
                auto *reset = visibleList(
                    child<QStackedWidget>(dialog, "PagePanel1")->currentWidget(), kScalerLists);
                QVERIFY(reset);
                QCOMPARE(reset->selectedItems().value(0)->text(), QStringLiteral("normal2x"));
            }
        }
        // Picking, clearing, forcing and resetting have all happened by now, and the record must
        // still be as it was; only the button pressed next may write it.
        QCOMPARE(data::composeGamesList(), before);
        press(dialog, ok ? "ScalerPushBtn0" : "ScalerPushBtn1");
        QCOMPARE(App.Games[kGame].Scalertype, storedName);
        QCOMPARE(App.Games[kGame].ForceScaler, storedForced);
        if (!ok)
            QCOMPARE(data::composeGamesList(), before);
    }

    // The dialog is titled by its menu item without the item's ellipsis, however the language
    // writes the item: no letter of a caption without one is lost.
    void scalerTitleIsItsItemsCaption_data()
    {
        // The second row has no ellipsis, so it guards against cutting off the last character
        // blindly, which would give "Skalierer festlege". The ellipsis in the first row is the
        // single character U+2026, not three dots.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("ellipsis") << QStringLiteral("Skalierer festlegen\u2026")
                                  << "Skalierer festlegen";
        QTest::newRow("none") << "Skalierer festlegen"
                              << "Skalierer festlegen";
    }
    void scalerTitleIsItsItemsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, title);
        setUpGame();
        // Has to stand before the dialog, which takes its title while being built. The object
        // supplies one translated text for the source string given, so the test does not need a
        // language file.
        const mvtest::OneTranslation language("Displaytexts", "Set scaler type\u2026", caption);
        const ScalerDialog dialog(QStringLiteral("Sky Roads"), emulatorNamed("DbxApp"),
                                  {QStringLiteral("hq2x"), false});
        QCOMPARE(dialog.windowTitle(), title);
    }

    // The lists take the shared text size, a size outside the table as the smallest, and a row
    // whose text the list cuts off shows it as its tool tip.
    void scalerTextSize()
    {
        setUpGame();
        // The scaler lists use entry 1. Its value 20 is not one of the offered sizes, so building
        // the dialog has to replace it by 12, in App as well as in the lists. The other three
        // entries differ from one another, so that a write to the wrong entry would show.
        App.ShTSize = {16, 20, 18, 24};
        ScalerDialog dialog(QStringLiteral("Sky Roads"), emulatorNamed("DbxApp"),
                            {QStringLiteral("hq2x"), false});
        QCOMPARE(App.ShTSize[1], qint64(12));
        QCOMPARE(dialog.list(ScalerList::Old3x)->font().pointSize(), 12);
        auto *size = child<ui::TextSizeControl>(&dialog, "TextSizeControl");
        // The slider counts steps, not points: position 5 gives 36 points. The change must reach
        // App.ShTSize[1] and the fonts of the lists at once, and leave the entries 0, 2 and 3
        // alone.
        size->slider()->setValue(5);
        QCOMPARE(App.ShTSize[1], qint64(36));
        QCOMPARE((std::array<qint64, 3> {App.ShTSize[0], App.ShTSize[2], App.ShTSize[3]}),
                 (std::array<qint64, 3> {16, 18, 24}));
        for (ScalerList list : {ScalerList::Original, ScalerList::Larger, ScalerList::DosboxX2x})
            QCOMPARE(dialog.list(list)->font().pointSize(), 36);
        QListWidget *twoX = dialog.list(ScalerList::DosboxX2x);
        auto *delegate = qobject_cast<ui::CutOffToolTipDelegate *>(twoX->itemDelegate());
        QVERIFY(delegate);
        // The delegate is asked directly, with an option filled in by hand as a view would do it
        // for painting. At 36 points the text of row 6 does not fit a width of 80, so the row
        // counts as cut off.
        QStyleOptionViewItem option;
        option.initFrom(twoX);
        option.rect = QRect(0, 0, 80, 56);
        option.font = twoX->font();
        option.fontMetrics = QFontMetrics(twoX->font());
        QVERIFY(delegate->isCutOff(option, twoX->model()->index(6, 0)));
        size->slider()->setValue(0);
        // At the smallest size row 0 fits a width of 200. The option holds copies of the font and
        // its metrics, so both are taken from the list again after the slider moves; otherwise the
        // text would still be measured at 36 points.
        option.rect = QRect(0, 0, 200, 20);
        option.font = twoX->font();
        option.fontMetrics = QFontMetrics(twoX->font());
        QVERIFY(!delegate->isCutOff(option, twoX->model()->index(0, 0)));
    }

    // The page is checked on opening, while checked, enabled and line are compared after the
    // actions. Kind 0 is the original size, 1 the display's size and 2 a fixed size, first for
    // full screen and then for the window. The popup is usable only with full-screen kind 1, and
    // the button of a fixed size only with kind 2, so {1, 2} gives popup on, full button off,
    // window button on.
    void resolution_data()
    {
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<QList<qint64>>("kinds");
        QTest::addColumn<qint64>("zeroToZero");
        QTest::addColumn<QString>("actions"); // F<n>/W<n>: radios, P<n>: popup row, R: reset
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("checked"); // full, window radio
        QTest::addColumn<QList<bool>>("enabled"); // popup, full button, window button
        QTest::addColumn<QString>("line"); // the full-screen display line
        QTest::addColumn<QList<qint64>>("storedKinds");
        QTest::addColumn<QStringList>("storedSizes");
        QTest::addColumn<qint64>("storedZero");
        using K = QList<qint64>;
        const QStringList sizes = {"800x600", "1024x768"};
        QTest::newRow("display size, full screen")
            << true << K {1, 2} << qint64(0) << "" << true << 0 << QList<int> {1, 2}
            << QList<bool> {true, false, true} << "Set Fullresolution=2880x1800" << K {1, 2}
            << sizes << qint64(0);
        // Row 1 of the popup stands for 0x0. Choosing it changes the display line at once and is
        // stored as 1 in GraphicsZeroToZero; the kind remains 1.
        QTest::newRow("0x0 chosen") << true << K {1, 0} << qint64(0) << "P1" << true << 0
                                    << QList<int> {1, 0} << QList<bool> {true, false, false}
                                    << "Set Fullresolution=0x0" << K {1, 0} << sizes << qint64(1);
        // Sets both radios while only the window page is in front, so the two kinds are
        // independent of the page shown. The popup ends up disabled, but its value 1 stays and the
        // display line still reads 0x0.
        QTest::newRow("fixed, window page")
            << false << K {0, 0} << qint64(1) << "W2F2" << true << 1 << QList<int> {2, 2}
            << QList<bool> {false, true, true} << "Set Fullresolution=0x0" << K {2, 2} << sizes
            << qint64(1);
        // Values without a matching radio or popup row are shown as kind 0 and as no popup row,
        // but OK must not write that substitute back: 5, -1 and 3 are stored as they were. The
        // empty line means that the display line is not compared for this row.
        QTest::newRow("kinds out of range shown as original, kept")
            << true << K {5, -1} << qint64(3) << "" << true << 0 << QList<int> {0, 0}
            << QList<bool> {false, false, false} << "" << K {5, -1} << sizes << qint64(3);
        // The reset puts both kinds to 0 but only one of the sizes back to 640x480, the
        // full-screen one whose page is shown; the window size 1024x768 survives it.
        QTest::newRow("reset, full screen, OK")
            << true << K {2, 1} << qint64(0) << "R" << true << 0 << QList<int> {0, 0}
            << QList<bool> {false, false, false} << "Set Fullresolution=2880x1800" << K {0, 0}
            << QStringList {"640x480", "1024x768"} << qint64(0);
        QTest::newRow("reset, window, Cancel")
            << false << K {2, 2} << qint64(0) << "R" << false << 1 << QList<int> {0, 0}
            << QList<bool> {false, false, false} << "Set Fullresolution=2880x1800" << K {2, 2}
            << sizes << qint64(0);
    }
    void resolution()
    {
        QFETCH(bool, fullscreen);
        QFETCH(QList<qint64>, kinds);
        QFETCH(qint64, zeroToZero);
        QFETCH(QString, actions);
        QFETCH(bool, ok);
        QFETCH(int, page);
        QFETCH(QList<int>, checked);
        QFETCH(QList<bool>, enabled);
        QFETCH(QString, line);
        QFETCH(QList<qint64>, storedKinds);
        QFETCH(QStringList, storedSizes);
        QFETCH(qint64, storedZero);
        setUpGame();
        // A reference into App.Games, so the reads after OK see what the dialog stored. It stays
        // valid only while the list is not resized, which is why it is taken after setUpGame.
        GameSlot &g = App.Games[kGame];
        g.fullscreen = fullscreen;
        g.KindOfDisplay = {kinds[0], kinds[1]};
        g.Fullresolution = QStringLiteral("800x600");
        g.Fensterresolution = QStringLiteral("1024x768");
        g.GraphicsZeroToZero = zeroToZero;
        const QByteArray before = data::composeGamesList();
        QWidget window;
        QSize display(2880, 1800);
        // The dialog gets a function rather than a size. The lambda captures display by reference,
        // so assigning to the variable later acts as a change of the screen while the dialog is
        // open.
        ResolutionDialog *dialog
            = ResolutionDialog::openFor(&window, kGame, [&display] { return display; });
        QCOMPARE(dialog->shownPage(), page);
        auto *popup = child<QComboBox>(dialog, "PopupMenu1");
        QCOMPARE(popup->itemText(0), QStringLiteral("2880x1800"));
        // 0 and 1 are popup rows; a larger stored value such as 3 must select nothing, so that it
        // is not mistaken for one of the two.
        QCOMPARE(popup->currentIndex(), zeroToZero <= 1 ? int(zeroToZero) : -1);
        for (const QChar *a = actions.constBegin(); a != actions.constEnd(); ++a) {
            const QChar kind = *a;
            if (kind == 'R') {
                dialog->resetValues();
                // R takes no number, so the loop goes on before the next character would be read
                // as a digit.
                continue;
            }
            const int n = (++a)->digitValue();
            if (kind == 'F' || kind == 'W') {
                auto *radio = child<QRadioButton>(
                    dialog,
                    QString::fromLatin1(kind == QLatin1Char('F') ? "FullRadio%1" : "FensterRadio%1")
                        .arg(n));
                radio->click();
            } else if (kind == 'P') {
                // setCurrentIndex alone changes the row without telling that the user chose it:
                // QComboBox emits activated only for a choice by the user. The signal is therefore
                // sent by hand with the same index.
                popup->setCurrentIndex(n);
                Q_EMIT popup->activated(n);
            }
        }
        QVERIFY(child<QRadioButton>(dialog, QStringLiteral("FullRadio%1").arg(checked[0]))
                    ->isChecked());
        QVERIFY(child<QRadioButton>(dialog, QStringLiteral("FensterRadio%1").arg(checked[1]))
                    ->isChecked());
        QCOMPARE(popup->isEnabled(), enabled[0]);
        QCOMPARE(child<QPushButton>(dialog, "SetScreenResolution0")->isEnabled(), enabled[1]);
        QCOMPARE(child<QPushButton>(dialog, "SetScreenResolution1")->isEnabled(), enabled[2]);
        // Each fixed size is shown beside its button, greyed with it.
        QCOMPARE(child<QLabel>(dialog, "FixedSizeText0")->text(), dialog->working().full);
        QCOMPARE(child<QLabel>(dialog, "FixedSizeText1")->text(), dialog->working().window);
        QCOMPARE(child<QLabel>(dialog, "FixedSizeText0")->isEnabled(), enabled[1]);
        QCOMPARE(child<QLabel>(dialog, "FixedSizeText1")->isEnabled(), enabled[2]);
        if (!line.isEmpty())
            QCOMPARE(child<QLabel>(dialog, "DisplaySubtext1")->text(), line);
        // The window line follows the display within a tick.
        display = QSize(1920, 1080);
        // Called directly so that the test need not wait for the timer. The lambda now returns
        // 1920x1080, and the new size has to appear in the window line. Only the start of the text
        // is compared, up to the line break after "minus".
        dialog->refreshDisplayLines();
        QVERIFY(child<QLabel>(dialog, "DisplaySubtext3")
                    ->text()
                    .startsWith("Set Windowresolution=1920x1080 minus\n"));
        QCOMPARE(data::composeGamesList(), before);
        press(dialog, ok ? "OK_Btn0" : "OK_Btn1");
        QCOMPARE(QList<qint64>({g.KindOfDisplay[0], g.KindOfDisplay[1]}), storedKinds);
        QCOMPARE((QStringList {g.Fullresolution.toString(), g.Fensterresolution.toString()}),
                 storedSizes);
        QCOMPARE(g.GraphicsZeroToZero, storedZero);
        if (!ok)
            QCOMPARE(data::composeGamesList(), before);
    }

    // The size list, for the displays of its table: rows, the stored size selected, what OK
    // hands back to the resolution dialog (never to the game directly).
    void sizeList_data()
    {
        // The number of rows depends on the display: 14 for 1920x1080, 11 for 1440x900 and for
        // 1366x768. The handed column is what the list gives back on its OK, with or without a row
        // being clicked first.
        QTest::addColumn<QSize>("display");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("pick"); // row clicked, -1 none
        QTest::addColumn<QString>("handed");
        QTest::newRow("1920x1080, its own size")
            << QSize(1920, 1080) << "1920x1080" << 14 << "1920x1080" << -1 << "1920x1080";
        QTest::newRow("1920x1080, 1680x1050")
            << QSize(1920, 1080) << "1680x1050" << 14 << "1680x1050" << -1 << "1680x1050";
        // A stored "original" is no size, so the list selects 640x480 and hands that back on OK
        // even without a click. The label in the resolution dialog still reads "original" until
        // then.
        QTest::newRow("original shown as 640x480")
            << QSize(1440, 900) << "original" << 11 << "640x480" << -1 << "640x480";
        // The stored size is matched without regard to case, so 1024X768 selects the row 1024x768.
        // Clicking row 4 then hands back 800x600, spelled as in the list.
        QTest::newRow("upper case kept until picked")
            << QSize(1440, 900) << "1024X768" << 11 << "1024x768" << 4 << "800x600";
        // The stored size has no row on this display, so nothing is selected. OK without a click
        // hands back 1920x1200 unchanged instead of an empty or smaller size.
        QTest::newRow("too large for the display")
            << QSize(1366, 768) << "1920x1200" << 11 << "" << -1 << "1920x1200";
        // The size 1280x960 is offered although the display is only 768 high, so the rows are not
        // simply those that fit in both directions; the test fixes this entry of the table.
        QTest::newRow("1366x768 offers 1280x960")
            << QSize(1366, 768) << "1280x960" << 11 << "1280x960" << 0 << "320x200";
    }
    void sizeList()
    {
        QFETCH(QSize, display);
        QFETCH(QString, stored);
        QFETCH(int, rows);
        QFETCH(QString, selected);
        QFETCH(int, pick);
        QFETCH(QString, handed);
        setUpGame();
        GameSlot &g = App.Games[kGame];
        g.fullscreen = true;
        g.KindOfDisplay = {2, 0};
        g.Fullresolution = stored;
        const QByteArray before = data::composeGamesList();
        QWidget window;
        ResolutionDialog *dialog
            = ResolutionDialog::openFor(&window, kGame, [display] { return display; });
        // Opened from the resolution dialog and not on its own, because the path of the value is
        // what is tested: the list hands the size to the dialog's working value, and only that
        // dialog's OK would take it to the record. The mode selects the full-screen size, held at
        // index 0.
        ScreenSizeListDialog *list = dialog->openSizeList(ResolutionMode::FullScreen);
        QCOMPARE(list->windowTitle(), QStringLiteral("Run in fullscreen mode"));
        QCOMPARE(child<QLabel>(list, "ScreensizeLabel1")->text(),
                 QStringLiteral("Desired resolution for 'Sky Roads':"));
        auto *rowsList = child<QListWidget>(list, "DisplayListbox");
        QCOMPARE(rowsList->count(), rows);
        const QList<QListWidgetItem *> marked = rowsList->selectedItems();
        QCOMPARE(marked.isEmpty() ? QString() : marked.first()->text(), selected);
        if (pick >= 0)
            QTest::mouseClick(rowsList->viewport(), Qt::LeftButton, {},
                              rowsList->visualItemRect(rowsList->item(pick)).center());
        QCOMPARE(data::composeGamesList(), before);
        // A click in the list is not a choice yet. Until the list's OK the label of the resolution
        // dialog keeps the stored text, even where the list already marks another spelling or
        // size.
        QCOMPARE(child<QLabel>(dialog, "FixedSizeText0")->text(), stored);
        press(list, "GrpScrOkBtn0");
        // The list's OK reaches only the working value; the kind stays fixed.
        QCOMPARE(dialog->working().full, handed);
        // The dialog shows the size chosen.
        QCOMPARE(child<QLabel>(dialog, "FixedSizeText0")->text(), handed);
        QCOMPARE(dialog->working().kinds[0], qint64(2));
        QCOMPARE(data::composeGamesList(), before);
        // Cancel on the outer dialog drops what the list handed over, so a size confirmed in the
        // inner list still never reaches the game by itself.
        press(dialog, "OK_Btn1");
        QCOMPARE(data::composeGamesList(), before);
    }

    // The watch refills the list when the display changes, keeping the chosen size selected
    // while its row is there, and storing nothing.
    void sizeListWatch()
    {
        setUpGame();
        QSize display(1920, 1200);
        // Built on the stack and without a game, since the list needs only a title, a mode, the
        // current size and a way to ask for the display. The capture by reference lets the test
        // change the display between the calls to watchDisplay.
        ScreenSizeListDialog list(QStringLiteral("Sky Roads"), ResolutionMode::Window,
                                  QStringLiteral("1680x1050"), [&display] { return display; });
        auto *rows = child<QListWidget>(&list, "DisplayListbox");
        QCOMPARE(rows->count(), 16);
        // The first call comes without a change of display and must leave the selection alone. The
        // next two shrink the screen: 16 rows become 14 with 1680x1050 still among them, then 11,
        // where that row is gone and nothing is selected.
        list.watchDisplay();
        QCOMPARE(rows->selectedItems().first()->text(), QStringLiteral("1680x1050"));
        display = QSize(1920, 1080);
        list.watchDisplay();
        QCOMPARE(rows->count(), 14);
        QCOMPARE(rows->selectedItems().first()->text(), QStringLiteral("1680x1050"));
        display = QSize(1440, 900);
        list.watchDisplay();
        QCOMPARE(rows->count(), 11);
        QVERIFY(rows->selectedItems().isEmpty());
        // The size whose row went away stays the choice OK hands back.
        QSignalSpy chosen(&list, &ScreenSizeListDialog::chosen);
        list.accept();
        QCOMPARE(chosen.takeFirst().at(0).toString(), QStringLiteral("1680x1050"));
        // The reset also replaces a choice that has no row on the present display, and it selects
        // the new one, 640x480, visibly.
        list.resetValues();
        QCOMPARE(rows->selectedItems().first()->text(), QStringLiteral("640x480"));
        list.accept();
        QCOMPARE(chosen.takeFirst().at(0).toString(), QStringLiteral("640x480"));
        // The window list's title.
        QCOMPARE(list.windowTitle(), QStringLiteral("Run in windowed mode"));
        // The size lists take their text size from entry 3, not from entry 1 as the scaler lists
        // do. A second list is built because the value is changed directly in App, past the text
        // size control.
        App.ShTSize[3] = 30;
        ScreenSizeListDialog second(QStringLiteral("Sky Roads"), ResolutionMode::Window,
                                    QStringLiteral("640x480"), [&display] { return display; });
        QCOMPARE(child<QListWidget>(&second, "DisplayListbox")->font().pointSize(), 30);
    }

    // The list column names the output list for the emulator, and shaderList the list that the
    // shader step shows. shaderRow must not be 1: the test selects row 1 and then cancels, and
    // only a different starting row proves that Cancel brought the old one back.
    void render_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("shader");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("outputRow");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("rendererEnabled");
        QTest::addColumn<bool>("vsync");
        QTest::addColumn<bool>("shaderButton");
        QTest::addColumn<QString>("shaderList");
        QTest::addColumn<int>("shaderRow");
        // 0.74 has no texture output, so the stored name is shown as surface, at row 2 of
        // Listbox1. The SVN 2021 row stores surface itself and lands on the same row of the same
        // list.
        QTest::newRow("0.74 texture")
            << "0.74"
            << "texture"
            << ""
            << "Listbox1" << 2 << false << 0 << false << false << false << "LbGLShader" << 0;
        QTest::newRow("0.74 OpenGLnb")
            << "0.74"
            << "OpenGLnb"
            << ""
            << "Listbox1" << 1 << false << 0 << false << false << false << "LbGLShader" << 0;
        QTest::newRow("sdl2 texture")
            << "sdl2"
            << "texture"
            << ""
            << "ListboxSdl2" << 2 << true << 0 << true << true << false << "LbGLShader" << 0;
        // The counterpart of the row above: with overlay instead of texture the panel and the
        // VSync box remain, but the renderer list is disabled and must show no row as chosen.
        QTest::newRow("sdl2 overlay")
            << "sdl2"
            << "overlay"
            << ""
            << "ListboxSdl2" << 0 << true << 0 << false << true << false << "LbGLShader" << 0;
        QTest::newRow("Staging Texturenb")
            << "Staging"
            << "Texturenb"
            << "sharp"
            << "LbStaging" << 3 << true << 1 << true << false << true << "LbGLShader" << 11;
        // Differs from the earlier Staging build in its shader list, LbStagingShader instead of
        // LbGLShader, while the output list and the page of the panel are the same.
        QTest::newRow("Staging 2024 crt")
            << "Staging 2024"
            << "surface"
            << ""
            << "LbStaging" << 0 << true << 1 << false << false << true << "LbStagingShader" << 0;
        QTest::newRow("DBox-X overlay")
            << "DBox-X"
            << "overlay"
            << "tv2x"
            << "ListboxDbx" << 0 << false << 0 << false << false << false << "LbGLShader" << 9;
        // Has a shader button but no panel beside the output list, so the button does not depend
        // on the panel being shown.
        QTest::newRow("SVN 2021") << "SVN 2021"
                                  << "surface"
                                  << "rgb3x"
                                  << "Listbox1" << 2 << false << 0 << false << false << true
                                  << "LbGLShader" << 6;
    }
    void render()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, output);
        QFETCH(QString, shader);
        QFETCH(QString, list);
        QFETCH(int, outputRow);
        QFETCH(bool, panel);
        QFETCH(int, page);
        QFETCH(bool, rendererEnabled);
        QFETCH(bool, vsync);
        QFETCH(bool, shaderButton);
        QFETCH(QString, shaderList);
        QFETCH(int, shaderRow);
        setUpGame();
        GameSlot &g = App.Games[kGame];
        g.SdlOutput = output;
        g.GLShader = shader;
        // A fixed renderer, the same for all rows. It is row 0 of the renderer list where that
        // list applies, and at the end it has to be in the record still, also for emulators that
        // never show it.
        g.SDL2Renderer = QStringLiteral("direct3d");
        const QByteArray before = data::composeGamesList();
        QWidget window;
        RenderOptionsSheet *sheet
            = RenderOptionsSheet::openFor(&window, kGame, emulatorNamed(emulator));
        auto *outputs = child<QListWidget>(sheet, list);
        QCOMPARE(selectedRow(outputs), outputRow);
        QCOMPARE(child<QStackedWidget>(sheet, "GLShaderPanel")->isVisibleTo(sheet), panel);
        QCOMPARE(sheet->shownPage(), page);
        QCOMPARE(child<QListWidget>(sheet, "Sdl2Renderer")->isEnabled(), rendererEnabled);
        // A renderer list that does not apply to the output shows no row as chosen.
        QCOMPARE(selectedRow(child<QListWidget>(sheet, "Sdl2Renderer")), rendererEnabled ? 0 : -1);
        QCOMPARE(child<QCheckBox>(sheet, "VSyncCb")->isVisibleTo(sheet), vsync && panel);
        auto *shaderBtn = child<QPushButton>(sheet, "GLShaderBtn");
        QCOMPARE(shaderBtn->isVisibleTo(sheet), shaderButton);
        // A divider stands only before a column with something in it; without one the output
        // list takes the sheet's width, as wide as its heading.
        const bool rightColumn = panel || child<QLabel>(sheet, "GrOptLabel3")->isVisibleTo(sheet);
        auto *divider = child<QFrame>(sheet, "Separator1");
        QCOMPARE(divider->isVisibleTo(sheet), rightColumn);
        // Takes a widget's right edge in the coordinates of the sheet. The list and its heading
        // may lie in different parents, and their own x values could not be compared then.
        const auto rightEdge = [sheet](const QWidget *widget) {
            return widget->mapTo(sheet, widget->rect().topRight()).x();
        };
        if (!rightColumn)
            QCOMPARE(rightEdge(outputs), rightEdge(child<QLabel>(sheet, "GrOptLabel0")));
        QCOMPARE(data::composeGamesList(), before);

        // The shader step: OK there keeps the choice for the sheet's OK, Cancel drops it.
        sheet->openShaderStep();
        // The step is about the output chosen, which its lead-in names: the output list and its
        // caption, which cannot change there, are out of sight rather than a list with no row
        // chosen.
        QVERIFY(!outputs->isVisibleTo(sheet));
        QVERIFY(!child<QLabel>(sheet, "GrOptLabel1")->isVisibleTo(sheet));
        // The list is hidden during the step, but its items can still be read. The lead-in is
        // compared with the text displayed for the output, not with the name stored in the record,
        // because the two can differ in spelling.
        const QString outputName = outputs->item(outputRow)->text();
        const QString leadIn = child<QLabel>(sheet, "GrOptLabel9")->text();
        if (outputName.startsWith(QLatin1String("OpenGL")))
            QCOMPARE(leadIn, GlShaderDescrText());
        else
            QVERIFY2(leadIn.contains(outputName), qPrintable(leadIn));
        QVERIFY(!shaderBtn->isEnabled());
        // The step needs the panel and the divider even for emulators whose sheet shows neither,
        // such as 0.74, so the two must appear on entering and the earlier layout must return on
        // leaving.
        QVERIFY(child<QStackedWidget>(sheet, "GLShaderPanel")->isVisibleTo(sheet));
        QVERIFY(divider->isVisibleTo(sheet));
        auto *shaders = child<QListWidget>(sheet, shaderList);
        QVERIFY(shaders->isVisibleTo(sheet));
        QCOMPARE(selectedRow(shaders), shaderRow);
        shaders->setCurrentRow(1);
        // Within the step the sheet's own buttons act on the step. Cancel therefore goes back to
        // the first view with the former page, shader and output row, and the sheet stays open.
        press(sheet, "GrOptBtn1");
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->shownPage(), page);
        QCOMPARE(selectedRow(shaders), shaderRow);
        QVERIFY(outputs->isVisibleTo(sheet));
        QVERIFY(outputs->isEnabled());
        QVERIFY(child<QLabel>(sheet, "GrOptLabel1")->isVisibleTo(sheet));
        QCOMPARE(selectedRow(outputs), outputRow);
        // The second pass ends with OK. The sheet stays open again and the record is unchanged,
        // since the shader is only held until OK is pressed once more in the first view.
        sheet->openShaderStep();
        shaders->setCurrentRow(1);
        press(sheet, "GrOptBtn0");
        QVERIFY(sheet->isVisible());
        QCOMPARE(data::composeGamesList(), before);
        // The last row of the output list, then OK: both chosen values are stored, the rest
        // stays as held.
        QListWidgetItem *last = outputs->item(outputs->count() - 1);
        QTest::mouseClick(outputs->viewport(), Qt::LeftButton, {},
                          outputs->visualItemRect(last).center());
        // The value stored is the item's UserRole data and not its displayed text. It is read
        // before OK, while the sheet is surely still there.
        const QString chosenOutput
            = outputs->item(outputs->count() - 1)->data(Qt::UserRole).toString();
        press(sheet, "GrOptBtn0");
        QCOMPARE(g.SdlOutput, chosenOutput);
        // Row 1 was chosen in the second pass through the step and has outlasted the click on
        // another output, so the held shader and the new output are stored together by one OK.
        QCOMPARE(g.GLShader, shaders->item(1)->text());
        QCOMPARE(g.SDL2Renderer, QStringLiteral("direct3d"));
    }

    void renderResetAndCancel()
    {
        setUpGame();
        GameSlot &g = App.Games[kGame];
        g.SdlOutput = QStringLiteral("texture");
        g.UseVsync = true;
        g.SDL2Renderer = QStringLiteral("metal");
        g.GLShader = QStringLiteral("sharp");
        const QByteArray before = data::composeGamesList();
        QWidget window;
        // Another emulator's values: shown as this one writes them, kept on Cancel.
        RenderOptionsSheet *plain
            = RenderOptionsSheet::openFor(&window, kGame, conftest::dosbox074());
        // The record holds texture, which this emulator does not have, so surface is shown in its
        // place. The Cancel that follows must leave texture in the record, not the substitute.
        QCOMPARE(plain->shownValues().output, QStringLiteral("surface"));
        press(plain, "GrOptBtn1");
        QCOMPARE(data::composeGamesList(), before);
        RenderOptionsSheet *sdl2
            = RenderOptionsSheet::openFor(&window, kGame, emulatorNamed("sdl2"));
        QVERIFY(child<QCheckBox>(sdl2, "VSyncCb")->isChecked());
        sdl2->resetValues();
        // The reset sets output, VSync and both renderers but leaves the shader, so "sharp" stays.
        // With the output back at opengl the renderer list no longer applies, which is why it is
        // disabled next.
        QCOMPARE(sdl2->shownValues(), (RenderValues {"opengl", false, "opengl", "auto", "sharp"}));
        QVERIFY(!child<QListWidget>(sdl2, "Sdl2Renderer")->isEnabled());
        QCOMPARE(selectedRow(child<QListWidget>(sdl2, "ListboxSdl2")), 0);
        press(sdl2, "GrOptBtn0");
        // OK stores what the reset changed, with one exception: the Staging renderer was shown as
        // "auto" but stays empty in the record, because this emulator has no such setting. The
        // extra parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE((RenderValues {g.SdlOutput.toString(), g.UseVsync, g.SDL2Renderer.toString(),
                                g.StagingRenderer.toString(), g.GLShader.toString()}),
                 (RenderValues {"opengl", false, "opengl", "", "sharp"}));
    }

    void glide_data()
    {
        // An empty description is not compared. The stored column lists five values in a fixed
        // order, enabled, LFB, splash, port and card, and the test builds its own list in the same
        // order after the dialog has closed.
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<bool>("usersGames");
        QTest::addColumn<QString>("lfb");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("actions"); // e: enable box, r<n>: radio, l<n>: LFB row,
                                              // c<n>: card row, s: splash, p<text>: port, R
        QTest::addColumn<bool>("pagesShown");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QStringList>("stored"); // enabled, lfb, splash, port, card
        QTest::newRow("Glide build read_noaux, OK without a choice")
            << "Glide" << true << "read_noaux"
            << ""
            << "" << true
            << "These are the glide settings offered by the 'DOSBox Glide Wrapper' application."
            << true << QStringList {"0", "read_noaux", "0", "600", ""};
        // The port is typed with two extra letters z after it, and only 1f0 may be stored, so the
        // field has to refuse letters that are not hexadecimal digits.
        QTest::newRow("Glide build: write and a port")
            << "Glide" << true << "full"
            << ""
            << "ep1f0" << true << "" << true << QStringList {"1", "full", "0", "1f0", ""};
        QTest::newRow("Glide build: radio write")
            << "Glide" << true << "full"
            << ""
            << "er2" << true << "" << true << QStringList {"1", "write", "0", "600", ""};
        // Nothing but the refused letters is typed, so the port stays empty and OK is disabled.
        // The dialog is left by Cancel, and the enable box ticked before is not stored either.
        QTest::newRow("Glide build: empty port refused")
            << "Glide" << true << "full"
            << ""
            << "ep" << true << "" << false << QStringList {"0", "full", "0", "600", ""};
        // No e comes first: the reset itself turns Glide on, sets the LFB value to full and the
        // port to 600. The card is "auto" before and after.
        QTest::newRow("Glide build reset")
            << "Glide" << true << "none"
            << "auto"
            << "R" << true << "" << true << QStringList {"1", "full", "0", "600", "auto"};
        QTest::newRow("Love row 3")
            << "DbLv" << true << "full"
            << ""
            << "el3s" << true << "" << true << QStringList {"1", "read_noaux", "1", "600", ""};
        // The stored card is in no list, and choosing row 2 replaces it with opengl. The LFB
        // value, which was not touched, is stored as it was.
        QTest::newRow("DbxApp card")
            << "DbxApp" << true << "full"
            << "bogus"
            << "ec2" << true << "" << true << QStringList {"1", "full", "0", "600", "opengl"};
        QTest::newRow("0.74: no pages") << "0.74" << true << "full_noaux"
                                        << ""
                                        << "" << false
                                        << "Glide support is available for 'DOSBox Glide "
                                           "Wrapper', 'DOSBox Love' and 'DOSBox-X'."
                                        << true << QStringList {"0", "full_noaux", "0", "600", ""};
        QTest::newRow("included games: no pages")
            << "Glide" << false << "full_noaux"
            << ""
            << "" << false << "Glide support is only available to the 'User's games' category list."
            << true << QStringList {"0", "full_noaux", "0", "600", ""};
    }
    void glide()
    {
        QFETCH(QString, emulator);
        QFETCH(bool, usersGames);
        QFETCH(QString, lfb);
        QFETCH(QString, card);
        QFETCH(QString, actions);
        QFETCH(bool, pagesShown);
        QFETCH(QString, description);
        QFETCH(bool, okEnabled);
        QFETCH(QStringList, stored);
        setUpGame();
        // Done before openFor because the dialog decides on opening whether it has pages. With the
        // included games even an emulator that supports Glide gets only the explanation.
        if (!usersGames)
            App.CurrentSelList = core::LeftBarList::IncludedGames;
        GameSlot &g = App.Games[kGame];
        g.GlideEnabled = false;
        g.GlideLfbStr = lfb;
        g.GlideGrPortStr = QStringLiteral("600");
        g.VdCard = card;
        const QByteArray before = data::composeGamesList();
        QWidget window;
        GlideDialog *dialog = GlideDialog::openFor(&window, kGame, emulatorNamed(emulator));
        QCOMPARE(child<QStackedWidget>(dialog, "GlidePanel1")->isVisibleTo(dialog), pagesShown);
        QCOMPARE(child<QCheckBox>(dialog, "GlideCheckbox")->isVisibleTo(dialog), pagesShown);
        QCOMPARE(child<QPushButton>(dialog, "ResetBtn")->isVisibleTo(dialog), pagesShown);
        // Nothing to set: no Cancel beside the button that closes the window.
        QCOMPARE(child<QPushButton>(dialog, "GlideBtn1")->isVisibleTo(dialog), pagesShown);
        // Compares two truth values: the button must read "Close" exactly when there are no pages,
        // and must have another caption when there are.
        QCOMPARE(child<QPushButton>(dialog, "GlideBtn0")->text() == QLatin1String("Close"),
                 !pagesShown);
        if (!description.isEmpty())
            QCOMPARE(child<QLabel>(dialog, "GlideLabel1")->text(), description);
        QCOMPARE(child<QLabel>(dialog, "GlideLabel0")->text(),
                 QStringLiteral("Glide settings for 'Sky Roads'"));
        // Glide off: the pages are there but cannot be used.
        if (pagesShown)
            QVERIFY(!child<QStackedWidget>(dialog, "GlidePanel1")->isEnabled());
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const QChar a = actions.at(i);
            if (a == 'e') {
                QTest::mouseClick(child<QCheckBox>(dialog, "GlideCheckbox"), Qt::LeftButton);
                // Expects the pages to be usable after the click, so e may be given only while
                // Glide is off, which is how each record here starts.
                QVERIFY(child<QStackedWidget>(dialog, "GlidePanel2")->isEnabled());
            } else if (a == 'r') {
                child<QRadioButton>(
                    dialog, QStringLiteral("GldWrapperRadio%1").arg(actions.at(++i).digitValue()))
                    ->click();
            } else if (a == 'l' || a == 'c') {
                child<QListWidget>(dialog, a == 'l' ? "LfbLb" : "VdCardLb")
                    ->setCurrentRow(actions.at(++i).digitValue());
            } else if (a == 's') {
                child<QCheckBox>(dialog, "GlideChbSplashScrBox")->click();
            } else if (a == 'p') {
                auto *port = child<QLineEdit>(dialog, "GlideTxtField");
                // The field is emptied first, since typing alone would add to the 600 already
                // there. For "ep1f0" the index stands at 1, so mid(2) gives 1f0 and the keys sent
                // are 1f0zz. Setting i to the length ends the loop, which makes p the last action
                // a row can have.
                port->selectAll();
                QTest::keyClick(port, Qt::Key_Backspace);
                QTest::keyClicks(port, actions.mid(i + 1) + "zz");
                i = actions.size();
            } else if (a == 'R') {
                dialog->resetValues();
            }
        }
        auto *ok = child<QPushButton>(dialog, "GlideBtn0");
        QCOMPARE(ok->isEnabled(), okEnabled);
        QCOMPARE(data::composeGamesList(), before);
        // A disabled OK cannot close the dialog, so those rows leave by Cancel and their stored
        // column repeats the record as it was at the start.
        if (!okEnabled) {
            press(dialog, "GlideBtn1");
        } else {
            press(dialog, "GlideBtn0");
        }
        QCOMPARE((QStringList {g.GlideEnabled ? "1" : "0", g.GlideLfbStr.toString(),
                               g.GlideSplash ? "1" : "0", g.GlideGrPortStr.toString(),
                               g.VdCard.toString()}),
                 stored);
    }

    // The display page's buttons open their dialogs over the main window, on the game shown and
    // for the emulator chosen now.
    void displayPageOpensTheDialogs()
    {
        setUpGame();
        // The page builds its emulator facts from these globals, so they are filled in before
        // fromApp is called below. The scaler and window settings that follow are chosen so that
        // the dialogs open on a page other than the first, which shows that the game's record and
        // not a default was read.
        App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
        App.dosboxversion = {QStringLiteral("2023.10.06"), QStringLiteral("84")};
        App.DosbMbStr = core::BuildTag::DosboxX;
        App.dbCreationdate = QStringLiteral("2023");
        App.Games[kGame].Scalertype = QStringLiteral("normal5x");
        App.Games[kGame].fullscreen = false;
        QWidget window;
        // The page has the window as its parent and is also held by the unique_ptr. Being declared
        // after the window, it is destroyed first and takes itself out of the window's children,
        // so it is not deleted twice.
        std::unique_ptr<ui::GamePage> page(
            mainwindow::createShellPage(mainwindow::ShellPage::Display, &window));
        page->showSlot(kGame, EmulatorFacts::fromApp());
        page->show();
        QTest::mouseClick(child<QPushButton>(page.get(), "GraphicsBtn0"), Qt::LeftButton);
        // Searched below the window and not below the page, which proves the parent of the dialog.
        // The count of 1 also shows that one click opens one dialog.
        const auto scalers = window.findChildren<ScalerDialog *>();
        QCOMPARE(scalers.size(), 1);
        QCOMPARE(scalers.first()->shownPage(), 3);
        QVERIFY(child<ui::MachineTile>(scalers.first(), "ScalerCanvas4")->isEnabled());
        press(scalers.first(), "ScalerPushBtn1");
        QTest::mouseClick(child<QPushButton>(page.get(), "ScreenResOptionsBtn"), Qt::LeftButton);
        const auto resolutions = window.findChildren<ResolutionDialog *>();
        QCOMPARE(resolutions.size(), 1);
        QCOMPARE(resolutions.first()->shownPage(), 1);
        press(resolutions.first(), "OK_Btn1");
        QTest::mouseClick(child<QPushButton>(page.get(), "GraphicsBtn2"), Qt::LeftButton);
        const auto sheets = window.findChildren<RenderOptionsSheet *>();
        QCOMPARE(sheets.size(), 1);
        // findChild is used here instead of the helper, so that a missing list fails this test
        // alone and does not end the program.
        QVERIFY(sheets.first()->findChild<QListWidget *>("ListboxDbx"));
        press(sheets.first(), "GrOptBtn1");
    }

    // A game set up under another emulator: opening each dialog and cancelling leaves its record
    // as it was.
    void otherEmulatorsValuesSurviveCancel()
    {
        setUpGame();
        GameSlot &g = App.Games[kGame];
        // A mixture of values that belong to other emulators, lie out of range or are in no list:
        // kinds 4 and 9, popup value 2, a port that is no number. Each dialog has to show
        // something for them, and what it shows must not find its way into the record.
        g.Scalertype = QStringLiteral("hardware3x");
        g.ForceScaler = true;
        g.SdlOutput = QStringLiteral("texture");
        g.SDL2Renderer = QStringLiteral("bogus");
        g.StagingRenderer = QString();
        g.GLShader = QStringLiteral("crt-auto-machine");
        g.KindOfDisplay = {4, 9};
        g.GraphicsZeroToZero = 2;
        g.Fullresolution = QStringLiteral("original");
        g.Fensterresolution = QStringLiteral("3000x2000");
        g.GlideLfbStr = QStringLiteral("weird");
        g.VdCard = QStringLiteral("voodoo9");
        g.GlideGrPortStr = QStringLiteral("xyz");
        const QByteArray before = data::composeGamesList();
        QWidget window;
        // The same window and record are used for the whole loop, so a change made under one
        // emulator would also be seen by the next.
        for (const QString &name :
             {QStringLiteral("0.74"), QStringLiteral("DbxApp"), QStringLiteral("sdl2"),
              QStringLiteral("Staging 2024"), QStringLiteral("Glide"), QStringLiteral("DbLv")}) {
            const EmulatorFacts f = emulatorNamed(name);
            press(ScalerDialog::openFor(&window, kGame, f), "ScalerPushBtn1");
            press(RenderOptionsSheet::openFor(&window, kGame, f), "GrOptBtn1");
            press(GlideDialog::openFor(&window, kGame, f), "GlideBtn1");
            ResolutionDialog *resolution
                = ResolutionDialog::openFor(&window, kGame, [] { return QSize(1920, 1080); });
            // The size list is cancelled while the resolution dialog is still open, then the
            // dialog itself, so both levels of Cancel are covered.
            press(resolution->openSizeList(ResolutionMode::Window), "GrpScrOkBtn1");
            press(resolution, "OK_Btn1");
            // Compared once per emulator, after its dialogs are closed. The message gives the
            // emulator's name, because the loop is not data-driven and a failure would not tell it
            // otherwise.
            QVERIFY2(data::composeGamesList() == before, qPrintable(name));
        }
    }
};

// The class is declared in this source file and carries Q_OBJECT, so the moc output for it has to
// be included after the class, as the next line does; without it the slots could not be found and
// run.
MV_TEST_MAIN(TestGraphicsDialogs)
#include "tst_graphicsdialogs.moc"
