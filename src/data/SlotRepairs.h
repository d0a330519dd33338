#pragma once

// Repairs of stored game values that more than one reader runs over the slots it has just filled:
// the start-up after the games list, the choice of each list of the built-in entries over that
// list's own slots. Each reports whether it changed a stored value and marks the file holding a
// changed slot for saving.

#include <algorithm>

#include <QList>

#include "core/App.h"
#include "core/AppEvents.h"

namespace data {

// The highest slot up to `bound` that App.Games holds, so a count read from a damaged file never
// reaches past the slots.
inline qint64 lastRepairableSlot(qint64 bound)
{
    return std::min<qint64>(bound, static_cast<qint64>(App.Games.size()) - 1);
}

// Whether a file keeps the slot. A free slot of the user's games (the spare one above the last game
// among them) is written nowhere, so repairing one must not ask for the list to be written again at
// every start.
bool slotKeptInAFile(qint64 slot);

// Runs `repair` over the slots `first` to `last` and marks every kept slot it changed.
template<typename Repair> bool repairSlots(qint64 first, qint64 last, Repair repair)
{
    QList<qint64> changed;
    bool changedAny = false;
    for (qint64 s = std::max<qint64>(first, 0); s <= lastRepairableSlot(last); ++s) {
        if (repair(App.Games[static_cast<std::size_t>(s)])) {
            changedAny = true;
            if (slotKeptInAFile(s))
                changed.append(s);
        }
    }
    markSlotsChanged(changed);
    return changedAny;
}

// Mixer volumes above 200 become 200 and the OPL emulation "old" becomes "default".
bool repairOutOfRangeValues(qint64 first, qint64 last);
// The CPU core "full" of older versions becomes "normal".
bool repairCpuCore(qint64 first, qint64 last);
// MIDI values of older versions: an MPU-401 mode or device name in the MIDI configuration is
// cleared, the device names "core audio" and "core midi" lose their blank.
bool repairMidiValues(qint64 first, qint64 last);

} // namespace data
