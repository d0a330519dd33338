#pragma once

// The mount dialog of an opened folder or disk image: the machine on six tiles, what happens after
// the mount (mount only, list the directory, run a program of the folder), and for an image its
// kind, the boot box and the geometry; below, the base drive C and the Toolbox drive. It edits a
// working MountChoice and hands it back on OK; Cancel, Esc and the close button change nothing.
// A double click on a program (in the program list or the folder listing) is OK with that
// program; on a folder of the listing it shows that folder in the file manager.

#include <array>
#include <functional>

#include "documents/MountChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

namespace ui {
class MachineTile;
class SegmentedWidget;
class TextSizeControl;
} // namespace ui

namespace documents {

class MountDocumentDialog : public ui::ValueDialog<MountChoice>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // `vv` the numeric version of the chosen emulator; `baseDriveCName` empty when no base drive
    // C is set.
    MountDocumentDialog(const MountRequest &request, const MountChoice &initial, qint64 vv,
                        const QString &baseDriveCName, QWidget *parent = nullptr);

    const MountRequest &request() const { return m_request; }
    int page() const;

    // The RAM-disk options dialog of the standard profile, opened over this dialog; while none is
    // installed (or no RAM disk can be had) the button is hidden.
    static void setRamDiskDialog(std::function<void(QWidget *parent)> open);

    void retranslate();

    // The Edit menu's reset puts an image's geometry fields back to the defaults of its kind.
    bool offersDefaults(bool alt) const override;
    QString defaultsItemTitle(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const documents::MountChoice &value);

protected:
    void showValue(const MountChoice &value) override;
    void readValue(MountChoice &value) const override;
    void emitChosen(const MountChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void buildPages();
    // The image page's rows: the geometry, the boot and the kind of the image.
    void buildImagePage(QWidget *page);
    // What the user's choices do.
    void connectControls();
    void chooseMode(int mode);
    void chooseKind(int kind);
    void chooseMachine(int tile);
    void showState();
    void markTiles();
    // The line under the pages: what the page's list leaves out (m_notListed).
    void showNotListed();
    void fillLists();
    void applyListSize(qint64 points);
    void checkGeometry();
    void takeProgramDoubleClick(QListWidgetItem *item);
    void takeListingDoubleClick(QListWidgetItem *item);
    void resetGeometry();

    MountRequest m_request;
    qint64 m_vv;
    QString m_baseDriveCName;
    MountChoice m_working;
    qint64 m_listSize = 12;

    std::array<ui::MachineTile *, 6> m_tiles {};
    QLabel *m_tilesNote;
    QLabel *m_graphicsLabel;
    ui::SegmentedWidget *m_modes3;
    ui::SegmentedWidget *m_modes2;
    QStackedWidget *m_pages;
    QLabel *m_mountOnlyText;
    QLabel *m_listText;
    QListWidget *m_listing;
    QListWidget *m_programs;
    // The folder's entries and programs the lists leave out since their names are not UTF-8, and
    // the line telling them.
    QStringList m_notListed;
    QStringList m_programsNotListed;
    QLabel *m_notListedLine;
    QLabel *m_imageText;
    QCheckBox *m_useSize;
    std::array<QLineEdit *, 4> m_sizeFields {};
    std::array<QLabel *, 3> m_commas {};
    QCheckBox *m_boot;
    QLabel *m_kindLabel;
    QComboBox *m_kind;
    QLabel *m_kindAfter;
    ui::TextSizeControl *m_textSize;
    QCheckBox *m_driveC;
    QCheckBox *m_toolbox;
    QPushButton *m_ramDisk;
    QPushButton *m_reset;
};

} // namespace documents
