#pragma once

// How many game slots `App.Games` holds. The bound follows the number of games with some room above
// it, so that adding games does not grow the storage every time.

#include <QtGlobal>

namespace data {

// The most games the program holds. A games list claiming more is damaged rather than large; sizing
// to it would only exhaust memory. Readers refuse such a count.
inline constexpr qint64 kHighestNumberOfGames = 20000;

// Adding a game grows the slots once fewer than this many are left free above the last game.
inline constexpr qint64 kMinFreeSlotsForAdding = 10;

// The highest slot index to provide for a given `NumberOfGames`: 20 without games, the number plus
// 30 for 1 to 60, the number plus 20 above. Never below the last built-in slot, and never beyond
// the bound for kHighestNumberOfGames.
qint64 maxNumberOfGamesFor(qint64 numberOfGames);

// Sets `App.MaxNumberOfGames` from `App.NumberOfGames` and gives `App.Games` exactly the slots 0 to
// it. Existing slots keep their values; new ones start empty. Returns false when a slot up to
// `App.NumberOfGames` is missing, which only a count far beyond kHighestNumberOfGames causes.
bool sizeGameSlots();

// For the games-list readers, after they have set `App.NumberOfGames`: grows the slots only when
// the games do not fit (it never shrinks them). Returns false when they cannot all fit.
bool growForNumberOfGames();

// For adding a game, after `App.NumberOfGames` has been raised for it and before its slot is used:
// grows the slots when fewer than kMinFreeSlotsForAdding remain free. Returns false when the games
// cannot fit.
bool makeRoomForAddedGame();

} // namespace data
