#include "mounting/RamDisk.h"

#include "mounting/MountInputs.h"
#include "mounting/MountState.h"

namespace mounting {

void AddVolRamdiskPre(MountModul::MountState &, const MountInputs &)
{
    // The RAM disk's detection and line come with the disk-image drives.
}

} // namespace mounting
