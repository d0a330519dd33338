#include "settings/cpu/CyclesDialog.h"

#include <algorithm>
#include <climits>

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "settings/cpu/CpuTexts.h"
#include "settings/cpu/CyclesMaximumDialog.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/ShownNumber.h"
#include "ui/SliderValue.h"
#include "ui/UpDownArrows.h"

namespace settings {

CyclesDialog::CyclesDialog(const GameSlot &stored, QWidget *parent)
    : ui::ValueDialog<CyclesChoice>(parent)
    , m_arrows(new ui::UpDownArrows(QStringLiteral("UpDownArrows1"), this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_countField(new QSpinBox(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("CpuCyclesMainWndw"));
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("CpuLabel") + QString::number(i));
    }
    for (std::size_t i = 0; i < m_maximumButtons.size(); ++i) {
        m_maximumButtons[i]
            = new QPushButton(i == 0 ? QStringLiteral("+") : QStringLiteral("-"), this);
        m_maximumButtons[i]->setObjectName(QStringLiteral("AddCyclesBtn") + QString::number(i));
        m_maximumButtons[i]->setAutoDefault(false);
        QFont bold = m_maximumButtons[i]->font();
        bold.setBold(true);
        m_maximumButtons[i]->setFont(bold);
    }
    m_slider->setObjectName(QStringLiteral("Slider1"));
    // The count at the slider's end is a field: a count far from the one shown is typed, not
    // reached a thousand at a time. It shows and takes cycles as DOSBox counts them, whole
    // thousands; a number beyond the largest count is refused as it is typed.
    m_countField->setObjectName(QStringLiteral("SliderLabel"));
    ui::keepPlainDigits(m_countField);
    m_countField->setRange(int(kCyclesPerCount), int(largestTypedCycles()));
    m_countField->setSingleStep(int(kCyclesPerCount));
    m_countField->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_countField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each digit typed would otherwise be a count of its own, and raise the maximum with it.
    m_countField->setKeyboardTracking(false);
    m_labels[1]->setBuddy(m_countField);
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK_Btn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("OK_Btn1"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    m_labels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels[2]->hide();
    m_slider->setMinimum(1);
    m_slider->setTracking(true);
    m_slider->setMinimumWidth(360);
    // The slider moves in thousands; the field beside it shows cycles.
    ui::readSliderPositionsAs(
        m_slider, [](int count) { return QLocale().toString(qint64(count) * kCyclesPerCount); });

    auto *grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_labels[0], 0, 0, 1, 4);
    grid->addWidget(m_labels[1], 1, 0);
    grid->addWidget(m_arrows, 1, 1);
    grid->addWidget(m_slider, 1, 2);
    grid->addWidget(m_countField, 1, 3);
    auto *maximumRow = new QHBoxLayout;
    maximumRow->setSpacing(0);
    maximumRow->addWidget(m_maximumButtons[0]);
    maximumRow->addWidget(m_maximumButtons[1]);
    maximumRow->addStretch(1);
    grid->addLayout(maximumRow, 3, 1, 1, 2);
    grid->addWidget(m_labels[2], 4, 0, 1, 4);
    contentLayout()->addLayout(grid);

    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { chooseCount(value); });
    connect(m_countField, &QSpinBox::valueChanged, this, [this](int cycles) {
        const qint64 count = countOfTypedCycles(cycles);
        if (count != m_working.count)
            chooseCount(count);
        else
            showValue(m_working); // a number between two thousands shows as the count it is
    });
    // The arrows take no focus: a count typed into the field is taken before they step from it.
    const auto stepCount = [this](bool up) {
        m_countField->interpretText();
        chooseCount(countAfterArrow(m_working.count, up, m_working.maximum));
    };
    connect(m_arrows, &ui::UpDownArrows::up, this, [stepCount] { stepCount(true); });
    connect(m_arrows, &ui::UpDownArrows::down, this, [stepCount] { stepCount(false); });
    connect(m_maximumButtons[0], &QPushButton::clicked, this, [this] { askMaximum(true); });
    connect(m_maximumButtons[1], &QPushButton::clicked, this, [this] { askMaximum(false); });
    connect(m_reset, &QPushButton::clicked, this, &CyclesDialog::askReset);

    retranslate();
    setValue(openingCycles(stored));
}

void CyclesDialog::chooseCount(qint64 count)
{
    CyclesChoice choice = m_working;
    choice.count = count;
    // The slider reaches every count: a typed one beyond it takes its maximum along.
    choice.maximum = std::max(choice.maximum, count);
    choice.edited = true;
    setValue(choice);
}

void CyclesDialog::askMaximum(bool raise)
{
    auto *question = new CyclesMaximumDialog(raise, this);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QDialog::finished, this, [this, raise](int result) {
        if (result != QDialog::Accepted)
            return;
        if (const std::optional<CyclesChoice> changed = maximumChanged(m_working, raise))
            setValue(*changed);
        else
            core::showWarning(PrefsCpuValueWarnText());
    });
    question->open();
}

void CyclesDialog::askReset()
{
    ui::ResetSettingsSheet::ask(
        startup::ResetQuestion::OtherSettings, {}, this, this,
        [this](const startup::ResetSheetAnswer &) { setValue(resetCycles(m_working)); });
}

void CyclesDialog::showValue(const CyclesChoice &value)
{
    m_working = value;
    const QSignalBlocker blocker(m_slider);
    const SliderSteps steps = cyclesSliderSteps(value.maximum);
    m_slider->setMaximum(int(std::min<qint64>(value.maximum, INT_MAX)));
    m_slider->setSingleStep(steps.line);
    m_slider->setPageStep(steps.page);
    m_slider->setValue(int(std::min<qint64>(value.count, INT_MAX)));
    const QSignalBlocker fieldBlocker(m_countField);
    m_countField->setValue(
        int(std::min<qint64>(value.count * kCyclesPerCount, m_countField->maximum())));
    // The maximum goes no lower than 5,000 cycles.
    m_maximumButtons[1]->setEnabled(maximumCanBeLowered(value.maximum));
}

void CyclesDialog::readValue(CyclesChoice &value) const
{
    // A count typed and not yet confirmed by Return or by leaving the field is the count OK
    // means.
    m_countField->interpretText();
    value = m_working;
}

void CyclesDialog::retranslate()
{
    setWindowTitle(QStringLiteral("CPU"));
    m_labels[0]->setText(CpuCyclingTitleText());
    // The caption before it names the count's field.
    m_slider->setAccessibleName(ui::CycleCountText());
    m_labels[1]->setText(CpuCyclValueShortText());
    m_labels[2]->setText(CpuCyclValueShortText() + QLatin1Char(':'));
    m_countField->setAccessibleName(CpuCyclValueShortText());
    m_maximumButtons[0]->setToolTip(CpuCyclAddText());
    m_maximumButtons[1]->setToolTip(ui::SubtractFromMaximumText());
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void CyclesDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<CyclesChoice>::changeEvent(event);
}

} // namespace settings
