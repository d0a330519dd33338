#pragma once

// The rules of the three cycles dialogs: the fixed cycle count with its slider maximum, the
// parameters of the automatic modes, and the steps of the cycle keys. Each dialog works on one of
// these values and hands it back on OK, marked when the user changed something.

#include <optional>

#include <QString>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// The fixed count, in thousands of cycles, on a slider up to a maximum the user moves.
struct CyclesChoice
{
    QString mode; // "auto", "max" or "value", carried through; the reset makes it "auto"
    qint64 count = 3;
    qint64 maximum = 3;
    bool edited = false;

    bool operator==(const CyclesChoice &) const = default;
};
// The dialog opens on the stored values: no count is 3, and the maximum is at least the count.
CyclesChoice openingCycles(const GameSlot &stored);
// The slider's steps for a maximum: 1 and 5 up to 60, 1 and 10 up to 100, else 3 and 20.
struct SliderSteps
{
    int line = 1;
    int page = 5;
    bool operator==(const SliderSteps &) const = default;
};
SliderSteps cyclesSliderSteps(qint64 maximum);
// One thousand more or less, within 1 and the maximum.
qint64 countAfterArrow(qint64 count, bool up, qint64 maximum);
// The maximum one thousand higher, or lower while it is above 5 (pulling the count down with
// it); std::nullopt where it may not go lower.
std::optional<CyclesChoice> maximumChanged(const CyclesChoice &choice, bool raise);
bool maximumCanBeLowered(qint64 maximum);
// The count field takes cycles as DOSBox counts them ("5000" is 5,000 cycles) while the count is
// kept in thousands: a typed number of cycles is the nearest whole thousand, and the field goes no
// further than the largest count the automatic modes take.
inline constexpr qint64 kCyclesPerCount = 1000;
qint64 countOfTypedCycles(qint64 cycles);
qint64 largestTypedCycles();
// The reset: mode "auto", count 3; the maximum stays.
CyclesChoice resetCycles(const CyclesChoice &choice);
void storeCycles(GameSlot &game, const CyclesChoice &choice);

// The parameters of the automatic modes: a real-mode count, a protected-mode percentage (row r
// is 100 - 10 r per cent) and a limit, each used or not.
struct AdvancedCycles
{
    QString realMode;
    qint64 protectedRow = 0;
    QString limit;
    bool useRealMode = false;
    bool useProtected = false;
    bool useLimit = false;
    bool edited = false;

    bool operator==(const AdvancedCycles &) const = default;
};
// The dialog opens on the stored values, a real-mode value or limit that is no count as 3000 and
// a row outside 0 to 9 as 0 (100 %).
AdvancedCycles openingAdvancedCycles(const GameSlot &stored);
// The values of a new game, as the dialog shows them.
AdvancedCycles standardAdvancedCycles();
void storeAdvancedCycles(GameSlot &game, const AdvancedCycles &cycles);
// A typed count: a whole number from 1 to 9999999.
std::optional<qint64> typedCyclesCount(const QString &text);
inline constexpr qint64 kLargestCyclesCount = 9999999;

// The steps of the keys that change the cycles while a game runs.
struct CycleSteps
{
    qint64 up = 10;
    qint64 down = 20;
    bool edited = false;

    bool operator==(const CycleSteps &) const = default;
};
// 500 up before 0.74, else 10; 20 down.
CycleSteps defaultCycleSteps(const EmulatorFacts &facts);
// A typed step: a whole number from 1 to 9999.
std::optional<qint64> typedCycleStep(const QString &text);
inline constexpr qint64 kLargestCycleStep = 9999;

} // namespace settings
