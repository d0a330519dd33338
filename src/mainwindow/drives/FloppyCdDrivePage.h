#pragma once

// The main window's page of floppy drive A: ("DrvFloppy") or of the CD-ROM drives D: to F:
// ("DrvCDROM"): how the drive is mounted, its folder and label, its image folder with the images
// ticked to mount, the boot image and the CD options. Every user's change is stored at once.

#include <array>
#include <functional>

#include "ui/GamePage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace ui {
class EjectButton;
class MountKindTiles;
} // namespace ui

namespace mainwindow {

class FloppyCdDrivePage : public ui::GamePage
{
    Q_OBJECT

public:
    enum class Kind { Floppy, CdRom };
    explicit FloppyCdDrivePage(Kind kind, QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // The drive shown: 0 on the floppy page, 3 to 5 on the CD-ROM page.
    int drive() const { return m_drive; }
    // Shows another CD-ROM drive (3 to 5) of the game shown.
    void showDrive(int drive);

    // What the main window installs: the size and file-system sheets of the drive's images and
    // the CD-drive count sheet. Their buttons stay disabled while none is installed.
    using DriveSheet = std::function<void(qint64 slot, int drive)>;
    void setSheets(DriveSheet sizeSheet, DriveSheet fileSystemSheet, DriveSheet countCdSheet);

private:
    void fill();
    void fillImageList(const GameSlot &shown);
    void chooseKind(int kind);
    void browseFolder(int row);
    void browseImageFolder();
    void ejectFolder(int row);
    void ejectImages();
    void editLabel(const QString &text);
    void tickImage(QListWidgetItem *item);
    void setBoot(bool boot);
    bool confirmEject() const;

    Kind m_kind;
    int m_drive;
    EmulatorFacts m_facts;
    DriveSheet m_sizeSheet;
    DriveSheet m_fileSystemSheet;
    DriveSheet m_countCdSheet;

    ui::MountKindTiles *m_tiles;
    QWidget *m_cdSegment;
    std::array<QToolButton *, 3> m_cdLetters {};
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
    std::array<QPushButton *, 2> m_imageButtons {};
    QCheckBox *m_boot;
};

} // namespace mainwindow
