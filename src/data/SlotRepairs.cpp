#include "data/SlotRepairs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QThread>
#include <QThreadPool>

#include "core/StartupProgress.h"
#include "platform/PoolTasks.h"
#include "platform/TextCompare.h"

namespace data {

namespace {

// The loudest a mixer channel may be stored.
constexpr qint64 kLoudest = 200;

template<typename T, typename V> bool assign(T &field, const V &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// The most helpers a run of chunks takes: as many threads as the machine runs beside this one,
// four at the most. The thread that hands out the chunks wakes each helper itself, which costs it
// more than a helper saves beyond the fourth: a big library's repairs at the start took 1.9 ms
// with fourteen helpers and 1.0 with four, and no fewer with six.
int mostHelpers()
{
    constexpr int kMostHelpers = 4;
    return std::min(QThread::idealThreadCount() - 1, kMostHelpers);
}

} // namespace

void runChunks(qint64 chunks, int helpers, const std::function<void(qint64 chunk)> &run)
{
    struct Work
    {
        std::atomic<qint64> next {0};
        std::atomic<qint64> done {0};
        qint64 chunks = 0;
        const std::function<void(qint64)> *run = nullptr;
        std::mutex mutex;
        std::condition_variable allDone;

        // Takes chunks until none is left; `run` is reached only while a chunk is not done, so
        // a helper that comes after the last one never touches it.
        void take()
        {
            for (qint64 chunk = next++; chunk < chunks; chunk = next++) {
                (*run)(chunk);
                if (++done == chunks) {
                    const std::lock_guard lock(mutex);
                    allDone.notify_all();
                }
            }
        }
    };
    if (chunks <= 0)
        return;
    const auto work = std::make_shared<Work>();
    work->chunks = chunks;
    work->run = &run;
    helpers = std::min(helpers, mostHelpers());
    for (int i = 0; i < std::min<qint64>(helpers, chunks - 1); ++i)
        platform::startOnPool(*QThreadPool::globalInstance(), [work] { work->take(); });
    work->take();
    std::unique_lock lock(work->mutex);
    work->allDone.wait(lock, [&work] { return work->done == work->chunks; });
}

void startSlotHelpers()
{
    // Each start holds its thread until the last start is made, no longer: the pool then starts a
    // thread for each, where it would hand a later start to a thread done with an earlier one.
    // A clock would let an early start go while this thread still makes the later ones (a busy
    // machine, a slow start of threads), and fewer threads would be started. A start the pool
    // queues behind other work finds the gate open. Nothing waits for them.
    struct Gate
    {
        std::mutex mutex;
        std::condition_variable open;
        bool allStarted = false;
    };
    const int helpers = mostHelpers();
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < helpers; ++i) {
        platform::startOnPool(*QThreadPool::globalInstance(), [gate] {
            std::unique_lock lock(gate->mutex);
            gate->open.wait(lock, [&gate] { return gate->allStarted; });
        });
    }
    {
        const std::lock_guard lock(gate->mutex);
        gate->allStarted = true;
    }
    gate->open.notify_all();
}

namespace {

constexpr qint64 kSlotsInARange = 256;
// Below this many slots the checks are done before helpers would have started.
constexpr qint64 kFewestSlotsForHelpers = 1537;

} // namespace

bool slotChecksTakeHelpers(qint64 count)
{
    return count >= kFewestSlotsForHelpers;
}

qint64 slotRangeCount(qint64 first, qint64 last)
{
    return last < first ? 0 : (last - first) / kSlotsInARange + 1;
}

void forSlotRanges(qint64 first, qint64 last,
                   const std::function<void(qint64 range, qint64 from, qint64 to)> &part)
{
    runChunks(slotRangeCount(first, last),
              slotChecksTakeHelpers(last - first + 1) ? std::numeric_limits<int>::max() : 0,
              [&](qint64 range) {
                  const qint64 from = first + range * kSlotsInARange;
                  part(range, from, std::min(last, from + kSlotsInARange - 1));
              });
}

bool slotKeptInAFile(qint64 s)
{
    const GameSlot &g = App.Games[static_cast<std::size_t>(s)];
    return s < core::kFirstUserGameSlot || (!g.GameTitle.isEmpty() && !g.GameHasBeenDeleted);
}

bool mayBeOutOfRange(const GameSlot &g)
{
    const auto tooLoud = [](qint64 v) { return v > kLoudest; };
    return std::any_of(g.MixerLeftCrnt.begin(), g.MixerLeftCrnt.end(), tooLoud)
        || std::any_of(g.MixerRightCrnt.begin(), g.MixerRightCrnt.end(), tooLoud)
        || platform::sameText(g.OplEmu, u"old");
}

bool repairOutOfRangeValuesOf(GameSlot &g)
{
    bool c = false;
    for (std::size_t channel = 0; channel < GameSlot::kMixerChannels; ++channel) {
        if (g.MixerLeftCrnt[channel] > kLoudest)
            c |= assign(g.MixerLeftCrnt[channel], kLoudest);
        if (g.MixerRightCrnt[channel] > kLoudest)
            c |= assign(g.MixerRightCrnt[channel], kLoudest);
    }
    if (platform::sameText(g.OplEmu, u"old"))
        c |= assign(g.OplEmu, QStringLiteral("default"));
    return c;
}

bool repairOutOfRangeValues(qint64 first, qint64 last)
{
    core::advanceStartupProgress(core::StartupStep::RepairMaxValues);
    return repairSlots(first, last, &repairOutOfRangeValuesOf);
}

bool repairCpuCore(qint64 first, qint64 last)
{
    return repairSlots(first, last, [](GameSlot &g) {
        return platform::sameText(g.CpuCore, u"full")
            && assign(g.CpuCore, QStringLiteral("normal"));
    });
}

bool repairMidiValues(qint64 first, qint64 last)
{
    core::advanceStartupProgress(core::StartupStep::RepairMidi);
    const auto oldMidiValue = [](const GameSlot &g) {
        return platform::sameTextAny(g.MidiConfig,
                                     {u"none", u"uart", u"intelligent", u"coremidi", u"coreaudio"})
            || platform::sameTextAny(g.MidiDevice, {u"core audio", u"core midi"});
    };
    return repairPickedSlots(
        first, last, readingAhead<&GameSlot::MidiConfig, &GameSlot::MidiDevice>(oldMidiValue),
        [](GameSlot &g) {
            bool c = false;
            if (platform::sameTextAny(
                    g.MidiConfig, {u"none", u"uart", u"intelligent", u"coremidi", u"coreaudio"}))
                c |= assign(g.MidiConfig, QString());
            if (platform::sameText(g.MidiDevice, u"core audio"))
                c |= assign(g.MidiDevice, QStringLiteral("coreaudio"));
            else if (platform::sameText(g.MidiDevice, u"core midi"))
                c |= assign(g.MidiDevice, QStringLiteral("coremidi"));
            return c;
        });
}

} // namespace data
