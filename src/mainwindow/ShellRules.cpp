/*
 * Works out the state of the main window's frame from App, the game slots and the few facts the
 * window passes in. Most functions only compute and return a result that the window applies; the
 * record and set functions and takeTick write to App. The one-second tick goes through takeTick,
 * which lets tickDecisions read the state first and then stores what the decisions use up.
 * App.CurrentSelList and App.CurrentSelGame drive most of the rules, while the Drives menu's items
 * follow the edited game in App.csg.
 */
#include "mainwindow/ShellRules.h"

#include <algorithm>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/VersionAbilities.h"
#include "data/RepairState.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/VersionQuery.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/drives/DrivePageRules.h"
#include "platform/TextCompare.h"

using core::EmulatorVariant;

namespace mainwindow {

namespace {

// Gives null for a slot that does not exist, so callers must test the pointer before they read the
// game.
const GameSlot *gameAt(qint64 slot)
{
    return hasSlot(slot) ? &slotAt(slot) : nullptr;
}

// An empty result can mean a missing slot or a game without a title; callers treat both alike.
QString titleOf(qint64 slot)
{
    const GameSlot *game = gameAt(slot);
    return game ? game->GameTitle.toString() : QString();
}

bool isPage(ShellPage page)
{
    // Works for pages whose stored word equals shellPageIdentifier. The mixer is stored as
    // "MixerMainWndw" after it is shown, so it would not match here.
    return platform::sameText(App.CurrentToolbarStr, shellPageIdentifier(page));
}

} // namespace

// ---- Toolbar items and the tools under the games list ----

ToolbarEnabling toolbarEnabling(core::LeftBarList list, const ShownList &shown)
{
    ToolbarEnabling result;
    switch (core::listNumber(list)) {
    case UsersGamesList:
        result.state = shown.rows > 0 ? ToolbarState::On : ToolbarState::Off;
        break;
    case ToolboxList:
    case IncludedGamesList:
        result.state = shown.enabled ? ToolbarState::OnWithoutNetwork : ToolbarState::Off;
        break;
    default:
        result.state = ToolbarState::Off;
        break;
    }

    const bool on = result.state != ToolbarState::Off;
    result.items.fill(on);
    // Must follow the fill, which would otherwise switch the network item on for the Toolbox and
    // the included games as well.
    result.items[static_cast<std::size_t>(ShellPage::Network)] = result.state == ToolbarState::On;
    result.infoButton = on;
    // A list with no favourite has nothing to filter by: the button stays off there too.
    if (on)
        result.favouritesButton = listHasFavourite(core::listNumber(list));
    return result;
}

bool keyboardAndNetworkOffered(qint64 vv)
{
    return core::offersKeyboardAndNetworkSettings(vv);
}

// ---- The window's title ----

WindowTitle longWindowTitle(int shownListRows)
{
    const QString shortTitle = QString::fromLatin1(kShortWindowTitle);
    WindowTitle result;
    const qint64 list = core::listNumber(App.CurrentSelList);
    if (isGamesList(list)) {
        // Set before the early return, so a games list without rows still switches the toolbar off
        // while it gets the short title.
        result.toolbarEnabled = shownListRows > 0;
        if (shownListRows <= 0) {
            result.title = shortTitle;
            return result;
        }
        QString name;
        if (App.CurrentSelGame != core::kStandardProfileSlot)
            name = titleOf(App.CurrentSelGame);
        else if (const GameSlot *profile = gameAt(core::kStandardProfileSlot))
            name = profile->GameExefile.toString();
        // A current game titled "Chess" gives "Morvalinth (Chess)"; a missing slot or an empty
        // name gives "Morvalinth" without empty brackets.
        result.title = name.isEmpty() ? shortTitle
                                      : shortTitle + QStringLiteral(" (") + name + QLatin1Char(')');
    } else if (list == AppSupportList) {
        result.title
            = shortTitle + QStringLiteral(" (") + core::LeftBarAppSupportText() + QLatin1Char(')');
    } else if (list == DragDropList) {
        result.title = shortTitle;
    }
    return result;
}

void recordLongTitle()
{
    App.SetWndwTitelShortVar = false;
    App.Waitformaximize = false;
}

void recordShortTitle()
{
    App.Waitformaximize = true;
}

// ---- The one-second tick ----

TickDecisions tickDecisions(const TickInputs &inputs)
{
    TickDecisions result;
    const qint64 list = core::listNumber(App.CurrentSelList);
    const bool onGameInfo = isPage(ShellPage::GameInfo);

    // The "i" button shows the game info page: of no use while that page is shown, and none
    // while the list offers no game to show (the toolbar's own game info item is off then too).
    result.infoButtonOfUse = !onGameInfo;
    result.infoButtonEnabled
        = result.infoButtonOfUse && toolbarEnabling(App.CurrentSelList, inputs.shown).infoButton;
    result.gameInfoButtonShown = onGameInfo && list == UsersGamesList;

    // Starts from the button's present state, so lists other than the user's games keep it as it
    // is; the tool tip below is still renewed for them while the button is enabled.
    result.removeButtonEnabled = inputs.removeButtonEnabled;
    if (App.CurrentSelList == core::LeftBarList::UsersGames)
        result.removeButtonEnabled = inputs.shown.rows > 0;
    if (result.removeButtonEnabled) {
        result.removeButtonToolTip = App.CurrentSelGame != core::kStandardProfileSlot
            ? core::replacePlaceholder(core::DelEntryText(), u"#GameTitle",
                                       titleOf(App.CurrentSelGame))
            : core::EditDeleteText();
    }

    switch (list) {
    case IncludedGamesList:
    case ToolboxList:
        // The list number is the index here, so only the two lists named in these cases reach the
        // array.
        result.iconsButtonEnabled = App.GameIcoisAvailable[static_cast<std::size_t>(list)];
        break;
    case UsersGamesList:
        result.iconsButtonEnabled = true;
        break;
    default:
        result.iconsButtonEnabled = false;
        break;
    }

    result.hideCopyFilesButton = !onGameInfo && !isPage(ShellPage::Floppy)
        && !isPage(ShellPage::HardDisk) && !isPage(ShellPage::CdRom);

    // All four conditions must hold. While a dialog is open the notice is only put off: takeTick
    // does not mark it as shown, and a later tick can still bring it.
    result.showNoEmulatorNotice = !App.DasProgrammStartet && !inputs.modalOpen
        && App.CurrentDOSbName == EmulatorVariant::None && !data::repairState().dbCantbefoundMsg;

    // The running notice belongs to the message sheet that set it.
    if (!App.ErrMsgVar.isEmpty()
        && !core::isToken(App.ErrMsgVar, core::DosbisCurrentlyRunningTitleText()))
        result.pendingMessage = App.ErrMsgVar;

    result.refreshLongTitle = !App.SetWndwTitelShortVar && !inputs.windowMinimised;

    // Counts one step per tick and starts again after 11: 10 becomes 11, 11 becomes 0. A negative
    // or larger stored value also returns to 0.
    result.ramDiskCounter = App.CheckForRamDiskVar > 10 || App.CheckForRamDiskVar < 0
        ? 0
        : App.CheckForRamDiskVar + 1;
    return result;
}

TickDecisions takeTick(const TickInputs &inputs)
{
    App.csg = App.CurrentSelGame;
    // The decisions are taken before anything they depend on is changed. Clearing App.ErrMsgVar or
    // setting dbCantbefoundMsg first would lose the message or suppress the notice.
    const TickDecisions result = tickDecisions(inputs);
    App.CheckForRamDiskVar = result.ramDiskCounter;
    if (result.showNoEmulatorNotice)
        data::repairState().dbCantbefoundMsg = true;
    // The running notice never becomes a pending message, so it stays in App.ErrMsgVar.
    if (!result.pendingMessage.isEmpty())
        App.ErrMsgVar.clear();
    return result;
}

Notice noEmulatorNoticeText()
{
    // What the search found is installed, only too slow to answer (a busy computer): the request
    // to install DOSBox would tell otherwise.
    if (const QStringList late = emulator::versionQueriesOutOfTime(); !late.isEmpty())
        return {emulator::LateAnswerPassedOverText().arg(late.join(QLatin1String(", "))), {}};
    return {core::PleaseInstallDOSboxTitle(),
            core::PleaseInstallDOSboxText1() + QString(2, core::lineBreak)
                + core::PleaseInstallDOSBoxText2()};
}

// ---- Runs ----

int bringToFrontDelayMs(qint64 runDelay)
{
    // The clamp comes before the sum, which keeps the result between 1000 and 61000 and so within
    // int: -3 gives 1000, 5 gives 6000 and 90 gives 61000.
    return static_cast<int>((std::clamp<qint64>(runDelay, 0, kLongestRunDelay) + 1) * 1000);
}

bool minimiseAtRunStart()
{
    return App.mvminimize;
}

// ---- The text size of the lists ----

bool textSizeControlsEnabled(core::LeftBarList list, int shownListRows)
{
    const qint64 number = core::listNumber(list);
    // The Application Support view also depends on the rows of the games list in use, not on its
    // own text.
    return (isGamesList(number) || number == AppSupportList) && shownListRows > 0;
}

// ---- The Drives menu's size items and the File menu's run item ----

std::array<bool, 2> driveSizeMenuItems(core::LeftBarList list, const QString &page,
                                       qint64 editedDrive)
{
    SizeMenuPage kind = SizeMenuPage::Other;
    if (platform::sameText(page, shellPageIdentifier(ShellPage::Floppy)))
        kind = SizeMenuPage::Floppy;
    else if (platform::sameText(page, shellPageIdentifier(ShellPage::HardDisk)))
        kind = SizeMenuPage::HardDisk;
    else if (platform::sameText(page, shellPageIdentifier(ShellPage::CdRom)))
        kind = SizeMenuPage::CdRom;
    // Stands in for a slot that does not exist, so the drive rule gets a game with default values
    // instead of a null pointer.
    static const GameSlot noGame;
    const GameSlot *game = gameAt(App.csg);
    // A drive outside 0 to 5 is passed on as -1, so 6 and -4 both become -1.
    const int drive = editedDrive >= 0 && editedDrive <= 5 ? int(editedDrive) : -1;
    return drivesMenuSizeItems(list, kind, drive, game ? *game : noGame);
}

void setDriveSizeMenuVar(qint64 editedDrive)
{
    App.ShowFldrDiskSizeVar
        = driveSizeMenuItems(App.CurrentSelList, App.CurrentToolbarStr, editedDrive);
}

std::optional<RunMenuItem> runMenuItem(core::LeftBarList list)
{
    // A games list that shows no game leaves the standard profile current, which no run is for.
    const bool gameChosen = App.CurrentSelGame != core::kStandardProfileSlot;
    const QString title = gameChosen ? titleOf(App.CurrentSelGame) : QString();
    const QString named
        = core::replacePlaceholder(core::RunTheGameNameText(), u"#GameTitle", title);
    // Handles the standard profile for every games list before the switch, so the cases below for
    // these lists can rely on a chosen game.
    if (!gameChosen && isGamesList(core::listNumber(list)))
        return RunMenuItem {core::RunTheGameDefaultText(), false};
    switch (core::listNumber(list)) {
    case IncludedGamesList:
        return RunMenuItem {named, true};
    case UsersGamesList:
        // A missing slot ends here too, since titleOf returns an empty string for it. The included
        // games have no such test and stay enabled without a title.
        if (title.isEmpty())
            return RunMenuItem {core::RunTheGameDefaultText(), false};
        return RunMenuItem {named, true};
    case ToolboxList:
        return RunMenuItem {named, App.CurrentSelGame != kUnrunnableToolboxSlot};
    case AppSupportList:
    case DragDropList:
        return RunMenuItem {core::RunTheGameDefaultText(), false};
    default:
        return std::nullopt;
    }
}

void setRunMenuText()
{
    // Without a value both fields keep their earlier contents; with one they change together, so
    // text and enabling stay matched.
    if (const std::optional<RunMenuItem> item = runMenuItem(App.CurrentSelList)) {
        App.ShowRunMenuText = item->text;
        App.ShowRunMenuVar = item->enabled;
    }
}

} // namespace mainwindow
