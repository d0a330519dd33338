/*
 * Edits the three code page fields of a slot through a dialog. openFor takes a copy of the slot,
 * gives it a layout if it has none, and opens the sheet on that copy; the constructor derives the
 * layout group and the list of pages from it. The chosen signal then writes the result to the slot
 * by number, so the altered copy itself is never stored. A list entry without data, or no entry,
 * means that the stored code page is kept.
 */
#include "settings/keyboard/CodePageSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "settings/keyboard/KeyboardTexts.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"

namespace settings {

// The values are listed in the member order of CodePageChoice and must follow it if that order
// changes.
CodePageChoice storedCodePageChoice(const GameSlot &game)
{
    return {game.KbdUseCodepage, game.KbdCodpageString.toString(), game.KbdCodpage};
}

void storeCodePageChoice(GameSlot &game, const CodePageChoice &choice, std::optional<qint64> group)
{
    game.KbdUseCodepage = choice.use;
    game.KbdCodpageString = choice.codePage;
    game.KbdCodpage = choice.row;
    // Without a known group the slot keeps the layout number it has.
    if (group)
        game.KbdLayoutNmbr = *group;
}

CodePageSheet::CodePageSheet(const GameSlot &game, const EmulatorFacts &facts, QWidget *parent)
    : ui::ValueDialog<CodePageChoice>(parent)
    , m_facts(facts)
    , m_group(groupForCodePages(game.kbdlayout.toString(), game.KbdLayoutNmbr))
    , m_stored(game.KbdCodpageString)
    , m_use(new QCheckBox(this))
    , m_pages(new QComboBox(this))
    , m_note(new ui::MeasuredLabel(this))
    , m_unavailable(new ui::MeasuredLabel(this))
{
    setObjectName(QStringLiteral("KbdCdPgWndw"));
    m_use->setObjectName(QStringLiteral("KbdCb"));
    m_pages->setObjectName(QStringLiteral("KbdPopupMenu"));
    m_pages->setAccessibleName(ui::CodePageText());
    m_note->setObjectName(QStringLiteral("Label1"));
    m_note->setWordWrap(true);
    m_unavailable->setObjectName(QStringLiteral("KbdCdPgUnavailableLabel"));
    m_unavailable->setWordWrap(true);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("KbdCdpgBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("KbdCdpgBtn1"));

    auto *row = new QHBoxLayout;
    row->addWidget(m_use);
    row->addWidget(m_pages);
    row->addStretch(1);
    contentLayout()->addLayout(row);
    contentLayout()->addWidget(m_unavailable);
    contentLayout()->addWidget(m_note);
    contentLayout()->addStretch(1);
    // A wrapping label can shrink to a narrow, tall column; this minimum keeps the sheet wide
    // enough to read.
    m_note->setMinimumWidth(520);

    // An unknown group is passed on as -1, here and in readValue.
    const CodePageOffer offer = codePageOffer(
        m_group.value_or(-1),
        keyboardLayoutCodeInList(game.kbdlayout.toString(), facts.vv, game.KbdLayoutNmbr), m_stored,
        facts);
    // Must be set before retranslate and setValue below, which both read it.
    m_storedUnavailable = offer.storedUnavailable;
    // The stored code page the emulator cannot load stays the choice until another is made; it
    // stands first, greyed.
    if (m_storedUnavailable) {
        // Has to be added first, as showValue selects it by index 0. Its empty data is how
        // readValue recognises the kept code page.
        m_pages->addItem(m_stored, QString());
        // Disabling the item stops the user from picking it again, while setCurrentIndex can still
        // select it.
        if (auto *model = qobject_cast<QStandardItemModel *>(m_pages->model()))
            model->item(0)->setEnabled(false);
    }
    // The data is the number as text, so that findData can match it with the stored string: page
    // 850 is found as "850".
    for (const qint64 page : offer.offered)
        m_pages->addItem(QString::number(page), QString::number(page));
    retranslate();
    // Needs the filled list, because showValue looks the code page up in it.
    setValue(storedCodePageChoice(game));
    // The sheet has no reset of its own.
    offerEditMenuReset(this, false);
}

void CodePageSheet::retranslate()
{
    setWindowTitle(CodePageWindowTitle());
    m_use->setText(UseCodepText());
    m_note->setText(PrefsCodepSubtext());
    m_unavailable->setText(
        KbdCodePageUnavailableText().replace(QStringLiteral("#CodePage"), m_stored));
    // The label's text is set in either case, but it shows only when the stored page could not be
    // offered.
    m_unavailable->setVisible(m_storedUnavailable);
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void CodePageSheet::showValue(const CodePageChoice &value)
{
    m_use->setChecked(value.use);
    if (m_storedUnavailable) {
        m_pages->setCurrentIndex(0);
        return;
    }
    // By the number, not by the stored place: after a layout change the place may name another
    // code page.
    m_pages->setCurrentIndex(
        value.codePage.isEmpty() ? -1 : m_pages->findData(value.codePage.trimmed()));
}

void CodePageSheet::readValue(CodePageChoice &value) const
{
    value.use = m_use->isChecked();
    // With nothing selected the data is invalid and becomes an empty string, so it takes the same
    // early return as the greyed entry.
    const QString page = m_pages->currentData().toString();
    // The kept code page (or none chosen) leaves the stored text and place as they are.
    if (page.isEmpty())
        return;
    value.codePage = page;
    // The place is worked out anew for the picked page, so that the number and the place are
    // stored as a pair.
    value.row = codePageRowIndex(m_group.value_or(-1), m_facts.vv, page.toLongLong(), value.row);
}

// Returns null when the slot does not exist. Otherwise the sheet deletes itself on closing, so a
// caller must not use the pointer after that.
CodePageSheet *CodePageSheet::openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    // The code pages of the layout the run loads, as the keyboard page shows it chosen.
    GameSlot game = slotAt(slot);
    // Only the local copy gets this layout; the slot's own empty one stays, as storeCodePageChoice
    // does not write kbdlayout.
    if (game.kbdlayout.trimmed().isEmpty())
        game.kbdlayout = layoutOfRun(slotAt(core::kStandardProfileSlot).kbdlayout.toString());
    auto *sheet = new CodePageSheet(game, facts, over);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    const std::optional<qint64> group = sheet->group();
    // The slot is looked up again by number when the choice arrives, so changes made to its other
    // fields while the sheet was open are kept.
    QObject::connect(sheet, &CodePageSheet::chosen, sheet, [slot, group](const CodePageChoice &c) {
        editSlot(slot, [&c, group](GameSlot &g) { storeCodePageChoice(g, c, group); });
    });
    // open returns at once; the result comes later through the connection above.
    sheet->open();
    return sheet;
}

} // namespace settings
