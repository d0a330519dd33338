/*
 * Edits one game's machine options as either a CGA snow page or a video memory and delay page,
 * picked once from the machine when the dialog is built. Stored values come in through showValue,
 * which also remembers the positions it opened with; readValue compares against those, so that
 * untouched controls write nothing back. Sliders and arrows both go through showPosition and
 * showDelay, which bring the number into range and then update slider and text together. openFor
 * ties the dialog to a game slot: it copies the slot's three fields in and passes the chosen ones
 * on for storing.
 */
#include "settings/display/MachineOptionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/ProgramMessages.h"
#include "core/StoreChoice.h"
#include "settings/cpu/CpuTexts.h"
#include "settings/display/DisplayTexts.h"
#include "settings/display/MachineChoices.h"
#include "settings/memory/MemTexts.h"
#include "ui/AccessibleNames.h"
#include "ui/ControlFit.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/ShownNumber.h"
#include "ui/SliderValue.h"
#include "ui/UpDownArrows.h"

using core::EmulatorVariant;

namespace settings {

namespace {

// Used twice: the constructor hides the delay controls by it, and enableDelayControls keeps them
// disabled by it whatever row the drop-down holds.
bool withoutDelay(const EmulatorFacts &facts)
{
    return isAnyOf(facts.variant, {EmulatorVariant::Vadi, EmulatorVariant::Staging});
}

// Positions run one ahead of the text names, because position 0 is the automatic size: position 1
// (512 KB) takes text 0 and position 5 (8 MB) text 4. Anything outside 1 to 5 gets the automatic
// text.
QString sizeText(int position)
{
    switch (position) {
    case 1:
        return MachVMemSub0Text();
    case 2:
        return MachVMemSub1Text();
    case 3:
        return MachVMemSub2Text();
    case 4:
        return MachVMemSub3Text();
    case 5:
        return MachVMemSub4Text();
    default:
        return MachVMemSubMinus1Text();
    }
}

// The amount of memory at `position`, as the slider's value shows it.
QString amountText(int position)
{
    // The fallback of -1 makes a position outside the table read as automatic. Inside it, position
    // 3 holds size 2 and gives "2" with the megabyte unit.
    const qint64 size = videoMemorySizes().value(position, -1);
    if (size < 0)
        return MachVMemAutoValueText();
    // The table counts in whole megabytes, so 0 stands for the half megabyte and needs its own
    // text.
    if (size == 0)
        return QStringLiteral("512 ") + KilobyteTextShort();
    return QString::number(size) + u' ' + MegabyteText();
}

} // namespace

MachineOptionDialog::MachineOptionDialog(const QString &machine, const EmulatorFacts &facts,
                                         const MachineOptions &stored, QWidget *parent)
    : ui::ValueDialog<MachineOptions>(parent)
    , m_machine(machine)
    , m_facts(facts)
    , m_pages(new QStackedWidget(this))
    , m_snow(new QCheckBox(this))
    , m_delayRow(new QComboBox(this))
{
    setObjectName(QStringLiteral("MachineOptionWndw"));
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("MachineLabel") + QString::number(i));
    }
    // Index 0 is the video memory row and index 1 the delay row, in the labels, arrows and sliders
    // alike.
    for (std::size_t i = 0; i < 2; ++i) {
        m_subLabels[i] = new ui::MeasuredLabel(this);
        m_subLabels[i]->setObjectName(QStringLiteral("MachineSubLabel") + QString::number(i));
        m_arrows[i]
            = new ui::UpDownArrows(QStringLiteral("UpDownArrows1") + QString::number(i), this);
        m_sliders[i] = new QSlider(Qt::Horizontal, this);
        m_sliders[i]->setObjectName(QStringLiteral("VMemSlider") + QString::number(i));
        m_sliders[i]->setPageStep(2);
    }
    // The delay's drop-down opens the second row, though it stands left of the first row's
    // arrows: Tab reaches it after the first row, as each row is made.
    QWidget::setTabOrder(m_sliders[0], m_delayRow);
    m_memoryValue = new ui::MeasuredLabel(this);
    m_memoryValue->setObjectName(QStringLiteral("VMemValue0"));
    // Each slider is read as the value shown at its end.
    ui::readSliderValueFrom(m_sliders[0], m_memoryValue);
    ui::readSliderValueFrom(m_sliders[1], m_subLabels[1]);
    ui::readSliderPositionsAs(m_sliders[0], amountText);
    // The delay slider counts hundreds of nanoseconds, so position 7 is read out as 700, the
    // number showDelay prints beside it.
    ui::readSliderPositionsAs(m_sliders[1], [](int delay) { return QString::number(delay * 100); });
    // Six positions, one for each entry of videoMemorySizes; this range, the clamp in showPosition
    // and the table must change together. Both ranges are set before the signals are connected, so
    // the second slider's move from 0 to its minimum of 1 does not reach showDelay.
    m_sliders[0]->setRange(0, 5);
    m_sliders[1]->setRange(1, 20);
    m_snow->setObjectName(QStringLiteral("CgaDbxCheckbox"));
    m_delayRow->setObjectName(QStringLiteral("PopupMenu1"));
    // The three rows are created empty because retranslate only sets the text of rows that exist.
    // Their order is the code delayRow returns: default, disabled, a value.
    m_delayRow->addItems({QString(), QString(), QString()});
    m_labels[0]->setWordWrap(true);
    m_labels[3]->setWordWrap(true);
    // What a memory amount allows makes a long line, which stays one in the program's own texts
    // (its longest has some seventy characters) and wraps in a wordier language rather than
    // widen the sheet past a laptop's screen. A column of that width keeps the sheet from
    // changing its width as the slider moves.
    m_subLabels[0]->setWordWrap(true);
    // 2000 is the largest delay the slider reaches, 20 times 100.
    ui::showAsSliderValue(m_subLabels[1], QStringLiteral("2000"));
    QString widest;
    for (int position = 0; position < int(videoMemorySizes().size()); ++position) {
        // Compares the number of characters, not the drawn width.
        if (amountText(position).size() > widest.size())
            widest = amountText(position);
    }
    ui::showAsSliderValue(m_memoryValue, widest);
    ui::keepParagraphReadable(m_subLabels[0], 72);
    m_labels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("MachOptBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("MachOptBtn1"));

    auto *cga = new QWidget(m_pages);
    cga->setObjectName(QStringLiteral("PagePanel1Page0"));
    auto *cgaLayout = new QVBoxLayout(cga);
    cgaLayout->addWidget(m_snow);
    cgaLayout->addWidget(m_labels[0]);
    cgaLayout->addStretch(1);

    auto *vga = new QWidget(m_pages);
    vga->setObjectName(QStringLiteral("PagePanel1Page1"));
    auto *grid = new QGridLayout(vga);
    grid->addWidget(m_labels[1], 0, 0, 1, 2);
    // Each value stands at its slider's right end; the memory's line under it is a sentence.
    grid->addWidget(m_arrows[0], 0, 2);
    grid->addWidget(m_sliders[0], 0, 3);
    grid->addWidget(m_memoryValue, 0, 4);
    grid->addWidget(m_subLabels[0], 1, 3, 1, 2);
    grid->addWidget(m_labels[2], 2, 0);
    grid->addWidget(m_delayRow, 2, 1);
    grid->addWidget(m_arrows[1], 2, 2);
    grid->addWidget(m_sliders[1], 2, 3);
    grid->addWidget(m_subLabels[1], 2, 4);
    grid->addWidget(m_labels[3], 4, 0, 1, 5);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    // The order of these two calls gives the pages their indexes, which must match what
    // machineOptionsPage returns: 0 for snow, 1 for video memory.
    m_pages->addWidget(cga);
    m_pages->addWidget(vga);
    contentLayout()->addWidget(m_pages);

    m_pages->setCurrentIndex(machineOptionsPage(machine));
    // Staging and the Vadi build have no delay setting, nor its explanation.
    for (QWidget *w : std::initializer_list<QWidget *> {m_labels[2], m_delayRow, m_arrows[1],
                                                        m_sliders[1], m_subLabels[1], m_labels[3]})
        w->setVisible(!withoutDelay(facts));
    // The dialog is as large as the page it shows: the other page gives up its size, and its
    // controls, hidden, the height its wrapped paragraphs would ask at the dialog's width.
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget *page = m_pages->widget(i);
        if (i == m_pages->currentIndex())
            continue;
        page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            control->hide();
    }

    connect(m_sliders[0], &QSlider::valueChanged, this, &MachineOptionDialog::showPosition);
    // The arrows may ask for one step past either end; showPosition clamps it, so pressing up at
    // position 5 asks for 6 and stays at 5.
    connect(m_arrows[0], &ui::UpDownArrows::up, this, [this] { showPosition(m_position + 1); });
    connect(m_arrows[0], &ui::UpDownArrows::down, this, [this] { showPosition(m_position - 1); });
    connect(m_sliders[1], &QSlider::valueChanged, this, [this](int value) { showDelay(value); });
    connect(m_arrows[1], &ui::UpDownArrows::up, this, [this] { showDelay(m_delay + 1); });
    connect(m_arrows[1], &ui::UpDownArrows::down, this, [this] { showDelay(m_delay - 1); });
    connect(m_delayRow, &QComboBox::currentIndexChanged, this,
            &MachineOptionDialog::enableDelayControls);

    // Runs while m_position is still 0, so the memory texts start as the automatic ones until
    // showPosition replaces them.
    retranslate();
    setValue(stored);
}

int MachineOptionDialog::shownPage() const
{
    return m_pages->currentIndex();
}

// Can run any number of times: it rewrites captions from the current state and leaves the chosen
// values alone.
void MachineOptionDialog::retranslate()
{
    // Page 0 is also what machines other than CGA and VGA fall back to, so the page alone does not
    // justify the CGA title and the machine's name is tested too.
    setWindowTitle(
        shownPage() == 0 && m_machine.contains(QLatin1String("cga"), Qt::CaseInsensitive)
            ? core::replacePlaceholder(MachineOptionsText(), u"#Machine", QStringLiteral("CGA"))
            : MachineVmemOptionsText());
    m_snow->setText(CgaSnowCheckboxText());
    m_labels[0]->setText(CGASnowDescrText());
    m_labels[1]->setText(MachineVmemText());
    m_labels[2]->setText(MachVmemDelayText());
    m_labels[3]->setText(MachVMemDelayHelpText());
    // Changing the item texts in place keeps the current row; clearing and refilling the list
    // would move it and emit currentIndexChanged.
    m_delayRow->setItemText(0, MachVMemDefaultText());
    m_delayRow->setItemText(1, MachVMemDisabledText());
    m_delayRow->setItemText(2, CpuCyclValueShortText());
    // As wide as its longest item in the language in use ("Disabled" is a long word in some).
    int widest = 0;
    for (int i = 0; i < m_delayRow->count(); ++i)
        widest = qMax(widest, m_delayRow->fontMetrics().horizontalAdvance(m_delayRow->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(m_delayRow);
    // The style adds its frame and arrow to the bare text size, so the minimum fits the whole
    // control and not just the words.
    m_delayRow->setMinimumWidth(
        m_delayRow->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option,
                               QSize(widest, m_delayRow->fontMetrics().height()), m_delayRow)
            .width());
    m_subLabels[0]->setText(sizeText(m_position));
    m_memoryValue->setText(amountText(m_position));
    // The delay slider stands at the end of its row, past the drop-down its caption names: it is
    // named by what it sets.
    m_sliders[1]->setAccessibleName(ui::IoDelayValueText());
}

void MachineOptionDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<MachineOptions>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The three opened values are the baseline for readValue and hold what the controls show, not what
// is stored: a delay of -1 opens as row 0 with the slider at 1.
void MachineOptionDialog::showValue(const MachineOptions &value)
{
    m_snow->setChecked(value.cgaSnow);
    m_openedPosition = videoMemoryPosition(value.videoMemory);
    m_openedRow = delayRow(value.delay);
    m_openedDelay = delayShown(value.delay);
    showPosition(m_openedPosition);
    m_delayRow->setCurrentIndex(m_openedRow);
    showDelay(m_openedDelay);
    // Needed even after setting the row, since the drop-down emits nothing when its index does not
    // change: a default delay sets row 0, which is already current.
    enableDelayControls();
}

// Writes only into fields the user changed and leaves the others as the caller passed them in.
void MachineOptionDialog::readValue(MachineOptions &value) const
{
    if (shownPage() == 0) {
        value.cgaSnow = m_snow->isChecked();
        // The snow page has no memory or delay in view, so those fields are left untouched.
        return;
    }
    // A stored size outside the table opens at position 0 and survives OK unless the slider ends
    // elsewhere. Moving it away and back counts as no change.
    if (m_position != m_openedPosition)
        value.videoMemory = videoMemorySizes().at(m_position);
    const int row = m_delayRow->currentIndex();
    // The slider's number matters only in row 2. Going from default to a value of 7 stores 7,
    // shown as 700; choosing the disabled row stores 0 whatever the slider says. Where the delay
    // controls are hidden, neither comparison can differ and the stored delay stays.
    if (row != m_openedRow || (row == 2 && m_delay != m_openedDelay))
        value.delay = row == 0 ? -1 : (row == 1 ? 0 : m_delay);
}

void MachineOptionDialog::showPosition(int position)
{
    // Must come before the slider is set: setValue emits valueChanged, which calls this method
    // again with the same position. That inner call changes nothing on the slider, so the
    // recursion ends there. The clamp also keeps the index valid for the at() in readValue.
    m_position = std::clamp(position, 0, 5);
    m_sliders[0]->setValue(m_position);
    m_subLabels[0]->setText(sizeText(m_position));
    m_memoryValue->setText(amountText(m_position));
}

void MachineOptionDialog::showDelay(qint64 delay)
{
    // delayShown brings the number into 1 to 20, which is what lets the arrows pass m_delay plus
    // or minus one unchecked. The slider's signal comes back here once with the same value, as in
    // showPosition.
    m_delay = delayShown(delay);
    m_sliders[1]->setValue(int(m_delay));
    m_subLabels[1]->setText(ui::shownNumber(m_delay * 100));
}

void MachineOptionDialog::enableDelayControls()
{
    // Row 2 is the only one with a number to set; default and disabled leave the arrows, slider
    // and value greyed.
    const bool value = m_delayRow->currentIndex() == 2 && !withoutDelay(m_facts);
    m_arrows[1]->setEnabled(value);
    m_sliders[1]->setEnabled(value);
    m_subLabels[1]->setEnabled(value);
}

namespace {

MachineOptions machineOptionsOf(const GameSlot &g)
{
    // Filled by position, so the order must follow the members of MachineOptions: snow, memory,
    // delay.
    return MachineOptions {g.CgaSnow, g.VMemSize, g.VMemDelay};
}

// The reverse of machineOptionsOf; a new option has to be added to both, or it would be shown and
// not stored, or the other way round.
void storeMachineOptions(GameSlot &g, const MachineOptions &value)
{
    g.CgaSnow = value.cgaSnow;
    g.VMemSize = value.videoMemory;
    g.VMemDelay = value.delay;
}

} // namespace

// Returns null when the slot does not exist. Otherwise the dialog deletes itself on closing, so
// the returned pointer must not be kept beyond that.
MachineOptionDialog *MachineOptionDialog::openFor(QWidget *over, qint64 slot,
                                                  const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &g = slotAt(slot);
    auto *dialog
        = new MachineOptionDialog(core::offeredMachineType(facts, g.machinetype.toString()), facts,
                                  machineOptionsOf(g), over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the slot's number and not the reference g, so nothing points into the slot list
    // while the dialog is open.
    QObject::connect(dialog, &MachineOptionDialog::chosen, dialog,
                     [slot](const MachineOptions &value) {
                         storeChoiceInSlot(slot, value, &machineOptionsOf, &storeMachineOptions);
                     });
    // open() returns at once instead of waiting for the user, which is why the result arrives
    // through the chosen signal.
    dialog->open();
    return dialog;
}

} // namespace settings
