#include "data/GamesListCommit.h"

#include <utility>

#include "core/AppEvents.h"

namespace data {

GamesListReadResult commitGamesList(GamesListRead read)
{
    takeGamesLibrary(std::move(read.library));
    // The user's games were read anew, whole or up to the damage: every view of them starts over.
    if (read.result.status == GamesListReadResult::Status::Read
        || read.result.status == GamesListReadResult::Status::Damaged)
        emit AppEvents::instance().gamesListReset();
    return std::move(read.result);
}

} // namespace data
