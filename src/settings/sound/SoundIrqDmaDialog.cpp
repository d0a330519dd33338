/*
 * Lets the user pick a sound card's IRQ and DMA numbers on sliders and writes them to the game
 * once they are confirmed. Slider positions are indexes into m_irqs and m_dmas, so showValue turns
 * numbers into positions and readValue turns positions back into numbers. openFor ties a dialog to
 * a slot: it reads the stored values, and its handler for the chosen signal stores the result.
 * Slider moves, a reset and the first showing all lead to warnAboutIrq, which uses m_warnedIrq and
 * m_shownWarning to avoid repeating a note and to withdraw an outdated one.
 */
#include "settings/sound/SoundIrqDmaDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "settings/sound/SoundTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/DefaultsTarget.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/ShownNumber.h"
#include "ui/SliderValue.h"

namespace settings {

namespace {

// Makes a label at 85 percent of the inherited point size, for the numbers around a slider.
QLabel *smallLabel(QWidget *parent, const QString &name, Qt::Alignment alignment)
{
    auto *label = new ui::MeasuredLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    return label;
}

} // namespace

// The lists are filled in the initializer list because the slider ranges and end labels below are
// taken from them. The IRQ list depends on the card and, for the Sound Blaster, on the machine;
// both DMA sliders share one list.
SoundIrqDmaDialog::SoundIrqDmaDialog(SoundCard card, const SoundIrqDma &stored,
                                     const EmulatorFacts &facts, QWidget *parent,
                                     const QString &machine)
    : ui::ValueDialog<SoundIrqDma>(parent)
    , m_card(card)
    , m_irqs(card == SoundCard::SoundBlaster ? core::soundBlasterIrqs(machine, facts)
                                             : core::soundIrqs(facts))
    , m_dmas(core::soundDmas(facts))
    , m_irq(new QSlider(Qt::Horizontal, this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("SndDmaWndw73"));
    m_labels[0] = new ui::MeasuredLabel(this);
    m_labels[0]->setObjectName(QStringLiteral("SndDmaLabel0"));
    contentLayout()->addWidget(m_labels[0]);

    auto *grid = new QGridLayout;
    const QStringList captions
        = {QString(), QStringLiteral("IRQ:"), QStringLiteral("DMA:"), QStringLiteral("HDMA:")};
    m_irq->setObjectName(QStringLiteral("IrqSlider"));
    // Positions count list entries, not IRQ numbers: with a list of 3, 5, 7 the range is 0 to 2
    // and position 1 means IRQ 5.
    m_irq->setRange(0, int(m_irqs.size()) - 1);
    for (int i = 0; i < 2; ++i) {
        m_dma[i] = new QSlider(Qt::Horizontal, this);
        m_dma[i]->setObjectName(QStringLiteral("DmaSlider%1").arg(i));
        m_dma[i]->setRange(0, int(m_dmas.size()) - 1);
    }
    const std::array<QSlider *, 3> sliders = {m_irq, m_dma[0], m_dma[1]};
    ui::readSliderPositionsAs(
        m_irq, [this](int position) { return QString::number(m_irqs.value(position)); });
    for (QSlider *dma : m_dma) {
        ui::readSliderPositionsAs(
            dma, [this](int position) { return QString::number(m_dmas.value(position)); });
    }
    // Each row takes three entries of m_subLabels (first, last, current) and two grid rows. For
    // row 2, the high DMA, these are entries 6 to 8 and grid rows 4 and 5. showLabels and the
    // hiding of that row rely on this numbering.
    for (int row = 0; row < 3; ++row) {
        m_labels[row + 1] = new ui::MeasuredLabel(captions.at(row + 1), this);
        m_labels[row + 1]->setObjectName(QStringLiteral("SndDmaLabel%1").arg(row + 1));
        m_labels[row + 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QList<qint64> &values = row == 0 ? m_irqs : m_dmas;
        QLabel *first
            = smallLabel(this, QStringLiteral("SndDmaSubLabel%1").arg(row * 3), Qt::AlignLeft);
        QLabel *last
            = smallLabel(this, QStringLiteral("SndDmaSubLabel%1").arg(row * 3 + 1), Qt::AlignRight);
        // The value stands beside its slider: centred between the end labels it would read as
        // the scale's middle.
        QLabel *current = smallLabel(this, QStringLiteral("SndDmaSubLabel%1").arg(row * 3 + 2),
                                     Qt::AlignRight | Qt::AlignVCenter);
        // Puts the current value back to the dialog's normal font size, which has to happen before
        // its width is measured below.
        current->setFont(font());
        first->setText(ui::shownNumber(values.value(0)));
        last->setText(ui::shownNumber(values.value(values.size() - 1)));
        const std::size_t at = std::size_t(row) * 3;
        m_subLabels[at] = first;
        m_subLabels[at + 1] = last;
        m_subLabels[at + 2] = current;
        auto *values_row = new QHBoxLayout;
        values_row->addWidget(first);
        values_row->addStretch(1);
        values_row->addWidget(last);
        // Reserves the width of the last value plus a space, so the column doesn't shrink and
        // shift the slider when a shorter number is shown.
        current->setMinimumWidth(current->fontMetrics().horizontalAdvance(last->text() + u' '));
        grid->addWidget(m_labels[row + 1], row * 2, 0);
        grid->addWidget(sliders[row], row * 2, 1);
        grid->addWidget(current, row * 2, 2);
        grid->addLayout(values_row, row * 2 + 1, 1);
        connect(sliders[row], &QSlider::valueChanged, this, &SoundIrqDmaDialog::showLabels);
    }
    grid->setColumnStretch(1, 1);
    contentLayout()->addLayout(grid);
    // The high DMA channel is the Sound Blaster 16's own.
    const bool hdma = card == SoundCard::SoundBlaster;
    // The row is hidden, not left out, so showValue and showLabels can use its slider and labels
    // for either card without a null check.
    for (QWidget *w :
         {static_cast<QWidget *>(m_labels[3]), static_cast<QWidget *>(m_dma[1]),
          static_cast<QWidget *>(m_subLabels[6]), static_cast<QWidget *>(m_subLabels[7]),
          static_cast<QWidget *>(m_subLabels[8])})
        w->setVisible(hdma);

    // An IRQ is chosen when the slider stops on it, not at each value it passes while dragged.
    connect(m_irq, &QSlider::valueChanged, this, [this] {
        // Keyboard steps and setValue calls arrive with the slider not held down and are checked
        // at once; a drag is checked on release.
        if (!m_irq->isSliderDown())
            warnAboutIrq();
    });
    connect(m_irq, &QSlider::sliderReleased, this, &SoundIrqDmaDialog::warnAboutIrq);

    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("SndDmaBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("SndDmaBtn1"));
    connect(m_reset, &QPushButton::clicked, this, [this] {
        ui::ResetSettingsSheet::ask(startup::ResetQuestion::IrqDma, {}, this, this,
                                    [this](const startup::ResetSheetAnswer &) { resetValues(); });
    });

    retranslate();
    SoundIrqDma shown = shownIrqDma(stored, facts);
    // shownIrqDma checks against the emulator's general IRQ list, while m_irqs may be the
    // machine's own. A stored 5 can pass there and still be missing here, and then 7 is shown.
    if (!m_irqs.contains(shown.irq))
        shown.irq = 7;
    setValue(shown);
    // The Edit menu resets either card, as the button does.
    ui::offerDefaults(
        this,
        {[](bool) { return resetMenuTitle(); },
         [](bool) { return startup::resetQuestionText(startup::ResetQuestion::IrqDma); },
         [this](bool) { resetValues(); }});
}

// Returns null when the slot doesn't exist. Otherwise the dialog deletes itself on closing, so
// callers must not keep the pointer beyond that.
SoundIrqDmaDialog *SoundIrqDmaDialog::openFor(QWidget *over, qint64 slot, SoundCard card,
                                              const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    // The machine is taken from the settings as adapted to the emulator, not straight from the
    // slot.
    const QString machine
        = core::adaptedDisplaySettings(slotAt(slot), facts).machinetype.toString();
    auto *dialog
        = new SoundIrqDmaDialog(card, storedIrqDma(slotAt(slot), card), facts, over, machine);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the slot number and looks the game up again when storing, so no reference to a game
    // is held while the dialog is open.
    connect(dialog, &SoundIrqDmaDialog::chosen, dialog, [slot, card](const SoundIrqDma &value) {
        editSlot(slot, [card, value](GameSlot &g) { storeIrqDma(g, card, value); });
    });
    dialog->open();
    return dialog;
}

// Reads the sliders into the working copy first, because defaultIrqDma keeps the high DMA of the
// Gravis UltraSound as it is.
void SoundIrqDmaDialog::resetValues()
{
    SoundIrqDma working = value();
    readValue(working);
    setValue(defaultIrqDma(m_card, working));
    warnAboutIrq();
}

QString SoundIrqDmaDialog::resetMenuTitle()
{
    // A menu item's text, where "&&" stands for one "&".
    return ResetDmaText() + QStringLiteral("\u2026");
}

// Sets the texts that depend on language or card; the captions IRQ, DMA and HDMA are fixed in the
// constructor.
void SoundIrqDmaDialog::retranslate()
{
    setWindowTitle(SndDmaTitleShortText());
    m_labels[0]->setText((m_card == SoundCard::Gus ? SndDmaSubtitleGUS() : SndDmaSubtitleSblaster())
                         + QLatin1Char(':'));
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
}

// indexOf gives -1 for a number missing from the list, which is raised to 0, the first entry.
void SoundIrqDmaDialog::showValue(const SoundIrqDma &value)
{
    m_irq->setValue(std::max<int>(0, int(m_irqs.indexOf(value.irq))));
    m_dma[0]->setValue(std::max<int>(0, int(m_dmas.indexOf(value.dma))));
    m_dma[1]->setValue(std::max<int>(0, int(m_dmas.indexOf(value.hdma))));
    showLabels();
}

// The DMA numbers keep their incoming value if the position has no list entry. For the Gravis
// UltraSound the high DMA is left untouched, as its slider is hidden.
void SoundIrqDmaDialog::readValue(SoundIrqDma &value) const
{
    value.irq = shownIrq();
    value.dma = m_dmas.value(m_dma[0]->value(), value.dma);
    if (m_card == SoundCard::SoundBlaster)
        value.hdma = m_dmas.value(m_dma[1]->value(), value.hdma);
}

// The checks made while the constructor sets the sliders return early because the dialog isn't
// visible yet, so the opening IRQ is checked here.
void SoundIrqDmaDialog::showEvent(QShowEvent *event)
{
    ui::ValueDialog<SoundIrqDma>::showEvent(event);
    warnAboutIrq();
}

qint64 SoundIrqDmaDialog::shownIrq() const
{
    return m_irqs.value(m_irq->value());
}

void SoundIrqDmaDialog::showLabels()
{
    m_subLabels[2]->setText(ui::shownNumber(shownIrq()));
    m_subLabels[5]->setText(ui::shownNumber(m_dmas.value(m_dma[0]->value())));
    m_subLabels[8]->setText(ui::shownNumber(m_dmas.value(m_dma[1]->value())));
}

void SoundIrqDmaDialog::warnAboutIrq()
{
    if (!isVisible())
        return;
    const qint64 irq = shownIrq();
    if (irq == m_warnedIrq)
        return;
    // IRQs without a warning are remembered too. Going from 3 to 5 withdraws the note, and
    // returning to 3 shows it again, while releasing the thumb on 3 twice shows it once.
    m_warnedIrq = irq;
    const QString warning = irqWarning(irq);
    // The note of the number passed stands only while the thumb is on it.
    if (!m_shownWarning.isEmpty() && warning != m_shownWarning)
        core::withdrawNote(m_shownWarning);
    m_shownWarning = warning;
    if (warning.isEmpty())
        return;
    // A note beside the dialog, not a question: the thumb moves on without a click.
    core::showNote(warning);
}

} // namespace settings
