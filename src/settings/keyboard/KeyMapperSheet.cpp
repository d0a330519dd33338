/*
 * Builds the key-mapper dialog, keeps its controls in step and writes the result back to the game
 * and App. The controls show the choice, but the folder to store lives apart in m_folder, which
 * changes only when a value is shown, the user picks a folder choice or the path is reset. Nearly
 * every change ends in updateButtons, which decides whether OK and the folder buttons can be used.
 * openFor ties the sheet to a slot: nothing reaches the game until the chosen signal arrives.
 */
#include "settings/keyboard/KeyMapperSheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "platform/SpecialFolders.h"
#include "settings/input/InputDevTexts.h"
#include "settings/keyboard/KeyMapperRules.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "settings/keyboard/KeyboardTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/Captions.h"
#include "ui/DefaultsTarget.h"
#include "ui/FileChoosers.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/WhyOffLine.h"

namespace settings {

// Members are initialised in the order the header declares them, so m_group must stay declared
// before the widgets that take it as parent. Sharing that parent is also what makes the two radio
// buttons exclude each other; there is no button group.
KeyMapperSheet::KeyMapperSheet(const GameSlot &game, const QString &fileName,
                               const QString &defaultName, QWidget *parent)
    : ui::ValueDialog<KeyMapperChoice>(parent)
    , m_gameTitle(game.GameTitle)
    , m_defaultFolder(defaultMapperFolder(game.ProfilShortname.toString()))
    , m_heading(new ui::MeasuredLabel(this))
    , m_group(new QGroupBox(this))
    , m_defaultRadio(new QRadioButton(m_group))
    , m_ownRadio(new QRadioButton(m_group))
    , m_ownFolder(new QLineEdit(m_group))
    , m_browse(new QPushButton(m_group))
    , m_open(new QPushButton(this))
    , m_explanation(new ui::MeasuredLabel(this))
    , m_start(new QCheckBox(this))
    , m_nameCaption(new ui::MeasuredLabel(this))
    , m_name(new QLineEdit(this))
    , m_nameProblem(new ui::MeasuredLabel(this))
{
    setObjectName(QStringLiteral("KeymapperWndw"));
    m_heading->setObjectName(QStringLiteral("Label1_0"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    m_defaultRadio->setObjectName(QStringLiteral("KbdMapperRadio0"));
    m_ownRadio->setObjectName(QStringLiteral("KbdMapperRadio1"));
    m_ownFolder->setObjectName(QStringLiteral("Keymapperfield0"));
    m_ownFolder->setReadOnly(true);
    // Browse… fills it while the keyboard stays on the button: a reader hears its new path there.
    ui::markAsHeardBeside(m_ownFolder);
    m_browse->setObjectName(QStringLiteral("KeymapperPathBtn"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // Browse… instead of OK.
    m_browse->setAutoDefault(false);
    m_open->setObjectName(QStringLiteral("OpenFldrinFndrBtn"));
    m_open->setAutoDefault(false);
    m_explanation->setObjectName(QStringLiteral("Label1_1"));
    m_explanation->setWordWrap(true);
    m_start->setObjectName(QStringLiteral("KeymapperCheckbox"));
    m_nameCaption->setObjectName(QStringLiteral("Label1_2"));
    m_name->setObjectName(QStringLiteral("Keymapperfield1"));
    // Shown while the field is empty, so the user sees which name an empty field stands for.
    m_name->setPlaceholderText(defaultName);
    m_nameProblem->setObjectName(QStringLiteral("KeymapperNameProblem"));
    m_nameProblem->setWordWrap(true);
    m_nameProblem->hide();
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("KeymapperBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("KeymapperBtn1"));

    auto *grid = new QGridLayout(m_group);
    grid->addWidget(m_defaultRadio, 0, 0, 1, 3);
    grid->addWidget(m_ownRadio, 1, 0);
    grid->addWidget(m_ownFolder, 1, 1);
    grid->addWidget(m_browse, 1, 2);
    grid->setColumnStretch(1, 1);

    // At the left, as in every window that offers to open a folder.
    auto *openRow = new QHBoxLayout;
    openRow->addWidget(m_open);
    openRow->addStretch(1);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(m_nameCaption);
    nameRow->addWidget(m_name, 1);

    contentLayout()->addWidget(m_heading);
    contentLayout()->addWidget(m_group);
    contentLayout()->addLayout(openRow);
    contentLayout()->addWidget(m_explanation);
    contentLayout()->addWidget(m_start);
    contentLayout()->addLayout(nameRow);
    contentLayout()->addWidget(m_nameProblem);
    contentLayout()->addStretch(1);
    // At least 648 px wide, and wider where the default folder's path needs it: a minimum width
    // set on the group itself would hold it to 648 px whatever its caption needs.
    grid->addItem(new QSpacerItem(648 - 2 * grid->contentsMargins().left(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  2, 0, 1, 3);

    // clicked, unlike toggled, is not sent by setChecked. showValue and chooseFolder can therefore
    // set the radio buttons without these handlers overwriting m_folder; with toggled, merely
    // opening the sheet could replace a stored folder by the default one.
    connect(m_defaultRadio, &QRadioButton::clicked, this, [this] {
        m_folder = m_defaultFolder;
        updateButtons();
    });
    connect(m_ownRadio, &QRadioButton::clicked, this, [this] {
        // Empty until a folder has been browsed for, in which case updateButtons holds OK back.
        // The field keeps its text while the default is chosen, so switching to the default and
        // back restores the user's folder.
        m_folder = m_ownFolder->text();
        updateButtons();
    });
    connect(m_browse, &QPushButton::clicked, this, &KeyMapperSheet::chooseFolder);
    connect(m_open, &QPushButton::clicked, this, &KeyMapperSheet::openFolder);
    connect(m_name, &QLineEdit::textChanged, this, &KeyMapperSheet::updateButtons);

    retranslate();
    // Last of the set-up steps that fill the controls: the signals are connected and the captions
    // set by now. The values stand in the order of KeyMapperChoice's fields: start, folder, file
    // name.
    setValue({game.startmapper, game.PathToMapper.toString(), fileName});
    offerEditMenuReset(this, true);
    // With Alt the reset drops the folder alone; without, it switches the start off and, when the
    // question's box is ticked, drops the folder as well.
    ui::offerDefaults(this,
                      {[](bool alt) { return alt ? RemoveKeymapperText() : QString(); },
                       {},
                       [this](bool alt) {
                           startup::ResetQuestionInputs inputs;
                           inputs.keyMapper = alt ? startup::KeyMapperQuestion::ResetPath
                                                  : startup::KeyMapperQuestion::SetDefaults;
                           ui::ResetSettingsSheet::ask(
                               startup::ResetQuestion::KeyMapper, inputs, this, this,
                               [this, alt](const startup::ResetSheetAnswer &answer) {
                                   if (!alt)
                                       resetToDefaults();
                                   if (alt || answer.boxTicked)
                                       removePath();
                               });
                       }});
}

void KeyMapperSheet::retranslate()
{
    setWindowTitle(MapperfileTitleText());
    m_heading->setText(MapperfileTitleText() + QLatin1Char(':'));
    m_group->setTitle(MapperfileText());
    m_defaultRadio->setText(ui::captionValue(m_defaultFolder));
    m_ownRadio->setText(core::CustomFolderText());
    // Read as what it holds: the choice beside it says whose folder it is.
    m_ownFolder->setAccessibleName(ui::FolderPathText());
    m_browse->setText(core::BrowseText());
    m_open->setText(OpenFldrinFinderText());
    m_explanation->setText(LoadKeymapperSubtext());
    m_start->setText(LoadkeymapperText());
    m_nameCaption->setText(NameofKeymapperText());
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
    // The problem line holds translated text too, and updateButtons is what writes it anew.
    updateButtons();
}

void KeyMapperSheet::showValue(const KeyMapperChoice &value)
{
    m_start->setChecked(value.startMapper);
    // A folder inside the Configurations folder is the default choice, and so is none (the
    // emulator then uses the game's default folder); the folder itself is kept as stored until the
    // user chooses.
    const bool inDefault = value.folder.isEmpty() || isInConfigurationsFolder(value.folder);
    m_defaultRadio->setChecked(inDefault);
    m_ownRadio->setChecked(!inDefault);
    // A default choice leaves the field empty, even when the stored folder is a different one
    // inside the Configurations folder; only m_folder remembers that one.
    m_ownFolder->setText(inDefault ? QString() : value.folder);
    m_folder = value.folder;
    m_name->setText(value.fileName);
    // Needed although m_name reports its changes: setText sends textChanged only when the text
    // differs, and the folder controls have to follow the radio buttons in any case.
    updateButtons();
}

void KeyMapperSheet::readValue(KeyMapperChoice &value) const
{
    value.startMapper = m_start->isChecked();
    // Taken from m_folder, not from the field or the radio buttons. A stored "~/Cfg/old" inside
    // the Configurations folder shows as the default choice, and OK without a click on a folder
    // choice hands back "~/Cfg/old" unchanged.
    value.folder = m_folder;
    // Blanks around the name are dropped here, so a name of blanks alone counts as empty and leads
    // to the emulator's default name.
    value.fileName = m_name->text().trimmed();
}

// Touches the start box alone; folder and file name stay as they are.
void KeyMapperSheet::resetToDefaults()
{
    m_start->setChecked(false);
}

void KeyMapperSheet::removePath()
{
    m_folder.clear();
    updateButtons();
}

void KeyMapperSheet::chooseFolder()
{
    QString start = platform::documentsFolder();
    // With no folder set, the chooser starts in the game's default folder, but only if that exists
    // on disk; otherwise the documents folder stands.
    if (m_folder.isEmpty() && QFileInfo(fullMapperFolder(m_defaultFolder)).isDir())
        start = fullMapperFolder(m_defaultFolder);
    const QString chosen = ui::askForFolder(
        this, DlgMapperTitleText().replace(QStringLiteral("#GameTitle"), m_gameTitle), start);
    // An empty answer means nothing was picked: folder, field and choice stay as they were.
    if (!chosen.isEmpty()) {
        // Kept in the stored form, so "/home/user/maps" becomes "~/maps" in both m_folder and the
        // field. A folder picked inside the Configurations folder is stored as well, but the next
        // time the sheet opens it shows as the default choice.
        m_folder = storedMapperFolder(chosen);
        m_ownFolder->setText(m_folder);
        m_ownRadio->setChecked(true);
    }
    updateButtons();
}

void KeyMapperSheet::openFolder()
{
    // No folder of the game's own stands for its default folder.
    const QString folder = m_folder.isEmpty() ? m_defaultFolder : m_folder;
    // Only the last part of the path goes into the warnings: "maps" for "~/maps".
    const QString name = QDir(fullMapperFolder(folder)).dirName();
    // The state is looked up at each click, since the folder may have been removed or its rights
    // changed while the sheet was open.
    switch (mapperFolderState(folder)) {
    case FolderState::Readable:
        core::showInFileManager(fullMapperFolder(folder));
        break;
    case FolderState::Missing:
        core::showWarning(core::FolderNotFoundText().replace(QStringLiteral("#FldrName"), name));
        break;
    case FolderState::Unreadable:
        core::showWarning(
            core::FolderCouldNtBeOpenedText().replace(QStringLiteral("#FldrName"), name));
        break;
    }
}

// Derives everything from the controls and leaves m_folder alone, so it can be called at any time
// and any number of times. Code that sets a radio button or the folder field must call it
// afterwards, as those changes are not connected to it.
void KeyMapperSheet::updateButtons()
{
    m_ownFolder->setEnabled(m_ownRadio->isChecked());
    m_browse->setEnabled(m_ownRadio->isChecked());
    // The default choice always counts as a given folder, even if it does not exist on disk; the
    // user's own choice counts once its field is filled.
    const bool folderGiven = !m_ownRadio->isChecked() || !m_ownFolder->text().isEmpty();
    m_open->setEnabled(folderGiven);
    const QString problem = mapperFileNameProblem(m_name->text());
    m_nameProblem->setText(problem);
    m_nameProblem->setVisible(!problem.isEmpty());
    // OK needs both a given folder and an acceptable name; an empty name passes, since it contains
    // nothing that is refused.
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(folderGiven && problem.isEmpty());
}

// Returns nullptr when there is no such slot. Otherwise the sheet deletes itself on closing, so a
// caller must not use the pointer after that without guarding it.
KeyMapperSheet *KeyMapperSheet::openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return nullptr;
    const QString defaultName = core::mapperfileName(facts);
    auto *sheet = new KeyMapperSheet(slotAt(slot), App.MapperfileNameStr, defaultName, over);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The handler keeps the slot's number rather than a reference to the game, so the game is
    // looked up again when OK is pressed.
    QObject::connect(sheet, &KeyMapperSheet::chosen, sheet,
                     [slot, defaultName](const KeyMapperChoice &c) {
                         // The inner function holds c by reference and must have run by the time
                         // this handler returns.
                         editSlot(slot, [&c](GameSlot &g) {
                             g.startmapper = c.startMapper;
                             g.PathToMapper = c.folder;
                         });
                         // One name for every game; an empty one is the emulator's own.
                         App.MapperfileNameStr = c.fileName.isEmpty() ? defaultName : c.fileName;
                     });
    // open() shows the sheet and returns at once; the user's answer comes later, through the
    // connection above, which therefore has to be made first.
    sheet->open();
    return sheet;
}

} // namespace settings
