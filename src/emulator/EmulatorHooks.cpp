/*
 * Holds one shared hook set; resetting empties it in place, so references stay valid.
 */
#include "emulator/EmulatorHooks.h"

namespace emulator {

Hooks &hooks()
{
    static Hooks installed;
    return installed;
}

void resetHooks()
{
    hooks() = Hooks {};
}

} // namespace emulator
