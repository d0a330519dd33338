#pragma once

// The main window's page of the hard disks C: and D: ("DrvHdd"): how the drive is mounted, its
// folder or disk image with the boot choice, its label and overlay folder, and drive C as the
// game folder's mount point with the program and readmes (a user's game), as the base drive C or
// as a folder of its own. Every user's change is stored at once.

#include <array>

#include <QTime>

#include "mainwindow/drives/DrivePage.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QAbstractButton;
class QToolButton;

namespace ui {
class EjectButton;
class LookedAgainLine;
class MountKindTiles;
} // namespace ui

namespace mainwindow {

class HardDiskDrivePage : public DrivePage
{
    Q_OBJECT

public:
    explicit HardDiskDrivePage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // drive() is 1 (C:) or 2 (D:).
    // Shows hard disk 1 or 2 of the game shown; D: only while the game's CD-ROM drive D: is free.
    void showDrive(int drive) override;

    // What the main window installs: the size and file-system sheets of the drive's image. Their
    // buttons stay disabled while none is installed.
    void setSheets(DriveSheet sizeSheet, DriveSheet fileSystemSheet);

    // The clock the look-again line takes its time from (ui::LookedAgainLine).
    void setClockForTesting(std::function<QTime()> clock);

private:
    // The builders of the constructor, one per group of controls, called in the order the focus
    // goes through them.
    // The drive letters beside the tiles of the kind of drive.
    QHBoxLayout *buildDriveRow();
    void buildFolderPage();
    void buildImagePage();
    void buildListsPage();
    void buildUsersPage();
    // The inner pages and their groups stand in the page's margins, their rows close together.
    void tightenPanels();
    // The two look-again buttons of drive C: the game folder's levels, and its programs and
    // readmes. Each refills the page and tells in m_lookedAgain what it found, until the page is
    // filled again.
    void lookAgainAtLevels();
    void lookAgainForFiles();

    void fill() override;
    void fillFolderPage(const GameSlot &game, const QString &title);
    void fillImagePage(const GameSlot &game, const QString &title);
    void fillListsDriveC(const GameSlot &game);
    void fillUsersDriveC(const GameSlot &game);
    // The program and readme rows of drive C, of a user's game or of a built-in entry.
    void fillFileRows(const GameSlot &game, bool builtIn);
    // Puts the program and readme rows on the page of a user's game or on that of the others.
    void placeFileRows(bool usersGame);
    void browseDriveFolder();
    void browseOverlay();
    void browseGameFolder(bool ownFolder);
    void ejectDriveFolder();
    void ejectOverlay();
    void browseImage();
    void ejectImage();
    void setBoot(bool boot);
    void chooseDriveCSource(int choice);
    void chooseLevel(int row);
    void chooseProgram(int row);
    void openReadme();

    std::array<QAbstractButton *, 2> m_letters {};
    ui::MountKindTiles *m_tiles;
    QStackedWidget *m_pages;
    // With nothing mounted, a heading and a line in the place of the rows.
    QLabel *m_noneTitle = nullptr;
    QLabel *m_notMounted = nullptr;

    // Inner page 0: the folder of hard disk D:.
    QLabel *m_folderTitle;
    std::array<QLabel *, 4> m_folderTexts {};
    std::array<QLineEdit *, 2> m_folderFields {};
    std::array<ui::EjectButton *, 2> m_folderEjects {};
    std::array<QPushButton *, 2> m_folderBrowses {};
    QLineEdit *m_folderLabel;

    // Inner page 1: the disk image of C: or D:.
    QLabel *m_imageTitle;
    QLabel *m_imageCaption;
    QLineEdit *m_imageField;
    ui::EjectButton *m_imageEject;
    QPushButton *m_imageBrowse;
    QCheckBox *m_boot;
    std::array<QPushButton *, 2> m_imageSheets {};
    QPushButton *m_reveal;

    // Inner page 2: drive C of the Toolbox programs and included games.
    QGroupBox *m_listsGroup;
    QLabel *m_listsTitle;
    std::array<QRadioButton *, 2> m_listsChoices {};
    QLineEdit *m_listsFolder;
    ui::EjectButton *m_listsFolderEject;
    QPushButton *m_listsFolderBrowse;
    std::array<QLabel *, 4> m_listsTexts {};
    QLineEdit *m_listsLabel;
    QLineEdit *m_listsOverlay;
    ui::EjectButton *m_listsOverlayEject;
    QPushButton *m_listsOverlayBrowse;

    // Inner page 3: drive C of a user's game.
    QGroupBox *m_usersGroup;
    QLabel *m_usersTitle;
    std::array<QRadioButton *, 2> m_usersChoices {};
    QComboBox *m_levels;
    std::array<QToolButton *, 2> m_refresh {};
    std::array<QPushButton *, 3> m_usersBrowses {};
    std::array<QLabel *, 8> m_usersTexts {};
    QComboBox *m_programs;
    QComboBox *m_readmes;
    QPushButton *m_readmeOpen;
    std::array<QLineEdit *, 3> m_usersFields {};
    std::array<ui::EjectButton *, 2> m_usersEjects {};
    // Under the program and readme rows, with them on either page of drive C.
    ui::LookedAgainLine *m_lookedAgain = nullptr;

    QGridLayout *m_usersFiles = nullptr;
    QGridLayout *m_listsFiles = nullptr;
    bool m_filesOnUsersPage = false;
};

} // namespace mainwindow
