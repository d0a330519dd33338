#pragma once

// The drive-command inputs of the game selected in the running program.

#include "mounting/MountInputs.h"

namespace mounting {

// The inputs of the game selected now (App.CurrentSelGame), with the Toolbox copy, the images of
// its image folders and the RAM disk looked up afresh. The game slot must exist.
MountInputs selectedGameInputs();
// The same for the game in `slot`, which must exist.
MountInputs gameInputs(qint64 slot);
// The same on `game`, a working copy of that slot for one build; for slot 0 it stands for the
// standard profile too. `game` must outlive the inputs.
MountInputs gameInputs(qint64 slot, const GameSlot &game);

} // namespace mounting
