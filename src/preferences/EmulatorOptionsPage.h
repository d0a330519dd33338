#pragma once

// The page of the emulator's options: language file, quitting, console window and secure mode.

#include "preferences/PreferencesPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace preferences {

class RemoveLanguageFileDialog;

class EmulatorOptionsPage : public PreferencesPage
{
    Q_OBJECT

public:
    explicit EmulatorOptionsPage(QWidget *parent = nullptr);

    void load(const PreferencesValues &values) override;
    void apply(PreferencesValues &values) const override;
    void retranslate() override;
    // Secure mode is offered only where the emulator's runs take it.
    void showEmulatorVersion(qint64 vv) override;

    // Takes `path` as the language file when it is one; a refused file keeps the previous one.
    bool chooseLanguageFile(const QString &path);
    // The eject button: asks over the window whether to drop the language file; Remove empties
    // the working copy. Returns the open question.
    RemoveLanguageFileDialog *askToRemoveLanguageFile();

private:
    void updateEnabled();

    QString m_languageFile;
    bool m_secureOffered = true;
    QCheckBox *m_useLanguage;
    QLineEdit *m_languageField;
    QToolButton *m_languageEject;
    QPushButton *m_languageBrowse;
    QLabel *m_languageSubtext;
    QCheckBox *m_quit;
    QCheckBox *m_console;
    QLabel *m_consoleSubtext;
    QCheckBox *m_closeConsole;
    QCheckBox *m_secure;
    QLabel *m_secureSubtext;
};

} // namespace preferences
