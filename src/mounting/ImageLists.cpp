/*
 * Checks the drive number, then empties that drive's image fields directly in the caller's slot.
 */
#include "mounting/ImageLists.h"

#include "core/GameSlot.h"

namespace mounting {

bool removeImages(GameSlot &game, qint64 drive)
{
    if (drive < 0 || drive >= static_cast<qint64>(GameSlot::kDrives))
        return false;
    const auto d = static_cast<std::size_t>(drive);
    game.ImgMntPathname[d].clear();
    game.ImgMntType[d].clear();
    game.ImgMntCount[d] = 0;
    // Hard disks and CDs count from zero in their own arrays: drive 2 clears ImgMntHdd[1], drive 4
    // ImgMntCD[1].
    if (drive == 0)
        game.ImgMntFloppy = {};
    else if (drive <= 2)
        game.ImgMntHdd[d - 1].clear();
    else
        game.ImgMntCD[d - 3] = {};
    return true;
}

} // namespace mounting
