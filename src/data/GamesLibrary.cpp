#include "data/GamesLibrary.h"

#include <utility>

#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/RecentGames.h"

namespace data {

namespace {

// Ends a commit: the records read stand in slots 14 and up; slots above the last record, up to the
// highest slot in use, come out empty and free. Slots 0 to 13 and those above stay as they are.
bool takeRecords(qint64 recordsRead, qint64 numberOfGames, std::optional<bool> cdIoctl)
{
    const qint64 previousNumber = App.NumberOfGames;
    App.NumberOfGames = numberOfGames;
    if (!growForNumberOfGames()) {
        App.NumberOfGames = previousNumber;
        return false;
    }
    for (qint64 slot = core::kFirstUserGameSlot + recordsRead; slot <= numberOfGames; ++slot) {
        GameSlot &target = slotAt(slot);
        target = GameSlot {};
        target.GameHasBeenDeleted = true;
    }
    if (cdIoctl)
        App.CDioctl = *cdIoctl;
    return true;
}

// Puts the records read in place of the user's games: the slots the list leaves alone (those of
// the built-in entries, and those above its last record) come over from memory, so that the slots
// stand as if the records had been read straight into them.
void takeRecordSlots(std::vector<GameSlot> taken, qint64 recordsRead)
{
    std::vector<GameSlot> &inMemory = App.Games;
    const std::size_t firstLeftAlone = std::size_t(core::kFirstUserGameSlot + recordsRead);
    if (taken.size() < inMemory.size())
        taken.resize(inMemory.size());
    for (std::size_t s = 0; s < inMemory.size(); ++s) {
        if (s < std::size_t(core::kFirstUserGameSlot) || s >= firstLeftAlone)
            taken[s] = std::move(inMemory[s]);
    }
    inMemory = std::move(taken);
}

} // namespace

void takeGamesLibrary(GamesLibrary library, GamesLibrary *replaced)
{
    GamesLibrary previous;
    if (replaced && library.kind != GamesLibrary::Slots::Kept) {
        previous.kind = GamesLibrary::Slots::Whole;
        previous.gameSlots = App.Games;
        previous.numberOfGames = App.NumberOfGames;
        previous.maxNumberOfGames = App.MaxNumberOfGames;
    }
    // The recent games follow their games to the slots they take now.
    const RecentGames recent = recentGames();
    switch (library.kind) {
    case GamesLibrary::Slots::Kept:
        break;
    case GamesLibrary::Slots::Records:
        takeRecordSlots(std::move(library.gameSlots), library.recordsRead);
        // No list holds more games than the slots can take, so the records always fit.
        takeRecords(library.recordsRead, library.numberOfGames, std::nullopt);
        break;
    case GamesLibrary::Slots::Whole:
        App.Games = std::move(library.gameSlots);
        App.NumberOfGames = library.numberOfGames;
        App.MaxNumberOfGames = library.maxNumberOfGames;
        break;
    }
    if (library.kind != GamesLibrary::Slots::Kept)
        findRecentGamesAgain(recent);
    const auto take = [](auto &into, auto &from, auto &kept) {
        if (from) {
            kept = into;
            into = std::move(*from);
        }
    };
    take(App.CDioctl, library.cdIoctl, previous.cdIoctl);
    take(App.DontSaveGames, library.dontSaveGames, previous.dontSaveGames);
    take(App.Gamesfilename, library.fileName, previous.fileName);
    take(App.GamesListOnDisk, library.stampOnDisk, previous.stampOnDisk);
    if (replaced)
        *replaced = std::move(previous);
}

} // namespace data
