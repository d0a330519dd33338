#pragma once

// The mount sequence of a run: start the list, add the main volume (the Toolbox drive, drive C of
// the listed game, or the base drive C when no game is listed), the disk images and the game's own
// drives, and end with the change to the start drive.

namespace mounting {
struct MountState;
}

namespace mounting {

struct MountInputs;

// Starts an empty list: no lines, no boot lines, no problems.
void startMountLines(mounting::MountState &state);

// The main volume: the Toolbox drive for an entry of the Toolbox lists (the run then starts on
// it), drive C at the mount point for a listed game whose drive C is its game folder, or the base
// drive C (and its overlay, where the emulator knows overlays; never on the Vadi build) when no
// game is listed.
void addMainVolume(mounting::MountState &state, const MountInputs &in);

// The base drive C, the standard profile's drive-C folder, and its overlay where the emulator
// knows overlays (never on the Vadi build), whatever the standard profile's drive C mounts in a
// game's run: the runs without a listed game that are asked to include it mount it as it is.
void addBaseDriveC(mounting::MountState &state, const MountInputs &in);

// The change to the start drive: "C:" without a listed game, the Toolbox drive for the Toolbox
// lists, "C:" for a user's game unless its Gravis UltraSound block changes drive itself or the game
// boots without a drive C of DOS.
void addDriveChange(mounting::MountState &state, const MountInputs &in);

// The whole sequence on the given inputs: startMountLines, then (when the inputs ask for the game's
// drives) addMainVolume, addImageDrives and addGameDrives, then addDriveChange.
void buildMountLines(mounting::MountState &state, const MountInputs &in);

// Shows what went wrong in the last build, if anything, and forgets it.
void reportMountProblems(mounting::MountState &state);

} // namespace mounting
