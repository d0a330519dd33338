#include "preferences/EmulatorPathsPage.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "emulator/BoxerCheck.h"
#include "emulator/EmulatorCheckTexts.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "platform/StoredPaths.h"
#include "preferences/EmulatorExamination.h"
#include "preferences/PreferencesTexts.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "ui/FileChoosers.h"
#include "ui/KeyboardTexts.h"
#include "ui/Pictures.h"
#include "ui/WhyOffLine.h"

namespace preferences {

EmulatorPathsPage::EmulatorPathsPage(QWidget *parent)
    : PreferencesPage(parent)
{
    setObjectName(QStringLiteral("EmulatorPathsPage"));
    m_emulatorLabel = new QLabel(this);
    m_emulatorLabel->setObjectName(QStringLiteral("PrefsTextfield0"));
    m_emulatorField = new QLineEdit(this);
    m_emulatorField->setObjectName(QStringLiteral("PrefsEditfield0"));
    m_emulatorField->setMinimumWidth(260);
    m_emulatorEject = ejectButton(QStringLiteral("EjectCanvas0"), this);
    m_emulatorBrowse = new QPushButton(this);
    m_emulatorBrowse->setObjectName(QStringLiteral("PrefsButton0"));
    m_installed = new QComboBox(this);
    m_installed->setObjectName(QStringLiteral("PrefsEmulatorPopup"));
    m_installed->setAccessibleName(ui::InstalledEmulatorsText());
    // Under the path it shows, the list would read as a second field for the same path.
    m_installedLabel = new QLabel(this);
    m_installedLabel->setObjectName(QStringLiteral("PrefsEmulatorPopupCaption"));
    m_installedLabel->setBuddy(m_installed);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("PrefsDbCanvas"));
    ui::showIcon(m_icon, ui::standardIcon(style(), QStyle::SP_ComputerIcon), QSize(32, 32));
    m_versionLine = subtext(QStringLiteral("PrefsSubtext3"), this);
    // While a run goes it says why the emulator's row is grey.
    ui::markAsWhyOff(m_versionLine);
    m_imagesLabel = new QLabel(this);
    m_imagesLabel->setObjectName(QStringLiteral("PrefsTextfield1"));
    m_imagesField = new QLineEdit(this);
    m_imagesField->setObjectName(QStringLiteral("PrefsEditfield1"));
    m_imagesField->setReadOnly(true);
    // Browse… fills it while the keyboard stays on the button: a reader hears its new path there.
    ui::markAsHeardBeside(m_imagesField);
    m_imagesEject = ejectButton(QStringLiteral("EjectCanvas1"), this);
    m_imagesBrowse = new QPushButton(this);
    m_imagesBrowse->setObjectName(QStringLiteral("PrefsButton1"));
    m_imagesSubtext = subtext(QStringLiteral("PrefsSubtext0"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_emulatorLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(m_emulatorField, 0, 1);
    grid->addWidget(m_emulatorEject, 0, 2);
    grid->addWidget(m_emulatorBrowse, 0, 3);
    grid->addWidget(m_installedLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(m_installed, 1, 1, 1, 3);
    grid->addWidget(m_icon, 2, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_versionLine, 2, 1, 1, 3);
    grid->addWidget(m_imagesLabel, 3, 0, Qt::AlignRight);
    grid->addWidget(m_imagesField, 3, 1);
    grid->addWidget(m_imagesEject, 3, 2);
    grid->addWidget(m_imagesBrowse, 3, 3);
    grid->addWidget(m_imagesSubtext, 4, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);

    for (const EmulatorExamination &found : installedEmulators(&m_notAsked))
        m_installed->addItem(found.path, found.path);
    showInstalledList(m_installed->count() > 0);

    connect(m_installed, &QComboBox::activated, this,
            [this](int row) { chooseEmulator(m_installed->itemData(row).toString()); });
    connect(m_emulatorBrowse, &QPushButton::clicked, this, &EmulatorPathsPage::browseForEmulator);
    // Return, and the focus leaving the field (Tab, a click elsewhere), take what is typed. The
    // field's own end of an editing did not come on every leaving in use, and its modified mark
    // goes with every showing of the values: the leaving is watched too, and what differs from
    // the path the page put there counts as typed.
    connect(m_emulatorField, &QLineEdit::editingFinished, this,
            &EmulatorPathsPage::takeTypedEmulator);
    m_emulatorField->installEventFilter(this);
    connect(m_imagesBrowse, &QPushButton::clicked, this, &EmulatorPathsPage::browseForImagesFolder);
    connect(m_emulatorEject, &QToolButton::clicked, this, [this] {
        if (!confirmEject(false))
            return;
        setEmulatorPath(m_values, m_values.CurrentDOSbName, {});
        showValues();
    });
    connect(m_imagesEject, &QToolButton::clicked, this, [this] {
        if (!confirmEject(true))
            return;
        m_values.PathToimages.clear();
        showValues();
    });
    retranslate();
}

void EmulatorPathsPage::load(const PreferencesValues &values)
{
    m_values = values;
    m_chosen = {};
    // The version in force when the window opens: choosing one that offers fewer keyboard
    // layouts is worth a warning.
    m_opening = examineStoredEmulator(values.CurrentDOSbName,
                                      emulatorPath(values, values.CurrentDOSbName));
    showValues();
}

void EmulatorPathsPage::apply(PreferencesValues &values) const
{
    values.CurrentDOSbName = m_values.CurrentDOSbName;
    values.PathToBoxer = m_values.PathToBoxer;
    values.PathToDbgl = m_values.PathToDbgl;
    values.PathToDosbox = m_values.PathToDosbox;
    values.PathToVadi = m_values.PathToVadi;
    values.PathToDbLv = m_values.PathToDbLv;
    values.PathToDbx = m_values.PathToDbx;
    values.PathToStaging = m_values.PathToStaging;
    values.dbCreationdate = m_values.dbCreationdate;
    values.Dosboxisanapp = m_values.Dosboxisanapp;
    values.Dosboxisanappstring = m_values.Dosboxisanappstring;
    values.PathToimages = m_values.PathToimages;
}

void EmulatorPathsPage::retranslate()
{
    m_emulatorLabel->setText(PathToExtDosboxText());
    m_emulatorBrowse->setText(core::BrowseText());
    m_installedLabel->setText(tr("Installed emulators:"));
    m_imagesLabel->setText(BaseimgfldrText());
    m_imagesBrowse->setText(core::BrowseText());
    m_imagesSubtext->setText(ImgPathSubtext());
    showValues();
}

bool EmulatorPathsPage::chooseEmulator(const QString &path)
{
    if (path.isEmpty() || m_emulatorRunning)
        return false;
    if (core::hasControlCharacter(path)) {
        core::showWarning(NotCheckedText(), path);
        return false;
    }
    const EmulatorExamination found = examineEmulator(path);
    if (!found.known()) {
        // Nothing changes: the emulator, its path, version and build year stay as they were.
        // The sandbox's words say why it could not even ask the program.
        if (!found.sandboxFailure.isEmpty())
            core::showWarning(emulator::SandboxCannotStartText().arg(path), found.sandboxFailure);
        else if (found.has(emulator::ExaminationNotice::NotDosbox))
            core::showWarning(emulator::NotDosbinaryText(), path);
        else
            core::showWarning(NotAnEmulatorText().arg(path));
        return false;
    }
    m_values.CurrentDOSbName = found.variant;
    setEmulatorPath(m_values, found.variant, platform::shortenHome(found.path));
    m_values.Dosboxisanapp = found.bundle;
    m_values.Dosboxisanappstring = found.executable;
    m_values.dbCreationdate = found.buildYear;
    m_chosen = found;
    showValues();
    Q_EMIT emulatorChosen();
    if (found.has(emulator::ExaminationNotice::BoxerToolbox))
        core::showNote(emulator::boxerToolboxNotice());
    if (settings::offersFewerKeyboardLayouts(found.versionText(), m_opening.versionText())) {
        QString text = CheckKbdLayoutText();
        text.replace(text.indexOf(QLatin1String("#TbKeybText")), 11, core::TbKeybText());
        core::showWarning(CheckKbdLayoutTitleText() + QStringLiteral("\n\n") + text);
    }
    return true;
}

qint64 EmulatorPathsPage::shownVersionNumber() const
{
    return examinedVersionNumber(m_chosen.known() ? m_chosen : m_opening);
}

void EmulatorPathsPage::showOpeningNotices() const
{
    const EmulatorExamination &found = m_opening;
    if (found.has(emulator::ExaminationNotice::BoxerToolbox))
        core::showNote(emulator::boxerToolboxNotice());
    if (found.has(emulator::ExaminationNotice::BoxerOwnSettings)) {
        core::showWarning(BoxerWarnMsgTitle() + QStringLiteral("\n\n") + BoxerWarnMsg1Text()
                          + QLatin1Char('\n') + BoxerWarnMsg2Text());
    }
    // Left out of the list by the sandbox, not for what they are: told over the window as it
    // shows. (Told later, from the event loop, the notice could come before the window does:
    // the window asks the emulator in force for its version as it loads, and waits for the
    // answer on an event loop of its own.)
    if (!m_notAsked.isEmpty()) {
        core::showWarning(
            emulator::SandboxNotListedText().arg(m_notAsked.keys().join(QLatin1String(", "))),
            m_notAsked.first());
    }
}

void EmulatorPathsPage::setEmulatorRunning(bool running)
{
    if (running == m_emulatorRunning)
        return;
    m_emulatorRunning = running;
    showValues();
}

void EmulatorPathsPage::showValues()
{
    const QString path = emulatorPath(m_values, m_values.CurrentDOSbName);
    m_shownPath = platform::shortenHome(path);
    m_emulatorField->setText(m_shownPath);
    // While a run goes the emulator stays as it is: no Browse, no other installed one, no eject;
    // its row shows it cannot be changed.
    m_emulatorLabel->setEnabled(!m_emulatorRunning);
    m_emulatorField->setEnabled(!m_emulatorRunning);
    m_emulatorEject->setEnabled(!path.isEmpty() && !m_emulatorRunning);
    m_emulatorBrowse->setEnabled(!m_emulatorRunning);
    m_installed->setEnabled(!m_emulatorRunning);
    m_installedLabel->setEnabled(!m_emulatorRunning);
    // The version is read again when the run ends: the emulator may have been replaced meanwhile.
    QString line;
    if (m_emulatorRunning)
        line = PrefsQuitDbNowText();
    else if (m_chosen.known() && m_chosen.path == platform::fullEmulatorPath(path))
        line = m_chosen.versionLine;
    else
        line = versionLineFor(m_values.CurrentDOSbName, path);
    m_versionLine->setText(line);
    const EmulatorExamination &shown = m_chosen.known() ? m_chosen : m_opening;
    const QString picture = emulatorPictureFor(m_values.CurrentDOSbName, shown.buildTag);
    if (ui::picture(picture, 1.0).isNull())
        ui::showIcon(m_icon, ui::standardIcon(style(), QStyle::SP_ComputerIcon), QSize(32, 32));
    else
        ui::showPicture(m_icon, picture);
    m_imagesField->setText(platform::shortenHome(m_values.PathToimages));
    m_imagesEject->setEnabled(!m_values.PathToimages.isEmpty());
    showInList(platform::fullEmulatorPath(path));
}

void EmulatorPathsPage::showInList(const QString &fullPath)
{
    const QString canonical = QFileInfo(fullPath).canonicalFilePath();
    int row = -1;
    for (int i = 0; i < m_installed->count() && row < 0 && !fullPath.isEmpty(); ++i) {
        const QString listed = m_installed->itemData(i).toString();
        if (listed == fullPath
            || (!canonical.isEmpty() && QFileInfo(listed).canonicalFilePath() == canonical))
            row = i;
    }
    // An emulator chosen outside the installed ones (with Browse, or typed) is named in a row of
    // its own, so that the list never stands blank under the path.
    if (row < 0 && !fullPath.isEmpty()) {
        if (m_chosenRow < 0) {
            m_installed->addItem(fullPath, fullPath);
            m_chosenRow = m_installed->count() - 1;
        } else {
            m_installed->setItemText(m_chosenRow, fullPath);
            m_installed->setItemData(m_chosenRow, fullPath);
        }
        row = m_chosenRow;
        showInstalledList(true);
    }
    m_installed->setCurrentIndex(row);
}

void EmulatorPathsPage::showInstalledList(bool shown)
{
    m_installed->setVisible(shown);
    m_installedLabel->setVisible(shown);
}

bool EmulatorPathsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_emulatorField && event->type() == QEvent::FocusOut)
        takeTypedEmulator();
    return PreferencesPage::eventFilter(watched, event);
}

bool EmulatorPathsPage::takeTypedEmulator()
{
    // What the field shows differs from what the page put there only when something was typed:
    // once per edit, as the message of a refused path takes the focus and ends the editing again
    // after the field is given its emulator back.
    const QString typed = m_emulatorField->text().trimmed();
    if (m_emulatorField->text() == m_shownPath)
        return true;
    // A path that is refused, or none, gives the field back its emulator; the eject button is
    // the way to clear it. One that names no file (a relative path, a program's name the PATH
    // does not hold) is examined as typed, and told as refused.
    // A full path is read as the system reads it (a ".." after a link); a bare name is the
    // PATH's, a relative path none.
    const QString expanded = platform::expandHome(typed);
    const QString full = platform::fullEmulatorPath(
        expanded.startsWith(QLatin1Char('/')) ? platform::cleanPathAsTheSystemReadsIt(expanded)
                                              : typed);
    if (typed.isEmpty() || !chooseEmulator(full.isEmpty() ? typed : full)) {
        showValues();
        return typed.isEmpty();
    }
    return true;
}

bool EmulatorPathsPage::takeTypedText()
{
    return takeTypedEmulator();
}

void EmulatorPathsPage::forgetTypedText()
{
    m_emulatorField->setText(m_shownPath);
}

void EmulatorPathsPage::browseForEmulator()
{
    const QString shown
        = platform::fullEmulatorPath(emulatorPath(m_values, m_values.CurrentDOSbName));
    const QString start = shown.isEmpty() ? QDir::homePath() : QFileInfo(shown).absolutePath();
    const QString chosen = ui::askForFile(this, SelDbText(), start);
    if (!chosen.isEmpty())
        chooseEmulator(chosen);
}

void EmulatorPathsPage::browseForImagesFolder()
{
    const QString chosen
        = ui::askForFolder(this, PrefsSelectimagefldrText(), platform::documentsFolder());
    if (chosen.isEmpty())
        return;
    if (!isChoosableFolder(chosen)) {
        core::showWarning(PathToLongTitle(), PathToLongText());
        return;
    }
    m_values.PathToimages = platform::shortenHome(chosen);
    showValues();
}

} // namespace preferences
