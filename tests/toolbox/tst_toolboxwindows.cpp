// The Toolbox windows offscreen, driven by their object names: the drive sheet of a game, the
// About sheet with its drive letter and text size, and the driver document window.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "toolbox/ToolboxAboutSheet.h"
#include "toolbox/ToolboxActions.h"
#include "toolbox/ToolboxDocumentWindow.h"
#include "toolbox/ToolboxDriveDialog.h"

using namespace toolbox;

namespace {

// Finds a widget by object name and type at any depth below the window. A missing one ends the
// whole test program, so callers use the result without a check. QVERIFY would not work here,
// since it returns without a value and this function has to return a pointer.
template<class T> T *child(QWidget *window, const char *name)
{
    auto *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

// Both enums are cast to int for the data tables, which spares them a meta type declaration. Disk
// is unscoped, so the fetched number can be compared with its names directly.
enum class Ending { Ok, Cancel, Escape };

// What the data folder holds where the Toolbox copy belongs.
enum Disk { NoCopy, WholeCopy, UnfinishedCopy };

// Leaves a sheet in one of three ways. The button names are parameters because the drive sheet and
// the About sheet name theirs differently; for Escape they are not used.
void end(QDialog *dialog, Ending ending, const char *ok, const char *cancel)
{
    switch (ending) {
    case Ending::Ok:
        child<QPushButton>(dialog, ok)->click();
        break;
    case Ending::Cancel:
        child<QPushButton>(dialog, cancel)->click();
        break;
    case Ending::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    }
}

} // namespace

// Opens the windows through the same functions as the program, works them with clicks, keys and
// values set on their controls, and then compares App with what should have been stored. App is
// global, so each test sets the fields it depends on before it opens a window; several of them are
// read while the window opens.
class TestToolboxWindows : public QObject
{
    Q_OBJECT

    QWidget *m_window = nullptr;

private Q_SLOTS:
    // Thirty elements make 29 the highest valid index. The tests below use games 15, 16, 20 and
    // 21, so the list must not become shorter than 22.
    void init()
    {
        resetAppForTesting();
        App.Games.resize(30);
        App.NumberOfGames = 20;
        App.MaxNumberOfGames = 29;
        App.MountToolboxasdrive = QStringLiteral("T:");
        m_window = new QWidget;
        m_window->show();
    }

    // Runs after each row, also when a check has failed and left the test function early, so the
    // window made in init() is deleted once per row.
    void cleanup() { delete m_window; }

    // The sheet looks at the data folder again: a copy removed, left unfinished or made since the
    // last look (`lastLook`) is taken as the disk has it, and the windows are told of the change.
    void driveSheet_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("disk");
        // What App remembers from before, which may contradict the disk. The rows with a
        // contradiction expect the disk to win and one change signal.
        QTest::addColumn<bool>("lastLook");
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("after");
        QTest::newRow("OK stores the ticked box")
            << false << int(WholeCopy) << true << true << int(Ending::Ok) << true;
        QTest::newRow("OK without a change")
            << true << int(WholeCopy) << true << false << int(Ending::Ok) << true;
        QTest::newRow("Cancel writes nothing")
            << false << int(WholeCopy) << true << true << int(Ending::Cancel) << false;
        QTest::newRow("Esc writes nothing")
            << true << int(WholeCopy) << true << true << int(Ending::Escape) << true;
        // A click on a disabled box must not change it: the stored true stays ticked, and OK
        // writes the same true back.
        QTest::newRow("no copy: disabled, OK keeps")
            << true << int(NoCopy) << false << true << int(Ending::Ok) << true;
        QTest::newRow("copy removed since the last look: disabled")
            << true << int(NoCopy) << true << true << int(Ending::Ok) << true;
        QTest::newRow("copy left unfinished: disabled")
            << false << int(UnfinishedCopy) << true << true << int(Ending::Ok) << false;
        QTest::newRow("copy made since the last look: enabled")
            << false << int(WholeCopy) << false << true << int(Ending::Ok) << true;
    }

    void driveSheet()
    {
        QFETCH(bool, stored);
        QFETCH(int, disk);
        QFETCH(bool, lastLook);
        QFETCH(bool, click);
        QFETCH(int, ending);
        QFETCH(bool, after);
        // Only a finished copy counts. The unfinished one has its folder too, so the folder alone
        // must not enable the box.
        const bool copy = disk == WholeCopy;
        QTemporaryDir data;
        App.PathToAppSupport = data.path();
        const QString folder = data.filePath(QStringLiteral("Toolbox"));
        if (disk != NoCopy)
            QVERIFY(QDir().mkpath(folder));
        // The marker is a file beside the folder, Toolbox.unfinished, and not a file inside it.
        if (disk == UnfinishedCopy)
            QVERIFY(mvtest::writeFile(folder + QStringLiteral(".unfinished"), "unfinished\n"));
        App.Toolboxispresent[1] = lastLook;
        App.PathToToolbox[1] = lastLook ? folder : QString();
        // Created before the sheet opens, because the new look at the disk and its signal happen
        // during the opening.
        QSignalSpy told(&AppEvents::instance(), &AppEvents::toolboxChanged);
        App.MountToolboxasdrive = QStringLiteral("Y:");
        App.CurrentSelGame = 20;
        App.Games[20].MountToolboxDoit = stored;
        // The neighbor gets the opposite value, so a write to the wrong game would show in every
        // row.
        App.Games[21].MountToolboxDoit = !stored;
        App.GamesHasBeenSaved = true;
        ToolboxDriveDialog *dialog = openToolboxDriveDialog(m_window);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *box = child<QCheckBox>(dialog, "GamesMntToolbox");
        QCOMPARE(box->isChecked(), stored);
        QCOMPARE(box->isEnabled(), copy);
        QCOMPARE(child<QLabel>(dialog, "Label1")->isEnabled(), copy);
        QCOMPARE(App.Toolboxispresent[1], copy);
        // The signal belongs to a change and not to the look itself: where memory and disk already
        // agree, none is sent.
        QCOMPARE(told.count(), lastLook != copy ? 1 : 0);
        QVERIFY(child<QLabel>(dialog, "Label1")->text().contains(QLatin1String("Y:")));
        if (click) // the caption ticks the box as its own text would
            QTest::mouseClick(child<QLabel>(dialog, "GamesMntToolboxCaption"), Qt::LeftButton);
        // With a copy, a click turns the stored value round. Without one, the stored value stays
        // in sight even though the box is disabled.
        QCOMPARE(box->isChecked(), copy && click ? !stored : stored);
        // The sheet is about the game it opened on, whatever is selected meanwhile.
        App.CurrentSelGame = 21;
        end(dialog, Ending(ending), "DrvsMntBtn0", "DrvsMntBtn1");
        QCOMPARE(App.Games[20].MountToolboxDoit, after);
        QCOMPARE(App.Games[21].MountToolboxDoit, !stored);
        // The games count as unsaved only if the value really changed. Cancel after a click leaves
        // both values equal, so the flag stays true.
        QCOMPARE(App.GamesHasBeenSaved, after == stored);
    }

    void aboutSheetLetter_data()
    {
        QTest::addColumn<QString>("stored");
        // The row of the letter menu shown on opening: 0 is T: and 1 is Y:. A stored letter the
        // menu does not offer shows row 0.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("choose"); // -1: no choice
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("ultradir");
        // clang-format off
        QTest::newRow("T: kept") << "T:" << 0 << -1 << int(Ending::Ok) << "T:" << "T:/ULTRASND";
        QTest::newRow("Y: chosen") << "T:" << 0 << 1 << int(Ending::Ok) << "Y:" << "Y:/ULTRASND";
        QTest::newRow("Y: then Esc") << "T:" << 0 << 1 << int(Ending::Escape) << "T:" << "T:/ULTRASND";
        QTest::newRow("Y: then Cancel") << "T:" << 0 << 1 << int(Ending::Cancel) << "T:" << "T:/ULTRASND";
        // A lower case letter finds its row, and OK stores it in the menu's spelling. That counts
        // as a change, so the GUS folder of game 15 follows from T: to Y:.
        QTest::newRow("stored y:") << "y:" << 1 << -1 << int(Ending::Ok) << "Y:" << "Y:/ULTRASND";
        // Showing T: in place of D: is display only. Escape leaves D: stored, while OK in the next
        // row stores the T: that was in sight.
        QTest::newRow("stored D: shows T:") << "D:" << 0 << -1 << int(Ending::Escape) << "D:" << "T:/ULTRASND";
        QTest::newRow("stored D:, OK") << "D:" << 0 << -1 << int(Ending::Ok) << "T:" << "T:/ULTRASND";
        QTest::newRow("empty shows T:") << "" << 0 << -1 << int(Ending::Cancel) << "" << "T:/ULTRASND";
        // clang-format on
    }

    void aboutSheetLetter()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        QFETCH(int, choose);
        QFETCH(int, ending);
        QFETCH(QString, after);
        QFETCH(QString, ultradir);
        App.MountToolboxasdrive = stored;
        // A game with its GUS files on the Toolbox drive follows the letter; one on drive C
        // does not.
        for (GameSlot &g : App.Games)
            g.Ultradir = QStringLiteral("C:/ULTRASND");
        // GusInstalledTo decides whether a folder follows the letter: 1 for game 15 on the Toolbox
        // drive, 0 for game 16 on drive C.
        App.Games[15].GusInstalledTo = 1;
        App.Games[15].Ultradir = QStringLiteral("T:/ULTRASND");
        App.Games[16].GusInstalledTo = 0;
        App.Games[16].Ultradir = QStringLiteral("C:/ULTRASND");
        App.GamesHasBeenSaved = true;
        ToolboxAboutSheet *sheet = openToolboxAboutSheet(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *letter = child<QComboBox>(sheet, "ToolbPopupMenu");
        QCOMPARE(letter->currentIndex(), row);
        // Opening the sheet must not write anything yet, even where the stored letter has no row
        // of its own.
        QCOMPARE(App.MountToolboxasdrive, stored);
        if (choose >= 0)
            letter->setCurrentIndex(choose);
        QVERIFY(!child<QLabel>(sheet, "StaticText1")->isVisible()); // no words after the letter
        end(sheet, Ending(ending), "PushButton1", "PushButton2");
        QCOMPARE(App.MountToolboxasdrive, after);
        QCOMPARE(App.Games[15].Ultradir, ultradir);
        QCOMPARE(App.Games[16].Ultradir, QStringLiteral("C:/ULTRASND"));
        // The flag follows the games and not the letter. Going from D: to T: changes the stored
        // letter, but the folder of game 15 is T:/ULTRASND already, so no game needs saving.
        QCOMPARE(App.GamesHasBeenSaved, ultradir == QLatin1String("T:/ULTRASND"));
    }

    // OK on the letter in use stores nothing, also where a game's GUS folder is not the one the
    // letter would give it.
    void aboutSheetOkOnTheLetterInUse()
    {
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.Games[15].GusInstalledTo = 1;
        App.Games[15].Ultradir = QStringLiteral("C:/ULTRASND");
        // A copy of the whole list, so a change to any game is noticed and not only one to game
        // 15.
        const std::vector<GameSlot> before = App.Games;
        App.GamesHasBeenSaved = true;
        ToolboxAboutSheet *sheet = openToolboxAboutSheet(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        end(sheet, Ending::Ok, "PushButton1", "PushButton2");
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("T:"));
        QVERIFY(App.Games == before);
        QVERIFY(App.GamesHasBeenSaved);
    }

    void aboutSheetTextSize_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("shown");
        // One column serves three kinds of action: an empty text does nothing, a number moves the
        // slider, and other text names the canvas to click.
        QTest::addColumn<QString>("control"); // SizeCanvas0, SizeCanvas1 or a slider position
        QTest::addColumn<qint64>("after");
        // A stored size that is not on offer is shown as 12, and both 0 and 14 end there. Since
        // nothing is pressed in these rows, the 12 afterwards is stored by the opening itself.
        QTest::newRow("0 shows 12") << qint64(0) << qint64(12) << "" << qint64(12);
        QTest::newRow("14 shows 12") << qint64(14) << qint64(12) << "" << qint64(12);
        QTest::newRow("smaller at 12") << qint64(12) << qint64(12) << "SizeCanvas0" << qint64(12);
        QTest::newRow("larger at 12") << qint64(12) << qint64(12) << "SizeCanvas1" << qint64(16);
        // At the ends the size stays put: larger at 36 gives 36, as smaller at 12 gives 12.
        QTest::newRow("larger at 36") << qint64(36) << qint64(36) << "SizeCanvas1" << qint64(36);
        QTest::newRow("smaller at 30") << qint64(30) << qint64(30) << "SizeCanvas0" << qint64(24);
        QTest::newRow("slider to 4") << qint64(16) << qint64(16) << "4" << qint64(30);
    }

    void aboutSheetTextSize()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, shown);
        QFETCH(QString, control);
        QFETCH(qint64, after);
        App.ShTSize[2] = stored;
        ToolboxAboutSheet *sheet = openToolboxAboutSheet(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *text = child<QPlainTextEdit>(sheet, "EditField1");
        auto *slider = child<QSlider>(sheet, "Slider1");
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->font().pointSize(), int(shown));
        QCOMPARE(App.ShTSize[2], shown);
        // Scrolled to the end first, because a text still at the top could not show that the press
        // scrolled it back.
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        // The empty text is no number either, so the branch after the slider has to ask for a name
        // before it looks for a canvas.
        bool isPosition = false;
        const int position = control.toInt(&isPosition);
        if (isPosition)
            slider->setValue(position);
        else if (!control.isEmpty())
            QTest::mouseClick(child<QWidget>(sheet, qPrintable(control)), Qt::LeftButton);
        QCOMPARE(App.ShTSize[2], after);
        QCOMPARE(text->font().pointSize(), int(after));
        if (!control.isEmpty()) // every size change scrolls back to the top
            QCOMPARE(text->verticalScrollBar()->value(), 0);
        // The size stays however the sheet is left.
        QTest::keyClick(sheet, Qt::Key_Escape);
        QCOMPARE(App.ShTSize[2], after);
    }

    void documentWindow()
    {
        const QString copy = mvtest::homePath() + QStringLiteral("/support/Toolbox");
        // Written with DOS line ends. The text compared below has plain ones, so the carriage
        // returns must not reach the window as characters.
        QVERIFY(
            mvtest::writeFile(copy + QStringLiteral("/svgaptch/readme.txt"), "Patch\r\nsteps\r\n"));
        App.PathToAppSupport = mvtest::homePath() + QStringLiteral("/support");
        // The stored path starts with the home folder's short form, so the document is found only
        // if that is expanded first.
        App.PathToToolbox[1] = QStringLiteral("~/support/Toolbox");
        ToolboxDocumentWindow *first
            = showToolboxDocument(ToolboxDocument::SvgaPatchReadme, m_window);
        QCOMPARE(first->objectName(), QStringLiteral("SVGAPatchReadmeWindow"));
        auto *text = child<QPlainTextEdit>(first, "EditField1");
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->toPlainText(), QStringLiteral("Patch\nsteps\n"));
        // The DOS text as written, 80 columns of it in sight where the screen has the room, and
        // a Close button.
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // Measured after the window is exposed, when the viewport has its final width. Dividing by
        // the width of one M gives the number of columns, as the cast drops a column that is only
        // partly in sight.
        const int columns = int(text->viewport()->width()
                                / QFontMetricsF(text->font()).horizontalAdvance(QLatin1Char('M')));
        QTRY_VERIFY(columns >= 80
                    || first->frameGeometry().width() >= first->screen()->availableSize().width());
        auto *close = child<QPushButton>(first, "PushButton1");
        QCOMPARE(close->text(), core::FileCloseText());
        // Asked again, the same window shows, read anew.
        QVERIFY(mvtest::writeFile(copy + QStringLiteral("/svgaptch/readme.txt"), "New"));
        // The same pointer has to come back: the window is reused and its text replaced, so the
        // text field fetched earlier stays valid for the next check.
        QCOMPARE(showToolboxDocument(ToolboxDocument::SvgaPatchReadme, m_window), first);
        QCOMPARE(text->toPlainText(), QStringLiteral("New"));
        ToolboxDocumentWindow *license
            = showToolboxDocument(ToolboxDocument::SoundBlasterLicense, m_window);
        // A different document gets its own window beside the first. This test writes no file for
        // the license, yet its text has to be there.
        QVERIFY(license != first);
        QCOMPARE(license->objectName(), QStringLiteral("SndBlasterLicenseWindow"));
        QVERIFY(child<QPlainTextEdit>(license, "EditField1")
                    ->toPlainText()
                    .contains(QLatin1String("SB16INST")));
        close->click();
        QVERIFY(!first->isVisible());
        // Esc closes the window, as it does a dialog, wherever the focus stands in it.
        QPointer<ToolboxDocumentWindow> closing = license;
        license->activateWindow();
        // The application has a focus widget only while one of its windows is active. Without this
        // wait the key press below could be given a null widget.
        QVERIFY(QTest::qWaitForWindowActive(license));
        child<QPlainTextEdit>(license, "EditField1")->setFocus();
        // Sent to the text field and not to the window, so the key has to find its way from the
        // focused child to the window's own handling.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!closing || !closing->isVisible());
    }
};

MV_TEST_MAIN(TestToolboxWindows)
#include "tst_toolboxwindows.moc"
