#pragma once

// A game's description as the game info dialog edits it: a list of rows taken from the stored
// lines and written back into them. The stored count is the index of the last line, as both list
// formats hold it.

#include <QStringList>

struct GameSlot;

namespace gamefiles {

// The most rows a description can hold: one per stored line.
inline constexpr int kMaxDescriptionRows = 31;

// The non-empty lines of `game`'s description, in order. Lines past a stored count that is too
// small are shown too, so that saving the rows never drops a line the user could not see; a count
// below 0 or past the last line is read as covering every line.
QStringList descriptionRows(const GameSlot &game);

// Writes `rows` into the description of `game`: row i becomes line i (made one clean line), the
// other lines are emptied and the count becomes the index of the last row (0 for none). Rows past
// the last line are dropped.
void storeDescriptionRows(GameSlot &game, const QStringList &rows);

} // namespace gamefiles
