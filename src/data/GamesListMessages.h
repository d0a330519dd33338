#pragma once

// What the user is told of a games list that was refused or read only in part.

#include <QString>

#include "data/GamesListReadResult.h"

namespace data {

// The messages shown for a refused or damaged list.
QString damagedGamesListMessage(const GamesListReadResult &result);
// Where the damage of a damaged list is, in a sentence ("Line 302 is far too long.").
QString damagedListPlace(const GamesListReadResult &result);
// Tells the user of a damaged list, as a reading does: the message and the file.
void tellDamagedList(const GamesListReadResult &result);

} // namespace data
