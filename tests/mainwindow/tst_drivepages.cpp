// The drive pages of the main window: showing a game stores nothing; each user's change stores
// its one value at once and marks the list unsaved; refused or cancelled choices store nothing.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTime>
#include <QToolButton>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/FileDialogs.h"
#include "common/ListNames.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "mainwindow/drives/DrivePageRules.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "mounting/DriveFolderChoice.h"
#include "platform/FileManager.h"
#include "platform/PathForms.h"
#include "windows/ContentViewerDialog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Slots below this one go by the NowSaveToolbox flag, and this one and those above it by
// GamesHasBeenSaved, as unsaved() reads them. It is therefore the first slot counted as a user's
// game, and setUpGames() gives it a title and a boot value before each row.
constexpr qint64 kGame = 15;
// An entry below kGame, so it counts as an included game and unsaved() reads NowSaveToolbox for
// it. The rows that need a Toolbox entry use slots 2 and 3.
constexpr qint64 kIncluded = 7;
using Page = mainwindow::FloppyCdDrivePage;
using HddPage = mainwindow::HardDiskDrivePage;

// The emulator a slot is shown with where the emulator does not matter to the case. Cases that
// turn on it build their own facts: Staging 82 for the overlay row, DbxApp with a build year for
// the empty-drive box, other DOSBox versions for notes and free sizes.
EmulatorFacts dosbox074()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
}

// Looks a widget up by its object name and its type together, among all descendants, hidden and
// disabled ones included. A name or type that does not match ends the whole run through qFatal
// with the name, rather than as a null pointer used later. The object names the pages give their
// controls are thus a contract with these cases: rename one there and it must be renamed here.
template<class Control> Control *control(QWidget *page, const QString &name)
{
    auto *found = page->findChild<Control *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Whether the file that keeps `slot` is marked as needing a save.
bool unsaved(qint64 slot)
{
    // The two flags have opposite senses: NowSaveToolbox is true while a save is due,
    // GamesHasBeenSaved is false then. For slot 7 the first is read as it is, for slot 15 the
    // second is negated.
    return slot < kGame ? App.NowSaveToolbox : !App.GamesHasBeenSaved;
}

// A file of `size` bytes that is what its name says: a sound file begins with its header, any
// other ends its first sector with a boot sector's mark, as a floppy does.
void writeFile(const QString &path, qint64 size = 1474560)
{
    // WriteOnly truncates, so a file of the same name left by an earlier row is replaced and not
    // appended to.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray head;
    if (path.endsWith(QLatin1String(".WAV"), Qt::CaseInsensitive)) {
        // The length is passed because the four zero bytes of the size field would otherwise end
        // the C string after RIFF.
        head = QByteArray("RIFF\0\0\0\0WAVE", 12);
    } else if (size >= 512) {
        // The mark takes the last two bytes of a 512-byte sector, offsets 510 and 511. A shorter
        // file has no room for it and gets an empty head, so the 10-byte programs of the drive C
        // cases are zero bytes throughout and are told by their names.
        head = QByteArray(512, '\0');
        head[510] = char(0x55);
        head[511] = char(0xAA);
    }
    file.write(head);
    // Brings the file from the length of its head to the size asked for; the bytes added are
    // zeros. With the default, 512 written bytes grow to 1474560, which is 2880 sectors.
    file.resize(size);
}

} // namespace

// The widget cases fill a slot of the global App, show a page on it, work its controls and read
// the slot and the save flags back; the others call the rule functions directly. Drive 0 is A:, 1
// and 2 are hard disks C: and D:, 3 to 5 the CD-ROM drives D: to F:. Arrays for one kind of drive
// count from its first: ImgMntHdd from drive 1, ImgMntCD, UsecdNmbr and cdlowlevel from drive 3.
// Mount type 0 is nothing, 1 a folder, 2 images.
class TestDrivePages : public QObject
{
    Q_OBJECT

private:
    // Absolute path of the folder that holds disk1.img to disk8.img and notes.img. A page that
    // stores it after a browse shortens the home part, to ~/floppies, while cases that assign it
    // to a slot keep it absolute.
    QString m_images;
    // Absolute path of a folder with blanks and mixed case in its name, so that titles, labels and
    // mount points made from it show what becomes of both.
    QString m_folder;
    // Answers the folder and file dialogs the pages open.
    std::unique_ptr<mvtest::FileDialogAnswers> m_dialogs;

    // Builds the state a row starts from. The App is reset first and the slots are made before
    // slotAt() hands out a reference to one. Files go under the test home; folders that exist are
    // not emptied, which is why cases with files of their own clear their folder themselves.
    void setUpGames()
    {
        resetAppForTesting();
        // Room for the slots used here, the highest of which is 16, the second game of the label
        // undo case.
        App.Games.resize(30);
        App.NumberOfGames = 20;
        GameSlot &game = slotAt(kGame);
        game.GameTitle = QStringLiteral("Alpha");
        // "n" is the value for no boot drive; otherwise the string is the drive's index as a
        // digit, "0" for A:, "2" for hard disk D:.
        game.ImgBoot = QStringLiteral("n");
        // Both lists begin as saved. The cases fill slot fields by plain assignment, which leaves
        // these flags alone, so a flag found changed afterwards was changed by a page.
        App.GamesHasBeenSaved = true;
        App.NowSaveToolbox = false;
        const QString home = mvtest::homePath();
        m_images = home + QStringLiteral("/floppies");
        m_folder = home + QStringLiteral("/Games/My Game Folder");
        QDir().mkpath(m_images);
        QDir().mkpath(m_folder);
        // Eight images are two more than the six a drive takes, so that a seventh tick can be
        // tried and refused.
        for (int i = 1; i <= 8; ++i)
            writeFile(m_images + QStringLiteral("/disk%1.img").arg(i));
        // A text file named as a floppy, which the floppy page does not offer.
        QFile notes(m_images + QStringLiteral("/notes.img"));
        // write() returns the number of bytes it took, and the text has 17. It is shorter than a
        // sector and so carries no boot sector's mark.
        if (!notes.open(QIODevice::WriteOnly) || notes.write("not a disk at all") != 17)
            qFatal("cannot write the notes");
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every data row, not once for each function, so a
    // row finds neither the slots nor the dialog answers another row left.
    void init()
    {
        setUpGames();
        m_dialogs = std::make_unique<mvtest::FileDialogAnswers>();
    }
    void cleanup()
    {
        // Checked here for every row, so that no case has to look at the refused dialogs itself.
        // It must come before the reset below, which deletes the object.
        QVERIFY(m_dialogs->refused.isEmpty());
        m_dialogs.reset();
        // A case's handler captures its local variables by reference and must not be called once
        // the case has returned. Clearing both here also covers a case that a failed check left
        // early, before its own clearing.
        platform::setRevealHandlerForTesting({});
        platform::setOpenHandlerForTesting({});
        // The base drive's name decides whether the first radio button of a built-in entry's drive
        // C is enabled. Two hard-disk cases set it, and later rows must not find it.
        App.BaseDrivecName.clear();
    }

    // Three rows hold a known mount type each. The last is out of range in every field, type 7,
    // boot value "x9" and number 12: showing must leave such values as they are, not put them
    // right.
    void showingEveryDriveStoresNothing_data()
    {
        QTest::addColumn<qint64>("mountType");
        QTest::addColumn<QString>("imgBoot");
        QTest::addColumn<qint64>("usecd");
        QTest::newRow("none") << qint64(0) << "n" << qint64(0);
        QTest::newRow("folder") << qint64(1) << "0" << qint64(2);
        QTest::newRow("images") << qint64(2) << "3" << qint64(1);
        QTest::newRow("bad values") << qint64(7) << "x9" << qint64(12);
    }
    // Fills the slot with values a page could be tempted to tidy, shows it on the floppy page and
    // on each CD-ROM drive in turn, and compares the slot with a copy. The comparison takes the
    // slot as a whole, so a write to a field not set here is noticed too.
    void showingEveryDriveStoresNothing()
    {
        QFETCH(qint64, mountType);
        QFETCH(QString, imgBoot);
        QFETCH(qint64, usecd);
        GameSlot &game = slotAt(kGame);
        for (auto &type : game.DrivesMntType)
            type = mountType;
        game.ImgBoot = imgBoot;
        // One number for each CD-ROM drive, index 0 being drive 3.
        game.UsecdNmbr = {usecd, usecd, usecd};
        // Fourteen characters, three more than a typed label keeps. Showing it may cut it on
        // screen but not in the slot.
        game.Drivelabels[0] = QStringLiteral("AVERYLONGLABEL");
        game.ImgMntPathname[0] = m_images;
        // A folder that does not exist, on CD-ROM drive D:. Finding no images there is no reason
        // to clear the stored path.
        game.ImgMntPathname[3] = mvtest::homePath() + QStringLiteral("/missing");
        game.ImgMntFloppy[0] = QStringLiteral("disk2.img");
        const GameSlot before = game;
        // Created after the slot is filled and before a page exists, so each signal counted was
        // caused by the pages.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        for (Page::Kind kind : {Page::Kind::Floppy, Page::Kind::CdRom}) {
            Page page(kind);
            page.show();
            page.showSlot(kGame, dosbox074());
            // showSlot() shows one drive of the page. The CD-ROM page has three, so each is asked
            // for to have its rows filled as well.
            if (kind == Page::Kind::CdRom) {
                for (int d = 3; d <= 5; ++d)
                    page.showDrive(d);
            }
        }
        QVERIFY(slotAt(kGame) == before);
        QCOMPARE(changed.count(), 0);
        // Looked at beside the comparison: storing a value equal to the old one would leave the
        // slot the same and still mark the list unsaved.
        QVERIFY(App.GamesHasBeenSaved);
    }

    // Clicks the tiles as a user does and follows the click to the slot, the inner page and the
    // save flag. The inner page's index is not the mount type: images are type 2 on page 1, a
    // folder is type 1 on page 0, and page 0 also serves a drive with nothing mounted.
    void tilesStoreTheMountType()
    {
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *pages = control<QStackedWidget>(&page, QStringLiteral("FloppyPgPnl"));
        QTest::mouseClick(control<QToolButton>(&page, QStringLiteral("DrvFloppyImgCanvas")),
                          Qt::LeftButton);
        QCOMPARE(slotAt(kGame).DrivesMntType[0], 2);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(!App.GamesHasBeenSaved);
        QTest::mouseClick(control<QToolButton>(&page, QStringLiteral("DrvFloppyFldrCanvas")),
                          Qt::LeftButton);
        QCOMPARE(slotAt(kGame).DrivesMntType[0], 1);
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(control<QLineEdit>(&page, QStringLiteral("DrvFloppyLabel"))->isVisible());
    }

    // Slot 7 is a built-in entry and gets no image tile on the floppy page. The same page object
    // is then given slot 15, which shows that the tile follows the slot shown and is not settled
    // when the page is made.
    void imageTileOnlyForTheUsersGames()
    {
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(7, dosbox074());
        QVERIFY(!control<QToolButton>(&page, QStringLiteral("DrvFloppyImgCanvas"))->isVisible());
        page.showSlot(kGame, dosbox074());
        QVERIFY(control<QToolButton>(&page, QStringLiteral("DrvFloppyImgCanvas"))->isVisible());
    }

    // A label keeps 11 units: of the letters A to N the field keeps A to K and drops L, M and N.
    // The line breaks and the tab that a paste brings along disappear and do not count.
    void labelsTypedAndPasted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("short") << "GAME"
                               << "GAME";
        QTest::newRow("pasted with breaks") << "GAME\r\n\t"
                                            << "GAME";
        QTest::newRow("14 characters") << "ABCDEFGHIJKLMN"
                                       << "ABCDEFGHIJK";
    }
    void labelsTypedAndPasted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // A folder is mounted so that the label field belongs to what the page shows; it is part
        // of the folder's rows.
        slotAt(kGame).DrivesMntType[0] = 1;
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *label = control<QLineEdit>(&page, QStringLiteral("DrvFloppyLabel"));
        label->setFocus();
        // insert() puts the whole text in at one step, breaks included, as a paste does. Separate
        // key presses would never bring a line feed or 14 characters at once.
        label->insert(typed);
        QCOMPARE(slotAt(kGame).Drivelabels[0], stored);
        // The field must show what was stored and not the longer text that was put in, or the user
        // would believe the whole of it was kept.
        QCOMPARE(label->text(), stored);
        QVERIFY(!App.GamesHasBeenSaved);
    }

    // The CD-ROM drives share the page's label field, whose steps to undo belong to the drive and
    // the game they were taken in: Ctrl+Z on another drive, or another game, whose label reads
    // the same brings none of them there, nor stores it.
    void labelUndoStaysWithItsDrive_data()
    {
        QTest::addColumn<bool>("anotherGame");
        QTest::newRow("another drive") << false;
        QTest::newRow("another game") << true;
    }
    void labelUndoStaysWithItsDrive()
    {
        QFETCH(bool, anotherGame);
        constexpr qint64 kOther = kGame + 1;
        // Both games get the same folders and types and keep their labels empty. The label field
        // then reads the same before and after the switch, so its text gives no sign that it now
        // belongs to something else, which is the situation in which old undo steps could survive.
        for (const qint64 slot : {kGame, kOther}) {
            GameSlot &game = slotAt(slot);
            for (auto &type : game.DrivesMntType)
                type = 1;
            for (auto &path : game.Drivepathes)
                path = m_folder;
        }
        Page page(Page::Kind::CdRom);
        page.show();
        // The focus and the key presses below are meant for a window that is on screen, so the
        // case waits until the window system has exposed it.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.showSlot(kGame, dosbox074());
        page.showDrive(3);
        auto *label = control<QLineEdit>(&page, QStringLiteral("DrvFloppyLabel"));
        QVERIFY(label->isEnabled());
        label->setFocus();
        // The X and the Backspace leave the field empty again but with steps behind it. An undo
        // that still reached them would bring the X back, and the empty text before the switch
        // makes that visible.
        QTest::keyClick(label, Qt::Key_X);
        QTest::keyClick(label, Qt::Key_Backspace);
        if (anotherGame)
            page.showSlot(kOther, dosbox074());
        else
            page.showDrive(4);
        QCOMPARE(label->text(), QString());
        // Sent after the switch. With the steps gone, Ctrl+Z has nothing to undo and the field
        // stays empty.
        QTest::keyClick(label, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(label->text(), QString());
        // Every label of both games is looked at: an X brought back could have been stored with
        // the drive it was typed for as well as with the one shown now.
        for (const qint64 slot : {kGame, kOther}) {
            for (const auto &stored : slotAt(slot).Drivelabels)
                QVERIFY(stored.isEmpty());
        }
    }

    // A drive with nothing mounted asks for the height of what it shows, not for the image
    // panel it hides: the page fits the window's reset size.
    void hiddenPanelsTakeNoHeight()
    {
        GameSlot &game = slotAt(kGame);
        Page page(Page::Kind::Floppy);
        // The width is the one heightForWidth() is asked about below, so both heights are measured
        // for the same layout.
        page.resize(400, 300);
        page.show();
        game.DrivesMntType[0] = 0;
        page.showSlot(kGame, dosbox074());
        QVERIFY(!control<QWidget>(&page, QStringLiteral("FloppyPgPnlImages"))->isVisible());
        // Measured while nothing is mounted and the image panel is hidden. The same page object is
        // measured again with images, so fonts and style are the same for both numbers.
        const int nothing = page.heightForWidth(400);
        game.DrivesMntType[0] = 2;
        game.ImgMntPathname[0] = m_images;
        page.showSlot(kGame, dosbox074());
        auto *images = control<QWidget>(&page, QStringLiteral("FloppyPgPnlImages"));
        QVERIFY(images->isVisible());
        const int withImages = page.heightForWidth(400);
        // Half the panel's own height is the margin, which avoids a number of pixels that fonts
        // would change. If the panel needs 200 px and the empty page 150, the page with images
        // must ask for more than 250. A hidden panel that still took its height would make the two
        // almost equal.
        QVERIFY2(nothing + images->heightForWidth(images->width()) / 2 < withImages,
                 qPrintable(QStringLiteral("with nothing mounted %1 px, with images %2 px")
                                .arg(nothing)
                                .arg(withImages)));
    }

    // Works the image list by the check state of its rows and reads the slot after each step:
    // names, count and type follow each tick at once, and the boot box depends on whether an image
    // is ticked.
    void ticksStoreTheImagesAndRefuseASeventh()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[0] = 2;
        game.ImgMntPathname[0] = m_images;
        // Collects the messages and questions the page raises, so that they can be counted. It is
        // made before the page and lives until the case ends.
        mvtest::RecordingSink sink;
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *list = control<QListWidget>(&page, QStringLiteral("DrvImgLb"));
        QCOMPARE(list->count(), 8); // every image of the folder, not only six, and no text file
        QVERIFY(list->findItems(QStringLiteral("notes.img"), Qt::MatchExactly).isEmpty());
        auto *boot = control<QCheckBox>(&page, QStringLiteral("ImgMntCheckboxFloppy"));
        // With no image ticked there is nothing to boot from, so the box is off until the first
        // tick below.
        QVERIFY(!boot->isEnabled());
        // The second row is ticked alone, and its name goes to index 0: stored names are packed
        // from the front and do not keep the row's number.
        list->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(game.ImgMntCount[0], 1);
        QCOMPARE(game.ImgMntFloppy[0], QStringLiteral("disk2.img"));
        QCOMPARE(game.ImgMntType[0], QStringLiteral("file"));
        QVERIFY(boot->isEnabled());
        for (int i = 2; i < 6; ++i)
            list->item(i)->setCheckState(Qt::Checked);
        // The first row is ticked last, after rows 1 to 5, and yet disk1.img comes to stand at
        // index 0 and disk6.img at index 5. The stored order is that of the list, not that of the
        // ticks.
        list->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(game.ImgMntCount[0], 6);
        QCOMPARE(game.ImgMntFloppy[0], QStringLiteral("disk1.img"));
        QCOMPARE(game.ImgMntFloppy[5], QStringLiteral("disk6.img"));
        QVERIFY(sink.messages.isEmpty());
        // The seventh image: count 6 is the limit, so the page gives one message, takes the tick
        // back and leaves the six stored names alone.
        list->item(7)->setCheckState(Qt::Checked);
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(list->item(7)->checkState(), Qt::Unchecked);
        QCOMPARE(game.ImgMntCount[0], 6);
        // The array's last element holds a name too: six images fill it to its end, which is why a
        // seventh has no place.
        QVERIFY(!game.ImgMntFloppy.end()[-1].isEmpty());

        // The box writes the index of drive A: as a digit, and the second click goes back to "n",
        // not to an empty string.
        QTest::mouseClick(boot, Qt::LeftButton);
        QCOMPARE(game.ImgBoot, QStringLiteral("0"));
        QTest::mouseClick(boot, Qt::LeftButton);
        QCOMPARE(game.ImgBoot, QStringLiteral("n"));
    }

    // The tracks a ticked cue sheet brings are listed beneath the images, a refused one with
    // its reason, and the list follows the ticks.
    void cueSheetTracksFollowTheTicks()
    {
        const QString cds = mvtest::homePath() + QStringLiteral("/cds");
        QDir().mkpath(cds);
        // OUT.BIN lies above the sheets' folder, where a track may not come from.
        for (const QString &path :
             {cds + QStringLiteral("/GAME.BIN"), cds + QStringLiteral("/TRACK02.WAV"),
              mvtest::homePath() + QStringLiteral("/OUT.BIN")})
            writeFile(path, 2352);
        // Writes a cue sheet into the CD folder from raw lines. The sheets name their tracks by
        // paths relative to themselves, which decides below whether a track is accepted.
        const auto sheet = [&cds](const QString &name, const QByteArray &lines) {
            QFile file(cds + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lines);
        };
        // Both tracks lie beside the sheet, so both are listed by name without a remark. The track
        // files are 2352 bytes long, one sector of the MODE1/2352 kind the sheet declares.
        sheet(QStringLiteral("GAME.CUE"),
              "FILE \"GAME.BIN\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
              "FILE \"TRACK02.WAV\" WAVE\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n");
        // The first track is fine and the second climbs out of the folder with "..". OUT.BIN does
        // exist there, so the refusal shown is about its place and not about a file not found.
        sheet(QStringLiteral("OUTSIDE.CUE"),
              "FILE \"GAME.BIN\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
              "FILE \"../OUT.BIN\" BINARY\n  TRACK 02 MODE1/2352\n    INDEX 01 00:00:00\n");
        // GAME.CUE is stored before the page is shown. Its tracks must be listed from the stored
        // choice alone, without a tick made by hand. ImgMntCD[0] belongs to drive 3.
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[3] = 2;
        game.ImgMntPathname[3] = cds;
        game.ImgMntType[3] = QStringLiteral("file");
        game.ImgMntCD[0][0] = QStringLiteral("GAME.CUE");
        game.ImgMntCount[3] = 1;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *tracks = control<QLabel>(&page, QStringLiteral("DrvImgCueTracksLabel"));
        QVERIFY(tracks->isVisible());
        QCOMPARE(tracks->text(), QStringLiteral("Tracks of GAME.CUE: GAME.BIN, TRACK02.WAV"));

        auto *list = control<QListWidget>(&page, QStringLiteral("DrvImgLb"));
        // Finds a row by its name, so the case does not depend on the order of the list. Anything
        // but exactly one match ends the run, since a tick on the wrong row would mislead the
        // checks after it.
        const auto row = [list](const QString &name) {
            const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
            if (found.size() != 1)
                qFatal("no row %s", qPrintable(name));
            return found.front();
        };
        // The second sheet is ticked before the first is unticked, so the note goes from one sheet
        // to two and back to one. What remains must be the tracks of OUTSIDE.CUE alone.
        row(QStringLiteral("OUTSIDE.CUE"))->setCheckState(Qt::Checked);
        row(QStringLiteral("GAME.CUE"))->setCheckState(Qt::Unchecked);
        QCOMPARE(tracks->text(),
                 QStringLiteral("Tracks of OUTSIDE.CUE: GAME.BIN, ../OUT.BIN (refused: not in the "
                                "sheet's own folder)"));
        // With no cue sheet ticked there are no tracks to tell, and the line is hidden, not left
        // with old text.
        row(QStringLiteral("OUTSIDE.CUE"))->setCheckState(Qt::Unchecked);
        QVERIFY(!tracks->isVisible());
    }

    // An image's name and the tracks its cue sheet names show as the program shows names; the
    // image ticked is stored by its name itself.
    void imageNamesThatHideCharacters_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("shown");
        // The names are given as UTF-16 literals with their characters written as codes, so the
        // invisible ones can be read in this table.
        const auto row = [](const char *what, const char16_t *stem, const char16_t *shown) {
            QTest::newRow(what) << QString::fromUtf16(stem) << QString::fromUtf16(shown);
        };
        // Drawn as it is, the override would turn the letters after it around, and "euc" would
        // read "cue".
        row("right-to-left override", u"GAME\u202Eeuc", u"GAME<U+202E>euc");
        row("zero-width blank", u"GA\u200BME", u"GA<U+200B>ME");
        // A control character is replaced by its one-character picture, U+241B for escape, while
        // the two rows above write the code out in angle brackets.
        row("escape", u"GA\x1b[5mME", u"GA\u241B[5mME");
        row("plain name", u"GAME", u"GAME");
    }
    // Makes an image and a cue sheet that names it, both with the row's stem, and reads the list,
    // the slot and the line of tracks. The written-out form belongs to the screen; the slot must
    // keep the true name, or the file could not be found again.
    void imageNamesThatHideCharacters()
    {
        QFETCH(QString, stem);
        QFETCH(QString, shown);
        const QString cds = mvtest::homePath() + QStringLiteral("/hiddencds");
        // Each row has other file names, so files left in the folder would add rows to the list.
        QDir(cds).removeRecursively();
        QDir().mkpath(cds);
        writeFile(cds + u'/' + stem + QStringLiteral(".BIN"), 2352);
        QFile sheet(cds + u'/' + stem + QStringLiteral(".CUE"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        // The track's name is written to the sheet in UTF-8, with the hidden character in it, so
        // it matches the file just made.
        sheet.write("FILE \"" + (stem + QStringLiteral(".BIN")).toUtf8()
                    + "\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
        sheet.close();
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[3] = 2;
        game.ImgMntPathname[3] = cds;
        game.ImgMntType[3] = QStringLiteral("file");
        game.ImgMntCD[0][0].clear();
        game.ImgMntCount[3] = 0;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *list = control<QListWidget>(&page, QStringLiteral("DrvImgLb"));
        QStringList rows;
        // Reads all rows before one is ticked. The folder holds two files, but one row is
        // expected: the track counts as part of its sheet.
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // The track its sheet names is no row of its own.
        QCOMPARE(rows, QStringList {shown + QStringLiteral(".CUE")});
        list->item(0)->setCheckState(Qt::Checked);
        // Compared with the stem itself. Had the text of the row been stored, the slot would hold
        // "GAME<U+202E>euc.CUE", which is no file of the folder.
        QCOMPARE(game.ImgMntCD[0][0].toString(), stem + QStringLiteral(".CUE"));
        QCOMPARE(control<QLabel>(&page, QStringLiteral("DrvImgCueTracksLabel"))->text(),
                 QStringLiteral("Tracks of %1.CUE: %1.BIN").arg(shown));
        game.ImgMntCD[0][0].clear();
        game.DrivesMntType[3] = 0;
        QDir(cds).removeRecursively();
    }

    // Images whose names are not UTF-8 are not offered (no run could name them), and the line
    // under the list tells them, for floppy and CD drives alike.
    void imageNamesNotUtf8AreTold_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("told"); // empty: the line is hidden
        // What a byte that is no UTF-8 becomes in the line shown: one replacement character, so
        // DISK, the byte 81 and .IMG are told as a name with a single U+FFFD in the middle.
        const QString r = QString(QChar::ReplacementCharacter);
        QTest::newRow("a floppy") << 0 << QByteArrayList {"DISK1.IMG", "DISK\x81.IMG"} << 1
                                  << QStringLiteral("DISK%1.IMG").arg(r);
        // A text would not be offered as a floppy whatever its name, so its name is not told
        // either: the line is about images that would have been listed.
        QTest::newRow("a text beside floppies")
            << 0 << QByteArrayList {"DISK1.IMG", "NOTE\x81.TXT"} << 1 << QString();
        // On a CD-ROM drive an image and a cue sheet are both told, in one line with a comma
        // between them, while the list itself stays empty.
        QTest::newRow("a CD and a cue sheet") << 3 << QByteArrayList {"CD\x81.ISO", "M\x81SIK.CUE"}
                                              << 0 << QStringLiteral("CD%1.ISO, M%1SIK.CUE").arg(r);
        // A name that begins with a dot is passed over in silence, neither listed nor told.
        QTest::newRow("hidden names") << 3 << QByteArrayList {".CD\x81.ISO"} << 0 << QString();
    }
    void imageNamesNotUtf8AreTold()
    {
        QFETCH(int, drive);
        QFETCH(QByteArrayList, files);
        QFETCH(int, rows);
        QFETCH(QString, told);
        const QString folder = mvtest::homePath() + QStringLiteral("/oddimages");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        // The folder's path as bytes, to which the names are joined as bytes. Through a QString
        // the byte 81 would not come back as itself, and the file made would have another name.
        const QByteArray raw = QFile::encodeName(folder) + '/';
        for (const QByteArray &name : files) {
            // Made with open(2), which takes the name byte for byte. O_EXCL lets a leftover file
            // of that name fail the case here and not confuse the counts later.
            const int fd = ::open((raw + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
            // Names that are UTF-8 can go through QFile and get the content of a floppy, which the
            // page asks for before it lists one. The others stay empty files, so being told does
            // not depend on what is in them.
            if (name.isValidUtf8())
                writeFile(QFile::decodeName(raw + name));
        }
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[drive] = 2;
        game.ImgMntPathname[drive] = folder;
        game.ImgMntType[drive] = QStringLiteral("fldr");
        Page page(drive == 0 ? Page::Kind::Floppy : Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        QCOMPARE(control<QListWidget>(&page, QStringLiteral("DrvImgLb"))->count(), rows);
        auto *line = page.findChild<QLabel *>(QStringLiteral("DrvImgNotListed"));
        QVERIFY(line);
        QCOMPARE(line->isVisible(), !told.isEmpty());
        // The line's wording is held to little: it must mention UTF-8, and what follows the last
        // colon and blank must be the names. The sentence before that can change without touching
        // the rows.
        if (!told.isEmpty()) {
            QVERIFY2(line->text().contains(u"(UTF-8)"), qPrintable(line->text()));
            QCOMPARE(line->text().section(QStringLiteral(": "), -1), told);
        }
        QVERIFY(App.GamesHasBeenSaved);
        // The files go first and by their bytes, because a folder that still holds an entry cannot
        // be removed.
        for (const QByteArray &name : files)
            ::unlink((raw + name).constData());
        game.DrivesMntType[drive] = 0;
        QDir(folder).removeRecursively();
    }

    // A cue sheet of Latin-1 naming its track by bytes that are not UTF-8: the note of its
    // tracks says why a run leaves it out, rather than that the track is missing.
    void cueTrackNamedNotUtf8IsTold()
    {
        const QString cds = mvtest::homePath() + QStringLiteral("/latincds");
        QDir(cds).removeRecursively();
        QVERIFY(QDir().mkpath(cds));
        // Written under a plain name and renamed by bytes below, since writeFile() takes a
        // QString, which cannot carry the single byte FC to the disk.
        writeFile(cds + QStringLiteral("/MUSIK.BIN"), 2352);
        const QByteArray raw = QFile::encodeName(cds) + '/';
        QCOMPARE(::rename((raw + "MUSIK.BIN").constData(), (raw + "M\xfcSIK.BIN").constData()), 0);
        QFile sheet(cds + QStringLiteral("/MUSIK.CUE"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        // The sheet holds the same byte FC as the renamed file, so the track it names does exist
        // in the folder. The note must therefore give the name as the reason, as the check below
        // spells out.
        sheet.write("FILE \"M\xfcSIK.BIN\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
        sheet.close();
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[3] = 2;
        game.ImgMntPathname[3] = cds;
        game.ImgMntType[3] = QStringLiteral("file");
        // The sheet's own name is plain, so it can be stored and shown as ticked; only the track
        // inside it is refused.
        game.ImgMntCD[0][0] = QStringLiteral("MUSIK.CUE");
        game.ImgMntCount[3] = 1;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        QCOMPARE(control<QLabel>(&page, QStringLiteral("DrvImgCueTracksLabel"))->text(),
                 QStringLiteral("Tracks of MUSIK.CUE: M\uFFFDSIK.BIN (refused: its name is not "
                                "UTF-8)"));
        ::unlink((raw + "M\xfcSIK.BIN").constData());
        game.ImgMntCD[0][0].clear();
        game.ImgMntCount[3] = 0;
        game.DrivesMntType[3] = 0;
        QDir(cds).removeRecursively();
    }

    // A chosen folder is stored without a message, a cancelled dialog changes nothing and says
    // nothing, and an application bundle, which the dialog can return as a folder, is refused with
    // one message.
    void folderBrowse_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("messages");
        QTest::newRow("accepted") << "folder" << true << 0;
        QTest::newRow("cancelled") << "" << false << 0;
        QTest::newRow("application bundle") << "bundle" << false << 1;
    }
    void folderBrowse()
    {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        QFETCH(int, messages);
        const QString home = mvtest::homePath();
        QDir().mkpath(home + QStringLiteral("/Tools.app"));
        // The rows carry keys because the _data function runs before init() has set the paths for
        // them. The key of the cancelled row is not in the table, so value() returns a null
        // string, which serves as the cancelled answer.
        const QHash<QString, QString> answers {
            {QStringLiteral("folder"), m_folder},
            {QStringLiteral("bundle"), home + QStringLiteral("/Tools.app")}};
        m_dialogs->answer(answers.value(answer));
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[3] = 1;
        game.Drivelabels[3] = QStringLiteral("GAMECD");
        mvtest::RecordingSink sink;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("DriveBrowseFldrBtn0")),
                          Qt::LeftButton);
        // The path is stored with the home folder shortened to "~", although the dialog answered
        // with the absolute one.
        QCOMPARE(game.Drivepathes[3], taken ? QStringLiteral("~/Games/My Game Folder") : QString());
        // The drive had a label, and choosing a folder leaves it. A drive C without one gets its
        // label from the folder's name, as usersDriveCFolderBrowse() shows.
        QCOMPARE(game.Drivelabels[3], QStringLiteral("GAMECD"));
        // The flag is the counterpart of the stored path: a refused or cancelled choice must not
        // mark the list either.
        QCOMPARE(App.GamesHasBeenSaved, !taken);
        QCOMPARE(sink.messages.size(), messages);
    }

    void ejectsConfirmedAndCancelled()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[0] = 2;
        game.ImgMntPathname[0] = m_images;
        game.ImgMntType[0] = QStringLiteral("file");
        game.ImgMntFloppy[0] = QStringLiteral("disk1.img");
        game.ImgMntCount[0] = 1;
        // Drive A: is the boot drive here, so that the confirmed eject has a boot choice to take
        // back.
        game.ImgBoot = QStringLiteral("0");
        mvtest::RecordingSink sink;
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *eject = control<QToolButton>(&page, QStringLiteral("EjectCanvasImgFloppy"));
        // Answers go by number: 1 turns the question down and 0 confirms it, as the state after
        // each click shows. The first click must ask and then change nothing.
        sink.answers = {1};
        QTest::mouseClick(eject, Qt::LeftButton);
        QCOMPARE(sink.questions.size(), 1);
        QCOMPARE(game.ImgMntPathname[0], m_images);
        QVERIFY(App.GamesHasBeenSaved);
        sink.answers = {0};
        QTest::mouseClick(eject, Qt::LeftButton);
        // A confirmed eject of images clears path and count, puts the mount type back to 0 and, as
        // the drive was to boot, the boot value to "n". Otherwise the game would boot from a drive
        // without an image.
        QVERIFY(game.ImgMntPathname[0].isEmpty());
        QCOMPARE(game.ImgMntCount[0], 0);
        QCOMPARE(game.DrivesMntType[0], 0);
        QCOMPARE(game.ImgBoot, QStringLiteral("n"));
    }

    void cdOptionsAndLetters()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[2] = 1; // hard disk D: in use
        // Hard disk D: takes the letter, so the first CD-ROM drive offered is E:, which is drive
        // 4. That is why the options below are read at index 1.
        game.Drivepathes[2] = m_folder;
        game.DrivesMntType[4] = 1;
        game.UsecdNmbr[1] = 7;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        QCOMPARE(page.drive(), 4);
        QVERIFY(!control<QAbstractButton>(&page, QStringLiteral("DrvLtrCDSegment0"))->isEnabled());
        auto *popup = control<QComboBox>(&page, QStringLiteral("DrvFldrCDPopup"));
        // The stored 7 is shown as it is. It stands as a row of its own below 2, which is why a
        // single Up key further down leads to 2 and stores that.
        QCOMPARE(popup->currentText(), QStringLiteral("7"));
        QVERIFY(App.GamesHasBeenSaved);
        // Ticked before the popup is used: without low-level access the popup is disabled and
        // would take no key.
        mvtest::click(&page, QStringLiteral("LowLevelCheckbox"));
        QVERIFY(game.cdlowlevel[1]);
        popup->setFocus();
        QTest::keyClick(popup, Qt::Key_Up);
        QCOMPARE(game.UsecdNmbr[1], 2);
        // Low-level access is on, yet the help button is off, because this page was given no
        // sheets to open. Compare usecdOnlyWithLowLevelAccess(), which calls setSheets().
        QVERIFY(!control<QPushButton>(&page, QStringLiteral("FldrCDBtn"))->isEnabled());
    }

    // The "-usecd" number, its caption and the help to find it count only with low-level access:
    // without it they are disabled and the number stays as stored.
    void usecdOnlyWithLowLevelAccess()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[3] = 1;
        game.UsecdNmbr[0] = 1;
        Page page(Page::Kind::CdRom);
        // The third callback belongs to the help button. Without it the button would stay disabled
        // even after the tick, and the loop over the three controls would fail for that reason.
        page.setSheets({}, {}, [](qint64, int) {});
        page.show();
        page.showSlot(kGame, dosbox074());
        // Caption, popup and help button are checked as one group, since they must go on and off
        // together.
        const QStringList numberControls
            = {QStringLiteral("DriveLabelFloppyFldr4"), QStringLiteral("DrvFldrCDPopup"),
               QStringLiteral("FldrCDBtn")};
        for (const QString &name : numberControls)
            QVERIFY2(!control<QWidget>(&page, name)->isEnabled(), qPrintable(name));
        auto *lowLevel = control<QCheckBox>(&page, QStringLiteral("LowLevelCheckbox"));
        QTest::mouseClick(lowLevel, Qt::LeftButton);
        for (const QString &name : numberControls)
            QVERIFY2(control<QWidget>(&page, name)->isEnabled(), qPrintable(name));
        // The second click takes the access away again. The controls go off while the stored 1
        // stays in the slot and in the popup, ready for the next tick.
        QTest::mouseClick(lowLevel, Qt::LeftButton);
        QVERIFY(!game.cdlowlevel[0]);
        QVERIFY(!control<QWidget>(&page, QStringLiteral("DrvFldrCDPopup"))->isEnabled());
        QCOMPARE(control<QComboBox>(&page, QStringLiteral("DrvFldrCDPopup"))->currentText(),
                 QStringLiteral("1"));
        QCOMPARE(game.UsecdNmbr[0], 1);
    }

    // The empty-drive box of a DOSBox-X application built outside 2016-2023: drive A: shows its
    // description in place of the first line; a CD-ROM drive shows the box alone, with its first
    // line.
    void emptyDriveOption_data()
    {
        QTest::addColumn<bool>("cd");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("description");
        // The years stand on both sides of both ends: 2015 and 2024 show the box, 2016 and 2023
        // are the first and last year without it. The description goes with the box on A: and is
        // never shown on a CD-ROM drive.
        QTest::newRow("A: 2024") << false << "2024" << true << true;
        QTest::newRow("A: 2015") << false << "2015" << true << true;
        QTest::newRow("A: 2023") << false << "2023" << false << false;
        QTest::newRow("CD 2024") << true << "2024" << true << false;
        QTest::newRow("CD 2015") << true << "2015" << true << false;
        QTest::newRow("CD 2016") << true << "2016" << false << false;
    }

    void emptyDriveOption()
    {
        QFETCH(bool, cd);
        QFETCH(QString, year);
        QFETCH(bool, box);
        QFETCH(bool, description);
        Page page(cd ? Page::Kind::CdRom : Page::Kind::Floppy);
        page.show();
        // The build year is the last argument and the one thing that differs between rows of the
        // same drive.
        page.showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DbxApp"), 83, {}, year));
        QCOMPARE(control<QCheckBox>(&page, QStringLiteral("DrvFloppyCb"))->isVisible(), box);
        QCOMPARE(control<QLabel>(&page, QStringLiteral("DrvFloppyDescrLabel"))->isVisible(),
                 description);
        // The first line and the description take the same place, so exactly one of them is
        // visible in each row.
        QCOMPARE(control<QLabel>(&page, QStringLiteral("DriveLabelFloppyFldr0"))->isVisible(),
                 !description);
    }

    void floppyCdCaptions()
    {
        // text() returns a caption whether or not its control is visible, so one slot with a
        // folder on drive 3 is enough for all three.
        slotAt(kGame).DrivesMntType[3] = 1;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        QCOMPARE(control<QCheckBox>(&page, QStringLiteral("LowLevelCheckbox"))->text(),
                 QStringLiteral("Low-Level SDL support,"));
        QCOMPARE(control<QPushButton>(&page, QStringLiteral("FldrCDBtn"))->text(),
                 QStringLiteral("Which number to choose?…"));
        QCOMPARE(control<QPushButton>(&page, QStringLiteral("DrvImgBtn1"))->text(),
                 QStringLiteral("File system…"));
    }

    // The image page's boot box, size button, multi-floppy note and folder button, by the
    // drive, the game's boot choice and the emulator.
    void imagePageRows_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<QString>("imgBoot");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<bool>("bootEnabled");
        QTest::addColumn<bool>("bootChecked");
        QTest::addColumn<bool>("sizeEnabled");
        QTest::addColumn<bool>("note");
        // Read across the rows: the box is enabled where no drive boots or this one does, it is
        // ticked where this one does, and the size button is on exactly where the box is not
        // ticked. The note appears on A: for versions 65, 73 and 74, not for 80, and not on a
        // CD-ROM drive.
        QTest::newRow("A: boots") << 0 << "0" << qint64(74) << true << true << false << true;
        QTest::newRow("C: boots") << 0 << "1" << qint64(74) << false << false << true << true;
        QTest::newRow("D: boots, on A:")
            << 0 << "3" << qint64(74) << false << false << true << true;
        QTest::newRow("no boot") << 0 << "n" << qint64(74) << true << false << true << true;
        QTest::newRow("0.65") << 0 << "n" << qint64(65) << true << false << true << true;
        QTest::newRow("0.73") << 0 << "n" << qint64(73) << true << false << true << true;
        QTest::newRow("a later version")
            << 0 << "n" << qint64(80) << true << false << true << false;
        // The boot value is the index 3 of this very drive, so the box is enabled and ticked,
        // whereas the same value on A: above locks the box.
        QTest::newRow("D: boots, on D:")
            << 3 << "3" << qint64(74) << true << true << false << false;
    }
    // Shows one stored image on A: or on CD-ROM drive D: and reads the controls of the image page,
    // then uses the folder button. Nothing but the stored values decides their state, as no
    // control is touched before they are read.
    void imagePageRows()
    {
        QFETCH(int, drive);
        QFETCH(QString, imgBoot);
        QFETCH(qint64, vv);
        QFETCH(bool, bootEnabled);
        QFETCH(bool, bootChecked);
        QFETCH(bool, sizeEnabled);
        QFETCH(bool, note);
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[std::size_t(drive)] = 2;
        game.ImgMntPathname[std::size_t(drive)] = m_images;
        game.ImgMntType[std::size_t(drive)] = QStringLiteral("file");
        // Floppy and CD images are kept in arrays of their own, the CD one with a first index for
        // the drive, so the same file name goes to one or the other.
        if (drive == 0)
            game.ImgMntFloppy[0] = QStringLiteral("disk1.img");
        else
            game.ImgMntCD[0][0] = QStringLiteral("disk1.img");
        game.ImgMntCount[std::size_t(drive)] = 1;
        game.ImgBoot = imgBoot;
        Page page(drive == 0 ? Page::Kind::Floppy : Page::Kind::CdRom);
        // The callbacks do nothing, since the case looks at whether the buttons are enabled and
        // presses none that opens a sheet. They are given before the slot is shown.
        page.setSheets([](qint64, int) {}, [](qint64, int) {}, [](qint64, int) {});
        page.show();
        page.showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), vv));
        QCOMPARE(page.drive(), drive);
        auto *boot = control<QCheckBox>(&page, QStringLiteral("ImgMntCheckboxFloppy"));
        QCOMPARE(boot->isEnabled(), bootEnabled);
        QCOMPARE(boot->isChecked(), bootChecked);
        QCOMPARE(control<QPushButton>(&page, QStringLiteral("DrvImgBtn0"))->isEnabled(),
                 sizeEnabled);
        QCOMPARE(control<QWidget>(&page, QStringLiteral("DriveLabelFloppyImgText1"))->isVisible(),
                 note);

        QStringList revealed;
        // Stands in for the file manager and returns true as if it had shown the folder. It writes
        // to a local list by reference and is taken out again right after the click.
        platform::setRevealHandlerForTesting([&](const QString &path) {
            revealed << path;
            return true;
        });
        auto *reveal = control<QPushButton>(&page, QStringLiteral("DrvImgActionBtn1"));
        QVERIFY(reveal->isVisible());
        QVERIFY(reveal->isEnabled());
        QTest::mouseClick(reveal, Qt::LeftButton);
        platform::setRevealHandlerForTesting({});
        // One call with the folder itself, so the button reveals where the images are and not a
        // single image.
        QCOMPARE(revealed, QStringList {m_images});
        QVERIFY(slotAt(kGame) == game);
        QVERIFY(App.GamesHasBeenSaved);
    }

    // Ticking the boot box of A: takes the -size button away at once; unticking gives it back.
    void bootBoxAndSizeButton()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[0] = 2;
        game.ImgMntPathname[0] = m_images;
        game.ImgMntFloppy[0] = QStringLiteral("disk1.img");
        game.ImgMntCount[0] = 1;
        // The size parameters are in use at first, so that the tick has something to take away.
        game.UseSizeParamsFldr[0] = true;
        Page page(Page::Kind::Floppy);
        page.setSheets([](qint64, int) {}, [](qint64, int) {}, [](qint64, int) {});
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *size = control<QPushButton>(&page, QStringLiteral("DrvImgBtn0"));
        auto *boot = control<QCheckBox>(&page, QStringLiteral("ImgMntCheckboxFloppy"));
        QVERIFY(size->isEnabled());
        QTest::mouseClick(boot, Qt::LeftButton);
        QCOMPARE(game.ImgBoot, QStringLiteral("0"));
        // The stored choice goes with the button. If it stayed, the parameters would remain set
        // while the button to change them is disabled.
        QVERIFY(!game.UseSizeParamsFldr[0]);
        QVERIFY(!size->isEnabled());
        QTest::mouseClick(boot, Qt::LeftButton);
        QCOMPARE(game.ImgBoot, QStringLiteral("n"));
        QVERIFY(size->isEnabled());
    }

    // The image folder is asked for with a title that says which drive it is for.
    void imageFolderTitles_data()
    {
        // A: is named by its letter in the title, a CD-ROM drive by its kind without one.
        QTest::addColumn<bool>("cd");
        QTest::addColumn<QString>("title");
        QTest::newRow("A:") << false << "Select a folder as Drive A:";
        QTest::newRow("CD-ROM") << true << "Select a folder as CD-ROM drive";
    }
    void imageFolderTitles()
    {
        QFETCH(bool, cd);
        QFETCH(QString, title);
        // The answer is laid ready before the click, because the dialog opens and is answered
        // during it.
        m_dialogs->answer(m_images);
        const int d = cd ? 3 : 0;
        slotAt(kGame).DrivesMntType[std::size_t(d)] = 2;
        Page page(cd ? Page::Kind::CdRom : Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("DriveBrowseImgBtn")),
                          Qt::LeftButton);
        // Compared as a list of one: the dialog was opened a single time, with this title.
        QCOMPARE(m_dialogs->titles, QStringList {title});
        QCOMPARE(slotAt(kGame).ImgMntPathname[std::size_t(d)], QStringLiteral("~/floppies"));
    }

    // A confirmed folder eject takes the folder's label with it; A: is a 1.44 MB floppy again.
    void folderEjects_data()
    {
        // The free size expected after the eject, which is the default of the drive's kind: 1440
        // for the floppy, 250 for the hard disk. The value is compared just for drives that
        // Freesize has an element for.
        QTest::addColumn<int>("drive");
        QTest::addColumn<QString>("freeSize");
        QTest::newRow("A:") << 0 << "1440";
        QTest::newRow("D: (CD-ROM)") << 3 << "";
        QTest::newRow("F: (CD-ROM)") << 5 << "";
        QTest::newRow("hard disk D:") << 2 << "250";
    }
    void folderEjects()
    {
        QFETCH(int, drive);
        QFETCH(QString, freeSize);
        GameSlot &game = slotAt(kGame);
        const auto d = std::size_t(drive);
        game.DrivesMntType[d] = 1;
        game.Drivepathes[d] = m_folder;
        game.Drivelabels[d] = QStringLiteral("GAMEDISK");
        game.ImgMntPathname[3] = m_images; // E: and F: are offered
        game.ImgMntPathname[4] = m_images;
        // 720 is neither default, so finding 1440 or 250 afterwards shows that the eject put the
        // value back and did not merely leave it.
        if (d < game.Freesize.size())
            game.Freesize[d] = QStringLiteral("720");
        mvtest::RecordingSink sink;
        sink.answers = {0};
        // Held by the base class, whose showSlot(), showDrive() and drive() both pages share, so
        // one course of steps serves floppy, CD-ROM and hard disk.
        std::unique_ptr<mainwindow::DrivePage> page;
        if (drive == 2)
            page = std::make_unique<HddPage>();
        else
            page = std::make_unique<Page>(drive == 0 ? Page::Kind::Floppy : Page::Kind::CdRom);
        page->show();
        page->showSlot(kGame, dosbox074());
        page->showDrive(drive);
        // showDrive() leaves the page where it is if the letter is not offered. This makes sure
        // the eject button below belongs to the row's drive.
        QCOMPARE(page->drive(), drive);
        const QString eject
            = drive == 2 ? QStringLiteral("EjectCanvasFldr2") : QStringLiteral("EjectCanvasFldr0");
        QTest::mouseClick(control<QToolButton>(page.get(), eject), Qt::LeftButton);
        QCOMPARE(sink.questions.size(), 1);
        QVERIFY(game.Drivepathes[d].isEmpty());
        QVERIFY(game.Drivelabels[d].isEmpty());
        // A folder eject keeps the mount type at 1: the drive still is a folder drive, only
        // without a folder. An image eject puts it to 0, as ejectsConfirmedAndCancelled() shows.
        QCOMPARE(game.DrivesMntType[d], 1);
        if (d < game.Freesize.size())
            QCOMPARE(game.Freesize[d], freeSize);
    }

    // A CD-ROM drive letter is offered after the first free one only while the drive before it
    // has an image folder; hard disk D: takes the letter D:.
    void cdLetters_data()
    {
        QTest::addColumn<bool>("hardDiskD");
        QTest::addColumn<bool>("imagesOnD");
        QTest::addColumn<bool>("imagesOnE");
        QTest::addColumn<QString>("offered");
        // Why the grey letters are grey, naming only those; the chosen letter is never among them.
        QTest::addColumn<QString>("why");
        const QString hardDisk = QStringLiteral("Letter D: is not free: drive D: is a hard disk.");
        const QString noImage
            = QStringLiteral("Not free until the CD drive just before mounts a disk image: ");
        // The list of letters is added at the end of this sentence, so the table shows which grey
        // letters each row names.
        QTest::newRow("nothing") << false << false << false << "D" << noImage + "E:, F:";
        QTest::newRow("images on D:") << false << true << false << "DE" << noImage + "F:";
        // Each letter depends on the drive just before it and not on the whole chain. Images on E:
        // open F: although E: itself is grey, as D: has none.
        QTest::newRow("images on E:") << false << false << true << "DF" << noImage + "E:";
        QTest::newRow("images on D: and E:") << false << true << true << "DEF" << QString();
        // With D: taken by the hard disk, E: is the first free letter and is offered without a
        // condition. F: still waits for images on E:. The two reasons are joined by a blank.
        QTest::newRow("hard disk D:")
            << true << false << false << "E" << hardDisk + ' ' + noImage + "F:";
        QTest::newRow("hard disk D:, images on E:") << true << false << true << "EF" << hardDisk;
    }
    void cdLetters()
    {
        QFETCH(bool, hardDiskD);
        QFETCH(bool, imagesOnD);
        QFETCH(bool, imagesOnE);
        QFETCH(QString, offered);
        QFETCH(QString, why);
        GameSlot &game = slotAt(kGame);
        if (hardDiskD) {
            game.DrivesMntType[2] = 1;
            game.Drivepathes[2] = m_folder;
        }
        // A folder on the drive before does not count.
        game.DrivesMntType[3] = 1;
        game.Drivepathes[3] = m_folder;
        if (imagesOnD)
            game.ImgMntPathname[3] = m_images;
        if (imagesOnE)
            game.ImgMntPathname[4] = m_images;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        QString shown;
        // Builds the offered letters as a string from the enabled buttons, 0 to 2 standing for D:
        // to F:. One comparison then covers all three.
        for (int c = 0; c < 3; ++c) {
            if (control<QAbstractButton>(&page, QStringLiteral("DrvLtrCDSegment%1").arg(c))
                    ->isEnabled())
                shown += QChar(u'D' + c);
        }
        QCOMPARE(shown, offered);
        // The button of the drive shown is the checked one. Segments count from 0 and CD-ROM
        // drives from 3, so drive 4 is segment 1.
        QVERIFY(control<QAbstractButton>(&page,
                                         QStringLiteral("DrvLtrCDSegment%1").arg(page.drive() - 3))
                    ->isChecked());
        // The page opens on the first free letter: drive 3, or 4 while the hard disk holds D:.
        QCOMPARE(page.drive(), hardDiskD ? 4 : 3);
        const auto *whyLine = control<QLabel>(&page, QStringLiteral("DrvLtrCDWhyLabel"));
        QCOMPARE(whyLine->isVisible(), !why.isEmpty());
        if (!why.isEmpty())
            QCOMPARE(whyLine->text(), why);
    }

    // Each drive page shows its own drive on the tiles: crossed out for no drive, its disk image
    // for images.
    void tilePictures()
    {
        // No slot is shown on these pages, so the pictures are those the tiles have from the
        // start.
        Page floppy(Page::Kind::Floppy);
        Page cd(Page::Kind::CdRom);
        HddPage hdd;
        // Renders the icon at 32 pixels and turns it into an image, because images can be compared
        // pixel by pixel and icons cannot.
        const auto picture = [](QWidget *page, const char *name) {
            return control<QToolButton>(page, QLatin1String(name))->icon().pixmap(32).toImage();
        };
        const QImage floppyNone = picture(&floppy, "DrvFloppyNoneCanvas");
        const QImage floppyImages = picture(&floppy, "DrvFloppyImgCanvas");
        QVERIFY(picture(&cd, "DrvFloppyNoneCanvas") != floppyNone);
        QVERIFY(picture(&cd, "DrvFloppyImgCanvas") != floppyImages);
        QVERIFY(picture(&hdd, "DrvHddNoneCanvas") != floppyNone);
        QVERIFY(picture(&hdd, "DrvHddImgCanvas") != floppyImages);
        QVERIFY(picture(&hdd, "DrvHddImgCanvas") != picture(&cd, "DrvFloppyImgCanvas"));
        // A missing icon would give a null image, which also differs from a real picture and would
        // let the comparisons above pass. So the images are checked to exist.
        for (QImage image : {floppyNone, floppyImages, picture(&cd, "DrvFloppyImgCanvas"),
                             picture(&hdd, "DrvHddImgCanvas")})
            QVERIFY(!image.isNull());
    }

    // --- The hard-disk page ---

    void showingEveryHardDiskStoresNothing_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<qint64>("mountType");
        QTest::addColumn<qint64>("source");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("imgBoot");
        // The rows cover both kinds of list and values outside their ranges: type 7 and 9, choice
        // 2 and -3, level -1 and 5, boot value "x9". None may be corrected by being shown.
        QTest::newRow("user's game, none") << kGame << qint64(0) << qint64(0) << qint64(0) << "n";
        QTest::newRow("user's game, folder") << kGame << qint64(1) << qint64(1) << qint64(1) << "1";
        QTest::newRow("user's game, image") << kGame << qint64(2) << qint64(0) << qint64(2) << "2";
        QTest::newRow("user's game, bad values")
            << kGame << qint64(7) << qint64(2) << qint64(-1) << "x9";
        QTest::newRow("user's game, level 5")
            << kGame << qint64(1) << qint64(0) << qint64(5) << "0";
        QTest::newRow("included game, folder")
            << kIncluded << qint64(1) << qint64(1) << qint64(0) << "n";
        QTest::newRow("included game, image")
            << kIncluded << qint64(2) << qint64(0) << qint64(0) << "1";
        QTest::newRow("Toolbox, bad values")
            << qint64(2) << qint64(9) << qint64(-3) << qint64(0) << "7";
    }
    // The hard-disk counterpart of showingEveryDriveStoresNothing(), for several slots and two
    // emulators. The fields are filled with forms the page would write differently, the slot is
    // copied, and the page is led from drive to drive and to another game.
    void showingEveryHardDiskStoresNothing()
    {
        QFETCH(qint64, slot);
        QFETCH(qint64, mountType);
        QFETCH(qint64, source);
        QFETCH(qint64, level);
        QFETCH(QString, imgBoot);
        const QString home = mvtest::homePath();
        QDir().mkpath(home + QStringLiteral("/DOS/GAMES/PINBALL"));
        // The folder holds one real program, while the slot names another that is not there. A
        // page that filled its popup and stored the first entry would change the slot.
        writeFile(home + QStringLiteral("/DOS/GAMES/PINBALL/PINBALL.EXE"), 10);
        App.BaseDrivecName = QStringLiteral("dosbase");
        GameSlot &game = slotAt(slot);
        game.DrivesMntType[1] = mountType;
        game.DrivesMntType[2] = mountType;
        game.MntFldrOrFileAsDriveC = source;
        game.Mntnumber = level;
        game.ImgBoot = imgBoot;
        // What showing used to write back: a path that differs from the base drive's name, level
        // names with slashes, a program the popup's refill would replace, a long label.
        game.PathToGameFldr = QStringLiteral("~/DOS/GAMES/PINBALL");
        game.Drivepathes[1] = QStringLiteral("~/DOS/GAMES/PINBALL");
        game.Mntpath[0] = QStringLiteral("/PINBALL/");
        game.GameExefile = QStringLiteral("GONE.EXE");
        game.Drivelabels[1] = QStringLiteral("AVERYLONGLABEL");
        game.Drivepathes[2] = QStringLiteral("/nowhere/d");
        // The doubled slash and the colon are odd on purpose: a page that normalised the path and
        // stored it would be noticed.
        game.ImgMntPathname[1] = QStringLiteral("~//hdd:images");
        game.ImgMntHdd[0] = QStringLiteral("c.img");
        game.ImgMntPathname[2] = home + QStringLiteral("/hdd");
        game.ImgMntHdd[1] = QStringLiteral("d.img");
        const GameSlot before = game;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        mvtest::RecordingSink sink;
        // DOSBox 0.74 gives the overlay row no input and Staging does, so the rows of drive C are
        // filled in both forms.
        for (const EmulatorFacts &facts :
             {dosbox074(),
              mvtest::emulatorFacts(QStringLiteral("Staging"), 82, QStringLiteral("Staging"),
                                    QStringLiteral("2022"))}) {
            HddPage page;
            page.show();
            // To D:, back to C: and on to slot 15: leaving a drive or a slot must store as little
            // as showing it, and a field that commits when it is replaced would do so here.
            page.showSlot(slot, facts);
            page.showDrive(2);
            page.showDrive(1);
            page.showSlot(kGame, facts);
        }
        QVERIFY(slotAt(slot) == before);
        QCOMPARE(changed.count(), 0);
        // Both flags are read whatever the row's slot, as a page might mark the wrong list.
        QVERIFY(App.GamesHasBeenSaved);
        QVERIFY(!App.NowSaveToolbox);
        QVERIFY(sink.messages.isEmpty());
    }

    // The inner page, its enabling and the image tile for each list, drive and mount type.
    void hardDiskInnerPages_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<int>("drive");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("imageTile");
        // The inner pages are 0 for a folder on D:, 1 for an image, 2 for drive C of the built-in
        // lists and 3 for drive C of a user's game. With nothing mounted the folder's page stays
        // but is disabled. The image tile appears for D: of a user's game alone.
        QTest::newRow("user C none") << kGame << 1 << qint64(0) << 3 << false << false;
        QTest::newRow("user C folder") << kGame << 1 << qint64(1) << 3 << true << false;
        QTest::newRow("user C image") << kGame << 1 << qint64(2) << 1 << true << false;
        QTest::newRow("user D none") << kGame << 2 << qint64(0) << 0 << false << true;
        QTest::newRow("user D folder") << kGame << 2 << qint64(1) << 0 << true << true;
        QTest::newRow("user D image") << kGame << 2 << qint64(2) << 1 << true << true;
        QTest::newRow("included C none") << kIncluded << 1 << qint64(0) << 2 << false << false;
        QTest::newRow("included C folder") << kIncluded << 1 << qint64(1) << 2 << true << false;
        QTest::newRow("included C image") << kIncluded << 1 << qint64(2) << 1 << true << false;
        QTest::newRow("Toolbox D none") << qint64(3) << 2 << qint64(0) << 0 << false << false;
        QTest::newRow("Toolbox D folder") << qint64(3) << 2 << qint64(1) << 0 << true << false;
        QTest::newRow("Toolbox D image") << qint64(3) << 2 << qint64(2) << 1 << true << false;
        // An unknown mount type is treated as nothing mounted: the folder's page, disabled.
        QTest::newRow("user C type 5") << kGame << 1 << qint64(5) << 3 << false << false;
    }
    void hardDiskInnerPages()
    {
        QFETCH(qint64, slot);
        QFETCH(int, drive);
        QFETCH(qint64, type);
        QFETCH(int, page);
        QFETCH(bool, enabled);
        QFETCH(bool, imageTile);
        slotAt(slot).DrivesMntType[std::size_t(drive)] = type;
        // Named so because `page` is the column with the expected index in this case.
        HddPage shown;
        shown.show();
        shown.showSlot(slot, dosbox074());
        shown.showDrive(drive);
        auto *pages = control<QStackedWidget>(&shown, QStringLiteral("HddPgPnl"));
        QCOMPARE(pages->currentIndex(), page);
        QCOMPARE(pages->isEnabled(), enabled);
        QCOMPARE(control<QToolButton>(&shown, QStringLiteral("DrvHddImgCanvas"))->isVisible(),
                 imageTile);
        // The rule function is asked for the same index the widget shows. Checking both against
        // one row keeps the page and its rule from drifting apart.
        QCOMPARE(mainwindow::hardDiskInnerPage(drive, type, mainwindow::listOfSlot(slot)), page);
    }

    // The pages that choose among drive letters put the letters alike: left of the tiles of the
    // kind of drive, at their top.
    void driveLettersStandLeftOfTheTiles_data()
    {
        QTest::addColumn<bool>("hardDisk");
        QTest::newRow("hard disk") << true;
        QTest::newRow("CD-ROM") << false;
    }
    void driveLettersStandLeftOfTheTiles()
    {
        QFETCH(bool, hardDisk);
        std::unique_ptr<QWidget> page;
        if (hardDisk)
            page = std::make_unique<HddPage>();
        else
            page = std::make_unique<Page>(Page::Kind::CdRom);
        page->show();
        // The pointer is held as a QWidget, which has no showSlot(), so it is cast to the base
        // class that both pages share.
        static_cast<mainwindow::DrivePage *>(page.get())->showSlot(kGame, dosbox074());
        // Positions are read below, and they are settled once the window has been laid out and
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        const QWidget *letters = control<QWidget>(page.get(),
                                                  hardDisk ? QStringLiteral("DrvLtrHDDSegment")
                                                           : QStringLiteral("DrvLtrCDSegment"));
        const QWidget *tiles = control<QWidget>(page.get(),
                                                hardDisk ? QStringLiteral("DrvHddTiles")
                                                         : QStringLiteral("DrvFloppyTiles"));
        // Both rectangles are mapped into the page's own coordinates, as the two widgets may have
        // different parents and their own positions could not be compared.
        const QRect l(letters->mapTo(page.get(), QPoint(0, 0)), letters->size());
        const QRect t(tiles->mapTo(page.get(), QPoint(0, 0)), tiles->size());
        // QRect::right() is the last column inside the rectangle. Letters that start at 10 and are
        // 60 wide end at 69, so tiles from 70 on pass: the two may touch but not overlap.
        QVERIFY2(l.right() < t.left(),
                 qPrintable(QStringLiteral("letters end at %1, tiles begin at %2")
                                .arg(l.right())
                                .arg(t.left())));
        QCOMPARE(l.top(), t.top());
    }

    void hardDiskTilesAndDriveChoice()
    {
        GameSlot &game = slotAt(kGame);
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        QCOMPARE(page.drive(), 1);
        // Segment 1 is D:, drive 2: the hard-disk letters count from 0 and the drives from 1.
        QTest::mouseClick(control<QAbstractButton>(&page, QStringLiteral("DrvLtrHDDSegment1")),
                          Qt::LeftButton);
        QCOMPARE(page.drive(), 2);
        QVERIFY(App.GamesHasBeenSaved); // choosing the drive shown stores nothing
        QTest::mouseClick(control<QToolButton>(&page, QStringLiteral("DrvHddImgCanvas")),
                          Qt::LeftButton);
        QCOMPARE(game.DrivesMntType[2], 2);
        QCOMPARE(control<QStackedWidget>(&page, QStringLiteral("HddPgPnl"))->currentIndex(), 1);
        QVERIFY(!App.GamesHasBeenSaved);

        // A CD-ROM drive D: takes the letter: the page shows C: and D: cannot be chosen.
        game.DrivesMntType[2] = 0;
        game.DrivesMntType[3] = 1;
        // The page was showing D:, which is no longer free, so showing the slot again has to move
        // it back to C:.
        page.showSlot(kGame, dosbox074());
        QCOMPARE(page.drive(), 1);
        auto *d = control<QAbstractButton>(&page, QStringLiteral("DrvLtrHDDSegment1"));
        QVERIFY(!d->isEnabled());
        // Asking for a drive whose letter is taken does nothing: the page stays on C:.
        page.showDrive(2);
        QCOMPARE(page.drive(), 1);
    }

    void hardDiskLabelsTypedAndPasted_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<int>("drive");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The three fields are different widgets: the label of D:, that of drive C for the
        // built-in lists and that of drive C for a user's game. Each must clean and cut the text
        // in the same way.
        QTest::newRow("D: pasted with breaks") << "DrvHddLabel" << kGame << 2 << "GAME\r\n\t"
                                               << "GAME";
        QTest::newRow("D: 14 characters") << "DrvHddLabel" << kGame << 2 << "ABCDEFGHIJKLMN"
                                          << "ABCDEFGHIJK";
        QTest::newRow("lists C: pasted") << "DrvCLabel" << kIncluded << 1 << "GAME\r\n\t"
                                         << "GAME";
        QTest::newRow("game C: 14 characters")
            << "DriveFieldExeFldr2" << kGame << 1 << "ABCDEFGHIJKLMN"
            << "ABCDEFGHIJK";
    }
    void hardDiskLabelsTypedAndPasted()
    {
        QFETCH(QString, field);
        QFETCH(qint64, slot);
        QFETCH(int, drive);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // A folder is mounted, as the inner page is disabled without one and the label field with
        // it.
        slotAt(slot).DrivesMntType[std::size_t(drive)] = 1;
        HddPage page;
        page.show();
        page.showSlot(slot, dosbox074());
        page.showDrive(drive);
        auto *label = control<QLineEdit>(&page, field);
        label->setFocus();
        label->insert(typed);
        QCOMPARE(slotAt(slot).Drivelabels[std::size_t(drive)], stored);
        QCOMPARE(label->text(), stored);
        // Cleaning rewrites the text of the field. The cursor must stand at the end of the stored
        // text afterwards, after 4 or 11 characters, or the next letter typed would land in the
        // middle.
        QCOMPARE(label->cursorPosition(), int(stored.size()));
        // The row's slot decides which of the two flags is read, since the field of an included
        // game marks the other list.
        QVERIFY(unsaved(slot));
    }

    void hardDiskImageBrowse_data()
    {
        // Each refusal has one reason of its own: the size of a floppy, a double quote in the
        // folder's name, content that is no disk. Each gives one message, and a cancelled dialog
        // gives none.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("messages");
        QTest::newRow("accepted") << "big" << true << 0;
        QTest::newRow("cancelled") << "" << false << 0;
        QTest::newRow("floppy-sized image") << "small" << false << 1;
        QTest::newRow("double quote in the path") << "quote" << false << 1;
        QTest::newRow("a letter named as a hard disk") << "letter" << false << 1;
    }
    void hardDiskImageBrowse()
    {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        QFETCH(int, messages);
        const QString home = mvtest::homePath();
        QDir().mkpath(home + QStringLiteral("/hdd/say \"hi\""));
        writeFile(home + QStringLiteral("/hdd/d.img"), 10 * 1024 * 1024);
        writeFile(home + QStringLiteral("/hdd/small.img"), 1474560);
        writeFile(home + QStringLiteral("/hdd/say \"hi\"/d.img"), 10 * 1024 * 1024);
        {
            // The block closes the file before the page opens it, so all of its bytes are on the
            // disk by then.
            QFile letter(home + QStringLiteral("/hdd/letter.img"));
            QVERIFY(letter.open(QIODevice::WriteOnly));
            // Ten bytes 400000 times make 4000000, well above the 1474560 of the floppy-sized row.
            // It is therefore the text inside and not the size that gets this file refused.
            QVERIFY(letter.write(QByteArray("Dear Ann, ").repeated(400000)) == 4000000);
        }
        const QHash<QString, QString> answers {
            {QStringLiteral("letter"), home + QStringLiteral("/hdd/letter.img")},
            {QStringLiteral("big"), home + QStringLiteral("/hdd/d.img")},
            {QStringLiteral("small"), home + QStringLiteral("/hdd/small.img")},
            {QStringLiteral("quote"), home + QStringLiteral("/hdd/say \"hi\"/d.img")}};
        m_dialogs->answer(answers.value(answer));
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[2] = 2;
        game.ImgBoot = QStringLiteral("0"); // A: boots; a cancelled choice keeps it
        mvtest::RecordingSink sink;
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        page.showDrive(2);
        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("BrowseHddImgBtn")),
                          Qt::LeftButton);
        QCOMPARE(sink.messages.size(), messages);
        QCOMPARE(game.ImgBoot, QStringLiteral("0"));
        QCOMPARE(App.GamesHasBeenSaved, !taken);
        // One chosen file is stored in two fields: the folder with its closing slash and the name
        // by itself. The name of hard disk D: is at index 1, as C: has index 0, while path, type
        // and count use the drive's index 2.
        QCOMPARE(game.ImgMntPathname[2], taken ? QStringLiteral("~/hdd/") : QString());
        QCOMPARE(game.ImgMntHdd[1], taken ? QStringLiteral("d.img") : QString());
        QCOMPARE(game.ImgMntType[2], taken ? QStringLiteral("file") : QString());
        QCOMPARE(game.ImgMntCount[2], taken ? 1 : 0);
        QCOMPARE(control<QLineEdit>(&page, QStringLiteral("DriveFieldHddimg"))->text(),
                 taken ? QStringLiteral("~/hdd/d.img") : QString());
        // Another drive boots: the box is not offered.
        QVERIFY(!control<QCheckBox>(&page, QStringLiteral("ImgMntCheckboxHdd"))->isEnabled());
    }

    void hardDiskBootAndEject()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[2] = 2;
        // The folder is stored without its closing slash here, and the field must still show one
        // between folder and name.
        game.ImgMntPathname[2] = QStringLiteral("~/hdd");
        game.ImgMntHdd[1] = QStringLiteral("d.img");
        game.ImgMntType[2] = QStringLiteral("file");
        game.ImgMntCount[2] = 1;
        game.UseSizeParamsFldr[2] = true;
        mvtest::RecordingSink sink;
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        page.showDrive(2);
        QCOMPARE(control<QLineEdit>(&page, QStringLiteral("DriveFieldHddimg"))->text(),
                 QStringLiteral("~/hdd/d.img"));
        auto *boot = control<QCheckBox>(&page, QStringLiteral("ImgMntCheckboxHdd"));
        QVERIFY(boot->isEnabled());
        QVERIFY(!boot->isChecked());
        QTest::mouseClick(boot, Qt::LeftButton);
        QCOMPARE(game.ImgBoot, QStringLiteral("2"));
        // As on the floppy page, a drive that boots has no size parameters, so ticking the box
        // clears the stored choice.
        QVERIFY(!game.UseSizeParamsFldr[2]);
        QTest::mouseClick(boot, Qt::LeftButton);
        QCOMPARE(game.ImgBoot, QStringLiteral("n"));
        // The third click leaves the drive as the boot drive, so that the confirmed eject below
        // has that to undo.
        QTest::mouseClick(boot, Qt::LeftButton);

        auto *eject = control<QToolButton>(&page, QStringLiteral("EjectCanvasImgHdd"));
        // The clicks on the box marked the list unsaved. The flag is set back so that a cancelled
        // eject can be seen to leave it alone.
        App.GamesHasBeenSaved = true;
        sink.answers = {1};
        QTest::mouseClick(eject, Qt::LeftButton);
        QCOMPARE(sink.questions.size(), 1);
        QCOMPARE(game.ImgMntHdd[1], QStringLiteral("d.img"));
        QVERIFY(App.GamesHasBeenSaved);
        sink.answers = {0};
        QTest::mouseClick(eject, Qt::LeftButton);
        // All that describes the image goes at once: folder, name, type and count, then the mount
        // type and the boot value. The page falls back to the folder's page of D:, index 0.
        QVERIFY(game.ImgMntPathname[2].isEmpty());
        QVERIFY(game.ImgMntHdd[1].isEmpty());
        QVERIFY(game.ImgMntType[2].isEmpty());
        QCOMPARE(game.ImgMntCount[2], 0);
        QCOMPARE(game.DrivesMntType[2], 0);
        QCOMPARE(game.ImgBoot, QStringLiteral("n"));
        QCOMPARE(control<QStackedWidget>(&page, QStringLiteral("HddPgPnl"))->currentIndex(), 0);
    }

    void hardDiskImageRowStates_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("imgBoot");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("bootEnabled");
        QTest::addColumn<bool>("bootChecked");
        QTest::addColumn<bool>("fileSystem");
        // Besides the field's text, the rows follow two rules: the box is enabled with an image
        // unless another drive boots, and the file system button is on with an image unless this
        // drive boots.
        QTest::newRow("no image") << ""
                                  << ""
                                  << "n"
                                  << "" << false << false << false;
        QTest::newRow("image without boot") << "~/hdd/"
                                            << "d.img"
                                            << "n"
                                            << "~/hdd/d.img" << true << false << true;
        QTest::newRow("folder without slash") << "~/hdd"
                                              << "d.img"
                                              << "n"
                                              << "~/hdd/d.img" << true << false << true;
        QTest::newRow("boot from this drive") << "~/hdd/"
                                              << "d.img"
                                              << "2"
                                              << "~/hdd/d.img" << true << true << false;
        QTest::newRow("boot from A:") << "~/hdd/"
                                      << "d.img"
                                      << "0"
                                      << "~/hdd/d.img" << false << false << true;
        // "x" names no drive and counts as no boot drive, so the box is offered and unticked.
        QTest::newRow("boot value no drive") << "~/hdd/"
                                             << "d.img"
                                             << "x"
                                             << "~/hdd/d.img" << true << false << true;
        // A folder without a file name is no image. Box and button are off although the boot value
        // names this drive, while the eject stays possible because a folder is stored.
        QTest::newRow("folder without name") << "~/hdd/"
                                             << ""
                                             << "2"
                                             << "~/hdd/" << false << false << false;
    }
    void hardDiskImageRowStates()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, imgBoot);
        QFETCH(QString, field);
        QFETCH(bool, bootEnabled);
        QFETCH(bool, bootChecked);
        QFETCH(bool, fileSystem);
        // A slot of its own and no page: hardDiskImageState() works from the slot and the drive it
        // is given, so the App is not involved.
        GameSlot game;
        game.DrivesMntType[2] = 2;
        game.ImgMntPathname[2] = folder;
        game.ImgMntHdd[1] = name;
        game.ImgBoot = imgBoot;
        const auto state = mainwindow::hardDiskImageState(game, 2);
        QCOMPARE(state.field, field);
        // Eject goes by the folder alone and not by the name, so a half-filled entry can still be
        // cleared.
        QCOMPARE(state.eject, !folder.isEmpty());
        QCOMPARE(state.bootEnabled, bootEnabled);
        QCOMPARE(state.bootChecked, bootChecked);
        QCOMPARE(state.fileSystemButton, fileSystem);
    }

    // Drive C of a user's game after a fill: which controls take input.
    void usersDriveCStates_data()
    {
        QTest::addColumn<qint64>("choice");
        QTest::addColumn<bool>("program");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("levelRow");
        QTest::addColumn<bool>("ownOffered");
        QTest::addColumn<bool>("ownField");
        // A folder of its own is offered while the game has no program. Its field and eject need
        // that choice as well, so with a program stored they are off even where the choice is 1.
        QTest::newRow("mount point, program") << qint64(0) << true << 0 << true << false << false;
        QTest::newRow("mount point, no program")
            << qint64(0) << false << 0 << true << true << false;
        QTest::newRow("own folder, program") << qint64(1) << true << 1 << false << false << false;
        QTest::newRow("own folder, no program") << qint64(1) << false << 1 << false << true << true;
        // A choice that is neither 0 nor 1 ticks no radio button, -1, and otherwise behaves as the
        // mount point does.
        QTest::newRow("other choice") << qint64(2) << false << -1 << true << true << false;
    }
    void usersDriveCStates()
    {
        QFETCH(qint64, choice);
        QFETCH(bool, program);
        QFETCH(int, shown);
        QFETCH(bool, levelRow);
        QFETCH(bool, ownOffered);
        QFETCH(bool, ownField);
        GameSlot game;
        // Every folder field is filled, so a control that is off is off by the rule and not
        // because there is nothing to eject.
        game.MntFldrOrFileAsDriveC = choice;
        game.DrivesMntType[1] = 1;
        game.Drivepathes[1] = QStringLiteral("~/DOS/Own");
        game.DrivesOverlay[1] = QStringLiteral("~/DOS/Overlay");
        game.GameExefile = program ? QStringLiteral("GAME.EXE") : QString();
        const auto state = mainwindow::usersDriveCState(game, dosbox074());
        QCOMPARE(state.choice, shown);
        QCOMPARE(state.levelRow, levelRow);
        QCOMPARE(state.ownFolderOffered, ownOffered);
        QCOMPARE(state.ownFolderField, ownField);
        QCOMPARE(state.ownFolderEject, ownField);
        // The overlay folder is stored and still gets no row in 0.74. The same slot gets both row
        // and eject below, so the emulator alone decides.
        QVERIFY(!state.overlayRow);
        QVERIFY(!state.overlayEject);
        const auto staging = mainwindow::usersDriveCState(
            game,
            mvtest::emulatorFacts(QStringLiteral("Staging"), 82, QStringLiteral("Staging"),
                                  QStringLiteral("2022")));
        QVERIFY(staging.overlayRow);
        QVERIFY(staging.overlayEject);
    }

    void usersDriveCLevelsProgramsAndReadmes()
    {
        const QString home = mvtest::homePath();
        const QString folder = home + QStringLiteral("/DOS/GAMES/PINBALL");
        QDir().mkpath(folder);
        // Two of the five files are programs, the EXE and the BAT. README.TXT belongs to the
        // readme list, DATA.DAT to neither, and the name beginning with "._" is passed over though
        // it ends in .EXE.
        for (const char *name : {"PINBALL.EXE", "SETUP.BAT", "README.TXT", "._PIN.EXE", "DATA.DAT"})
            writeFile(folder + QLatin1Char('/') + QLatin1String(name), 10);
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/DOS/GAMES/PINBALL");
        game.Drivepathes[1] = QStringLiteral("~/DOS/GAMES/PINBALL");
        game.Mntpath[0] = QStringLiteral("PINBALL");
        QStringList opened;
        // Records what would be opened outside the program and returns true as if it had been. The
        // list must still be empty after the readme is read.
        platform::setOpenHandlerForTesting([&](const QString &path) {
            opened << path;
            return true;
        });
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *levels = control<QComboBox>(&page, QStringLiteral("DriveC_Popup"));
        // One row for each folder of the path below home: PINBALL, GAMES and DOS. Level 0 is the
        // game folder itself, so row 1 is the folder above it.
        QCOMPARE(levels->count(), 3);
        QCOMPARE(levels->itemText(1), QStringLiteral("GAMES"));
        auto *programs = control<QComboBox>(&page, QStringLiteral("GameExePopup"));
        QCOMPARE(programs->count(), 2);
        // No program is stored, and the popup says so by choosing no row. Preselecting the first
        // would show a program the game does not have.
        QCOMPARE(programs->currentIndex(), -1);
        QVERIFY(App.GamesHasBeenSaved);

        levels->setFocus();
        // One level up: the mount point becomes ~/DOS/GAMES and what lies below it, PINBALL, goes
        // to the second field, so that the two joined still give the game folder.
        QTest::keyClick(levels, Qt::Key_Down);
        QCOMPARE(game.Mntnumber, 1);
        QCOMPARE(game.Mntpnt1, QStringLiteral("~/DOS/GAMES"));
        QCOMPARE(game.Mntpnt2, QStringLiteral("PINBALL"));
        QVERIFY(!App.GamesHasBeenSaved);

        programs->setFocus();
        // From no row at all, Down goes to the first one, PINBALL.EXE, and stores it as a user's
        // choice.
        QTest::keyClick(programs, Qt::Key_Down);
        QCOMPARE(game.GameExefile, QStringLiteral("PINBALL.EXE"));
        // A game with a program is run from its game folder: a folder of its own is not offered.
        QVERIFY(!control<QRadioButton>(&page, QStringLiteral("DrivesRadio_C1"))->isEnabled());

        QCOMPARE(control<QComboBox>(&page, QStringLiteral("ReadmePopup"))->currentText(),
                 QStringLiteral("README.TXT"));
        // A plain text is read in the program's viewer, over the window the page stands in.
        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("ReadmeBtn")), Qt::LeftButton);
        QVERIFY(opened.isEmpty());
        // The viewer is a child of the window and not of the inner page, so it is looked for from
        // there. It is deleted at once, as nothing else closes it during the case.
        auto *viewer = page.window()->findChild<windows::ContentViewerDialog *>();
        QVERIFY(viewer && viewer->windowTitle().contains(u"README.TXT"));
        delete viewer;

        // A stored program the folder no longer holds stays stored and shown.
        QFile::remove(folder + QStringLiteral("/PINBALL.EXE"));
        // The choices above marked the list unsaved. The flag is set back so that showing the slot
        // with its missing program can be seen to store nothing.
        App.GamesHasBeenSaved = true;
        page.showSlot(kGame, dosbox074());
        QCOMPARE(programs->currentText(), QStringLiteral("PINBALL.EXE"));
        QCOMPARE(game.GameExefile, QStringLiteral("PINBALL.EXE"));
        QVERIFY(App.GamesHasBeenSaved);
        // ...marked as missing, in the list and in the line under it.
        QVERIFY(!programs->itemIcon(programs->currentIndex()).isNull());
        auto *note = control<QLabel>(&page, QStringLiteral("DrvLabelHddExe3"));
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("PINBALL.EXE is missing")),
                 qPrintable(note->text()));
    }

    // The stored program put back into the folder, where it stands last among its programs as
    // its missing row did, is listed as any other: no warning, no note that it is missing.
    void usersDriveCProgramBackIsNoLongerMissing()
    {
        const QString folder = mvtest::homePath() + QStringLiteral("/DOS/GAMES/SKIFREE");
        QDir().mkpath(folder);
        // The folder's one program, which sorts before SKI.EXE. The missing stored program is
        // added after it, at row 1.
        writeFile(folder + QStringLiteral("/INSTALL.BAT"), 10);
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/DOS/GAMES/SKIFREE");
        game.Drivepathes[1] = QStringLiteral("~/DOS/GAMES/SKIFREE");
        game.GameExefile = QStringLiteral("SKI.EXE");
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *programs = control<QComboBox>(&page, QStringLiteral("GameExePopup"));
        auto *note = control<QLabel>(&page, QStringLiteral("DrvLabelHddExe3"));
        // One file and one stored name that is not there make two rows, the second with a warning
        // icon.
        QCOMPARE(programs->count(), 2);
        QVERIFY(!programs->itemIcon(1).isNull());
        QVERIFY(note->isVisible());

        // The file now appears with the name and in the place the missing row had. A refill that
        // compared row texts alone would see no difference and keep the old warning.
        writeFile(folder + QStringLiteral("/SKI.EXE"), 10);
        page.showSlot(kGame, dosbox074());
        QCOMPARE(programs->count(), 2);
        QCOMPARE(programs->currentText(), QStringLiteral("SKI.EXE"));
        QVERIFY(programs->itemIcon(1).isNull());
        // The tool tip is checked apart from the icon, as they are separate roles of the row and
        // each could be left behind.
        QVERIFY(!programs->itemData(1, Qt::ToolTipRole).isValid());
        QVERIFY(!note->isVisible());
    }

    // A name the folder holds shows what it is: the characters that draw nothing yet reorder the
    // letters around them or hide between them are written out, so that "readme_txt.exe" cannot
    // pass for a text. The file chosen or opened is still the one of that name.
    void namesThatHideCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *what, const char16_t *name, const char16_t *shown) {
            QTest::newRow(what) << QString::fromUtf16(name) << QString::fromUtf16(shown);
        };
        // Drawn as it is, the name would read "readme_exe.txt", since the override turns the
        // letters after it around.
        row("right-to-left override", u"readme_\u202Etxt.exe", u"readme_<U+202E>txt.exe");
        row("left-to-right override", u"a\u202Dgame.exe", u"a<U+202D>game.exe");
        row("embedding and pop", u"\u202BGO\u202C.BAT", u"<U+202B>GO<U+202C>.BAT");
        row("isolates", u"\u2067SETUP\u2069.BAT", u"<U+2067>SETUP<U+2069>.BAT");
        row("right-to-left mark", u"READ\u200FME.TXT", u"READ<U+200F>ME.TXT");
        row("Arabic letter mark", u"NOTE\u061C.TXT", u"NOTE<U+061C>.TXT");
        row("zero-width blank", u"READ\u200BME.TXT", u"READ<U+200B>ME.TXT");
        row("word joiner", u"ORDER\u2060.TXT", u"ORDER<U+2060>.TXT");
        row("byte-order mark", u"IN\uFEFFFO.TXT", u"IN<U+FEFF>FO.TXT");
        // Control characters below U+0020 are shown by their pictures. The C1 control and the line
        // separator further down are written out by their code instead.
        row("escape sequence", u"NEWS\x1b[31m.TXT", u"NEWS\u241B[31m.TXT");
        row("line feed", u"TWO\nLINES.TXT", u"TWO\u240ALINES.TXT");
        row("tab", u"A\tB.TXT", u"A\u2409B.TXT");
        row("next line (C1)", u"C\u0085D.TXT", u"C<U+0085>D.TXT");
        row("line separator", u"E\u2028F.TXT", u"E<U+2028>F.TXT");
        // The last three rows guard the other side: letters beyond ASCII and the non-joiner that
        // Persian spelling needs are shown unchanged, though the non-joiner is of zero width like
        // characters written out above.
        row("umlaut stays", u"\u00C4rger.txt", u"\u00C4rger.txt");
        row("Hebrew letters stay", u"\u05D0\u05D1.txt", u"\u05D0\u05D1.txt");
        row("zero-width non-joiner of Persian stays", u"\u0645\u06CC\u200C\u062E.txt",
            u"\u0645\u06CC\u200C\u062E.txt");
    }
    // Puts a single file into the folder and takes the row's name through the list it belongs to.
    // A program is chosen, stored, removed and shown as missing; a text is opened in the viewer.
    // The screen shows the written-out form each time and the file is reached by its true name.
    void namesThatHideCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString folder = mvtest::homePath() + QStringLiteral("/DOS/HIDDEN");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the file itself\n");
        file.close();
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/DOS/HIDDEN");
        game.Drivepathes[1] = QStringLiteral("~/DOS/HIDDEN");
        game.GameExefile.clear();
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *programs = control<QComboBox>(&page, QStringLiteral("GameExePopup"));
        auto *readmes = control<QComboBox>(&page, QStringLiteral("ReadmePopup"));
        // The extension decides the list: names ending in .txt go to the readmes, all others of
        // the table are programs.
        const bool program = !name.endsWith(u".txt", Qt::CaseInsensitive);
        QComboBox *list = program ? programs : readmes;
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->itemText(0), shown);
        if (program) {
            // setCurrentIndex() does not emit activated(), which Qt keeps for choices of the user.
            // It is emitted by hand to take the path a click would.
            list->setCurrentIndex(0);
            emit list->activated(0);
            QCOMPARE(game.GameExefile.toString(), name);
            // The stored program shows as the row does, once the folder no longer holds it too.
            QFile::remove(file.fileName());
            // With the file gone, the row is built from the stored name and no longer from the
            // folder. It must pass through the same writing-out.
            page.showSlot(kGame, dosbox074());
            QCOMPARE(programs->currentText(), shown);
            QCOMPARE(game.GameExefile.toString(), name);
        } else {
            QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("ReadmeBtn")),
                              Qt::LeftButton);
            auto *viewer = page.window()->findChild<windows::ContentViewerDialog *>();
            QVERIFY(viewer);
            // The content proves that the viewer opened this very file: looked up by the name
            // shown, it would have found none.
            QCOMPARE(viewer->findChild<QPlainTextEdit *>()->toPlainText(),
                     QStringLiteral("the file itself\n"));
            QVERIFY2(viewer->windowTitle().contains(shown), qPrintable(viewer->windowTitle()));
            delete viewer;
        }
        QDir(folder).removeRecursively();
    }

    // Names that are not UTF-8 (CP437 or Latin-1 bytes of a DOS archive): Qt lists none of them,
    // and nothing the program reads from one names the file again, so they are not offered. The
    // line under the lists tells them; a folder whose only program bears one is not told to have
    // none.
    void namesNotUtf8AreTold_data()
    {
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<QByteArrayList>("folders");
        QTest::addColumn<int>("programs");
        QTest::addColumn<int>("readmes");
        QTest::addColumn<QString>("told"); // empty: the line is not shown
        QTest::addColumn<bool>("noneFound");
        const QString r = QString(QChar::ReplacementCharacter);
        QTest::newRow("the only program") << QByteArrayList {"M\x81LL.EXE"} << QByteArrayList {}
                                          << 0 << 0 << QStringLiteral("M%1LL.EXE").arg(r) << false;
        QTest::newRow("a readme beside a program")
            << QByteArrayList {"GAME.EXE", "M\x81LL.TXT"} << QByteArrayList {} << 1 << 0
            << QStringLiteral("M%1LL.TXT").arg(r) << false;
        // The literal is split after the byte because the A that follows is a hex digit and would
        // be read as part of the escape.
        QTest::newRow("a Latin-1 readme of a whole name")
            << QByteArrayList {"GAME.EXE",
                               "L\xc9"
                               "A-ME",
                               "README.TXT"}
            << QByteArrayList {} << 1 << 1 << QStringLiteral("L%1A-ME").arg(r) << false;
        // The name that cannot be read belongs to a folder here, and it is told as documents are,
        // by its ending in .TXT.
        QTest::newRow("a folder of documents")
            << QByteArrayList {"GAME.BAT"} << QByteArrayList {"D\x94KS.TXT"} << 1 << 0
            << QStringLiteral("D%1KS.TXT").arg(r) << false;
        // Seven programs, none of them readable. The expected piece is the fifth name with the
        // ellipsis right after it, so the line stops there and does not grow with the folder.
        QTest::newRow("many, a few named")
            << QByteArrayList {"A\x81.EXE", "B\x81.EXE", "C\x81.COM", "D\x81.BAT",
                               "E\x81.EXE", "F\x81.EXE", "G\x81.EXE"}
            << QByteArrayList {} << 0 << 0 << QStringLiteral("E%1.EXE, \u2026").arg(r) << false;
        QTest::newRow("other files are no program")
            << QByteArrayList {"GAME.EXE", "D\x81T.DAT"} << QByteArrayList {} << 1 << 0 << QString()
            << false;
        // A folder whose name ends in .EXE is no program. Nothing is told, and the note says that
        // none was found, since that is true here.
        QTest::newRow("a folder named as a program is none")
            << QByteArrayList {} << QByteArrayList {"P\x81.EXE"} << 0 << 0 << QString() << true;
        QTest::newRow("left by other systems") << QByteArrayList {"GAME.EXE", "._M\x81LL.EXE"}
                                               << QByteArrayList {} << 1 << 0 << QString() << false;
    }
    // Creates the row's files and folders by their bytes and shows the game. It compares the two
    // counts and the note, and makes sure that neither an unreadable name nor an empty list made
    // the page store anything.
    void namesNotUtf8AreTold()
    {
        QFETCH(QByteArrayList, files);
        QFETCH(QByteArrayList, folders);
        QFETCH(int, programs);
        QFETCH(int, readmes);
        QFETCH(QString, told);
        QFETCH(bool, noneFound);
        const QString folder = mvtest::homePath() + QStringLiteral("/DOS/ARCHIVE");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QByteArray raw = QFile::encodeName(folder) + '/';
        for (const QByteArray &name : files) {
            // Empty files are enough, because programs and readmes are told by their names. O_EXCL
            // catches a name left over from another row.
            const int fd = ::open((raw + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        for (const QByteArray &name : folders)
            QCOMPARE(::mkdir((raw + name).constData(), 0755), 0);
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/DOS/ARCHIVE");
        game.Drivepathes[1] = QStringLiteral("~/DOS/ARCHIVE");
        game.GameExefile.clear();
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        QCOMPARE(control<QComboBox>(&page, QStringLiteral("GameExePopup"))->count(), programs);
        QCOMPARE(control<QComboBox>(&page, QStringLiteral("ReadmePopup"))->count(), readmes);
        auto *note = control<QLabel>(&page, QStringLiteral("DrvLabelHddExe3"));
        // The note has two causes: names to tell, or no program listed. With programs listed and
        // nothing told it is hidden.
        QCOMPARE(note->isVisible(), !told.isEmpty() || programs == 0);
        if (!told.isEmpty())
            QVERIFY2(note->text().contains(told) && note->text().contains(u"(UTF-8)"),
                     qPrintable(note->text()));
        // Both causes share the label, so its text must keep them apart: with an unreadable
        // program in the folder, the sentence that none was found would be wrong.
        if (note->isVisible())
            QCOMPARE(note->text().contains(u"No EXE files"), noneFound);
        QVERIFY(App.GamesHasBeenSaved);
        // Removed through its bytes: Qt's own removal passes such names by.
        for (const QByteArray &name : files)
            QCOMPARE(::unlink((raw + name).constData()), 0);
        for (const QByteArray &name : folders)
            QCOMPARE(::rmdir((raw + name).constData()), 0);
        QDir(folder).removeRecursively();
    }

    // A Toolbox program or included game: the program and readme rows of its game folder stand
    // on its drive C page, the program is chosen there, and a folder without programs says so.
    void builtInEntryProgramsAndReadmes()
    {
        const QString folder = mvtest::homePath() + QStringLiteral("/Included/Maze");
        QDir().mkpath(folder);
        for (const char *name : {"MAZE.EXE", "SETUP.BAT", "README.TXT", "DATA.DAT"})
            writeFile(folder + QLatin1Char('/') + QLatin1String(name), 10);
        GameSlot &game = slotAt(kIncluded);
        game.GameTitle = QStringLiteral("Maze");
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/Included/Maze");
        // Stored in small letters while the file is in capitals. The popup shows the name the disk
        // has, MAZE.EXE, and the flag checked below shows that nothing was stored for it.
        game.GameExefile = QStringLiteral("maze.exe");
        HddPage page;
        page.show();
        page.showSlot(kIncluded, dosbox074());
        // Inner page 2 is drive C of the built-in lists. The program and readme rows must stand
        // there although a user's game has them on page 3.
        QCOMPARE(control<QStackedWidget>(&page, QStringLiteral("HddPgPnl"))->currentIndex(), 2);
        auto *programs = control<QComboBox>(&page, QStringLiteral("GameExePopup"));
        auto *readmes = control<QComboBox>(&page, QStringLiteral("ReadmePopup"));
        auto *notice = control<QLabel>(&page, QStringLiteral("DrvLabelHddExe3"));
        // The controls are of different classes, so the list is given one common type to loop
        // over.
        for (QWidget *row : {static_cast<QWidget *>(programs), static_cast<QWidget *>(readmes),
                             control<QWidget>(&page, QStringLiteral("ReadmeBtn")),
                             control<QWidget>(&page, QStringLiteral("DrvLabelHddExe0"))})
            QVERIFY2(row->isVisible(), qPrintable(row->objectName()));
        QVERIFY(!notice->isVisible());
        QCOMPARE(programs->count(), 2);
        QCOMPARE(programs->currentText(), QStringLiteral("MAZE.EXE"));
        QVERIFY(programs->isEnabled());
        QCOMPARE(readmes->currentText(), QStringLiteral("README.TXT"));
        QVERIFY(App.NowSaveToolbox == false);

        // The index is looked up by name and the signal emitted by hand, since setting the index
        // does not announce a user's choice.
        programs->setCurrentIndex(programs->findText(QStringLiteral("SETUP.BAT")));
        emit programs->activated(programs->currentIndex());
        QCOMPARE(game.GameExefile, QStringLiteral("SETUP.BAT"));
        QVERIFY(unsaved(kIncluded));

        // A game folder without programs: the notice, no program to choose.
        game.PathToGameFldr = QStringLiteral("~/Included/Gone");
        // This folder does not exist, and it is treated as one without programs.
        page.showSlot(kIncluded, dosbox074());
        QCOMPARE(programs->count(), 0);
        QVERIFY(!programs->isEnabled());
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("No EXE files have been found in this folder."));
        QCOMPARE(readmes->count(), 0);

        // A user's game has them on its own drive C page again.
        slotAt(kGame).DrivesMntType[1] = 1;
        page.showSlot(kGame, dosbox074());
        QCOMPARE(control<QStackedWidget>(&page, QStringLiteral("HddPgPnl"))->currentIndex(), 3);
        QVERIFY(programs->isVisible());
        // Built-in entries and users' games share one program popup, which is moved between their
        // pages. The ancestor shows that it came back to the group of the user's page.
        QVERIFY(control<QWidget>(&page, QStringLiteral("GrpBoxFldrExe"))->isAncestorOf(programs));
    }

    // The look-again buttons of drive C look at the disk again; finding what the page shows
    // already, they changed nothing on screen, and a user who pressed one could not tell that it
    // ran. A line under the file rows says when it looked and whether it found the same; another
    // press says it again with its own time, and another game shown takes the line away.
    void lookAgainTellsWhatItFound_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<int>("button");
        // Button 1 looks for programs and readmes again, button 0 for the folder levels.
        QTest::newRow("user's game, programs and readmes") << kGame << 1;
        QTest::newRow("included game, programs and readmes") << kIncluded << 1;
        QTest::newRow("user's game, folder levels") << kGame << 0;
    }
    void lookAgainTellsWhatItFound()
    {
        QFETCH(qint64, slot);
        QFETCH(int, button);
        const QString folder = mvtest::homePath() + QStringLiteral("/DOS/GAMES/LOOK");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const char *name : {"LOOK.EXE", "README.TXT"})
            writeFile(folder + QLatin1Char('/') + QLatin1String(name), 10);
        GameSlot &game = slotAt(slot);
        game.GameTitle = QStringLiteral("Look");
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/DOS/GAMES/LOOK");
        // A user's game is mounted from this folder too; the included entry has its program rows
        // from the game folder alone.
        if (slot == kGame)
            game.Drivepathes[1] = game.PathToGameFldr;
        game.Mntpath[0] = QStringLiteral("LOOK");
        game.GameExefile = QStringLiteral("LOOK.EXE");
        HddPage page;
        page.show();
        page.showSlot(slot, dosbox074());
        QTime clock(14, 5, 30);
        // The page asks this function for the time, and the function reads the local variable by
        // reference. Moving `clock` on is thus enough to let time pass without waiting.
        page.setClockForTesting([&clock] { return clock; });
        auto *look = control<QToolButton>(&page, QStringLiteral("DrvCExeCanvas%1").arg(button));
        auto *line = control<QLabel>(&page, QStringLiteral("DrvLookedAgain"));
        auto *list = control<QComboBox>(
            &page, button == 0 ? QStringLiteral("DriveC_Popup") : QStringLiteral("GameExePopup"));
        QVERIFY(look->isVisible() && look->isEnabled());
        QVERIFY(!line->isVisible());
        // The number of rows before the first press. It must be the same after looking again at an
        // unchanged folder and another one once files have changed.
        const int rows = list->count();
        const QString said = button == 0 ? QStringLiteral(": the same folder levels.")
                                         : QStringLiteral(": the same programs and readme files.");

        QTest::mouseClick(look, Qt::LeftButton);
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().endsWith(said), qPrintable(line->text()));
        QCOMPARE(list->count(), rows);
        const QString first = line->text();
        // One second later the line must read differently though its finding is the same, so the
        // time is told to the second. Otherwise a second press could not be told from no press.
        clock = clock.addSecs(1);
        QTest::mouseClick(look, Qt::LeftButton);
        QVERIFY2(line->text() != first && line->text().endsWith(said), qPrintable(line->text()));

        // Other files: the list shows them, and the line says so.
        if (button == 0)
            QVERIFY(QDir(folder).removeRecursively());
        else
            writeFile(folder + QStringLiteral("/SETUP.BAT"), 10);
        // The disk has changed in the way the button looks for: the folder itself is gone for the
        // levels, a second program is there for the programs.
        QTest::mouseClick(look, Qt::LeftButton);
        QVERIFY(list->count() != rows);
        QVERIFY(line->isVisible());
        const QString changed = button == 0
            ? QStringLiteral(": the folder levels have changed.")
            : QStringLiteral(": other programs or readme files found.");
        QVERIFY2(line->text().endsWith(changed), qPrintable(line->text()));

        // The other kind of slot is shown, whichever the row used. The line speaks of the game it
        // was pressed for and must not stay.
        page.showSlot(slot == kGame ? kIncluded : kGame, dosbox074());
        QVERIFY(!line->isVisible());
        QDir(folder).removeRecursively();
    }

    // A folder unpacked on Linux may hold GAME.BAT beside game.bat: two files, each of which
    // DOSBox runs by its own short name. The page shows the stored one, for a user's game and a
    // built-in entry alike; a stored name the disk holds in other letter case alone is that file.
    void programNamesDifferingInCase_data()
    {
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Three files that differ in letter case alone, so these rows need a file system that
        // keeps such names apart.
        const QStringList twins {"GAME.BAT", "Game.Bat", "game.bat"};
        // Each of the three names is stored once and must be the one shown, which fails for a
        // lookup that takes the first match without regard to case. With the last row that makes
        // four for each owner.
        for (const bool builtIn : {false, true}) {
            const char *owner = builtIn ? "built-in, " : "user's, ";
            for (const QString &name : twins)
                QTest::addRow("%s%s of three", owner, qPrintable(name))
                    << builtIn << twins << name << name;
            // No file has the stored case, so the one that differs from it by case alone is taken,
            // and it is shown as the disk spells it.
            QTest::addRow("%sstored upper, disk lower", owner)
                << builtIn << QStringList {"game.bat", "SETUP.BAT"} << QStringLiteral("GAME.BAT")
                << QStringLiteral("game.bat");
        }
    }
    void programNamesDifferingInCase()
    {
        QFETCH(bool, builtIn);
        QFETCH(QStringList, names);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const QString folder = mvtest::homePath() + QStringLiteral("/Twins");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString &name : names)
            writeFile(folder + QLatin1Char('/') + name, 10);
        // The same steps run for both kinds of entry; the included game needs a title of its own,
        // which the user's game has from setUpGames().
        const qint64 slot = builtIn ? kIncluded : kGame;
        GameSlot &game = slotAt(slot);
        const GameSlot before = game;
        if (builtIn)
            game.GameTitle = QStringLiteral("Twins");
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/Twins");
        game.Drivepathes[1] = QStringLiteral("~/Twins");
        game.Mntnumber = 0;
        game.GameExefile = stored;
        HddPage page;
        page.show();
        page.showSlot(slot, dosbox074());
        auto *programs = control<QComboBox>(&page, QStringLiteral("GameExePopup"));
        QCOMPARE(programs->count(), names.size());
        QCOMPARE(programs->currentText(), shown);
        // Not told missing: DOSBox runs it.
        QVERIFY(programs->itemIcon(programs->currentIndex()).isNull());
        // The popup may show the disk's spelling, but the slot keeps the stored one: showing is no
        // choice.
        QCOMPARE(game.GameExefile, stored);
        game = before;
        QDir(folder).removeRecursively();
    }

    void usersDriveCFolderBrowse_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("messages");
        QTest::newRow("accepted") << "folder" << true << 0;
        QTest::newRow("cancelled") << "" << false << 0;
        // An unreadable folder is not taken, and no message reaches the sink for it.
        QTest::newRow("unreadable") << "unreadable" << false << 0;
        QTest::newRow("document package") << "pages" << false << 1;
        QTest::newRow("application bundle") << "bundle" << false << 1;
        // 113 characters is the longest path accepted and 114 the first refused, counted on the
        // absolute path and not on the one shortened with "~".
        QTest::newRow("113 characters") << "113" << true << 0;
        QTest::newRow("114 characters") << "114" << false << 1;
    }
    void usersDriveCFolderBrowse()
    {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        QFETCH(int, messages);
        const QString home = mvtest::homePath();
        // Makes a folder whose absolute path has exactly the given length, by filling its last
        // name with x. The length must be greater than that of the home path with /L.
        const auto ofLength = [&home](int length) {
            QString path = home + QStringLiteral("/L");
            path += QString(length - path.size(), QLatin1Char('x'));
            QDir().mkpath(path);
            return path;
        };
        const QString unreadable = home + QStringLiteral("/Locked");
        QDir().mkpath(unreadable);
        QFile::setPermissions(unreadable, QFileDevice::Permissions());
        // Taking the permissions away does not keep a superuser out, so the row is skipped where
        // the folder can still be read.
        if (answer == QLatin1String("unreadable") && QFileInfo(unreadable).isReadable())
            QSKIP("the tests run as a user who reads every folder");
        QDir().mkpath(home + QStringLiteral("/Letter.pages"));
        QDir().mkpath(home + QStringLiteral("/Tools.app"));
        const QHash<QString, QString> answers {
            {QStringLiteral("folder"), m_folder},
            {QStringLiteral("unreadable"), unreadable},
            {QStringLiteral("pages"), home + QStringLiteral("/Letter.pages")},
            {QStringLiteral("bundle"), home + QStringLiteral("/Tools.app")},
            {QStringLiteral("113"), ofLength(113)},
            {QStringLiteral("114"), ofLength(114)}};
        m_dialogs->answer(answers.value(answer));
        GameSlot &game = slotAt(kGame);
        // Without a title the game takes the folder's name as one. The other fields get old
        // values, level 2 among them, so that it shows which of them the choice replaces.
        game.GameTitle.clear();
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 2;
        game.Drivepathes[1] = QStringLiteral("~/Old");
        game.PathToGameFldr = QStringLiteral("~/Old");
        const GameSlot before = game;
        mvtest::RecordingSink sink;
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("BrowseFldrDriveC0")),
                          Qt::LeftButton);
        QCOMPARE(sink.messages.size(), messages);
        // Not taken means untouched: the slot equals its copy as a whole and the list is still
        // saved. The checks after this belong to accepted folders.
        if (!taken) {
            QVERIFY(game == before);
            QVERIFY(App.GamesHasBeenSaved);
            return;
        }
        const QString chosen = platform::shortenHome(answers.value(answer));
        QCOMPARE(game.Drivepathes[1], chosen);
        QCOMPARE(game.PathToGameFldr, chosen);
        // The old level counted folders of the old path, so a new game folder starts at level 0
        // again.
        QCOMPARE(game.Mntnumber, 0);
        QCOMPARE(game.GameTitle, QFileInfo(answers.value(answer)).fileName());
        // A drive given a folder gets the free-size defaults where it has none.
        QCOMPARE(game.Freesize[1], QStringLiteral("250"));
        // The default goes to A: as well and not just to the drive that got the folder: 1440 for
        // the floppy beside 250 for the hard disk.
        QCOMPARE(game.Freesize[0], QStringLiteral("1440"));
        if (answer == QLatin1String("folder")) {
            // The name is cut to 11 characters first, "My Game Fol", and loses its blanks and
            // small letters after that, which leaves nine.
            QCOMPARE(game.Drivelabels[1], QStringLiteral("MYGAMEFOL"));
            QCOMPARE(game.Gamefolder, QStringLiteral("My Game Folder"));
            QCOMPARE(game.MntMinPath, QStringLiteral("~/Games/My Game Folder"));
            QCOMPARE(game.Mntpnt1, QStringLiteral("~/Games/My Game Folder"));
        }
        QVERIFY(!App.GamesHasBeenSaved);
    }

    // Where the emulator lays overlays the overlay row of drive C takes a folder and ejects it;
    // a folder of its own for a game without a program leaves the mount level as it was.
    void usersDriveCOverlayAndOwnFolder()
    {
        const EmulatorFacts staging = mvtest::emulatorFacts(
            QStringLiteral("Staging"), 82, QStringLiteral("Staging"), QStringLiteral("2022"));
        const QString overlay = mvtest::homePath() + QStringLiteral("/Overlay");
        QDir().mkpath(overlay);
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[1] = 1;
        // Level 1 is set so that it can be seen to survive the own folder chosen below. The game
        // folder's browse puts the level to 0 instead.
        game.Mntnumber = 1;
        mvtest::RecordingSink sink;
        HddPage page;
        page.show();
        page.showSlot(kGame, staging);
        auto *browse = control<QPushButton>(&page, QStringLiteral("BrowseFldrDriveC2"));
        auto *eject = control<QToolButton>(&page, QStringLiteral("EjectCanvasExe1"));
        QVERIFY(browse->isEnabled());
        // Eject follows the stored overlay: off while there is none, on right after one is chosen.
        QVERIFY(!eject->isEnabled());
        m_dialogs->answer(overlay);
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(game.DrivesOverlay[1], QStringLiteral("~/Overlay"));
        QVERIFY(eject->isEnabled());
        sink.answers = {0};
        QTest::mouseClick(eject, Qt::LeftButton);
        QVERIFY(game.DrivesOverlay[1].isEmpty());

        auto *own = control<QRadioButton>(&page, QStringLiteral("DrivesRadio_C1"));
        // The click goes near the left edge, onto the round mark. A radio button reacts on its
        // mark and text, and the middle of a wide one may lie beside both.
        QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(4, own->height() / 2));
        QCOMPARE(game.MntFldrOrFileAsDriveC, 1);
        // The levels belong to the mount point, so choosing a folder of its own switches them off.
        QVERIFY(!control<QComboBox>(&page, QStringLiteral("DriveC_Popup"))->isEnabled());
        m_dialogs->answer(m_folder);
        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("BrowseFldrDriveC1")),
                          Qt::LeftButton);
        QCOMPARE(game.Drivepathes[1], QStringLiteral("~/Games/My Game Folder"));
        QCOMPARE(game.Mntnumber, 1);
        QCOMPARE(control<QLineEdit>(&page, QStringLiteral("DriveFieldExeFldr0"))->text(),
                 QStringLiteral("~/Games/My Game Folder"));

        // On 0.74-3 the overlay row takes no input.
        page.showSlot(kGame, dosbox074());
        // An emulator without overlays disables both controls, browse included.
        QVERIFY(!browse->isEnabled());
        QVERIFY(!eject->isEnabled());
    }

    void listsDriveCChoicesAndEjects_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("choiceAfter");
        QTest::addColumn<QString>("freeSize");
        // The rows differ in two ways: whether there is a base drive C to go back to, and the
        // version, whose default free size is 250 for 74 and 105 for 70.
        QTest::newRow("base drive C, 0.74") << "dosbase" << qint64(74) << qint64(0) << "250";
        QTest::newRow("no base drive C, 0.70") << "" << qint64(70) << qint64(1) << "105";
    }
    void listsDriveCChoicesAndEjects()
    {
        QFETCH(QString, baseName);
        QFETCH(qint64, vv);
        QFETCH(qint64, choiceAfter);
        QFETCH(QString, freeSize);
        App.BaseDrivecName = baseName;
        GameSlot &game = slotAt(kIncluded);
        game.DrivesMntType[1] = 1;
        game.Drivepathes[1] = QStringLiteral("~/DOS/Tools");
        game.Drivelabels[1] = QStringLiteral("TOOLS");
        game.UseFreesize[1] = true;
        // 512 is neither default and is in use, so the eject has both a value and a switch to put
        // back.
        game.Freesize[1] = QStringLiteral("512");
        mvtest::RecordingSink sink;
        HddPage page;
        page.show();
        page.showSlot(kIncluded, mvtest::emulatorFacts(QStringLiteral("DOSBox"), vv));
        // Shown alone, the page opened with no drive's rows; it makes room for them as the main
        // window's scrolled pane does.
        page.adjustSize();
        auto *base = control<QRadioButton>(&page, QStringLiteral("ToolbCRadioBtn0"));
        auto *own = control<QRadioButton>(&page, QStringLiteral("ToolbCRadioBtn1"));
        QCOMPARE(base->isEnabled(), !baseName.isEmpty());
        // The first choice is ticked in both rows because the slot says 0, even where it is
        // disabled for want of a base drive.
        QCOMPARE(base->isChecked(), true);
        auto *eject = control<QToolButton>(&page, QStringLiteral("EjectCanvasDrvC0"));
        // A folder is stored, but the base drive is the choice, so there is nothing of this
        // entry's own to eject until the second button is clicked.
        QVERIFY(!eject->isEnabled());
        QTest::mouseClick(own, Qt::LeftButton);
        QCOMPARE(game.MntFldrOrFileAsDriveC, 1);
        QVERIFY(unsaved(kIncluded));
        QVERIFY(eject->isEnabled());

        // Choosing the own folder marked the list. The flag is set back so that the cancelled
        // eject can be seen to leave it.
        App.NowSaveToolbox = false;
        sink.answers = {1};
        QTest::mouseClick(eject, Qt::LeftButton);
        QCOMPARE(game.Drivepathes[1], QStringLiteral("~/DOS/Tools"));
        QVERIFY(!unsaved(kIncluded));
        sink.answers = {0};
        QTest::mouseClick(eject, Qt::LeftButton);
        QVERIFY(game.Drivepathes[1].isEmpty());
        QVERIFY(game.Drivelabels[1].isEmpty());
        // After the eject the choice falls back to the base drive where there is one. Without one
        // it stays at the own folder, as 0 would point to nothing.
        QCOMPARE(game.MntFldrOrFileAsDriveC, choiceAfter);
        QCOMPARE(game.DrivesMntType[1], 1);
        QVERIFY(!game.UseFreesize[1]);
        QCOMPARE(game.Freesize[1], freeSize);
    }

    void drivesMenuSizeItems_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("drive");
        QTest::addColumn<bool>("size");
        QTest::addColumn<bool>("freeSize");
        using P = mainwindow::SizeMenuPage;
        // The size item needs a mounted drive. The free-size item does not, but CD-ROM drives
        // never offer it in these rows. The "Other" page passes 4 and is judged by C: all the
        // same, which is a mounted hard disk and gets both.
        QTest::newRow("floppy page, A: mounted")
            << "User's Games" << int(P::Floppy) << 0 << true << true;
        QTest::newRow("hard-disk page, D: not mounted")
            << "Toolbox" << int(P::HardDisk) << 2 << false << true;
        QTest::newRow("CD-ROM page, E: mounted")
            << "games included" << int(P::CdRom) << 4 << true << false;
        QTest::newRow("other page looks at C:")
            << "User's Games" << int(P::Other) << 4 << true << true;
        // A list that is neither the user's games nor one of the built-in two gets neither item,
        // whatever the drive.
        QTest::newRow("another list") << "Favourites" << int(P::HardDisk) << 1 << false << false;
    }
    void drivesMenuSizeItems()
    {
        QFETCH(QString, list);
        QFETCH(int, page);
        QFETCH(int, drive);
        QFETCH(bool, size);
        QFETCH(bool, freeSize);
        GameSlot game;
        // By index: A: and C: have folders, both D: drives nothing, E: images and F: nothing.
        game.DrivesMntType = {1, 1, 0, 0, 2, 0};
        const auto items = mainwindow::drivesMenuSizeItems(
            mvtest::listNamed(list), mainwindow::SizeMenuPage(page), drive, game);
        QCOMPARE(items[0], size);
        QCOMPARE(items[1], freeSize);
    }

    void storedLevelWithoutRowShownAndKept()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/Games/My Game Folder");
        // The path has two folders below home, so there is no row for level 5. The popup shows the
        // number instead and the slot keeps it, until Home picks level 0 and stores it with its
        // mount point.
        game.Mntnumber = 5;
        HddPage page;
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *levels = control<QComboBox>(&page, QStringLiteral("DriveC_Popup"));
        QCOMPARE(levels->currentText(), QStringLiteral("5"));
        QCOMPARE(game.Mntnumber, 5);
        levels->setFocus();
        QTest::keyClick(levels, Qt::Key_Home);
        QCOMPARE(game.Mntnumber, 0);
        QCOMPARE(game.Mntpnt1, QStringLiteral("~/Games/My Game Folder"));
        QVERIFY(!App.GamesHasBeenSaved);
    }

    void rules_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("folderRow");
        QTest::addColumn<bool>("cdOptions");
        QTest::addColumn<bool>("emptyOption");
        // The folder row goes with a mounted drive, by folder or by images, and the CD options
        // with a mounted CD-ROM drive. Type 9 counts as nothing mounted. The empty-drive box is
        // off throughout, as plain DOSBox has none.
        QTest::newRow("A none") << 0 << qint64(0) << "DOSBox" << 0 << false << false << false;
        QTest::newRow("A folder") << 0 << qint64(1) << "DOSBox" << 0 << true << false << false;
        QTest::newRow("A images") << 0 << qint64(2) << "DOSBox" << 1 << true << false << false;
        QTest::newRow("A bad") << 0 << qint64(9) << "DOSBox" << 0 << false << false << false;
        QTest::newRow("CD none") << 3 << qint64(0) << "DOSBox" << 0 << false << false << false;
        QTest::newRow("CD folder") << 4 << qint64(1) << "DOSBox" << 0 << true << true << false;
        QTest::newRow("CD images") << 5 << qint64(2) << "DOSBox" << 1 << true << true << false;
    }
    void rules()
    {
        QFETCH(int, drive);
        QFETCH(qint64, type);
        QFETCH(QString, variant);
        QFETCH(int, page);
        QFETCH(bool, folderRow);
        QFETCH(bool, cdOptions);
        QFETCH(bool, emptyOption);
        // Asks the rule directly, without a page, so a wrong row here points to the rule and not
        // to the widgets.
        const auto state
            = mainwindow::floppyCdPageState(drive, type, mvtest::emulatorFacts(variant, 74));
        QCOMPARE(state.innerPage, page);
        QCOMPARE(state.folderRow, folderRow);
        QCOMPARE(state.cdOptions, cdOptions);
        QCOMPARE(state.emptyOption, emptyOption);
        QVERIFY(!state.overlayRow); // never for 0.74-3
    }

    void bootDrives_data()
    {
        QTest::addColumn<QString>("imgBoot");
        QTest::addColumn<int>("drive");
        // One digit from 0 to 5 names a drive. 6 is the first beyond F:, and everything else gives
        // -1 for no boot drive.
        QTest::newRow("n") << "n" << -1;
        QTest::newRow("A:") << "0" << 0;
        QTest::newRow("F:") << "5" << 5;
        QTest::newRow("six") << "6" << -1;
        QTest::newRow("text") << "x" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void bootDrives()
    {
        QFETCH(QString, imgBoot);
        QFETCH(int, drive);
        QCOMPARE(mainwindow::bootDrive(imgBoot), drive);
    }

    // A label, made from a folder's name or typed, keeps its 11 units where a whole character
    // ends: half an emoji would be stored in the games list as a character that is none.
    void labelsKeepWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fromFolder");
        QTest::addColumn<QString>("typed");
        const QString ten = QStringLiteral("Abcdefghij");
        // The emoji takes two UTF-16 units, so with ten letters before it the text has twelve. A
        // cut at 11 would keep half of it, and so the label ends after ten.
        QTest::newRow("emoji") << ten + QString::fromUtf8("\xF0\x9F\x98\x80") << "ABCDEFGHIJ"
                               << ten;
        QTest::newRow("Extension B")
            << ten + QString::fromUtf8("\xF0\xA0\x80\x80") << "ABCDEFGHIJ" << ten;
        // A letter and its combining accent are two units of one character. They go together,
        // although the letter alone would have fitted.
        QTest::newRow("letter and mark") << ten + QStringLiteral("e\u0301") << "ABCDEFGHIJ" << ten;
        QTest::newRow("right to left with a point")
            << ten + QStringLiteral("\u05E9\u05B8") << "ABCDEFGHIJ" << ten;
        // Here the accented letter is a single unit and the eleventh, so it is kept, as a capital
        // in the label made from a folder.
        QTest::newRow("whole at eleven") << ten + QStringLiteral("\u00e9") << "ABCDEFGHIJ\u00c9"
                                         << ten + QStringLiteral("\u00e9");
        // The capitals of "\u00df" are two letters: a label holds eleven all the same.
        QTest::newRow("capitals longer than the letter")
            << QStringLiteral("Gro\u00dfstadtspiel") << "GROSSSTADTS"
            << QStringLiteral("Gro\u00dfstadtsp");
    }
    // Holds the two ways to a label side by side: the one from a folder's name is put into
    // capitals, the typed one keeps its letters as they are. Both are cut by the same limit.
    void labelsKeepWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, fromFolder);
        QFETCH(QString, typed);
        QCOMPARE(mounting::labelFromFolderName(text), fromFolder);
        QCOMPARE(mainwindow::typedLabel(text), typed);
    }

    void folderChoiceRules_data()
    {
        // The limit is tested at both sides, on the rule itself. usersDriveCFolderBrowse() tests
        // the same two lengths through the page.
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("refused");
        QTest::newRow("113") << 113 << false;
        QTest::newRow("114") << 114 << true;
    }
    void folderChoiceRules()
    {
        QFETCH(int, length);
        QFETCH(bool, refused);
        // Builds a path of the wanted length that need not exist, since for these lengths it is
        // the text of the path that decides.
        QString path = QStringLiteral("/g");
        path += QString(length - path.size(), QLatin1Char('x'));
        QCOMPARE(path.size(), length);
        QCOMPARE(!mounting::folderRefusal(path).isEmpty(), refused);
        QCOMPARE(mounting::labelFromFolderName(QStringLiteral("My Game Folder")),
                 QStringLiteral("MYGAMEFOL"));
        // A document package is refused by its name alone, as there is no such folder on the disk.
        QVERIFY(!mounting::folderRefusal(QStringLiteral("/a/Letter.pages")).isEmpty());
    }
};

int main(int argc, char **argv)
{
    TestDrivePages test;
    // Runs every case of the object through the shared runner and passes on its result as the exit
    // code.
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_drivepages.moc"
