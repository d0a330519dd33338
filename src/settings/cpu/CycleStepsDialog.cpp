/*
 * Edits the two cycle steps in text fields and keeps the last usable pair in m_working. Typing
 * updates m_working one field at a time, while check judges the texts themselves and sets the hint
 * and the OK button. A reset, from the button or through the DefaultsTarget methods, first passes
 * through askReset and then replaces the pair as a whole. Program-made changes go through
 * showValue, which fills the fields without marking the value as edited.
 */
#include "settings/cpu/CycleStepsDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "settings/cpu/CpuTexts.h"
#include "ui/ControlFit.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "windows/RunWindowTexts.h"

namespace settings {

CycleStepsDialog::CycleStepsDialog(const GameSlot &stored, const EmulatorFacts &facts,
                                   QWidget *parent)
    : ui::ValueDialog<CycleSteps>(parent)
    , m_gameTitle(stored.GameTitle)
    , m_facts(facts)
    , m_group(new QGroupBox(this))
    , m_hint(new ui::MeasuredLabel(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("CpuCyclesUpDownWndw"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    // An auto-default button takes Return while it has the focus, which would open the reset
    // question instead of confirming the dialog.
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("CpuCylesBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CpuCylesBtn1"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        // The first label explains the dialog and stands above the group; the other three belong
        // inside it. Label names count from 1, so index 0 becomes "CpuCycleLabel1", while the
        // field names below count from 0.
        m_labels[i] = new ui::MeasuredLabel(i == 0 ? static_cast<QWidget *>(this) : m_group);
        m_labels[i]->setObjectName(QStringLiteral("CpuCycleLabel") + QString::number(i + 1));
    }
    m_labels[0]->setWordWrap(true);
    m_labels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont italic = m_labels[3]->font();
    italic.setItalic(true);
    m_labels[3]->setFont(italic);
    m_labels[3]->setWordWrap(true);
    m_hint->setObjectName(QStringLiteral("CyclesStepHint"));
    m_hint->setWordWrap(true);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(m_group);
        m_fields[i]->setObjectName(QStringLiteral("CpuCyclesField") + QString::number(i));
        m_fields[i]->setMaxLength(4);
        m_fields[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Measured for five digits, one more than the field accepts, so that four digits do not
        // touch the edge.
        m_fields[i]->setFixedWidth(ui::fieldWidthFor(m_fields[i], QStringLiteral("00000")));
    }

    auto *grid = new QGridLayout(m_group);
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_labels[1], 0, 0);
    grid->addWidget(m_fields[0], 0, 1);
    grid->addWidget(m_labels[2], 1, 0);
    grid->addWidget(m_fields[1], 1, 1);
    grid->addWidget(m_labels[3], 2, 0, 1, 3);
    contentLayout()->addWidget(m_labels[0]);
    contentLayout()->addWidget(m_group);
    contentLayout()->addWidget(m_hint);

    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // A step takes at once; anything else stays as typed, and OK waits until it is one.
        connect(m_fields[i], &QLineEdit::textEdited, this, [this, i](const QString &text) {
            // textEdited comes from the user's typing alone, not from setText, so filling the
            // fields in showValue does not set the edited mark. A text that is no step leaves the
            // previous step in m_working.
            if (const std::optional<qint64> step = typedCycleStep(text)) {
                (i == 0 ? m_working.up : m_working.down) = *step;
                m_working.edited = true;
            }
        });
        // textChanged also fires for setText, so the hint and OK follow both typed and program-set
        // texts.
        connect(m_fields[i], &QLineEdit::textChanged, this, &CycleStepsDialog::check);
    }
    connect(m_reset, &QPushButton::clicked, this, &CycleStepsDialog::askReset);

    retranslate();
    // Only the steps of the adapted settings are taken, with edited false: opening the dialog and
    // pressing OK at once hands them back unmarked, even where the adaptation changed them.
    const GameSlot shown = core::adaptedCpuSettings(stored, facts);
    setValue({shown.cycleup, shown.cycledown, false});
}

void CycleStepsDialog::resetSteps()
{
    CycleSteps steps = defaultCycleSteps(m_facts);
    // The mark is set by hand, since the new texts reach the fields through setText and no
    // textEdited follows.
    steps.edited = true;
    setValue(steps);
}

void CycleStepsDialog::askReset()
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = m_gameTitle;
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::CpuCycles, inputs, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetSteps(); });
}

void CycleStepsDialog::showValue(const CycleSteps &value)
{
    m_working = value;
    const std::array<qint64, 2> steps = {value.up, value.down};
    for (std::size_t i = 0; i < 2; ++i) {
        const QString text = QString::number(steps[i]);
        // setText moves the cursor to the end and clears the undo history, so a field that already
        // shows the number is left alone.
        if (m_fields[i]->text() != text)
            m_fields[i]->setText(text);
    }
    // Needed although textChanged is connected: when both texts already match, no signal comes and
    // the hint and OK would keep their former state.
    check();
}

void CycleStepsDialog::check()
{
    // Judges the texts, not m_working: if the up step was 20 and the user then types something
    // that is no step, m_working.up is still 20 and would look fine.
    const bool wrong = std::any_of(m_fields.begin(), m_fields.end(), [](const QLineEdit *field) {
        return !typedCycleStep(field->text());
    });
    m_hint->setVisible(wrong);
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(!wrong);
}

void CycleStepsDialog::readValue(CycleSteps &value) const
{
    // No parsing is needed here, as each accepted keystroke has already reached m_working.
    value = m_working;
}

void CycleStepsDialog::retranslate()
{
    setWindowTitle(CpuCyclUpDownTitleText());
    // The keys are the emulator's own, as its start screen names them: DOSBox 0.74 and Staging
    // take Ctrl-F11 and Ctrl-F12, DOSBox-X its host key with Minus and Plus.
    const bool dosboxX = core::familyOf(m_facts) == core::EmulatorFamily::DOSBoxX;
    // The inner call fills in the slower key and its result goes to the outer call for the faster
    // key, so a translation may name the two in either order.
    m_labels[0]->setText(core::replacePlaceholder(
        core::replacePlaceholder(CpuCyclUpDownDescrText(), u"#SlowerKey",
                                 dosboxX ? CpuCyclDownKeyDosboxXText()
                                         : windows::ShortcutLine14Text()),
        u"#FasterKey", dosboxX ? CpuCyclUpKeyDosboxXText() : windows::ShortcutLine15Text()));
    m_group->setTitle(CyclesSwitchingText());
    m_labels[1]->setText(CyclesUpText());
    m_labels[2]->setText(CyclesDownText());
    m_labels[3]->setText(CyclesUpDownText());
    m_hint->setText(cycleStepInvalidText());
    // Adds an ellipsis, as the button opens a question before it changes anything.
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void CycleStepsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<CycleSteps>::changeEvent(event);
}

bool CycleStepsDialog::offersDefaults(bool) const
{
    return true;
}

QString CycleStepsDialog::defaultsQuestion(bool) const
{
    // The sheet's own reset question asks: one question.
    return {};
}

void CycleStepsDialog::resetToDefaults(bool)
{
    // Takes the same way as the button, so the steps change only from the callback of the
    // question.
    askReset();
}

} // namespace settings
