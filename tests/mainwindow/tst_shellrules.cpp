// The main window's frame rules without a window: toolbar enabling, the title, the decisions of
// the one-second tick, the text size of the lists, the Drives menu's size items, the run item and
// the wait before a run's emulator is brought forward.

#include <limits>

#include <QTest>

#include "common/ListNames.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/TextSizes.h"
#include "data/RepairState.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/ShellRules.h"

using namespace mainwindow;

namespace {

// The display names serve as keys: a data row holds one, and mvtest::listNamed turns it into the
// list value the rules take. An empty name stands for the state before a list has been chosen.
const QString kUsers = QStringLiteral("User's Games");
const QString kIncluded = QStringLiteral("Games included");
const QString kToolbox = QStringLiteral("Toolbox");
const QString kAppSupport = QStringLiteral("Application Support");
const QString kDragDrop = QStringLiteral("Drag/Drop");
// A marker text that no rule produces. It replaces a missing title in the title test, and it is
// put into App.ShowRunMenuText beforehand in the run item test, so a value that was left alone can
// be told from one that was set to empty.
const QString kUnchanged = QStringLiteral("<unchanged>");

// Slot 0 the standard profile, the Toolbox in 1-5 (slot 3 the graphics drivers), included games
// in 6-13 and three user's games: "Sample Game", an untitled one and "Keen".
void fillLibrary()
{
    // App is global and the tests write to it freely, so both resets have to come before the
    // library is filled. Done afterwards, they would wipe the slots; left out, a favourite or flag
    // from one row would carry into the next.
    resetAppForTesting();
    data::resetRepairStateForTesting();
    // Twenty slots give indexes 0 to 19. Slots 1 to 16 are games, which matches NumberOfGames, and
    // 17 to 19 are spare. Rows that use slot 500 are therefore well past the end of the array.
    App.Games.resize(20);
    App.NumberOfGames = 16;
    App.MaxNumberOfGames = 19;
    // This gives "Tool 1" to "Tool 5", and slots 3 and 4 are then retitled, so the loop has to run
    // first. The expected texts "Remove Tool 2…" and "Run 'Tool 2'" depend on slot 2 keeping its
    // title.
    for (qint64 slot = 1; slot <= 5; ++slot)
        slotAt(slot).GameTitle = QStringLiteral("Tool %1").arg(slot);
    slotAt(3).GameTitle = QStringLiteral("S3 Graphic drivers");
    // The entry that cannot run is known by its slot, not by a title another entry may carry.
    slotAt(4).GameTitle = QStringLiteral("S3 Graphic drivers");
    slotAt(6).GameTitle = QStringLiteral("Included A");
    // Slot 15 is skipped on purpose between these two titles: it is the untitled user's game that
    // the title and run item rows select.
    slotAt(14).GameTitle = QStringLiteral("Sample Game");
    slotAt(16).GameTitle = QStringLiteral("Keen");
    // With an emulator set, an ordinary tick has no reason to raise the notice about a missing
    // one. The test of that notice switches this value itself.
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
}

// For the rules that read the list from App, such as longWindowTitle, tickDecisions and
// setRunMenuText. toolbarEnabling and textSizeControlsEnabled take the list as an argument and do
// not need it.
void showListNamed(const QString &name)
{
    App.CurrentSelList = mvtest::listNamed(name);
}

// -1 for "no value" (the control keeps its state), else 0 or 1.
int tristate(const std::optional<bool> &value)
{
    // The optional is read only when it holds a value. The int result lets one table column carry
    // all three outcomes: true gives 1, false gives 0 and no value gives -1.
    return value ? int(*value) : -1;
}

} // namespace

// Most tests are a pair: the _data slot fills a table and the slot of the same name runs once for
// each row. Two calls recur for the tick: tickDecisions works out the answers and leaves App
// alone, while takeTick also carries out the tick's own changes to App, such as emptying a message
// or moving the counter. Tests that check what a tick leaves behind need takeTick.
class TestShellRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so rows can
    // change App without tidying up and do not depend on their order.
    void init() { fillLibrary(); }

    void toolbarEnablingFollowsTheListShown_data();
    void toolbarEnablingFollowsTheListShown();
    void keyboardAndNetworkByVersion()
    {
        // Of the versions tried only 65 is refused. Its neighbours 64 and 66 are tried below, so a
        // comparison such as "65 and later" or "up to 65" would fail.
        QVERIFY(!keyboardAndNetworkOffered(65));
        for (qint64 vv : {0, 64, 66, 74})
            QVERIFY(keyboardAndNetworkOffered(vv));
    }

    void longTitleNamesTheGameOrPane_data();
    void longTitleNamesTheGameOrPane();
    void titleFlagsFollowLongAndShortTitle();

    void infoButtonsFollowThePageShown_data();
    void infoButtonsFollowThePageShown();
    void removeButtonAndItsToolTip_data();
    void removeButtonAndItsToolTip();
    void iconsButtonByList_data();
    void iconsButtonByList();
    void copyButtonHiddenOffTheInfoAndDrivePages_data();
    void copyButtonHiddenOffTheInfoAndDrivePages();
    void pendingMessageIsTakenOnce_data();
    void pendingMessageIsTakenOnce();
    void longTitleRefreshedOnlyWhileNoRunOrMinimiseHoldsIt_data();
    void longTitleRefreshedOnlyWhileNoRunOrMinimiseHoldsIt();
    void noEmulatorNoticeOncePerProgramRun();
    void ramDiskCounterRunsRoundTwelveTicks();
    void tickMakesTheCurrentGameTheEditedOne();
    void tickRemovesNoRowAndChangesNoGame();

    void bringToFrontDelay_data();
    void bringToFrontDelay();

    void textSizeSteps_data();
    void textSizeSteps();
    void textSizeClicksWalkTheSixSteps();
    void storedTextSize_data();
    void storedTextSize();
    void textSizeControlsEnabling_data();
    void textSizeControlsEnabling();

    void driveSizeMenuItems_data();
    void driveSizeMenuItems();
    void runMenuItem_data();
    void runMenuItem();
};

void TestShellRules::toolbarEnablingFollowsTheListShown_data()
{
    // The column names and types have to match the QFETCH lines of the test. "favourite" is the
    // slot to mark, "state" a ToolbarState as an int, and "favourites" the expected button in the
    // form tristate gives, where -1 means the button keeps its state.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<qint64>("favourite");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("favourites");

    const int on = int(ToolbarState::On);
    const int noNet = int(ToolbarState::OnWithoutNetwork);
    const int off = int(ToolbarState::Off);
    const qint64 none = -1;
    QTest::newRow("user's games, none") << kUsers << 0 << true << none << off << -1;
    QTest::newRow("user's games, one row") << kUsers << 1 << true << qint64(16) << on << 1;
    // A list with no favourite has nothing to filter by.
    QTest::newRow("user's games, no favourite") << kUsers << 1 << true << none << on << 0;
    // Slot 6 is an included game, outside the user's slots 14 to 16. The button is expected to be
    // off (0), so a favourite counts only when it belongs to the list shown.
    QTest::newRow("user's games, a favourite of another list")
        << kUsers << 1 << true << qint64(6) << on << 0;
    // Only the rows count for the user's list.
    QTest::newRow("user's games, rows, list disabled")
        << kUsers << 3 << false << qint64(14) << on << 1;
    QTest::newRow("user's games, other letter case")
        << QStringLiteral("USER'S GAMES") << 2 << true << qint64(14) << on << 1;
    QTest::newRow("Toolbox enabled") << kToolbox << 5 << true << qint64(2) << noNet << 1;
    QTest::newRow("Toolbox enabled, no favourite") << kToolbox << 5 << true << none << noNet << 0;
    // Disabled differs from having no favourite: the button gets no value (-1) here, where the row
    // above expects an explicit 0.
    QTest::newRow("Toolbox disabled") << kToolbox << 5 << false << qint64(2) << off << -1;
    // Only the enabled state counts for the program's own lists.
    QTest::newRow("included, enabled, no rows")
        << kIncluded << 0 << true << qint64(6) << noNet << 1;
    QTest::newRow("included, disabled, rows") << kIncluded << 8 << false << qint64(6) << off << -1;
    QTest::newRow("Application Support") << kAppSupport << 4 << true << qint64(14) << off << -1;
    QTest::newRow("drop area") << kDragDrop << 4 << true << qint64(14) << off << -1;
    QTest::newRow("no list yet") << QString() << 4 << true << qint64(14) << off << -1;
}

void TestShellRules::toolbarEnablingFollowsTheListShown()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    QFETCH(bool, listEnabled);
    QFETCH(qint64, favourite);
    QFETCH(int, state);
    QFETCH(int, favourites);
    // The value -1 means that no slot is marked, and it must not reach slotAt as an index.
    if (favourite >= 0)
        slotAt(favourite).isfavorite = true;

    // The emulator's version does not matter: the keyboard and network items follow the table.
    App.vv = 65;
    const ToolbarEnabling result = toolbarEnabling(mvtest::listNamed(list), {rows, listEnabled});
    QCOMPARE(int(result.state), state);
    QCOMPARE(tristate(result.favouritesButton), favourites);
    // The info button is on in both of the states that are not Off, with or without the network
    // item.
    const bool on = ToolbarState(state) != ToolbarState::Off;
    QCOMPARE(result.infoButton, on);
    // The network page is the one exception among the pages. For the enabled Toolbox the state is
    // OnWithoutNetwork, so each other page is expected on and Network off; for the user's list
    // with rows the state is On and Network is on as well.
    for (const ShellPageEntry &entry : shellPages()) {
        const bool expected
            = entry.page == ShellPage::Network ? ToolbarState(state) == ToolbarState::On : on;
        // The item's name is the failure message, since a plain QVERIFY in a loop would not say
        // which page was wrong.
        QVERIFY2(result.isEnabled(entry.page) == expected, entry.item);
    }
}

void TestShellRules::longTitleNamesTheGameOrPane_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QString>("profileProgram");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("toolbar");

    // Slot 14 has a title, yet with no rows shown the title is the bare program name and the
    // toolbar gets 0. The row count decides before the selected game does.
    QTest::newRow("user's games, none")
        << kUsers << 0 << qint64(14) << QString() << QStringLiteral("Morvalinth") << 0;
    QTest::newRow("a game selected") << kUsers << 3 << qint64(14) << QString()
                                     << QStringLiteral("Morvalinth (Sample Game)") << 1;
    QTest::newRow("an untitled game")
        << kUsers << 3 << qint64(15) << QString() << QStringLiteral("Morvalinth") << 1;
    // The standard profile is named by its program file, not its title.
    QTest::newRow("standard profile with a program")
        << kIncluded << 8 << qint64(0) << QStringLiteral("GAME.EXE")
        << QStringLiteral("Morvalinth (GAME.EXE)") << 1;
    QTest::newRow("standard profile without a program")
        << kToolbox << 5 << qint64(0) << QString() << QStringLiteral("Morvalinth") << 1;
    QTest::newRow("a Toolbox entry") << kToolbox << 5 << qint64(3) << QString()
                                     << QStringLiteral("Morvalinth (S3 Graphic drivers)") << 1;
    // A slot the arrays do not have names nothing rather than failing.
    QTest::newRow("slot beyond the games")
        << kUsers << 3 << qint64(500) << QString() << QStringLiteral("Morvalinth") << 1;
    // The pane's name in the title depends on the platform, so the expected text does too. The
    // toolbar value is -1 on both: the title rule leaves the toolbar as it is for this view.
    QTest::newRow("Application Support")
        << kAppSupport << 3 << qint64(14) << QString()
#ifdef Q_OS_MACOS
        << QStringLiteral("Morvalinth (Application Support)") << -1;
#else
        << QStringLiteral("Morvalinth (Data folder)") << -1;
#endif
    QTest::newRow("drop area") << kDragDrop << 0 << qint64(14) << QString()
                               << QStringLiteral("Morvalinth") << -1;
    // Neither optional holds a value here, so the caller keeps both the title and the toolbar it
    // has.
    QTest::newRow("no list yet") << QString() << 3 << qint64(14) << QString() << kUnchanged << -1;
}

void TestShellRules::longTitleNamesTheGameOrPane()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    QFETCH(qint64, slot);
    QFETCH(QString, profileProgram);
    QFETCH(QString, title);
    QFETCH(int, toolbar);

    showListNamed(list);
    App.CurrentSelGame = slot;
    // Slot 0 gets a program file and a title that differ. If the rule used the title for the
    // standard profile, the rows for slot 0 would show "Standard profile" and fail.
    slotAt(0).GameExefile = profileProgram;
    slotAt(0).GameTitle = QStringLiteral("Standard profile");
    // Only the row count is passed in. The list and the game come from App, so both have to be set
    // before this call.
    const WindowTitle result = longWindowTitle(rows);
    QCOMPARE(result.title.value_or(kUnchanged), title);
    QCOMPARE(tristate(result.toolbarEnabled), toolbar);
}

void TestShellRules::titleFlagsFollowLongAndShortTitle()
{
    // Both flags start as true, so the checks below can pass only if recordLongTitle clears them.
    App.SetWndwTitelShortVar = true;
    App.Waitformaximize = true;
    recordLongTitle();
    QVERIFY(!App.SetWndwTitelShortVar);
    QVERIFY(!App.Waitformaximize);

    // Waitformaximize is false from the step before, so finding it true proves that
    // recordShortTitle set it. SetWndwTitelShortVar is raised first to show that the same call
    // does not clear it.
    App.SetWndwTitelShortVar = true;
    recordShortTitle();
    QVERIFY(App.Waitformaximize);
    QVERIFY(App.SetWndwTitelShortVar);
    QCOMPARE(QString::fromLatin1(kShortWindowTitle), QStringLiteral("Morvalinth"));
}

void TestShellRules::infoButtonsFollowThePageShown_data()
{
    // The two results follow different rules. The info button needs another page than "Gameinfo"
    // and a game to show; the game info button needs the "Gameinfo" page together with the user's
    // list.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("infoEnabled");
    QTest::addColumn<bool>("gameInfoShown");

    QTest::newRow("info page, user's games") << "Gameinfo" << kUsers << 3 << false << true;
    QTest::newRow("info page, Toolbox") << "Gameinfo" << kToolbox << 5 << false << false;
    QTest::newRow("info page, included") << "Gameinfo" << kIncluded << 8 << false << false;
    QTest::newRow("display page, user's games") << "Display" << kUsers << 3 << true << false;
    QTest::newRow("mixer page, Toolbox") << "MixerMainWndw" << kToolbox << 5 << true << false;
    // No game to show: the info button stays off like the toolbar's info item.
    QTest::newRow("display page, no user's games") << "Display" << kUsers << 0 << false << false;
    QTest::newRow("display page, drop area") << "Display" << kDragDrop << 0 << false << false;
}

void TestShellRules::infoButtonsFollowThePageShown()
{
    QFETCH(QString, page);
    QFETCH(QString, list);
    QFETCH(int, rows);
    QFETCH(bool, infoEnabled);
    QFETCH(bool, gameInfoShown);

    App.CurrentToolbarStr = page;
    showListNamed(list);
    // The inner braces fill the first member of TickInputs, the list shown, with its row count and
    // enabled state. The other inputs keep their defaults.
    const TickDecisions result = tickDecisions({{rows, true}});
    // Of use wherever its page is not shown, whether the list offers a game or not.
    QCOMPARE(result.infoButtonOfUse, page != QLatin1String("Gameinfo"));
    QCOMPARE(result.infoButtonEnabled, infoEnabled);
    QCOMPARE(result.gameInfoButtonShown, gameInfoShown);
}

void TestShellRules::removeButtonAndItsToolTip_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");

    // The state before the tick is the opposite of the one expected, here and in the row without
    // games, so the user's list is seen to set the button both ways and not just to keep it.
    QTest::newRow("user's game") << kUsers << 3 << false << qint64(14) << true
                                 << QStringLiteral("Remove Sample Game\u2026");
    // The standard profile gets the fixed text, not a "Remove …" text with a name in it.
    QTest::newRow("standard profile")
        << kUsers << 3 << false << qint64(0) << true << QStringLiteral("&Delete");
    // A disabled button has an empty tool tip, whichever list is shown.
    QTest::newRow("no user's games") << kUsers << 0 << true << qint64(0) << false << QString();
    // The other lists leave the button as the left bar set it; the tool tip follows that state.
    QTest::newRow("Toolbox, left disabled")
        << kToolbox << 5 << false << qint64(2) << false << QString();
    QTest::newRow("Toolbox, left enabled")
        << kToolbox << 5 << true << qint64(2) << true << QStringLiteral("Remove Tool 2\u2026");
}

void TestShellRules::removeButtonAndItsToolTip()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    QFETCH(bool, enabledBefore);
    QFETCH(qint64, slot);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);

    showListNamed(list);
    App.CurrentSelGame = slot;
    TickInputs inputs;
    inputs.shown = {rows, true};
    inputs.removeButtonEnabled = enabledBefore;
    // Called after both the list and the selected game are set in App, as the tool tip takes its
    // name from the selected slot.
    const TickDecisions result = takeTick(inputs);
    QCOMPARE(result.removeButtonEnabled, enabled);
    QCOMPARE(result.removeButtonToolTip, toolTip);
}

void TestShellRules::iconsButtonByList_data()
{
    QTest::addColumn<qint64>("list");
    QTest::addColumn<bool>("iconsAvailable");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("included, icons") << qint64(IncludedGamesList) << true << true;
    QTest::newRow("included, no icons") << qint64(IncludedGamesList) << false << false;
    QTest::newRow("Toolbox, icons") << qint64(ToolboxList) << true << true;
    QTest::newRow("Toolbox, no icons") << qint64(ToolboxList) << false << false;
    // The user's list keeps the button on without icons, unlike the other two games lists, which
    // need them.
    QTest::newRow("user's games, no icons") << qint64(UsersGamesList) << false << true;
    QTest::newRow("Application Support") << qint64(AppSupportList) << true << false;
    QTest::newRow("drop area") << qint64(DragDropList) << true << false;
}

void TestShellRules::iconsButtonByList()
{
    QFETCH(qint64, list);
    QFETCH(bool, iconsAvailable);
    QFETCH(bool, enabled);

    // The table holds list numbers because the icon flags below are indexed by them. The number is
    // turned into a list, its name and back again so that the common helper can be used.
    showListNamed(mvtest::listName(core::listNumbered(list)));
    // Each flag first gets the opposite value and then only the tested list's own flag is set. A
    // rule that read another list's flag would give the wrong answer in the included games and
    // Toolbox rows.
    App.GameIcoisAvailable.fill(!iconsAvailable);
    if (list < 3)
        App.GameIcoisAvailable[std::size_t(list)] = iconsAvailable;
    QCOMPARE(tickDecisions({{3, true}}).iconsButtonEnabled, enabled);
}

void TestShellRules::copyButtonHiddenOffTheInfoAndDrivePages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("hidden");

    // The rows come from the program's own page table, so a page added there is tested without a
    // change here. It is expected to hide the button unless it is also named in the condition
    // below.
    for (const ShellPageEntry &entry : shellPages()) {
        const bool kept = entry.page == ShellPage::GameInfo || entry.page == ShellPage::Floppy
            || entry.page == ShellPage::HardDisk || entry.page == ShellPage::CdRom;
        // The row is labelled with the item's name, but the value is the page identifier, the form
        // that App.CurrentToolbarStr holds.
        QTest::newRow(entry.item) << shellPageIdentifier(entry.page) << !kept;
    }
    QTest::newRow("mixer after its fill") << "MixerMainWndw" << true;
    QTest::newRow("no page yet") << QString() << true;
}

void TestShellRules::copyButtonHiddenOffTheInfoAndDrivePages()
{
    QFETCH(QString, page);
    QFETCH(bool, hidden);

    App.CurrentToolbarStr = page;
    showListNamed(kToolbox);
    QCOMPARE(tickDecisions({{5, true}}).hideCopyFilesButton, hidden);
}

void TestShellRules::pendingMessageIsTakenOnce_data()
{
    // "shown" is what the first tick hands out and "left" is what then remains in App.ErrMsgVar.
    // Plain literals in the rows are stored as QString, which is why the columns have that type.
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");

    QTest::newRow("none") << QString() << QString() << QString();
    QTest::newRow("launcher's failure") << "DOSBox cannot be found."
                                        << "DOSBox cannot be found." << QString();
    // The running notice belongs to the sheet that set it.
    QTest::newRow("running notice")
        << "DOSBox is currently running." << QString() << "DOSBox is currently running.";
    // The running notice is recognised whatever its letter case, and its text stays exactly as it
    // was.
    QTest::newRow("running notice, other case")
        << "dosbox is currently running." << QString() << "dosbox is currently running.";
}

void TestShellRules::pendingMessageIsTakenOnce()
{
    QFETCH(QString, pending);
    QFETCH(QString, shown);
    QFETCH(QString, left);

    App.ErrMsgVar = pending;
    QCOMPARE(takeTick({}).pendingMessage, shown);
    QCOMPARE(App.ErrMsgVar, left);
    // A second tick has nothing to hand out in any row: the message was either taken by the first
    // tick or is the running notice, which a tick passes over.
    QVERIFY(takeTick({}).pendingMessage.isEmpty());
}

void TestShellRules::longTitleRefreshedOnlyWhileNoRunOrMinimiseHoldsIt_data()
{
    QTest::addColumn<bool>("runAskedShortTitle");
    QTest::addColumn<bool>("mvminimize");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("refresh");

    QTest::newRow("plain") << false << false << false << true;
    // The short title asked for by a run is enough to stop the refresh. The next row has the
    // window not minimised and the refresh is still off.
    QTest::newRow("run asked, minimise preferred") << true << true << true << false;
    QTest::newRow("run asked, no minimise preferred") << true << false << false << false;
    // Minimised by the user: the short title stays until the window comes back.
    QTest::newRow("minimised by the user") << false << false << true << false;
}

void TestShellRules::longTitleRefreshedOnlyWhileNoRunOrMinimiseHoldsIt()
{
    QFETCH(bool, runAskedShortTitle);
    QFETCH(bool, mvminimize);
    QFETCH(bool, minimised);
    QFETCH(bool, refresh);

    App.SetWndwTitelShortVar = runAskedShortTitle;
    App.mvminimize = mvminimize;
    // The flag and the window state get the same value, so the rows cover only the cases in which
    // App and the window agree.
    App.Waitformaximize = minimised;
    TickInputs inputs;
    inputs.windowMinimised = minimised;
    QCOMPARE(takeTick(inputs).refreshLongTitle, refresh);
    // The tick itself changes neither flag; giving the long title does.
    QCOMPARE(App.SetWndwTitelShortVar, runAskedShortTitle);
    QCOMPARE(App.Waitformaximize, minimised);
    // Whether to minimise at the start of a run follows the preference alone; the other two values
    // of the row do not affect it.
    QCOMPARE(minimiseAtRunStart(), mvminimize);
}

void TestShellRules::noEmulatorNoticeOncePerProgramRun()
{
    App.CurrentDOSbName = core::EmulatorVariant::None;
    // Three ticks follow that must stay silent, each for its own reason: this flag is set, a modal
    // dialog is open, or an emulator is present. None of them may use up the notice, because the
    // tick after them is still expected to show it.
    App.DasProgrammStartet = true;
    QVERIFY(!takeTick({}).showNoEmulatorNotice);
    App.DasProgrammStartet = false;

    TickInputs overDialog;
    overDialog.modalOpen = true;
    QVERIFY(!takeTick(overDialog).showNoEmulatorNotice);

    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    QVERIFY(!takeTick({}).showNoEmulatorNotice);
    App.CurrentDOSbName = core::EmulatorVariant::None;

    // Deciding alone does not use the notice up.
    QVERIFY(tickDecisions({}).showNoEmulatorNotice);
    // This is the one tick that reports the notice. The decision just before it gave the same
    // answer without recording it, and the tick right after it stays silent.
    QVERIFY(takeTick({}).showNoEmulatorNotice);
    QVERIFY(!takeTick({}).showNoEmulatorNotice);

    // Set and emptied again: still not again in this program run.
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    takeTick({});
    App.CurrentDOSbName = core::EmulatorVariant::None;
    QVERIFY(!takeTick({}).showNoEmulatorNotice);

    const Notice notice = noEmulatorNoticeText();
    QCOMPARE(notice.text, QStringLiteral("No DOSBox application detected."));
    QVERIFY(notice.detail.contains(QStringLiteral("\n\nUsing Morvalinth Preferences window")));
}

void TestShellRules::ramDiskCounterRunsRoundTwelveTicks()
{
    App.CheckForRamDiskVar = 0;
    // Two full rounds are walked: ticks 1 to 11 give 1 to 11, tick 12 gives 0, tick 13 gives 1
    // again and tick 24 gives 0.
    for (int tick = 1; tick <= 24; ++tick) {
        takeTick({});
        QCOMPARE(App.CheckForRamDiskVar, qint64(tick % 12));
    }
    // Values outside the round are not counted on from: -7 becomes 0, not -6, and 1000 also
    // becomes 0 on the next tick.
    App.CheckForRamDiskVar = -7;
    takeTick({});
    QCOMPARE(App.CheckForRamDiskVar, qint64(0));
    App.CheckForRamDiskVar = 1000;
    takeTick({});
    QCOMPARE(App.CheckForRamDiskVar, qint64(0));
}

void TestShellRules::tickMakesTheCurrentGameTheEditedOne()
{
    App.CurrentSelGame = 16;
    App.csg = 14;
    // The decision leaves csg at 14, and only takeTick copies the selected game, 16, into it.
    tickDecisions({});
    QCOMPARE(App.csg, qint64(14));
    takeTick({});
    QCOMPARE(App.csg, qint64(16));
}

void TestShellRules::tickRemovesNoRowAndChangesNoGame()
{
    // Two games of one title at the end of the list stay, and nothing is marked unsaved.
    slotAt(15).GameTitle = QStringLiteral("Keen");
    // The user's list is shown with its last game selected, so the ticks run where the two entries
    // titled "Keen" stand side by side at the end.
    showListNamed(kUsers);
    App.CurrentSelGame = 16;
    App.GamesHasBeenSaved = true;
    // A full copy, not a reference, so that later changes to App.Games would show up in the
    // comparison.
    const std::vector<GameSlot> before = App.Games;
    for (int tick = 0; tick < 3; ++tick)
        takeTick({{3, true}, true});
    QCOMPARE(App.Games.size(), before.size());
    for (qint64 slot = 14; slot <= 16; ++slot)
        QCOMPARE(slotAt(slot).GameTitle, before[std::size_t(slot)].GameTitle);
    QCOMPARE(App.NumberOfGames, qint64(16));
    QCOMPARE(App.CurrentSelGame, qint64(16));
    QVERIFY(App.GamesHasBeenSaved);
}

void TestShellRules::bringToFrontDelay_data()
{
    QTest::addColumn<qint64>("runDelay");
    QTest::addColumn<int>("delay");

    // The wait is the run delay held to 0 to 60 seconds, plus one second, in milliseconds: 3 gives
    // 4000, -5 counts as 0 and gives 1000, and 61 counts as 60 and gives 61000.
    QTest::newRow("3 s") << qint64(3) << 4000;
    QTest::newRow("none") << qint64(0) << 1000;
    QTest::newRow("negative") << qint64(-5) << 1000;
    // The extreme values make sure the delay is limited before any arithmetic. Adding a second to
    // the largest qint64, or turning either extreme into milliseconds first, would overflow.
    QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << 1000;
    QTest::newRow("longest") << qint64(60) << 61000;
    QTest::newRow("beyond the longest") << qint64(61) << 61000;
    QTest::newRow("huge") << std::numeric_limits<qint64>::max() << 61000;
}

void TestShellRules::bringToFrontDelay()
{
    QFETCH(qint64, runDelay);
    QFETCH(int, delay);
    QCOMPARE(bringToFrontDelayMs(runDelay), delay);
}

void TestShellRules::textSizeSteps_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("position");
    QTest::addColumn<qint64>("smaller");
    QTest::addColumn<qint64>("larger");

    // At either end the step stays put: 12 has no smaller size and 36 no larger one, so the same
    // size comes back.
    QTest::newRow("12") << qint64(12) << 0 << qint64(12) << qint64(16);
    QTest::newRow("16") << qint64(16) << 1 << qint64(12) << qint64(18);
    QTest::newRow("18") << qint64(18) << 2 << qint64(16) << qint64(24);
    QTest::newRow("24") << qint64(24) << 3 << qint64(18) << qint64(30);
    QTest::newRow("30") << qint64(30) << 4 << qint64(24) << qint64(36);
    QTest::newRow("36") << qint64(36) << 5 << qint64(30) << qint64(36);
    // A size that is not one of the six has position -1 and is not moved to a neighbour: 14 stays
    // 14 in both directions.
    QTest::newRow("none of the six") << qint64(14) << -1 << qint64(14) << qint64(14);
    QTest::newRow("zero") << qint64(0) << -1 << qint64(0) << qint64(0);
}

void TestShellRules::textSizeSteps()
{
    QFETCH(qint64, size);
    QFETCH(int, position);
    QFETCH(qint64, smaller);
    QFETCH(qint64, larger);

    QCOMPARE(core::textSizePosition(size), position);
    // Only a size that was found may be used as an index, since -1 cast to std::size_t would
    // become a huge number.
    if (position >= 0)
        QCOMPARE(core::kTextSizes[std::size_t(position)], size);
    QCOMPARE(core::steppedTextSize(size, -1), smaller);
    QCOMPARE(core::steppedTextSize(size, 1), larger);
    QCOMPARE(core::steppedTextSize(size, 0), size);
}

void TestShellRules::textSizeClicksWalkTheSixSteps()
{
    qint64 size = 12;
    QList<qint64> seen;
    // Five clicks lead from 12 to 36. The sixth checks that a further click stays at 36 and does
    // not start again at 12.
    for (int click = 0; click < 6; ++click) {
        size = core::steppedTextSize(size, 1);
        seen << size;
    }
    // The parentheses are needed because the preprocessor would otherwise split the braced list at
    // its commas into extra macro arguments.
    QCOMPARE(seen, (QList<qint64> {16, 18, 24, 30, 36, 36}));
}

void TestShellRules::storedTextSize_data()
{
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<qint64>("used");

    for (qint64 size : core::kTextSizes)
        QTest::addRow("%lld", static_cast<long long>(size)) << size << size;
    QTest::newRow("unset") << qint64(0) << qint64(12);
    // A stored size between two steps falls back to 12 and is not rounded: 20 gives 12, not 18.
    // This differs from steppedTextSize, which hands an unknown size back as it is.
    QTest::newRow("between steps") << qint64(20) << qint64(12);
    QTest::newRow("negative") << qint64(-18) << qint64(12);
    QTest::newRow("huge") << std::numeric_limits<qint64>::max() << qint64(12);
}

void TestShellRules::storedTextSize()
{
    QFETCH(qint64, stored);
    QFETCH(qint64, used);
    QCOMPARE(core::storedTextSize(stored), used);
}

void TestShellRules::textSizeControlsEnabling_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("user's games") << kUsers << 3 << true;
    QTest::newRow("user's games, none") << kUsers << 0 << false;
    QTest::newRow("Toolbox") << kToolbox << 5 << true;
    QTest::newRow("included") << kIncluded << 8 << true;
    QTest::newRow("included, empty") << kIncluded << 0 << false;
    // The Application Support view follows the games list shown before it.
    QTest::newRow("Application Support after games") << kAppSupport << 3 << true;
    QTest::newRow("Application Support after none") << kAppSupport << 0 << false;
    // Rows alone do not enable the controls: with three rows passed in, the drop area still has
    // them off, and so does the state without a list.
    QTest::newRow("drop area") << kDragDrop << 3 << false;
    QTest::newRow("no list yet") << QString() << 3 << false;
}

void TestShellRules::textSizeControlsEnabling()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    QFETCH(bool, enabled);
    QCOMPARE(textSizeControlsEnabled(mvtest::listNamed(list), rows), enabled);
}

void TestShellRules::driveSizeMenuItems_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("page");
    // Mount types of drives A:, C:, D: and the first CD-ROM drive.
    QTest::addColumn<QList<int>>("mounted");
    QTest::addColumn<qint64>("drive");
    QTest::addColumn<qint64>("game");
    QTest::addColumn<bool>("sizeItem");
    QTest::addColumn<bool>("freeSizeItem");

    // The position in these lists is the drive number that the "drive" column uses. A mount type
    // of 0 counts as not mounted, while both 1 and 2 count as mounted.
    const QList<int> all {1, 1, 2, 2};
    const QList<int> none {0, 0, 0, 0};
    // On the floppy page the drive number is not what decides: this row passes 1 and the next one
    // 0, and in both the size item follows A:, the first entry.
    QTest::newRow("floppy page, A: mounted")
        << kUsers << "DrvFloppy" << all << qint64(1) << qint64(14) << true << true;
    QTest::newRow("floppy page, A: not mounted") << kUsers << "DrvFloppy" << QList<int> {0, 1, 1, 1}
                                                 << qint64(0) << qint64(14) << false << true;
    // The hard disk page does use the drive number: 2 picks D:, the only drive mounted in this
    // row.
    QTest::newRow("hard disk page, D: edited") << kToolbox << "DrvHdd" << QList<int> {0, 0, 1, 0}
                                               << qint64(2) << qint64(2) << true << true;
    QTest::newRow("hard disk page, C: not mounted") << kUsers << "DrvHdd" << QList<int> {1, 0, 1, 1}
                                                    << qint64(1) << qint64(14) << false << true;
    QTest::newRow("CD-ROM page, drive mounted")
        << kIncluded << "DrvCDROM" << all << qint64(3) << qint64(6) << true << false;
    QTest::newRow("CD-ROM page, drive not mounted")
        << kUsers << "DrvCDROM" << none << qint64(3) << qint64(14) << false << false;
    // Other pages look at C: whatever the drive number. Number 3 is passed and that drive is not
    // mounted, but C: is, so the size item is on.
    QTest::newRow("other page, C: mounted") << kUsers << "Display" << QList<int> {0, 1, 0, 0}
                                            << qint64(3) << qint64(14) << true << true;
    QTest::newRow("other page, C: not mounted")
        << kUsers << "Mixer" << QList<int> {1, 0, 1, 1} << qint64(3) << qint64(14) << false << true;
    QTest::newRow("page in another letter case")
        << kUsers << "drvcdrom" << all << qint64(3) << qint64(14) << true << false;
    // Number 9 is past the four mount types, so the size item is off rather than an entry outside
    // the array being read. The free size item does not depend on the drive and stays on.
    QTest::newRow("drive number out of range")
        << kUsers << "DrvHdd" << all << qint64(9) << qint64(14) << false << true;
    QTest::newRow("game beyond the slots")
        << kUsers << "Display" << all << qint64(1) << qint64(500) << false << true;
    QTest::newRow("Application Support")
        << kAppSupport << "Display" << all << qint64(1) << qint64(14) << false << false;
    QTest::newRow("drop area") << kDragDrop << "DrvFloppy" << all << qint64(0) << qint64(14)
                               << false << false;
    QTest::newRow("no list yet") << QString() << "Display" << all << qint64(1) << qint64(14)
                                 << false << false;
}

void TestShellRules::driveSizeMenuItems()
{
    QFETCH(QString, list);
    QFETCH(QString, page);
    QFETCH(QList<int>, mounted);
    QFETCH(qint64, drive);
    QFETCH(qint64, game);
    QFETCH(bool, sizeItem);
    QFETCH(bool, freeSizeItem);

    // Each slot gets the same mount types, so the row's drives are found whichever valid game it
    // edits. Only the row with game 500 finds none, although the current game, 15, has its drives
    // mounted.
    for (qint64 slot = 0; slot < qint64(App.Games.size()); ++slot) {
        for (int d = 0; d < 4; ++d)
            slotAt(slot).DrivesMntType[std::size_t(d)] = mounted[d];
    }
    App.csg = game;
    // The current game is not the one edited: the items follow the edited one.
    App.CurrentSelGame = 15;
    showListNamed(list);
    App.CurrentToolbarStr = page;

    const std::array<bool, 2> expected {sizeItem, freeSizeItem};
    // The namespace has to be written out, because inside this member function the plain name
    // finds the test slot of the same name first. The first element is the size item and the
    // second the free size item.
    QCOMPARE(mainwindow::driveSizeMenuItems(mvtest::listNamed(list), page, drive), expected);
    // Both values start as the opposite of what is expected, so setDriveSizeMenuVar has to write
    // both. It takes only the drive as an argument; the list and page come from App, set above.
    App.ShowFldrDiskSizeVar = {!sizeItem, !freeSizeItem};
    setDriveSizeMenuVar(drive);
    QCOMPARE(App.ShowFldrDiskSizeVar, expected);
}

void TestShellRules::runMenuItem_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    const QString runNow = QStringLiteral("Run this game now");
    QTest::newRow("user's game") << kUsers << qint64(16) << "Run 'Keen'" << true;
    // An untitled game gets the general text and a disabled item, although its slot exists and
    // belongs to the list shown.
    QTest::newRow("untitled user's game") << kUsers << qint64(15) << runNow << false;
    // A games list that shows no game leaves the standard profile current: no run is for it.
    QTest::newRow("user's list, standard profile") << kUsers << qint64(0) << runNow << false;
    QTest::newRow("included games, standard profile") << kIncluded << qint64(0) << runNow << false;
    QTest::newRow("Toolbox, standard profile") << kToolbox << qint64(0) << runNow << false;
    QTest::newRow("included game") << kIncluded << qint64(6) << "Run 'Included A'" << true;
    QTest::newRow("Toolbox entry") << kToolbox << qint64(2) << "Run 'Tool 2'" << true;
    QTest::newRow("Toolbox graphics drivers")
        << kToolbox << qint64(3) << "Run 'S3 Graphic drivers'" << false;
    QTest::newRow("Toolbox entry titled like the drivers")
        << kToolbox << qint64(4) << "Run 'S3 Graphic drivers'" << true;
    QTest::newRow("Application Support") << kAppSupport << qint64(14) << runNow << false;
    QTest::newRow("drop area") << kDragDrop << qint64(14) << runNow << false;
    QTest::newRow("slot beyond the games") << kUsers << qint64(500) << runNow << false;
    // Without a list neither value is touched: the marker text and the enabled state set before
    // the call both remain.
    QTest::newRow("no list yet") << QString() << qint64(14) << kUnchanged << true;
}

void TestShellRules::runMenuItem()
{
    QFETCH(QString, list);
    QFETCH(qint64, slot);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    showListNamed(list);
    App.CurrentSelGame = slot;
    // The standard profile has a title, as the program gives it one.
    slotAt(0).GameTitle = QStringLiteral("Standard profile");
    // The text and the enabled state are given known values first. Rows that expect a disabled
    // item therefore show that setRunMenuText turned it off, and the row without a list shows that
    // the call leaves both alone.
    App.ShowRunMenuText = kUnchanged;
    App.ShowRunMenuVar = true;
    setRunMenuText();
    QCOMPARE(App.ShowRunMenuText, text);
    QCOMPARE(App.ShowRunMenuVar, enabled);
}

// The .moc file has to be included after the class, because the Q_OBJECT class is defined in this
// source file and not in a header. Without it the class's meta-object code would be missing when
// linking.
MV_TEST_MAIN(TestShellRules)
#include "tst_shellrules.moc"
