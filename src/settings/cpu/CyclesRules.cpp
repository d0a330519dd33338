/*
 * Turns a game's stored cycle settings into values the dialogs can edit, applies changes to them
 * and writes the result back. The functions work on copies: the opening functions replace stored
 * values a dialog cannot show, and maximumChanged and resetCycles return a new choice with edited
 * set. The store functions copy the fields without looking at edited, so the caller decides
 * whether to store.
 */
#include "settings/cpu/CyclesRules.h"

#include <algorithm>

#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "settings/cpu/CpuTexts.h"

namespace settings {

namespace {

// A whole number within 1 and `largest`, digits only.
std::optional<qint64> typedNumber(const QString &text, qint64 largest)
{
    const QString digits = text.trimmed();
    if (!core::isCyclesCount(digits))
        return std::nullopt;
    const qint64 value = digits.toLongLong();
    if (value > largest)
        return std::nullopt;
    return value;
}

} // namespace

CyclesChoice openingCycles(const GameSlot &stored)
{
    CyclesChoice choice;
    choice.mode = stored.CpuCyclType.toString();
    choice.count = stored.cpucycling > 0 ? stored.cpucycling : 3;
    // A stored count of 12 with a maximum of 10 opens with maximum 12, so the slider can reach its
    // own count.
    choice.maximum = std::max(stored.MaxCpuCycles, choice.count);
    return choice;
}

SliderSteps cyclesSliderSteps(qint64 maximum)
{
    if (maximum >= 0 && maximum <= 60)
        return {1, 5};
    if (maximum > 60 && maximum <= 100)
        return {1, 10};
    return {3, 20};
}

qint64 countAfterArrow(qint64 count, bool up, qint64 maximum)
{
    // At the maximum the count stays: 7 going up with maximum 7 gives min(8, 7) = 7. The outer max
    // keeps it at 1 even for a maximum of 0.
    if (up)
        return std::max<qint64>(1, std::min(count + 1, maximum));
    return std::max<qint64>(1, count - 1);
}

bool maximumCanBeLowered(qint64 maximum)
{
    return maximum > 5;
}

std::optional<CyclesChoice> maximumChanged(const CyclesChoice &choice, bool raise)
{
    CyclesChoice changed = choice;
    if (raise) {
        ++changed.maximum;
    } else {
        if (!maximumCanBeLowered(choice.maximum))
            return std::nullopt;
        --changed.maximum;
        // The count must not pass the maximum: lowering at 8 of 8 gives 7 of 7.
        changed.count = std::min(changed.count, changed.maximum);
    }
    changed.edited = true;
    return changed;
}

qint64 countOfTypedCycles(qint64 cycles)
{
    // Adding half a thousand before the integer division rounds to the nearest: 1,499 gives 1 and
    // 1,500 gives 2. 400 gives 0, which the clamp lifts to 1.
    const qint64 count = (cycles + kCyclesPerCount / 2) / kCyclesPerCount;
    return std::clamp<qint64>(count, 1, largestTypedCycles() / kCyclesPerCount);
}

qint64 largestTypedCycles()
{
    // Dividing first drops the remainder: 9,999,999 becomes 9,999 and then 9,999,000, a whole
    // count.
    return kLargestCyclesCount / kCyclesPerCount * kCyclesPerCount;
}

CyclesChoice resetCycles(const CyclesChoice &choice)
{
    CyclesChoice reset = choice;
    reset.mode = QStringLiteral("auto");
    reset.count = 3;
    reset.maximum = std::max<qint64>(reset.maximum, reset.count);
    reset.edited = true;
    return reset;
}

void storeCycles(GameSlot &game, const CyclesChoice &choice)
{
    game.CpuCyclType = choice.mode;
    game.cpucycling = choice.count;
    game.MaxCpuCycles = choice.maximum;
}

AdvancedCycles openingAdvancedCycles(const GameSlot &stored)
{
    AdvancedCycles cycles;
    const auto countOr3000 = [](const QString &text) {
        return core::isCyclesCount(text) ? text : QStringLiteral("3000");
    };
    cycles.realMode = countOr3000(stored.CpuCyclRmDef.toString());
    cycles.limit = countOr3000(stored.CpuCyclLimit.toString());
    cycles.protectedRow
        = stored.CpuCyclPmDef >= 0 && stored.CpuCyclPmDef <= 9 ? stored.CpuCyclPmDef : 0;
    cycles.useRealMode = stored.UseCyclRmDef;
    cycles.useProtected = stored.UseCyclPmDef;
    cycles.useLimit = stored.UseCyclLimit;
    return cycles;
}

AdvancedCycles standardAdvancedCycles()
{
    // A new game has no values and uses none; the dialog shows its opening counts for them.
    return openingAdvancedCycles(GameSlot {});
}

void storeAdvancedCycles(GameSlot &game, const AdvancedCycles &cycles)
{
    game.CpuCyclRmDef = cycles.realMode;
    game.CpuCyclPmDef = cycles.protectedRow;
    game.CpuCyclLimit = cycles.limit;
    game.UseCyclRmDef = cycles.useRealMode;
    game.UseCyclPmDef = cycles.useProtected;
    game.UseCyclLimit = cycles.useLimit;
}

std::optional<qint64> typedCyclesCount(const QString &text)
{
    return typedNumber(text, kLargestCyclesCount);
}

CycleSteps defaultCycleSteps(const EmulatorFacts &facts)
{
    CycleSteps steps;
    steps.up = core::before074(facts.vv) ? 500 : 10;
    steps.down = 20;
    return steps;
}

std::optional<qint64> typedCycleStep(const QString &text)
{
    return typedNumber(text, kLargestCycleStep);
}

} // namespace settings
