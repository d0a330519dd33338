#pragma once

// The RAM disk: a memory-backed volume of the host mounted as a DOS drive.

namespace MountModul {
struct MountState;
}

namespace mounting {

struct MountInputs;

// Adds the RAM disk's line for the game being built when a RAM disk was found.
void AddVolRamdiskPre(MountModul::MountState &state, const MountInputs &in);

} // namespace mounting
