/*
 * Edits the emulator options, with the check boxes holding their own state and the language file's
 * path kept in m_languageFile, which a read-only field mirrors. load fills both and apply copies
 * them back. A language file enters through chooseLanguageFile and leaves through the question of
 * askToRemoveLanguageFile. All greying is done in updateEnabled, which runs after a load, a toggle
 * of the language or console box, a change of the file and a new emulator version.
 */
#include "preferences/EmulatorOptionsPage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "preferences/EmulatorExamination.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/RemoveLanguageFileDialog.h"
#include "ui/FileChoosers.h"
#include "ui/KeyboardTexts.h"
#include "ui/PathField.h"
#include "ui/WhyOffLine.h"

namespace preferences {

EmulatorOptionsPage::EmulatorOptionsPage(QWidget *parent)
    : PreferencesPage(parent)
{
    setObjectName(QStringLiteral("EmulatorOptionsPage"));
    auto checkBox = [this](const QString &name) {
        auto *box = new QCheckBox(this);
        box->setObjectName(name);
        return box;
    };
    m_useLanguage = checkBox(QStringLiteral("PrefCheckbox0"));
    m_languageField = new QLineEdit(this);
    m_languageField->setObjectName(QStringLiteral("PrefsEditfield2"));
    ui::showPathEnd(m_languageField);
    m_languageField->setReadOnly(true);
    // Browse… fills it while the keyboard stays on the button: a reader hears its new path there.
    ui::markAsHeardBeside(m_languageField);
    m_languageField->setMinimumWidth(240);
    m_languageEject = ejectButton(QStringLiteral("LangEjectCanvas"), this);
    m_languageBrowse = new QPushButton(this);
    m_languageBrowse->setObjectName(QStringLiteral("LangButton"));
    m_languageSubtext = subtext(QStringLiteral("PrefsSubtext2"), this);
    m_quit = checkBox(QStringLiteral("PrefCheckbox1"));
    m_console = checkBox(QStringLiteral("PrefCheckbox2"));
    m_consoleSubtext = subtext(QStringLiteral("PrefsSubtext1"), this);
    m_closeConsole = checkBox(QStringLiteral("PrefCheckbox4"));
    m_secure = checkBox(QStringLiteral("PrefsSecureCheckbox"));
    m_secureSubtext = subtext(QStringLiteral("PrefsSubtext4"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_useLanguage, 0, 0);
    grid->addWidget(m_languageField, 0, 1);
    grid->addWidget(m_languageEject, 0, 2);
    grid->addWidget(m_languageBrowse, 0, 3);
    grid->addWidget(m_languageSubtext, 1, 1, 1, 3);
    grid->addWidget(m_quit, 2, 1, 1, 3);
    grid->addWidget(m_console, 3, 1, 1, 3);
    grid->addWidget(m_consoleSubtext, 4, 1, 1, 3);
    grid->addWidget(m_closeConsole, 5, 1, 1, 3);
    grid->addWidget(m_secure, 6, 1, 1, 3);
    grid->addWidget(m_secureSubtext, 7, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(8, 1);

    // toggled also comes when code changes the box, not only on a click, so load sets off the same
    // update.
    connect(m_useLanguage, &QCheckBox::toggled, this, &EmulatorOptionsPage::updateEnabled);
    connect(m_console, &QCheckBox::toggled, this, &EmulatorOptionsPage::updateEnabled);
    connect(m_languageBrowse, &QPushButton::clicked, this, [this] {
        // Beside the file chosen before, where its folder is still there.
        const QString beside = QFileInfo(platform::fullHostPath(m_languageFile)).absolutePath();
        // If /home/user/lang/german.lng was deleted but its folder remains, the dialog opens in
        // /home/user/lang; with the folder gone too, it opens in the documents folder.
        const QString start = !m_languageFile.isEmpty() && QFileInfo(beside).isDir()
            ? beside
            : platform::documentsFolder();
        // Every file is listed: a language file of another ending is told why it is refused,
        // rather than hidden.
        const QString chosen = ui::askForFile(this, SelLangFileText(), start);
        if (!chosen.isEmpty())
            chooseLanguageFile(chosen);
    });
    connect(m_languageEject, &QToolButton::clicked, this,
            &EmulatorOptionsPage::askToRemoveLanguageFile);
    // Comes last because it writes into the widgets created above.
    retranslate();
}

void EmulatorOptionsPage::load(const PreferencesValues &values)
{
    m_languageFile = values.PathToLang;
    // Only the field gets the shortened form. m_languageFile keeps the stored text, so apply hands
    // back an untouched path unchanged.
    m_languageField->setText(platform::shortenHome(m_languageFile));
    m_useLanguage->setChecked(values.UseLanguageFile);
    m_quit->setChecked(values.QuitDbwhengquits);
    m_console->setChecked(values.AddTerminalLayer);
    m_closeConsole->setChecked(values.CloseConsoleWndw);
    m_secure->setChecked(values.Securemode);
    // Needed despite the toggled connections: a box that already had the loaded state sends no
    // signal, and the eject button depends on the field's text, which none of them watches.
    updateEnabled();
}

void EmulatorOptionsPage::apply(PreferencesValues &values) const
{
    values.PathToLang = m_languageFile;
    values.UseLanguageFile = m_useLanguage->isChecked();
    values.QuitDbwhengquits = m_quit->isChecked();
    values.AddTerminalLayer = m_console->isChecked();
    values.CloseConsoleWndw = m_closeConsole->isChecked();
    // The tick is written even while the box is grey, so passing through an emulator without
    // secure mode does not lose the user's choice. The same holds for the close-console box.
    values.Securemode = m_secure->isChecked();
}

void EmulatorOptionsPage::retranslate()
{
    m_useLanguage->setText(UseLangText() + QLatin1Char(':'));
    m_languageField->setAccessibleName(ui::LanguageFilePathText());
    m_languageBrowse->setText(core::BrowseText());
    m_languageSubtext->setText(UseLangSubTextPrefs());
    m_quit->setText(QuitDbText());
    m_console->setText(PrefsTerminalLayerText());
    m_consoleSubtext->setText(PrefsTerminalSubtext());
    // Context, source text and the last argument together find the translation; changing one of
    // them here alone loses it.
    m_closeConsole->setText(QCoreApplication::translate(
        "PreferencesModul", "Close Console Window when DOSBox quits", "PrefsCloseConsoleWndwText"));
    m_secure->setText(PrefsSecureText());
    m_secureSubtext->setText(PrefsSecureSubtext1() + QLatin1Char('\n') + PrefsSecureSubtext2());
}

// Every check comes before the first assignment, so a refusal leaves path, field and buttons as
// they were. The check box for using a language file is not touched either way.
bool EmulatorOptionsPage::chooseLanguageFile(const QString &path)
{
    const QFileInfo info(path);
    // Only what follows the last dot counts, in either case: "german.LNG" passes, "german.lng.txt"
    // is refused as "txt".
    const QString suffix = info.suffix().toLower();
    const bool named = suffix == QLatin1String("lng") || suffix == QLatin1String("lang");
    if (!named || !info.isFile() || !info.isReadable() || core::hasControlCharacter(path)) {
        core::showWarning(Thisnotalngfile1text(),
                          Thisnotalngfile2text() + QLatin1Char('\n') + Thisnotalngfile3text());
        return false;
    }
    m_languageFile = platform::shortenHome(path);
    m_languageField->setText(m_languageFile);
    // Run after the field has its new text, which is what switches the eject button on.
    updateEnabled();
    return true;
}

// The dialog is returned while still open, and the answer arrives later through the signal. It
// deletes itself on closing, so a caller must not keep the pointer beyond that.
RemoveLanguageFileDialog *EmulatorOptionsPage::askToRemoveLanguageFile()
{
    auto *dialog = new RemoveLanguageFileDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // With the page as the connection's context, an answer that comes after the page is destroyed
    // calls nothing.
    connect(dialog, &RemoveLanguageFileDialog::answered, this, [this](LanguageFileAnswer answer) {
        if (answer != LanguageFileAnswer::Remove)
            return;
        // Path and field are emptied together, as apply reads the one and updateEnabled the other.
        m_languageFile.clear();
        m_languageField->clear();
        updateEnabled();
    });
    // open() returns at once instead of waiting; the window modality set above keeps the window
    // blocked meanwhile.
    dialog->open();
    return dialog;
}

void EmulatorOptionsPage::updateEnabled()
{
    const bool language = m_useLanguage->isChecked();
    m_languageField->setEnabled(language);
    m_languageBrowse->setEnabled(language);
    // Follows the field's text and not the check box, so a file can be dropped while its use is
    // switched off. Callers must therefore set the text before calling this.
    m_languageEject->setEnabled(!m_languageField->text().isEmpty());
    m_closeConsole->setEnabled(m_console->isChecked());
    // m_secureOffered starts as true, so the box is usable until a version says otherwise. Greying
    // leaves the tick as it is.
    m_secure->setEnabled(m_secureOffered);
    m_secureSubtext->setEnabled(m_secureOffered);
}

void EmulatorOptionsPage::showEmulatorVersion(qint64 vv)
{
    // Kept in a member because later updates, such as a toggled box, need the verdict without
    // knowing the version. With vv 72 the box and its subtext turn grey, with 74 they are usable.
    m_secureOffered = secureModeOffered(vv);
    updateEnabled();
}

} // namespace preferences
