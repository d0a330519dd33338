/*
 * Edits a game's block size, prebuffer and no-sound switch on a working value, and writes them to
 * the game when chosen is emitted. openFor builds the dialog from the slot's values and connects
 * that signal to the store. showValue carries the working value into the controls and readValue
 * carries it back. The first slider holds an index into m_sizes, not a size, so reading, stepping
 * and labelling all go through that list. The arrows move the sliders, and the sliders' signal
 * refreshes the number labels.
 */
#include "settings/sound/MixerSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/MorvalinthTexts.h"
#include "settings/sound/SoundTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/DefaultsTarget.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/ShownNumber.h"
#include "ui/SliderValue.h"
#include "ui/UpDownArrows.h"

namespace settings {

MixerSettingsDialog::MixerSettingsDialog(const MixerOtherSettings &shown,
                                         const EmulatorFacts &facts, QWidget *parent)
    : ui::ValueDialog<MixerOtherSettings>(parent)
    , m_facts(facts)
    , m_sizes(core::mixerBlockSizes(facts))
    , m_nosound(new QCheckBox(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("MixerOtherWndw"));
    auto *grid = new QGridLayout;
    const core::ValueRange prebuffer = core::mixerPrebuffer(facts);
    // Row 0 is the block size and row 1 the prebuffer. Each takes every second grid row, 0 and 2.
    for (int row = 0; row < 2; ++row) {
        m_labels[row] = new ui::MeasuredLabel(this);
        m_labels[row]->setObjectName(QStringLiteral("MxrOtherLabel%1").arg(row));
        auto *arrows = new ui::UpDownArrows(QStringLiteral("UpDownArrows1%1").arg(row), this);
        m_sliders[row] = new QSlider(Qt::Horizontal, this);
        m_sliders[row]->setObjectName(QStringLiteral("MxrOtherSlider%1").arg(row));
        m_sliders[row]->setPageStep(2);
        m_values[row] = new ui::MeasuredLabel(this);
        m_values[row]->setObjectName(QStringLiteral("SldrText%1").arg(row));
        ui::showAsSliderValue(m_values[row], QStringLiteral("00000"));
        grid->addWidget(m_labels[row], row * 2, 0);
        grid->addWidget(arrows, row * 2, 1);
        grid->addWidget(m_sliders[row], row * 2, 2);
        grid->addWidget(m_values[row], row * 2, 3);
        // The row is captured by value because the loop variable is gone by the time an arrow is
        // pressed.
        connect(arrows, &ui::UpDownArrows::stepped, this, [this, row](int step) {
            if (row == 0)
                stepBlockSize(step);
            else
                stepPrebuffer(step);
        });
        connect(m_sliders[row], &QSlider::valueChanged, this, &MixerSettingsDialog::showLabels);
    }
    // The ranges are set after the loop because a range that moves the slider's value emits
    // valueChanged, and showLabels then uses both sliders and both value labels. Positions are
    // list indexes: with four sizes the slider runs from 0 to 3.
    m_sliders[0]->setRange(0, int(m_sizes.size()) - 1);
    // The bare position would be an index such as 2, so the size at that index is given as the
    // text instead.
    ui::readSliderPositionsAs(
        m_sliders[0], [this](int position) { return QString::number(m_sizes.value(position)); });
    m_sliders[1]->setRange(int(prebuffer.lowest), int(prebuffer.highest));
    grid->setColumnStretch(2, 1);
    contentLayout()->addLayout(grid);

    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    contentLayout()->addWidget(separator);
    m_nosound->setObjectName(QStringLiteral("CheckBox1"));
    contentLayout()->addWidget(m_nosound);
    m_labels[2] = new ui::MeasuredLabel(this);
    m_labels[2]->setObjectName(QStringLiteral("MxrOtherLabel2"));
    m_labels[2]->setWordWrap(true);
    QFont small = m_labels[2]->font();
    // The description is set at 85 percent of the label's font, so 10 points become 8.5.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_labels[2]->setFont(small);
    contentLayout()->addWidget(m_labels[2]);

    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("MxrOtherBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("MxrOtherBtn1"));
    connect(m_reset, &QPushButton::clicked, this, [this] {
        ui::ResetSettingsSheet::ask(startup::ResetQuestion::OtherSettings, {}, this, this,
                                    [this](const startup::ResetSheetAnswer &) { resetValues(); });
    });

    retranslate();
    // Comes after the widgets, ranges and connections exist, because showValue writes to all of
    // them.
    setValue(shown);
    ui::offerDefaults(
        this,
        {[](bool) { return resetMenuTitle(); },
         [](bool) { return startup::resetQuestionText(startup::ResetQuestion::OtherSettings); },
         [this](bool) { resetValues(); }});
}

// Returns null when the slot does not exist. Otherwise it returns at once with the dialog open;
// the dialog deletes itself on closing, so a caller must not keep the plain pointer beyond that.
MixerSettingsDialog *MixerSettingsDialog::openFor(QWidget *over, qint64 slot,
                                                  const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    auto *dialog
        = new MixerSettingsDialog(shownMixerOtherSettings(slotAt(slot), facts), facts, over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the slot number rather than a reference to the game, so the game is looked up again
    // when the value is stored.
    connect(dialog, &MixerSettingsDialog::chosen, dialog, [slot](const MixerOtherSettings &value) {
        editSlot(slot, [value](GameSlot &g) { storeMixerOtherSettings(g, value); });
    });
    dialog->open();
    return dialog;
}

void MixerSettingsDialog::resetValues()
{
    setValue(defaultMixerOtherSettings(m_facts));
}

QString MixerSettingsDialog::resetMenuTitle()
{
    return ResetMxrOtherSettingsText() + QStringLiteral("\u2026");
}

void MixerSettingsDialog::retranslate()
{
    setWindowTitle(MixerSettingsTitleText());
    m_nosound->setText(NosoundText());
    // The configuration file's own keys; a translation names the key beside its own word.
    m_labels[0]->setText(tr("Blocksize:"));
    m_labels[1]->setText(tr("Prebuffer:"));
    m_labels[2]->setText(NoSoundDescrText());
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
}

// A size missing from the list gives index -1, which is raised to 0 and so shows the first size.
void MixerSettingsDialog::showValue(const MixerOtherSettings &value)
{
    // The block size shown is always one the emulator takes (the opener adapts it).
    m_sliders[0]->setValue(std::max<int>(0, int(m_sizes.indexOf(value.blockSize))));
    m_sliders[1]->setValue(int(value.prebuffer));
    m_nosound->setChecked(value.nosound);
    // Called directly because a slider set to the position it already has emits no valueChanged,
    // which would leave its label without text on the first showing.
    showLabels();
}

void MixerSettingsDialog::readValue(MixerOtherSettings &value) const
{
    // An index outside the list, as with an empty list, keeps the block size that was passed in.
    value.blockSize = m_sizes.value(m_sliders[0]->value(), value.blockSize);
    value.prebuffer = m_sliders[1]->value();
    value.nosound = m_nosound->isChecked();
}

void MixerSettingsDialog::showLabels()
{
    m_values[0]->setText(ui::shownNumber(m_sizes.value(m_sliders[0]->value())));
    m_values[1]->setText(ui::shownNumber(m_sliders[1]->value()));
}

// Only the sign of the step counts. A next size that is not in the list leaves the slider where it
// is.
void MixerSettingsDialog::stepBlockSize(int step)
{
    const qint64 current = m_sizes.value(m_sliders[0]->value());
    const qint64 next = steppedBlockSize(current, step > 0, m_facts);
    const qsizetype index = m_sizes.indexOf(next);
    if (index >= 0)
        m_sliders[0]->setValue(int(index));
}

void MixerSettingsDialog::stepPrebuffer(int step)
{
    // The slider itself limits the result to the prebuffer range set in the constructor.
    m_sliders[1]->setValue(int(steppedPrebuffer(m_sliders[1]->value(), step > 0, m_facts)));
}

} // namespace settings
