// The file-system, -size and free-size dialogs, driven offscreen by object name: rows by drive,
// what OK stores, that Cancel, Esc and showing store nothing, the resets per drive and set, the
// checks that hold OK back, the version gate and the Edit menu's reset while a dialog is open.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "images/DriveSizeDialog.h"
#include "images/FreeSizeDialog.h"
#include "images/FreeSizeRules.h"
#include "images/ImageFileSystemDialog.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "ui/DefaultsTarget.h"
#include "ui/ResetSettingsSheet.h"

using namespace images;

namespace {

// Lies inside both limits set by setUpGame(): 30 slots are allocated and 20 count as games, so
// index 15 is a game with spare slots after it.
constexpr qint64 kGame = 15;

// The Edit menu's reset, as the menu runs it on the open sheet; false when no sheet takes it.
bool menuReset()
{
    // What follows a true result differs per dialog. The file-system dialog has already reset its
    // values when this returns; the two size dialogs have only put up a ResetSettingsSheet, which
    // the test must still accept or reject.
    return ui::runDefaults(ui::defaultsTargetFor(nullptr), false);
}

// Finds a widget at any depth below the parent, so a layout may be rearranged freely, but an
// object name or widget type used here may not change. Gives null when nothing matches both.
template<class T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Sends a real press and release, so a disabled button does not react. When the button is missing,
// QVERIFY2 records the failure and returns from this helper only; the calling test runs on.
void click(QWidget *parent, const char *name)
{
    QPushButton *button = child<QPushButton>(parent, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Ends the dialog: "ok", "cancel" or "esc".
void finish(QDialog *dialog, const QString &ending)
{
    // These two button names belong to the size and free-size dialogs. The file-system dialog
    // calls its own ImgMntFsBtn0 and ImgMntFsBtn1, so its tests click those directly and share
    // only the Esc ending. Any word other than ok or cancel counts as Esc.
    if (ending == QLatin1String("ok"))
        click(dialog, "ImgMntBtn0");
    else if (ending == QLatin1String("cancel"))
        click(dialog, "ImgMntBtn1");
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
}

// Gives each test the same starting point. The list must be resized before slot 15 is written, and
// the title set here is the one driveSize() expects to find in the window title.
void setUpGame()
{
    resetAppForTesting();
    App.Games.resize(30);
    App.NumberOfGames = 20;
    App.Games[kGame].GameTitle = QStringLiteral("Sky Roads");
    App.GamesHasBeenSaved = true;
}

// Returns the entries in display order, so one comparison covers their texts, their number and
// their order; the order matters because the stored values are row indexes.
QStringList rows(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// The tests share one pattern: write values into the game slot, copy the slot as "before", open a
// dialog through openFor(), work its widgets, and compare the slot with the copy. The slot must
// stay equal to the copy until OK is clicked, which is how the dialogs are shown to edit working
// values and not the game itself. Since the tests hold a reference into App.Games, the list must
// not be resized while one runs.
class TestDriveDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_windowOwner;
    // Plain view of the window that m_windowOwner owns; it is the parent handed to the dialogs and
    // drive pages, and is valid from initTestCase() until cleanupTestCase().
    QWidget *m_window = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_windowOwner = std::make_unique<QWidget>();
        m_window = m_windowOwner.get();
        m_window->show();
    }
    // Runs while the application object still exists, which widgets need for their destruction.
    // Deleting the window also deletes any dialog still parented to it.
    void cleanupTestCase() { m_windowOwner.reset(); }
    // QtTest calls this before each test function and again before each data row, so values stored
    // by one row cannot reach the next. Loops inside a test get no such reset and must restore
    // what they change themselves.
    void init() { setUpGame(); }

    void fileSystem_data();
    void fileSystem();
    void fileSystemCancelAndEditMenu();
    void driveSize_data();
    void driveSize();
    void driveSizeReset_data();
    void driveSizeReset();
    void freeSize_data();
    void freeSize();
    void freeSizeFolderAndGate();
    void freeSizeTyped_data();
    void freeSizeTyped();
    void menuDrives_data();
    void menuDrives();
    void drivePageButtons_data();
    void drivePageButtons();
};

void TestDriveDialogs::drivePageButtons_data()
{
    QTest::addColumn<int>("page");
    // Drive numbers used throughout: 0 is the floppy A:, 1 and 2 are the hard disks C: and D:, and
    // 3 to 5 are the CD-ROM drives D:, E: and F:.
    QTest::addColumn<int>("drive");
    QTest::addColumn<QString>("sizeButton");
    QTest::addColumn<QString>("fileSystemButton");
    QTest::newRow("floppy") << int(mainwindow::ShellPage::Floppy) << 0 << "DrvImgBtn0"
                            << "DrvImgBtn1";
    QTest::newRow("CD-ROM") << int(mainwindow::ShellPage::CdRom) << 3 << "DrvImgBtn0"
                            << "DrvImgBtn1";
    // The D: buttons on the hard disk page are numbers 2 and 3, whereas the other two rows use 0
    // and 1.
    QTest::newRow("hard disk D:") << int(mainwindow::ShellPage::HardDisk) << 2 << "DrvImgBtn2"
                                  << "DrvImgBtn3";
}

// The drive pages made for the main window open the image set's -size dialog and the file-system
// dialog of the drive shown, over the window.
void TestDriveDialogs::drivePageButtons()
{
    QFETCH(int, page);
    QFETCH(int, drive);
    QFETCH(QString, sizeButton);
    QFETCH(QString, fileSystemButton);
    GameSlot &g = App.Games[kGame];
    const std::size_t d = std::size_t(drive);
    // Mount type 2 means an image and 1 a folder, as menuDrives() checks. With 2 stored here, the
    // size button has to open the image set.
    g.DrivesMntType[d] = 2;
    g.ImgMntPathname[d] = QStringLiteral("/games/images");
    g.ImgMntType[d] = QStringLiteral("file");
    // The image names for all three kinds of drive are filled whatever the row, so the page under
    // test finds an image for its drive. The hard disk name goes into the second element because
    // that row is about D:.
    g.ImgMntFloppy[0] = QStringLiteral("disk1.img");
    g.ImgMntHdd[1] = QStringLiteral("hd.img");
    g.ImgMntCD[0][0] = QStringLiteral("game.iso");
    g.ImgBoot = QStringLiteral("n");
    // The page has two owners, the window as its Qt parent and this pointer. The pointer deletes
    // it at the end of the test, and a deleted QObject leaves its parent's child list, so the
    // window does not delete it again.
    std::unique_ptr<ui::GamePage> shown(
        mainwindow::createShellPage(mainwindow::ShellPage(page), m_window));
    QVERIFY(shown);
    shown->showSlot(kGame, EmulatorFacts {core::EmulatorVariant::DOSBox, 74, {}, {}, {}});
    // The cast gives null for the floppy and CD-ROM pages, which need no choice of drive here. The
    // hard disk page has to be told to show D:, or its buttons would not be about the drive this
    // row expects.
    if (auto *disks = qobject_cast<mainwindow::HardDiskDrivePage *>(shown.get()))
        disks->showDrive(drive);
    // Copied after the page has been shown, so the comparison at the end covers just what the
    // buttons and dialogs do.
    const GameSlot before = g;

    auto *size = child<QPushButton>(shown.get(), qPrintable(sizeButton));
    QVERIFY(size->isEnabled());
    size->click();
    // click() has to return while the dialog is still open for this lookup to work, so the page
    // must open it without a blocking exec(). The same holds for the file-system dialog below.
    auto *sizeDialog = m_window->findChild<DriveSizeDialog *>();
    QVERIFY(sizeDialog);
    QCOMPARE(sizeDialog->drive(), drive);
    // The image set: sectors, heads and cylinders, with the image's help.
    QCOMPARE(child<QLabel>(sizeDialog, "SizeCaption1")->text(),
             sizeFieldCaptions(SizeSet::Image)[1]);
    QCOMPARE(child<QLabel>(sizeDialog, "ImgMntSubtext0")->text(), sizeHelpText(SizeSet::Image));
    finish(sizeDialog, QStringLiteral("esc"));
    // A closed dialog may live on until pending events have run, so the check is repeated while
    // events are processed instead of being made once.
    QTRY_VERIFY(!m_window->findChild<DriveSizeDialog *>());

    auto *fileSystem = child<QPushButton>(shown.get(), qPrintable(fileSystemButton));
    QVERIFY(fileSystem->isEnabled());
    fileSystem->click();
    auto *fsDialog = m_window->findChild<ImageFileSystemDialog *>();
    QVERIFY(fsDialog);
    QCOMPARE(fsDialog->drive(), drive);
    click(fsDialog, "ImgMntFsBtn1");
    QTRY_VERIFY(!m_window->findChild<ImageFileSystemDialog *>());
    QCOMPARE(App.Games[kGame], before);
}

void TestDriveDialogs::menuDrives_data()
{
    QTest::addColumn<int>("sizeDrive");
    QTest::newRow("floppy page") << 0;
    QTest::newRow("hard disk D:") << 2;
    QTest::newRow("CD-ROM F:") << 5;
    QTest::newRow("other page") << 1;
}

// Which drive the Drives menu's size items open on is settled by menus::sizeSheetDrive (and
// whether they are enabled by the shell rules), both tested with the menu rules.
void TestDriveDialogs::menuDrives()
{
    QFETCH(int, sizeDrive);
    // The -size item edits the set of how the drive is mounted.
    GameSlot &g = App.Games[kGame];
    // The slot is a reference, so each call sees the type written just before it: 2 gives the
    // image set, 1 the folder set, for the same drive.
    g.DrivesMntType[std::size_t(sizeDrive)] = 2;
    QCOMPARE(sizeSetOfDrive(g, sizeDrive), SizeSet::Image);
    g.DrivesMntType[std::size_t(sizeDrive)] = 1;
    QCOMPARE(sizeSetOfDrive(g, sizeDrive), SizeSet::Folder);
}

void TestDriveDialogs::fileSystem_data()
{
    QTest::addColumn<int>("drive");
    QTest::addColumn<qint64>("storedFs");
    QTest::addColumn<qint64>("storedNumber");
    QTest::addColumn<QStringList>("fsRows");
    QTest::addColumn<QStringList>("numberRows");
    QTest::addColumn<bool>("numberShown");
    // Steps are separated by spaces and run in order; "f1 n1 f0" picks None, then the second drive
    // number, then the first file system again.
    QTest::addColumn<QString>("actions"); // f<row>: file system, n<row>: drive number, r: reset
    QTest::addColumn<qint64>("fs");
    QTest::addColumn<qint64>("number"); // in ImgDrvNmbr at the drive (3 for E: and F:)
    // The stored file system is the row index: 0 stands for FAT or ISO, 1 for None. The drive
    // number is stored in the same way, so a stored 1 reads "1" on a floppy but "3" on a hard
    // disk.
    const QStringList fat {"FAT", "None"};
    const QStringList iso {"ISO", "None"};
    QTest::newRow("floppy none, number 1")
        << 0 << qint64(1) << qint64(1) << fat << QStringList {"0", "1"} << true << "" << qint64(1)
        << qint64(1);
    // Stored number 1 is shown as "3"; n0 picks the first row, "2", and 0 is stored.
    QTest::newRow("D: number 3 to 2")
        << 2 << qint64(1) << qint64(1) << fat << QStringList {"2", "3"} << true << "n0" << qint64(1)
        << qint64(0);
    // The number chosen under None survives the return to FAT: f1 and n1 set the rows to 1 and 1,
    // f0 puts the first back to 0, and OK stores 0 and 1 although FAT does not show the number.
    QTest::newRow("C: none, number, back to FAT")
        << 1 << qint64(0) << qint64(0) << fat << QStringList {"2", "3"} << false << "f1 n1 f0"
        << qint64(0) << qint64(1);
    // A CD-ROM drive has no number to choose, even with None, so the stored 1 must come through OK
    // unchanged.
    QTest::newRow("CD E: none") << 4 << qint64(0) << qint64(1) << iso << QStringList {"0", "1"}
                                << false << "f1" << qint64(1) << qint64(1);
    // Reset returns the file system from 1 to 0 but leaves the number at 1, because it does not
    // apply to a CD-ROM drive. The floppy row below resets both to 0.
    QTest::newRow("CD D: reset") << 3 << qint64(1) << qint64(1) << iso << QStringList {"0", "1"}
                                 << false << "r" << qint64(0) << qint64(1);
    QTest::newRow("floppy reset") << 0 << qint64(1) << qint64(1) << fat << QStringList {"0", "1"}
                                  << true << "r" << qint64(0) << qint64(0);
    // Values outside both lists: the 7 opens with the number hidden, as for FAT, and after None is
    // picked, OK stores 1 and replaces the 9 with the first row, 0.
    QTest::newRow("stored 7 and 9") << 1 << qint64(7) << qint64(9) << fat << QStringList {"2", "3"}
                                    << false << "f1" << qint64(1) << qint64(0);
}

void TestDriveDialogs::fileSystem()
{
    QFETCH(int, drive);
    QFETCH(qint64, storedFs);
    QFETCH(qint64, storedNumber);
    QFETCH(QStringList, fsRows);
    QFETCH(QStringList, numberRows);
    QFETCH(bool, numberShown);
    QFETCH(QString, actions);
    QFETCH(qint64, fs);
    QFETCH(qint64, number);
    GameSlot &g = App.Games[kGame];
    // The CD-ROM drives share the fourth element: drives 3, 4 and 5 all give index 3, while 0, 1
    // and 2 keep their own.
    const std::size_t numberAt = std::size_t(qMin(drive, 3));
    g.ImgFSys[std::size_t(drive)] = storedFs;
    g.ImgDrvNmbr[numberAt] = storedNumber;
    const GameSlot before = g;

    auto *dialog = ImageFileSystemDialog::openFor(m_window, kGame, drive);
    QVERIFY(dialog);
    QCOMPARE(App.Games[kGame], before);
    QCOMPARE(rows(child<QComboBox>(dialog, "ImgMntPopup0")), fsRows);
    // The number rows are compared just for floppy and hard disks; for a CD-ROM drive the list
    // stays hidden, so its contents in the table are not checked.
    if (drive < 3)
        QCOMPARE(rows(child<QComboBox>(dialog, "ImgMntPopup1")), numberRows);
    // Describes the dialog as it opens, before any action. The number and its caption show for a
    // floppy or hard disk whose stored file system is None.
    QCOMPARE(child<QComboBox>(dialog, "ImgMntPopup1")->isVisible(), numberShown);
    QCOMPARE(child<QLabel>(dialog, "ImgMntFsLabel3")->isVisible(), numberShown);
    QVERIFY(!child<QLabel>(dialog, "ImgMntFsLabel3")->text().contains(u'#'));
    // An empty action text yields no steps, so such a row checks that OK stores the values it was
    // opened with. For the others, the first letter picks the list and the rest is the row to
    // select.
    for (const QString &action : actions.split(u' ', Qt::SkipEmptyParts)) {
        if (action == QLatin1String("r"))
            click(dialog, "ResetBtn");
        else
            child<QComboBox>(dialog, action[0] == u'f' ? "ImgMntPopup0" : "ImgMntPopup1")
                ->setCurrentIndex(action.mid(1).toInt());
        if (drive >= 3)
            QVERIFY(!child<QComboBox>(dialog, "ImgMntPopup1")->isVisible());
    }
    // Changes and resets so far live in the dialog alone; the click on OK is the first moment at
    // which the slot may differ.
    QCOMPARE(App.Games[kGame], before);
    click(dialog, "ImgMntFsBtn0");
    QCOMPARE(g.ImgFSys[std::size_t(drive)], fs);
    QCOMPARE(g.ImgDrvNmbr[numberAt], number);
}

void TestDriveDialogs::fileSystemCancelAndEditMenu()
{
    GameSlot &g = App.Games[kGame];
    g.ImgFSys[0] = 1;
    g.ImgDrvNmbr[0] = 1;
    const GameSlot before = g;
    // Sets the menu text that applies with no dialog open, so that the checks in the loop can see
    // the dialog replace it and put it back.
    App.EditSetDefStrText = core::SetValuesToDefaultText();
    // The second round reuses the slot without resetting it, which works because the first round
    // has to leave it unchanged.
    for (const QString ending : {"cancel", "esc"}) {
        auto *dialog = ImageFileSystemDialog::openFor(m_window, kGame, 0);
        QCOMPARE(App.EditSetDefStrText, QStringLiteral("Set file system settings to default"));
        QVERIFY(App.EditSetDefShowVar);
        // The Edit menu resets at once, without asking.
        QVERIFY(menuReset());
        // Both lists were opened on row 1, so 0 can only come from the reset.
        QCOMPARE(child<QComboBox>(dialog, "ImgMntPopup0")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(dialog, "ImgMntPopup1")->currentIndex(), 0);
        if (ending == QLatin1String("cancel"))
            click(dialog, "ImgMntFsBtn1");
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(App.Games[kGame], before);
        QCOMPARE(App.EditSetDefStrText, QStringLiteral("Set values to default"));
        // Checked straight after closing, with no wait: the dialog must withdraw from the Edit
        // menu as it closes, not later when it is deleted.
        QVERIFY(!menuReset());
    }
}

void TestDriveDialogs::driveSize_data()
{
    QTest::addColumn<int>("drive");
    QTest::addColumn<int>("set"); // 0 folder, 1 image
    QTest::addColumn<bool>("storedUse");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("actions"); // u: switch, <i>=<text>: field i
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("use");
    QTest::addColumn<QStringList>("fields"); // as stored after OK
    // Valid values for the folder set, with 500 free clusters out of 1000. Rows that expect OK to
    // be disabled end with Esc, so their last two columns are not compared.
    const QStringList c {"512", "32", "1000", "500"};
    QTest::newRow("folder set taken") << 1 << 0 << false << QStringList {"", "", "", ""}
                                      << "u 0=512 1=32 2=1000 3=500" << true << true << c;
    // Free clusters may equal the total but not exceed it: 1001 of 1000 holds OK back, and 1000 of
    // 1000 in the next row is stored.
    QTest::newRow("free more than total") << 1 << 0 << true << c << "3=1001" << false << true << c;
    QTest::newRow("free as many as total") << 2 << 0 << true << c << "3=1000" << true << true
                                           << QStringList {"512", "32", "1000", "1000"};
    QTest::newRow("letters") << 0 << 0 << true << c << "1=abc" << false << true << c;
    QTest::newRow("minus") << 0 << 0 << true << c << "0=-1" << false << true << c;
    // With the switch off the fields are no longer checked, so "abc" does not hold OK back and is
    // stored again as it was, not replaced by a default.
    QTest::newRow("stored abc, switch off")
        << 1 << 0 << true << QStringList {"abc", "32", "1000", "500"} << "u" << true << false
        << QStringList {"abc", "32", "1000", "500"};
    // The largest accepted sectors and heads, 63 and 255. The rows below go one past each, with 64
    // and 256, and try 0 sectors; each of them disables OK.
    QTest::newRow("image 63 sectors 255 heads")
        << 1 << 1 << true << QStringList {"512", "63", "16", "142"} << "1=63 2=255 3=1023" << true
        << true << QStringList {"512", "63", "255", "1023"};
    QTest::newRow("image 64 sectors")
        << 1 << 1 << true << QStringList {"512", "63", "16", "142"} << "1=64" << false << true
        << QStringList {"512", "63", "16", "142"};
    QTest::newRow("image 256 heads")
        << 3 << 1 << true << QStringList {"2048", "63", "16", "142"} << "2=256" << false << true
        << QStringList {"2048", "63", "16", "142"};
    QTest::newRow("image 0 sectors")
        << 0 << 1 << true << QStringList {"512", "63", "16", "142"} << "1=0" << false << true
        << QStringList {"512", "63", "16", "142"};
}

void TestDriveDialogs::driveSize()
{
    QFETCH(int, drive);
    QFETCH(int, set);
    QFETCH(bool, storedUse);
    QFETCH(QStringList, stored);
    QFETCH(QString, actions);
    QFETCH(bool, okEnabled);
    QFETCH(bool, use);
    QFETCH(QStringList, fields);
    const SizeSet sizeSet = set ? SizeSet::Image : SizeSet::Folder;
    GameSlot &g = App.Games[kGame];
    // Stored as typed, even texts the dialog would not take, as an old list may hold them.
    const std::size_t d = std::size_t(drive);
    (set ? g.UseSizeParamsimg : g.UseSizeParamsFldr)[d] = storedUse;
    (set ? g.ImgBps : g.FldrBps)[d] = stored[0];
    (set ? g.ImgSectors : g.FldrSectors)[d] = stored[1];
    (set ? g.ImgHeads : g.FldrHeads)[d] = stored[2];
    (set ? g.ImgCylinders : g.FldrCylinders)[d] = stored[3];
    // Taken after the old values are written, so it holds both sets; the last check uses it to
    // show that the set not being edited kept its values.
    const GameSlot before = g;

    auto *dialog = DriveSizeDialog::openFor(m_window, kGame, drive, sizeSet);
    QVERIFY(dialog);
    QCOMPARE(App.Games[kGame], before);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Drive size for 'Sky Roads'"));
    QCOMPARE(child<QCheckBox>(dialog, "ImgMntCheckbox")->isChecked(), storedUse);
    for (int i = 0; i < 4; ++i) {
        auto *field
            = child<QLineEdit>(dialog, qPrintable(QStringLiteral("SizeEditfield%1").arg(i)));
        // The fields show stored texts exactly, even those that would be refused, and can be
        // edited only while the switch is on.
        QCOMPARE(field->text(), stored[i]);
        QCOMPARE(field->isEnabled(), storedUse);
    }
    // In "3=1001" the first character completes the name SizeEditfield3 and the text from the
    // third on is the value. setText() does not go through a validator, so bad texts reach the
    // check behind the OK button.
    for (const QString &action : actions.split(u' ', Qt::SkipEmptyParts)) {
        if (action == QLatin1String("u"))
            child<QCheckBox>(dialog, "ImgMntCheckbox")->click();
        else
            child<QLineEdit>(dialog, qPrintable(QStringLiteral("SizeEditfield") + action[0]))
                ->setText(action.mid(2));
    }
    QCOMPARE(App.Games[kGame], before);
    QCOMPARE(child<QPushButton>(dialog, "ImgMntBtn0")->isEnabled(), okEnabled);
    // The hint and the OK button go together: the hint shows exactly when OK is held back.
    QCOMPARE(child<QLabel>(dialog, "SizeHint")->isVisible(), !okEnabled);
    if (!okEnabled) {
        finish(dialog, QStringLiteral("esc"));
        QCOMPARE(App.Games[kGame], before);
        return;
    }
    finish(dialog, QStringLiteral("ok"));
    // Read back through storedSizeValues() with the same drive and set, so a dialog that wrote to
    // a neighbouring drive or the wrong set would fail here.
    const DriveSizeValues after = storedSizeValues(g, drive, sizeSet);
    QCOMPARE(after.use, use);
    QCOMPARE(QStringList(after.fields.begin(), after.fields.end()), fields);
    // The other set is untouched.
    const SizeSet other = set ? SizeSet::Folder : SizeSet::Image;
    QCOMPARE(storedSizeValues(g, drive, other), storedSizeValues(before, drive, other));
}

void TestDriveDialogs::driveSizeReset_data()
{
    QTest::addColumn<int>("drive");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("fields");
    const QStringList folder {"Bytes per sector", "Sectors per cluster", "Total clusters",
                              "Free clusters"};
    // The second to fourth fields change meaning with the set: field 1 is sectors per cluster for
    // a folder but sectors for an image, so a value from one set makes no sense in the other.
    const QStringList image {"Bytes per sector", "Sectors", "Heads", "Cylinders"};
    // The folder set gives DOSBox's own geometry of each kind of drive.
    QTest::newRow("folder A:") << 0 << 0 << "Floppy Drive A:" << folder
                               << QStringList {"512", "1", "2880", "2880"};
    // These multiply out to sizes known from the free-size dialog: 16000 free clusters of 32 x 512
    // bytes are 262144000 bytes, exactly 250 MB. For A:, 2880 clusters of 512 bytes are 1440 kB.
    QTest::newRow("folder C:") << 1 << 0 << "Disk Drive C:" << folder
                               << QStringList {"512", "32", "32765", "16000"};
    QTest::newRow("folder D:") << 2 << 0 << "Disk Drive D:" << folder
                               << QStringList {"512", "32", "32765", "16000"};
    QTest::newRow("folder CD F:") << 5 << 0 << "CD-ROM" << folder
                                  << QStringList {"2048", "1", "65535", "0"};
    // Bytes, sectors, heads and cylinders multiplied: 512 x 63 x 16 x 142 is 73285632 bytes, just
    // under 70 MB. The CD-ROM row differs in its 2048 bytes per sector alone.
    QTest::newRow("image A:") << 0 << 1 << "Floppy Drive A:" << image
                              << QStringList {"512", "63", "16", "142"};
    QTest::newRow("image D:") << 2 << 1 << "Disk Drive D:" << image
                              << QStringList {"512", "63", "16", "142"};
    QTest::newRow("image CD E:") << 4 << 1 << "CD-ROM" << image
                                 << QStringList {"2048", "63", "16", "142"};
}

void TestDriveDialogs::driveSizeReset()
{
    QFETCH(int, drive);
    QFETCH(int, set);
    QFETCH(QString, name);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, fields);
    const SizeSet sizeSet = set ? SizeSet::Image : SizeSet::Folder;
    GameSlot &g = App.Games[kGame];
    // None of these numbers is a default of any row, so the fields show clearly whether a reset
    // took place.
    storeSizeValues(g, drive, sizeSet, {true, {"1024", "2", "200", "100"}});
    const GameSlot before = g;
    // Three rounds: the dialog's own button answered with no, the same button answered with yes,
    // and the Edit menu, which must ask the same question and is also answered with yes.
    for (const QString answer : {"no", "yes", "menu"}) {
        auto *dialog = DriveSizeDialog::openFor(m_window, kGame, drive, sizeSet);
        QCOMPARE(child<QLabel>(dialog, "ImgMntStatictext0")->text(), name);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(
                child<QLabel>(dialog, qPrintable(QStringLiteral("SizeCaption%1").arg(i)))->text(),
                captions[i]);
        QCOMPARE(App.EditSetDefStrText, QStringLiteral("Set size parameters to default"));
        if (answer == QLatin1String("menu"))
            QVERIFY(menuReset());
        else
            click(dialog, "ResetFreesizeBtn");
        // The question is a child of the dialog and must be open without blocking. Each round has
        // a new dialog, so a sheet from an earlier round cannot be found by mistake.
        auto *question = dialog->findChild<ui::ResetSettingsSheet *>();
        QVERIFY(question);
        if (answer == QLatin1String("no"))
            question->reject();
        else
            question->accept();
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            shown << child<QLineEdit>(dialog, qPrintable(QStringLiteral("SizeEditfield%1").arg(i)))
                         ->text();
        const QStringList kept {"1024", "2", "200", "100"};
        QCOMPARE(shown, answer == QLatin1String("no") ? kept : fields);
        // The reset replaces the four numbers and leaves the switch alone; it was stored as on and
        // stays on.
        QVERIFY(child<QCheckBox>(dialog, "ImgMntCheckbox")->isChecked());
        // The reset changes working values only; Cancel keeps the stored ones.
        finish(dialog, QStringLiteral("cancel"));
        QCOMPARE(App.Games[kGame], before);
    }
    auto *dialog = DriveSizeDialog::openFor(m_window, kGame, drive, sizeSet);
    // Called directly, the reset asks nothing, so OK can follow at once. This is the one round in
    // which the defaults reach the slot.
    dialog->resetValues();
    finish(dialog, QStringLiteral("ok"));
    const DriveSizeValues after = storedSizeValues(g, drive, sizeSet);
    QCOMPARE(QStringList(after.fields.begin(), after.fields.end()), fields);
}

void TestDriveDialogs::freeSize_data()
{
    QTest::addColumn<int>("drive");
    // The emulator version as a whole number, 74 for 0.74. It decides the default amount and
    // whether the switch and the amount can be edited at all.
    QTest::addColumn<qint64>("vv");
    QTest::addColumn<bool>("storedUse");
    QTest::addColumn<QString>("storedAmount");
    QTest::addColumn<QString>("actions"); // u: switch, r: reset, =<text>: amount
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("unit");
    QTest::newRow("A: 720 kB") << 0 << qint64(74) << false << "1440"
                               << "u =720" << true << true << "720"
                               << "kB";
    QTest::newRow("C: 10 MB") << 1 << qint64(74) << false << "250"
                              << "u =10" << true << true << "10"
                              << "MB";
    QTest::newRow("A: reset") << 0 << qint64(71) << true << "100"
                              << "r" << true << true << "1440"
                              << "kB";
    // The hard disk default depends on the version: 105 MB for 71 here, 250 MB for 74 in the next
    // row. A floppy counts in kB, and its default is 1440.
    QTest::newRow("C: reset 0.71") << 1 << qint64(71) << true << "100"
                                   << "r" << true << true << "105"
                                   << "MB";
    // Reset changes the amount but not the switch, which was stored as off and is still off after
    // OK.
    QTest::newRow("D: reset 0.74") << 2 << qint64(74) << false << "100"
                                   << "r" << true << false << "250"
                                   << "MB";
    QTest::newRow("-5") << 1 << qint64(74) << true << "250"
                        << "=-5" << false << true << "250"
                        << "MB";
    // One above the largest accepted amount; 65535, further down, is stored.
    QTest::newRow("65536") << 1 << qint64(74) << true << "250"
                           << "=65536" << false << true << "250"
                           << "MB";
    QTest::newRow("12ab") << 0 << qint64(74) << true << "250"
                          << "=12ab" << false << true << "250"
                          << "kB";
    QTest::newRow("65535") << 2 << qint64(74) << true << "250"
                           << "=65535" << true << true << "65535"
                           << "MB";
    // Switching off lifts the check, and the stored text is written back as it was, "-5" included.
    QTest::newRow("stored -5, switched off") << 1 << qint64(74) << true << "-5"
                                             << "u" << true << false << "-5"
                                             << "MB";
    // "=" alone empties the field, then "u" switches off. OK keeps the stored 99 instead of the
    // empty text.
    QTest::newRow("emptied, switched off") << 0 << qint64(74) << true << "99"
                                           << "= u" << true << false << "99"
                                           << "kB";
}

void TestDriveDialogs::freeSize()
{
    QFETCH(int, drive);
    QFETCH(qint64, vv);
    QFETCH(bool, storedUse);
    QFETCH(QString, storedAmount);
    QFETCH(QString, actions);
    QFETCH(bool, okEnabled);
    QFETCH(bool, use);
    QFETCH(QString, amount);
    QFETCH(QString, unit);
    GameSlot &g = App.Games[kGame];
    g.UseFreesize[std::size_t(drive)] = storedUse;
    g.Freesize[std::size_t(drive)] = storedAmount;
    const GameSlot before = g;

    auto *dialog = FreeSizeDialog::openFor(m_window, kGame, drive, vv);
    QVERIFY(dialog);
    QCOMPARE(App.Games[kGame], before);
    QCOMPARE(child<QLabel>(dialog, "ImgMntStatictext1")->text(), unit);
    QCOMPARE(child<QLineEdit>(dialog, "SizeEditfield")->text(), storedAmount);
    QCOMPARE(child<QLineEdit>(dialog, "SizeEditfield")->isEnabled(), storedUse);
    QCOMPARE(App.EditSetDefStrText, QStringLiteral("Set free size to default"));
    // As in driveSize(), setText() skips any validator, so this test covers the check behind OK;
    // what the keyboard can enter is left to freeSizeTyped().
    for (const QString &action : actions.split(u' ', Qt::SkipEmptyParts)) {
        if (action == QLatin1String("u"))
            child<QCheckBox>(dialog, "ImgMntCheckbox")->click();
        else if (action == QLatin1String("r"))
            click(dialog, "ResetFreesizeBtn");
        else
            child<QLineEdit>(dialog, "SizeEditfield")->setText(action.mid(1));
    }
    QCOMPARE(App.Games[kGame], before);
    QCOMPARE(child<QPushButton>(dialog, "ImgMntBtn0")->isEnabled(), okEnabled);
    // OK cannot be clicked in these rows, so the dialog is ended with Cancel and the slot must
    // equal the copy.
    if (!okEnabled) {
        finish(dialog, QStringLiteral("cancel"));
        QCOMPARE(App.Games[kGame], before);
        return;
    }
    finish(dialog, QStringLiteral("ok"));
    QCOMPARE(g.UseFreesize[std::size_t(drive)], use);
    QCOMPARE(g.Freesize[std::size_t(drive)], amount);
}

void TestDriveDialogs::freeSizeTyped_data()
{
    QTest::addColumn<bool>("storedUse");
    QTest::addColumn<QString>("keys"); // typed over the amount, then Return
    // Serves twice: as the text the field must show after typing and, where Return is accepted, as
    // the amount that must be stored.
    QTest::addColumn<QString>("shown"); // what the field shows then
    QTest::addColumn<bool>("stored"); // Return took it; otherwise OK waits with a word
    QTest::newRow("letters after digits") << true << "12ab"
                                          << "12" << true;
    // The field takes five digits and refuses the rest, leaving 99999. That is all digits but
    // above 65535, so Return must not store it and the dialog stays open.
    QTest::newRow("too many digits, then a letter") << true << "99999999a"
                                                    << "99999" << false;
    QTest::newRow("switched on, then typed") << false << "12ab"
                                             << "12" << true;
    // The minus is refused as it is typed and the 5 that follows is taken, so the result is 5 and
    // not an error.
    QTest::newRow("a minus") << true << "-5"
                             << "5" << true;
    QTest::newRow("the largest, then a letter") << true << "65535x"
                                                << "65535" << true;
}

// Whatever is typed, the field shows only an amount the sheet can store, and it never closes on
// another amount than the one it shows: a key that is no digit is refused as it is typed, and a
// number DOSBox cannot hold keeps OK back with a word saying what it takes.
void TestDriveDialogs::freeSizeTyped()
{
    QFETCH(bool, storedUse);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, stored);
    GameSlot &g = App.Games[kGame];
    g.UseFreesize[1] = storedUse;
    g.Freesize[1] = QStringLiteral("500");
    const GameSlot before = g;
    // A QPointer turns null when the dialog is deleted, which is what the wait near the end tests;
    // a plain pointer would be left dangling.
    QPointer<FreeSizeDialog> dialog = FreeSizeDialog::openFor(m_window, kGame, 1, 74);
    QVERIFY(dialog);
    // The field is disabled while the switch is off and would get no keys, so the switch comes
    // before the typing.
    if (!storedUse)
        child<QCheckBox>(dialog, "ImgMntCheckbox")->click();
    auto *amount = child<QLineEdit>(dialog, "SizeEditfield");
    QVERIFY(amount->isEnabled());
    // Selects the stored 500 so that typing replaces it; otherwise the new digits would be added
    // to the old ones.
    amount->selectAll();
    // Sends one key event per character, so each is accepted or refused as for a user, unlike the
    // setText() calls in freeSize().
    QTest::keyClicks(amount, keys);
    QCOMPARE(amount->text(), shown);
    QTest::keyClick(amount, Qt::Key_Return);
    if (!stored) {
        QVERIFY(dialog);
        QVERIFY(!child<QPushButton>(dialog, "ImgMntBtn0")->isEnabled());
        // Asks whether the hint would be visible within the dialog, whatever the state of the
        // dialog's own window.
        QVERIFY(child<QLabel>(dialog, "FreeSizeHint")->isVisibleTo(dialog));
        QVERIFY(!child<QLabel>(dialog, "FreeSizeHint")->text().isEmpty());
        finish(dialog, QStringLiteral("cancel"));
        QCOMPARE(App.Games[kGame], before);
        return;
    }
    QTRY_VERIFY(!dialog);
    QVERIFY(g.UseFreesize[1]);
    QCOMPARE(g.Freesize[1], shown);
}

void TestDriveDialogs::freeSizeFolderAndGate()
{
    GameSlot &g = App.Games[kGame];
    // Folder mounts on A:, C: and D:, the three drives the free-size dialog serves; the CD-ROM
    // drives have no free size, so openFor() must return null for drive 3.
    g.DrivesMntType = {1, 1, 1, 0, 0, 0};
    g.Drivepathes[0] = QStringLiteral("/games/floppy");
    g.Drivepathes[1] = QStringLiteral("/games/c");
    g.Drivepathes[2] = QStringLiteral("/games/d");
    g.Freesize = {QString(), QStringLiteral("20"), QString()};
    // Slot 0 gets a different folder for C:, so a dialog that read that slot instead of the game's
    // own would be caught.
    App.Games[0].Drivepathes[1] = QStringLiteral("/standard/c");
    // Each drive shows its own folder.
    for (int drive = 0; drive < 3; ++drive) {
        auto *dialog = FreeSizeDialog::openFor(m_window, kGame, drive, 74);
        QCOMPARE(child<QListWidget>(dialog, "ListBox1")->item(0)->text(),
                 g.Drivepathes[std::size_t(drive)]);
        finish(dialog, QStringLiteral("esc"));
    }
    QVERIFY(!FreeSizeDialog::openFor(m_window, kGame, 3, 74));
    // Versions 65 and 70 offer nothing but the reset; OK still stores, and fills empty amounts.
    for (const qint64 vv : {65, 70}) {
        // The round runs once for each version on C:, the one drive that starts with an amount,
        // 20; those of A: and D: are empty.
        auto *dialog = FreeSizeDialog::openFor(m_window, kGame, 1, vv);
        QVERIFY(!child<QCheckBox>(dialog, "ImgMntCheckbox")->isEnabled());
        QVERIFY(!child<QLineEdit>(dialog, "SizeEditfield")->isEnabled());
        QVERIFY(!child<QLabel>(dialog, "ImgMntSubtext1")->isEnabled());
        QVERIFY(child<QPushButton>(dialog, "ResetFreesizeBtn")->isEnabled());
        // An amount the version cannot change does not hold OK back.
        child<QLineEdit>(dialog, "SizeEditfield")->setText(QStringLiteral("-5"));
        QVERIFY(child<QPushButton>(dialog, "ImgMntBtn0")->isEnabled());
        click(dialog, "ResetFreesizeBtn");
        finish(dialog, QStringLiteral("ok"));
        // C: gets 105 from the reset, which also replaces the "-5" typed above. A: and D: were
        // empty and are filled by OK with their own defaults for these versions, 1440 and 105.
        const std::array<QString, 3> filled {"1440", "105", "105"};
        QCOMPARE(g.Freesize, filled);
        // Puts the two empty amounts back, or the second version would find them already filled
        // and prove nothing.
        g.Freesize = {QString(), QStringLiteral("20"), QString()};
    }
    // The Edit menu asks first.
    auto *dialog = FreeSizeDialog::openFor(m_window, kGame, 2, 74);
    // Working value that differs from the default, so the 250 expected below must come from the
    // accepted reset.
    child<QLineEdit>(dialog, "SizeEditfield")->setText(QStringLiteral("7"));
    QVERIFY(menuReset());
    auto *question = dialog->findChild<ui::ResetSettingsSheet *>();
    QVERIFY(question);
    question->accept();
    QCOMPARE(child<QLineEdit>(dialog, "SizeEditfield")->text(), QStringLiteral("250"));
    finish(dialog, QStringLiteral("cancel"));
    QCOMPARE(App.EditSetDefStrText, QStringLiteral("Set values to default"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included below for the slots to be found and linked.
MV_TEST_MAIN(TestDriveDialogs)

#include "tst_drivedialogs.moc"
