#pragma once

// A reading of the games list taken into App.

#include "data/GamesListReadResult.h"
#include "data/GamesListReader.h"

namespace data {

// Takes what `read` read into App in one step. A read that replaced games (whole or up to the
// damage) emits AppEvents::gamesListReset once. Returns what came of the reading.
GamesListReadResult commitGamesList(GamesListRead read);

} // namespace data
