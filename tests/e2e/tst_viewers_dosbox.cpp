// What the viewers show, taken by the real DOSBox 0.74-3: the mount commands of a game run as an
// [autoexec] section of their own, and the configuration shown is the file the game's run reads.

#include <QPlainTextEdit>
#include <QTest>

#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "e2e/LibraryFixture.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "mainwindow/ConfigFileForViewing.h"
#include "mounting/MountState.h"
#include "windows/ContentViewerDialog.h"
#include "windows/ViewerContent.h"

namespace {

constexpr int kDosboxRunMs = 30000;
// The user's game under test. It must stay below the 30 places that init() gives App.Games.
constexpr qint64 kSlot = 20;

// The marker is read afresh from the folder at each call, so it has to be asked for after the run
// has ended.
QString markerText(const QString &folder)
{
    return mvtest::library::readDosFile(folder + QStringLiteral("/MARKER.TXT"));
}

} // namespace

// All tests share one listed game, QUEST.BAT with the parameter -fast, which init() builds anew on
// disk and in slot 20. The tests take the text a viewer gives for that slot and hold it against
// what DOSBox does with it, or against the file or the list of commands it should equal.
class TestViewersDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    // Lives through all tests, while the window it may hold is closed after each one in cleanup().
    std::unique_ptr<emulator::ConsoleWindowOwner> m_console;
    QString m_game;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_console = std::make_unique<emulator::ConsoleWindowOwner>();
    }
    void cleanupTestCase() { m_console.reset(); }

    void init()
    {
        MV_REQUIRE_DOSBOX();
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(mvtest::useRealDosboxWithDataFolder(m_dir->filePath(QStringLiteral("support")),
                                                    QStringLiteral("Configurations")));
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.QuitDbwhengquits = true;
        // Has to precede the settings below, which write into slots 0 and 20.
        App.Games.resize(30);
        App.NumberOfGames = kSlot;
        data::applyStandardSettings(0);
        data::applyStandardSettings(kSlot);
        App.Games[0].KbdLayoutlistindex = 0;
        m_game = m_dir->filePath(QStringLiteral("DOS/GAMES/QUEST"));
        // Creates the parent folders too, so that the batch file can be written into the last one.
        QVERIFY(QDir().mkpath(m_game));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/QUEST.BAT"),
                                  mvtest::library::gameProgram()));
        GameSlot &game = App.Games[kSlot];
        game.GameTitle = QStringLiteral("Quest");
        game.ProfilShortname = QStringLiteral("QUEST");
        game.DrivesMntType[1] = 1;
        game.Drivepathes[1] = m_dir->filePath(QStringLiteral("DOS"));
        game.PathToGameFldr = m_game;
        game.GameExefile = QStringLiteral("QUEST.BAT");
        // The second parameter place is used and the first left alone. The text must end up behind
        // the program's name, as in "call QUEST.BAT -fast".
        game.GameParamsUse[1] = true;
        game.GameParamsText[1] = QStringLiteral("-fast");
        App.CurrentSelGame = kSlot;
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = false;
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        // The console window isn't closed by the program with the setting made in init(), so it is
        // closed here. The posted deletions are then carried out before the next test starts.
        if (m_console && m_console->window())
            m_console->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sink.reset();
    }

    // The text shown, as the whole [autoexec] section of a configuration with a marker line of
    // its own, starts the game in its folder with its parameter.
    void mountCommandsRun()
    {
        const windows::MountCommands shown = windows::mountCommandsText(kSlot);
        QVERIFY(shown.ok);
        QVERIFY2(shown.problems.isEmpty(), qPrintable(shown.problems.join('\n')));
        // The shown text goes in unchanged between the heading and the added lines. The final exit
        // makes DOSBox leave even if the shown commands come back to the prompt, so the run can
        // finish within its limit.
        const QString conf = QStringLiteral("[sdl]\nfullscreen=false\n[autoexec]\n") + shown.text
            + QStringLiteral("\necho VIEWED> c:\\VIEWED.TXT\nexit\n");
        const mvtest::DosboxRun run = mvtest::runDosboxConf(conf, m_dir->path(), kDosboxRunMs);
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        // Looked for in the game's own folder on the host, so it also shows that the mounted drive
        // led there.
        const QString marker = markerText(m_game);
        QVERIFY2(marker.contains(QStringLiteral("RAN -fast")),
                 qPrintable(shown.text + '\n' + marker));
        QVERIFY2(marker.contains(QStringLiteral("QUEST")), qPrintable(marker));
    }

    // The viewer shows the file the run then reads, byte for byte.
    void configurationShownIsTheRunsFile()
    {
        // Opened without a parent, so the test owns the dialog and deletes it once the text is
        // taken.
        windows::ContentViewerDialog *viewer = windows::openConfigurationViewer(nullptr, kSlot);
        QVERIFY(viewer);
        const QByteArray shown = viewer->findChild<QPlainTextEdit *>(QStringLiteral("MntField"))
                                     ->toPlainText()
                                     .toUtf8();
        delete viewer;
        const QString path = App.PathToConfigurations + QStringLiteral("/QUEST/QUEST.conf");
        // Compared before any run, which shows that opening the viewer already left the file on
        // disk. The editor's text has plain line feeds, so a carriage return in the file would
        // make the two differ.
        QCOMPARE(mvtest::fileBytes(path), shown);

        QPointer<emulator::EmulatorRun> run
            = emulator::runGame(emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(mvtest::waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        // DOSBox names the configuration it loads in its output. Without this check the run could
        // have read another file while this one stayed equal.
        QVERIFY2(run->output().contains(QStringLiteral("config file ") + path),
                 qPrintable(run->output()));
        // Compared once more because starting the game could have written the file again with
        // other contents.
        QCOMPARE(mvtest::fileBytes(path), shown);
        QVERIFY2(markerText(m_game).contains(QStringLiteral("RAN -fast")),
                 qPrintable(markerText(m_game)));
    }

    // With the pause box ticked the section waits right after the drive commands, before the
    // game starts; the mount commands window shows that line too.
    void pauseAfterTheDriveCommands()
    {
        App.AddPauseAfterMountVar = true;
        // Writes the configuration without starting a game and gives back its path, empty on
        // failure. The pause would otherwise hold DOSBox until a key is pressed.
        const QString path = mainwindow::writeConfigurationForViewing(kSlot);
        QVERIFY(!path.isEmpty());
        const QStringList commands = windows::autoexecCommands(mvtest::fileText(path));
        // The order matters as much as the lines: the pause stands after the change to C: and
        // before securemode and the game. The game's folder itself is mounted as C:, so no cd is
        // needed.
        const QStringList golden {
            QStringLiteral("mount c \"%1\"").arg(m_game),
            QStringLiteral("C:"),
            QStringLiteral("pause"),
            QStringLiteral("z:\\config.com -securemode"),
            QStringLiteral("call QUEST.BAT -fast"),
            QStringLiteral("call exit"),
        };
        QCOMPARE(commands, golden);
        // The window's text has one line ahead of the commands, which mid(1) drops: seven lines
        // leave the six expected. A line break at the very end would add an empty seventh and fail
        // the comparison.
        QCOMPARE(windows::mountCommandsText(kSlot).text.split(u'\n').mid(1), golden);
    }
};

MV_TEST_MAIN(TestViewersDosbox)
#include "tst_viewers_dosbox.moc"
