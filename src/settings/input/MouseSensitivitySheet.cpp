/*
 * Lays out the mouse sensitivity rows and runs a dialog that edits one MouseSensitivityChoice in
 * its widgets. The constructor takes the range and the presence of the vertical row from the facts
 * once, builds everything, and fills it through setValue last. After that the arrows go through
 * step to a slider, and a moving slider rewrites its number label. A reset sends a default choice
 * down the same setValue path, and readValue gathers the widgets back into a choice.
 */
#include "settings/input/MouseSensitivitySheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/MorvalinthTexts.h"
#include "settings/input/InputDevTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/DefaultsTarget.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/ShownNumber.h"
#include "ui/UpDownArrows.h"

namespace settings {

// Makes only layouts; the widgets come from the caller and must all exist, since labels[0] and
// labels[1] are dereferenced here. The returned grid has no parent, so the caller has to add it to
// a layout.
QGridLayout *mouseSensitivityGrid(const std::array<QWidget *, 2> &captions,
                                  const std::array<ui::UpDownArrows *, 2> &arrows,
                                  const std::array<QSlider *, 2> &sliders,
                                  const std::array<QLabel *, 6> &labels, const QFont &valueFont)
{
    auto *grid = new QGridLayout;
    // Spare width goes to the slider column alone; captions, arrows and values keep their own
    // widths.
    grid->setColumnStretch(2, 1);
    // The values stand beside their sliders: centred between the end labels they would read as
    // the scale's middle.
    const auto scale = [&labels](std::size_t low, std::size_t high) {
        // Each end label at its end of the row, which the row mirrors with the slider: a
        // label's own alignment follows its text, which stays English in a mirrored window.
        auto *row = new QHBoxLayout;
        row->addWidget(labels[low]);
        row->addStretch(1);
        row->addWidget(labels[high]);
        return row;
    };
    for (std::size_t value : {0, 1}) {
        labels[value]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels[value]->setFont(valueFont);
        // Room for four digits keeps the slider from changing length when a value goes from 99 to
        // 100. It is measured after setFont, because the metrics follow the label's current font.
        labels[value]->setMinimumWidth(
            labels[value]->fontMetrics().horizontalAdvance(QStringLiteral("1000")));
    }
    for (std::size_t row : {0, 1}) {
        const int line = int(row) * 2;
        grid->addWidget(captions[row], line, 0);
        grid->addWidget(arrows[row], line, 1);
        grid->addWidget(sliders[row], line, 2);
        grid->addWidget(labels[row], line, 3);
        // End labels sit under the slider column only. Row 0 takes labels 2 and 3, row 1 takes
        // labels 4 and 5.
        grid->addLayout(scale(2 + row * 2, 3 + row * 2), line + 1, 2);
    }
    return grid;
}

MouseSensitivitySheet::MouseSensitivitySheet(const GameSlot &stored, const EmulatorFacts &facts,
                                             QWidget *parent)
    : ui::ValueDialog<MouseSensitivityChoice>(parent)
    , m_range(mouseSensitivityRange(facts))
    , m_title(new ui::MeasuredLabel(this))
    , m_caption(new ui::MeasuredLabel(this))
    , m_useVertical(new QCheckBox(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("InpDevMouseWndw"));
    m_title->setObjectName(QStringLiteral("MouseTitleLabel"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_caption->setObjectName(QStringLiteral("MouseLabel0"));
    m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_useVertical->setObjectName(QStringLiteral("MouseChb"));
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    // Push buttons in a dialog are auto-default, so Enter would press the reset while it has the
    // focus. With this off, Enter goes on to the dialog's default button.
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("MouseBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("MouseBtn1"));
    // A button in the reset role makes the box emit neither accepted nor rejected, so pressing it
    // leaves the sheet open.
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);

    for (std::size_t i = 0; i < 2; ++i) {
        m_arrows[i] = new ui::UpDownArrows(QStringLiteral("UpDownArrows1%1").arg(i), this);
        m_sliders[i] = new QSlider(Qt::Horizontal, this);
        m_sliders[i]->setObjectName(QStringLiteral("MouseSlider%1").arg(i));
        // Set before valueChanged is connected below: a lowest value above the slider's initial 0
        // moves the slider, and the label lambda would then use m_subLabels[i] while it is still
        // null.
        m_sliders[i]->setRange(int(m_range.lowest), int(m_range.highest));
        m_sliders[i]->setPageStep(10);
        const int row = int(i);
        connect(m_arrows[i], &ui::UpDownArrows::up, this, [this, row] { step(row, 1); });
        connect(m_arrows[i], &ui::UpDownArrows::down, this, [this, row] { step(row, -1); });
        connect(m_sliders[i], &QSlider::valueChanged, this,
                [this, i](int value) { m_subLabels[i]->setText(ui::shownNumber(value)); });
    }
    // The check box opens the second row, though it stands in the captions' column left of the
    // first row's arrows: Tab reaches it after the first row, as each row is made.
    QWidget::setTabOrder(m_sliders[0], m_useVertical);
    // Entries 0 and 1 and the smaller font hold for the value labels only until
    // mouseSensitivityGrid gives them right alignment and the sheet's own font. Labels 2 to 5 keep
    // what they get here.
    const Qt::Alignment alignments[] = {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft,
                                        Qt::AlignRight,  Qt::AlignLeft,   Qt::AlignRight};
    for (std::size_t i = 0; i < m_subLabels.size(); ++i) {
        m_subLabels[i] = new ui::MeasuredLabel(this);
        m_subLabels[i]->setObjectName(QStringLiteral("SubLabel%1").arg(i));
        m_subLabels[i]->setAlignment(alignments[i]);
        QFont small = m_subLabels[i]->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        m_subLabels[i]->setFont(small);
    }
    // Both sliders share m_range, so labels 2 and 4 show the same low end, and 3 and 5 the same
    // high end.
    m_subLabels[2]->setText(ui::shownNumber(m_range.lowest));
    m_subLabels[4]->setText(ui::shownNumber(m_range.lowest));
    m_subLabels[3]->setText(ui::shownNumber(m_range.highest));
    m_subLabels[5]->setText(ui::shownNumber(m_range.highest));

    // The check box is the caption of the second row. The labels must have been made by now, as
    // the grid sets their fonts and widths.
    QGridLayout *grid = mouseSensitivityGrid({m_caption, m_useVertical}, m_arrows, m_sliders,
                                             m_subLabels, font());
    grid->setColumnMinimumWidth(2, 300);
    contentLayout()->addWidget(m_title);
    contentLayout()->addLayout(grid);
    contentLayout()->addStretch(1);

    // The vertical row is there only for the emulators that read it.
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_useVertical, m_arrows[1], m_sliders[1], m_subLabels[1],
                                           m_subLabels[4], m_subLabels[5]})
        w->setVisible(m_range.verticalOffered);
    connect(m_useVertical, &QCheckBox::toggled, this,
            &MouseSensitivitySheet::updateVerticalEnabled);
    connect(m_reset, &QPushButton::clicked, this, [this] {
        // The values change only when the question sheet calls back, not on the click itself.
        ui::ResetSettingsSheet::ask(startup::ResetQuestion::Mouse, {}, this, this,
                                    [this](const startup::ResetSheetAnswer &) { resetValues(); });
    });

    retranslate();
    // Comes after all widgets are made and the range is set, because showValue writes to the
    // sliders, labels and check box.
    setValue(shownMouseSensitivity(stored, facts));
    ui::offerDefaults(
        this,
        {{},
         [](bool) { return startup::resetQuestionText(startup::ResetQuestion::Mouse); },
         [this](bool) { resetValues(); }});
}

void MouseSensitivitySheet::retranslate()
{
    m_title->setText(MouseSensTitleText() + QLatin1Char(':'));
    // With a vertical row beside it the caption names the horizontal value; alone it uses the
    // general text.
    m_caption->setText(m_range.verticalOffered ? MouseSensHText() : MouseSensitivityText());
    m_useVertical->setText(MouseSensVText());
    // The box before it names itself; the slider is named by what it sets.
    m_sliders[1]->setAccessibleName(ui::VerticalSensitivityText());
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void MouseSensitivitySheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The event goes on to the base class in either case, so its own handling of changes still
    // runs.
    ui::ValueDialog<MouseSensitivityChoice>::changeEvent(event);
}

void MouseSensitivitySheet::resetValues()
{
    // The numbers are the default member values of MouseSensitivityChoice, so this method follows
    // any change made to them there.
    setValue(MouseSensitivityChoice {});
}

void MouseSensitivitySheet::showValue(const MouseSensitivityChoice &value)
{
    // The sliders go first: a move fires valueChanged, which writes the clamped number into the
    // label, and the setText calls below then replace it. If the range ended at 1000, a value of
    // 1500 would leave the slider at 1000 and the label at 1500.
    m_sliders[0]->setValue(int(value.horizontal));
    m_sliders[1]->setValue(int(value.vertical));
    // A value the slider cannot show is shown by its label as it is.
    m_subLabels[0]->setText(ui::shownNumber(value.horizontal));
    m_subLabels[1]->setText(ui::shownNumber(value.vertical));
    m_useVertical->setChecked(value.useVertical);
    // Called directly because toggled fires only when the check state changes. Showing an unticked
    // value in a box that is already unticked would otherwise leave the row enabled.
    updateVerticalEnabled();
}

// `value` has to arrive with the vertical number already in it, since that field is left untouched
// when the row is not offered.
void MouseSensitivitySheet::readValue(MouseSensitivityChoice &value) const
{
    value.horizontal = m_sliders[0]->value();
    // The vertical value the emulator does not read goes back as it came.
    if (m_range.verticalOffered)
        value.vertical = m_sliders[1]->value();
    // Read even when the box is hidden: it still holds the state showValue gave it, so the switch
    // survives unchanged.
    value.useVertical = m_useVertical->isChecked();
}

void MouseSensitivitySheet::step(int row, int step)
{
    QSlider *slider = m_sliders[std::size_t(row)];
    // The number label needs no update here, as setValue fires valueChanged. At an end of the
    // range the value stays the same and nothing fires.
    slider->setValue(int(steppedSensitivity(slider->value(), step, m_range)));
}

// Greys the second row but not the check box, which must stay usable to turn the row on again. The
// slider keeps its value while greyed, and readValue still returns it.
void MouseSensitivitySheet::updateVerticalEnabled()
{
    const bool on = m_useVertical->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *> {m_arrows[1], m_sliders[1], m_subLabels[1],
                                                        m_subLabels[4], m_subLabels[5]})
        w->setEnabled(on);
}

} // namespace settings
