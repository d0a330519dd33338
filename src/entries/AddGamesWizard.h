#pragma once

// The add-game wizard: seven pages that ask where a new game comes from, set up its drives, ask
// for its title and offer its FILE_ID.DIZ description. It works on the slot the adding reserved
// and on its own answers; only OK stores them into the slot (the defaults of the chosen emulator,
// then the drives of the route chosen on page 0). Esc, Cancel and the close button store nothing.

#include <array>
#include <functional>

#include <QWizard>

#include "entries/AddGameFlow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace entries {

class AddGamesWizard : public QWizard
{
    Q_OBJECT

public:
    // The wizard over the reserved `slot`. A slot that already holds a program (a dropped one)
    // opens with that program chosen on page 2 and its title.
    explicit AddGamesWizard(qint64 slot, QWidget *parent = nullptr);
    // A typed path is not checked as the wizard goes with the program.
    ~AddGamesWizard() override;

    qint64 slot() const { return m_slot; }
    const NewGameAnswers &answers() const { return m_answers; }
    QString title() const;

    // What the pages ask of the flow.
    bool pageComplete(int page) const;
    int pageAfter(int page) const;
    // Next on `page`: a path typed there is checked, and the page is left only when it is
    // taken (a path refused says why, gives back what was taken before and keeps the page).
    bool leavePage(int page);

    void retranslate();

    // OK: the slot gets its defaults and the answers, then the wizard closes as accepted.
    void accept() override;
    // Any other way out (Cancel, Esc, the close button) drops what is typed and not yet taken,
    // unchecked, before the wizard hides and the field with the focus loses it.
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPages();
    void nameFrames();
    void fitPages();
    void keepPageWhole();
    QWizardPage *makePage(int index);
    void buildSourcePage(QWizardPage *page, QVBoxLayout *layout);
    void buildFloppyPage(QWizardPage *page, QVBoxLayout *layout);
    void buildHardDiskPage(QWizardPage *page, QVBoxLayout *layout);
    void buildCdRomPage(QWizardPage *page, QVBoxLayout *layout);
    void buildDriveCPage(QWizardPage *page, QVBoxLayout *layout);
    void buildHardDiskImagePage(QWizardPage *page, QVBoxLayout *layout);
    void buildTitlePage(QWizardPage *page, QVBoxLayout *layout);
    void chooseSource(int id);
    void chooseFloppyKind(int id);
    void chooseDriveCKind(int id);
    void chooseCdKind(int id);
    void chooseDriveC(int id);
    void focusCheckedChoice();
    void browseFolder(WizardDrive kind);
    // The paths a user types, by the answer they give: the folders of the three drive kinds,
    // their images, and the program.
    static constexpr std::size_t kTypedImages = 3;
    static constexpr std::size_t kTypedProgram = 6;
    static constexpr std::size_t typedFolder(WizardDrive kind) { return kind; }
    static constexpr std::size_t typedImage(WizardDrive kind) { return kTypedImages + kind; }
    void typePath(QLineEdit *field, std::size_t typed);
    void showTyped(std::size_t typed);
    bool takeTyped(std::size_t typed);
    bool takeTypedFolder(WizardDrive kind, const QString &text);
    bool takeTypedImage(WizardDrive kind, const QString &text);
    int imageDrive(WizardDrive kind) const;
    void takeImage(WizardDrive kind, const QString &folder, const QString &name);
    void browseImage(WizardDrive kind);
    void browseProgram();
    bool takeProgram();
    void titleEdited();
    void nameUntitledGame(const QString &name);
    void checkFileIdDiz();
    void showAnswers();
    void refreshButtons();

    qint64 m_slot;
    NewGameAnswers m_answers;
    // The paths being typed and not yet checked, what they are, and the answers before.
    std::array<bool, kTypedProgram + 1> m_typing {};
    std::array<QString, kTypedProgram + 1> m_typedText;
    NewGameAnswers m_beforeTyping;
    QString m_dizFound; // the FILE_ID.DIZ the description box was last set for
    int m_framesNamed = 0;

    QLabel *m_heading[kAddGamePages] {};
    QLabel *m_label0 = nullptr;
    QButtonGroup *m_source = nullptr;
    std::array<QRadioButton *, 4> m_sourceRadio {};
    std::array<QLabel *, 2> m_label1 {};
    QButtonGroup *m_floppyKind = nullptr;
    std::array<QRadioButton *, 2> m_floppyRadio {};
    std::array<QLabel *, 2> m_canvas1 {};
    std::array<QLineEdit *, 2> m_field1 {};
    std::array<QLabel *, 4> m_label2 {};
    QButtonGroup *m_driveCKind = nullptr;
    std::array<QRadioButton *, 2> m_driveCRadio {};
    std::array<QLabel *, 2> m_canvas2 {};
    std::array<QLineEdit *, 2> m_field2 {};
    QPushButton *m_browseApp = nullptr;
    std::array<QLabel *, 3> m_label3 {};
    QButtonGroup *m_cdKind = nullptr;
    std::array<QRadioButton *, 2> m_cdRadio {};
    std::array<QLabel *, 2> m_canvas3 {};
    std::array<QLineEdit *, 2> m_field3 {};
    QComboBox *m_cdLetter = nullptr;
    std::array<QLabel *, 3> m_label4 {};
    QButtonGroup *m_driveC = nullptr;
    std::array<QRadioButton *, 4> m_driveCChoice {};
    std::array<QLabel *, 2> m_canvas4 {};
    std::array<QLineEdit *, 2> m_field4 {};
    std::array<QLabel *, 2> m_label5 {};
    QLabel *m_canvas5 = nullptr;
    QLineEdit *m_field5 = nullptr;
    QCheckBox *m_boot = nullptr;
    QLabel *m_label6 = nullptr;
    QLineEdit *m_title = nullptr;
    QCheckBox *m_description = nullptr;
    // BrowseFldrButton0..3 and BrowseImgButton0..3, numbered as their object names.
    std::array<QPushButton *, 4> m_browseFolder {};
    std::array<QPushButton *, 4> m_browseImage {};
};

// Opens the wizard window-modal over `window` on the reserved `slot`; `finished` is called once,
// true for OK, false for Cancel, Esc or the close button.
void openAddGamesWizard(QWidget *window, qint64 slot, std::function<void(bool ok)> finished);

// Installs the wizard as the adding's wizard, unless one is installed already.
void installAddGamesWizard();

} // namespace entries
