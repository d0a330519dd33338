/*
 * Maps the sound resource fields of a game to the values the dialogs work with, and back, choosing
 * the fields by card. Stored values are read as they are; shownIrqDma then replaces those the
 * emulator doesn't take.
 */
#include "settings/sound/SoundResourceChoices.h"

#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "platform/TextCompare.h"
#include "settings/sound/SoundTexts.h"

namespace settings {

QStringList soundBaseAddresses(const EmulatorFacts &facts, SoundCard card)
{
    return card == SoundCard::Gus ? core::soundBases(facts) : core::sbBases(facts);
}

QString defaultSoundBase(SoundCard card)
{
    return card == SoundCard::Gus ? QStringLiteral("240") : QStringLiteral("220");
}

QString storedSoundBase(const GameSlot &game, SoundCard card)
{
    return (card == SoundCard::Gus ? game.gusbase : game.SndBase).toString();
}

// Returns the position in soundBaseAddresses, or -1 if the address isn't offered.
int soundBaseIndex(const QString &address, const EmulatorFacts &facts, SoundCard card)
{
    const QStringList bases = soundBaseAddresses(facts, card);
    for (int i = 0; i < bases.size(); ++i) {
        if (platform::sameText(bases.at(i), address))
            return i;
    }
    return -1;
}

void storeSoundBase(GameSlot &game, SoundCard card, const QString &address)
{
    (card == SoundCard::Gus ? game.gusbase : game.SndBase) = address;
}

// The Gravis UltraSound has no high DMA field here, so the Sound Blaster's fills the third member;
// storeIrqDma doesn't write it back for that card.
SoundIrqDma storedIrqDma(const GameSlot &game, SoundCard card)
{
    if (card == SoundCard::Gus)
        return {game.gusirq1, game.gusdma1, game.SndHDMA};
    return {game.Sndirq, game.SndDMA, game.SndHDMA};
}

// Each number is checked on its own, so one unsupported value doesn't reset the other two.
SoundIrqDma shownIrqDma(const SoundIrqDma &stored, const EmulatorFacts &facts)
{
    const QList<qint64> irqs = core::soundIrqs(facts);
    const QList<qint64> dmas = core::soundDmas(facts);
    return {irqs.contains(stored.irq) ? stored.irq : 5, dmas.contains(stored.dma) ? stored.dma : 3,
            dmas.contains(stored.hdma) ? stored.hdma : 5};
}

SoundIrqDma defaultIrqDma(SoundCard card, const SoundIrqDma &current)
{
    return {5, 3, card == SoundCard::Gus ? current.hdma : 5};
}

void storeIrqDma(GameSlot &game, SoundCard card, const SoundIrqDma &value)
{
    // Returns before SndHDMA, so saving this card can't change the Sound Blaster's high DMA.
    if (card == SoundCard::Gus) {
        game.gusirq1 = value.irq;
        game.gusdma1 = value.dma;
        return;
    }
    game.Sndirq = value.irq;
    game.SndDMA = value.dma;
    game.SndHDMA = value.hdma;
}

// An empty text means that the IRQ needs no warning.
QString irqWarning(qint64 irq)
{
    if (irq == 3)
        return Sndirqwarn34text();
    if (irq == 11)
        return Sndirqwarn11text();
    return {};
}

} // namespace settings
