/*
 * Keeps the edited cycles in m_working and lets the controls mirror it. A click on a box or a
 * choice of percentage goes through change(), which alters a copy and shows it again with
 * setValue(), so that the enabled states follow. Typed counts are written straight into m_working
 * instead, and readValue() hands that copy back without asking the controls. The cycles mode is
 * read once at construction and can't be changed here; it decides whether the real-mode part is
 * available.
 */
#include "settings/cpu/AdvancedCyclesDialog.h"
#include "core/ProgramMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Adaptation.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "settings/cpu/CpuTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/Captions.h"
#include "ui/ControlFit.h"
#include "ui/DefaultsTarget.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/WhyOffLine.h"

namespace settings {

// Both the mode and the opening values come from the adapted settings, not from the stored ones,
// so the row's caption and the greyed controls agree with what the emulator takes.
AdvancedCyclesDialog::AdvancedCyclesDialog(const GameSlot &stored, const EmulatorFacts &facts,
                                           QWidget *parent)
    : ui::ValueDialog<AdvancedCycles>(parent)
    , m_gameTitle(stored.GameTitle)
    , m_mode(core::adaptedCpuSettings(stored, facts).CpuCyclType)
    , m_percent(new QComboBox(this))
{
    setObjectName(QStringLiteral("AdvancedCpuWndw"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("AdvBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("AdvBtn1"));
    // For the fields, index 0 is the real-mode count and index 1 the limit. The typing handlers
    // below and showValue() rely on that order.
    for (std::size_t i = 0; i < 2; ++i) {
        m_texts[i] = new ui::MeasuredLabel(this);
        m_texts[i]->setObjectName(QStringLiteral("AdvancedCpuStatictext") + QString::number(i));
        m_subtexts[i] = new ui::MeasuredLabel(this);
        m_subtexts[i]->setObjectName(QStringLiteral("AdvancedCpuSubtext") + QString::number(i));
        m_subtexts[i]->setAlignment(Qt::AlignCenter);
        m_subtexts[i]->setWordWrap(true);
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QStringLiteral("AdvancedCpuEditfield") + QString::number(i));
        // Seven characters let the user type at most 9999999; the width below is measured with
        // eight zeros, which leaves a digit's room to spare.
        m_fields[i]->setMaxLength(7);
        m_fields[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_fields[i]->setMinimumWidth(ui::fieldWidthFor(m_fields[i], QStringLiteral("00000000")));
    }
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QCheckBox(this);
        m_boxes[i]->setObjectName(QStringLiteral("AdvancedCpuCheckbox") + QString::number(i));
    }
    m_percent->setObjectName(QStringLiteral("PopupMenu10"));
    // The value stores the row and not the percentage: row 0 is 100%, row 3 is 100 - 30 = 70%, and
    // row 9 is 10%. Reordering the rows would change the meaning of protectedRow.
    for (int row = 0; row <= 9; ++row)
        m_percent->addItem(QString::number(100 - 10 * row) + QLatin1Char('%'));
    // The note under the real-mode field has that field's narrow column only.
    ui::keepParagraphReadable(m_subtexts[0]);
    m_texts[0]->setWordWrap(true);
    m_texts[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto *grid = new QGridLayout;
    grid->addWidget(m_texts[0], 0, 0, 1, 8);
    grid->addWidget(m_texts[1], 1, 0);
    grid->addWidget(m_boxes[0], 1, 1);
    grid->addWidget(m_fields[0], 1, 2);
    grid->addWidget(m_subtexts[0], 2, 2);
    grid->addWidget(separator, 1, 3, 2, 1);
    grid->addWidget(m_boxes[1], 1, 4);
    grid->addWidget(m_percent, 1, 5);
    grid->addWidget(m_boxes[2], 1, 6);
    grid->addWidget(m_fields[1], 1, 7);
    // This note spans the percentage, the limit box and the limit field, columns 5 to 7, while the
    // real-mode note has column 2 alone.
    grid->addWidget(m_subtexts[1], 2, 5, 1, 3);
    m_noRealMode = ui::whyOffLine(QStringLiteral("AdvancedCpuNoRealModeText"), this);
    grid->addWidget(m_noRealMode, 3, 0, 1, 9);
    // Column 8 holds no control of its own and takes the spare width, so the row stays together at
    // the left when the dialog grows.
    grid->setColumnStretch(8, 1);
    contentLayout()->addLayout(grid);

    // clicked() comes from the user's action and not from setChecked(), so showValue() can set the
    // boxes without running change() again and marking the value as edited. activated() of the
    // percentage list behaves the same way.
    connect(m_boxes[0], &QCheckBox::clicked, this,
            [this](bool on) { change([on](AdvancedCycles &c) { c.useRealMode = on; }); });
    connect(m_boxes[1], &QCheckBox::clicked, this,
            [this](bool on) { change([on](AdvancedCycles &c) { c.useProtected = on; }); });
    connect(m_boxes[2], &QCheckBox::clicked, this,
            [this](bool on) { change([on](AdvancedCycles &c) { c.useLimit = on; }); });
    connect(m_percent, &QComboBox::activated, this,
            [this](int row) { change([row](AdvancedCycles &c) { c.protectedRow = row; }); });
    // The handlers capture i by value because they run long after the loop has ended.
    for (std::size_t i = 0; i < 2; ++i) {
        // A count takes at once; anything else gives way to the last count when the field is
        // left.
        connect(m_fields[i], &QLineEdit::textEdited, this, [this, i](const QString &text) {
            // textEdited() is not sent for setText(). The count bypasses change() because
            // setValue() would write the number back into the field while the user types, moving
            // the cursor whenever its plain form differs from the typed text.
            if (const std::optional<qint64> count = typedCyclesCount(text)) {
                (i == 0 ? m_working.realMode : m_working.limit) = QString::number(*count);
                m_working.edited = true;
            }
        });
        connect(m_fields[i], &QLineEdit::editingFinished, this, [this, i] {
            // Read when the field is left, so it is the last accepted count at that moment. If
            // "3000" was accepted and the text typed after it was refused, "3000" returns.
            const QString &last = i == 0 ? m_working.realMode : m_working.limit;
            if (m_fields[i]->text() != last)
                m_fields[i]->setText(last);
        });
    }

    retranslate();
    // Has to follow the creation of the widgets, since showValue() uses them without a null check.
    // It also replaces the default m_working, and leaves the value's edited mark as the opening
    // values have it.
    setValue(openingAdvancedCycles(core::adaptedCpuSettings(stored, facts)));
    ui::offerDefaults(
        this,
        {{},
         [](bool) { return startup::resetQuestionText(startup::ResetQuestion::OtherSettings); },
         [this](bool) { resetToStandard(); }});
}

// Clicking the limit box on, for example, copies m_working, sets useLimit and the edited mark in
// the copy, and shows it; showValue() then stores the copy in m_working and enables the limit
// field.
void AdvancedCyclesDialog::change(const std::function<void(AdvancedCycles &)> &edit)
{
    AdvancedCycles cycles = m_working;
    edit(cycles);
    cycles.edited = true;
    setValue(cycles);
}

void AdvancedCyclesDialog::resetToStandard()
{
    AdvancedCycles standard = standardAdvancedCycles();
    // Marked like a change by hand, even if the values were standard before; without the mark, the
    // value handed back on OK would not count as changed.
    standard.edited = true;
    setValue(standard);
}

void AdvancedCyclesDialog::showValue(const AdvancedCycles &value)
{
    m_working = value;
    const std::array<QString, 2> texts = {value.realMode, value.limit};
    for (std::size_t i = 0; i < 2; ++i) {
        // Writing the same text again would still move the cursor to the end and drop the field's
        // undo history.
        if (m_fields[i]->text() != texts[i])
            m_fields[i]->setText(texts[i]);
    }
    m_percent->setCurrentIndex(int(value.protectedRow));
    m_boxes[0]->setChecked(value.useRealMode);
    m_boxes[1]->setChecked(value.useProtected);
    m_boxes[2]->setChecked(value.useLimit);
    // Each value is edited while it is used; "max" has no real-mode count.
    const bool realMode = m_mode.compare(QLatin1String("max"), Qt::CaseInsensitive) != 0;
    // The box is only greyed: it keeps its check mark and useRealMode keeps its value, so "max"
    // does not erase the choice.
    m_boxes[0]->setEnabled(realMode);
    m_subtexts[0]->setEnabled(realMode);
    m_noRealMode->setVisible(!realMode);
    // Needs both conditions: with "max" and useRealMode still set, the count must stay grey.
    m_fields[0]->setEnabled(realMode && value.useRealMode);
    m_percent->setEnabled(value.useProtected);
    m_fields[1]->setEnabled(value.useLimit);
}

void AdvancedCyclesDialog::readValue(AdvancedCycles &value) const
{
    // Taken from the working copy and not from the fields, so a refused text still standing in a
    // field never reaches the result.
    value = m_working;
}

void AdvancedCyclesDialog::retranslate()
{
    setWindowTitle(ui::windowTitleAsWritten(
        core::replacePlaceholder(AdvancedCPUTitleText(), u"#GameTitle", m_gameTitle)));
    m_texts[0]->setText(SetAdvancedDescrText());
    // Not translated: it is written like the setting in the configuration file, followed by the
    // mode, for example "Cycles=max".
    m_texts[1]->setText(QStringLiteral("Cycles=") + m_mode);
    m_subtexts[0]->setText(SetAdvancedRealsubtext());
    m_noRealMode->setText(CyclesMaxNoRealModeText());
    m_subtexts[1]->setText(SetAdvancedPModeSubtext());
    m_boxes[2]->setText(LimitText());
    // The two boxes without a caption are named by the value each switches on, and described
    // by its note; the third is read by its caption, and the field after it by what it holds.
    m_boxes[0]->setAccessibleName(ui::UseRealModeValueText());
    m_boxes[0]->setAccessibleDescription(SetAdvancedRealsubtext());
    m_boxes[1]->setAccessibleName(ui::UseProtectedModeValueText());
    m_boxes[1]->setAccessibleDescription(SetAdvancedPModeSubtext());
    m_fields[0]->setAccessibleName(SetAdvancedRealsubtext());
    // Read by what it sets: the mode at the row's start says only which setting the row is for.
    m_percent->setAccessibleName(ProtectedModeDefaultText());
    m_fields[1]->setAccessibleName(ui::CyclesLimitText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void AdvancedCyclesDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. Only captions are set again,
    // so the user's unsaved edits survive a change of language.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<AdvancedCycles>::changeEvent(event);
}

} // namespace settings
