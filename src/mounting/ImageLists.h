#pragma once

// The image lists of a game's drives.

#include <QtGlobal>

struct GameSlot;

namespace mounting {

// Empties the image list of drive `drive` (0 A:, 1 C:, 2 D:, 3 to 5 the CD-ROM drives): its image
// folder, the kind of its list, its image count and its image names. The drive's mount kind, file
// system, geometry and boot choice stay. False, with nothing changed, for a drive number outside
// 0 to 5. A drive page calls it through editSlot() with the slot and drive it shows.
bool removeImages(GameSlot &game, qint64 drive);

} // namespace mounting
