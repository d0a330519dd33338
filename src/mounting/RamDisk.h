#pragma once

// The RAM disk: a memory-backed volume of the host mounted as a DOS drive, found among the mounted
// volumes at start-up and again when a run window opens.

#include <functional>

#include <QList>
#include <QString>

#include "platform/RamDiskVolumes.h"

struct GameSlot;

namespace mounting {

struct MountState;

struct MountInputs;

// The RAM disk among `volumes`: the last one in the system's order; empty when there is none.
QString findRamDisk(const QList<platform::MountedVolume> &volumes, const QString &home = {});

// Whether `path` is still the root of a RAM disk among `volumes`. An unmounted RAM disk leaves its
// mount-point folder behind, an ordinary folder that must not be taken for it.
bool isMountedRamDisk(const QString &path, const QList<platform::MountedVolume> &volumes,
                      const QString &home = {});

// The volumes mounted now, as platform::mountedVolumes gives them; the start may have looked them
// up already.
using MountedVolumes = std::function<QList<platform::MountedVolume>()>;

// Looks for a RAM disk among `volumes` now: App.RamDiskAvailable tells whether one was found,
// App.PathtoRamdisk keeps the folder of the one found last (also after it is gone).
void findRamDiskNow(const MountedVolumes &volumes = &platform::mountedVolumes);

// Looks for the RAM disk during start-up, and afterwards only when the main window's re-scan
// counter (App.CheckForRamDiskVar) has run past 10.
void findRamDiskWhenDue(const MountedVolumes &volumes = &platform::mountedVolumes);

// The DOS letter of the RAM disk: the stored letter when it is one letter, "R" otherwise.
QString ramDiskLetter(const QString &stored);

// The mount command of the RAM disk with the settings of `game`, or empty (with the reason in the
// state's problems) when no RAM disk is there or its letter is taken by another drive.
QString ramDiskCommand(const GameSlot &game, const MountInputs &in, MountState &state);

// Adds the RAM disk's line for the game being built.
void addRamDisk(MountState &state, const MountInputs &in);

} // namespace mounting
