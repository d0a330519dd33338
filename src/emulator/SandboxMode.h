#pragma once

// What holds the emulator a run starts, besides the line guard: a namespace of its own, the
// kernel's ruleset, or nothing. The guard leans on it: where nothing holds a run, the guard keeps
// the game's own drive lines to the game's own places.

#include <optional>

namespace emulator {

enum class SandboxMode { Namespace, KernelRuleset, None };

// The mode the next run starts in.
SandboxMode sandboxMode();
inline bool sandboxHolds()
{
    return sandboxMode() != SandboxMode::None;
}

// Tests: makes sandboxMode() answer `mode`; std::nullopt returns to what the computer offers.
void forceSandboxModeForTesting(std::optional<SandboxMode> mode);

} // namespace emulator
