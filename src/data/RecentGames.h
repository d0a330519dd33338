#pragma once

// The recent games (App.Remember) name the games run last by their slots. A slot's number is the
// game's place in the list, and that place moves: a removed game is not saved, so the games after
// it move up in the list on the disk, and a list read anew puts its games where it holds them.
// These keep each place naming the game that was run.

#include <array>
#include <optional>

#include "data/GameIdentity.h"

namespace data {

// The games the recent places name, to be found again once the slots were taken anew.
struct RecentGames
{
    // A place that names no game of the user's in memory has none, and keeps its number; a place
    // of a game removed has an empty one, and names nothing once the slots were taken anew.
    std::array<std::optional<GameIdentity>, 6> games;
};

// What App.Remember names now.
RecentGames recentGames();

// App.Remember after the user's slots were taken anew: each place names the slot of the same game,
// or none when the game is gone.
void findRecentGamesAgain(const RecentGames &before);

// App.Remember as the places of its games in the list as it is saved, which leaves out the games
// removed: the numbers the next start reads the list with. The preferences are written before the
// list, so while the list on the disk still holds a game removed, a place whose game stands after
// it names nothing: a program killed between the two writes starts with the old list, where that
// number is another game's.
std::array<qint64, 6> recentGamesAsSaved();

// Whether recentGamesAsSaved leaves out places until the list is saved: the preferences are then
// written again once it is on the disk.
bool recentGamesWaitForTheList();

// The game in `slot` was removed.
void noteGameRemoved(qint64 slot);
// The list composed when App.GamesRemovedCount was `removedBefore` is on the disk: the removals it
// took in no longer move any game there. A removal made since keeps waiting.
void removalsSaved(quint64 removedBefore);

} // namespace data
