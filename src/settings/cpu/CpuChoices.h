#pragma once

// What the CPU page shows and stores: the values behind the segments of its five rows, and the
// state of the page for a game as the chosen emulator takes it.

#include <QAnyStringView>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// The value each segment stores, in the order of the segments.
const QStringList &cpuCoreValues(); // "auto", "dynamic", "normal", "simple"
const QStringList &cpuTypeValues(); // "auto", "386", "486", "pentium"
const QStringList &activePriorityValues(); // "Lowest" to "Highest"
const QStringList &inactivePriorityValues(); // "Pause", then "Lowest" to "Highest"
const QStringList &cyclesModeValues(); // "auto", "max", "value"

// The segment of a stored core, priority or cycles mode (letter case does not matter); -1 for
// none.
int segmentOf(const QStringList &values, QAnyStringView stored);
// The segment of a CPU type: its family's segment ("486_slow" is 486); -1 for an unknown type.
int cpuTypeSegment(const QString &cpuType);

// The type a press on the type row's `segment` stores. A press on the segment of the family the
// game has keeps its finer type ("486_slow" stays); any other stores the family's plain name.
QString cpuTypeForPress(const QString &storedType, int segment);

// How the page shows a game, from the copy adapted to the emulator (core::adaptedSettings).
struct CpuPageState
{
    int core = -1;
    int type = -1;
    int active = -1;
    int inactive = -1;
    int cycles = -1;
    // Which core segments may be chosen: the emulator's cores, without dynamic and simple while
    // a prefetch type needs the normal core.
    QList<bool> coresEnabled;
    // The emulator has a CPU type setting: the type row, its note and its options button.
    bool typeRowEnabled = true;
    QString typeNote; // "Currently selected: Pentium_slow", empty for the plain family names
    bool pauseEnabled = true;
    // The cycles mode is a fixed count: the custom value button takes the advanced button's place.
    bool customValueShown = false;

    bool operator==(const CpuPageState &) const = default;
};
CpuPageState cpuPageState(const GameSlot &shown, const EmulatorFacts &facts);

// The note beside the CPU type options button for a shown type.
QString cpuTypeNote(const QString &cpuType);

// Puts the five values the page shows back to their defaults; the rest of the CPU settings stay.
void resetCpuChoices(GameSlot &game);

} // namespace settings
