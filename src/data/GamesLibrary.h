#pragma once

// The games a reading brought and the facts of their list, and their taking into App in one step.

#include <optional>
#include <vector>

#include <QString>

#include "core/GameSlot.h"

namespace data {

// What a reading brought of a games list, to be taken into App in one step: the user's games and
// the facts of their list. A member left empty keeps what App holds.
struct GamesLibrary
{
    enum class Slots {
        Kept, // the slots in memory stay as they are
        Records, // slots 14 and up take the records read; the others stay as they are
        Whole, // every slot, as App held them before (what takeGamesLibrary gives back)
    };
    Slots kind = Slots::Kept;
    // The slots by number. For Records those below the first user game stand empty and the records
    // read follow them.
    std::vector<GameSlot> gameSlots;
    qint64 recordsRead = 0;
    qint64 numberOfGames = 0; // App.NumberOfGames
    qint64 maxNumberOfGames = 0; // App.MaxNumberOfGames, for Whole
    std::optional<bool> cdIoctl; // App.CDioctl, as the last record read carries it
    std::optional<bool> dontSaveGames; // App.DontSaveGames
    std::optional<QString> fileName; // App.Gamesfilename
    std::optional<QString> stampOnDisk; // App.GamesListOnDisk
};

// Takes `library` into App in one step. With `replaced`, what App held of the same parts (its slots
// whole) goes there, for a caller that may have to give it back.
void takeGamesLibrary(GamesLibrary library, GamesLibrary *replaced = nullptr);

} // namespace data
