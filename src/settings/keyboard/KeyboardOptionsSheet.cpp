/*
 * Shows one check box for a game's scan code option and writes the answer back to the game's slot.
 * The value is copied into the sheet when it opens, and comes back through the chosen signal,
 * whose handler edits the slot. While the sheet is open it also takes over the shared Edit menu
 * fields in App, which are put back when it finishes.
 */
#include "settings/keyboard/KeyboardOptionsSheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "settings/keyboard/KeyboardTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/DefaultsTarget.h"
#include "ui/MeasuredLabel.h"

namespace settings {

// The old values are read before they are overwritten and captured by copy, because the handler
// runs long after this function has returned. Sheets opened over one another must finish in
// reverse order, or an inner sheet's values would be restored last.
void offerEditMenuReset(QDialog *sheet, bool offered)
{
    const QString text = App.EditSetDefStrText;
    const bool shown = App.EditSetDefShowVar;
    App.EditSetDefStrText = core::SetValuesToDefaultText();
    App.EditSetDefShowVar = offered;
    QObject::connect(sheet, &QDialog::finished, sheet, [text, shown] {
        App.EditSetDefStrText = text;
        App.EditSetDefShowVar = shown;
    });
}

KeyboardOptionsSheet::KeyboardOptionsSheet(bool useScanCodes, QWidget *parent)
    : ui::ValueDialog<bool>(parent)
    , m_box(new QCheckBox(this))
    , m_note(new ui::MeasuredLabel(this))
{
    setObjectName(QStringLiteral("KeybOptionsWndw"));
    m_box->setObjectName(QStringLiteral("KeybOptionsCheckBox"));
    m_note->setObjectName(QStringLiteral("Label1"));
    m_note->setWordWrap(true);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("KeybOptionsBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("KeybOptionsBtn1"));
    contentLayout()->addWidget(m_box);
    contentLayout()->addWidget(m_note);
    contentLayout()->addStretch(1);
    m_note->setMinimumWidth(344);
    retranslate();
    // Comes after the box is made, since showValue writes to it.
    setValue(useScanCodes);
    offerEditMenuReset(this, true);
    ui::offerDefaults(
        this,
        {{},
         [](bool) { return startup::resetQuestionText(startup::ResetQuestion::Scancodes); },
         [this](bool) { resetToDefaults(); }});
}

void KeyboardOptionsSheet::retranslate()
{
    setWindowTitle(ScanCodesWindowTitle());
    m_box->setText(UseScanCodesText());
    m_note->setText(UseScanCodesSubtext());
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void KeyboardOptionsSheet::resetToDefaults()
{
    // Changes only the box; the slot keeps its value until the sheet hands back its answer.
    m_box->setChecked(true);
}

void KeyboardOptionsSheet::showValue(const bool &value)
{
    m_box->setChecked(value);
}

void KeyboardOptionsSheet::readValue(bool &value) const
{
    value = m_box->isChecked();
}

// Returns at once, without waiting for an answer, and gives nullptr for a slot that does not
// exist. The sheet deletes itself on closing, so a caller must not use the pointer after that.
KeyboardOptionsSheet *KeyboardOptionsSheet::openFor(QWidget *over, qint64 slot)
{
    if (!hasSlot(slot))
        return nullptr;
    auto *sheet = new KeyboardOptionsSheet(slotAt(slot).UseScanCodes, over);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the slot's number and not a reference to the game, so the game is looked up only
    // when the answer arrives.
    QObject::connect(sheet, &KeyboardOptionsSheet::chosen, sheet, [slot](bool useScanCodes) {
        editSlot(slot, [useScanCodes](GameSlot &g) { g.UseScanCodes = useScanCodes; });
    });
    sheet->open();
    return sheet;
}

} // namespace settings
