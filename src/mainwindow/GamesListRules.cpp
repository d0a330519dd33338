/*
 * Answers what a list of the left bar may show and do, from its number and the state kept in App.
 * listSlots gives the slots that listHasFavourite walks; filtersFor uses that answer to decide
 * whether the favourites preference counts, and isListed tests one game against the resulting
 * filters. A number of no games list gets an empty range, no genres and no tools. The setters
 * write App directly, except fillEmptyTitle, which goes through editSlot.
 */
#include "mainwindow/GamesListRules.h"

#include "core/App.h"
#include "core/AppEvents.h"

namespace mainwindow {

bool isGamesList(qint64 list)
{
    return list == IncludedGamesList || list == UsersGamesList || list == ToolboxList;
}

SlotRange listSlots(qint64 list)
{
    // The cast comes before the subtraction, so empty arrays give -1 rather than a wrapped
    // unsigned number, and the limit below then empties the range.
    const qint64 lastSlot = static_cast<qint64>(App.Games.size()) - 1;
    SlotRange range;
    switch (list) {
    case IncludedGamesList:
        range = {core::kFirstIncludedSlot, core::kLastIncludedSlot};
        break;
    case UsersGamesList:
        range = {core::kFirstUserGameSlot, App.NumberOfGames};
        break;
    case ToolboxList:
        range = {core::kFirstToolboxSlot, core::kLastToolboxSlot};
        break;
    default:
        return {};
    }
    // The arrays may be smaller than a damaged count claims.
    if (range.last > lastSlot)
        range.last = lastSlot;
    return range;
}

QList<qint64> genreRows(qint64 list)
{
    switch (list) {
    case IncludedGamesList:
        return {1, 3, 8, 9};
    case UsersGamesList: {
        QList<qint64> all;
        for (qint64 genre = 0; genre < 15; ++genre)
            all.append(genre);
        return all;
    }
    case ToolboxList:
        return {14};
    default:
        return {};
    }
}

int genreRowOf(qint64 list, qint64 genre)
{
    // indexOf gives -1 for a genre not offered and for -1 itself, so both land on row 0. The
    // others sit one row below their index: among the included games, genre 8 has index 2 and so
    // row 3.
    const int index = static_cast<int>(genreRows(list).indexOf(genre));
    return index < 0 ? 0 : index + 1;
}

ListTools listTools(qint64 list)
{
    switch (list) {
    case IncludedGamesList:
    case ToolboxList:
        return {false, false, true};
    case UsersGamesList:
        // Only add and remove depend on the count; info stays usable even with no games.
        return {App.NumberOfGames < App.MaxNumberOfGames, App.NumberOfGames != 0, true};
    default:
        return {};
    }
}

void showList(qint64 list)
{
    App.CurrentSelList = core::listNumbered(list);
    if (list == AppSupportList || list == DragDropList)
        selectGame(core::kStandardProfileSlot);
}

bool listHasFavourite(qint64 list)
{
    const SlotRange range = listSlots(list);
    // An empty range skips the loop, so views without games answer false.
    for (qint64 slot = range.first; slot <= range.last; ++slot) {
        if (slotAt(slot).isfavorite)
            return true;
    }
    return false;
}

bool isListed(qint64 list, const GameSlot &game, const ListFilters &filters)
{
    if (game.GameHasBeenDeleted)
        return false;
    // The included games and the Toolbox programs have no title until their lists are read.
    if (list != UsersGamesList && game.GameTitle.isEmpty())
        return false;
    if (filters.genre != -1 && game.GameGenre != filters.genre)
        return false;
    if (filters.favouritesOnly && !game.isfavorite)
        return false;
    // The list is tested here too, so iconsOnly set by another caller hides nothing outside the
    // user's games.
    if (filters.iconsOnly && list == UsersGamesList && game.Gameicofile.isEmpty())
        return false;
    return true;
}

ListFilters filtersFor(qint64 list, qint64 genre)
{
    ListFilters filters;
    filters.genre = genre;
    // With the preference off, the slots are not walked at all.
    filters.favouritesOnly = App.ListFavsOnly && listHasFavourite(list);
    filters.iconsOnly = App.ListIcosOnly && list == UsersGamesList;
    return filters;
}

void selectGame(qint64 slot)
{
    App.CurrentSelGame = slot;
    App.csg = slot;
}

void switchFavourites()
{
    App.ListFavsOnly = !App.ListFavsOnly;
}

void switchIcons()
{
    App.ListIcosOnly = !App.ListIcosOnly;
}

bool fillEmptyTitle(qint64 slot)
{
    if (!hasSlot(slot))
        return false;
    const GameSlot &game = slotAt(slot);
    if (!game.GameTitle.isEmpty())
        return false;
    // The folder wins over the program; with both empty, editSlot is not called.
    const SlotText title = !game.Gamefolder.isEmpty() ? game.Gamefolder : game.GameExefile;
    if (title.isEmpty())
        return false;
    return editSlot(slot, [&title](GameSlot &g) { g.GameTitle = title; });
}

} // namespace mainwindow
