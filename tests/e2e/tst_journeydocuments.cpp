// Items handed to the whole program from outside, as its users hand them over, on the real DOSBox
// 0.74-3 in an empty temporary home: a folder and a floppy image named on the command line (as a
// file manager starts the program with them) and a batch file dropped on the main window. Each
// question is answered in its own window: the folder's program is run, the floppy is booted, the
// dropped batch file is added as a game through the wizard and then run from its row. Every run
// leaves its marker and DOSBox prints no complaint; the standard profile the opened runs borrow
// comes back unchanged, and nothing is said to the user.

#include <QAbstractButton>
#include <QCommandLineParser>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include "common/DocumentProbe.h"
#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RunWaits.h"
#include "common/SlotMembers.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "documents/DocumentActions.h"
#include "documents/DocumentQuestions.h"
#include "e2e/LibraryFixture.h"
#include "e2e/ProgramRoad.h"
#include "emulator/EmulatorRun.h"
#include "entries/AddGamesWizard.h"
#include "gallery/Gallery.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "startup/ProgramArguments.h"
#include "startup/SingleInstance.h"
#include "ui/SegmentedWidget.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

namespace {

constexpr int kDosboxRunMs = 60000;

// The window as the user meets it: nothing cut off or outside its parent, every control named.
QString cutOff(QWidget *window)
{
    return window ? gallery::layoutProblems(window).join(u'\n') : QStringLiteral("no window");
}

// Members a start derives anew (kept in memory only), and stored members every list read brings
// to their usable form.
const QStringList kDerivedAtStart {QStringLiteral("cddrive"), QStringLiteral("ImgDrvNmbr"),
                                   QStringLiteral("MaxCpuCycles"),
                                   QStringLiteral("MountRamdiskAsDrive")};

// The stored members that differ between two slots, each with its two values, but for those
// derived at start.
QString differences(const GameSlot &before, const GameSlot &after)
{
    return slotDifferences(before, after, kDerivedAtStart);
}

// A batch program that leaves its marker in the folder it runs in and ends DOSBox.
const QByteArray kMarkBat = "@echo off\r\necho RAN from the folder> MARKER.TXT\r\nexit\r\n";

// Where the fixtures lie, below the home folder: a folder with a blank in its name, a floppy image
// that boots into code leaving its marker on the disk, and a batch file to drop.
const QString kFolder = QStringLiteral("DOS/Opened Folder");
const QString kFloppy = QStringLiteral("DOS/Disks/BOOT DISK.IMA");
const QString kDropped = QStringLiteral("DOS/DROPPED/DROPGAME.BAT");

} // namespace

class JourneyDocumentsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    GameSlot m_standard;
    qint64 m_added = -1;

    MainWindow *window() const { return m_program->window.get(); }
    mainwindow::GamesListWidget *games() const { return window()->parts().games; }

    template<typename T = QWidget> T *waitForWindow(const QString &name)
    {
        T *found = nullptr;
        for (int wait = 0; wait < 200 && !found; ++wait) {
            found = window()->findChild<T *>(name);
            if (found && !found->isVisible())
                found = nullptr;
            if (!found)
                QTest::qWait(25);
        }
        return found;
    }
    void press(QWidget *in, const QString &name)
    {
        auto *button = in ? in->findChild<QAbstractButton *>(name) : nullptr;
        QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // The run the next step starts, once it has started.
    struct RunCatcher
    {
        QPointer<EmulatorRun> run;
        QObject listening;
        RunCatcher()
        {
            QObject::connect(&emulator::Runs::instance(), &emulator::Runs::runStarted, &listening,
                             [this](EmulatorRun *started) { run = started; });
        }
        bool wait()
        {
            // The run starts once its preparation is done, later on a busy machine.
            return QTest::qWaitFor([this] { return !run.isNull(); }, 20000);
        }
    };

    // A double click on the game's row; DOSBox's output once the run has ended, or a text in
    // angle brackets that says why not.
    QString runFromItsRow(qint64 slot)
    {
        return road::outputOfRunFromItsRow(window(), slot, m_program->sink.messages, kDosboxRunMs);
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        platform::setApplicationFoldersForTesting(inHome(QStringLiteral("none/system")),
                                                  inHome(QStringLiteral("none/user")));
        QVERIFY(writeFile(inHome(kFolder + QStringLiteral("/MARK.BAT")), kMarkBat));
        QVERIFY(writeFile(inHome(kFolder + QStringLiteral("/README.TXT")), "a folder game\r\n"));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("DOS/Disks"))));
        QVERIFY(makeBootFloppy(inHome(kFloppy)));
        QVERIFY(writeFile(inHome(kDropped), gameProgram("exit\r\n")));

        // The first start on the empty home, as main() makes it.
        m_program = std::make_unique<ProgramFixture>();
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(App.PathToDosbox, realDosbox());
        QVERIFY2(cutOff(window()).isEmpty(), qPrintable(cutOff(window())));
        m_standard = slotAt(0);
    }

    void cleanupTestCase()
    {
        quitRunningEmulators();
        emulator::Runs::instance().clear();
        documents::clearDocuments();
        if (m_program && window() && !window()->hasQuit())
            m_program->quitByCloseButton();
        m_program.reset();
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
    }

    // The file manager starts the program with a folder and a floppy image, named relative to
    // its working folder. The folder's question comes first: its program is run.
    void folderFromTheCommandLineRunsItsProgram()
    {
        const qint64 selected = App.CurrentSelGame;
        QCommandLineParser parser;
        const QStringList named
            = startup::readProgramArguments(
                  parser, {QStringLiteral("morvalinth"), kFolder, kFloppy}, homePath())
                  .documents;
        QCOMPARE(named, QStringList({inHome(kFolder), inHome(kFloppy)}));
        documents::startDocumentRoad(window(), games(), named, window()->documentReceiver());

        auto *dialog = waitForWindow(QStringLiteral("MntFldrAskExeWndw"));
        QVERIFY(dialog);
        auto *modes = dialog->findChild<ui::SegmentedWidget *>(QStringLiteral("SegmentedButton1"));
        QVERIFY(modes && modes->isVisible());
        QTest::mouseClick(modes->segment(documents::RunProgram), Qt::LeftButton);
        QVERIFY2(cutOff(dialog).isEmpty(), qPrintable(cutOff(dialog)));
        auto *programs = dialog->findChild<QListWidget *>(QStringLiteral("Listbox1"));
        QVERIFY(programs && programs->isVisible());
        const QList<QListWidgetItem *> mark
            = programs->findItems(QStringLiteral("MARK.BAT"), Qt::MatchFixedString);
        QCOMPARE(mark.size(), 1);
        QTest::mouseClick(programs->viewport(), Qt::LeftButton, {},
                          programs->visualItemRect(mark.first()).center());
        QVERIFY(mark.first()->isSelected());

        RunCatcher catcher;
        press(dialog, QStringLiteral("AskExeBtn0"));
        QVERIFY2(catcher.wait(), qPrintable(m_program->sink.messages.join(u'\n')));
        QVERIFY2(waitForEnd(catcher.run, kDosboxRunMs), qPrintable(catcher.run->output()));
        const QString output = catcher.run->output();
        const QString marker = readDosFile(inHome(kFolder + QStringLiteral("/MARKER.TXT")));
        QVERIFY2(marker.contains(QLatin1String("RAN from the folder")),
                 qPrintable(marker + u'\n' + output));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(output));
        QCOMPARE(App.CurrentSelGame, selected);
    }

    // The floppy image's question waits behind the folder's; it is booted, and the code on the
    // disk writes its marker to the image.
    void floppyImageFromTheCommandLineBoots()
    {
        auto *dialog = waitForWindow(QStringLiteral("MntFldrAskExeWndw"));
        QVERIFY(dialog);
        // The open dialog holds back what is handed over after it.
        handOverRefusedFolder();
        QCOMPARE(takeRefusals(m_program->sink), 0);
        auto *boot = dialog->findChild<QAbstractButton *>(QStringLiteral("ImgMntCheckbox"));
        QVERIFY(boot && boot->isVisible() && boot->isEnabled() && !boot->isChecked());
        press(dialog, QStringLiteral("ImgMntCheckbox"));
        QVERIFY(boot->isChecked());
        QVERIFY2(cutOff(dialog).isEmpty(), qPrintable(cutOff(dialog)));

        RunCatcher catcher;
        press(dialog, QStringLiteral("AskExeBtn0"));
        QVERIFY2(catcher.wait(), qPrintable(m_program->sink.messages.join(u'\n')));
        QCOMPARE(takeRefusals(m_program->sink), 1);
        const QString image = inHome(kFloppy);
        QTRY_VERIFY2_WITH_TIMEOUT(fileBytes(image).mid(512, 64).contains(BootMarker),
                                  qPrintable(catcher.run->output()), kDosboxRunMs);
        // The booted code halts for good: the run is ended from here.
        catcher.run->quit(500);
        QVERIFY(waitForEnd(catcher.run, 10000));
        QVERIFY2(dosboxComplaints(catcher.run->output()).isEmpty(),
                 qPrintable(catcher.run->output()));
        QVERIFY(nothingInHand(m_program->sink));
    }

    // A batch file dropped on the window: its question is answered "Add", the wizard takes it
    // as a new game of the user's list, and the game runs from its row.
    void droppedBatchFileAddedAndRun()
    {
        const qint64 count = App.NumberOfGames;
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(inHome(kDropped))});
        const QPoint at = window()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window(), &drop);
        QVERIFY(drop.isAccepted());

        auto *question = waitForWindow(QStringLiteral("AttemptToOpenBatfileWndw"));
        QVERIFY(question);
        press(question, QStringLiteral("ToolItemAdd"));
        QVERIFY2(cutOff(question).isEmpty(), qPrintable(cutOff(question)));
        press(question, QStringLiteral("AttemptBtn1"));

        auto *wizard = waitForWindow<entries::AddGamesWizard>(QStringLiteral("AddGamesWndw"));
        QVERIFY(wizard);
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        m_added = wizard->slot();
        // The dropped program is chosen already: Next leads to the last page.
        for (int step = 0; step < 8 && wizard->currentId() != 6; ++step) {
            QVERIFY2(cutOff(wizard).isEmpty(), qPrintable(cutOff(wizard)));
            press(wizard, QStringLiteral("AddGmsSwitchBtn1"));
        }
        QVERIFY2(cutOff(wizard).isEmpty(), qPrintable(cutOff(wizard)));
        QCOMPARE(wizard->currentId(), 6);
        QCOMPARE(wizard->findChild<QLineEdit *>(QStringLiteral("TextField6"))->text(),
                 QStringLiteral("DROPGAME.BAT"));
        press(wizard, QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!window()->findChild<entries::AddGamesWizard *>());
        QVERIFY(nothingInHand(m_program->sink));

        QCOMPARE(App.NumberOfGames, std::max(count, core::kFirstUserGameSlot - 1) + 1);
        const GameSlot &game = slotAt(m_added);
        QCOMPARE(game.GameExefile, QStringLiteral("DROPGAME.BAT"));
        QCOMPARE(game.GameTitle, QStringLiteral("DROPGAME.BAT"));
        QVERIFY(games()->filter()->rowOfSlot(m_added) >= 0);

        const QString markerPath = inHome(QStringLiteral("DOS/DROPPED/MARKER.TXT"));
        const QString output = runFromItsRow(m_added);
        const QString marker = readDosFile(markerPath);
        QVERIFY2(!output.startsWith(u'<'), qPrintable(output));
        QVERIFY2(marker.contains(QLatin1String("RAN")), qPrintable(marker + u'\n' + output));
        QVERIFY2(marker.contains(QLatin1String("DROPPED")), qPrintable(marker));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(output));
    }

    // The folder opened again and again, its program chosen in "Mount and run DOS app", OK: each
    // time DOSBox starts and runs it, or the user is told why not. MV_OPENED_FOLDER_ROUNDS asks
    // for more rounds (on a machine kept busy, say).
    void openedFolderStartsEveryTime()
    {
        const int asked = qEnvironmentVariableIntValue("MV_OPENED_FOLDER_ROUNDS");
        const int rounds = asked > 0 ? asked : 2;
        QStringList failed;
        for (int round = 0; round < rounds; ++round) {
            QFile::remove(inHome(kFolder + QStringLiteral("/MARKER.TXT")));
            QVERIFY(documents::openDocument(inHome(kFolder)));
            auto *dialog = waitForWindow(QStringLiteral("MntFldrAskExeWndw"));
            QVERIFY(dialog);
            auto *modes
                = dialog->findChild<ui::SegmentedWidget *>(QStringLiteral("SegmentedButton1"));
            QVERIFY(modes);
            QTest::mouseClick(modes->segment(documents::RunProgram), Qt::LeftButton);
            auto *programs = dialog->findChild<QListWidget *>(QStringLiteral("Listbox1"));
            QVERIFY(programs);
            const QList<QListWidgetItem *> mark
                = programs->findItems(QStringLiteral("MARK.BAT"), Qt::MatchFixedString);
            QCOMPARE(mark.size(), 1);
            QTest::mouseClick(programs->viewport(), Qt::LeftButton, {},
                              programs->visualItemRect(mark.first()).center());
            RunCatcher catcher;
            press(dialog, QStringLiteral("AskExeBtn0"));
            const bool started = catcher.wait();
            const QString told = m_program->sink.messages.join(u'|');
            if (!started) {
                failed
                    << QStringLiteral("round %1: not started, told: \"%2\"").arg(round).arg(told);
                m_program->sink.messages.clear();
                continue;
            }
            if (!waitForEnd(catcher.run, kDosboxRunMs)) {
                failed << QStringLiteral("round %1: still running").arg(round);
                catcher.run->quit(500);
                waitForEnd(catcher.run, 10000);
                continue;
            }
            const QString marker = readDosFile(inHome(kFolder + QStringLiteral("/MARKER.TXT")));
            if (!marker.contains(QLatin1String("RAN from the folder")))
                failed << QStringLiteral("round %1: no marker, told: \"%2\", output: %3")
                              .arg(round)
                              .arg(told, catcher.run->output().right(400));
            m_program->sink.messages.clear();
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
    }

    // DOSBox 0.74-3 that cannot open its video device ends at once with status 0 ("Exit to
    // error: Can't init SDL"): the dialog closes, no DOSBox window comes, and the user is told
    // why, with DOSBox's own line.
    void openedFolderDosboxCannotStartIsTold()
    {
        const QByteArray video = qgetenv("SDL_VIDEODRIVER");
        qputenv("SDL_VIDEODRIVER", "none-such");
        auto putBack = qScopeGuard([&video] { qputenv("SDL_VIDEODRIVER", video); });
        QVERIFY(documents::openDocument(inHome(kFolder)));
        auto *dialog = waitForWindow(QStringLiteral("MntFldrAskExeWndw"));
        QVERIFY(dialog);
        RunCatcher catcher;
        press(dialog, QStringLiteral("AskExeBtn0"));
        QVERIFY(catcher.wait());
        QVERIFY(waitForEnd(catcher.run, kDosboxRunMs));
        QCOMPARE(catcher.run->exitCode(), 0);
        QVERIFY(!catcher.run->endedWell());
        QCOMPARE(m_program->sink.messages.size(), 1);
        QVERIFY2(m_program->sink.messages.first().contains(QLatin1String("Can't init SDL")),
                 qPrintable(m_program->sink.messages.first()));
        m_program->sink.messages.clear();
    }

    // The runs borrowed the standard profile and gave it back; nobody was told anything; the
    // added game is there after a restart.
    void nothingLostAndNothingSaid()
    {
        const QString changed = differences(m_standard, slotAt(0));
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
        QVERIFY2(m_program->sink.questions.isEmpty(),
                 qPrintable(m_program->sink.questions.join(u'\n')));
        const GameSlot added = slotAt(m_added);
        QVERIFY(m_program->quitByCloseButton());
        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        qint64 found = -1;
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot) {
            if (slotAt(slot).ProfilShortname == added.ProfilShortname)
                found = slot;
        }
        QVERIFY(found >= 0);
        const QString lost = differences(added, slotAt(found));
        QVERIFY2(lost.isEmpty(), qPrintable(lost));
    }
};

MV_TEST_MAIN(JourneyDocumentsTest)
#include "tst_journeydocuments.moc"
