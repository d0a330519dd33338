#pragma once

// Values of the start-up repairs that outlive a single repair; the preferences file keeps two of
// them, so they sit below both the file and the repairs.

#include <QtGlobal>

namespace data {

struct RepairState
{
    // Offer at start-up to switch full screen off for every game (a line of the preferences file).
    bool fix_lion_ask = false;
    // The number of games as kept in the preferences file.
    qint64 FixNumberofGames = 0;
    // The request to install DOSBox has been shown in this run.
    bool dbCantbefoundMsg = false;
};

RepairState &repairState();
void resetRepairStateForTesting();

} // namespace data
