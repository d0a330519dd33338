#pragma once

// The program's state for a run of one game of the user's list in Debian's DOSBox, as the tests
// of what a game's settings make of its run begin it.

#include <QString>

#include "common/PlainDosbox.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "emulator/ConfFixtures.h"

namespace mvtest {

// The standard profile of DOSBox 0.74-3 in slot 0 and `game` the one game of the user's list
// (slot 14, chosen), the configurations in `configurations`, the Toolbox as drive T, the emulator
// quit with the game.
inline void setUpUserGameRun(const GameSlot &game, const QString &configurations)
{
    const GameSlot standard = conftest::standardSlot(conftest::dosbox074());
    resetAppForTesting();
    App.Games.resize(15);
    App.Games[0] = standard;
    App.Games[14] = game;
    App.NumberOfGames = 14;
    App.CurrentSelGame = 14;
    App.CurrentSelList = core::LeftBarList::UsersGames;
    useRealDosbox074();
    App.PathToConfigurations = configurations;
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.QuitDbwhengquits = true;
}

} // namespace mvtest
