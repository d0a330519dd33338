#pragma once

// The items of the menu bar, as the program and its tests name them: a misspelt item does not
// compile. An item's stored name (a member of a set with its index appended: "DosbMountMenu2") is
// the object name of its QAction and nothing else.

#include <cstddef>

#include <QString>
#include <QStringView>

namespace menus {

enum class MenuItem {
    AnotherGameMenu,
    FileMenuRunrecentgame,
    RecentMenuitem,
    UntitledSeparator3,
    RunMenu,
    OpenDbInFndrMenuitem,
    UntitledSeparator2,
    FileRestoreGmsListMenuitem,
    UntitledSeparator4,
    FileSpecDrvCMenuitem,
    SetCapturesMenuitem,
    UntitledSeparator8,
    FileCopyFilesMenuitem,
    UntitledSeparator9,
    ActivateMainWndwMenu,
    FileQuit,
    EditUndo,
    UntitledMenu1,
    EditCut,
    EditCopy,
    EditPaste,
    EditClear,
    UntitledMenu0,
    EditSelectAll,
    UntitledSeparator,
    EditSetDefMenuitem,
    EditAutoeMenu,
    PreferencesMenu,
    GameslistMenu,
    FileResetWndwSizeMenuitem,
    GenreListedMenuitem,
    UntitledSeparator7,
    GameInfoMenu,
    GameIcoMenuitem,
    GamesParametersMenu,
    UntitledSeparator12,
    GmsReadmeMenu,
    UntitledSeparator5,
    AddGamesMenu,
    DrivesSubMenuitem,
    UntitledSeparator10,
    ViewGmsFldrinFndrMenuitem,
    UntitledSeparator11,
    FldrDiskSizeMenu,
    GraphicsMenuitem,
    GraphicsVgaMenuitem,
    FileRunDosboxMenu,
    RunDosbHelpMenu,
    DosbMountMenu,
    UntitledSeparator1,
    DosbImgMakeGuiMenuitem,
    UntitledSeparator6,
    VadiConfFldrMenuitem,
    WndwMainMenuitem,
    WndwMenuitem,
    MvHelpMenuitem,
    MvToolbMenuitem,
    UntitledSeparator0,
    HelpSB16Menu,
    HelpSVGAPtchMenu,
    AboutMenuitem,
    CountMenu,
    Count // not an item: the number of them (the name table is checked against it)
};

// An item, or one member of a set of items that share a name.
struct MenuItemId
{
    MenuItem item;
    int index = -1; // the member's index; -1 for an item of its own

    friend bool operator==(const MenuItemId &a, const MenuItemId &b)
    {
        return a.item == b.item && a.index == b.index;
    }
};

inline std::size_t qHash(const MenuItemId &id, std::size_t seed = 0) noexcept
{
    return (std::size_t(id.item) * 64 + std::size_t(id.index + 1)) ^ seed;
}

// The stored name of the item, without an index.
QStringView menuItemName(MenuItem item);
// The object name of the item's action: its name, with the index appended for a member of a set.
QString objectNameOf(MenuItemId id);

} // namespace menus
