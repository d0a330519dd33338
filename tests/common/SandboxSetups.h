#pragma once

// The sandbox the runs of a test are held in: a mode the test chooses, and, beyond each run's own
// places, the folders where the tests read what their runs did (common/SandboxTestGrants.cpp).

#include <optional>

#include "platform/Sandbox.h"

namespace mvtest {

// Every run from now on is held in `mode` (empty: the best this computer offers).
void holdRunsIn(std::optional<platform::SandboxMode> mode);

// The setup holdRunsIn() gives, for a test that puts a process into its sandbox itself.
platform::SandboxSetup testSandbox(std::optional<platform::SandboxMode> mode);

} // namespace mvtest
