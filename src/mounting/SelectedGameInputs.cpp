/*
 * Gathers a game's profile, the standard profile and the program's current state into one
 * MountInputs, which points to the two profiles rather than copying them.
 */
#include "mounting/SelectedGameInputs.h"

#include "core/App.h"
#include "mounting/ImageScan.h"
#include "mounting/RamDisk.h"
#include "mounting/ToolboxDrive.h"

namespace mounting {

MountInputs gameInputs(qint64 slot)
{
    return gameInputs(slot, slotAt(slot));
}

MountInputs gameInputs(qint64 slot, const GameSlot &game,
                       const std::optional<core::CueTrackNames> &trackNames)
{
    MountInputs in;
    in.selGame = slot;
    in.game = &game;
    // For slot 0 both pointers name the passed copy, so the stored slot is not read beside it.
    in.standard = slot == 0 ? &game : &slotAt(0);
    in.list = App.CurrentSelList;
    in.emulator = EmulatorFacts::fromApp();
    in.toolboxDrive = App.MountToolboxasdrive;
    in.toolboxPath = refreshToolboxCopy();
    // Needs the path set just above: when that is empty, the flag alone does not count.
    in.toolboxPresent = App.Toolboxispresent[1] && !in.toolboxPath.isEmpty();
    in.showMountDebug = App.ShowMntDebugVar;
    in.folderImages = mounting::findFolderImages(*in.game, {}, &in.folderNoCdFiles, trackNames);
    // The flag is checked against the volumes mounted at this moment.
    in.ramDiskAvailable
        = App.RamDiskAvailable && isMountedRamDisk(App.PathtoRamdisk, platform::mountedVolumes());
    in.ramDiskPath = App.PathtoRamdisk;
    return in;
}

} // namespace mounting
