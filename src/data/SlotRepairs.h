#pragma once

// Repairs of stored game values that more than one reader runs over the slots it has just filled:
// the start-up after the games list, the choice of each list of the built-in entries over that
// list's own slots. Each reports whether it changed a stored value and marks the file holding a
// changed slot for saving.

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include <QList>

#include "core/App.h"
#include "core/AppEvents.h"
#include "platform/MemoryAdvice.h"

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

// Runs `repair` over the slots numbered in `numbers`, in their order, and marks every kept slot it
// changed.
template<typename Slots, typename Repair> bool repairEachSlot(const Slots &numbers, Repair repair)
{
    QList<qint64> changed;
    bool changedAny = false;
    for (const qint64 s : numbers) {
        if (repair(App.Games[static_cast<std::size_t>(s)])) {
            changedAny = true;
            if (slotKeptInAFile(s))
                changed.append(s);
        }
    }
    markSlotsChanged(changed);
    return changedAny;
}

// The slot numbers from `first` up to, not including, `stop`.
struct SlotNumbers
{
    struct Step
    {
        qint64 slot;
        qint64 operator*() const { return slot; }
        Step &operator++()
        {
            ++slot;
            return *this;
        }
        bool operator!=(const Step &other) const { return slot != other.slot; }
    };
    qint64 first = 0;
    qint64 stop = 0;
    Step begin() const { return {first}; }
    Step end() const { return {std::max(first, stop)}; }
};

// Runs `repair` over the slots `first` to `last` and marks every kept slot it changed.
template<typename Repair> bool repairSlots(qint64 first, qint64 last, Repair repair)
{
    return repairEachSlot(SlotNumbers {std::max<qint64>(first, 0), lastRepairableSlot(last) + 1},
                          repair);
}

// Runs `run` for each of the chunks 0 to `chunks` - 1, on this thread and on up to `helpers`
// threads of the pool that are free to help (never more than the machine runs beside this one,
// nor more than four), and returns once every chunk is done. A helper that starts late finds
// nothing left to do: this thread takes every chunk nobody else took.
void runChunks(qint64 chunks, int helpers, const std::function<void(qint64 chunk)> &run);

// Starts the threads of the pool that runChunks takes as helpers, as many as it takes at the
// most, without waiting for them. A thread takes longer to start than a range of slots to check:
// started by the thread that read a big list, they wait there for the checks that follow, and the
// thread that checks the slots does not stop to start them.
void startSlotHelpers();

// Whether forSlotRanges checks `count` slots side by side, with helpers.
bool slotChecksTakeHelpers(qint64 count);

// The ranges of a few hundred slots that forSlotRanges cuts the slots from `first` to `last` into.
qint64 slotRangeCount(qint64 first, qint64 last);

// Runs `part(range, from, to)` for each range of the slots from `first` to `last` (which App.Games
// holds), numbered from 0 in slot order. A part only touches the slots of its range, and nothing
// else changes while the parts run: the ranges of a big library run side by side on the threads
// of the machine, each on one thread, and the time goes in waiting for the slots' memory, which
// threads wait for side by side. Below a few thousand slots another thread would cost more than
// it saves.
void forSlotRanges(qint64 first, qint64 last,
                   const std::function<void(qint64 range, qint64 from, qint64 to)> &part);

// The slots from `first` to `last` that each of `checks` picks, in slot order: list i holds those
// of check i. A check only reads the slot it is given, and nothing else changes while they run:
// the slots of a big library are then checked in ranges by several threads at once, each slot's
// memory waited for once for all the checks.
//
// A check whose reads wait on each other (a text of the slot, then its bytes) may ask for them
// ahead of time: check.readAhead(slot, true) is called for the slot a few slots on, and
// check.readAhead(slot, false) for one nearer (readSlotsAhead).
template<typename Check> void readSlotAhead(const Check &check, const GameSlot &slot, bool far)
{
    if constexpr (requires { check.readAhead(slot, far); })
        check.readAhead(slot, far);
}

// Asks ahead for a value of a slot: where the slot holds it when `far`, and for a text its first
// bytes, which the slot tells where to find, when not.
template<typename Value> void readValueAhead(const Value &value, bool far)
{
    if constexpr (std::is_same_v<Value, SlotText>)
        value.readAhead(far);
    else if (far)
        platform::readAhead(&value);
}

// Asks ahead for the members `Values` of a slot (see readSlotAhead).
template<auto... Values> struct ValuesAhead
{
    void readAhead(const GameSlot &slot, bool far) const
    {
        (readValueAhead(slot.*Values, far), ...);
    }
};

// A check that asks ahead for the values of each slot that it reads.
template<typename Check, auto... Values> struct CheckReadingAhead : ValuesAhead<Values...>
{
    Check check;
    bool operator()(const GameSlot &slot) const { return check(slot); }
};

// `check`, reading the members `Values` of each slot, asking for them ahead.
template<auto... Values, typename Check> auto readingAhead(Check check)
{
    return CheckReadingAhead<Check, Values...> {{}, check};
}

// Asks, as a pass over the slots up to `to` does at slot `s`, for what each of `readers` reads
// ahead of time (see readSlotAhead).
template<typename... Readers> void readSlotsAhead(qint64 s, qint64 to, const Readers &...readers)
{
    constexpr qint64 kNearAhead = 4;
    constexpr qint64 kFarAhead = 8;
    if (s + kFarAhead <= to)
        (readSlotAhead(readers, App.Games[static_cast<std::size_t>(s + kFarAhead)], true), ...);
    if (s + kNearAhead <= to)
        (readSlotAhead(readers, App.Games[static_cast<std::size_t>(s + kNearAhead)], false), ...);
}

template<typename... Checks>
std::array<QList<qint64>, sizeof...(Checks)> pickSlotsOfEach(qint64 first, qint64 last,
                                                             Checks... checks)
{
    using Picked = std::array<QList<qint64>, sizeof...(Checks)>;
    first = std::max<qint64>(first, 0);
    last = lastRepairableSlot(last);
    std::vector<Picked> picked(static_cast<std::size_t>(slotRangeCount(first, last)));
    forSlotRanges(first, last, [&](qint64 range, qint64 from, qint64 to) {
        Picked &part = picked[static_cast<std::size_t>(range)];
        for (qint64 s = from; s <= to; ++s) {
            readSlotsAhead(s, to, checks...);
            const GameSlot &g = std::as_const(App.Games[static_cast<std::size_t>(s)]);
            std::size_t i = 0;
            const auto take = [&](bool picks) {
                if (picks)
                    part[i].append(s);
                ++i;
            };
            (take(checks(g)), ...);
        }
    });
    Picked all;
    for (const Picked &part : picked) {
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i].append(part[i]);
    }
    return all;
}

// The slots from `first` to `last` that `mayChange` picks, in slot order (see pickSlotsOfEach).
template<typename Check> QList<qint64> pickSlots(qint64 first, qint64 last, Check mayChange)
{
    return std::move(pickSlotsOfEach(first, last, mayChange)[0]);
}

// repairSlots over the slots `mayChange` picks (see pickSlots), which must pick every slot that
// `repair` would change: the changes, and the order they are made in, are those of repairSlots.
template<typename Check, typename Repair>
bool repairPickedSlots(qint64 first, qint64 last, Check mayChange, Repair repair)
{
    return repairEachSlot(pickSlots(first, last, mayChange), repair);
}

// Mixer volumes above 200 become 200 and the OPL emulation "old" becomes "default".
bool repairOutOfRangeValues(qint64 first, qint64 last);
// The same for one slot, and whether it would change it.
bool repairOutOfRangeValuesOf(GameSlot &g);
bool mayBeOutOfRange(const GameSlot &g);
// The CPU core "full" of older versions becomes "normal".
bool repairCpuCore(qint64 first, qint64 last);
// MIDI values of older versions: an MPU-401 mode or device name in the MIDI configuration is
// cleared, the device names "core audio" and "core midi" lose their blank.
bool repairMidiValues(qint64 first, qint64 last);

} // namespace data
