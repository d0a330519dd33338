#pragma once

// The sample rates the rate dialog offers, its default and the rates a game stores for its mixer
// and its devices.

#include <QList>
#include <QMetaType>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// The rate a dialog edits: the mixer's or one device's.
enum class RateType { Mixer = 0, Gus = 1, Tandy = 2, PcSpeaker = 3, Opl = 4 };

// The rates offered, in the dialog's order (the emulator's device rates).
QList<qint64> sampleRates(const EmulatorFacts &facts);
// 22050 Hz for the releases before 0.74, 44100 Hz from then on; the same for every rate type.
qint64 defaultSampleRate(const EmulatorFacts &facts);
// 49716 Hz, the OPL chip's own rate, came with 0.73.
bool rate49716Offered(const EmulatorFacts &facts);
// Whether the dialog of `type` offers `rate`: 49716 Hz where it came, and for the mixer only
// where the mixer runs at it (Staging refuses it there and runs at 44100 Hz).
bool sampleRateOffered(qint64 rate, RateType type, const EmulatorFacts &facts);
// The rate the dialog shows for a stored one: kept where it is offered, else the default.
qint64 shownSampleRate(qint64 stored, const EmulatorFacts &facts, RateType type = RateType::Opl);

// The game's stored rate of the type, and the change that stores one.
qint64 storedSampleRate(const GameSlot &game, RateType type);

// What the rate dialog hands back.
struct SampleRateChoice
{
    qint64 rate = 0;
    // The mixer rate only: every device takes the mixer rate.
    bool globalRate = false;
    bool operator==(const SampleRateChoice &) const = default;
};
// Stores the choice: the rate into the type's member; for the mixer rate also the global-rate
// switch, and with it on the PC-speaker rate, which the writer gives every device then.
void storeSampleRate(GameSlot &game, RateType type, const SampleRateChoice &choice);

} // namespace settings
Q_DECLARE_METATYPE(settings::SampleRateChoice)
