/*
 * Edits one game's frame skip in a window-modal sheet. The slider, the arrows and the confirmed
 * reset all write to m_working, and the slider and the number label follow it; readValue hands it
 * over as the result. Only openFor connects that result to the game's slot, so a dialog built
 * directly stores nothing by itself.
 */
#include "settings/display/FrameskipDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "core/App.h"
#include "core/AppEvents.h"
#include "settings/display/DisplayTexts.h"
#include "settings/display/MachineChoices.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SliderValue.h"
#include "ui/UpDownArrows.h"

namespace settings {

FrameskipDialog::FrameskipDialog(const QString &gameTitle, qint64 stored, QWidget *parent)
    : ui::ValueDialog<qint64>(parent)
    , m_gameTitle(gameTitle)
    , m_arrows(new ui::UpDownArrows(QStringLiteral("UpDownArrows1"), this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("FrameskipWndw"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("FrameskipLabel") + QString::number(i));
    }
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    m_labels[1]->setWordWrap(true);
    m_labels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::showAsSliderValue(m_labels[3], QStringLiteral("10"));
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_slider->setRange(0, 10);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(2);
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    // Push buttons in a QDialog are auto-default: with the focus on it, the reset would otherwise
    // become the button that Return presses.
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("FrameskipBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("FrameskipBtn1"));
    // ResetRole neither accepts nor rejects the dialog, so the sheet stays open after a reset and
    // the user can still cancel.
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);

    auto *grid = new QGridLayout;
    grid->addWidget(m_labels[0], 0, 0, 1, 4);
    grid->addWidget(m_labels[2], 1, 0);
    grid->addWidget(m_arrows, 1, 1);
    grid->addWidget(m_slider, 1, 2);
    grid->addWidget(m_labels[3], 1, 3);
    grid->addWidget(m_labels[1], 3, 0, 1, 4);
    grid->setColumnStretch(2, 1);
    contentLayout()->addLayout(grid);

    // Covers dragging and the keyboard. QSlider emits valueChanged only on a real change, which is
    // why the other writers also set the label themselves.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_working = value;
        m_labels[3]->setText(QString::number(value));
    });
    connect(m_arrows, &ui::UpDownArrows::up, this, [this] { step(1); });
    connect(m_arrows, &ui::UpDownArrows::down, this, [this] { step(-1); });
    connect(m_reset, &QPushButton::clicked, this, &FrameskipDialog::askReset);

    retranslate();
    setValue(stored);
}

void FrameskipDialog::retranslate()
{
    setWindowTitle(FrameskipWindowTitle());
    m_labels[0]->setText(FrameskipTitleText());
    m_labels[1]->setText(FrameskipSubtext());
    m_labels[2]->setText(FrameskipText());
    m_reset->setText(FrameskipToDefaultText() + QChar(0x2026));
}

void FrameskipDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<qint64>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// A stored value outside the range is replaced by the one shown, and OK then returns that one. The
// label is set explicitly: for a stored 0 the new slider already stands at 0 and emits nothing.
void FrameskipDialog::showValue(const qint64 &value)
{
    m_working = frameskipShown(value);
    m_slider->setValue(int(m_working));
    m_labels[3]->setText(QString::number(m_working));
}

void FrameskipDialog::readValue(qint64 &value) const
{
    value = m_working;
}

// At the ends of the range the arrows have no effect: up from 10 asks for 11, which frameskipShown
// brings back within 0 to 10.
void FrameskipDialog::step(int by)
{
    m_working = frameskipShown(m_working + by);
    m_labels[3]->setText(QString::number(m_working));
    m_slider->setValue(int(m_working));
}

void FrameskipDialog::resetValues()
{
    m_working = 10;
    m_labels[3]->setText(QStringLiteral("10"));
    m_slider->setValue(10);
}

void FrameskipDialog::askReset()
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = m_gameTitle;
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::Frameskip, inputs, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetValues(); });
}

// Returns null if the slot does not exist. Otherwise the dialog is already open on return and
// deletes itself on closing, so a caller must not keep the pointer beyond that.
FrameskipDialog *FrameskipDialog::openFor(QWidget *over, qint64 slot)
{
    if (!hasSlot(slot))
        return nullptr;
    auto *dialog
        = new FrameskipDialog(slotAt(slot).GameTitle.toString(), slotAt(slot).frameskip, over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &FrameskipDialog::chosen, dialog, [slot](qint64 value) {
        // The slot is looked up again because the game may be gone by the time OK is pressed. An
        // unchanged value makes no edit.
        if (hasSlot(slot) && slotAt(slot).frameskip != value)
            editSlot(slot, [value](GameSlot &g) { g.frameskip = value; });
    });
    dialog->open();
    return dialog;
}

bool FrameskipDialog::offersDefaults(bool) const
{
    return true;
}

QString FrameskipDialog::defaultsItemTitle(bool) const
{
    // The Edit menu names the reset as the sheet's own button does.
    return m_reset->text();
}

QString FrameskipDialog::defaultsQuestion(bool) const
{
    // The sheet's own reset question asks: one question.
    return {};
}

// Returns with the question still to be answered; the working value changes only through the
// callback in askReset.
void FrameskipDialog::resetToDefaults(bool)
{
    askReset();
}

} // namespace settings
