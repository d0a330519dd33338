#pragma once

// The page of the emulator and the base disk-images folder.

#include <QMap>
#include <QString>

#include "preferences/EmulatorExamination.h"
#include "preferences/PreferencesPage.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace preferences {

class EmulatorPathsPage : public PreferencesPage
{
    Q_OBJECT

public:
    explicit EmulatorPathsPage(QWidget *parent = nullptr);

    void load(const PreferencesValues &values) override;
    void apply(PreferencesValues &values) const override;
    void retranslate() override;
    void setEmulatorRunning(bool running) override;
    bool takeTypedText() override;
    void forgetTypedText() override;

    // Takes the emulator at `path` (chosen with Browse, in the list of installed ones, or typed
    // into the field) when it is one; otherwise says why and changes nothing.
    bool chooseEmulator(const QString &path);
    // What the window says as it opens: about the emulator in force (Boxer's own settings, and
    // the Toolbox notice in the indication window), and the installed emulators the sandbox kept
    // out of the list.
    void showOpeningNotices() const;
    // The version number of the emulator shown: the one chosen, else the one in force at loading.
    qint64 shownVersionNumber() const;

signals:
    // The user chose another emulator.
    void emulatorChosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showValues();
    void browseForEmulator();
    // The path typed into the field, checked as a chosen one is; false when it was refused.
    bool takeTypedEmulator();
    // Selects the row of the emulator at `fullPath` in the list, adding one when it is not there.
    void showInList(const QString &fullPath);
    // The list of installed emulators and its caption, shown or hidden together.
    void showInstalledList(bool shown);
    void browseForImagesFolder();

    PreferencesValues m_values;
    EmulatorExamination m_chosen; // the emulator the user chose since the page was loaded
    EmulatorExamination m_opening; // the emulator in force at loading
    // The installed emulators the sandbox kept from answering, with why, told as the window opens.
    QMap<QString, QString> m_notAsked;
    bool m_emulatorRunning = false;
    QLabel *m_emulatorLabel;
    QLineEdit *m_emulatorField;
    QToolButton *m_emulatorEject;
    QPushButton *m_emulatorBrowse;
    QComboBox *m_installed;
    QLabel *m_installedLabel;
    int m_chosenRow = -1; // the row of an emulator not among the installed ones
    QString m_shownPath; // what the page last put into the emulator's field
    QLabel *m_icon;
    QLabel *m_versionLine;
    QLabel *m_imagesLabel;
    QLineEdit *m_imagesField;
    QToolButton *m_imagesEject;
    QPushButton *m_imagesBrowse;
    QLabel *m_imagesSubtext;
};

} // namespace preferences
