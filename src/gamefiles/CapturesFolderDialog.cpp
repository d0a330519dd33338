/*
 * Lets the user choose between a game's default captures folder and an own one. openFor loads the
 * slot into a CapturesValue and stores the accepted one; in between, showValue and readValue carry
 * it to and from the widgets. Browse and eject both read the widgets into a working value, change
 * it and set it again, and updateState then works out which controls are usable. The slot itself
 * changes only once the choice is accepted.
 */
#include "gamefiles/CapturesFolderDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/ButtonTexts.h"
#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "entries/CapturesFolder.h"
#include "gamefiles/GameInfoTexts.h"
#include "gamefiles/ReadmeOpening.h"
#include "platform/PathForms.h"
#include "ui/Captions.h"
#include "ui/EjectButton.h"
#include "ui/FileChoosers.h"
#include "ui/KeyboardTexts.h"
#include "ui/ToolTipText.h"
#include "ui/WhyOffLine.h"

namespace gamefiles {

CapturesFolderDialog::CapturesFolderDialog(qint64 slot, QWidget *parent)
    : ui::ValueDialog<CapturesValue>(parent)
    , m_slot(slot)
    , m_group(new QGroupBox(this))
    , m_subtext(new QLabel(this))
    , m_choice(new QButtonGroup(this))
    , m_default(new QRadioButton(m_group))
    , m_own(new QRadioButton(m_group))
    , m_ownFolder(new QLineEdit(m_group))
    , m_browse(new QPushButton(m_group))
    , m_eject(new ui::EjectButton(m_group))
    , m_reveal(new QPushButton(this))
{
    // Without such a slot the title and the default folder stay empty, and updateState then turns
    // off OK and the reveal button for the default choice.
    if (hasSlot(slot)) {
        m_gameTitle = slotAt(slot).GameTitle.toString();
        m_defaultFolder = defaultCapturesFolder(slotAt(slot));
    }
    setObjectName(QStringLiteral("CapturesPathWndw"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("CapturesBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CapturesBtn1"));
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    m_subtext->setObjectName(QStringLiteral("Label1"));
    m_default->setObjectName(QStringLiteral("CapturesRadioBtn0"));
    m_own->setObjectName(QStringLiteral("CapturesRadioBtn1"));
    m_ownFolder->setObjectName(QStringLiteral("TextField1"));
    m_browse->setObjectName(QStringLiteral("PushButton1"));
    m_eject->setObjectName(QStringLiteral("EjectCapturesCanvas"));
    m_reveal->setObjectName(QStringLiteral("OpeninFndrBtn"));

    QFont bold = m_subtext->font();
    bold.setBold(true);
    m_subtext->setFont(bold);
    m_subtext->setWordWrap(true);
    // Nothing can be typed here, so the user enters a new path only through browse(), which checks
    // it.
    m_ownFolder->setReadOnly(true);
    // Browse… fills it while the keyboard stays on the button: a reader hears its new path there.
    ui::markAsHeardBeside(m_ownFolder);
    // With auto-default on, either button would become the default while focused, and Return would
    // press it instead of OK.
    m_browse->setAutoDefault(false);
    m_reveal->setAutoDefault(false);
    m_choice->addButton(m_default, 0);
    m_choice->addButton(m_own, 1);
    m_choice->setExclusive(true);

    auto *grid = new QGridLayout(m_group);
    grid->addWidget(m_default, 0, 0, 1, 4);
    grid->addWidget(m_own, 1, 0);
    grid->addWidget(m_ownFolder, 1, 1);
    grid->addWidget(m_eject, 1, 2);
    grid->addWidget(m_browse, 1, 3);
    grid->setColumnStretch(1, 1);
    contentLayout()->addWidget(m_subtext);
    contentLayout()->addWidget(m_group);
    auto *revealRow = new QHBoxLayout;
    revealRow->addWidget(m_reveal);
    revealRow->addStretch(1);
    contentLayout()->addLayout(revealRow);

    // idClicked is sent for clicks by the user, not for setChecked, which is why showValue calls
    // updateState itself.
    connect(m_choice, &QButtonGroup::idClicked, this, [this] { updateState(); });
    connect(m_browse, &QPushButton::clicked, this, &CapturesFolderDialog::browse);
    connect(m_eject, &QToolButton::clicked, this, &CapturesFolderDialog::eject);
    connect(m_reveal, &QPushButton::clicked, this, &CapturesFolderDialog::revealFolder);
    retranslate();
    updateState();
}

// Returns at once with the dialog open, or null where there is no such slot. The dialog deletes
// itself on closing, so a caller must not use the plain pointer after that.
CapturesFolderDialog *CapturesFolderDialog::openFor(QWidget *over, qint64 slot)
{
    if (!hasSlot(slot))
        return nullptr;
    auto *dialog = new CapturesFolderDialog(slot, over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setValue(capturesValueOf(slotAt(slot)));
    connect(dialog, &CapturesFolderDialog::chosen, dialog, [slot](const CapturesValue &chosen) {
        // Checked again, because the dialog does not block the program and the slot may be gone by
        // the time the answer comes.
        if (!hasSlot(slot))
            return;
        const QString stored = storedCaptures(slotAt(slot), chosen);
        // An empty path means there is nothing to store, and an equal one needs no edit. The texts
        // are compared, not the folders: a default stored as "~/X/" counts as the default but
        // comes back as "~/X", so accepting it rewrites the slot.
        if (!stored.isEmpty() && stored != slotAt(slot).capturesfldr)
            editSlot(slot, [&stored](GameSlot &g) { g.capturesfldr = stored; });
    });
    dialog->open();
    return dialog;
}

void CapturesFolderDialog::showValue(const CapturesValue &value)
{
    m_ownFolder->setText(value.ownFolder);
    ui::setToolTipAsWritten(m_ownFolder, value.ownFolder);
    (value.useDefault ? m_default : m_own)->setChecked(true);
    updateState();
}

void CapturesFolderDialog::readValue(CapturesValue &value) const
{
    value.useDefault = m_default->isChecked();
    // Read even when the default is chosen, so an own folder is still there if the user switches
    // back. storedCaptures ignores it for the default.
    value.ownFolder = m_ownFolder->text();
}

void CapturesFolderDialog::browse()
{
    CapturesValue working = value();
    // Takes in what the widgets show now, since clicking a radio button does not update the value
    // by itself.
    readValue(working);
    const QString current = platform::fullHostPath(working.ownFolder);
    const entries::CapturesRequest request = entries::capturesRequest(m_slot, current);
    const QString chosen = ui::askForFolder(this, request.title, request.startFolder);
    // Empty means the folder dialog was cancelled. Choosing the same folder again also changes
    // nothing.
    if (chosen.isEmpty() || chosen == current)
        return;
    // A refused folder leaves the earlier choice and path in place.
    if (isRefusedCapturesFolder(chosen)) {
        core::showWarning(core::replacePlaceholder(CapturesRefusedText(), u"#FldrName", chosen));
        return;
    }
    working.useDefault = false;
    // Cleaned first and shortened after, which gives the form that storedCaptures later passes on
    // unchanged.
    working.ownFolder = capturesShortForm(QDir::cleanPath(chosen));
    setValue(working);
}

void CapturesFolderDialog::eject()
{
    CapturesValue working = value();
    readValue(working);
    working.ownFolder.clear();
    // Goes back to the default, because an own choice without a folder would leave OK turned off.
    working.useDefault = true;
    setValue(working);
}

void CapturesFolderDialog::revealFolder()
{
    if (m_default->isChecked()) {
        if (m_defaultFolder.isEmpty())
            return;
        // The profile folder is the program's own: made when first asked for.
        QDir().mkpath(m_defaultFolder);
        core::showInFileManager(m_defaultFolder);
        return;
    }
    const QString own = m_ownFolder->text();
    if (own.isEmpty())
        return;
    // The field may hold a "~/" path, which QFileInfo does not expand, so the full path is tested
    // and shown. The message below names the path as the field has it.
    if (QFileInfo(platform::fullHostPath(own)).isDir()) {
        core::showInFileManager(platform::fullHostPath(own));
        return;
    }
    const QString missing = core::replacePlaceholder(core::FolderNotFoundText(), u"#FldrName", own);
    // The answer is the button's place in the list: 0 is Browse, which opens the folder dialog,
    // and any other answer leaves everything as it was.
    if (core::askUser(missing, {}, {core::BrowseText(), core::CancelText()}, 0, 1) == 0)
        browse();
}

// Has to run after each change of the choice or the path. With an own choice and no folder, Browse
// stays usable while eject, reveal and OK are off; with the default, reveal and OK need a default
// folder, which a game without a usable short name lacks.
void CapturesFolderDialog::updateState()
{
    const bool own = m_own->isChecked();
    m_ownFolder->setEnabled(own);
    m_browse->setEnabled(own);
    m_eject->setEnabled(own && !m_ownFolder->text().isEmpty());
    const bool ready = !own || !m_ownFolder->text().isEmpty();
    m_reveal->setEnabled(own ? ready : !m_defaultFolder.isEmpty());
    buttons()
        ->button(QDialogButtonBox::Ok)
        ->setEnabled(ready && (own || !m_defaultFolder.isEmpty()));
}

void CapturesFolderDialog::retranslate()
{
    setWindowTitle(CapturesWindowTitle());
    m_group->setTitle(ui::captionWith(CaptFldrText(), u"#GameTitle", m_gameTitle));
    m_subtext->setText(CapturesSubtext());
    // With no default folder yet, the data folder is shown in its place. This is only for display:
    // m_defaultFolder stays empty and OK stays off.
    const QString shortDefault = m_defaultFolder.isEmpty() ? core::dataFolderForReading()
                                                           : capturesShortForm(m_defaultFolder);
    m_default->setText(ui::captionValue(shortDefault));
    ui::setToolTipAsWritten(m_default, shortDefault);
    m_own->setText(core::CustomFolderText());
    // Read as what it holds: the choice beside it says whose folder it is.
    m_ownFolder->setAccessibleName(ui::FolderPathText());
    m_browse->setText(core::BrowseText());
    m_reveal->setText(OpenFldrinFinderText());
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void CapturesFolderDialog::changeEvent(QEvent *event)
{
    // The texts are set again in the open dialog, while the choice and the path are kept. The base
    // class gets the event in either case.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<CapturesValue>::changeEvent(event);
}

} // namespace gamefiles
