/*
 * Answers what holds the next run: the forced mode if one is set, else KernelRuleset or None by
 * sandboxAvailable(); Namespace comes only from forcing.
 */
#include "emulator/SandboxMode.h"

#include "platform/Sandbox.h"

namespace emulator {

namespace {

std::optional<SandboxMode> &forcedMode()
{
    static std::optional<SandboxMode> mode;
    return mode;
}

} // namespace

SandboxMode sandboxMode()
{
    if (forcedMode())
        return *forcedMode();
    return platform::sandboxAvailable() ? SandboxMode::KernelRuleset : SandboxMode::None;
}

void forceSandboxModeForTesting(std::optional<SandboxMode> mode)
{
    forcedMode() = mode;
}

} // namespace emulator
