#pragma once

// The state of the modifier keys at the moment of asking. Holding the Option key (Alt on Linux)
// while the program starts or while an emulator is checked skips the emulator checks.

#include <optional>

namespace platform {

bool optionKeyHeld();

// Tests: answer `held` instead of asking the keyboard; std::nullopt asks the keyboard again.
void setOptionKeyForTesting(std::optional<bool> held);

} // namespace platform
