#pragma once

// What a run of a game would mount, worked out without a run and without changing the game: the
// configuration viewer and the mount-command view show it.

#include <optional>

#include "core/GameSlot.h"
#include "mounting/DosShortNames.h"
#include "mounting/MountState.h"

namespace mounting {

struct MountPreview
{
    // A copy of the game with the drive-C mount point and the CD-ROM letters a run works out.
    GameSlot game;
    // The lines a run of it from the list shown would get.
    MountState drives;
};

// The preview of the game in `slot`, built on a copy of it: its drive-C mount point (when its
// drive C is built from the game folder) and the lines a run of it would get. Problems are
// reported to the user. Nothing when the slot does not exist. `reading`: how the run's emulator
// reads the folders DOS changes down into.
std::optional<MountPreview> mountPreview(qint64 slot, const NameReading &reading);
// The same on `game`, a working copy of the slot (the standard profile as a run prepares it).
std::optional<MountPreview> mountPreview(qint64 slot, const GameSlot &game,
                                         const NameReading &reading);
// The same, telling the user nothing: what a window judges before a run without showing it.
std::optional<MountPreview> quietMountPreview(qint64 slot, const GameSlot &game,
                                              const NameReading &reading);

} // namespace mounting
