/*
 * Lets the user pick a sound card's base address from a strip of segments, one for each address
 * the emulator facts give for that card. Segment indexes match m_bases, and showValue and
 * readValue translate between index and address. Addresses are compared with sameText, so the
 * stored spelling can differ from the listed one. openFor ties the dialog to a slot and stores the
 * address when chosen is emitted; a reset changes just the working value.
 */
#include "settings/sound/SoundBaseAddressDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "platform/TextCompare.h"
#include "settings/sound/SoundResourceChoices.h"
#include "settings/sound/SoundTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/DefaultsTarget.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"

namespace settings {

// The strip's size comes from m_bases. Members are initialized in the order of their declaration,
// so m_bases has to be declared before m_segments.
SoundBaseAddressDialog::SoundBaseAddressDialog(SoundCard card, const QString &gameTitle,
                                               const QString &stored, const EmulatorFacts &facts,
                                               QWidget *parent)
    : ui::ValueDialog<QString>(parent)
    , m_card(card)
    , m_gameTitle(gameTitle)
    , m_bases(soundBaseAddresses(facts, card))
    , m_segments(new ui::SegmentedWidget(QStringLiteral("SegCtrlBase"), int(m_bases.size()), this))
    , m_description(new ui::MeasuredLabel(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("SndBaseAdressWndw"));
    for (int i = 0; i < m_bases.size(); ++i)
        m_segments->setText(i, m_bases.at(i));
    contentLayout()->addWidget(m_segments);
    m_description->setObjectName(QStringLiteral("BaseLabel1"));
    m_description->setWordWrap(true);
    contentLayout()->addWidget(m_description);
    m_reset->setObjectName(QStringLiteral("BaseBtn2"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BaseBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BaseBtn1"));
    // The button asks first and resets in the answer's callback. The defaults offer below supplies
    // its question as text and ends in the same resetAddress.
    connect(m_reset, &QPushButton::clicked, this, [this] {
        ui::ResetSettingsSheet::ask(startup::ResetQuestion::SoundBlasterBaseAddress, {}, this, this,
                                    [this](const startup::ResetSheetAnswer &) { resetAddress(); });
    });
    retranslate();
    // A stored address that is not found for this card is replaced by the card's default. This
    // changes the dialog's value alone; the game keeps its address until a choice is stored.
    setValue(soundBaseIndex(stored, facts, card) >= 0 ? stored : defaultSoundBase(card));
    ui::offerDefaults(this,
                      {{},
                       [](bool) {
                           return startup::resetQuestionText(
                               startup::ResetQuestion::SoundBlasterBaseAddress);
                       },
                       [this](bool) { resetAddress(); }});
}

// Returns null for a slot that does not exist. Closing deletes the dialog, so the returned pointer
// must not be used after that.
SoundBaseAddressDialog *SoundBaseAddressDialog::openFor(QWidget *over, qint64 slot, SoundCard card,
                                                        const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &game = slotAt(slot);
    auto *dialog = new SoundBaseAddressDialog(card, game.GameTitle.toString(),
                                              storedSoundBase(game, card), facts, over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &SoundBaseAddressDialog::chosen, dialog, [slot, card](const QString &address) {
        // Slot, card and address are captured by value, because the game reference above serves
        // only to build the dialog. The card decides which stored address is written.
        editSlot(slot, [card, address](GameSlot &g) { storeSoundBase(g, card, address); });
    });
    dialog->open();
    return dialog;
}

void SoundBaseAddressDialog::resetAddress()
{
    // The default depends on the card alone, not on the emulator facts.
    setValue(defaultSoundBase(m_card));
}

void SoundBaseAddressDialog::retranslate()
{
    setWindowTitle(SndSelectBaseAdressTitle());
    QString description;
    // The two texts carry different placeholders for the card's name, so each branch has to fill
    // in the one that its own text uses.
    if (m_card == SoundCard::Gus) {
        description = core::replacePlaceholder(SndBaseDescrText1(), u"#GameTitle", m_gameTitle);
        description = core::replacePlaceholder(description, u"#GusText",
                                               QStringLiteral("Gravis Ultrasound"));
    } else {
        description = core::replacePlaceholder(SndBaseDescrText11(), u"#GameTitle", m_gameTitle);
        description = core::replacePlaceholder(description, u"#SbBaseTbText", SbBaseTbText());
    }
    m_description->setText(description);
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
}

void SoundBaseAddressDialog::showValue(const QString &value)
{
    // Stays -1 when no listed address matches. The loop runs to the end, so the last match would
    // win if the list held an address twice.
    int index = -1;
    for (int i = 0; i < m_bases.size(); ++i) {
        if (platform::sameText(m_bases.at(i), value))
            index = i;
    }
    m_segments->select(index);
}

void SoundBaseAddressDialog::readValue(QString &value) const
{
    // An address stored in capitals stays as it is unless another one is chosen.
    const int index = m_segments->selected();
    // With 2a0 on the segment and 2A0 stored, the two count as the same text and the value remains
    // 2A0. Without this test, confirming an unchanged dialog would rewrite the stored spelling.
    if (index >= 0 && !platform::sameText(m_bases.at(index), value))
        value = m_bases.at(index);
}

} // namespace settings
