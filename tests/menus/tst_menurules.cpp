// The menu rules without a window: which items are enabled, shown and titled in each state, the
// captions that keep "&" as it is, the titles by screen width, and the decisions the commands
// take (genre, recent game, folder, the About sentence).

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/ListNames.h"
#include "common/MenuItems.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "menus/HelpPage.h"
#include "menus/MenuDecisions.h"
#include "menus/MenuRules.h"

using menus::ItemState;
using menus::MenuSnapshot;
using Setup = std::function<void(AppState &, MenuSnapshot &)>;
// QTest moves row values through its data columns as metatypes, so the function type has to be
// registered before addColumn and QFETCH can name it. A row can then carry its change of state as
// code instead of a long list of flags.
Q_DECLARE_METATYPE(Setup)

namespace {

// A library of the three lists: Toolbox 1-5 (slot 2 the Tolbrek entry), included games 6-13 and
// two user's games of the same title in 14 and 15; the user's games are shown with slot 14
// selected, an emulator that takes our commands, a window of 900 x 600.
void baseState(AppState &app, MenuSnapshot &view)
{
    // Has to come first: the rows share one global App, and whatever an earlier row set (a
    // variant, Waitformaximize, a cleared title) would otherwise leak into the next one.
    resetAppForTesting();
    // Indexes 0 to 19. Games count from slot 1, and slot 0 means "nothing selected"; its entry
    // still exists and holds the base profile, whose drive C folderToReveal() fills in.
    app.Games.resize(20);
    app.NumberOfGames = 15;
    // Four slots above NumberOfGames stay free, so adding a game is possible in the base state.
    app.MaxNumberOfGames = 19;
    for (qint64 slot = 1; slot <= 15; ++slot)
        app.Games[std::size_t(slot)].GameTitle = QStringLiteral("Game %1").arg(slot);
    // The title together with the Toolbox list makes this the Tolbrek entry. Genre 14 belongs to
    // item 16 of the genre menu, the highest one genreOfItem() accepts.
    app.Games[2].GameTitle = QStringLiteral("Tolbrek");
    app.Games[2].GameGenre = 14;
    // The "&" in the title makes each caption that quotes it prove the doubling to "&&". Slots 14
    // and 15 share the title, so a rule that looked a game up by title could not tell them apart.
    app.Games[14].GameTitle = QStringLiteral("Tom & Jerry");
    app.Games[15].GameTitle = QStringLiteral("Tom & Jerry");
    app.Games[14].GameGenre = 3;
    app.Games[15].GameGenre = 7;
    // Gives the selected game a folder to open; without it the file manager item is disabled and
    // falls back to the "Drive C:" title.
    app.Games[14].Drivepathes[1] = QStringLiteral("~/Games/TOM");
    app.CurrentSelList = core::LeftBarList::UsersGames;
    app.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    app.EnableDOSMenus = true;
    app.ShowRunMenuVar = true;
    // Assigning a fresh snapshot puts the fields not named below back to their defaults, so a
    // caller may pass in a used one.
    view = MenuSnapshot {};
    view.selectedSlot = 14;
    // Kept apart from selectedSlot because rows change one without the other: a slot can still be
    // named while the list shows no rows.
    view.listRows = 2;
    // The genres of slots 14 and 15, which are the two rows counted in listRows.
    view.shownGenres = {3, 7};
    view.removeButtonEnabled = true;
    // Differs from the initial 860 x 480 in both directions, so the reset item is enabled unless a
    // row changes the size.
    view.windowSize = QSize(900, 600);
    view.addGameAvailable = true;
}

// One menu item's expected answer. The rows fill it by position in braces, so the order of the
// members must stay as it is. Fields a row leaves unchecked keep it to the point of its case.
struct Expect
{
    // Turned into a MenuItemId by mvtest::menuItemNamed in rules(); a trailing number, as in
    // "DosbMountMenu4", tells apart the items that share a name.
    QString key;
    // An int and not a bool, since "not checked" needs a third value beside 0 and 1.
    int enabled; // -1: not checked
    int visible; // -1: not checked
    // Written as the menu gets it, with "&&" for a literal "&" and a single "&" before an access
    // key. As empty means unchecked, a row cannot demand an empty text.
    QString text; // empty: not checked
};

} // namespace
// The macro specialises a Qt template and therefore has to stand at global scope, after the
// unnamed namespace is closed.
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(QList<Expect>)

class TestMenuRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row states just its difference from baseState(): rules() builds that state, runs the
    // row's setup on it and compares the listed items.
    void rules_data()
    {
        // The column names must match the QFETCH variables in rules(), and the column order must
        // match the order in which values are streamed in below.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QList<Expect>>("expected");
        // The typed parameters do the conversions: a bare lambda becomes a Setup and a braced list
        // a QList<Expect>. Streamed directly into newRow, neither would have the type the column
        // was declared with.
        const auto row = [](const char *name, Setup setup, QList<Expect> expected) {
            QTest::newRow(name) << setup << expected;
        };

        // The reference case, with an empty setup; the other rows are read against it. A hidden
        // item may still have a text: WndwMenuitem0 keeps "No DOSB. window" while nothing runs.
        row("a user's game selected", [](AppState &, MenuSnapshot &) {},
            {{"RunMenu", 1, 1, "Run this game now"},
             {"GameInfoMenu", 1, 1, "Game info (Tom && Jerry)…"},
             {"AddGamesMenu1", 1, 1, "Remove Tom && Jerry…"},
             {"EditAutoeMenu", 1, -1, {}},
             {"DosbMountMenu0", 1, -1, {}},
             {"DosbMountMenu3", 1, -1, {}},
             {"DosbMountMenu4", 1, 1, "Run DB-INFO.BAT with the settings of 'Tom && Jerry'"},
             {"WndwMainMenuitem0", 1, 1, "Morvalinth (Tom && Jerry)"},
             {"ActivateMainWndwMenu", 1, 1, "Minimize Morvalinth"},
             {"ViewGmsFldrinFndrMenuitem", 1, 1, "Open 'Tom && Jerry' in the file manager"},
             {"FileResetWndwSizeMenuitem", 1, -1, {}},
             {"AddGamesMenu0", 1, -1, {}},
             {"CountMenu", 0, 0, {}},
             {"WndwMenuitem0", 0, 0, "No DOSB. window"},
             {"WndwMenuitem3", 0, 0, {}},
             {"EditUndo", 0, -1, {}}});
        // Titles that quote the game fall back to their plain form, and "Remove …" becomes
        // "&Delete", whose single "&" is an access key. Game info stays enabled without a game,
        // and so does genre item 0, which is not tied to one genre.
        row("an empty games list: nothing to act on",
            [](AppState &, MenuSnapshot &v) {
                // Slots start at 1, so 0 is no selection.
                v.selectedSlot = 0;
                v.listRows = 0;
                v.shownGenres.clear();
                v.removeButtonEnabled = false;
            },
            {{"GameInfoMenu", 1, 1, "Game info…"},
             {"AddGamesMenu1", 0, 1, "&Delete"},
             {"EditAutoeMenu", 0, -1, {}},
             {"DosbMountMenu1", 0, -1, {}},
             {"DosbMountMenu3", 0, -1, {}},
             {"DosbMountMenu4", 0, 1, "Run DB-INFO.BAT"},
             {"WndwMainMenuitem0", 1, 1, "Morvalinth"},
             {"ViewGmsFldrinFndrMenuitem", 0, 1, "Open 'Drive C:' in the file manager"},
             {"GenreListedMenuitem0", 1, -1, {}},
             {"GenreListedMenuitem5", 0, -1, {}},
             {"GraphicsMenuitem0", 0, -1, {}},
             {"DrivesSubMenuitem0", 0, -1, {}},
             {"DrivesSubMenuitem1", 0, -1, {}},
             {"DrivesSubMenuitem2", 0, -1, {}},
             {"GraphicsMenuitem1", 0, -1, {}},
             {"GraphicsMenuitem2", 0, -1, {}},
             {"GraphicsMenuitem3", 0, -1, {}},
             {"GraphicsVgaMenuitem0", 0, -1, {}},
             {"GamesParametersMenu", 0, -1, {}},
             {"DrivesSubMenuitem3", 0, -1, {}}});
        // A slot number alone is not a selection: slot 1 exists in the library, but with no rows
        // in the list the graphics items must be off.
        row("a games list whose rows do not include the slot still named",
            [](AppState &, MenuSnapshot &v) {
                v.selectedSlot = 1;
                v.listRows = 0;
            },
            {{"GraphicsMenuitem1", 0, -1, {}}, {"GraphicsMenuitem3", 0, -1, {}}});
        // Title and state change together, as there is no folder to open. The graphics items do
        // not depend on the folder and stay enabled.
        row("a user's game without a drive C folder",
            [](AppState &a, MenuSnapshot &) { a.Games[14].Drivepathes[1].clear(); },
            {{"ViewGmsFldrinFndrMenuitem", 0, 1, "Open 'Drive C:' in the file manager"},
             {"GraphicsMenuitem1", 1, -1, {}}});
        // Slot 14 is still selected here, so the title follows the button's state too and not just
        // the selection.
        row("remove button disabled: Delete",
            [](AppState &, MenuSnapshot &v) { v.removeButtonEnabled = false; },
            {{"AddGamesMenu1", 0, 1, "&Delete"}});
        // With an empty title the brackets go as well; "Game info ()…" would be the result of
        // pasting the title in unchecked.
        row("selected entry without a title",
            [](AppState &a, MenuSnapshot &) { a.Games[14].GameTitle.clear(); },
            {{"GameInfoMenu", 1, 1, "Game info…"}});
        // Items that start the emulator are disabled but stay visible, except the IMGMAKE one,
        // which is hidden. DosbMountMenu1 and DosbMountMenu2 do not need the emulator and remain
        // enabled.
        row("no emulator path: the emulator items wait",
            [](AppState &a, MenuSnapshot &) {
                a.EnableDOSMenus = false;
                // Even with a text prepared for it, the IMGMAKE item has to stay hidden while
                // EnableDOSMenus is false.
                a.ShowImgMakeText = QStringLiteral("Run DOSBox IMGMAKE GUI…");
            },
            {{"FileRunDosboxMenu", 0, 1, {}},
             {"AnotherGameMenu", 0, 1, {}},
             {"RunMenu", 0, 1, {}},
             {"FileMenuRunrecentgame", 0, 1, {}},
             {"DosbImgMakeGuiMenuitem", 0, 0, {}},
             {"OpenDbInFndrMenuitem", 0, 1, "Show DOSBox in the file manager"},
             {"DosbMountMenu0", 0, -1, {}},
             {"DosbMountMenu3", 0, -1, {}},
             {"DosbMountMenu4", 0, -1, {}},
             {"DosbMountMenu1", 1, -1, {}},
             {"DosbMountMenu2", 1, -1, {}}});
        // This row and the next hold both sides of the limit: code 100, which
        // boxerVersionWritten() writes as 1.0, loses the items that 99 still has.
        row("Boxer 100 runs games with its own settings",
            [](AppState &a, MenuSnapshot &) {
                a.CurrentDOSbName = core::EmulatorVariant::Boxer;
                a.BoxerVersion[1] = QStringLiteral("100");
            },
            {{"FileRunDosboxMenu", 0, -1, {}},
             {"RunDosbHelpMenu", 0, -1, {}},
             {"DosbMountMenu0", 0, -1, {}},
             {"DosbMountMenu3", 0, -1, {}},
             {"DosbMountMenu4", 0, -1, {}}});
        // The codes are strings, and as text "99" sorts after "100". The pair of rows therefore
        // fails if the versions are compared as strings and not as numbers.
        row("Boxer 99 takes our commands",
            [](AppState &a, MenuSnapshot &) {
                a.CurrentDOSbName = core::EmulatorVariant::Boxer;
                a.BoxerVersion[1] = QStringLiteral("99");
            },
            {{"FileRunDosboxMenu", 1, -1, {}},
             {"DosbMountMenu0", 1, -1, {}},
             {"DosbMountMenu3", 1, -1, {}},
             {"DosbMountMenu4", 1, -1, {}}});
        // The title still names the selected entry although the item is disabled. Genre 14 enables
        // item 16 (genre + 2), while item 2, for genre 0, is off because no shown row has that
        // genre.
        row("the Tolbrek entry itself: no Tolbrek run over it",
            [](AppState &a, MenuSnapshot &v) {
                a.CurrentSelList = core::LeftBarList::Toolbox;
                v.selectedSlot = 2;
                v.shownGenres = {14};
            },
            {{"DosbMountMenu4", 0, 1, "Run DB-INFO.BAT with the settings of 'Tolbrek'"},
             {"GenreListedMenuitem16", 1, -1, {}},
             {"GenreListedMenuitem2", 0, -1, {}},
             {"GenreListedMenuitem0", 1, -1, {}}});
        // Waitformaximize stands for the minimised window: it turns "Minimize" into "Maximize". In
        // that state DosbMountMenu4 is normally still enabled, so here the Tolbrek rule alone must
        // disable it.
        row("the Tolbrek entry while minimised: the same rule",
            [](AppState &a, MenuSnapshot &v) {
                a.CurrentSelList = core::LeftBarList::Toolbox;
                a.Waitformaximize = true;
                v.selectedSlot = 2;
            },
            {{"DosbMountMenu4", 0, -1, {}}, {"ActivateMainWndwMenu", 1, 1, "Maximize Morvalinth"}});
        // The rule has to look at the list as well as the title, since users may name their own
        // game the same.
        row("a title 'Tolbrek' among the user's games is no Tolbrek entry",
            [](AppState &a, MenuSnapshot &) { a.Games[14].GameTitle = QStringLiteral("Tolbrek"); },
            {{"DosbMountMenu4", 1, -1, {}}});
        // Running the selected game's commands goes on working while minimised; the items for
        // editing and copying do not.
        row("minimised with a user's game",
            [](AppState &a, MenuSnapshot &) { a.Waitformaximize = true; },
            {{"EditAutoeMenu", 0, -1, {}},
             {"DosbMountMenu0", 1, -1, {}},
             {"DosbMountMenu3", 1, -1, {}},
             {"DosbMountMenu1", 0, -1, {}},
             {"DosbMountMenu2", 0, -1, {}},
             {"DosbMountMenu4", 1, -1, {}},
             {"FileCopyFilesMenuitem", 0, -1, {}}});
        // The configuration folder item exists for this variant alone: the next row, with no
        // variant, expects it hidden and not merely disabled.
        row("Vadi: count CD and the folder item",
            [](AppState &a, MenuSnapshot &) { a.CurrentDOSbName = core::EmulatorVariant::Vadi; },
            {{"DosbMountMenu0", 1, -1, {}}, {"VadiConfFldrMenuitem", 1, 1, {}}});
        row("no emulator chosen: About DOSBox waits",
            [](AppState &a, MenuSnapshot &) { a.CurrentDOSbName = core::EmulatorVariant::None; },
            {{"AboutMenuitem1", 0, -1, {}}, {"VadiConfFldrMenuitem", 0, 0, {}}});
        // Slot 14 stays selected while slot 7 runs, so the window entry must take its title from
        // runSlot.
        row("a run for another game than the one selected",
            [](AppState &, MenuSnapshot &v) {
                v.emulatorRunning = true;
                v.runSlot = 7;
            },
            {{"WndwMenuitem0", 1, 1, "Game 7"}});
        // Slot 0 is no game, so the name comes from runName, and its "&" is doubled just as in a
        // game title.
        row("a run of a dropped folder",
            [](AppState &, MenuSnapshot &v) {
                v.emulatorRunning = true;
                v.runSlot = 0;
                v.runName = QStringLiteral("KEEN & CO");
            },
            {{"WndwMenuitem0", 1, 1, "KEEN && CO"}});
        // Every run names what it runs (a plain run's emulator, the image opened); the emulator
        // when nothing is named.
        row("a run of an opened image",
            [](AppState &, MenuSnapshot &v) {
                v.emulatorRunning = true;
                v.runName = QStringLiteral("disk.img");
            },
            {{"WndwMenuitem0", 1, 1, "disk.img"}});
        // The fallback is the emulator's display name, "DOSBox Staging", and not the bare name of
        // the variant.
        row("a run that names nothing",
            [](AppState &a, MenuSnapshot &v) {
                v.emulatorRunning = true;
                a.CurrentDOSbName = core::EmulatorVariant::Staging;
            },
            {{"WndwMenuitem0", 1, 1, "DOSBox Staging"}});
        // Just index 1 of windowsOpen is set, and WndwMenuitem2 must stay hidden: an open window
        // shows its own entry and no neighbour's. The shortcuts item changes its title to "Hide …"
        // while its window is shown.
        row("open windows of the Window menu",
            [](AppState &, MenuSnapshot &v) {
                v.windowsOpen[1] = true;
                v.consoleOpen = true;
                v.shortcutsWindowShown = true;
            },
            {{"WndwMenuitem1", 1, 1, {}},
             {"WndwMenuitem2", 0, 0, {}},
             {"WndwMainMenuitem1", 1, 1, {}},
             {"WndwMainMenuitem2", 1, 1, "Hide DOSBox keyboard shortcuts"}});
        // 860 x 480 is the initial size, where a reset would change nothing.
        row("window at the initial size: no reset",
            [](AppState &, MenuSnapshot &v) { v.windowSize = QSize(860, 480); },
            {{"FileResetWndwSizeMenuitem", 0, -1, {}}});
        // The width equals the initial one but the height does not, so both have to match before
        // the item is disabled.
        row("window 860 wide only: reset offered",
            [](AppState &, MenuSnapshot &v) { v.windowSize = QSize(860, 700); },
            {{"FileResetWndwSizeMenuitem", 1, -1, {}}});
        // Item number = genre + 2: genre 0 enables item 2 and genre 14 item 16. The base state's
        // genres 3 and 7 are replaced, so their items 5 and 9 go off. Genre 0 is a genre like the
        // others here, not "none".
        row("genres follow the rows shown, genre 14 included",
            [](AppState &, MenuSnapshot &v) {
                v.shownGenres = {0, 14};
            },
            {{"GenreListedMenuitem2", 1, -1, {}},
             {"GenreListedMenuitem16", 1, -1, {}},
             {"GenreListedMenuitem5", 0, -1, {}},
             {"GenreListedMenuitem9", 0, -1, {}}});
        // Slot 14 and the genres 3 and 7 are still in the snapshot, yet all of it must be ignored:
        // the list decides first. Even genre item 0 is off, which an empty games list leaves
        // enabled.
        row("drag and drop area",
            [](AppState &a, MenuSnapshot &v) {
                a.CurrentSelList = core::LeftBarList::DragDrop;
                v.listRows = 0;
            },
            {{"GenreListedMenuitem0", 0, -1, {}},
             {"GenreListedMenuitem5", 0, -1, {}},
             {"ViewGmsFldrinFndrMenuitem", 0, 1, "Open this folder in the file manager"},
             {"EditAutoeMenu", 0, -1, {}},
             {"DosbMountMenu1", 0, -1, {}}});
        // The ending has to be matched without regard to case. The title comes from the selected
        // profile, with its "&" doubled.
        row("Application Support with a configuration file in capitals",
            [](AppState &a, MenuSnapshot &v) {
                a.CurrentSelList = core::LeftBarList::AppSupport;
                v.appSupportProfile = QStringLiteral("Keen & Co");
                v.appSupportFiles = {QStringLiteral("KEEN.CONF")};
            },
            {{"DosbMountMenu2", 1, -1, {}},
             {"ViewGmsFldrinFndrMenuitem", 1, 1, "Open 'Keen && Co' in the file manager"}});
        // A non-empty file list is not enough; it must hold a configuration file.
        row("Application Support listing only a key mapper file",
            [](AppState &a, MenuSnapshot &v) {
                a.CurrentSelList = core::LeftBarList::AppSupport;
                v.appSupportProfile = QStringLiteral("Keen");
                v.appSupportFiles = {QStringLiteral("mapper.map")};
            },
            {{"DosbMountMenu2", 0, -1, {}}});
        // Slot 14 and its folder are still set from the base state, so this fails if the rule
        // falls back to the selected game when no profile is chosen.
        row("Application Support without a profile selected",
            [](AppState &a, MenuSnapshot &) { a.CurrentSelList = core::LeftBarList::AppSupport; },
            {{"ViewGmsFldrinFndrMenuitem", 0, 1, "Open 'Drive C:' in the file manager"}});
        // Mount type 1 gives the title that names the base folder, taken from BaseDrivecName,
        // instead of the game's own title "Game 8".
        row("an included game whose drive C is the base folder",
            [](AppState &a, MenuSnapshot &v) {
                a.CurrentSelList = core::LeftBarList::IncludedGames;
                a.BaseDrivecName = QStringLiteral("DOS");
                a.Games[8].DrivesMntType[1] = 1;
                v.selectedSlot = 8;
            },
            {{"ViewGmsFldrinFndrMenuitem", 1, 1,
              "Open 'Drive C:' folder (DOS) in the file manager"}});
        // Mount type 2 leaves no folder to open, so the item is disabled with the plain title.
        row("an included game whose drive C is an image",
            [](AppState &a, MenuSnapshot &v) {
                a.CurrentSelList = core::LeftBarList::IncludedGames;
                a.Games[8].DrivesMntType[1] = 2;
                v.selectedSlot = 8;
            },
            {{"ViewGmsFldrinFndrMenuitem", 0, 1, "Open 'Drive C:' in the file manager"}});
        // NumberOfGames is 15 as well: the list is full as soon as the two are equal, not one game
        // later.
        row("no room for another game",
            [](AppState &a, MenuSnapshot &) { a.MaxNumberOfGames = 15; },
            {{"AddGamesMenu0", 0, -1, {}}});
        // The base state expects this item hidden, so the key alone makes it appear.
        row("Alt held shows the serial count",
            [](AppState &, MenuSnapshot &v) { v.altHeld = true; }, {{"CountMenu", 1, 1, {}}});
        // Items that act on the games list are disabled, and the remove item drops the game's name
        // though slot 14 is still selected. The default item works the other way: it serves the
        // open page and is enabled.
        row("a sheet open",
            [](AppState &a, MenuSnapshot &v) {
                v.sheetOpen = true;
                a.EditSetDefShowVar = true;
                v.defaultsTargetShown = true;
            },
            {{"AddGamesMenu0", 0, -1, {}},
             {"AddGamesMenu1", 0, 1, "&Delete"},
             {"GameslistMenu3", 0, -1, {}},
             {"GameInfoMenu", 0, -1, {}},
             {"FileSpecDrvCMenuitem", 0, -1, {}},
             {"GmsReadmeMenu0", 0, 1, "Open Readme"},
             {"EditSetDefMenuitem", 1, 1, "Set values to default\u2026"}});
        // The key mapper sheet is a case of its own: the item is enabled although
        // EditSetDefShowVar is false, and it has a different title without an ellipsis.
        row("key-mapper sheet with Alt held",
            [](AppState &a, MenuSnapshot &v) {
                v.sheetOpen = true;
                v.sheetName = QStringLiteral("Keymapper");
                v.altHeld = true;
                v.defaultsTargetShown = true;
                a.EditSetDefShowVar = false;
            },
            {{"EditSetDefMenuitem", 1, 1, "Reset path to key mapper file"}});
        // The page supplies its text without an ellipsis; the rule appends it.
        row("the page's own default item title",
            [](AppState &a, MenuSnapshot &v) {
                a.EditSetDefStrText = QStringLiteral("Set CPU values to default");
                a.EditSetDefShowVar = true;
                v.defaultsTargetShown = true;
            },
            {{"EditSetDefMenuitem", 1, 1, "Set CPU values to default\u2026"}});
        // EditSetDefShowVar alone is not enough: without defaultsTargetShown there is nothing to
        // reset, and the item stays visible but disabled.
        row("default item without a page that resets",
            [](AppState &a, MenuSnapshot &) { a.EditSetDefShowVar = true; },
            {{"EditSetDefMenuitem", 0, 1, "Set values to default\u2026"}});
        // The edit items follow the focus; in the base state EditUndo is disabled.
        row("a focused text field", [](AppState &, MenuSnapshot &v) { v.textFieldFocused = true; },
            {{"EditUndo", 1, -1, {}}, {"EditPaste", 1, -1, {}}, {"EditSelectAll", 1, -1, {}}});
        // The flags go by position: the first, false, hides item 0, and the second, true, shows
        // item 1. The hidden item still gets its title.
        row("VGA flags hide their items; the sheets' items end in an ellipsis",
            [](AppState &a, MenuSnapshot &) {
                a.DisplayVgaMenuVar = {false, true, false, false};
            },
            {{"GraphicsVgaMenuitem0", 0, 0, "Video memory options…"},
             {"GraphicsVgaMenuitem1", 1, 1, {}},
             {"GraphicsMenuitem3", 1, 1, "Render options…"}});
        // Staging 0.80 reads neither a software scaler nor a frame skip: as on the Display page,
        // their dialogs are not offered; the render options are.
        row("Staging 0.80: no scaler, no frame skip",
            [](AppState &a, MenuSnapshot &) {
                a.CurrentDOSbName = core::EmulatorVariant::Staging;
                // Versions are kept without the leading "0.", so this is 0.80.1; the next row's
                // "79.1" is the last minor version below the limit.
                a.dosboxversion[1] = QStringLiteral("80.1");
            },
            {{"GraphicsMenuitem1", 0, 1, {}},
             {"GraphicsMenuitem2", 0, 1, {}},
             {"GraphicsMenuitem3", 1, 1, {}}});
        row("Staging 0.79 has both",
            [](AppState &a, MenuSnapshot &) {
                a.CurrentDOSbName = core::EmulatorVariant::Staging;
                a.dosboxversion[1] = QStringLiteral("79.1");
            },
            {{"GraphicsMenuitem1", 1, 1, {}}, {"GraphicsMenuitem2", 1, 1, {}}});
        // A prepared text replaces "Run this game now" and has its "&" doubled. ShowRunMenuVar
        // disables the item on its own, though EnableDOSMenus is still true.
        row("the prepared run text",
            [](AppState &a, MenuSnapshot &) {
                a.ShowRunMenuText = QStringLiteral("Run 'A & B'");
                a.ShowRunMenuVar = false;
            },
            {{"RunMenu", 0, 1, "Run 'A && B'"}});
    }

    // Builds the state afresh for each row, computes all item states once and looks up the listed
    // ones. The check macros return from the function on the first failure, so later items of that
    // row are then not compared.
    void rules()
    {
        QFETCH(Setup, setup);
        QFETCH(QList<Expect>, expected);
        MenuSnapshot view;
        // Before the row's setup, because this resets App and replaces the whole view; in the
        // other order it would wipe out what the row has changed.
        baseState(App, view);
        setup(App, view);
        const menus::MenuStates states = menus::menuStates(App, view);
        for (const Expect &e : expected) {
            const menus::MenuItemId id = mvtest::menuItemNamed(e.key);
            // value() gives a default-made ItemState for an id that is absent, which could pass as
            // a real answer; the check rules that out.
            QVERIFY2(states.contains(id), qPrintable(e.key));
            // The rule's own answer: the bar disables waiting items on top of it.
            const ItemState s = states.value(id);
            // The guard is needed because bool(-1) is true: without it an unchecked field would
            // demand an enabled item.
            if (e.enabled >= 0)
                QVERIFY2(s.enabled == bool(e.enabled),
                         qPrintable(e.key + QStringLiteral(" enabled")));
            if (e.visible >= 0)
                QVERIFY2(s.visible == bool(e.visible),
                         qPrintable(e.key + QStringLiteral(" visible")));
            if (!e.text.isEmpty())
                QCOMPARE(s.text, e.text);
        }
    }

    // Every item the bar has gets every property from the rules, in every case.
    void everyPropertyDefined()
    {
        // Compares two states that lie far apart: a user's game ready to run, and no selection
        // with a sheet open and no emulator. Both must give the same set of ids, so callers can
        // look up an item without asking which state they are in.
        MenuSnapshot view;
        baseState(App, view);
        const menus::MenuStates a = menus::menuStates(App, view);
        view.selectedSlot = 0;
        view.listRows = 0;
        view.sheetOpen = true;
        // The change stays in the global App after this test. The tests that work on App start
        // with a reset, directly or through baseState().
        App.EnableDOSMenus = false;
        const menus::MenuStates b = menus::menuStates(App, view);
        // Compared as sets, so the order in which the ids are stored does not matter.
        QVERIFY(QSet<menus::MenuItemId>(a.keyBegin(), a.keyEnd())
                == QSet<menus::MenuItemId>(b.keyBegin(), b.keyEnd()));
    }

    void recentEntries_data()
    {
        // The six remembered slots, in menu order: the entry at index i stands for the value at
        // index i.
        QTest::addColumn<QList<qint64>>("remember");
        QTest::addColumn<bool>("removed15");
        QTest::addColumn<QStringList>("shown"); // text of each visible entry, "" hidden

        // With nothing to list, the first entry becomes the placeholder "Empty" and the other five
        // are hidden.
        QTest::newRow("none") << QList<qint64> {0, 0, 0, 0, 0, 0} << false
                              << QStringList {"Empty", "", "", "", "", ""};
        QTest::newRow("three") << QList<qint64> {14, 6, 7, 0, 0, 0} << false
                               << QStringList {"Tom && Jerry", "Game 6", "Game 7", "", "", ""};
        // Four reasons to skip a slot: 15 is marked as removed, 99 lies past the 20 entries, -3 is
        // negative and 0 is the standard profile. Game 8 keeps its position at index 4 and does
        // not move up, and one usable entry is enough to leave out "Empty".
        QTest::newRow("removed, beyond, negative, standard profile")
            << QList<qint64> {15, 99, -3, 0, 8, 0} << true
            << QStringList {"", "", "", "", "Game 8", ""};
        // Remembered numbers that cannot be run count as none at all: 15 is removed and 40 is out
        // of range, so the placeholder appears again.
        QTest::newRow("only unusable entries") << QList<qint64> {15, 40, 0, 0, 0, 0} << true
                                               << QStringList {"Empty", "", "", "", "", ""};
    }

    void recentEntries()
    {
        QFETCH(QList<qint64>, remember);
        QFETCH(bool, removed15);
        QFETCH(QStringList, shown);
        MenuSnapshot view;
        baseState(App, view);
        for (int i = 0; i < 6; ++i)
            App.Remember[std::size_t(i)] = remember.at(i);
        // Slot 15 keeps its title and stays within NumberOfGames, so this flag alone has to
        // exclude it.
        App.Games[15].GameHasBeenDeleted = removed15;
        const menus::MenuStates states = menus::menuStates(App, view);
        for (int i = 0; i < 6; ++i) {
            const ItemState s = states.value({menus::MenuItem::RecentMenuitem, i});
            QCOMPARE(s.visible, !shown.at(i).isEmpty());
            // Hidden entries are not held to a text, but the comparison with recentSlotToRun()
            // below still covers them.
            if (!shown.at(i).isEmpty()) {
                QCOMPARE(s.text, shown.at(i));
                // The placeholder is visible but must not be clickable.
                QCOMPARE(s.enabled, shown.at(i) != QLatin1String("Empty"));
            }
            // The rule and the command decide separately, and here they must agree: an entry is
            // enabled exactly when there is a slot to run. Otherwise a click would do nothing, or
            // a usable game would be greyed out.
            const std::optional<qint64> run = menus::recentSlotToRun(App, i);
            QCOMPARE(run.has_value(), s.enabled);
        }
    }

    void captions_data()
    {
        // The accessKey column chooses the function under test; cut says whether the text was
        // shortened, which is seen by its tool tip.
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("accessKey");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("access key") << "&File" << true << "&File" << false;
        // The leading "&" marks the access key and stays single; a later one is literal text and
        // is doubled.
        QTest::newRow("access key, inner &") << "&Drag & Drop" << true << "&Drag && Drop" << false;
        // Without a leading "&" there is no access key to keep, so the one inside is doubled as in
        // a plain caption.
        QTest::newRow("plain &") << "Drag & Drop Area" << true << "Drag && Drop Area" << false;
        // A title from the user has no access key, so even its first "&" is literal.
        QTest::newRow("title starting with &") << "&Tom" << false << "&&Tom" << false;
        // Each control character turns into one space, so the pair "\r\n" leaves two spaces
        // between C and D.
        QTest::newRow("tabs and breaks") << "A\tB\nC\r\nD" << false << "A B C  D" << false;
        // The limit is 120 UTF-16 units with the ellipsis included: 119 letters and the "…".
        QTest::newRow("500 characters") << QString(500, QLatin1Char('x')) << false
                                        << QString(119, QLatin1Char('x')) + QChar(0x2026) << true;
        // A title of letters of every kind, cut where a whole character ends.
        QTest::newRow("cut inside an emoji")
            << QString(118, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80 more") << false
            << QString(118, QLatin1Char('x')) + QChar(0x2026) << true;
        // The letter and its combining mark are units 119 and 120. Keeping 119 units would leave a
        // bare "e" before the "…", so both go and 118 remain. The emoji above is a surrogate pair
        // in the same place and behaves alike.
        QTest::newRow("cut between a letter and its mark")
            << QString(118, QLatin1Char('x')) + QStringLiteral("e\u0301 more") << false
            << QString(118, QLatin1Char('x')) + QChar(0x2026) << true;
    }

    void captions()
    {
        QFETCH(QString, raw);
        QFETCH(bool, accessKey);
        QFETCH(QString, text);
        QFETCH(bool, cut);
        const menus::Caption c
            = accessKey ? menus::captionWithAccessKey(raw) : menus::plainCaption(raw);
        QCOMPARE(c.text, text);
        // A tool tip exists exactly when something was cut; a caption that fits needs none.
        QCOMPARE(!c.toolTip.isEmpty(), cut);
        if (cut)
            QCOMPARE(c.toolTip, raw);
    }

    // A caption too long for its item gives up the end of the name it holds, cut where a whole
    // character ends.
    void namedCaptionsKeepWholeCharacters_data()
    {
        // Both values take two UTF-16 units, so a single length calculation in the test serves
        // both rows.
        QTest::addColumn<QString>("last");
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("letter and mark") << QStringLiteral("e\u0301");
    }
    void namedCaptionsKeepWholeCharacters()
    {
        QFETCH(QString, last);
        // Eight units before the name and 20 too many: the name keeps 111 units before its "…".
        const QString name = QString(110, u'x') + last + QString(20, u'y');
        // The name is passed a second time by itself, so the function knows which part of the text
        // may be shortened. The whole is 8 + 110 + 2 + 20 = 140 units.
        const menus::Caption c = menus::plainCaption(QStringLiteral("Info on ") + name, name);
        // Unit 111 of the name is the first half of the two-unit character, so the cut moves back
        // to 110. The caption ends up at 8 + 110 + 1 = 119 units, one under the limit.
        const QString shown = QString(110, u'x') + QChar(0x2026);
        QCOMPARE(c.name, shown);
        // The words around the name stay whole, and the text holds the same shortened name that is
        // returned in c.name.
        QCOMPARE(c.text, QStringLiteral("Info on ") + shown);
    }

    void titlesByWidth_data()
    {
        // The rows sit on both sides of the two limits. From 1440 the titles are written out, from
        // 1281 to 1439 the DOSBox title is "D&OSB.", and at 1280 and below it shrinks to "D&b";
        // the Window title has no third form.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("dosbox");
        QTest::addColumn<QString>("window");
        QTest::newRow("1440") << 1440 << "D&OSBox"
                              << "&Window";
        QTest::newRow("1439") << 1439 << "D&OSB."
                              << "&Wndw";
        QTest::newRow("1281") << 1281 << "D&OSB."
                              << "&Wndw";
        QTest::newRow("1280") << 1280 << "D&b"
                              << "&Wndw";
        QTest::newRow("800") << 800 << "D&b"
                             << "&Wndw";
    }

    void titlesByWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, dosbox);
        QFETCH(QString, window);
        const menus::MenuTitles titles = menus::menuTitlesForWidth(width);
        QCOMPARE(titles.dosbox, dosbox);
        QCOMPARE(titles.window, window);
        // These two titles change at 1440 only, so they are worked out here instead of having a
        // column.
        QCOMPARE(titles.drives,
                 width >= 1440 ? QStringLiteral("&Drives") : QStringLiteral("&Driv."));
        QCOMPARE(titles.graphics,
                 width >= 1440 ? QStringLiteral("G&raphics") : QStringLiteral("G&r."));
    }

    void genreOfItem()
    {
        // Items 2 to 16 stand for genre item - 2, so 16 gives 14; 1 and 17 have no genre. Item 0
        // gives -1, a real answer, which is why the result is an optional and not a plain number
        // with -1 for "none".
        QCOMPARE(menus::genreOfItem(0), std::optional<qint64>(-1));
        QCOMPARE(menus::genreOfItem(1), std::nullopt);
        QCOMPARE(menus::genreOfItem(2), std::optional<qint64>(0));
        QCOMPARE(menus::genreOfItem(16), std::optional<qint64>(14));
        QCOMPARE(menus::genreOfItem(17), std::nullopt);
    }

    // The size items open on A: for the floppy page, the drive edited on the hard disk and CD-ROM
    // pages (a drive beyond the six falls back to C:), and C: elsewhere.
    void sizeSheetDrive_data()
    {
        // Drives are counted 0 for A:, 1 for C:, 2 for D: and so on up to 5.
        QTest::addColumn<QString>("page");
        QTest::addColumn<qint64>("edited");
        QTest::addColumn<int>("drive");
        // The edited drive is 3 here and must be ignored.
        QTest::newRow("floppy") << "DrvFloppy" << qint64(3) << 0;
        QTest::newRow("hard disk, D:") << "DrvHdd" << qint64(2) << 2;
        QTest::newRow("CD-ROM, fourth drive") << "DrvCDROM" << qint64(5) << 5;
        QTest::newRow("letter case") << "drvcdrom" << qint64(3) << 3;
        // 5 is the last valid drive, as the fourth-drive row shows; 6 is the first one beyond and
        // gives C:.
        QTest::newRow("CD-ROM, drive out of range") << "DrvCDROM" << qint64(6) << 1;
        QTest::newRow("hard disk, negative drive") << "DrvHdd" << qint64(-1) << 1;
        QTest::newRow("display page") << "Display" << qint64(2) << 1;
        // The edited drive is 0 here, yet the answer is C:, so without a matching page the edited
        // drive is not consulted.
        QTest::newRow("no page") << "" << qint64(0) << 1;
    }
    void sizeSheetDrive()
    {
        QFETCH(QString, page);
        QFETCH(qint64, edited);
        QFETCH(int, drive);
        QCOMPARE(menus::sizeSheetDrive(page, edited), drive);
    }

    void folderToReveal_data()
    {
        // The list is given by name and resolved by mvtest::listNamed; an empty folder means there
        // is nothing to reveal.
        QTest::addColumn<QString>("list");
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<qint64>("driveCKind");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("folder");
        // Kind 5 has no meaning for a user's game: the folder comes back all the same, because the
        // kind counts for included games only.
        QTest::newRow("user's game: its drive C") << "User's Games" << qint64(14) << qint64(5) << ""
                                                  << "~/Games/Keen";
        QTest::newRow("user's list, nothing selected")
            << "User's Games" << qint64(0) << qint64(0) << ""
            << "";
        // Kind 0 takes the path of slot 0, the base folder, and kind 1 in the next row takes the
        // game's own. Another kind, such as 2, gives no folder although slot 8 has a path.
        QTest::newRow("included game on the base folder")
            << "Games included" << qint64(8) << qint64(0) << ""
            << "~/DOS";
        QTest::newRow("included game with its own folder")
            << "Games included" << qint64(8) << qint64(1) << ""
            << "~/Included/Eight";
        QTest::newRow("included game of another kind")
            << "Games included" << qint64(8) << qint64(2) << ""
            << "";
        // PathToConfigurations already ends in a slash here, and the result must not hold two.
        QTest::newRow("profile: one separator")
            << "Application Support" << qint64(0) << qint64(0) << "Keen"
            << "/data/Configurations/Keen";
        // Slot 14 has a folder, but the drop area has no selected game to use it for.
        QTest::newRow("drop area") << "Drag/Drop" << qint64(14) << qint64(0) << ""
                                   << "";
    }

    void folderToReveal()
    {
        QFETCH(QString, list);
        QFETCH(qint64, slot);
        QFETCH(qint64, driveCKind);
        QFETCH(QString, profile);
        QFETCH(QString, folder);
        MenuSnapshot view;
        // Resets App, so it has to come before the paths below are set.
        baseState(App, view);
        App.CurrentSelList = mvtest::listNamed(list);
        App.PathToConfigurations = QStringLiteral("/data/Configurations/");
        App.Games[0].Drivepathes[1] = QStringLiteral("~/DOS");
        App.Games[14].Drivepathes[1] = QStringLiteral("~/Games/Keen");
        App.Games[8].Drivepathes[1] = QStringLiteral("~/Included/Eight");
        App.Games[8].MntFldrOrFileAsDriveC = driveCKind;
        App.Games[14].MntFldrOrFileAsDriveC = driveCKind;
        QString expected = folder;
        // Stored paths may begin with "~", but the result must be expanded. mid(1) drops just the
        // tilde, so "~/DOS" becomes the home path followed by "/DOS".
        if (expected.startsWith(QLatin1String("~/")))
            expected = QDir::homePath() + expected.mid(1);
        QCOMPARE(menus::folderToReveal(App, slot, profile), expected);
    }

    void aboutSentence_data()
    {
        // Version texts lack the leading "0.", as they do in App.dosboxversion; an empty sentence
        // means there is nothing to show.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("sentence");
        // Ends in a full stop already, which the sentence must not double; the credits without one
        // get it added.
        const QString debian = QStringLiteral("copyright 2002-2019 DOSBox Team.");
        QTest::newRow("Debian's DOSBox")
            << "DOSBox" << debian << "74-3"
            << ""
            << "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.";
        // The credit's first letter is lowered because it follows a comma, and the missing full
        // stop is added.
        QTest::newRow("capital credit")
            << "DOSBox"
            << "Copyright 2002-2010 The DOSBox Team"
            << "74"
            << ""
            << "DOSBox version 0.74, copyright 2002-2010 The DOSBox Team.";
        QTest::newRow("A glide wrapper") << "DOSBox"
                                         << "DOSBox Glide Wrapper by someone"
                                         << "74"
                                         << ""
                                         << "DOSBox version 0.74, DOSBox Glide Wrapper by someone.";
        QTest::newRow("B staging") << "Staging2"
                                   << "DOSBox Staging team"
                                   << "80.1"
                                   << ""
                                   << "DOSBox Staging version 0.80.1, DOSBox Staging team.";
        // A build tag takes the place of the version number: 0.74 does not appear in these rows.
        QTest::newRow("C MB6") << "DOSBox" << debian << "74"
                               << "MB6"
                               << "DOSBox version MB6, copyright 2002-2019 DOSBox Team.";
        QTest::newRow("C SVN") << "DOSBox" << debian << "74"
                               << "SVN"
                               << "DOSBox version SVN, copyright 2002-2019 DOSBox Team.";
        QTest::newRow("C sdl2") << "DOSBox" << debian << "74"
                                << "sdl2"
                                << "DOSBox version SVN(sdl2), copyright 2002-2019 DOSBox Team.";
        // 75 is above the latestVersion of 74 set in aboutSentence(), so the wrapper's build is
        // called SVN instead of 0.75.
        QTest::newRow("C wrapper newer") << "DOSBoxWrapper" << debian << "75"
                                         << ""
                                         << "DOSBox version SVN, copyright 2002-2019 DOSBox Team.";
        // DBGL and Boxer put their own version first and leave out the credit.
        QTest::newRow("C DBGL") << "DBGL" << debian << "74"
                                << ""
                                << "Version of DBGL: 0.96 (DOSBox 0.74)";
        QTest::newRow("D Boxer by variant") << "Boxer"
                                            << "Copyright someone"
                                            << ""
                                            << ""
                                            << "Version of Boxer: 1.4.0";
        // The sentence has a fixed credit of its own, so an empty one does not suppress it as it
        // does for plain DOSBox.
        QTest::newRow("E Vadi") << "Vadi"
                                << ""
                                << "74"
                                << ""
                                << "DOSBox SVN-Vadi, DOSBox is copyright of its authors and is "
                                   "licensed under the GNU GPL.";
        // A version that starts with a year is written as it is, while "83.25" in the next row
        // gets the "0." in front.
        QTest::newRow("E DOSBox-X by year") << "DbxExec"
                                            << "Copyright X"
                                            << "2022.08.0"
                                            << ""
                                            << "DOSBox-X 2022.08.0, Copyright X.";
        QTest::newRow("E DOSBox-X 0.83") << "DbxExec"
                                         << "Copyright X"
                                         << "83.25"
                                         << ""
                                         << "DOSBox-X 0.83.25, Copyright X.";
        QTest::newRow("empty credit") << "DOSBox"
                                      << ""
                                      << "74"
                                      << ""
                                      << "";
        // A credit of nothing but a line break counts as no credit.
        QTest::newRow("odd credit") << "DOSBox"
                                    << "\n"
                                    << ""
                                    << ""
                                    << "";
    }

    void aboutSentence()
    {
        QFETCH(QString, variant);
        QFETCH(QString, copyright);
        QFETCH(QString, version);
        QFETCH(QString, tag);
        QFETCH(QString, sentence);
        menus::EmulatorAboutFacts f;
        f.variant = core::parseVariant(variant);
        f.copyright = copyright;
        f.version = version;
        f.buildTag = core::parseBuildTag(tag);
        // The same three facts serve all rows: 74 is the limit for "newer", "96" is written as
        // 0.96 and "140" as 1.4.0.
        f.latestVersion = 74;
        f.dbglVersion = QStringLiteral("96");
        f.boxerVersion = QStringLiteral("140");
        QCOMPARE(menus::emulatorAboutSentence(f), sentence);
    }

    // "About DOSBox": an old DOSBox and a variant whose path is not set get a message only.
    void aboutDosboxShows_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("pathSet"); // the App path member given a value
        QTest::addColumn<QString>("message"); // empty: the window
        const QString unsure = QStringLiteral(" (Version not recognized for certain.)");
        QTest::newRow("DOSBox 0.70") << "DOSBox" << 70LL << "PathToDosbox"
                                     << "DOSBox 0.70";
        // The old version is judged before the path: its message comes without the remark about
        // the uncertain version.
        QTest::newRow("DOSBox 0.65, no path") << "DOSBox" << 65LL << ""
                                              << "DOSBox 0.65";
        QTest::newRow("DOSBox 0.71 in DBGL") << "DBGL" << 71LL << ""
                                             << "DOSBox 0.71";
        QTest::newRow("DOSBox 0.74") << "DOSBox" << 74LL << "PathToDosbox"
                                     << "";
        QTest::newRow("DOSBox 0.74, no path") << "DOSBox" << 74LL << ""
                                              << "DOSBox" + unsure;
        // PathToDosbox is set, but it is not this variant's path and so does not count.
        QTest::newRow("DOSBox-X, no path") << "DbxApp" << 2023LL << "PathToDosbox"
                                           << "DOSBox-X" + unsure;
        QTest::newRow("DOSBox-X executable") << "DbxExec" << 2023LL << "PathToDbx"
                                             << "";
        QTest::newRow("DOSBoxLove, no path") << "DbLv" << 74LL << "PathToDosbox"
                                             << "DOSBoxLove" + unsure;
        QTest::newRow("Staging with its path") << "Staging" << 80LL << "PathToStaging"
                                               << "";
        QTest::newRow("Staging, no path") << "Staging" << 80LL << "PathToDosbox"
                                          << "DOSBox Staging" + unsure;
        // Boxer and Vadi open the window even when no path is set.
        QTest::newRow("Boxer, no path") << "Boxer" << 74LL << ""
                                        << "";
        QTest::newRow("Vadi, no path") << "Vadi" << 74LL << ""
                                       << "";
    }
    void aboutDosboxShows()
    {
        QFETCH(QString, variant);
        QFETCH(qint64, vv);
        QFETCH(QString, pathSet);
        QFETCH(QString, message);
        // A local state instead of the global App: nothing to reset, and all paths start out
        // unset.
        AppState app;
        app.CurrentDOSbName = core::parseVariant(variant);
        app.vv = vv;
        app.dosboxversion[1] = QString::number(vv);
        // The test makes no file here; a path that is set has to be enough.
        const QString path = QStringLiteral("/usr/bin/emulator");
        if (pathSet == QLatin1String("PathToDosbox"))
            app.PathToDosbox = path;
        else if (pathSet == QLatin1String("PathToDbx"))
            app.PathToDbx = path;
        else if (pathSet == QLatin1String("PathToStaging"))
            app.PathToStaging = path;
        const menus::EmulatorAboutShown shown = menus::emulatorAboutShown(app);
        // Exactly one of the two is shown: the window, or a message that is not empty.
        QCOMPARE(shown.window, message.isEmpty());
        QCOMPARE(shown.message, message);
    }

    void boxerVersions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("written");
        // Two digits follow "0."; with three, each digit becomes a part of its own.
        QTest::newRow("85") << "85"
                            << "0.85";
        QTest::newRow("90") << "90"
                            << "0.90";
        // An exception to the three-part form: 100 is written 1.0 and not 1.0.0, while 140 keeps
        // its final zero.
        QTest::newRow("100") << "100"
                             << "1.0";
        QTest::newRow("140") << "140"
                             << "1.4.0";
        QTest::newRow("132") << "132"
                             << "1.3.2";
        // A code that is no number is passed through unchanged.
        QTest::newRow("odd") << "x1"
                             << "x1";
    }

    void boxerVersions()
    {
        QFETCH(QString, code);
        QFETCH(QString, written);
        QCOMPARE(menus::boxerVersionWritten(code), written);
    }

    void unsetTextSizes()
    {
        // Zero means unset and becomes 12, in place. Other values stay, even 1000: no upper limit
        // is applied here.
        std::array<qint64, 4> sizes {0, 14, 1000, 0};
        menus::fillUnsetTextSizes(sizes);
        QCOMPARE(sizes, (std::array<qint64, 4> {12, 14, 1000, 12}));
    }

    // The Help menu's page is written as a file the browser opens: into the data folder's help
    // folder unless another is named, the folder made when it is missing, and an older page (one
    // of an earlier version) replaced whole.
    void helpPageFile_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("olderPage");
        QTest::newRow("data folder, first time") << false << false;
        QTest::newRow("data folder, over an older page") << false << true;
        QTest::newRow("named folder") << true << false;
    }
    void helpPageFile()
    {
        QFETCH(bool, named);
        QFETCH(bool, olderPage);
        resetAppForTesting();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The folder does not exist yet, so the first-time row needs both Support and Help to be
        // made. All of it lies in the temporary folder, which is deleted with dir.
        App.PathToAppSupport = dir.filePath(QStringLiteral("Support"));
        const QString folder = named ? dir.filePath(QStringLiteral("Elsewhere/Help"))
                                     : App.PathToAppSupport + QStringLiteral("/Help");
        const QString page = folder + QStringLiteral("/index.html");
        if (olderPage) {
            QVERIFY(QDir().mkpath(folder));
            // Goes out of scope at the end of this block, which closes and flushes the file before
            // writeHelpPage() replaces it.
            QFile older(page);
            QVERIFY(older.open(QIODevice::WriteOnly));
            // If the new page is the shorter one, writing over these bytes without truncating
            // would leave a tail of "x", and the comparison with helpPageHtml() would fail.
            older.write(QByteArray(100000, 'x'));
        }
        const core::SaveResult written
            = named ? menus::writeHelpPage(folder) : menus::writeHelpPage();
        QVERIFY2(written.ok(), qPrintable(written.detail()));
        QCOMPARE(written.path, page);
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), menus::helpPageHtml());
        // True exactly when no folder was named: a page written elsewhere must not leave a copy in
        // the data folder.
        QCOMPARE(QFile::exists(App.PathToAppSupport + QStringLiteral("/Help/index.html")), !named);
    }

    void emulatorIcon_data()
    {
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("icon");
        QTest::newRow("Debian") << "copyright 2002-2019 DOSBox Team."
                                << "DOSBox"
                                << "dosbox";
        // The DOSBox variant alone gives no icon; it takes the credit text of the row above.
        QTest::newRow("no marker") << ""
                                   << "DOSBox"
                                   << "";
        // The credit matches plain DOSBox, but the variant wins.
        QTest::newRow("staging over the marker") << "The DOSBox Team"
                                                 << "Staging"
                                                 << "staging";
        // Here and for DOSBox-X the variant is enough, with no credit at all.
        QTest::newRow("Boxer by variant") << ""
                                          << "Boxer"
                                          << "boxer";
        QTest::newRow("DOSBox-X") << ""
                                  << "DbxApp"
                                  << "dosbox-x";
    }

    void emulatorIcon()
    {
        QFETCH(QString, copyright);
        QFETCH(QString, variant);
        QFETCH(QString, icon);
        QCOMPARE(menus::emulatorIconName(copyright, core::parseVariant(variant)), icon);
    }
};

// The .moc include after it is needed because a Q_OBJECT class is declared in a .cpp file: its
// meta-object code has to be compiled here, after the class.
MV_TEST_MAIN(TestMenuRules)
#include "tst_menurules.moc"
