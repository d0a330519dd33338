#include "core/SavesHeld.h"

namespace core {

namespace {
// Only the user-interface thread changes the state.
int &holds()
{
    static int count = 0;
    return count;
}
} // namespace

SavesHeld::SavesHeld()
{
    ++holds();
}

SavesHeld::~SavesHeld()
{
    --holds();
}

bool SavesHeld::active()
{
    return holds() > 0;
}

} // namespace core
