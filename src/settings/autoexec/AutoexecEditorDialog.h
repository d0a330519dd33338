#pragma once

// The AUTOEXEC editor: one game's own DOS lines and whether they run, the PATH addition, the drive
// letter of DOSBox's system files, the DOS version DOSBox reports and the DOS date, on four pages
// chosen with a toolbar. It edits a working value; OK stores it into the game through editSlot().

#include "core/EmulatorFacts.h"
#include "settings/autoexec/AutoexecEditing.h"
#include "ui/ValueDialog.h"

class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QWidget;

namespace emulator {
class AuxiliaryRun;
}

namespace settings {

class AutoexecEditorDialog : public ui::ValueDialog<AutoexecEdit>
{
    Q_OBJECT

public:
    explicit AutoexecEditorDialog(QWidget *parent = nullptr);

    // Fills the editor for the game in `slot` as the emulator `facts` takes it, without storing
    // anything; OK will store into that slot.
    void showFor(qint64 slot, const EmulatorFacts &facts);
    // Opens the editor window-modally over the window `over` for the game in `slot`; OK stores
    // the edit into that slot. The editor deletes itself when it closes.
    static AutoexecEditorDialog *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);

    qint64 slot() const { return m_slot; }
    int currentPage() const;

    void accept() override;

    void retranslate();

Q_SIGNALS:
    void chosen(const settings::AutoexecEdit &value);

protected:
    void showValue(const AutoexecEdit &value) override;
    void readValue(AutoexecEdit &value) const override;
    void emitChosen(const AutoexecEdit &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildLinesPage();
    QWidget *buildPathPage();
    QWidget *buildVersionPage();
    QWidget *buildDatePage();

    void showPage(int page);
    void choosePage(int page);
    void updateLineButtons();
    void addLine();
    void takeEditedRow(QListWidgetItem *item);
    void removeLine();
    void clearLines();
    void cleanPathField();
    void cleanLetterField();
    void showSystemDriveControls();
    void showVersionControls();
    void chooseVersionDigit(int popup);
    void showDateControls();
    void chooseDate(int list);
    void showMonthNote();
    void showDaysOfMonth();
    void setTextSize(qint64 size);
    void applyTextSize();
    void fitLinesWidth();
    void testDate();
    QStringList currentRows() const;

    qint64 m_slot = 0;
    EmulatorFacts m_facts;
    AutoexecOffers m_offers;
    GameSlot m_game;
    QStringList m_shownRows;
    QString m_shownPath;

    // Which groups the user changed: only those take what the controls show.
    bool m_driveTouched = false;
    bool m_versionTouched = false;
    bool m_dateTouched = false;
    bool m_lastDaySelected = false;
    ShownDate m_date;

    QToolBar *m_toolbar;
    QActionGroup *m_pageActions;
    QStackedWidget *m_pages;
    QPushButton *m_clearButton;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;

    QCheckBox *m_runBox = nullptr;
    QListWidget *m_lines = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QSlider *m_slider1 = nullptr;
    // The captions of the text size on the lines page and on the date page.
    QLabel *m_sizeLabels[2] = {};
    QToolButton *m_sizeButtons[4] = {};

    QLabel *m_pathTitle = nullptr;
    QLineEdit *m_pathField = nullptr;
    QLabel *m_pathNote = nullptr;
    QWidget *m_driveBlock = nullptr;
    QLabel *m_driveTitle = nullptr;
    QLabel *m_driveCaption = nullptr;
    QComboBox *m_drivePopup = nullptr;
    QLineEdit *m_letterField = nullptr;
    QLabel *m_colon = nullptr;
    QLabel *m_driveNote = nullptr;

    QButtonGroup *m_versionRadios = nullptr;
    QComboBox *m_versionPopups[3] = {};
    QLabel *m_versionPoint = nullptr;
    QLabel *m_versionNote = nullptr;

    QButtonGroup *m_dateRadios = nullptr;
    QLabel *m_dateNote = nullptr;
    QLabel *m_pagesWhy = nullptr; // why a page of the toolbar is grey
    QListWidget *m_dateLists[3] = {}; // years, months, days
    QSlider *m_slider2 = nullptr;
    QPushButton *m_testButton = nullptr;
    emulator::AuxiliaryRun *m_dateTest = nullptr;
};

} // namespace settings
