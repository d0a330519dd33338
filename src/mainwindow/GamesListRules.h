#pragma once

// The rules of the main window's left bar and games list that need no window: which slots a list
// holds, which genres its genre list offers, which tools are usable, what selecting a game sets,
// the switches of the two list filters and the drive being edited when another game is selected.

#include <QList>

#include "core/LeftBarList.h"

struct GameSlot;

namespace mainwindow {

// The lists of the left bar by their numbers, the order of its rows.
enum ListNumber : qint64 {
    IncludedGamesList = core::listNumber(core::LeftBarList::IncludedGames),
    UsersGamesList = core::listNumber(core::LeftBarList::UsersGames),
    ToolboxList = core::listNumber(core::LeftBarList::Toolbox),
    AppSupportList = core::listNumber(core::LeftBarList::AppSupport),
    DragDropList = core::listNumber(core::LeftBarList::DragDrop),
};
inline constexpr int kListCount = core::kLeftBarListCount;

// Whether the list shows games (included games, user's games, Toolbox).
bool isGamesList(qint64 list);

// The slots a list may show, both ends included; empty (last < first) for the non-game views and
// for the user's games while there are none.
struct SlotRange
{
    qint64 first = 0;
    qint64 last = -1;
    bool isEmpty() const { return last < first; }
    bool contains(qint64 slot) const { return slot >= first && slot <= last; }
};
SlotRange listSlots(qint64 list);

// The genres a list's genre list offers after "All genres", in row order.
QList<qint64> genreRows(qint64 list);
// The row of `genre` (-1 all genres) in the genre list of `list`: 0 for all genres and for a genre
// the list does not offer.
int genreRowOf(qint64 list, qint64 genre);

// Which tools under the games list are usable while `list` is shown.
struct ListTools
{
    bool add = false;
    bool remove = false;
    bool info = false;
};
ListTools listTools(qint64 list);

// Shows `list`: sets App.CurrentSelList (none for a number of no list); the two views that show no
// game make the standard profile (slot 0) current. Changes no stored value and no preference.
void showList(qint64 list);

// Whether any game of the list is a favourite (removed entries and all genres included): the
// favourites filter is usable only then.
bool listHasFavourite(qint64 list);
// Whether a game of `slot` passes the filters of `list` (removed entries, empty titles of the
// program's own lists, genre -1 for all, favourites only, icons only on the user's list).
struct ListFilters
{
    qint64 genre = -1;
    bool favouritesOnly = false;
    bool iconsOnly = false;

    bool operator==(const ListFilters &) const = default;
};
bool isListed(qint64 list, const GameSlot &game, const ListFilters &filters);
// The filters the preferences give `list` with `genre` chosen: favourites only counts only where
// the list has a favourite, so a list without one is never shown empty by it; icons only counts
// only on the user's list. The preferences themselves are not changed.
ListFilters filtersFor(qint64 list, qint64 genre);

// Makes `slot` the current game (App.CurrentSelGame and App.csg). Stores nothing.
void selectGame(qint64 slot);

// Flip the favourites-only and icons-only preferences.
void switchFavourites();
void switchIcons();

// A new game without a title takes its DOS folder, else its program, as title; stored through
// editSlot (so the list is marked unsaved). Returns whether the title changed.
bool fillEmptyTitle(qint64 slot);

} // namespace mainwindow
