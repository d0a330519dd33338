/*
 * Holds the one RepairState that its callers share, created on first use.
 */
#include "data/RepairState.h"

namespace data {

RepairState &repairState()
{
    static RepairState state;
    return state;
}

void resetRepairStateForTesting()
{
    repairState() = RepairState {};
}

} // namespace data
