/*
 * Turns the identifiers of menu items into the text stored as the object names of their actions.
 * One compile-time table pairs each enumerator with its name, and a static assertion checks that
 * table during the build. Looking up an item gives its bare name; building an object name starts
 * from that lookup and adds the index when the identifier is a member of a set. Nothing here
 * changes at run time, so there is no order of calls to keep.
 */
#include "menus/MenuItemId.h"

#include "core/NameTable.h"

namespace menus {

namespace {

// The rows follow the order of the enum, and Count has none because it is not an item. The strings
// are typed separately from the enumerators: renaming an enumerator leaves its stored name as it
// was, and the compiler does not notice a misspelt string.
constexpr core::NameTableOf<MenuItem> itemNames {{
    {MenuItem::AnotherGameMenu, u"AnotherGameMenu"},
    {MenuItem::FileMenuRunrecentgame, u"FileMenuRunrecentgame"},
    {MenuItem::RecentMenuitem, u"RecentMenuitem"},
    {MenuItem::UntitledSeparator3, u"UntitledSeparator3"},
    {MenuItem::RunMenu, u"RunMenu"},
    {MenuItem::OpenDbInFndrMenuitem, u"OpenDbInFndrMenuitem"},
    {MenuItem::UntitledSeparator2, u"UntitledSeparator2"},
    {MenuItem::FileRestoreGmsListMenuitem, u"FileRestoreGmsListMenuitem"},
    {MenuItem::UntitledSeparator4, u"UntitledSeparator4"},
    {MenuItem::FileSpecDrvCMenuitem, u"FileSpecDrvCMenuitem"},
    {MenuItem::SetCapturesMenuitem, u"SetCapturesMenuitem"},
    {MenuItem::UntitledSeparator8, u"UntitledSeparator8"},
    {MenuItem::FileCopyFilesMenuitem, u"FileCopyFilesMenuitem"},
    {MenuItem::UntitledSeparator9, u"UntitledSeparator9"},
    {MenuItem::ActivateMainWndwMenu, u"ActivateMainWndwMenu"},
    {MenuItem::FileQuit, u"FileQuit"},
    {MenuItem::EditUndo, u"EditUndo"},
    {MenuItem::UntitledMenu1, u"UntitledMenu1"},
    {MenuItem::EditCut, u"EditCut"},
    {MenuItem::EditCopy, u"EditCopy"},
    {MenuItem::EditPaste, u"EditPaste"},
    {MenuItem::EditClear, u"EditClear"},
    {MenuItem::UntitledMenu0, u"UntitledMenu0"},
    {MenuItem::EditSelectAll, u"EditSelectAll"},
    {MenuItem::UntitledSeparator, u"UntitledSeparator"},
    {MenuItem::EditSetDefMenuitem, u"EditSetDefMenuitem"},
    {MenuItem::EditAutoeMenu, u"EditAutoeMenu"},
    {MenuItem::PreferencesMenu, u"PreferencesMenu"},
    {MenuItem::GameslistMenu, u"GameslistMenu"},
    {MenuItem::FileResetWndwSizeMenuitem, u"FileResetWndwSizeMenuitem"},
    {MenuItem::GenreListedMenuitem, u"GenreListedMenuitem"},
    {MenuItem::UntitledSeparator7, u"UntitledSeparator7"},
    {MenuItem::GameInfoMenu, u"GameInfoMenu"},
    {MenuItem::GameIcoMenuitem, u"GameIcoMenuitem"},
    {MenuItem::GamesParametersMenu, u"GamesParametersMenu"},
    {MenuItem::UntitledSeparator12, u"UntitledSeparator12"},
    {MenuItem::GmsReadmeMenu, u"GmsReadmeMenu"},
    {MenuItem::UntitledSeparator5, u"UntitledSeparator5"},
    {MenuItem::AddGamesMenu, u"AddGamesMenu"},
    {MenuItem::DrivesSubMenuitem, u"DrivesSubMenuitem"},
    {MenuItem::UntitledSeparator10, u"UntitledSeparator10"},
    {MenuItem::ViewGmsFldrinFndrMenuitem, u"ViewGmsFldrinFndrMenuitem"},
    {MenuItem::UntitledSeparator11, u"UntitledSeparator11"},
    {MenuItem::FldrDiskSizeMenu, u"FldrDiskSizeMenu"},
    {MenuItem::GraphicsMenuitem, u"GraphicsMenuitem"},
    {MenuItem::GraphicsVgaMenuitem, u"GraphicsVgaMenuitem"},
    {MenuItem::FileRunDosboxMenu, u"FileRunDosboxMenu"},
    {MenuItem::RunDosbHelpMenu, u"RunDosbHelpMenu"},
    {MenuItem::DosbMountMenu, u"DosbMountMenu"},
    {MenuItem::UntitledSeparator1, u"UntitledSeparator1"},
    {MenuItem::DosbImgMakeGuiMenuitem, u"DosbImgMakeGuiMenuitem"},
    {MenuItem::UntitledSeparator6, u"UntitledSeparator6"},
    {MenuItem::VadiConfFldrMenuitem, u"VadiConfFldrMenuitem"},
    {MenuItem::WndwMainMenuitem, u"WndwMainMenuitem"},
    {MenuItem::WndwMenuitem, u"WndwMenuitem"},
    {MenuItem::MvHelpMenuitem, u"MvHelpMenuitem"},
    {MenuItem::MvToolbMenuitem, u"MvToolbMenuitem"},
    {MenuItem::UntitledSeparator0, u"UntitledSeparator0"},
    {MenuItem::HelpSB16Menu, u"HelpSB16Menu"},
    {MenuItem::HelpSVGAPtchMenu, u"HelpSVGAPtchMenu"},
    {MenuItem::AboutMenuitem, u"AboutMenuitem"},
    {MenuItem::CountMenu, u"CountMenu"},
}};
// A new enumerator needs its row above in the same change, or the build stops here rather than an
// action going without its name at run time.
static_assert(core::namesEveryValue(itemNames, MenuItem::AnotherGameMenu));

} // namespace

QStringView menuItemName(MenuItem item)
{
    return core::nameOf(itemNames, item);
}

// {GenreListedMenuitem, 16} gives "GenreListedMenuitem16", and {FileQuit} with its default index
// of -1 gives "FileQuit". UntitledSeparator must stay without an index: with index 1 it would get
// the same name as the separate item UntitledSeparator1.
QString objectNameOf(MenuItemId id)
{
    // An owned copy, since the view from the table cannot be appended to.
    QString name = menuItemName(id.item).toString();
    // Zero counts as an index, so the first member of a set gets its digit too: "HelpSB16Menu0",
    // not "HelpSB16Menu".
    if (id.index >= 0)
        name += QString::number(id.index);
    return name;
}

} // namespace menus
