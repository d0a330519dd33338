#pragma once

// The inputs of a drive-command build for one game of the user's list, as the mounting tests and
// the end-to-end runs set them up.

#include "core/GameSlot.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"

namespace mvtest {

// The inputs point at `game` (a slot of the user's list) and `standard`, for plain DOSBox 0.74
// with the Toolbox drive on T:.
inline void pointInputsAt(mounting::MountInputs &in, GameSlot &game, GameSlot &standard)
{
    in.selGame = 20;
    in.game = &game;
    in.standard = &standard;
    in.list = core::LeftBarList::UsersGames;
    in.emulator.variant = core::EmulatorVariant::DOSBox;
    in.emulator.version = QStringLiteral("74");
    in.toolboxDrive = QStringLiteral("T:");
}

// The build is for a run of the game, with volume labels.
inline void prepareForRun(mounting::MountInputs &in)
{
    in.addGameDrives = true;
    in.forGameRun = true;
}

// A build's world: the game, the standard profile and the inputs pointing at them, for a run with
// `home` as the home folder.
struct MountWorld
{
    GameSlot game;
    GameSlot standard;
    mounting::MountInputs in;
    mounting::MountState state;

    explicit MountWorld(const QString &home)
    {
        pointInputsAt(in, game, standard);
        in.home = home;
        prepareForRun(in);
    }
    MountWorld(const MountWorld &) = delete;
};

} // namespace mvtest
