#include "data/RepairState.h"

namespace data {

RepairState &repairState()
{
    static RepairState state;
    return state;
}

void resetRepairState()
{
    repairState() = RepairState {};
}

} // namespace data
