#pragma once

// The start and quit steps that belong to parts above the start-up sequence are installed as
// functions (startupHooks(), quitHooks()); an entry left empty does nothing, so the sequences run
// alone in tests.

#include <utility>

namespace startup {

// Calls `hook` when it is set.
template<typename Hook, typename... Args> void callHook(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace startup
