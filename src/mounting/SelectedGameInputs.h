#pragma once

// The drive-command inputs of a game of the running program.

#include <optional>

#include "mounting/MountInputs.h"

namespace core {
enum class CueTrackNames; // core/Dialect.h
}

namespace mounting {

// The inputs of the game in `slot`, which must exist, with the Toolbox copy, the images of its
// image folders and the RAM disk looked up afresh.
MountInputs gameInputs(qint64 slot);
// The same on `game`, a working copy of that slot for one build; for slot 0 it stands for the
// standard profile too. `game` must outlive the inputs. A run passes how its emulator finds a cue
// sheet's tracks, which decides the images of a folder its sheets cover.
MountInputs gameInputs(qint64 slot, const GameSlot &game,
                       const std::optional<core::CueTrackNames> &trackNames = std::nullopt);

} // namespace mounting
