// The run windows with the real DOSBox 0.74-3: a program outside the games list with a long name
// and blanks, in a folder with a letter DOS does not know, chosen in the run window with two
// parameters, the CGA tile, frame skip 3 and slot 0's RAM disk set in the RAM-disk dialog (as hard
// disk R:, then as floppy A:); and DOSBox's help, which waits for a key and ends when the program
// quits its emulators.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "common/FileDialogs.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "mounting/MountState.h"
#include "platform/RamDiskVolumes.h"
#include "ui/MachineTile.h"
#include "windows/DosboxHelpRun.h"
#include "windows/RamDiskDialog.h"
#include "windows/RunGameWindow.h"

using namespace windows;

namespace {

// Upper limit in milliseconds for a DOSBox run to end by itself through the batch file's exit.
// When it passes, the case fails and shows what the emulator wrote.
constexpr int kDosboxRunMs = 30000;

// Compares names without regard to case, because a file made by DOS may stand in the host's folder
// in other letters than the test uses, and the host's file system may tell them apart. A file that
// is not there gives an empty string, so the caller's comparison fails instead of this lookup.
QString readDosFile(const QString &folder, const QString &name)
{
    for (const QString &entry : QDir(folder).entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return mvtest::dosFileText(QDir(folder).filePath(entry));
    }
    return {};
}

} // namespace

// The console owner and the file dialog answers last for the whole test, while the temporary
// folder and the message sink are made anew for each row. The program's state is global, so init()
// puts it back before a row and cleanup() ends what the row left running.
class TestRunWindowsDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Collects the program's messages. The cases expect none, and show them when a run did not
    // start.
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    std::unique_ptr<emulator::ConsoleWindowOwner> m_console;
    std::unique_ptr<mvtest::FileDialogAnswers> m_dialogs;

private Q_SLOTS:
    void initTestCase()
    {
        // DOSBox draws and plays through SDL. The dummy drivers let it run without a display or a
        // sound device, and they have to be in the environment before the first emulator starts.
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_console = std::make_unique<emulator::ConsoleWindowOwner>();
        m_dialogs = std::make_unique<mvtest::FileDialogAnswers>();
    }

    void cleanupTestCase()
    {
        m_dialogs.reset();
        // programWithRamDisk() replaces the list of mounted volumes for the whole process, and
        // cleanup() does not take that back between rows.
        platform::setMountedVolumesForTesting(std::nullopt);
        m_console.reset();
    }

    void init()
    {
        MV_REQUIRE_DOSBOX();
        // The settings, the known emulator processes and the list of runs are shared by the whole
        // process. Without these resets a row would start with what the row before it left.
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::Runs::instance().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(mvtest::useRealDosboxWithDataFolder(m_dir->filePath(QStringLiteral("support")),
                                                    QStringLiteral("Configurations")));
        // The list needs its entries before slot 0 is filled and indexed below.
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        App.Games[0].KbdLayoutlistindex = 0;
        // Deliberately another machine than the CGA tile sets: "cga" in MACHINE.TXT then shows
        // that the click reached DOSBox.
        App.Games[0].machinetype = QStringLiteral("svga_s3");
        App.CloseConsoleWndw = false;
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        // A case that failed halfway may leave its emulator running. Each one is told to quit and
        // waited for before the list of runs is cleared.
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running()) {
            run->quit(500);
            mvtest::waitForEnd(run, 5000);
        }
        if (emulator::ConsoleWindow *w = m_console->window())
            w->close();
        // Objects given to deleteLater() go only when this event is delivered. Sending it here
        // removes them before the next row starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    void programWithRamDisk_data()
    {
        // Also the index chosen in the dialog's second list: 1 is a hard disk, 0 a floppy.
        QTest::addColumn<int>("type"); // the RAM disk's kind of drive
        QTest::addColumn<QString>("letter");
        QTest::newRow("hard disk R:") << 1 << "R";
        QTest::newRow("floppy A:") << 0 << "A";
    }
    // Sets everything through the windows as a user would, then judges the run by the files the
    // batch file wrote, read from the host's side.
    void programWithRamDisk()
    {
        QFETCH(int, type);
        QFETCH(QString, letter);
        const QString folder = QDir::homePath() + QStringLiteral("/My Game ü");
        // The letter goes in by replace(), since arg() would take the %1 and %2 meant for DOS.
        // With R the fourth line becomes "echo on the RAM disk> R:\RAM.TXT". The parameters are
        // written with > and the drive table added with >>, so MARKER.TXT begins with the
        // parameters. The closing exit ends DOSBox, which the test waits for.
        const QString batch = QStringLiteral("@echo off\r\n"
                                             "echo %1 %2> C:\\MARKER.TXT\r\n"
                                             "mount>> C:\\MARKER.TXT\r\n"
                                             "echo on the RAM disk> <L>:\\RAM.TXT\r\n"
                                             "config -get dosbox machine> C:\\MACHINE.TXT\r\n"
                                             "config -get render frameskip> C:\\SKIP.TXT\r\n"
                                             "exit\r\n")
                                  .replace(QStringLiteral("<L>"), letter);
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/Play The Game.bat"), batch.toLatin1()));
        const QString ram = m_dir->filePath(QStringLiteral("ram"));
        QVERIFY(QDir().mkpath(ram));
        // An ordinary folder is presented as a tmpfs volume, so the computer needs no RAM disk of
        // its own.
        platform::setMountedVolumesForTesting(
            QList<platform::MountedVolume> {{ram, "", "tmpfs", false, true}});
        App.CheckForRamDiskVar = 11;

        QWidget parent;
        RunGameWindow *window = openRunGameWindow(&parent);
        // The answer must be ready before the click, which asks for the file while it is being
        // handled.
        m_dialogs->answer(folder + QStringLiteral("/Play The Game.bat"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("BrowseButton")),
                          Qt::LeftButton);
        QTest::mouseClick(window->findChild<ui::MachineTile *>(QStringLiteral("CanvasMachine3")),
                          Qt::LeftButton);
        auto *arrowsUp = window->findChild<QToolButton *>(QStringLiteral("UpDownArrows1Up"));
        // Three clicks have to arrive as frame skip 3, which SKIP.TXT shows at the end.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(arrowsUp, Qt::LeftButton);
        // One field holds both parameters; DOS parts them at the blank into %1 "first" and %2
        // "second".
        QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("Rungamefield1")),
                         QStringLiteral("first second"));

        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("RamDiskBtn")),
                          Qt::LeftButton);
        auto *dialog = window->findChild<RamDiskDialog *>();
        QVERIFY(dialog);
        dialog->findChild<QCheckBox *>(QStringLiteral("DrvsRamdCb"))->setChecked(true);
        dialog->findChild<QComboBox *>(QStringLiteral("RamDiskPopupmenu1"))->setCurrentIndex(type);
        // R is what the dialog gives by itself, so that row types nothing and checks the preset
        // letter.
        if (letter != QLatin1String("R")) {
            dialog->findChild<QComboBox *>(QStringLiteral("RamDiskPopupmenu0"))->setCurrentIndex(1);
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("TextField1"));
            // With the old text selected, the typed letter replaces it instead of joining it.
            field->selectAll();
            // Typed as "a" but expected as "A" in the settings, so the row also covers the change
            // to a capital.
            QTest::keyClicks(field, letter.toLower());
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("DrvsRamBtn0")),
                          Qt::LeftButton);
        // Checked before the start, so that a wrong letter is blamed on the dialog and not on
        // DOSBox.
        QCOMPARE(App.Games[0].MountRamdiskAsDrive, letter);

        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("SaveConfButton1")),
                          Qt::LeftButton);
        // The click on SaveConfButton1 has started the run by now. Where there is none, the
        // collected messages tell why.
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(mvtest::waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(run->endedWell(), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));

        const QString marker = readDosFile(folder, QStringLiteral("MARKER.TXT"));
        QVERIFY2(marker.startsWith(QStringLiteral("first second")), qPrintable(marker));
        // DOS lists the RAM disk among its drives, of the kind chosen.
        const QString label
            = letter + (type == 0 ? QStringLiteral("_FLOPPY") : QStringLiteral("_DRIVE"));
        // For the floppy row this looks for "A", blanks, "local directory", the folder with a
        // slash at its end, blanks and "A_FLOPPY". The letter must follow a line break or a dash,
        // so that it is not matched inside a word. The path is escaped because it may hold
        // characters with a meaning in a pattern.
        QVERIFY2(marker.contains(
                     QRegularExpression(QStringLiteral("[\\n-]%1 +local directory %2/ +%3")
                                            .arg(letter, QRegularExpression::escape(ram), label))),
                 qPrintable(marker));
        // Read from the host's folder: the letter in DOS really led there.
        QCOMPARE(readDosFile(ram, QStringLiteral("RAM.TXT")).trimmed(),
                 QStringLiteral("on the RAM disk"));
        // The program runs in secure mode, where DOSBox writes no file of the computer; it reads
        // the settings in effect.
        QCOMPARE(readDosFile(folder, QStringLiteral("MACHINE.TXT")).trimmed(),
                 QStringLiteral("cga"));
        QCOMPARE(readDosFile(folder, QStringLiteral("SKIP.TXT")).trimmed(), QStringLiteral("3"));
    }

    void helpRunsUntilTheProgramQuitsIt_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("help") << false;
        QTest::newRow("help /all, which waits for a key") << true;
    }
    void helpRunsUntilTheProgramQuitsIt()
    {
        QFETCH(bool, all);
        emulator::AuxiliaryRun run;
        // Watches from before the start, so that an early end is not missed.
        QSignalSpy finished(&run, &emulator::AuxiliaryRun::finished);
        QVERIFY(startDosboxHelp(all, run));
        QCOMPARE(App.DosbHelpAllVar, all);
        // Still going after a while: it started and took its command.
        QTest::qWait(3000);
        QVERIFY(run.isRunning());
        QVERIFY(emulator::quitAllEmulators(3000));
        // The signal may already have come while the emulators were being quit. wait() alone would
        // then wait for a second one and fail, so the count is looked at first.
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        // The signal's third argument is the emulator's output; the check above makes sure that
        // there is a first entry.
        const QString output = finished.first().at(2).toString();
        QVERIFY2(mvtest::dosboxComplaints(output).isEmpty(), qPrintable(output));
        QVERIFY(!run.isRunning());
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
    }
};

MV_TEST_MAIN(TestRunWindowsDosbox)
#include "tst_runwindows_dosbox.moc"
