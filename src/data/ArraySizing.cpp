#include "data/ArraySizing.h"

#include <algorithm>
#include <cstddef>

#include "core/App.h"
#include "core/StartupProgress.h"

namespace data {

namespace {

bool slotsMatchBound()
{
    return App.MaxNumberOfGames >= 0
        && App.Games.size() == static_cast<std::size_t>(App.MaxNumberOfGames) + 1;
}

} // namespace

qint64 maxNumberOfGamesFor(qint64 numberOfGames)
{
    // Clamping first also keeps the addition below from overflowing.
    const qint64 n = std::min(numberOfGames, kHighestNumberOfGames);
    qint64 bound;
    if (n == 0)
        bound = 20;
    else if (n >= 1 && n <= 60)
        bound = n + 30;
    else
        bound = n + 20;
    // The Toolbox programs and included games are filled before any games list is read; a bound
    // below them would throw them away.
    return std::max(bound, core::kLastIncludedSlot);
}

bool sizeGameSlots()
{
    // The start-up progress looks for this exact name.
    core::advanceStartupProgress(core::StartupStep::SizeGameArrays);
    App.MaxNumberOfGames = maxNumberOfGamesFor(App.NumberOfGames);
    App.Games.resize(static_cast<std::size_t>(App.MaxNumberOfGames) + 1);
    return App.NumberOfGames <= App.MaxNumberOfGames;
}

bool growForNumberOfGames()
{
    if (!slotsMatchBound() || App.NumberOfGames > App.MaxNumberOfGames)
        return sizeGameSlots();
    return true;
}

bool makeRoomForAddedGame()
{
    // Compared this way round so that no value of the counters can overflow the subtraction.
    if (!slotsMatchBound() || App.NumberOfGames > App.MaxNumberOfGames - kMinFreeSlotsForAdding)
        return sizeGameSlots();
    return true;
}

} // namespace data
