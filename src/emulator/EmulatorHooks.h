#pragma once

// What the emulator checks and runs ask of the layers above them: repairs and path forms that
// belong to the start-up and the game entries. Those install their functions here; an entry left
// empty does nothing, so the checks run alone in tests. Windows are never called from here: the
// core tells them through AppEvents.

#include <functional>

namespace emulator {

struct Hooks
{
    // Mouse sensitivities of every game within the emulator's range (a start-up repair).
    std::function<void()> setMouseSensMethod;
    // Stored paths inside the home folder into their "~/" form (the game entries).
    std::function<void()> removeUsername;
};

// The hooks in use. Tests replace them and call resetHooks() afterwards.
Hooks &hooks();
void resetHooks();

// Calls `hook` when it is set.
template<typename Hook, typename... Args> void callHook(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace emulator
