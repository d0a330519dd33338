/*
 * Decides which sample rates a dialog may offer for an emulator and moves a rate between a choice
 * and the game's member for its type. shownSampleRate relies on sampleRateOffered and falls back
 * to the default when the rate is refused.
 */
#include "settings/sound/SampleRates.h"

#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "core/VersionAbilities.h"

namespace settings {

QList<qint64> sampleRates(const EmulatorFacts &facts)
{
    return core::deviceRates(facts);
}

qint64 defaultSampleRate(const EmulatorFacts &facts)
{
    return core::before074(facts.vv) ? 22050 : 44100;
}

bool rate49716Offered(const EmulatorFacts &facts)
{
    return !core::before073(facts.vv);
}

bool sampleRateOffered(qint64 rate, RateType type, const EmulatorFacts &facts)
{
    if (!sampleRates(facts).contains(rate))
        return false;
    // Every other rate in the list is offered for all types, so 44100 returns here without a look
    // at the type.
    if (rate != 49716)
        return true;
    // Either condition alone rules the rate out for the mixer. The other types depend on the
    // release alone.
    if (type == RateType::Mixer
        && (core::mixerFallsBackTo22050(facts.vv) || !core::mixerTakesOplRate(facts)))
        return false;
    return rate49716Offered(facts);
}

qint64 shownSampleRate(qint64 stored, const EmulatorFacts &facts, RateType type)
{
    if (!sampleRateOffered(stored, type, facts))
        return defaultSampleRate(facts);
    return stored;
}

qint64 storedSampleRate(const GameSlot &game, RateType type)
{
    switch (type) {
    case RateType::Mixer:
        return game.MixerRate;
    case RateType::Gus:
        return game.gusrate;
    case RateType::Tandy:
        return game.tandyrate;
    case RateType::PcSpeaker:
        return game.pcrate;
    case RateType::Opl:
        return game.OplRate;
    }
    // Reached only with a value outside the enumeration.
    return 0;
}

void storeSampleRate(GameSlot &game, RateType type, const SampleRateChoice &choice)
{
    switch (type) {
    case RateType::Mixer:
        game.MixerRate = choice.rate;
        game.SetGlobalRate = choice.globalRate;
        // With the switch on, a mixer rate of 44100 replaces a PC-speaker rate of 22050. With it
        // off, the PC-speaker rate is not touched.
        if (choice.globalRate)
            game.pcrate = choice.rate;
        break;
    case RateType::Gus:
        game.gusrate = choice.rate;
        break;
    case RateType::Tandy:
        game.tandyrate = choice.rate;
        break;
    case RateType::PcSpeaker:
        game.pcrate = choice.rate;
        break;
    case RateType::Opl:
        game.OplRate = choice.rate;
        break;
    }
}

} // namespace settings
