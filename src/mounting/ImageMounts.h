#pragma once

// The IMGMOUNT and BOOT commands of a game's disk-image drives.

namespace MountModul {
struct MountState;
}

namespace mounting {

struct MountInputs;

// One IMGMOUNT line per image drive of the game, in drive order; the drive the game boots from
// gets its BOOT command in the state's boot lines instead.
void AddVolImagesPre(MountModul::MountState &state, const MountInputs &in);

} // namespace mounting
