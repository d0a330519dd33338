#include "data/RecentGames.h"

#include <algorithm>

#include "core/App.h"

namespace data {

namespace {

// A slot of the user's within the list.
bool inList(qint64 slot)
{
    return slot >= core::kFirstUserGameSlot && slot <= App.NumberOfGames && hasSlot(slot);
}

// A slot of the user's that holds a game the list's save writes: it leaves out a slot without a
// title as well as a removed one.
bool holdsListedGame(qint64 slot)
{
    return inList(slot) && !slotAt(slot).GameHasBeenDeleted && !slotAt(slot).GameTitle.isEmpty();
}

// A game the user removed this session.
bool holdsRemovedGame(qint64 slot)
{
    return inList(slot) && slotAt(slot).GameHasBeenDeleted && !slotAt(slot).GameTitle.isEmpty();
}

// The places whose game is gone go last, empty, as the list fills its first empty place next.
std::array<qint64, 6> closedUp(const std::array<qint64, 6> &places, const std::array<bool, 6> &gone)
{
    std::array<qint64, 6> result {};
    std::size_t next = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!gone[i])
            result[next++] = places[i];
    }
    return result;
}

} // namespace

RecentGames recentGames()
{
    RecentGames recent;
    for (std::size_t i = 0; i < App.Remember.size(); ++i) {
        const qint64 slot = App.Remember[i];
        // A removed game's place names nothing any more, wherever the games move.
        if (holdsRemovedGame(slot))
            recent.games[i] = GameIdentity {};
        else if (holdsListedGame(slot))
            recent.games[i] = identityOf(slot);
    }
    return recent;
}

void findRecentGamesAgain(const RecentGames &before)
{
    std::array<qint64, 6> places = App.Remember;
    std::array<bool, 6> gone {};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::optional<GameIdentity> &game = before.games[i];
        if (!game)
            continue;
        // Most often the game stands where it stood.
        places[i] = std::max<qint64>(0, slotOfGame(*game, places[i]));
        // A game named twice (two games of one short name found as one) keeps its first place.
        gone[i] = places[i] == 0
            || std::find(places.begin(), places.begin() + qsizetype(i), places[i])
                != places.begin() + qsizetype(i);
    }
    App.Remember = closedUp(places, gone);
}

std::array<qint64, 6> recentGamesAsSaved()
{
    // A list that is not written keeps every game where it was read.
    if (App.DontSaveGames)
        return App.Remember;
    std::array<qint64, 6> places = App.Remember;
    std::array<bool, 6> gone {};
    std::array<bool, 6> counted {};
    // Below the first slot changed since the last save, the list on the disk and the list to be
    // saved hold the same games at the same places.
    if (recentGamesWaitForTheList()) {
        for (std::size_t i = 0; i < places.size(); ++i)
            gone[i] = places[i] >= App.MovedBeforeListSaved && holdsListedGame(places[i]);
    }
    const qint64 highest = *std::max_element(places.begin(), places.end());
    // The games left out before each slot, counted in one walk up to the highest named. A place
    // that names no game of the list keeps its number.
    qint64 leftOut = 0;
    for (qint64 slot = core::kFirstUserGameSlot; slot <= highest; ++slot) {
        const bool listed = holdsListedGame(slot);
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (counted[i] || places[i] != slot)
                continue;
            counted[i] = true;
            if (gone[i])
                continue;
            if (listed)
                places[i] = slot - leftOut;
            else
                gone[i] = holdsRemovedGame(slot);
        }
        if (!listed)
            ++leftOut;
    }
    return closedUp(places, gone);
}

bool recentGamesWaitForTheList()
{
    return App.MovedBeforeListSaved > 0 && !App.GamesHasBeenSaved && !App.DontSaveGames;
}

void noteGamesMoved(qint64 fromSlot)
{
    if (App.MovedBeforeListSaved <= 0 || fromSlot < App.MovedBeforeListSaved)
        App.MovedBeforeListSaved = fromSlot;
    ++App.GamesMovedCount;
}

void movesSaved(quint64 movedBefore)
{
    if (App.GamesMovedCount == movedBefore)
        App.MovedBeforeListSaved = 0;
    App.GamesMovedOnDisk = std::max(App.GamesMovedOnDisk, movedBefore);
}

} // namespace data
