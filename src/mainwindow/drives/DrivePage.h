#pragma once

// What the hard-disk page and the floppy and CD-ROM page of the main window share: the drive
// shown, the emulator it is shown for, the image sheets the main window installs, and the edits
// both make the same way (mount kind, label, boot box, eject question, folder choice).

#include <array>
#include <functional>
#include <span>

#include "ui/GamePage.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractButton;
class QToolButton;

namespace mounting {
struct FolderChoice;
} // namespace mounting

namespace ui {
class EjectButton;
} // namespace ui

namespace mainwindow {

class DrivePage : public ui::GamePage
{
    Q_OBJECT

public:
    // The drive shown: 0 (A:) to 5 (F:).
    int drive() const { return m_drive; }
    // Shows another drive of the game shown; a drive the page does not offer is not shown.
    virtual void showDrive(int drive) = 0;

    // A sheet the main window installs for the drive shown of a game.
    using DriveSheet = std::function<void(qint64 slot, int drive)>;

signals:
    // The page has shown its drive afresh: another drive, game or mount kind. What depends on
    // the drive page shown (the Drives menu's size items) is worked out by whoever shows it.
    void driveShown();

protected:
    DrivePage(int drive, QWidget *parent);

    // The folder page of a drive: its title, the drive's folder (row 0) and overlay folder
    // (row 1) with their eject and browse buttons, and the drive's label.
    struct FolderRows
    {
        QLabel *title = nullptr;
        std::array<QLineEdit *, 2> fields {};
        std::array<ui::EjectButton *, 2> ejects {};
        std::array<QPushButton *, 2> browses {};
        QLineEdit *label = nullptr;
    };
    // Builds the folder page's rows 0 to 6 in `grid`: the title, text 0, the folder row, text 1
    // with the label, text 2, the overlay row and text 3. `area` ("Floppy", "Hdd") goes into
    // the names of the title, fields and label; the buttons are numbered from `firstButton`.
    // A label the user types is stored at once.
    FolderRows buildFolderRows(QWidget *page, QGridLayout *grid, const QString &area,
                               int firstButton, const std::array<QLabel *, 4> &texts);

    // Shows the drive of the game shown again after an edit.
    virtual void fill() = 0;

    // A row of drive letter buttons named `name` and `name` with their index, one checked at a
    // time; a click on button i shows `drive0 + i`. The buttons go to `buttons`.
    // The row of a drive's label field: its caption `caption` and the field `label`, laid out
    // alike on every page, for a row of the grid `grid`.
    static QHBoxLayout *labelRow(QLabel *caption, QLineEdit *label, QGridLayout *grid);
    QWidget *letterSegment(const QString &name, const QStringList &letters, int drive0,
                           std::span<QAbstractButton *> buttons);
    // Stores the mount kind the user chose for the drive shown.
    void chooseKind(int kind);
    // Stores the label typed in `field` for the drive shown, first trimmed to what a drive label
    // can be (the field then shows the trimmed label).
    void editLabel(QLineEdit *field);
    // Stores the drive shown as the boot drive, or no boot drive; a booted drive gives up its
    // folder size options.
    void storeBoot(bool boot);
    // Asks before a folder or image is taken from the drive; true to go ahead.
    bool confirmEject() const;
    // The buttons of the image size sheet (0) and of the image file-system sheet (1), named
    // "DrvImgBtn" with `firstNumber` and the next: each opens the sheet the main window installed
    // for the drive shown. They stand at the left of a row for `grid`, as far apart as its
    // columns.
    QHBoxLayout *imageSheetRow(QWidget *parent, int firstNumber, const QGridLayout *grid,
                               std::array<QPushButton *, 2> &buttons);
    // The button that opens the image folder of the drive shown in the file manager.
    QPushButton *imageFolderButton(QWidget *parent, const QString &name);
    // A row holding `widget` at its left.
    static QHBoxLayout *leftAligned(QWidget *widget);
    // Asks the user for a drive folder with the folder dialog, opening at `startFolder`, and
    // checks the answer.
    mounting::FolderChoice askFolder(const QString &title, const QString &startFolder);
    // The stored folder as a full path, or the user's documents folder where none is stored.
    static QString storedOrDocuments(const QString &storedFolder);

    int m_drive;
    EmulatorFacts m_facts;
    DriveSheet m_sizeSheet;
    DriveSheet m_fileSystemSheet;
};

} // namespace mainwindow
