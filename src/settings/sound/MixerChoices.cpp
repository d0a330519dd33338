/*
 * Works out what the mixer controls do to a game's numbers, without touching a widget. The volume
 * functions change the given GameSlot in place and let MixerSimultan decide whether the second
 * side follows. The dialog's values travel separately as a MixerOtherSettings: read or defaulted
 * here, stepped one number at a time, and put into the game only by storeMixerOtherSettings().
 */
#include "settings/sound/MixerChoices.h"

#include <algorithm>

#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "settings/sound/SoundTexts.h"

namespace settings {

namespace {

// A power of two has a single bit set, which value - 1 clears: 2048 & 2047 is 0, but 3072 & 3071
// is 2048. The test for > 0 keeps out 0, which would pass otherwise.
bool isPowerOfTwo(qint64 value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

// Gives a reference into the game, so assigning to the result changes it. Callers check channel
// and side first; a side other than 0 means the right one.
qint64 &side(GameSlot &game, int channel, int side)
{
    return side == 0 ? game.MixerLeftCrnt.at(std::size_t(channel))
                     : game.MixerRightCrnt.at(std::size_t(channel));
}

bool validChannel(int channel)
{
    return channel >= 0 && channel < kMixerChannelCount;
}

} // namespace

QString mixerChannelName(int channel)
{
    switch (channel) {
    case 0:
        return MixerMasterText();
    case 1:
        return QStringLiteral("Sound Blaster");
    case 2:
        return QStringLiteral("FM");
    case 3:
        return QStringLiteral("Gravis Ultrasound");
    case 4:
        return PcSpeakerText();
    case 5:
        return SndCdAudioText();
    default:
        return {};
    }
}

QString mixerCellCaption(int channel)
{
    return channel == 3 ? QStringLiteral("GUS") : mixerChannelName(channel);
}

void setMixerVolume(GameSlot &game, int channel, int sideIndex, qint64 volume)
{
    if (!validChannel(channel) || sideIndex < 0 || sideIndex > 1)
        return;
    volume = std::clamp<qint64>(volume, 0, kLoudestVolume);
    side(game, channel, sideIndex) = volume;
    if (game.MixerSimultan.at(std::size_t(channel)))
        side(game, channel, 1 - sideIndex) = volume;
}

void stepMixerVolume(GameSlot &game, int channel, int sideIndex, int step)
{
    if (!validChannel(channel) || sideIndex < 0 || sideIndex > 1)
        return;
    const auto stepped
        = [step](qint64 value) { return std::clamp<qint64>(value + step, 0, kLoudestVolume); };
    side(game, channel, sideIndex) = stepped(side(game, channel, sideIndex));
    // The other side steps from its own value, so a difference between linked sides survives until
    // a limit is met: 200 and 150 stepped by +1 become 200 and 151.
    if (game.MixerSimultan.at(std::size_t(channel)))
        side(game, channel, 1 - sideIndex) = stepped(side(game, channel, 1 - sideIndex));
}

void resetMixerVolumes(GameSlot &game, int channel, bool allChannels)
{
    for (int c = 0; c < kMixerChannelCount; ++c) {
        if (!allChannels && c != channel)
            continue;
        const auto i = std::size_t(c);
        game.MixerLeftCrnt[i] = 100;
        game.MixerRightCrnt[i] = 100;
        game.MixerMute[i] = false;
        game.MixerSimultan[i] = true;
    }
}

MixerOtherSettings shownMixerOtherSettings(const GameSlot &game, const EmulatorFacts &facts)
{
    return {core::mixerBlockSizeFor(game.MixerBuffersize, facts),
            core::mixerPrebufferFor(game.MixerPrebuffer, facts), game.Nosound};
}

MixerOtherSettings defaultMixerOtherSettings(const EmulatorFacts &facts)
{
    // A value no emulator takes brings out each key's default.
    return {core::mixerBlockSizeFor(-1, facts), core::mixerPrebufferFor(-1, facts), false};
}

// The current size need not be on offer: with 1024, 2048 and 4096 offered, 3072 goes up to 4096
// and down to 2048. The search takes the first size past the current one, which is why the list
// has to be sorted.
qint64 steppedBlockSize(qint64 current, bool up, const EmulatorFacts &facts)
{
    QList<qint64> sizes = core::mixerBlockSizes(facts);
    sizes.removeIf([](qint64 size) { return !isPowerOfTwo(size); });
    std::sort(sizes.begin(), sizes.end());
    if (sizes.isEmpty())
        return current;
    if (up) {
        for (qint64 size : sizes) {
            if (size > current)
                return size;
        }
        // Nothing larger is offered. A current size above the whole list stays, so that an arrow
        // up does not lower it.
        return std::max(current, sizes.last());
    }
    for (auto it = sizes.crbegin(); it != sizes.crend(); ++it) {
        if (*it < current)
            return *it;
    }
    return std::min(current, sizes.first());
}

qint64 steppedPrebuffer(qint64 current, bool up, const EmulatorFacts &facts)
{
    const core::ValueRange range = core::mixerPrebuffer(facts);
    return std::clamp(current + (up ? 1 : -1), range.lowest, range.highest);
}

void storeMixerOtherSettings(GameSlot &game, const MixerOtherSettings &settings)
{
    game.MixerBuffersize = settings.blockSize;
    game.MixerPrebuffer = settings.prebuffer;
    game.Nosound = settings.nosound;
}

} // namespace settings
