#pragma once

// What the mixer page and the further mixer settings dialog do with a game's values: the six
// channels and their names, the volumes a slider or an arrow leaves (both sides while linked), the
// resets, and the block size, prebuffer and no-sound switch of the dialog with its arrow steps.

#include <QMetaType>
#include <QString>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// Channels 0 master, 1 Sound Blaster, 2 FM, 3 GUS, 4 PC speaker, 5 CD audio.
constexpr int kMixerChannelCount = 6;
constexpr qint64 kLoudestVolume = 200;

// The name that tells the channel apart (the cell's tooltip and the reset question's channel).
QString mixerChannelName(int channel);
// The caption drawn in the channel's cell ("GUS" for the Gravis UltraSound).
QString mixerCellCaption(int channel);

// The user set side 0 (left) or 1 (right) of the channel to `volume`; while linked the other side
// follows.
void setMixerVolume(GameSlot &game, int channel, int side, qint64 volume);
// An arrow stepped side 0 or 1 by `step` (+1 or -1), within 0 to 200; while linked both sides step.
void stepMixerVolume(GameSlot &game, int channel, int side, int step);
// The mixer reset of one channel, or of all six: 100 on both sides, linked, not muted.
void resetMixerVolumes(GameSlot &game, int channel, bool allChannels);

// What the further mixer settings dialog edits.
struct MixerOtherSettings
{
    qint64 blockSize = 0;
    qint64 prebuffer = 0;
    bool nosound = false;
    bool operator==(const MixerOtherSettings &) const = default;
};
// The game's values as the emulator takes them (a block size or prebuffer it does not take shows
// its default; nothing is stored).
MixerOtherSettings shownMixerOtherSettings(const GameSlot &game, const EmulatorFacts &facts);
// The dialog's reset: the emulator's default block size and prebuffer, sound on.
MixerOtherSettings defaultMixerOtherSettings(const EmulatorFacts &facts);
// The block size an arrow gives: the next offered power of two up or down (3072 is reached with
// the slider only), the same size at either end.
qint64 steppedBlockSize(qint64 current, bool up, const EmulatorFacts &facts);
// The prebuffer an arrow gives, within the emulator's range.
qint64 steppedPrebuffer(qint64 current, bool up, const EmulatorFacts &facts);
void storeMixerOtherSettings(GameSlot &game, const MixerOtherSettings &settings);

} // namespace settings
Q_DECLARE_METATYPE(settings::MixerOtherSettings)
