#include "mounting/ImageMounts.h"

#include "mounting/MountInputs.h"
#include "mounting/MountState.h"

namespace mounting {

void AddVolImagesPre(MountModul::MountState &, const MountInputs &)
{
    // Disk-image drives are built in their own step, which follows.
}

} // namespace mounting
