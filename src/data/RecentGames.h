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
// list, so while the list on the disk holds its games at other places (a game removed, a copy
// restored), a place whose game may have moved names nothing: a program killed between the two
// writes starts with the old list, where that number is another game's.
std::array<qint64, 6> recentGamesAsSaved();

// Whether recentGamesAsSaved leaves out places until the list is saved: the preferences are then
// written again once it is on the disk.
bool recentGamesWaitForTheList();

// The games from `fromSlot` may stand at other places in memory than in the list on the disk: the
// game there was removed, or the slots were taken from a copy.
void noteGamesMoved(qint64 fromSlot);
// The list composed when App.GamesMovedCount was `movedBefore` is on the disk: the changes it took
// in no longer move any game there. A change made since keeps waiting.
void movesSaved(quint64 movedBefore);

} // namespace data
