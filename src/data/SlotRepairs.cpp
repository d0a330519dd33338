#include "data/SlotRepairs.h"

#include "core/StartupProgress.h"
#include "platform/TextCompare.h"

namespace data {

namespace {

template<typename T, typename V> bool assign(T &field, const V &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

bool slotKeptInAFile(qint64 s)
{
    const GameSlot &g = App.Games[static_cast<std::size_t>(s)];
    return s < core::kFirstUserGameSlot || (!g.GameTitle.isEmpty() && !g.GameHasBeenDeleted);
}

bool repairOutOfRangeValues(qint64 first, qint64 last)
{
    core::advanceStartupProgress(core::StartupStep::RepairMaxValues);
    return repairSlots(first, last, [](GameSlot &g) {
        constexpr qint64 loudest = 200;
        bool c = false;
        for (std::size_t channel = 0; channel < GameSlot::kMixerChannels; ++channel) {
            if (g.MixerLeftCrnt[channel] > loudest)
                c |= assign(g.MixerLeftCrnt[channel], loudest);
            if (g.MixerRightCrnt[channel] > loudest)
                c |= assign(g.MixerRightCrnt[channel], loudest);
        }
        if (platform::sameText(g.OplEmu, u"old"))
            c |= assign(g.OplEmu, QStringLiteral("default"));
        return c;
    });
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
    return repairSlots(first, last, [](GameSlot &g) {
        bool c = false;
        if (platform::sameTextAny(g.MidiConfig,
                                  {u"none", u"uart", u"intelligent", u"coremidi", u"coreaudio"}))
            c |= assign(g.MidiConfig, QString());
        if (platform::sameText(g.MidiDevice, u"core audio"))
            c |= assign(g.MidiDevice, QStringLiteral("coreaudio"));
        else if (platform::sameText(g.MidiDevice, u"core midi"))
            c |= assign(g.MidiDevice, QStringLiteral("coremidi"));
        return c;
    });
}

} // namespace data
