/*
 * Asks whether a game is to be removed and signals a yes, but removes nothing itself. The title
 * and the key maps are read once, when the sheet is made, and retranslate builds the texts from
 * these copies, so a change of language never reads the slot again. Both buttons end in done(),
 * which lets only the first answer count.
 */
#include "entries/RemoveRequestSheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/ButtonTexts.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "entries/ProfileFolder.h"
#include "ui/Captions.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"

namespace entries {

RemoveRequestSheet::RemoveRequestSheet(qint64 slot, QWidget *parent)
    : QDialog(parent)
    , m_slot(slot)
    , m_title(hasSlot(slot) ? slotAt(slot).GameTitle.toString() : QString())
    , m_keyMaps(keyMapsGoingWith(slot))
{
    setObjectName(QStringLiteral("RemoveRequestWindow"));
    // Its wrapped texts stay whole however small it is made.
    ui::keepTextsWhole(this);
    // Blocks the parent window while the sheet is open, but not the program's unrelated windows.
    setWindowModality(Qt::WindowModal);

    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("RemoveContainer"));
    m_heading = ui::createSheetHeading(container, QStringLiteral("StaticTitleText"));
    // A title is shown as typed, never read as markup.
    m_heading->setTextFormat(Qt::PlainText);
    m_question = new QLabel(container);
    m_question->setObjectName(QStringLiteral("StaticText1"));
    m_question->setTextFormat(Qt::PlainText);
    m_question->setWordWrap(true);
    m_ok = new QPushButton(container);
    m_ok->setObjectName(QStringLiteral("RemoveButton1"));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_cancel = new QPushButton(container);
    m_cancel->setObjectName(QStringLiteral("RemoveButton0"));
    // An auto-default button becomes the default while it has the focus, and Return would then
    // press Cancel instead of OK.
    m_cancel->setAutoDefault(false);

    auto *content = new QVBoxLayout(container);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(m_heading);
    content->addWidget(m_question);
    content->addStretch();
    content->addLayout(ui::sheetButtonRow(m_cancel, m_ok));
    ui::layOutBesideSheetIcon(this, container, core::MessageSign::Warning);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_cancel, m_ok);
    // Fills in the texts last, since it writes to the labels and buttons made above.
    retranslate();
}

void RemoveRequestSheet::retranslate()
{
    const auto named = [this](const QString &text) {
        return core::replacePlaceholder(text, u"#GameTitle", m_title);
    };
    // The game's title is put in first, so that it goes through windowTitleAsWritten together with
    // the rest of the caption.
    setWindowTitle(
        ui::windowTitleAsWritten(named(core::titleOfOpenedWindow(core::DelEntryText()))));
    m_heading->setText(named(core::RemoveRequestTitle()));
    QString question = named(core::RemoveRequestText());
    // The key bindings the user saved go with the game: said before, not found missing after.
    if (!m_keyMaps.isEmpty())
        question += QStringLiteral("\n\n")
            + core::replacePlaceholder(core::RemoveRequestKeyMapsText(), u"#FileNames",
                                       m_keyMaps.join(QStringLiteral(", ")));
    m_question->setText(question);
    m_ok->setText(core::RemoveButtonText());
    m_cancel->setText(core::CancelText());
    // A longer title gets a wider sheet, as the question reads best on few lines.
    setMinimumWidth(m_title.size() >= 9 ? 450 : 360);
}

// Emits the signal at most once for a sheet. A first answer of Cancel uses up that chance too: a
// later accept would emit nothing.
void RemoveRequestSheet::done(int result)
{
    const bool first = !m_answered;
    // Set before the base class runs, so that a second call made while the sheet closes does not
    // count as the first answer.
    m_answered = true;
    QDialog::done(result);
    // Comes after QDialog::done, so the sheet is already hidden and its result set when the
    // receivers run.
    if (first && result == QDialog::Accepted)
        Q_EMIT removalConfirmed(m_slot);
}

void RemoveRequestSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace entries
