// The program's quit of a run that is still going, against the real emulators in their windows on
// an X server of the test's own: a listed game that boots a floppy whose boot sector writes its
// disk and then idles, and one whose DOS program writes a file, keeps it open and idles, each
// started as a double click starts it, in each sandbox mode the computer offers. The program asks
// each emulator in the way it ends in by itself: the emulator ends with status 0 before it would
// be killed, what the game wrote is in its file, the run is not reported as a crash, and what it
// printed stays small. Before, Staging ended on the signal without writing a booted game's sector,
// and DOSBox-X ignored the signal while a DOS program ran and asked on its input whether to quit
// a booted system, again and again, until it was killed. Staging ends in its own way only when
// its window is closed (every signal it was sent, SIGINT and SIGTERM too, ended it at once, its
// keys reach it through the window alone): its window is the one that bears the mark the program
// gave the run, on any X server, and the quit keeps the writes; where it has none (SDL without a
// display, a window not mapped yet), the quit question says first what may be lost, the end is
// told as the signal's, and no other program's window is taken for the run's.
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "common/DiskImages.h"
#include "common/ProcessCounts.h"
#include "common/ProcessSignals.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/XDesktop.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "emulator/EmulatorExamination.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "emulator/RunRequest.h"
#include "emulator/VersionQuery.h"
#include "platform/Sandbox.h"
#include "startup/ShutdownSequence.h"

#ifdef MV_HAVE_XCB
#include <xcb/xcb.h>
#endif

using platform::SandboxMode;

namespace {

enum class Emulator { Plain, DosboxX, Staging };

QString executableOf(Emulator e)
{
    switch (e) {
    case Emulator::Plain:
        return mvtest::realDosbox();
    case Emulator::DosboxX:
        return mvtest::realFork(mvtest::Fork::DosboxX);
    case Emulator::Staging:
        return mvtest::realFork(mvtest::Fork::Staging);
    }
    return {};
}

// Whether the process `pid`, or one it started, runs the program `path` (its executable).
bool runsProgram(qint64 pid, const QString &path, int depth = 0)
{
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == path)
        return true;
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (depth > 4 || !children.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &child : children.readAll().simplified().split(' ')) {
        if (!child.isEmpty() && runsProgram(child.toLongLong(), path, depth + 1))
            return true;
    }
    return false;
}

bool modeOffered(SandboxMode mode)
{
    mvtest::holdRunsIn(std::nullopt);
    return mode == SandboxMode::None || platform::sandboxMode() == mode;
}

// Another program's emulator with its window on the display `display`, held in a PID namespace
// of its own as a Flatpak application or a user's own bubblewrapped DOSBox is: it is pid 2 there,
// as a run of this program in its namespace is, and notes that pid on its window.
class EmulatorOfAnotherProgram
{
public:
    static constexpr const char *kClass = "another-programs-emulator";

    bool start(const QByteArray &display)
    {
        const QString bwrap = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
        if (bwrap.isEmpty() || !m_home.isValid())
            return false;
        const QString conf = m_home.filePath(QStringLiteral("own.conf"));
        // Its surface output shows a first window and replaces it with the one it keeps, a second
        // or more later on a busy machine; the texture output keeps its first.
        if (!mvtest::writeFile(conf, "[sdl]\noutput=texture\n"))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("x11"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("SDL_VIDEO_X11_WMCLASS"), QLatin1String(kClass));
        m_process.setProcessEnvironment(env);
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        mvtest::endsWithTheTest(m_process);
        m_process.start(bwrap,
                        {QStringLiteral("--dev-bind"), QStringLiteral("/"), QStringLiteral("/"),
                         QStringLiteral("--unshare-pid"), QStringLiteral("--die-with-parent"),
                         QStringLiteral("--"), mvtest::realFork(mvtest::Fork::Staging),
                         QStringLiteral("--noprimaryconf"), QStringLiteral("--nolocalconf"),
                         QStringLiteral("-conf"), conf});
        m_display = display;
        if (!m_process.waitForStarted(5000))
            return false;
        // The program's quit is to meet the window it keeps: the same one for a while.
        constexpr qint64 kKeptForMs = 1500;
        quint32 seen = 0;
        QElapsedTimer kept;
        return QTest::qWaitFor(
            [&] {
                quint32 window = 0;
                if (notedPid(&window) == 0 || window != seen) {
                    seen = window;
                    kept.start();
                    return false;
                }
                return kept.elapsed() >= kKeptForMs;
            },
            30000);
    }

    ~EmulatorOfAnotherProgram()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool running() const { return m_process.state() == QProcess::Running; }

    // The pid its window notes (_NET_WM_PID), 0 while it has no window; `window` gets the
    // window's id.
    quint32 notedPid(quint32 *window = nullptr) const
    {
        quint32 pid = 0;
        if (window)
            *window = 0;
#ifdef MV_HAVE_XCB
        xcb_connection_t *c = xcb_connect(m_display.constData(), nullptr);
        if (!c || xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return 0;
        }
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atom
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        for (int i = 0; atom && tree && i < xcb_query_tree_children_length(tree); ++i) {
            const xcb_window_t w = xcb_query_tree_children(tree)[i];
            xcb_get_property_reply_t *named = xcb_get_property_reply(
                c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr);
            xcb_get_property_reply_t *noted = xcb_get_property_reply(
                c, xcb_get_property(c, 0, w, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            const QByteArray windowClass = named
                ? QByteArray(static_cast<const char *>(xcb_get_property_value(named)),
                             xcb_get_property_value_length(named))
                : QByteArray();
            if (windowClass.startsWith(QByteArray(kClass) + '\0') && noted
                && xcb_get_property_value_length(noted) == 4) {
                std::memcpy(&pid, xcb_get_property_value(noted), 4);
                if (window)
                    *window = w;
            }
            std::free(named);
            std::free(noted);
        }
        std::free(tree);
        std::free(atom);
        xcb_disconnect(c);
#endif
        return pid;
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_display;
};

} // namespace

class TestQuitDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QProcess> m_xServer;
    // An X server without the X-Resource extension, which cannot tell the process behind a window.
    std::unique_ptr<QProcess> m_plainXServer;
    QByteArray m_display;
    QByteArray m_plainDisplay;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    QString m_why; // why the booted game is not running

    // Lists on emulator `e` the game that boots the writing floppy `bootImage()`, or (`booted`
    // false) one whose DOS program writes SAVED.TXT in its folder, keeps it open and idles, and
    // selects it; false when its files could not be made.
    bool prepareGame(Emulator e, bool booted)
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::clearVersionQueryCacheForTesting();
        emulator::Runs::instance().clear();
        const QString executable = executableOf(e);
        const emulator::EmulatorExamination examined = emulator::examineEmulator(executable);
        App.CurrentDOSbName = examined.variant;
        App.dosboxversion[1] = examined.versionText();
        App.DosbMbStr = examined.buildTag;
        App.dbCreationdate = examined.buildYear;
        App.PathToDosbox = App.PathToDbx = App.PathToStaging = executable;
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

        GameSlot &game = App.Games[20];
        game.GameTitle = QStringLiteral("Booter");
        game.ProfilShortname = QStringLiteral("Booter");
        const QString written = booted ? bootImage() : savedFile();
        if (booted) {
            if (!mvtest::makeWritingBooter(written, false))
                return false;
            game.DrivesMntType[0] = 2;
            game.ImgMntType[0] = QStringLiteral("file");
            game.ImgMntPathname[0] = QStringLiteral("~/Games/Booter");
            game.ImgMntFloppy[0] = QStringLiteral("BOOT.IMG");
            game.ImgBoot = QStringLiteral("0");
        } else {
            QFile::remove(written);
            // Creates SAVED.TXT, writes "saved" to it and idles with the file open.
            const char program[] = {char(0xB4), char(0x3C), char(0x31), char(0xC9), char(0xBA),
                                    char(0x19), char(0x01), char(0xCD), char(0x21), char(0x89),
                                    char(0xC3), char(0xB4), char(0x40), char(0xB9), char(0x05),
                                    char(0x00), char(0xBA), char(0x23), char(0x01), char(0xCD),
                                    char(0x21), char(0xFB), char(0xF4), char(0xEB), char(0xFD)};
            const QString folder = QFileInfo(written).path();
            if (!mvtest::writeFile(folder + QStringLiteral("/SAVER.COM"),
                                   QByteArray(program, sizeof program) + "SAVED.TXT" + '\0'
                                       + "saved"))
                return false;
            game.DrivesMntType[1] = 1;
            game.PathToGameFldr = QStringLiteral("~/Games/Saver/");
            game.GameExefile = QStringLiteral("SAVER.COM");
        }
        App.CurrentSelGame = 20;
        return true;
    }

    // Starts the game of prepareGame as a double click starts it and waits until it has
    // written: the run, or nullptr.
    QPointer<emulator::EmulatorRun> startGame(Emulator e, bool booted = true)
    {
        if (!prepareGame(e, booted))
            return nullptr;
        const QString written = booted ? bootImage() : savedFile();
        QPointer<emulator::EmulatorRun> run;
        QDeadlineTimer wrote(30000);
        // Booted once the emulator holds the image open for the boot, and its boot sector writes
        // at once; the program writes as it makes its file. DOSBox-X opens the image for a moment
        // when it mounts it and again when it boots from it, a second or more later on a busy
        // machine: the file counts as held once it has stayed open for a while.
        constexpr qint64 kHeldForMs = 1500;
        QElapsedTimer held;
        const auto holdsItStill = [&] {
            if (!run->process() || !mvtest::holdsOpen(run->process()->processId(), written)) {
                held.invalidate();
                return false;
            }
            if (!held.isValid())
                held.start();
            return held.elapsed() >= kHeldForMs;
        };
        // On a loaded X server SDL now and then cannot open the display at once ("Exit to error:
        // Can't init SDL"): such a start is made again.
        for (int start = 0; start < 3; ++start) {
            run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            m_why = m_sink->messages.join(u'\n');
            if (!run)
                return nullptr;
            held.invalidate();
            wrote.setRemainingTime(30000);
            while (run->isRunning() && !wrote.hasExpired() && !holdsItStill())
                QTest::qWait(100);
            if (!run->hasEnded() || !run->ownErrorLine().contains(QLatin1String("Can't init SDL")))
                break;
            m_sink->messages.clear();
        }
        if (!run->isRunning() || wrote.hasExpired()) {
            m_why = run->output().right(2000);
            return nullptr;
        }
        return run;
    }

    QString bootImage() const
    {
        const QString folder = QDir::homePath() + QStringLiteral("/Games/Booter");
        QDir().mkpath(folder);
        return folder + QStringLiteral("/BOOT.IMG");
    }

    QString savedFile() const
    {
        const QString folder = QDir::homePath() + QStringLiteral("/Games/Saver");
        QDir().mkpath(folder);
        return folder + QStringLiteral("/SAVED.TXT");
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_plainXServer
            = mvtest::startXServer(QStringLiteral("1024x768x24"),
                                   {QStringLiteral("-extension"), QStringLiteral("X-Resource")});
        m_plainDisplay = qgetenv("DISPLAY");
        m_xServer = mvtest::startXServer(QStringLiteral("1024x768x24"));
        if (!m_xServer || !m_plainXServer) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL("Xvfb did not start");
            QSKIP("Xvfb is not here (Debian: apt-get install xvfb)");
        }
        m_display = qgetenv("DISPLAY");
        // Windows of their own, as a user's emulator has them.
        qputenv("SDL_VIDEODRIVER", "x11");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void cleanupTestCase()
    {
        for (const auto *server : {&m_xServer, &m_plainXServer}) {
            if (*server) {
                (*server)->terminate();
                (*server)->waitForFinished(5000);
            }
        }
    }

    void cleanup()
    {
        qputenv("DISPLAY", m_display);
        qputenv("SDL_VIDEODRIVER", "x11");
        mvtest::quitRunningEmulators();
        mvtest::holdRunsIn(std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    void gameKeepsItsWritesOnQuit_data()
    {
        QTest::addColumn<int>("emulator_");
        QTest::addColumn<int>("mode_");
        QTest::addColumn<bool>("booted");
        const struct
        {
            const char *name;
            Emulator emulator;
        } emulators[] = {{"DOSBox 0.74-3", Emulator::Plain},
                         {"DOSBox-X", Emulator::DosboxX},
                         {"Staging", Emulator::Staging}};
        for (const auto &e : emulators) {
            for (const bool booted : {true, false}) {
                const char *game = booted ? "booted" : "DOS program";
                QTest::addRow("%s, %s, no sandbox", e.name, game)
                    << int(e.emulator) << int(SandboxMode::None) << booted;
                QTest::addRow("%s, %s, namespace", e.name, game)
                    << int(e.emulator) << int(SandboxMode::Namespace) << booted;
            }
        }
    }

    void gameKeepsItsWritesOnQuit()
    {
        QFETCH(int, emulator_);
        QFETCH(int, mode_);
        QFETCH(bool, booted);
        const auto e = Emulator(emulator_);
        const auto mode = SandboxMode(mode_);
        if (e == Emulator::Plain)
            MV_REQUIRE_DOSBOX();
        else
            MV_REQUIRE_FORK(e == Emulator::DosboxX ? mvtest::Fork::DosboxX : mvtest::Fork::Staging);
        if (!modeOffered(mode))
            QSKIP("this computer offers no namespace of its own to a run");
        mvtest::holdRunsIn(mode);

        QPointer<emulator::EmulatorRun> run = startGame(e, booted);
        QVERIFY2(run, qPrintable(m_why));
        // Each is reached in its own way: the quit question warns of nothing.
        QVERIFY(!emulator::quitMayLoseWrites());

        // The program's quit, as its close button and a termination signal reach it. An emulator
        // that is still there when the quit has waited for it long enough is killed, which no
        // run that ends well is.
        QVERIFY(emulator::quitAllEmulators());
        QVERIFY(mvtest::waitForEnd(run, 10000));
        const QString output = run->output();
        QVERIFY2(run->endedWell(), qPrintable(run->endText() + u'\n' + output.right(2000)));
        if (booted)
            QCOMPARE(mvtest::booterMarkers(bootImage()), 2);
        else
            QCOMPARE(mvtest::fileBytes(savedFile()), QByteArray("saved"));
        QVERIFY2(run->outputEnd() < 200000, qPrintable(output.right(2000)));
        // Nothing is told but, where no sandbox holds the run, that none does.
        QStringList told = m_sink->messages;
        told.removeIf([](const QString &m) { return m.startsWith(QLatin1String("No sandbox")); });
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
    }

    // The program's own quit of a Staging run on an X server that cannot tell the process behind
    // a window, or of one that has no window: the window bearing the run's mark is closed and the
    // writes are kept as on any X server; without a window the question says before the quit that
    // the game's last writes may be lost, and the end is told as the signal's, not as an end of
    // its own.
    void stagingQuitWithoutTheServersRecord_data()
    {
        QTest::addColumn<bool>("headless");
        QTest::addColumn<int>("mode_");
        QTest::addColumn<bool>("booted");
        for (const bool headless : {false, true}) {
            for (const bool booted : {true, false}) {
                const char *where = headless ? "no display" : "X server without X-Resource";
                const char *game = booted ? "booted" : "DOS program";
                QTest::addRow("%s, %s, no sandbox", where, game)
                    << headless << int(SandboxMode::None) << booted;
                QTest::addRow("%s, %s, namespace", where, game)
                    << headless << int(SandboxMode::Namespace) << booted;
            }
        }
    }

    void stagingQuitWithoutTheServersRecord()
    {
        QFETCH(bool, headless);
        QFETCH(int, mode_);
        QFETCH(bool, booted);
        const auto mode = SandboxMode(mode_);
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        if (!modeOffered(mode))
            QSKIP("this computer offers no namespace of its own to a run");
        mvtest::holdRunsIn(mode);
        if (headless) {
            qputenv("SDL_VIDEODRIVER", "dummy");
            qunsetenv("DISPLAY");
        } else {
            qputenv("DISPLAY", m_plainDisplay);
        }

        QPointer<emulator::EmulatorRun> run = startGame(Emulator::Staging, booted);
        QVERIFY2(run, qPrintable(m_why));
        QCOMPARE(emulator::quitMayLoseWrites(), headless);
        m_sink->answers = {1};
        const startup::QuitOutcome quit = startup::runQuitSequence(startup::QuitRequest::ByUser);
        QVERIFY(quit.askedAboutEmulator);
        QVERIFY(mvtest::waitForEnd(run, 10000));
        const QString output = run->output().right(2000);
        QVERIFY(!m_sink->lossQuestions.isEmpty());
        const QString question = m_sink->lossQuestions.first();
        const qsizetype kept
            = booted ? mvtest::booterMarkers(bootImage()) : mvtest::fileBytes(savedFile()).size();
        if (headless) {
            QVERIFY2(question.contains(emulator::quitMayLoseWritesText()), qPrintable(question));
            QVERIFY(!run->endedWell());
            QCOMPARE(run->endText(),
                     QStringLiteral("DOSBox was stopped by the signal SIGTERM when told to quit; "
                                    "what the game wrote last may be lost."));
            QVERIFY(output.contains(run->endText()));
        } else {
            QVERIFY2(!question.contains(emulator::quitMayLoseWritesText()), qPrintable(question));
            QVERIFY2(run->endedWell(), qPrintable(run->endText() + u'\n' + output));
            QCOMPARE(kept, booted ? 2 : 5);
        }
    }

    // A Staging run in its namespace that has no window of its own, quit while the window of
    // another program's emulator, pid 2 in a namespace of its own as the run is in its, is shown
    // on an X server that cannot tell the process behind a window: SDL without a video driver
    // for the display, or a game quit right after its start, before its window is mapped. The
    // question warns that the game's last writes may be lost, the run is ended by the signal, and
    // the other program's window stays, its emulator running.
    void stagingWithoutAWindowLeavesAnotherProgramsWindow_data()
    {
        QTest::addColumn<bool>("headless");
        QTest::newRow("no video driver for the display") << true;
        QTest::newRow("quit before its window is mapped") << false;
    }

    void stagingWithoutAWindowLeavesAnotherProgramsWindow()
    {
        QFETCH(bool, headless);
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        if (!modeOffered(SandboxMode::Namespace))
            QSKIP("this computer offers no namespace of its own to a run");
#ifndef MV_HAVE_XCB
        QSKIP("the test reads the windows through xcb");
#endif
        qputenv("DISPLAY", m_plainDisplay);
        EmulatorOfAnotherProgram other;
        QVERIFY(other.start(m_plainDisplay));
        QCOMPARE(other.notedPid(), quint32(2));

        mvtest::holdRunsIn(SandboxMode::Namespace);
        QPointer<emulator::EmulatorRun> run;
        if (headless) {
            qputenv("SDL_VIDEODRIVER", "dummy");
            run = startGame(Emulator::Staging);
            QVERIFY2(run, qPrintable(m_why));
        } else {
            QVERIFY(prepareGame(Emulator::Staging, true));
            run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
            // Quit as soon as Staging itself runs in the namespace, before it has made its
            // window: SDL takes longer to come up than the quit to ask.
            const QString staging
                = QFileInfo(mvtest::realFork(mvtest::Fork::Staging)).canonicalFilePath();
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return run->isRunning() && run->process()
                        && runsProgram(run->process()->processId(), staging);
                },
                10000));
        }
        m_sink->answers = {1};
        const startup::QuitOutcome quit = startup::runQuitSequence(startup::QuitRequest::ByUser);
        QVERIFY(quit.askedAboutEmulator);
        QVERIFY(mvtest::waitForEnd(run, 10000));
        QVERIFY(!m_sink->lossQuestions.isEmpty());
        QVERIFY2(m_sink->lossQuestions.first().contains(emulator::quitMayLoseWritesText()),
                 qPrintable(m_sink->lossQuestions.first()));
        // A window it made after the question is its own to close.
        if (headless) {
            QCOMPARE(run->endText(),
                     QStringLiteral("DOSBox was stopped by the signal SIGTERM when told to quit; "
                                    "what the game wrote last may be lost."));
        }
        // A close request it had been sent would have ended it by now.
        QTest::qWait(500);
        QVERIFY(other.running());
        // It still shows a window of its own. Not always the one it showed before the run: on a
        // loaded machine Staging now and then makes its window anew, on a connection of its own,
        // seconds after its first one.
        quint32 window = 0;
        QCOMPARE(other.notedPid(&window), quint32(2));
        QVERIFY(window != 0);
    }

    // Ended from outside (a user's kill, the session's end), Staging reports a crash of its own;
    // the program tells the run was ended from outside by that signal, not that it crashed.
    void stagingEndedFromOutsideIsToldSo()
    {
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        mvtest::holdRunsIn(SandboxMode::None);
        QPointer<emulator::EmulatorRun> run = startGame(Emulator::Staging);
        QVERIFY2(run, qPrintable(m_why));
        QVERIFY(run->process());
        QVERIFY(mvtest::signalRunning(*run->process(), SIGTERM));
        QVERIFY(mvtest::waitForEnd(run, 10000));
        QVERIFY2(run->output().contains(QLatin1String("Loguru caught a signal: SIGTERM")),
                 qPrintable(run->output().right(2000)));
        QCOMPARE(run->endText(),
                 QStringLiteral("DOSBox was ended from outside by the signal SIGTERM."));
        QVERIFY2(m_sink->messages.join(u'\n').contains(run->endText()),
                 qPrintable(m_sink->messages.join(u'\n')));
    }
};

MV_TEST_MAIN(TestQuitDosbox)
#include "tst_quit_dosbox.moc"
