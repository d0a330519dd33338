#pragma once

// The main window's page of floppy drive A: ("DrvFloppy") or of the CD-ROM drives D: to F:
// ("DrvCDROM"): how the drive is mounted, its folder and label, its image folder with the images
// ticked to mount, the boot image and the CD options. Every user's change is stored at once.

#include "mainwindow/drives/DrivePage.h"
#include <array>

class QCheckBox;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QAbstractButton;
class QToolButton;
class QVBoxLayout;

namespace ui {
class EjectButton;
class MountKindTiles;
class ScrollingNote;
} // namespace ui

namespace mainwindow {

enum class GameList;
struct FloppyCdPageState;

class FloppyCdDrivePage : public DrivePage
{
    Q_OBJECT

public:
    enum class Kind { Floppy, CdRom };
    explicit FloppyCdDrivePage(Kind kind, QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // drive() is 0 on the floppy page, 3 to 5 on the CD-ROM page.
    // Shows another CD-ROM drive (3 to 5) of the game shown.
    void showDrive(int drive) override;

    // What the main window installs: the size and file-system sheets of the drive's images and
    // the CD-drive count sheet. Their buttons stay disabled while none is installed.
    void setSheets(DriveSheet sizeSheet, DriveSheet fileSystemSheet, DriveSheet countCdSheet);

private:
    // The drive's letters beside the tiles of its mount kinds.
    void buildDriveRow(QVBoxLayout *column);
    // The page of a folder as the drive (and of a CD-ROM's access), and of a drive left empty.
    void buildFolderPage();
    // The page of disk images, its title in `bold`.
    void buildImagePage(const QFont &bold);
    void fill() override;
    // The steps of fill(), in its order.
    void showMountKinds(qint64 type, GameList list);
    void showCdLetters(const GameSlot &game, bool shown, int d);
    void fillFolderPage(const GameSlot &game, int d, const FloppyCdPageState &state, qint64 type,
                        const QString &title);
    void fillCdOptions(const GameSlot &game, int d, const FloppyCdPageState &state);
    void fillEmptyDrive(const GameSlot &game, int d, const FloppyCdPageState &state);
    void fillImagePage(const GameSlot &game, int d, const FloppyCdPageState &state,
                       const QString &title);
    void fillImageList(const GameSlot &shown);
    void showBootRow(const GameSlot &game);
    void browseFolder(int row);
    void browseImageFolder();
    void ejectFolder(int row);
    void ejectImages();
    void tickImage(QListWidgetItem *item);
    void showCueTracks();

    Kind m_kind;
    DriveSheet m_countCdSheet;

    ui::MountKindTiles *m_tiles;
    QWidget *m_cdSegment;
    std::array<QAbstractButton *, 3> m_cdLetters {};
    QLabel *m_lettersWhy = nullptr; // why a letter is grey
    QStackedWidget *m_pages;
    QLabel *m_folderTitle;
    std::array<QLabel *, 5> m_folderTexts {};
    std::array<QLineEdit *, 2> m_folderFields {};
    std::array<ui::EjectButton *, 2> m_folderEjects {};
    std::array<QPushButton *, 2> m_folderBrowses {};
    QLineEdit *m_label;
    QCheckBox *m_lowLevel;
    QComboBox *m_usecd;
    QPushButton *m_countCd;
    QCheckBox *m_emptyDrive;
    QLabel *m_emptyDescription;
    QLabel *m_imageTitle;
    std::array<QLabel *, 2> m_imageTexts {};
    QLineEdit *m_imageFolder;
    ui::EjectButton *m_imageEject;
    QPushButton *m_imageBrowse;
    QListWidget *m_images;
    ui::ScrollingNote *m_cueTracks; // the tracks the ticked cue sheets bring, and those refused
    QLabel *m_notListed; // the images whose names are not UTF-8, which the list leaves out
    std::array<QPushButton *, 2> m_imageButtons {};
    QCheckBox *m_boot;
    QPushButton *m_reveal;
};

} // namespace mainwindow
