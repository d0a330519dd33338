#pragma once

// The base address and the IRQ and DMA channels of the Sound Blaster and the Gravis UltraSound:
// what their dialogs offer and show, their resets, what OK stores, and the IRQ warnings.

#include <QMetaType>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "settings/sound/SoundChoices.h"

struct GameSlot;

namespace settings {

// Base addresses of the card, hexadecimal without prefix, in the dialog's order.
QStringList soundBaseAddresses(const EmulatorFacts &facts, SoundCard card);
// "220" for the Sound Blaster, "240" for the GUS.
QString defaultSoundBase(SoundCard card);
QString storedSoundBase(const GameSlot &game, SoundCard card);
// The offered address a value stands for, compared without regard to letter case; -1 for none.
int soundBaseIndex(const QString &address, const EmulatorFacts &facts, SoundCard card);
void storeSoundBase(GameSlot &game, SoundCard card, const QString &address);

// What the IRQ and DMA dialog edits. The GUS has no high DMA channel: its `hdma` is carried along
// and never stored.
struct SoundIrqDma
{
    qint64 irq = 0;
    qint64 dma = 0;
    qint64 hdma = 0;
    bool operator==(const SoundIrqDma &) const = default;
};
SoundIrqDma storedIrqDma(const GameSlot &game, SoundCard card);
// The values shown: a value outside the offered ones shows IRQ 5, DMA 3, high DMA 5.
SoundIrqDma shownIrqDma(const SoundIrqDma &stored, const EmulatorFacts &facts);
// The dialog's reset: IRQ 5, DMA 3, and high DMA 5 for the Sound Blaster.
SoundIrqDma defaultIrqDma(SoundCard card, const SoundIrqDma &current);
void storeIrqDma(GameSlot &game, SoundCard card, const SoundIrqDma &value);
// The warning an IRQ brings: 3 meets the serial ports, 11 the IPX network; empty for the others.
QString irqWarning(qint64 irq);

} // namespace settings
Q_DECLARE_METATYPE(settings::SoundIrqDma)
