// Runs of the real emulators in a Wayland session of the test's own (Weston), started as a double
// click starts a listed game, in each sandbox mode the computer offers. DOSBox 0.74 is built on
// SDL 1.2, which shows a window on an X display alone: with Xwayland the run's window is on
// Xwayland's display, where the program finds it by the run's mark, inside the namespace too.
// Without Xwayland (the session has WAYLAND_DISPLAY and no DISPLAY) SDL 1.2 fell back on its
// text-terminal output: started from a terminal, the run went on with no window anyone could see
// and filled the console with the terminal's escape codes; started from the desktop, it ended at
// once on "Error opening terminal", told as an exit status. The run is not started now, and the
// user is told that plain DOSBox needs an X display there. A session's SDL_VIDEODRIVER=wayland,
// which SDL 1.2 does not know, stopped every plain DOSBox run at once ("No available video
// device"): SDL 1.2 takes Xwayland's display now. DOSBox Staging opens a window of
// Wayland's own there, or beside Xwayland where the user's SDL_VIDEODRIVER asks for it, which the
// program cannot close: the quit question says first what may be lost. A Wayland client in each
// sandbox reaches the compositor by the socket's name in the runtime folder and by its full path.
#include <QtTest>

#include "common/ProcessCounts.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/WestonSession.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/EmulatorExamination.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunDisplay.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunGame.h"
#include "emulator/RunRequest.h"
#include "emulator/RunSandbox.h"
#include "emulator/VersionQuery.h"
#include "platform/Sandbox.h"
#include "platform/WindowClose.h"
#include "startup/ShutdownSequence.h"

#ifdef MV_HAVE_XCB
#include <xcb/xcb.h>
#endif

using platform::SandboxMode;

namespace {

// Whether the X display `display` takes this process as a client, with the key XAUTHORITY names.
bool xDisplayTakes(const QByteArray &display)
{
#ifdef MV_HAVE_XCB
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    const bool taken = c && !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return taken;
#else
    Q_UNUSED(display);
    return true;
#endif
}

bool modeOffered(SandboxMode mode)
{
    mvtest::holdRunsIn(std::nullopt);
    return mode == SandboxMode::None || platform::sandboxMode() == mode;
}

} // namespace

class TestWaylandDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<mvtest::RecordingSink> m_sink;

    QString savedFile() const
    {
        return QDir::homePath() + QStringLiteral("/Games/Saver/SAVED.TXT");
    }

    // Lists on the real DOSBox 0.74 a game whose DOS program writes SAVED.TXT in its folder,
    // keeps it open and idles, and selects it.
    bool prepareGame(const QString &executable = mvtest::realDosbox())
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::clearVersionQueryCacheForTesting();
        emulator::Runs::instance().clear();
        const emulator::EmulatorExamination examined = emulator::examineEmulator(executable);
        App.CurrentDOSbName = examined.variant;
        App.dosboxversion[1] = examined.versionText();
        App.DosbMbStr = examined.buildTag;
        App.dbCreationdate = examined.buildYear;
        App.PathToDosbox = App.PathToStaging = executable;
        App.DosbVersionLatest = 74;
        App.PathToAppSupport = QDir::homePath() + QStringLiteral("/support");
        App.PathToConfigurations = App.PathToAppSupport + QStringLiteral("/Configurations");
        QDir().mkpath(App.PathToConfigurations);
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        data::applyStandardSettings(20);
        App.AddTerminalLayer[0] = false;
        m_sink = std::make_unique<mvtest::RecordingSink>();

        const QString folder = QFileInfo(savedFile()).path();
        QDir().mkpath(folder);
        QFile::remove(savedFile());
        // Creates SAVED.TXT, writes "saved" to it and idles with the file open.
        const char program[]
            = {char(0xB4), char(0x3C), char(0x31), char(0xC9), char(0xBA), char(0x19), char(0x01),
               char(0xCD), char(0x21), char(0x89), char(0xC3), char(0xB4), char(0x40), char(0xB9),
               char(0x05), char(0x00), char(0xBA), char(0x23), char(0x01), char(0xCD), char(0x21),
               char(0xFB), char(0xF4), char(0xEB), char(0xFD)};
        if (!mvtest::writeFile(folder + QStringLiteral("/SAVER.COM"),
                               QByteArray(program, sizeof program) + "SAVED.TXT" + '\0' + "saved"))
            return false;
        GameSlot &game = App.Games[20];
        game.GameTitle = QStringLiteral("Saver");
        game.ProfilShortname = QStringLiteral("Saver");
        game.DrivesMntType[1] = 1;
        game.PathToGameFldr = QStringLiteral("~/Games/Saver/");
        game.GameExefile = QStringLiteral("SAVER.COM");
        App.CurrentSelGame = 20;
        return true;
    }

    QPointer<emulator::EmulatorRun> startGame(const QString &executable = mvtest::realDosbox())
    {
        if (!prepareGame(executable))
            return nullptr;
        return emulator::runGame(
            emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    }

    // The run once its window is up and it holds its file open, the game running: DOSBox 0.74
    // does not hear a quit that comes while it still starts, on any X server. A run that ended
    // before is given back as it ended.
    bool waitUntilItsWindowRuns(const QPointer<emulator::EmulatorRun> &run)
    {
        const QString mark = platform::windowMarkOf(*run->process());
        return QTest::qWaitFor(
            [&] {
                return !run->isRunning()
                    || (platform::hasWindowsMarked(mark)
                        && mvtest::holdsOpen(run->process()->processId(), savedFile()));
            },
            60000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The video driver SDL picks for the session by itself, as in a user's session.
        qunsetenv("SDL_VIDEODRIVER");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        mvtest::holdRunsIn(std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emulator::Runs::instance().clear();
        m_sink.reset();
        for (const char *name :
             {"DISPLAY", "WAYLAND_DISPLAY", "TERM", "SDL_VIDEODRIVER", "XAUTHORITY"})
            qunsetenv(name);
    }

    void sandboxModes_data()
    {
        QTest::addColumn<int>("mode_");
        QTest::newRow("no sandbox") << int(SandboxMode::None);
        QTest::newRow("namespace") << int(SandboxMode::Namespace);
    }

    // With Xwayland the run's window is on its display, bearing the run's mark, and the quit ends
    // the run well; also where the session asks SDL for Wayland's own video driver, as SDL 2 games
    // are given it, which SDL 1.2 does not have.
    void plainDosboxShowsItsWindowOnXwayland_data()
    {
        QTest::addColumn<int>("mode_");
        QTest::addColumn<QByteArray>("driver");
        for (const QByteArray &driver :
             {QByteArray(), QByteArray("wayland"), QByteArray("wayland,x11")}) {
            const QByteArray asked
                = driver.isEmpty() ? QByteArray("SDL's own choice") : "SDL_VIDEODRIVER=" + driver;
            QTest::addRow("%s, no sandbox", asked.constData()) << int(SandboxMode::None) << driver;
            QTest::addRow("%s, namespace", asked.constData())
                << int(SandboxMode::Namespace) << driver;
        }
    }

    void plainDosboxShowsItsWindowOnXwayland()
    {
        QFETCH(int, mode_);
        QFETCH(QByteArray, driver);
        const auto mode = SandboxMode(mode_);
        MV_REQUIRE_DOSBOX();
        if (!modeOffered(mode))
            QSKIP("this computer offers no namespace of its own to a run");
        mvtest::WestonSession session;
        if (!session.start(true))
            QSKIP(qPrintable(session.why()));
        session.enter();
        if (!driver.isEmpty())
            qputenv("SDL_VIDEODRIVER", driver);
        mvtest::holdRunsIn(mode);

        QPointer<emulator::EmulatorRun> run = startGame();
        QVERIFY2(run && run->process(), qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitUntilItsWindowRuns(run));
        QVERIFY2(run->isRunning(), qPrintable(run->output().right(2000)));
        QVERIFY(emulator::quitAllEmulators());
        QVERIFY(mvtest::waitForEnd(run, 15000));
        QCOMPARE(mvtest::fileBytes(savedFile()), QByteArray("saved"));
        QVERIFY2(run->endedWell(), qPrintable(run->endText() + u'\n' + run->output().right(2000)));
    }

    // Xwayland as GNOME's compositor starts it takes only the clients that show the key of its
    // authority file, which lies in the session's runtime folder, out of a run's sight: the run
    // is shown the key, in each sandbox mode, and its window comes up there.
    void plainDosboxShowsItsWindowOnAGuardedXwayland_data() { sandboxModes_data(); }
    void plainDosboxShowsItsWindowOnAGuardedXwayland()
    {
        QFETCH(int, mode_);
        const auto mode = SandboxMode(mode_);
        MV_REQUIRE_DOSBOX();
        if (!modeOffered(mode))
            QSKIP("this computer offers no namespace of its own to a run");
        mvtest::WestonSession session;
        if (!session.start(false))
            QSKIP(qPrintable(session.why()));
        if (session.startGuardedXwayland().isEmpty())
            QSKIP(qPrintable(session.why()));
        session.enter();
        // Without the key the display is refused.
        qputenv("XAUTHORITY", "/dev/null");
        QVERIFY(!xDisplayTakes(qgetenv("DISPLAY")));
        session.enter();
        QVERIFY(xDisplayTakes(qgetenv("DISPLAY")));
        mvtest::holdRunsIn(mode);

        QPointer<emulator::EmulatorRun> run = startGame();
        QVERIFY2(run && run->process(), qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitUntilItsWindowRuns(run));
        QVERIFY2(run->isRunning(), qPrintable(run->output().right(2000)));
        QVERIFY(emulator::quitAllEmulators());
        QVERIFY(mvtest::waitForEnd(run, 15000));
        QVERIFY2(run->endedWell(), qPrintable(run->endText() + u'\n' + run->output().right(2000)));
    }

    // DOSBox Staging on Wayland itself, as SDL chooses it where the session has no Xwayland, or
    // as the user's SDL_VIDEODRIVER asks beside Xwayland: the program cannot close a Wayland
    // window, which is Staging's one clean end, so the quit question says first that the game's
    // last writes may be lost, and the end is told as the signal's.
    void stagingOnWaylandWarnsBeforeTheQuit_data()
    {
        QTest::addColumn<bool>("xwayland");
        QTest::addColumn<int>("mode_");
        for (const bool xwayland : {false, true}) {
            const char *session
                = xwayland ? "SDL_VIDEODRIVER=wayland beside Xwayland" : "no Xwayland";
            QTest::addRow("%s, no sandbox", session) << xwayland << int(SandboxMode::None);
            QTest::addRow("%s, namespace", session) << xwayland << int(SandboxMode::Namespace);
        }
    }

    void stagingOnWaylandWarnsBeforeTheQuit()
    {
        QFETCH(bool, xwayland);
        QFETCH(int, mode_);
        const auto mode = SandboxMode(mode_);
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        if (!modeOffered(mode))
            QSKIP("this computer offers no namespace of its own to a run");
        mvtest::WestonSession session;
        if (!session.start(xwayland, true))
            QSKIP(qPrintable(session.why()));
        session.enter();
        if (xwayland)
            qputenv("SDL_VIDEODRIVER", "wayland");
        mvtest::holdRunsIn(mode);

        QPointer<emulator::EmulatorRun> run = startGame(mvtest::realFork(mvtest::Fork::Staging));
        QVERIFY2(run && run->process(), qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !run->isRunning()
                    || mvtest::holdsOpen(run->process()->processId(), savedFile());
            },
            60000));
        QVERIFY2(run->isRunning(), qPrintable(run->output().right(2000)));
        // Its window is Wayland's: none on Xwayland bears the run's mark.
        QVERIFY(!platform::hasWindowsMarked(platform::windowMarkOf(*run->process())));
        QVERIFY(emulator::quitMayLoseWrites());
        m_sink->answers = {1};
        const startup::QuitOutcome quit = startup::runQuitSequence(startup::QuitRequest::ByUser);
        QVERIFY(quit.askedAboutEmulator);
        QVERIFY(mvtest::waitForEnd(run, 15000));
        QVERIFY(!m_sink->lossQuestions.isEmpty());
        QVERIFY2(m_sink->lossQuestions.first().contains(emulator::quitMayLoseWritesText()),
                 qPrintable(m_sink->lossQuestions.first()));
        // The signal's end: Staging's own handler of it may hang (in the namespace without
        // Xwayland it did), and the kill that follows ends it.
        QVERIFY(!run->endedWell());
        const QString end = run->endText();
        QVERIFY2(end.startsWith(QLatin1String("DOSBox was stopped by the signal SIG"))
                     && end.endsWith(QLatin1String(
                         " when told to quit; what the game wrote last may be lost.")),
                 qPrintable(end));
    }

    // The Wayland socket is there inside each sandbox, named by the session as desktops name it
    // (a name in the runtime folder) or by its full path: a Wayland client started as a run is,
    // DOSBox Staging's and DOSBox-X's SDL on Wayland, reaches the compositor.
    void waylandClientReachesTheSession_data()
    {
        QTest::addColumn<int>("mode_");
        QTest::addColumn<bool>("absolute");
        for (const bool absolute : {false, true}) {
            const char *named = absolute ? "full path" : "name in the runtime folder";
            QTest::addRow("%s, namespace", named) << int(SandboxMode::Namespace) << absolute;
            QTest::addRow("%s, kernel ruleset", named)
                << int(SandboxMode::KernelRuleset) << absolute;
        }
    }

    void waylandClientReachesTheSession()
    {
        QFETCH(int, mode_);
        QFETCH(bool, absolute);
        const auto mode = SandboxMode(mode_);
        const bool offered
            = mode == SandboxMode::Namespace ? modeOffered(mode) : platform::sandboxAvailable();
        if (!offered)
            QSKIP("this computer offers no such sandbox to a run");
        const QString client = QStandardPaths::findExecutable(QStringLiteral("weston-info"));
        if (client.isEmpty())
            QSKIP("weston-info is not installed (Debian: apt-get install weston)");
        mvtest::WestonSession session;
        if (!session.start(false))
            QSKIP(qPrintable(session.why()));
        session.enter(absolute);
        emulator::CommandLine line;
        line.program = client;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProgram(line.program);
        const emulator::SandboxStart start = emulator::sandboxProcess(
            process, line, QProcessEnvironment::systemEnvironment(), mvtest::testSandbox(mode));
        QVERIFY2(start.ok() && start.sandboxed && start.mode == mode, qPrintable(start.error));
        process.start();
        QVERIFY(process.waitForFinished(20000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(process.exitCode() == 0 && output.contains(QLatin1String("wl_compositor")),
                 qPrintable(output.right(2000)));
    }

    // Without Xwayland plain DOSBox is not started, and the user is told why; the program was
    // started from a terminal or from the desktop, whose session has no terminal.
    void plainDosboxWithoutXwaylandIsTold_data()
    {
        QTest::addColumn<int>("mode_");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QByteArray>("driver");
        for (const bool terminal : {true, false}) {
            const char *from = terminal ? "from a terminal" : "from the desktop";
            QTest::addRow("%s, no sandbox", from)
                << int(SandboxMode::None) << terminal << QByteArray();
            QTest::addRow("%s, namespace", from)
                << int(SandboxMode::Namespace) << terminal << QByteArray();
        }
        QTest::newRow("SDL_VIDEODRIVER=wayland, no sandbox")
            << int(SandboxMode::None) << false << QByteArray("wayland");
        QTest::newRow("SDL_VIDEODRIVER=wayland, namespace")
            << int(SandboxMode::Namespace) << false << QByteArray("wayland");
    }

    void plainDosboxWithoutXwaylandIsTold()
    {
        QFETCH(int, mode_);
        QFETCH(bool, terminal);
        QFETCH(QByteArray, driver);
        const auto mode = SandboxMode(mode_);
        MV_REQUIRE_DOSBOX();
        if (!modeOffered(mode))
            QSKIP("this computer offers no namespace of its own to a run");
        mvtest::WestonSession session;
        if (!session.start(false))
            QSKIP(qPrintable(session.why()));
        session.enter();
        if (terminal)
            qputenv("TERM", "xterm-256color");
        if (!driver.isEmpty())
            qputenv("SDL_VIDEODRIVER", driver);
        mvtest::holdRunsIn(mode);

        QPointer<emulator::EmulatorRun> run = startGame();
        // Given a moment to go, as it went before.
        if (run)
            mvtest::waitForEnd(run, 3000);
        const QString output = run ? run->output().right(2000) : QString();
        QVERIFY2(!run || !run->process(), qPrintable(output));
        QVERIFY(!run || run->hasEnded());
        const QString told = m_sink->warnings.join(u'\n');
        QVERIFY2(told.contains(emulator::noXDisplayText()), qPrintable(told));
    }

    // The emulator's runs of the program's own (the image maker's, the CD count's, a program
    // that is not listed) open the same window.
    void auxiliaryRunWithoutXwaylandIsTold()
    {
        MV_REQUIRE_DOSBOX();
        mvtest::WestonSession session;
        if (!session.start(false))
            QSKIP(qPrintable(session.why()));
        session.enter();
        QVERIFY(prepareGame());
        emulator::CommandLine line = emulator::executableForCurrentVariant();
        QVERIFY2(line.canStart(), qPrintable(line.error));
        line.arguments << QStringLiteral("-c") << QStringLiteral("exit");
        emulator::AuxiliaryRun run;
        const bool started = run.start(line);
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(!run.isRunning(), 10000);
        QVERIFY(!started);
        const QString told = m_sink->warnings.join(u'\n');
        QVERIFY2(told.contains(emulator::noXDisplayText()), qPrintable(told));
    }

    // Plain DOSBox put where the program examined DOSBox Staging at its start (the user swapped
    // the build at the path while the program stayed open) is the one that starts: it is told as
    // plain DOSBox is, for a game and for the program's own runs alike.
    void plainDosboxPutWhereStagingWasIsTold_data()
    {
        QTest::addColumn<bool>("auxiliary");
        QTest::newRow("a listed game") << false;
        QTest::newRow("a run of the program's own") << true;
    }

    void plainDosboxPutWhereStagingWasIsTold()
    {
        QFETCH(bool, auxiliary);
        MV_REQUIRE_DOSBOX();
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        mvtest::WestonSession session;
        if (!session.start(false))
            QSKIP(qPrintable(session.why()));
        session.enter();
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString path = bin.filePath(QStringLiteral("dosbox"));
        QVERIFY(QFile::copy(mvtest::realDosbox(), path));
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
        QVERIFY(prepareGame(mvtest::realFork(mvtest::Fork::Staging)));
        QCOMPARE(int(App.CurrentDOSbName), int(core::EmulatorVariant::Staging));
        App.PathToStaging = path;

        bool started = false;
        if (auxiliary) {
            emulator::CommandLine line = emulator::executableForCurrentVariant();
            QVERIFY2(line.canStart(), qPrintable(line.error));
            line.arguments << QStringLiteral("-c") << QStringLiteral("exit");
            emulator::AuxiliaryRun run;
            started = run.start(line);
            if (started)
                QTRY_VERIFY_WITH_TIMEOUT(!run.isRunning(), 10000);
        } else {
            QPointer<emulator::EmulatorRun> run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            if (run)
                mvtest::waitForEnd(run, 3000);
            started = run && run->process();
        }
        QVERIFY(!started);
        const QString told = m_sink->warnings.join(u'\n');
        QVERIFY2(told.contains(emulator::noXDisplayText()), qPrintable(told));
    }
};

MV_TEST_MAIN(TestWaylandDosbox)
#include "tst_wayland_dosbox.moc"
