#pragma once

// The IRQ and DMA channels of the Sound Blaster (IRQ, DMA, high DMA) or of the Gravis UltraSound
// (IRQ, DMA) of a game, each on a slider over the values the emulator takes. IRQ 3 and 11 bring a
// warning, once for each value chosen.

#include <array>

#include <QList>

#include "core/EmulatorFacts.h"
#include "settings/sound/SoundChoices.h"
#include "settings/sound/SoundResourceChoices.h"
#include "ui/ValueDialog.h"

class QLabel;
class QPushButton;
class QSlider;

namespace settings {

class SoundIrqDmaDialog : public ui::ValueDialog<SoundIrqDma>
{
    Q_OBJECT

public:
    // Opens on the stored values of `card`; a value the emulator does not take shows IRQ 5, DMA 3
    // or high DMA 5. The Sound Blaster's IRQs are those of the game's `machine`
    // (core::soundBlasterIrqs); a stored one the machine lacks shows the one the run gets.
    SoundIrqDmaDialog(SoundCard card, const SoundIrqDma &stored, const EmulatorFacts &facts,
                      QWidget *parent = nullptr, const QString &machine = {});

    // Opens the dialog over `over` for the card of the game in `slot`; OK stores into that game.
    static SoundIrqDmaDialog *openFor(QWidget *over, qint64 slot, SoundCard card,
                                      const EmulatorFacts &facts);

    SoundCard card() const { return m_card; }
    // The dialog's reset (its button after the question, and the Edit menu): IRQ 5, DMA 3, high
    // DMA 5; nothing is stored.
    void resetValues();
    // The Edit menu's reset item while the dialog is open.
    static QString resetMenuTitle();
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::SoundIrqDma &value);

protected:
    void showValue(const SoundIrqDma &value) override;
    void readValue(SoundIrqDma &value) const override;
    void emitChosen(const SoundIrqDma &value) override { Q_EMIT chosen(value); }
    void showEvent(QShowEvent *event) override;

private:
    qint64 shownIrq() const;
    void showLabels();
    // Warns about the IRQ chosen, unless that IRQ was warned about last.
    void warnAboutIrq();

    SoundCard m_card;
    QList<qint64> m_irqs;
    QList<qint64> m_dmas;
    QSlider *m_irq;
    std::array<QSlider *, 2> m_dma {};
    std::array<QLabel *, 4> m_labels {};
    std::array<QLabel *, 9> m_subLabels {};
    QPushButton *m_reset;
    qint64 m_warnedIrq = -1;
    // The note shown for the number the thumb is on; empty when none is.
    QString m_shownWarning;
};

} // namespace settings
