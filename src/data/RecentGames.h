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
// removed: the numbers the next start reads the list with.
std::array<qint64, 6> recentGamesAsSaved();

} // namespace data
