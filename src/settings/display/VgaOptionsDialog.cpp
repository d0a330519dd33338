/*
 * Edits four VGA settings of a game: a BIOS size from 0 to 32, set by slider or arrows, and three
 * switches. The slider, the arrows and showValue all go through showSize, which keeps m_size, the
 * slider and the number beside it the same. The switches have no copy of their own and are read
 * from their boxes in readValue. openFor connects the result to the game's slot.
 */
#include "settings/display/VgaOptionsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/StoreChoice.h"
#include "settings/display/DisplayTexts.h"
#include "settings/display/MachineChoices.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"
#include "ui/SeparatorLine.h"
#include "ui/ShownNumber.h"
#include "ui/UpDownArrows.h"

using core::EmulatorVariant;

namespace settings {

namespace {

// Scales the font it is given and does not set a fixed size, so a 20 point font becomes 17 point
// and the small labels follow the user's font.
QFont smaller(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

VgaOptionsDialog::VgaOptionsDialog(const EmulatorFacts &facts, const VgaOptions &stored,
                                   QWidget *parent)
    : ui::ValueDialog<VgaOptions>(parent)
    , m_facts(facts)
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_arrows(new ui::UpDownArrows(QStringLiteral("VgaBiosUpDwnArrows"), this))
{
    setObjectName(QStringLiteral("GraphicsVgaDbxWndw"));
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("VgaDbxlabel") + QString::number(i));
    }
    // The outer two labels are the ends of the scale; the middle one shows the current value and
    // gets different treatment below.
    for (std::size_t i = 0; i < m_scale.size(); ++i) {
        m_scale[i] = new ui::MeasuredLabel(this);
        m_scale[i]->setObjectName(QStringLiteral("VgaDbxSubLabel") + QString::number(i));
        m_scale[i]->setFont(smaller(m_scale[i]->font()));
    }
    m_scale[0]->setText(QStringLiteral("0"));
    // The value stands beside the slider, as the other sliders' do: centred between the end
    // labels it would read as the scale's middle.
    m_scale[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Undoes the smaller font from the loop, and has to come before the next line, which measures
    // with the label's font.
    m_scale[1]->setFont(font());
    // Room for two digits from the start, so the slider does not change its length when the value
    // goes from 9 to 10.
    m_scale[1]->setMinimumWidth(m_scale[1]->fontMetrics().horizontalAdvance(QStringLiteral("32")));
    m_scale[2]->setText(QStringLiteral("32"));
    m_scale[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (std::size_t i = 0; i < m_descriptions.size(); ++i) {
        m_descriptions[i] = new ui::MeasuredLabel(this);
        m_descriptions[i]->setObjectName(QStringLiteral("VgaDbxDescrLabel") + QString::number(i));
        m_descriptions[i]->setFont(smaller(m_descriptions[i]->font()));
        m_descriptions[i]->setWordWrap(true);
    }
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QCheckBox(this);
        m_boxes[i]->setObjectName(QStringLiteral("VgaDbxChBox") + QString::number(i));
    }
    m_labels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels[1]->setWordWrap(true);
    m_slider->setObjectName(QStringLiteral("VgaDbxSlider"));
    m_slider->setRange(0, 32);
    // A page step moves from 0 to 20 and the next one stops at 32, the end of the range.
    m_slider->setPageStep(20);
    // While the user drags, valueChanged waits until the handle is released, so m_size and the
    // number change once per drag.
    m_slider->setTracking(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("VgaDbxPushBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("VgaDbxPushBtn1"));

    auto *grid = new QGridLayout;
    grid->addWidget(m_labels[0], 0, 0);
    grid->addWidget(m_arrows, 0, 1);
    // The slider spans columns 2 to 4. Its end labels sit below it in columns 2 and 4, and the
    // stretch on column 3 pushes them out to the two ends.
    grid->addWidget(m_slider, 0, 2, 1, 3);
    grid->addWidget(m_scale[1], 0, 5);
    grid->addWidget(m_scale[0], 1, 2);
    grid->addWidget(m_scale[2], 1, 4);
    grid->addWidget(m_descriptions[0], 2, 0, 1, 6);
    // Each box takes three rows: separator, box, description. The first uses rows 3 to 5, the last
    // 9 to 11, and the notice lands in row 12.
    int row = 3;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        grid->addWidget(
            ui::separatorLine(this, QStringLiteral("VgaDbxSeparator") + QString::number(i)), row++,
            0, 1, 6);
        grid->addWidget(m_boxes[i], row++, 0, 1, 6);
        // Description 0 belongs to the size, so the text of box i is at i + 1. The same shift
        // pairs m_boxes[2] with m_descriptions[3] further down.
        grid->addWidget(m_descriptions[i + 1], row++, 0, 1, 6);
    }
    grid->addWidget(m_labels[1], row, 0, 1, 6);
    grid->setColumnStretch(3, 1);
    contentLayout()->addLayout(grid);

    // The palette switch is not the Vadi build's; the notice names DOSBox-X where another
    // emulator is chosen.
    const bool vadi = facts.variant == EmulatorVariant::Vadi;
    // A disabled box still shows and returns its tick, so the stored palette setting passes
    // through unchanged for this build.
    m_boxes[2]->setEnabled(!vadi);
    m_descriptions[3]->setEnabled(!vadi);
    m_labels[1]->setVisible(!isAnyOf(
        facts.variant, {EmulatorVariant::Vadi, EmulatorVariant::DbxApp, EmulatorVariant::DbxExec}));
    QPalette notice = m_labels[1]->palette();
    notice.setColor(QPalette::WindowText,
                    ui::darkAppearance(palette()) ? QColor(0xFF, 0x99, 0x66)
                                                  : QColor(0x99, 0x00, 0x00));
    m_labels[1]->setPalette(notice);

    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { showSize(value); });
    // The step is not checked here: showSize passes the new number through biosSizeShown before it
    // is used.
    connect(m_arrows, &ui::UpDownArrows::up, this, [this] { showSize(m_size + 1); });
    connect(m_arrows, &ui::UpDownArrows::down, this, [this] { showSize(m_size - 1); });

    retranslate();
    setValue(stored);
}

void VgaOptionsDialog::retranslate()
{
    setWindowTitle(VgaDbxTitleText());
    m_labels[0]->setText(VgaDbxBiosSizeOvrText());
    m_labels[1]->setText(VgaDbxNotAvailableText());
    m_descriptions[0]->setText(VgaDbxBiosOvrrDescrText());
    m_descriptions[1]->setText(VgaDbxEnableVgaDescrText());
    m_descriptions[2]->setText(VgaDbxResizeOnlyDescrText());
    m_descriptions[3]->setText(VgaDbxFullLoadDescrText());
    m_boxes[0]->setText(VgaDbxEnableVgaResizeDelayText());
    m_boxes[1]->setText(VgaDbxResizeOnlyText());
    m_boxes[2]->setText(VgaDbxFullLoadText());
}

void VgaOptionsDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<VgaOptions>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void VgaOptionsDialog::showValue(const VgaOptions &value)
{
    // Keeps the size as shown, not as stored, because readValue compares it with m_size, which
    // went through the same function.
    m_openedSize = biosSizeShown(value.biosSize);
    showSize(value.biosSize);
    m_boxes[0]->setChecked(value.resizeDelay);
    m_boxes[1]->setChecked(value.resizeOnIncrease);
    m_boxes[2]->setChecked(value.paletteOnFullLoad);
}

// Overwrites the three switches in any case but the size only if it moved. Opened at 8 and raised
// to 9, it writes 9; brought back to 8 before OK, it leaves value.biosSize as it was.
void VgaOptionsDialog::readValue(VgaOptions &value) const
{
    // A stored size outside the range stays until the user moves it.
    if (m_size != m_openedSize)
        value.biosSize = m_size;
    value.resizeDelay = m_boxes[0]->isChecked();
    value.resizeOnIncrease = m_boxes[1]->isChecked();
    value.paletteOnFullLoad = m_boxes[2]->isChecked();
}

// Setting the slider calls this method again through valueChanged. With 9, the inner call sets 9
// once more, the slider sees no change and sends no signal, so it ends there.
void VgaOptionsDialog::showSize(qint64 size)
{
    m_size = biosSizeShown(size);
    m_slider->setValue(int(m_size));
    m_scale[1]->setText(ui::shownNumber(m_size));
}

namespace {

// The braces follow the member order of VgaOptions. The first three after the size are all
// booleans, so swapped entries would still compile; storeVgaOptions shows which slot field belongs
// to which member.
VgaOptions vgaOptionsOf(const GameSlot &g)
{
    return VgaOptions {g.VgaBiosSizeOvrRide, g.VgaResizeDelay, g.VgaResizeActiveDisplay,
                       g.VgaPaletteUpd};
}

void storeVgaOptions(GameSlot &g, const VgaOptions &value)
{
    g.VgaBiosSizeOvrRide = value.biosSize;
    g.VgaResizeDelay = value.resizeDelay;
    g.VgaResizeActiveDisplay = value.resizeOnIncrease;
    g.VgaPaletteUpd = value.paletteOnFullLoad;
}

} // namespace

// Returns null for a slot that does not exist. Otherwise the dialog is open and unanswered on
// return, and it deletes itself on closing, so callers must not keep the pointer beyond that.
VgaOptionsDialog *VgaOptionsDialog::openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &g = slotAt(slot);
    auto *dialog = new VgaOptionsDialog(facts, vgaOptionsOf(g), over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &VgaOptionsDialog::chosen, dialog, [slot](const VgaOptions &value) {
        // Takes both mapping functions, so a new option has to be added to vgaOptionsOf and
        // storeVgaOptions alike.
        storeChoiceInSlot(slot, value, &vgaOptionsOf, &storeVgaOptions);
    });
    dialog->open();
    return dialog;
}

} // namespace settings
