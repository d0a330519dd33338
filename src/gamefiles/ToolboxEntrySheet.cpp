/*
 * Lets the user choose which DOS program an entry starts, look at its readmes and open its start
 * parameters. openFor creates the sheet for a slot and gives it the stored program; showValue
 * keeps that name in m_program and reload fills both popups from the folder. m_program, not the
 * popup, holds the choice, so it survives the clearing and refilling of the list. On OK, readValue
 * supplies the name and the handler connected in openFor writes it to the slot.
 */
#include "gamefiles/ToolboxEntrySheet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "gamefiles/GameFolderFiles.h"
#include "gamefiles/GameInfoTexts.h"
#include "gamefiles/GameParamsDialog.h"
#include "gamefiles/InstallGameFiles.h"
#include "gamefiles/ReadmeOpening.h"
#include "menus/MenuTexts.h"
#include "platform/PathForms.h"
#include "platform/TextCompare.h"
#include "toolbox/ToolboxEntries.h"
#include "ui/KeyboardTexts.h"
#include "ui/LookedAgainLine.h"
#include "ui/NameRows.h"
#include "ui/Pictures.h"

namespace gamefiles {

namespace {

// The included games and the Toolbox programs live in their game folder; a user's game is looked
// at in its drive C folder, as the drive C page does.
QString entryFolder(qint64 slot)
{
    if (!hasSlot(slot))
        return {};
    const GameSlot &game = slotAt(slot);
    // A user's game with no path in Drivepathes[1] falls back to its game folder. For slots below
    // kFirstUserGameSlot, Drivepathes is not looked at, even when it is filled.
    const QString stored = slot >= core::kFirstUserGameSlot && !game.Drivepathes[1].isEmpty()
        ? game.Drivepathes[1].toString()
        : game.PathToGameFldr.toString();
    return platform::fullHostPath(stored);
}

} // namespace

ToolboxEntrySheet::ToolboxEntrySheet(qint64 slot, bool fixedProgram, QWidget *parent)
    : ui::ValueDialog<QString>(parent)
    , m_slot(slot)
    , m_fixedProgram(fixedProgram)
    , m_folder(entryFolder(slot))
    , m_programs(new QComboBox(this))
    , m_reload(new QToolButton(this))
    , m_readmes(new QComboBox(this))
    , m_viewReadme(new QPushButton(this))
    , m_parameters(new QPushButton(this))
    , m_notListedLine(new QLabel(this))
    , m_lookedAgain(new ui::LookedAgainLine(this))
{
    setObjectName(QStringLiteral("ToolbGmsWndw"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("OkBtn1"));
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("ToolbGmsLabel%1").arg(i));
    }
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    m_labels[0]->setWordWrap(true);
    m_labels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_programs->setObjectName(QStringLiteral("GameExePopup"));
    m_reload->setObjectName(QStringLiteral("ReloadCanvas"));
    m_reload->setAccessibleName(ui::LookAgainText());
    m_reload->setIcon(ui::standardIcon(style(), QStyle::SP_BrowserReload));
    m_readmes->setObjectName(QStringLiteral("ReadmePopup"));
    m_viewReadme->setObjectName(QStringLiteral("ReadmefileOpenBtn"));
    m_parameters->setObjectName(QStringLiteral("ToolbPbtn"));
    // Push buttons in a QDialog are auto-default, so Enter could press one of these two instead of
    // OK.
    for (QPushButton *button : {m_viewReadme, m_parameters})
        button->setAutoDefault(false);
    for (QComboBox *popup : {m_programs, m_readmes})
        popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto *grid = new QGridLayout;
    grid->addWidget(m_labels[1], 0, 0);
    grid->addWidget(m_programs, 0, 1);
    grid->addWidget(m_reload, 0, 2);
    grid->addWidget(m_labels[2], 1, 0);
    grid->addWidget(m_readmes, 1, 1);
    grid->addWidget(m_viewReadme, 1, 2);
    grid->addWidget(m_parameters, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    m_notListedLine->setObjectName(QStringLiteral("ToolbGmsNotListed"));
    m_notListedLine->setWordWrap(true);
    // The names come from the disk and may look like markup; they show as written.
    m_notListedLine->setTextFormat(Qt::PlainText);
    m_notListedLine->hide();
    contentLayout()->addWidget(m_labels[0]);
    contentLayout()->addLayout(grid);
    contentLayout()->addWidget(m_notListedLine);
    m_lookedAgain->setObjectName(QStringLiteral("ToolbGmsLookedAgain"));
    contentLayout()->addWidget(m_lookedAgain);

    connect(m_reload, &QToolButton::clicked, this, &ToolboxEntrySheet::lookAgain);
    connect(m_viewReadme, &QPushButton::clicked, this, &ToolboxEntrySheet::viewReadme);
    connect(m_parameters, &QPushButton::clicked, this, &ToolboxEntrySheet::editParameters);
    // QComboBox emits activated for a choice by the user, not for changes made by code. With
    // currentIndexChanged, the clear() in reload would overwrite m_program before the old choice
    // could be looked up again.
    connect(m_programs, &QComboBox::activated, this,
            [this](int row) { m_program = ui::nameOfRow(m_programs, row); });
    // Comes last because it sets texts on the labels and buttons made above.
    retranslate();
}

ToolboxEntrySheet *ToolboxEntrySheet::openFor(QWidget *over, qint64 slot)
{
    if (!hasSlot(slot))
        return nullptr;
    auto *sheet = new ToolboxEntrySheet(
        slot, toolbox::hasFixedProgram(slotAt(slot).GameTitle.toString()), over);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setValue(slotAt(slot).GameExefile.toString());
    // open() returns at once, so the slot can be gone by the time OK is pressed. The handler
    // therefore keeps the slot number, not a reference to the entry, and asks hasSlot again. An
    // unchanged name causes no edit.
    connect(sheet, &ToolboxEntrySheet::chosen, sheet, [slot](const QString &program) {
        // With no program listed (a folder gone) the stored program stays.
        if (hasSlot(slot) && !program.isEmpty() && slotAt(slot).GameExefile != program)
            editSlot(slot, [&program](GameSlot &g) { g.GameExefile = program; });
    });
    sheet->open();
    return sheet;
}

void ToolboxEntrySheet::showValue(const QString &program)
{
    m_program = program;
    reload();
}

void ToolboxEntrySheet::readValue(QString &program) const
{
    // An empty result means that nothing was listed, and the handler in openFor then leaves the
    // entry alone. With programs listed, m_program is returned even if it is not among them, so OK
    // keeps a stored name whose file is missing.
    program = m_programs->count() > 0 ? m_program : QString();
}

void ToolboxEntrySheet::reload()
{
    // The program chosen before a reload stays chosen when it is still there.
    m_programs->clear();
    // An entry with a program of its own offers that file alone.
    const QStringList programs = toolbox::offeredPrograms(
        programFiles(m_folder), hasSlot(m_slot) ? slotAt(m_slot).GameTitle.toString() : QString());
    ui::addNameRows(m_programs, programs);
    int row = int(platform::indexOfFileName(programs, m_program));
    // The first program is preselected just for an entry that has none yet. With A.EXE and B.EXE
    // listed, an empty m_program gives row 0 and becomes A.EXE; a stored C.EXE gives row -1, so
    // the popup shows no choice and m_program stays C.EXE, ready to be found by a later look.
    if (row < 0 && !programs.isEmpty() && m_program.isEmpty())
        row = 0;
    m_programs->setCurrentIndex(row);
    // Takes over the spelling of the listed row, so OK stores the name as it was listed.
    if (row >= 0)
        m_program = programs.at(row);
    m_programs->setEnabled(!m_fixedProgram && !programs.isEmpty());
    m_reload->setEnabled(!m_fixedProgram);

    m_readmes->clear();
    // Each row keeps the folder it was listed from, so that the file opened is the one listed.
    const QString readmeFolder = m_slot < core::kFirstUserGameSlot && hasSlot(m_slot)
        ? builtInReadmeFolder(m_folder, slotAt(m_slot).GameTitle.toString())
        : m_folder;
    for (const QString &name : readmeFiles(readmeFolder))
        ui::addNameRow(m_readmes, name, readmeFolder);
    m_readmes->setEnabled(m_readmes->count() > 0);
    m_viewReadme->setEnabled(m_readmes->count() > 0);
    // An entry that offers its own program alone leaves no other program out.
    m_notListed = namesNotListed(m_folder, m_fixedProgram ? 0U : unsigned(ListedPrograms))
        + namesNotListed(readmeFolder, ListedReadmes);
    // The names are kept in m_notListed so that retranslate can word this line again without
    // reading the folder.
    m_notListedLine->setText(namesNotListedText(m_notListed));
    m_notListedLine->setVisible(!m_notListed.isEmpty());
    // OK stays available with an empty list, since an empty value changes nothing.
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(true);
}

void ToolboxEntrySheet::lookAgain()
{
    // Run once before and once after the reload, so the first call has to stay ahead of it.
    // m_notListed is part of the comparison: a new file that cannot be listed counts as a change
    // although both popups look the same.
    const auto shown = [this] { return ui::rowsShown({m_programs, m_readmes}) << m_notListed; };
    const QStringList before = shown();
    reload();
    m_lookedAgain->tell(lookedAgainForFilesText(shown() == before));
}

void ToolboxEntrySheet::setClockForTesting(std::function<QTime()> clock)
{
    m_lookedAgain->setClockForTesting(std::move(clock));
}

void ToolboxEntrySheet::viewReadme()
{
    // The button is disabled without readmes, but editParameters calls this too, and then the
    // index can be -1.
    if (m_readmes->currentIndex() < 0)
        return;
    openReadmeOver(this, m_readmes->currentData().toString(),
                   ui::nameOfRow(m_readmes, m_readmes->currentIndex()));
}

void ToolboxEntrySheet::editParameters()
{
    // With no program listed there is nothing to give parameters to, so the button shows the
    // selected readme instead. The parameters dialog writes to the slot on its own OK; cancelling
    // this sheet afterwards does not take them back.
    if (m_programs->count() > 0)
        GameParamsDialog::openFor(this, m_slot);
    else
        viewReadme();
}

void ToolboxEntrySheet::retranslate()
{
    setWindowTitle(core::titleOfOpenedWindow(menus::GameParameterSetText()));
    m_labels[0]->setText(SelectDosExeFileText());
    m_labels[1]->setText(GameExeFileText());
    m_labels[2]->setText(ReadmefilesText());
    m_notListedLine->setText(namesNotListedText(m_notListed));
    m_viewReadme->setText(ReadmeBtnText() + QChar(0x2026));
    m_parameters->setText(menus::GameParameterSetText());
    // Said in the language of its moment; the next look says it again.
    m_lookedAgain->hide();
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void ToolboxEntrySheet::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed; the texts were set as
    // plain strings and would otherwise stay in the old language.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<QString>::changeEvent(event);
}

} // namespace gamefiles
