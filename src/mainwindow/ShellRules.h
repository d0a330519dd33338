#pragma once

// The main window's frame rules that need no window: which toolbar items and list tools are
// usable, the window's title, what the one-second tick has to do, the text size of the lists, the
// Drives menu's size items and the run item of the File menu, and when a run brings the emulator
// forward. The window reads what it cannot know itself (rows of the list shown, whether a dialog is
// open) and hands it in; it applies the results.

#include <array>
#include <optional>

#include <QString>

#include "core/LeftBarList.h"
#include "mainwindow/ShellPageTable.h"

namespace mainwindow {

// ---- Toolbar items and the tools under the games list ----

// What the list shown in the left bar looks like: the rows of the games list in use and whether
// that list is enabled (the included games and the Toolbox are disabled while their files are
// missing).
struct ShownList
{
    int rows = 0;
    bool enabled = true;
};

enum class ToolbarState {
    On,
    OnWithoutNetwork,
    Off,
};

struct ToolbarEnabling
{
    ToolbarState state = ToolbarState::Off;
    // Each toolbar item, in the order of the toolbar (ShellPage).
    std::array<bool, ShellPageCount> items {};
    // The "i" button under the games list (GmsinfoBtn0).
    bool infoButton = false;
    // The favourites filter (ListFavsCanvas), enabled only in a list that holds a favourite: when
    // no value is given it keeps its state.
    std::optional<bool> favouritesButton;

    bool isEnabled(ShellPage page) const { return items[static_cast<std::size_t>(page)]; }
};

// The toolbar items, the info button and the favourites filter for `list` (App.CurrentSelList):
// the user's games with rows, everything; the included games or the Toolbox while enabled,
// everything but the network page; anything else (an empty list, the Application Support view,
// the drop area, no list yet), nothing. Whether a row is selected does not matter.
ToolbarEnabling toolbarEnabling(core::LeftBarList list, const ShownList &shown);

// Whether the keyboard and network pages are offered for the emulator version `vv`: every
// version but 65, whose emulator has neither.
bool keyboardAndNetworkOffered(qint64 vv);

// ---- The window's title ----

inline constexpr char kShortWindowTitle[] = "Morvalinth";

// The long title and the toolbar as a whole; no value means "leave it as it is".
struct WindowTitle
{
    std::optional<QString> title;
    std::optional<bool> toolbarEnabled;
};

// For the three games lists: the toolbar is usable while the list has rows, and the title names
// the current game (its title; for the standard profile its program file), "Morvalinth" alone
// when there is no name or no row. The Application Support view names itself and the drop area
// gives "Morvalinth"; both leave the toolbar alone. Any other list changes nothing. Reads
// App.CurrentSelList, App.CurrentSelGame and the game's slot.
WindowTitle longWindowTitle(int shownListRows);

// What giving the window its long title means for the state: no run asks for the short title any
// longer and the window need not be brought back first (App.SetWndwTitelShortVar and
// App.Waitformaximize both false), whatever list is shown.
void recordLongTitle();
// The window got the short title because it is minimised: App.Waitformaximize true.
void recordShortTitle();

// ---- The one-second tick ----

// What the tick reads from the window.
struct TickInputs
{
    ShownList shown;
    // Whether the remove button (RemoveGmsBtn) is enabled now: the tick decides it only for the
    // user's games.
    bool removeButtonEnabled = false;
    // Whether a dialog, sheet or message is open over the program (the no-emulator notice waits).
    bool modalOpen = false;
    // Whether the main window is minimised (its title stays short then).
    bool windowMinimised = false;
};

struct TickDecisions
{
    // Whether the "i" button under the games list (GmsinfoBtn0) is of use: not while the game
    // info page it shows is shown.
    bool infoButtonOfUse = false;
    // The "i" button itself: of use, and the list offers a game to show.
    bool infoButtonEnabled = false;
    // The wide button at the foot of the game info area (GmsinfoBtn2): enabled and visible, or
    // disabled and hidden.
    bool gameInfoButtonShown = false;
    // The remove button (RemoveGmsBtn) and its tool tip (empty while disabled).
    bool removeButtonEnabled = false;
    QString removeButtonToolTip;
    // The icons filter (ListicoCanvas). The tool tips of both filters follow their preferences
    // where the games list switches them, not here.
    bool iconsButtonEnabled = false;
    // Hide the copy button (CopyFilesBtn) now; false leaves its visibility as the left bar set it.
    bool hideCopyFilesButton = false;
    // Show the no-emulator notice (noEmulatorNoticeText) now; comes at most once per program run.
    bool showNoEmulatorNotice = false;
    // A message to show in the indication window now; empty when none is pending.
    QString pendingMessage;
    // Rebuild the long title (longWindowTitle, recordLongTitle) now. While a run has asked for the
    // short title, or while the window is minimised, the title is left as it is.
    bool refreshLongTitle = false;
    // The new value of the RAM-disk check's counter (App.CheckForRamDiskVar), 0 to 11 round.
    qint64 ramDiskCounter = 0;
};

// The decisions of one tick; reads App and changes nothing.
TickDecisions tickDecisions(const TickInputs &inputs);

// One tick: its decisions, with what they change in the state recorded: the game edited becomes
// the current game (App.csg), the RAM-disk counter moves on, a pending message is taken out of
// App.ErrMsgVar and a notice shown is marked as shown for the rest of the program run.
TickDecisions takeTick(const TickInputs &inputs);

// The no-emulator notice: its heading and its explanation.
struct Notice
{
    QString text;
    QString detail;
};
Notice noEmulatorNoticeText();

// ---- Runs ----

// The longest wait before a run's emulator is brought forward, in seconds.
inline constexpr qint64 kLongestRunDelay = 60;

// How long after a run's start its emulator is brought forward, in milliseconds: App.RunDelay
// seconds and one more. A negative stored delay counts as 0, a larger one than
// kLongestRunDelay as kLongestRunDelay.
int bringToFrontDelayMs(qint64 runDelay);

// Whether a run's start minimises the main window (once per run).
bool minimiseAtRunStart();

// ---- The text size of the lists ----

// The six sizes and their steps are core/TextSizes.h.
// Whether the size controls (SizeCanvas0/1, Slider1, SizeLabel) are usable: while a games list or
// the Application Support view is shown and the games list in use has rows.
bool textSizeControlsEnabled(core::LeftBarList list, int shownListRows);

// ---- The Drives menu's size items and the File menu's run item ----

// The slot of the Toolbox entry that cannot be run (the graphics drivers).
inline constexpr qint64 kUnrunnableToolboxSlot = 3;

// Item 0 (-size) and item 1 (-freesize) of the Drives menu's size items for `list`, the page
// shown and the drive the shown drive page edits (0 A:, 1 C:, 2 D:, 3-5 CD-ROM), for the game
// App.csg: the drive pages' own rule (drivesMenuSizeItems). Letter case of the page is ignored.
std::array<bool, 2> driveSizeMenuItems(core::LeftBarList list, const QString &page,
                                       qint64 editedDrive);
// Fills App.ShowFldrDiskSizeVar from App.CurrentSelList, App.CurrentToolbarStr and the drive the
// shown drive page edits.
void setDriveSizeMenuVar(qint64 editedDrive);

struct RunMenuItem
{
    QString text;
    bool enabled = false;
};
// The File menu's run item for `list` and the current game; no value while no list is shown
// (the item keeps what it had).
std::optional<RunMenuItem> runMenuItem(core::LeftBarList list);
// Fills App.ShowRunMenuText and App.ShowRunMenuVar from App.CurrentSelList.
void setRunMenuText();

} // namespace mainwindow
