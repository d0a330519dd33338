#pragma once

// The drive-command inputs of a game of the running program.

#include "mounting/MountInputs.h"

namespace mounting {

// The inputs of the game in `slot`, which must exist, with the Toolbox copy, the images of its
// image folders and the RAM disk looked up afresh.
MountInputs gameInputs(qint64 slot);
// The same on `game`, a working copy of that slot for one build; for slot 0 it stands for the
// standard profile too. `game` must outlive the inputs.
MountInputs gameInputs(qint64 slot, const GameSlot &game);

} // namespace mounting
