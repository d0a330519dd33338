// The mount dialog and the batch-file question offscreen, driven by object name: the pages and
// controls of each case, the field rule, the boot box, the tiles by version, double clicks, and
// that Cancel and Esc hand nothing back. Also the adding of a dropped program through the wizard.

#include <fcntl.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "common/DocumentProbe.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GameRecordLayout.h"
#include "documents/BatchFileDialog.h"
#include "documents/DocumentActions.h"
#include "documents/DocumentQuestions.h"
#include "documents/ListsReadAgain.h"
#include "documents/MountDocumentDialog.h"
#include "documents/OpenedRuns.h"
#include "entries/EntryActions.h"
#include "mounting/DriveTexts.h"
#include "platform/FileManager.h"
#include "toolbox/ToolboxLists.h"
#include "ui/DefaultsTarget.h"
#include "ui/MachineTile.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"

using namespace documents;

namespace {

// Finds a widget by type and object name anywhere below the parent. findChild gives null when
// either does not match, and most callers use the result at once, so an object renamed in a dialog
// stops the test program here instead of failing one comparison.
template<class T> T *child(QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

} // namespace

// Qt Test runs the private slots in the order they stand and calls init() ahead of each one, once
// for every data row. The tests talk to a dialog through its named children and read its answer
// from the chosen signal, whose argument is a MountChoice held in a QVariant.
class TestDocumentDialogs : public QObject
{
    Q_OBJECT

private:
    // Made once for the whole run and not emptied between tests or rows. What one test writes is
    // still there for the next, so tests that need a listing of their own use another folder name
    // below it ("archive", "kinds", "shown") or remove what they made.
    QTemporaryDir m_dir;

    // Builds a real folder on disk, since the request carries just its path and its programs, yet
    // the dialog's listing also shows the other entries. The folder gets DATA, README.TXT and one
    // file for each program: {"GO.EXE"} makes three entries. Files of earlier calls with the same
    // folder name stay.
    MountRequest folderRequest(const QStringList &programs, bool windows = false,
                               const QString &folder = QStringLiteral("folder"))
    {
        MountRequest request;
        request.path = m_dir.filePath(folder);
        QDir().mkpath(request.path + QStringLiteral("/DATA"));
        for (const QString &p : programs)
            mvtest::writeFile(request.path + QLatin1Char('/') + p, "x");
        mvtest::writeFile(request.path + QStringLiteral("/README.TXT"), "x");
        request.programs = programs;
        request.windows = windows;
        return request;
    }

    // The image file is not created; the request is its path and its kind. The kinds are 0 for a
    // floppy, 1 for a hard disk and 2 for a CD, as the rows of pagesPerCase_data name them.
    MountRequest imageRequest(int kind)
    {
        MountRequest request;
        request.path = m_dir.filePath(QStringLiteral("disk.img"));
        request.image = true;
        request.kind = kind;
        return request;
    }

    // The choice a dialog opens with, for a stored machine of svga_s3. The default of 74 is the
    // number the tests also hand to the dialog's constructor; the two have to agree, or the choice
    // would be worked out for one version and shown for another.
    MountChoice initialFor(const MountRequest &request, qint64 vv = 74)
    {
        return initialMountChoice(request, QStringLiteral("svga_s3"), false, false, vv);
    }

private Q_SLOTS:
    // Puts the shared App back to a known state, so that no row sees the games, paths or text size
    // an earlier one set. The Toolbox path is filled in here because pagesPerCase and bootBox
    // expect the Toolbox tick to be there.
    void init()
    {
        resetAppForTesting();
        App.Games.resize(30);
        App.PathToToolbox[1] = m_dir.filePath(QStringLiteral("Toolbox"));
    }

    // The Toolbox tick is offered only while there is a Toolbox copy to mount.
    void toolboxTickNeedsACopy()
    {
        const MountRequest request = folderRequest({});
        // init() has set this path, so it is cleared for the first dialog and set again for the
        // second. Each dialog is built after the change, and the first is gone before the second
        // opens.
        App.PathToToolbox[1].clear();
        {
            MountDocumentDialog dialog(request, initialFor(request), 74, QStringLiteral("Base"));
            // isVisible() is true only for a widget whose parents are shown as well. Without
            // show() the check for a hidden tick would pass whatever the dialog did.
            dialog.show();
            QVERIFY(!child<QCheckBox>(&dialog, "CheckBoxImgMnt2")->isVisible());
        }
        App.PathToToolbox[1] = m_dir.filePath(QStringLiteral("Toolbox"));
        MountDocumentDialog dialog(request, initialFor(request), 74, QStringLiteral("Base"));
        dialog.show();
        QVERIFY(child<QCheckBox>(&dialog, "CheckBoxImgMnt2")->isVisible());
    }

    // Entries whose names are not UTF-8 (CP437 or Latin-1 bytes of a DOS archive) are in neither
    // list, and the line under the pages tells them: the listing's every such entry but hidden
    // ones, the other pages the programs among them. An image has no such line.
    void namesNotUtf8AreTold_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("told"); // empty: hidden
        // The byte 0x81 cannot stand alone in UTF-8, so decoding puts U+FFFD in its place. The
        // expected texts are built with that character: M, 0x81, LL.EXE is told as M, U+FFFD,
        // LL.EXE.
        const QString r = QString(QChar::ReplacementCharacter);
        QTest::newRow("mounted only")
            << int(MountOnly) << QStringList {"GO.EXE"} << QStringLiteral("M%1LL.EXE").arg(r);
        QTest::newRow("listed") << int(ListDirectory) << QStringList {"GO.EXE"}
                                << QStringLiteral("D%1T.DAT, M%1LL.EXE").arg(r);
        QTest::newRow("a program run")
            << int(RunProgram) << QStringList {"GO.EXE"} << QStringLiteral("M%1LL.EXE").arg(r);
        QTest::newRow("no program listed")
            << int(MountOnly) << QStringList {} << QStringLiteral("M%1LL.EXE").arg(r);
    }
    void namesNotUtf8AreTold()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, programs);
        QFETCH(QString, told);
        const MountRequest request = folderRequest(programs, false, QStringLiteral("archive"));
        // The names are put together as bytes and handed to the system directly. A QString encoded
        // as UTF-8 could not produce a lone 0x81, so QFile would not make these files.
        const QByteArray raw = QFile::encodeName(request.path) + '/';
        // The last name is written as two literals because a hexadecimal escape takes in every
        // hexadecimal digit that follows. In one piece, the D, D and E after \x81 would be read as
        // part of the number. L and T are no such digits, so the first two names need no break.
        const QByteArrayList odd {"M\x81LL.EXE", "D\x81T.DAT",
                                  ".H\x81"
                                  "DDEN"};
        for (const QByteArray &name : odd) {
            const int fd = ::open((raw + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        // The mode is set in the choice and not by a click, so the dialog opens on the page under
        // test and the line has to be right from the start.
        MountChoice initial = initialFor(request);
        initial.mode = mode;
        {
            MountDocumentDialog dialog(request, initial, 74, QStringLiteral("Base"));
            dialog.show();
            auto *line = dialog.findChild<QLabel *>(QStringLiteral("MntFldrNotListed"));
            QVERIFY(line);
            QVERIFY(line->isVisible());
            QVERIFY2(line->text().contains(u"(UTF-8)"), qPrintable(line->text()));
            // Takes what follows the last ": " in the line, which is the list of names without the
            // sentence before it. In the listing mode that is both odd names, D before M; the
            // hidden one that starts with a dot is in no row's text.
            QCOMPARE(line->text().section(QStringLiteral(": "), -1), told);
            // The lists hold the names Qt reads alone.
            QCOMPARE(child<QListWidget>(&dialog, "Listbox1")->count(), programs.size());
        }
        const MountRequest image = imageRequest(0);
        MountDocumentDialog dialog(image, initialFor(image), 74, QStringLiteral("Base"));
        dialog.show();
        auto *line = dialog.findChild<QLabel *>(QStringLiteral("MntFldrNotListed"));
        // The label exists for an image too and is merely hidden, so the test asks for both: a
        // null pointer would otherwise look like a hidden line.
        QVERIFY(line && !line->isVisible());
        // Removed by the same bytes they were made with. The next row uses the same folder and
        // makes them anew.
        for (const QByteArray &name : odd)
            QCOMPARE(::unlink((raw + name).constData()), 0);
    }

    // Every row of the two lists shows the picture of its kind, small or large with the text, and
    // on a screen scaled to 200 % one in its pixels.
    void rowsShowTheirPictures_data()
    {
        QTest::addColumn<qint64>("textSize");
        QTest::addColumn<int>("pixels");
        QTest::newRow("small text") << qint64(12) << 16;
        QTest::newRow("large text") << qint64(30) << 32;
    }

    void rowsShowTheirPictures()
    {
        QFETCH(qint64, textSize);
        QFETCH(int, pixels);
        // A folder of its own, as the number of rows is checked at the end and files left by other
        // tests would add to it.
        const MountRequest request = folderRequest({"GO.EXE"}, false, QStringLiteral("kinds"));
        for (const char *name : {"HELP.HLP", "MANUAL.PDF", "NOTES.DOC", "LETTER.WRI", "INDEX.HTM"})
            QVERIFY(mvtest::writeFile(request.path + u'/' + QLatin1String(name), "x"));
        // Set before the dialog is built, so that its rows are made for this text size: 12 is to
        // give pictures of 16 pixels, 30 pictures of 32.
        App.ShTSize[1] = textSize;
        MountDocumentDialog dialog(request, initialFor(request), 74, QStringLiteral("Base"));
        dialog.show();
        // Collects the rows of both lists. The program list gives one, GO.EXE. The listing gives
        // eight: DATA, GO.EXE, README.TXT and the five files written above. Together they are the
        // nine checked below, which also shows that neither loop ran over an empty list.
        QStringList rows;
        for (const char *list : {"Listbox1", "MntFldrListbox"}) {
            const auto *rowsOf = child<QListWidget>(&dialog, QLatin1String(list));
            QVERIFY(rowsOf);
            for (int i = 0; i < rowsOf->count(); ++i) {
                const QListWidgetItem *row = rowsOf->item(i);
                rows << row->text();
                QVERIFY2(!row->icon().pixmap(pixels).isNull(), qPrintable(row->text()));
                // value(0) gives an invalid size when the icon has no picture at all, so the
                // comparison fails there instead of reading past the end of the list.
                QCOMPARE(row->icon().availableSizes().value(0), QSize(pixels, pixels));
                // On a screen scaled to 200 %, in its pixels: a small row's picture from the large
                // one, a large row's from the large one's larger drawing.
                QCOMPARE(row->icon().pixmap(QSize(pixels, pixels), 2.0).width(), pixels * 2);
            }
        }
        // Each kind the listing tells apart: programs, documents, a folder, another file.
        QCOMPARE(rows.size(), 9);
    }

    void pagesPerCase_data()
    {
        // The negative kinds are this table's own way to tell the folder cases apart and do not
        // reach a request. Numbers from 0 on are passed on as the image's kind.
        QTest::addColumn<int>("kind"); // -1 folder, -2 folder with programs, -3 Windows
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("threeModes");
        QTest::addColumn<bool>("boot");
        QTest::addColumn<bool>("driveC");
        QTest::newRow("folder without programs") << -1 << 0 << false << false << false;
        QTest::newRow("folder with programs") << -2 << 0 << true << false << false;
        QTest::newRow("Windows folder") << -3 << 0 << false << false << false;
        QTest::newRow("floppy image") << 0 << 3 << false << true << true;
        QTest::newRow("hard-disk image") << 1 << 3 << false << true << false;
        QTest::newRow("CD image") << 2 << 3 << false << false << true;
    }

    void pagesPerCase()
    {
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(bool, threeModes);
        QFETCH(bool, boot);
        QFETCH(bool, driveC);
        // Kinds -2 and -3 both get GO.EXE and differ in the windows flag alone. The Windows row
        // therefore shows that the flag, and not a lack of programs, takes the choice of three
        // modes away.
        const MountRequest request = kind >= 0
            ? imageRequest(kind)
            : folderRequest(kind == -1 ? QStringList {} : QStringList {"GO.EXE"}, kind == -3);
        MountDocumentDialog dialog(request, initialFor(request), 74, QStringLiteral("Base"));
        dialog.show();
        QCOMPARE(dialog.objectName(), QStringLiteral("MntFldrAskExeWndw"));
        QCOMPARE(dialog.page(), page);
        QCOMPARE(child<ui::SegmentedWidget>(&dialog, "SegmentedButton1")->isVisible(), threeModes);
        // One of the two segmented buttons is shown in each case, never both. The one without the
        // third mode is expected for images as well as for folders with nothing to run.
        QCOMPARE(child<ui::SegmentedWidget>(&dialog, "SegmentedButton2")->isVisible(), !threeModes);
        QCOMPARE(child<QCheckBox>(&dialog, "ImgMntCheckbox")->isVisible(), boot);
        QCOMPARE(child<QCheckBox>(&dialog, "CheckBoxImgMnt1")->isVisible(), driveC);
        QVERIFY(child<QCheckBox>(&dialog, "CheckBoxImgMnt2")->isVisible());
        if (kind >= 0)
            QCOMPARE(child<QComboBox>(&dialog, "PopupMenu1")->currentIndex(), kind);
        // Mode 2 needs a program: pressing it without one keeps mode 0.
        if (kind == -2) {
            // The segment's number is the page's number here: segment 2 leads to page 2 and
            // segment 1 to page 1. Page 2 is tried first, so the second click shows the way back.
            child<ui::SegmentedWidget>(&dialog, "SegmentedButton1")->segment(2)->click();
            QCOMPARE(dialog.page(), 2);
            child<ui::SegmentedWidget>(&dialog, "SegmentedButton1")->segment(1)->click();
            QCOMPARE(dialog.page(), 1);
            // Three rows are DATA, GO.EXE and README.TXT. This holds because the tests that run
            // before this one put nothing else into "folder"; doubleClicks adds SETUP.EXE to it,
            // but stands further down.
            QCOMPARE(child<QListWidget>(&dialog, "MntFldrListbox")->count(), 3);
            QCOMPARE(child<QListWidget>(&dialog, "MntFldrListbox")->item(0)->text(),
                     QStringLiteral("DATA"));
        }
    }

    // The drive C option names the base drive C it adds; with none set there is nothing to add,
    // and no option with an empty name in it is shown.
    void driveCOptionNamesTheBaseDrive_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("baseDriveC");
        QTest::addColumn<bool>("offered");
        QTest::newRow("floppy, base drive set") << 0 << "Base" << true;
        QTest::newRow("floppy, no base drive") << 0 << "" << false;
        QTest::newRow("CD, base drive set") << 2 << "Base" << true;
        QTest::newRow("CD, no base drive") << 2 << "" << false;
    }

    void driveCOptionNamesTheBaseDrive()
    {
        QFETCH(int, kind);
        QFETCH(QString, baseDriveC);
        QFETCH(bool, offered);
        const MountRequest request = imageRequest(kind);
        // The last argument is the name of the base drive C that the option is to quote. An empty
        // name stands for no base drive set.
        MountDocumentDialog dialog(request, initialFor(request), 74, baseDriveC);
        dialog.show();
        auto *driveC = child<QCheckBox>(&dialog, "CheckBoxImgMnt1");
        QCOMPARE(driveC->isVisible(), offered);
        if (offered)
            QVERIFY(driveC->text().contains(QStringLiteral("'Base'")));
        // Goes over all buttons and not just the drive C box: a text built around an empty name
        // shows as two quotation marks in a row, wherever it turns up.
        for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                QVERIFY2(!button->text().contains(QStringLiteral("''")),
                         qPrintable(button->text()));
        }
        // Switching the kind back and forth keeps it so.
        auto *kinds = child<QComboBox>(&dialog, "PopupMenu1");
        // Changing the index from code does not send activated, which Qt keeps for a choice made
        // by the user. The signal is sent by hand after each change so that the dialog follows.
        // The way leads over kind 1, the hard disk, which offers no drive C option, and back to
        // the row's own kind.
        kinds->setCurrentIndex(1);
        kinds->activated(1);
        kinds->setCurrentIndex(kind);
        kinds->activated(kind);
        QCOMPARE(driveC->isVisible(), offered);
    }

    void fieldRule_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("okEnabled");
        // A zero stays in the field but blocks OK, while letters do not get in at all and leave it
        // empty. In the pasted text the line break is dropped and the digits close up: "51",
        // break, "2" becomes "512".
        QTest::newRow("zero") << 1 << "0"
                              << "0" << false;
        QTest::newRow("letters") << 2 << "ab"
                                 << "" << false;
        QTest::newRow("pasted line break") << 0 << "51\n2"
                                           << "512" << true;
        QTest::newRow("nothing") << 3 << ""
                                 << "" << false;
        QTest::newRow("a number") << 3 << "977"
                                  << "977" << true;
    }

    void fieldRule()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, okEnabled);
        const MountRequest request = imageRequest(1);
        MountDocumentDialog dialog(request, initialFor(request), 74, {});
        dialog.show();
        QSignalSpy chosen(&dialog, &MountDocumentDialog::chosen);
        auto *use = child<QCheckBox>(&dialog, "CheckBoxImgMnt0");
        auto *edit = child<QLineEdit>(&dialog, "SizeEditfield" + QString::number(field));
        // The size fields are locked until the geometry box is ticked, so the box has to be
        // clicked before anything is typed.
        QVERIFY(!edit->isEnabled());
        use->click();
        QVERIFY(edit->isEnabled());
        // The default value is taken out first, or the new text would be added to it. The signal
        // sent by hand afterwards makes sure that the dialog checks the field as it does for
        // typing, also in the row that inserts nothing.
        edit->selectAll();
        edit->del();
        edit->insert(typed);
        emit edit->textEdited(edit->text());
        QCOMPARE(edit->text(), shown);
        auto *ok = child<QPushButton>(&dialog, "AskExeBtn0");
        QCOMPARE(ok->isEnabled(), okEnabled);
        // The geometry off again: a bad field does not matter then.
        use->click();
        QVERIFY(ok->isEnabled());
        // The geometry goes on again with the same text still in the field, so a bad value blocks
        // OK once more. Clicking a disabled button does nothing, which is why the count of answers
        // stays at 0 in those rows.
        use->click();
        ok->click();
        QCOMPARE(chosen.size(), okEnabled ? 1 : 0);
        if (okEnabled) {
            const MountChoice value = chosen.first().first().value<MountChoice>();
            QVERIFY(value.geometry.use);
            QVERIFY(!badGeometryField(value.geometry));
        }
        // The reset gives the defaults back once confirmed: its button, and the Edit menu's item.
        child<QPushButton>(&dialog, "ResetBtn")->click();
        // The question is a sheet within the dialog and is found by its type. It exists only after
        // the reset button was pressed, and accepting it is what resets the fields. The dialog
        // lives on the stack, so its children can still be used after OK.
        auto *question = dialog.findChild<ui::ResetSettingsSheet *>();
        QVERIFY(question);
        QCOMPARE(question->wording().title,
                 QStringLiteral("Do you want to reset the size parameter values?"));
        question->accept();
        QCOMPARE(child<QLineEdit>(&dialog, "SizeEditfield0")->text(), QStringLiteral("512"));
        QCOMPARE(child<QLineEdit>(&dialog, "SizeEditfield3")->text(), QStringLiteral("142"));
        // A value other than the default, so that the second way to reset has something to change:
        // 9 has to turn into 63 again.
        child<QLineEdit>(&dialog, "SizeEditfield1")->setText(QStringLiteral("9"));
        // Made only now, because the reset button's question was a sheet to be accepted by hand.
        // The menu's question goes to this sink, which keeps it in its list; without an answer
        // prepared the reset goes ahead, as the field shows.
        mvtest::RecordingSink sink;
        QVERIFY(ui::runDefaults(&dialog, false));
        QCOMPARE(sink.questions.size(), 1);
        QCOMPARE(child<QLineEdit>(&dialog, "SizeEditfield1")->text(), QStringLiteral("63"));
        QCOMPARE(dialog.defaultsItemTitle(false), mounting::ResetSizeText());
    }

    void bootBox()
    {
        const MountRequest request = imageRequest(0);
        MountChoice initial = initialFor(request);
        // Both options start ticked. Otherwise the Toolbox box being empty after the click would
        // prove nothing, as it could have been empty from the start.
        initial.toolbox = true;
        initial.includeDriveC = true;
        MountDocumentDialog dialog(request, initial, 74, QStringLiteral("Base"));
        dialog.show();
        QSignalSpy chosen(&dialog, &MountDocumentDialog::chosen);
        auto *boot = child<QCheckBox>(&dialog, "ImgMntCheckbox");
        boot->click();
        // Booting shuts out the geometry and the drive C option, which can no longer be changed,
        // and takes the Toolbox tick away.
        QVERIFY(!child<QCheckBox>(&dialog, "CheckBoxImgMnt0")->isEnabled());
        QVERIFY(!child<QCheckBox>(&dialog, "CheckBoxImgMnt1")->isEnabled());
        QVERIFY(!child<QCheckBox>(&dialog, "CheckBoxImgMnt2")->isChecked());
        // The CD-ROM is never booted: the box goes.
        auto *kind = child<QComboBox>(&dialog, "PopupMenu1");
        kind->setCurrentIndex(2);
        emit kind->activated(2);
        QVERIFY(!boot->isVisible());
        // The change of kind brings the new kind's own sizes with it: the first field goes to 2048
        // for a CD, where a hard disk has 512.
        QCOMPARE(child<QLineEdit>(&dialog, "SizeEditfield0")->text(), QStringLiteral("2048"));
        child<QPushButton>(&dialog, "AskExeBtn0")->click();
        QCOMPARE(chosen.size(), 1);
        // The boot box was ticked for the floppy and then hidden by the change to a CD. The answer
        // must follow the kind now chosen and leave out a tick that can no longer be seen.
        const MountChoice value = chosen.first().first().value<MountChoice>();
        QCOMPARE(value.kind, 2);
        QVERIFY(!value.boot);
    }

    void tilesByVersion_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("marked"); // the tile marked at opening; empty: none
        QTest::addColumn<bool>("ega");
        // The stored machine decides which tile is marked. svga_s3, vgaonly and vga share the VGA
        // tile. Version 72 has its EGA tile disabled, so a stored ega is marked as VGA there. pc98
        // has no tile, and the dialog opens with none marked instead of picking one.
        QTest::newRow("0.72 on ega") << qint64(72) << "ega"
                                     << "VGA" << false;
        QTest::newRow("0.73") << qint64(73) << "vga"
                              << "VGA" << true;
        QTest::newRow("0.74") << qint64(74) << "svga_s3"
                              << "VGA" << true;
        QTest::newRow("0.74 vgaonly") << qint64(74) << "vgaonly"
                                      << "VGA" << true;
        QTest::newRow("0.74 vga") << qint64(74) << "vga"
                                  << "VGA" << true;
        QTest::newRow("0.72 svga_s3") << qint64(72) << "svga_s3"
                                      << "VGA" << false;
        QTest::newRow("0.74 cga_mono") << qint64(74) << "cga_mono"
                                       << "CGA" << true;
        QTest::newRow("0.74 pc98") << qint64(74) << "pc98"
                                   << "" << true;
    }

    void tilesByVersion()
    {
        QFETCH(qint64, vv);
        QFETCH(QString, stored);
        QFETCH(QString, marked);
        QFETCH(bool, ega);
        const MountRequest request = folderRequest({});
        // Calls initialMountChoice itself, as initialFor fixes the stored machine that varies
        // here. The same vv goes to the choice and to the dialog.
        const MountChoice initial = initialMountChoice(request, stored, false, false, vv);
        MountDocumentDialog dialog(request, initial, vv, {});
        dialog.show();
        QSignalSpy chosen(&dialog, &MountDocumentDialog::chosen);
        QString markedNow;
        // Looks at all six tiles and keeps the key of the marked one. The text stays empty when
        // none is marked, which is what the pc98 row expects.
        for (int i = 0; i < 6; ++i) {
            auto *tile = child<ui::MachineTile>(&dialog, "CanvasMachine" + QString::number(i));
            if (tile->isMarkedForTesting())
                markedNow = tile->key();
        }
        QCOMPARE(markedNow, marked);
        QCOMPARE(child<ui::MachineTile>(&dialog, "CanvasMachine4")->isEnabled(), ega);
        auto *tandy = child<ui::MachineTile>(&dialog, "CanvasMachine1");
        QTest::mouseClick(tandy, Qt::LeftButton);
        QVERIFY(tandy->isMarkedForTesting());
        // Cancel hands nothing back, and the stored machine is untouched.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // A tile was marked just before, so the dialog did hold a changed choice. Esc must drop
        // it: no chosen signal is sent and the result is Rejected.
        QVERIFY(chosen.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void doubleClicks()
    {
        const MountRequest request = folderRequest({"GO.EXE", "SETUP.EXE"});
        {
            MountDocumentDialog dialog(request, initialFor(request), 74, {});
            dialog.show();
            QSignalSpy chosen(&dialog, &MountDocumentDialog::chosen);
            auto *programs = child<QListWidget>(&dialog, "Listbox1");
            // The signal is sent directly, so the test needs no position of the row on the screen.
            // Row 1 is SETUP.EXE, since the list keeps the order of the request. The dialog opened
            // in another mode; the double click alone has to switch it to running a program and
            // answer.
            emit programs->itemDoubleClicked(programs->item(1));
            QCOMPARE(chosen.size(), 1);
            const MountChoice value = chosen.first().first().value<MountChoice>();
            QCOMPARE(value.mode, int(RunProgram));
            QCOMPARE(value.program, QStringLiteral("SETUP.EXE"));
        }
        // A new dialog, because the one above has already given its answer.
        MountDocumentDialog dialog(request, initialFor(request), 74, {});
        dialog.show();
        QSignalSpy chosen(&dialog, &MountDocumentDialog::chosen);
        QStringList revealed;
        // Takes the place of the file manager, so nothing opens on the desktop and the path asked
        // for is noted down. Returning true reports that the folder was shown.
        platform::setRevealHandlerForTesting([&revealed](const QString &path) {
            revealed << path;
            return true;
        });
        auto *listing = child<QListWidget>(&dialog, "MntFldrListbox");
        // value(0) gives null if no row has exactly this text. The match is by whole text, so the
        // order of the listing does not matter.
        const auto row = [listing](const QString &name) {
            return listing->findItems(name, Qt::MatchExactly).value(0);
        };
        emit listing->itemDoubleClicked(row(QStringLiteral("DATA")));
        QCOMPARE(revealed, QStringList {request.path + QStringLiteral("/DATA")});
        // A plain file has nothing to open or run: the double click gives no answer, and the
        // dialog is still there for the program's row that follows.
        emit listing->itemDoubleClicked(row(QStringLiteral("README.TXT")));
        QVERIFY(chosen.isEmpty());
        emit listing->itemDoubleClicked(row(QStringLiteral("GO.EXE")));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<MountChoice>().program, QStringLiteral("GO.EXE"));
        platform::setRevealHandlerForTesting({});
    }

    // Return on a row of the dropped folder's listing: a folder's row opens in the file manager,
    // as a double click opens it (the keyboard had no way to it); on any other row Return is the
    // dialog's OK, as it was.
    void listingRowsByReturn_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opened");
        QTest::newRow("folder, Return") << "DATA" << int(Qt::Key_Return) << true;
        QTest::newRow("folder, Enter") << "DATA" << int(Qt::Key_Enter) << true;
        QTest::newRow("file, Return") << "README.TXT" << int(Qt::Key_Return) << false;
        QTest::newRow("program, Return") << "GO.EXE" << int(Qt::Key_Return) << false;
    }
    void listingRowsByReturn()
    {
        QFETCH(QString, row);
        QFETCH(int, key);
        QFETCH(bool, opened);
        const MountRequest request = folderRequest({"GO.EXE", "SETUP.EXE"});
        MountDocumentDialog dialog(request, initialFor(request), 74, {});
        dialog.show();
        QSignalSpy chosen(&dialog, &MountDocumentDialog::chosen);
        QStringList revealed;
        platform::setRevealHandlerForTesting([&revealed](const QString &path) {
            revealed << path;
            return true;
        });
        // The handler refers to a list that lives in this function, so it must not outlast it. The
        // guard takes it off on every way out, also when a failed QVERIFY returns early.
        const auto handler = qScopeGuard([] { platform::setRevealHandlerForTesting({}); });
        auto *listing = child<QListWidget>(&dialog, "MntFldrListbox");
        QListWidgetItem *item = listing->findItems(row, Qt::MatchExactly).value(0);
        QVERIFY(item);
        // The key is sent to the listing itself, and what it does depends on the current row. Both
        // are set first, as a listing just shown need not have the wanted row current.
        listing->setFocus();
        listing->setCurrentItem(item);
        // Enter on the number pad is a key of its own and comes with the keypad modifier, so it is
        // sent the way a keyboard sends it. Both keys have to open the folder.
        QTest::keyClick(listing, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (opened) {
            QCOMPARE(revealed, QStringList {request.path + u'/' + row});
            QVERIFY(chosen.isEmpty());
            QVERIFY(dialog.isVisible());
        } else {
            QVERIFY(revealed.isEmpty());
            // On a row that is no folder the key has to reach the dialog's OK. One answer and no
            // folder revealed show that the listing did not keep the key to itself.
            QCOMPARE(chosen.size(), 1);
        }
    }

    // A dropped folder's programs and items are listed as the program shows names; the program
    // run and the folder revealed are the ones of that name.
    void droppedFolderNamesAsShown_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("shown");
        // The character that would not be seen is spelled out: U+202E becomes the eight characters
        // <U+202E>. The plain name has nothing to spell out and must come through unchanged.
        QTest::newRow("override") << QString::fromUtf16(u"readme_\u202Etxt")
                                  << QString::fromUtf16(u"readme_<U+202E>txt");
        QTest::newRow("zero-width blank")
            << QString::fromUtf16(u"G\u200BO") << QString::fromUtf16(u"G<U+200B>O");
        QTest::newRow("plain name") << QStringLiteral("GO") << QStringLiteral("GO");
    }
    void droppedFolderNamesAsShown()
    {
        QFETCH(QString, stem);
        QFETCH(QString, shown);
        const QString program = stem + QStringLiteral(".EXE");
        MountRequest request = folderRequest({program}, false, QStringLiteral("shown"));
        // A folder with the program's name but no ending. The same characters are thereby shown
        // once in a folder's row and once in a program's.
        QDir().mkpath(request.path + u'/' + stem);
        MountDocumentDialog dialog(request, initialFor(request), 74, {});
        dialog.show();
        QSignalSpy chosen(&dialog, &MountDocumentDialog::chosen);
        auto *programs = child<QListWidget>(&dialog, "Listbox1");
        QCOMPARE(programs->item(0)->text(), shown + QStringLiteral(".EXE"));
        QCOMPARE(programs->item(0)->toolTip(), shown + QStringLiteral(".EXE"));
        auto *listing = child<QListWidget>(&dialog, "MntFldrListbox");
        QStringList rows;
        for (int i = 0; i < listing->count(); ++i)
            rows << listing->item(i)->text();
        QVERIFY2(rows.contains(shown) && rows.contains(shown + QStringLiteral(".EXE")),
                 qPrintable(rows.join(u'|')));
        QStringList revealed;
        platform::setRevealHandlerForTesting([&revealed](const QString &path) {
            revealed << path;
            return true;
        });
        // indexOf compares whole texts, so for "GO" it finds the folder's row and not the one of
        // GO.EXE.
        emit listing->itemDoubleClicked(listing->item(int(rows.indexOf(shown))));
        // The row shows the spelled-out name, but the path must hold the real one. A path made
        // from the row's text would lead to a folder that does not exist. The same goes for the
        // program checked below.
        QCOMPARE(revealed, QStringList {request.path + u'/' + stem});
        platform::setRevealHandlerForTesting({});
        emit programs->itemDoubleClicked(programs->item(0));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<MountChoice>().program, program);
        // The next row uses the same folder and must not find this row's names in its listing.
        QDir(request.path).removeRecursively();
    }

    void closingAnswersNothing()
    {
        const MountRequest request = imageRequest(0);
        // Two levels, as there are three outcomes. The outer one is empty until the callback has
        // been called; the inner one is empty when the dialog was closed without a choice. Closing
        // must therefore fill the outer one and leave the inner one empty.
        std::optional<std::optional<MountChoice>> answer;
        QWidget window;
        MountDocumentDialog *dialog = openMountDocumentDialog(
            &window, request, initialFor(request),
            [&answer](std::optional<MountChoice> choice) { answer = choice; });
        QVERIFY(dialog->isVisible());
        dialog->close();
        QVERIFY(answer.has_value());
        QVERIFY(!answer->has_value());
    }

    // A file opened with the program was not dragged; one dropped on it was.
    void batchDialogSaysHowTheFileCame()
    {
        for (const bool dropped : {false, true}) {
            // The second argument offers the adding of the file to the games, the third tells
            // whether it was dropped. Only the third varies here, and only the wording depends on
            // it.
            BatchFileDialog dialog(QStringLiteral("Run Me Now.bat"), true, dropped);
            QCOMPARE(dialog.findChild<QLabel *>("StaticText1")->text(),
                     dropped
                         ? QStringLiteral("The DOS batch file 'Run Me Now.bat' has been dragged "
                                          "onto Morvalinth. Please choose an operation.")
                         : QStringLiteral("The DOS batch file 'Run Me Now.bat' has been opened "
                                          "with Morvalinth. Please choose an operation."));
        }
    }

    void batchDialog_data()
    {
        QTest::addColumn<QString>("press"); // toolbar button, or empty
        QTest::addColumn<QString>("end"); // "ok", "cancel", "close"
        QTest::addColumn<int>("answer");
        // The answers are 0 for leaving, 1 for OK with nothing pressed in the toolbar, 2 for
        // Execute and 3 for Add. A press in the toolbar only selects: the two rows that press
        // Execute and then leave still give 0.
        QTest::newRow("OK") << ""
                            << "ok" << 1;
        QTest::newRow("Execute then Cancel") << "ToolItemExec"
                                             << "cancel" << 0;
        QTest::newRow("Execute then close") << "ToolItemExec"
                                            << "close" << 0;
        QTest::newRow("Execute") << "ToolItemExec"
                                 << "ok" << 2;
        QTest::newRow("Add") << "ToolItemAdd"
                             << "ok" << 3;
    }

    void batchDialog()
    {
        QFETCH(QString, press);
        QFETCH(QString, end);
        QFETCH(int, answer);
        QWidget window;
        // Starts at a value that is no answer, so a callback that was not called is told apart
        // from the 0 of Cancel.
        int got = -1;
        BatchFileDialog *dialog = openBatchFileDialog(&window, QStringLiteral("INSTALL.BAT"), true,
                                                      false, [&got](int value) { got = value; });
        QVERIFY(dialog->findChild<QLabel *>("StaticText1")->text().contains("'INSTALL.BAT'"));
        if (!press.isEmpty())
            child<QToolButton>(dialog, press)->click();
        if (end == QLatin1String("ok"))
            child<QPushButton>(dialog, "AttemptBtn1")->click();
        else if (end == QLatin1String("cancel"))
            child<QPushButton>(dialog, "AttemptBtn0")->click();
        else
            dialog->close();
        QCOMPARE(got, answer);
    }

    void batchAddNotOffered()
    {
        BatchFileDialog dialog(QStringLiteral("GAME.BAT"), false);
        QVERIFY(!child<QToolButton>(&dialog, "ToolItemAdd")->isEnabled());
        QSignalSpy chosen(&dialog, &BatchFileDialog::chosen);
        // Adding is not offered, so the button is disabled and the click changes nothing.
        // Accepting then gives 1, the answer of a dialog in which nothing was pressed.
        child<QToolButton>(&dialog, "ToolItemAdd")->click();
        dialog.accept();
        QCOMPARE(chosen.first().first().toInt(), 1);
    }

    // A name opened or dropped goes into the question and the title offered as it shows: an
    // override in it would turn around the words after it ("'?noitarepo na esoohc"), and the
    // name would pass for another.
    void namesShownInQuestionAndTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *what, const char16_t *name, const char16_t *shown) {
            QTest::newRow(what) << QString::fromUtf16(name) << QString::fromUtf16(shown);
        };
        row("right-to-left override", u"readme_\u202Etxt.bat", u"readme_<U+202E>txt.bat");
        row("isolate", u"\u2067GO.BAT", u"<U+2067>GO.BAT");
        row("zero-width blank", u"G\u200BO.BAT", u"G<U+200B>O.BAT");
        row("plain name", u"GO.BAT", u"GO.BAT");
    }
    void namesShownInQuestionAndTitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        BatchFileDialog dialog(name, true, true);
        QVERIFY2(dialog.findChild<QLabel *>("StaticText1")->text().contains(u'\'' + shown + u'\''),
                 qPrintable(dialog.findChild<QLabel *>("StaticText1")->text()));

        // The title the wizard opens with for a program added from its file.
        mvtest::RecordingSink sink;
        QVERIFY(core::prepareDataFolders());
        // The number of games is set before the slots are sized, as sizeGameSlots takes no
        // argument and works from what App holds. The user's list is then made the current one,
        // ahead of the adding.
        App.NumberOfGames = 13;
        data::sizeGameSlots();
        App.CurrentSelList = core::LeftBarList::UsersGames;
        const QString folder = m_dir.filePath(QStringLiteral("named"));
        QDir(folder).removeRecursively();
        QString program = name;
        // Exchanges the last three characters, which are the ending in every row, so
        // G<U+200B>O.BAT becomes G<U+200B>O.EXE. The name and its shown form are changed alike and
        // still belong together.
        program.replace(program.size() - 3, 3, QStringLiteral("EXE"));
        QString shownProgram = shown;
        shownProgram.replace(shownProgram.size() - 3, 3, QStringLiteral("EXE"));
        QVERIFY(mvtest::writeFile(folder + u'/' + program, "x"));
        qint64 wizardSlot = -1;
        // Replaces the wizard's window: it notes the slot it was opened for and reports OK at
        // once. The adding is thereby finished when openDocument returns, and the entry can be
        // checked right after it.
        entries::setNewGameWizard([&](QWidget *, qint64 slot, std::function<void(bool)> finished) {
            wizardSlot = slot;
            finished(true);
        });
        QWidget window;
        installDocumentDialogs(&window, nullptr);
        sink.answers = {1}; // Add…
        QVERIFY(openDocument(folder + u'/' + program));
        QVERIFY(wizardSlot > 0);
        // The title is a text for the user and takes the spelled-out name. It is compared as it
        // was offered, since the replaced wizard changes nothing in it.
        QCOMPARE(App.Games[std::size_t(wizardSlot)].GameTitle.toString(), shownProgram);
        // The program itself is stored by its name.
        QCOMPARE(App.Games[std::size_t(wizardSlot)].GameExefile.toString(), program);
        entries::setNewGameWizard({});
        // The installed dialogs belong to a window that goes with this function, so they are taken
        // out before the next test opens a document.
        setDocumentDialogs({});
        QDir(folder).removeRecursively();
    }

    // The paths an opened file's question and a refused path's problem name are shown as the
    // program shows names: an override in them would turn the rest of the text around.
    void pathsNamedAsShown_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("question of an opened configuration file") << 0;
        QTest::newRow("path DOS cannot take") << 1;
        QTest::newRow("path a drive cannot take") << 2;
    }
    void pathsNamedAsShown()
    {
        QFETCH(int, which);
        const QString hidden = QString::fromUtf16(u"game\u202Efnoc");
        const QString shown = QString::fromUtf16(u"game<U+202E>fnoc");
        mvtest::RecordingSink sink;
        QString text;
        if (which == 0) {
            const QString path = m_dir.filePath(hidden + QStringLiteral(".conf"));
            QVERIFY(mvtest::writeFile(path, "[sdl]\n"));
            // The answer has to be ready before the document is opened, as the question is asked
            // and answered within openDocument. The text is read from the sink afterwards.
            sink.answers = {1}; // Cancel
            openDocument(path);
            QCOMPARE(sink.questions.size(), 1);
            text = sink.questions.first();
        } else {
            const QString path = QStringLiteral("/say/") + hidden + QStringLiteral("\"hi\"");
            QString problem;
            // Both functions give back an empty text for a path they refuse and put the reason
            // into problem. The path is made up and need not exist, and the reason must name it in
            // its shown form.
            QVERIFY(which == 1
                        ? quotedDosPath(path, &problem).isEmpty()
                        : quotedDrivePath(path, mounting::PathUse::Folder, &problem).isEmpty());
            text = problem;
        }
        QVERIFY2(text.contains(shown), qPrintable(text));
        // Asks for more than the shown form being there: the bare character must not stand
        // anywhere else in the text either.
        QVERIFY2(!text.contains(QChar(0x202E)), qPrintable(text));
    }

    void addingADroppedProgram_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void addingADroppedProgram()
    {
        QFETCH(bool, ok);
        mvtest::RecordingSink sink;
        QVERIFY(core::prepareDataFolders());
        App.NumberOfGames = 13;
        data::sizeGameSlots();
        App.CurrentSelList = core::LeftBarList::UsersGames;
        const QString folder = m_dir.filePath(QStringLiteral("dropped"));
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.EXE"), "x"));
        qint64 wizardSlot = -1;
        // The wizard's end is played by the row: finished(true) is its OK, finished(false) its
        // Cancel. Both are reported at once, before openDocument returns.
        entries::setNewGameWizard([&](QWidget *, qint64 slot, std::function<void(bool)> finished) {
            wizardSlot = slot;
            finished(ok);
        });
        QWidget window;
        installDocumentDialogs(&window, nullptr);
        sink.answers = {1}; // Add…
        const qint64 before = App.NumberOfGames;
        QVERIFY(openDocument(folder + QStringLiteral("/GAME.EXE")));
        QVERIFY(wizardSlot > 0);
        // The entry is given a slot before the wizard opens, in both rows. OK keeps it and the
        // count goes from 13 to 14; Cancel has to take it back, so the count is 13 again.
        QCOMPARE(App.NumberOfGames, ok ? before + 1 : before);
        if (ok)
            QCOMPARE(App.Games[std::size_t(wizardSlot)].GameTitle, QStringLiteral("GAME.EXE"));
        QVERIFY(mvtest::nothingInHand(sink));
        entries::setNewGameWizard({});
        setDocumentDialogs({});
    }

    // An opened Toolbox list: the lists are read again from the program's folder; the user's
    // games stay as they are. An opened games list has the user's list read again, the Toolbox
    // lists left as they are.
    void openedListsReadAgain()
    {
        int gamesListReadings = 0;
        // Counts the readings of the user's list instead of carrying them out. The counter is
        // local, which is why the guard on the next line takes the function out again.
        setGamesListReadingAgain([&gamesListReadings] { ++gamesListReadings; });
        const auto noReading = qScopeGuard([] { setGamesListReadingAgain({}); });
        data::sizeGameSlots();
        // One slot of each kind: 1 belongs to the Toolbox programs, 6 to the included games and 14
        // to the user's own. Both Toolbox lists are written with these titles, so the files differ
        // from memory once the titles are changed below.
        slotAt(1).GameTitle = QStringLiteral("From the list");
        slotAt(6).GameTitle = QStringLiteral("Included from the list");
        slotAt(14).GameTitle = QStringLiteral("Keen");
        QVERIFY(toolbox::writeToolboxList(toolbox::ToolboxList::Programs).saved());
        QVERIFY(toolbox::writeToolboxList(toolbox::ToolboxList::IncludedGames).saved());
        // Written straight into the slots, which does not mark the Toolbox as changed. The reading
        // therefore does not save these titles first, and the ones from the files come back. A
        // change made through editSlot would be kept, as the next test shows.
        slotAt(1).GameTitle = QStringLiteral("Changed");
        slotAt(6).GameTitle = QStringLiteral("Changed");
        readListAgain(DocumentRoute::ReadToolboxPrograms);
        QCOMPARE(slotAt(1).GameTitle, QStringLiteral("From the list"));
        // Reading the programs alone must leave the included games as they are in memory. Slot 6
        // gets its title back only when both lists are read.
        QCOMPARE(slotAt(6).GameTitle, QStringLiteral("Changed"));
        readListAgain(DocumentRoute::ReadBothToolboxLists);
        QCOMPARE(slotAt(6).GameTitle, QStringLiteral("Included from the list"));
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Keen"));
        QCOMPARE(gamesListReadings, 0);

        // Slot 1 differs from its file once more, so a Toolbox list read by mistake would show:
        // the title would turn back to "From the list".
        slotAt(1).GameTitle = QStringLiteral("Changed");
        const QString opened = m_dir.filePath(QStringLiteral("Mine.MvGamesX64"));
        QVERIFY(mvtest::writeFile(opened, "2\n0\n"));
        QVERIFY(openDocument(opened));
        QCOMPARE(gamesListReadings, 1);
        QCOMPARE(slotAt(1).GameTitle, QStringLiteral("Changed"));
    }

    // A Toolbox entry changed and not yet written is saved before its list is read again, as the
    // games list is: the reading loses nothing. One that cannot be saved keeps the list unread.
    void toolboxChangesSavedBeforeTheListIsRead_data()
    {
        // The route goes through the table as an int and is turned back into a DocumentRoute in
        // the test.
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("savable");
        QTest::newRow("program") << qint64(1) << int(DocumentRoute::ReadToolboxPrograms) << true;
        QTest::newRow("included game")
            << qint64(6) << int(DocumentRoute::ReadIncludedGames) << true;
        QTest::newRow("both lists")
            << qint64(6) << int(DocumentRoute::ReadBothToolboxLists) << true;
        QTest::newRow("cannot be saved")
            << qint64(1) << int(DocumentRoute::ReadToolboxPrograms) << false;
    }
    void toolboxChangesSavedBeforeTheListIsRead()
    {
        QFETCH(qint64, slot);
        QFETCH(int, route);
        QFETCH(bool, savable);
        mvtest::RecordingSink sink;
        data::sizeGameSlots();
        slotAt(1).GameTitle = QStringLiteral("From the list");
        slotAt(6).GameTitle = QStringLiteral("Included from the list");
        QVERIFY(toolbox::writeToolboxList(toolbox::ToolboxList::Programs).saved());
        QVERIFY(toolbox::writeToolboxList(toolbox::ToolboxList::IncludedGames).saved());
        // The title that cannot be saved is one character longer than the longest line a list file
        // may have, so writing the list has to refuse it.
        const QString edited = savable ? QStringLiteral("Edited")
                                       : QString(data::kLongestFileLine + 1, QLatin1Char('x'));
        // Changed through editSlot, which also marks the Toolbox as not yet saved. The check that
        // follows makes sure of that mark, as the saving ahead of the reading depends on it.
        QVERIFY(editSlot(slot, [&edited](GameSlot &game) { game.GameTitle = edited; }));
        QVERIFY(App.NowSaveToolbox);
        readListAgain(DocumentRoute(route));
        // The title is the edited one in all rows, for two reasons: it was saved and then read
        // back, or it could not be saved and the list was left unread. The mark and the number of
        // warnings tell the two apart; a failed save keeps the mark, so the change still counts as
        // unsaved.
        QCOMPARE(slotAt(slot).GameTitle, edited);
        QCOMPARE(App.NowSaveToolbox, !savable);
        QCOMPARE(sink.warnings.size(), savable ? 0 : 1);
        if (savable) {
            // What is shown is what the list on the disk now holds.
            slotAt(slot).GameTitle = QStringLiteral("Not read");
            // The title just set carries no mark and is not saved, so this reading replaces it
            // with what the file holds. If the first call had not written the file, "From the
            // list" or "Included from the list" would appear here.
            readListAgain(DocumentRoute::ReadBothToolboxLists);
            QCOMPARE(slotAt(slot).GameTitle, edited);
        }
    }
};

int main(int argc, char *argv[])
{
    // The temporary folder belongs to this object: it is made here and removed with everything in
    // it when main returns, after the last test has run.
    TestDocumentDialogs test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_documentdialogs.moc"
