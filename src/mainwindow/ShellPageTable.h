#pragma once

// The pages of the main window's right side that the toolbar chooses: which toolbar item shows
// which page, the identifier App.CurrentToolbarStr holds while it is shown, and what the Edit
// menu's "set to default" item offers there.

#include <array>
#include <optional>

#include <QString>

namespace mainwindow {

// In the order of the toolbar.
enum class ShellPage {
    GameInfo,
    Floppy,
    HardDisk,
    CdRom,
    Display,
    Cpu,
    Keyboard,
    InputDevices,
    Sound,
    Mixer,
    Midi,
    Memory,
    Network,
};

inline constexpr int ShellPageCount = 13;

struct ShellPageEntry
{
    ShellPage page;
    // The toolbar item's objectName.
    const char *item;
    // Whether the Edit menu offers "set values to default" while the page is shown.
    bool offersSetToDefault;
};

// Every page, in the order of the toolbar.
const std::array<ShellPageEntry, ShellPageCount> &shellPages();
const ShellPageEntry &shellPageEntry(ShellPage page);

// The toolbar item's caption, in the running language.
QString shellPageCaption(ShellPage page);
// The name of the toolbar item's picture: the mixer and network items have one for a dark and one
// for a light appearance.
QString shellPagePicture(ShellPage page, bool darkAppearance);

// The identifier App.CurrentToolbarStr holds while `page` is shown. The mixer page is "Mixer"
// until its fill has run, then "MixerMainWndw". Identifiers are fixed words in every language.
QString shellPageIdentifier(ShellPage page);
QString identifierAfterShowing(ShellPage page);

// What choosing `page` for the current game does to the state the menus read: the identifier, the
// game edited (App.csg := App.CurrentSelGame), the Edit menu's item and its text.
void recordShownPage(ShellPage page);

} // namespace mainwindow
