// The program as a whole: started and quit in-process through its real start and quit, and as a
// child process for what only a process shows (the termination signal, a second copy, the
// command line, the window icon).

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "mainwindow/PageHostWidget.h"
#include <QPointer>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <QWindow>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include "common/FactsFixtures.h"
#include "common/FakeEmulator.h"
#include "common/FileDialogs.h"
#include "common/MarkedProcesses.h"
#include "common/MenuItems.h"
#include "common/ProcessSignals.h"
#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RunModeRows.h"
#include "common/RunWaits.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/WestonSession.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/MorvalinthTexts.h"
#include "core/SavesHeld.h"
#include "core/Translations.h"
#include "data/GameRecordLayout.h"
#include "data/GamesListComposer.h"
#include "data/GamesListReadAhead.h"
#include "data/GamesListReader.h"
#include "data/PreferencesFile.h"
#include "data/StandardSettingsFile.h"
#include "documents/DocumentActions.h"
#include "documents/DocumentQuestions.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorFixtures.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunCommands.h"
#include "emulator/VadiConfigFile.h"
#include "entries/EntryActions.h"
#include "entries/GameEntries.h"
#include "gamefiles/GameInfoTexts.h"
#include "gamefiles/GameParamsDialog.h"
#include "mainwindow/ConfigFileForViewing.h"
#include "mainwindow/GameInfoPage.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "menus/MenuActions.h"
#include "mounting/LinkWalk.h"
#include "mounting/MountState.h"
#include "mounting/MountTexts.h"
#include "mounting/SelectedGameInputs.h"
#include "mounting/ToolboxDrive.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "platform/StoredPaths.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "startup/AutoSave.h"
#include "startup/DocumentHandOver.h"
#include "startup/FullScreenOfferDialog.h"
#include "startup/ProgramArguments.h"
#include "startup/ShutdownSequence.h"
#include "startup/SingleInstance.h"
#include "startup/StartupFiles.h"
#include "startup/StartupTexts.h"
#include "startup/StoredSizes.h"
#include "toolbox/ToolboxActions.h"
#include "toolbox/ToolboxFolders.h"
#include "ui/AccessibleNames.h"
#include "ui/CountCdSheet.h"
#include "ui/MachineTile.h"
#include "ui/MessageDialog.h"
#include "ui/SegmentedWidget.h"
#include "ui/TileStrip.h"
#include "ui/WindowFit.h"

using namespace mvtest;

namespace {

// What `program`, asked to end, said; where it has not ended (`ended`), also where each of its
// threads waits, as gdb reads them where it is installed: a wait that outlasts the test's bound
// is found from them.
QByteArray saidAndWhereItWaits(QProcess &program, bool ended)
{
    QByteArray said = program.readAllStandardError();
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (ended || gdb.isEmpty() || program.processId() <= 0)
        return said;
    QProcess debugger;
    debugger.setProcessChannelMode(QProcess::MergedChannels);
    debugger.setStandardInputFile(QProcess::nullDevice());
    debugger.start(gdb,
                   {QStringLiteral("-p"), QString::number(program.processId()),
                    QStringLiteral("-batch"), QStringLiteral("-ex"),
                    QStringLiteral("thread apply all bt 30")});
    if (!debugger.waitForFinished(60000))
        debugger.kill();
    return said + "\nwhere its threads wait:\n" + debugger.readAll().right(20000);
}

QString gamesList()
{
    return ProgramFixture::gamesListPath();
}

QSize fitted(qint64 width, qint64 height, const MainWindow &window)
{
    return startup::fitMainWindowSize(width, height, window.screen()->availableSize());
}

// The window opens at the stored size fitted to the screen, grown where its pages need more and
// the screen has room.
bool opensAt(const MainWindow &window, qint64 width, qint64 height)
{
    const QSize least = fitted(width, height, window);
    const QSize available = window.screen()->availableSize().expandedTo(least);
    const QSize size = window.size();
    return size.width() >= least.width() && size.height() >= least.height()
        && size.width() <= available.width() && size.height() <= available.height();
}

QStringList allFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The users' list chosen in the left bar by a click, as a user chooses it.
bool clickUsersList(MainWindow &window)
{
    auto *lists = window.findChild<QTreeWidget *>(QStringLiteral("ListboxArea"));
    if (!lists)
        return false;
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                      lists->visualRect(lists->model()->index(1, 0)).center());
    return App.CurrentSelList == core::LeftBarList::UsersGames;
}

// Asks as a box does, in an event loop of its own: the first question before a loss runs
// `whileAsked`, waits `waitMs` for the user and runs `beforeAnswer` before the scripted answer.
class QuestionThatWaits : public mvtest::RecordingSink
{
public:
    int askBeforeLoss(const QString &text, const QString &detail, const QStringList &buttons,
                      int defaultIndex, int cancelIndex) override
    {
        if (const std::function<void()> during = std::exchange(whileAsked, {})) {
            QEventLoop question;
            QTimer::singleShot(0, &question, during);
            QTimer::singleShot(waitMs, &question, &QEventLoop::quit);
            question.exec();
            if (beforeAnswer)
                beforeAnswer();
        }
        return RecordingSink::askBeforeLoss(text, detail, buttons, defaultIndex, cancelIndex);
    }

    std::function<void()> whileAsked;
    std::function<void()> beforeAnswer;
    int waitMs = 0;
};

// Counts the paintings of one window (its own, not its children's).
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget *window, int *paintings)
        : m_window(window)
        , m_paintings(paintings)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint)
            ++*m_paintings;
        return false;
    }

private:
    QWidget *m_window;
    int *m_paintings;
};

// The start-up's progress window, a window of its own, while it is there.
bool progressWindowShown()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::any_of(tops.cbegin(), tops.cend(), [](const QWidget *top) {
        return top->objectName() == QLatin1String("MvStartWndw");
    });
}

startup::FullScreenOfferDialog *openFullScreenOffer(const MainWindow &window)
{
    return window.findChild<startup::FullScreenOfferDialog *>(QStringLiteral("AskFullScreenWndw"));
}

bool noOverrideCursor()
{
    return QApplication::overrideCursor() == nullptr;
}

// The data folder of the program started with its data in `scratch`.
QString dataFolderIn(const QTemporaryDir &scratch)
{
    return scratch.filePath(QStringLiteral("data/") + QLatin1String(platform::BundleIdentifier));
}

// The environment of the real program started as a child process and driven by the test's
// driver plugin, which writes what it saw to `report`: offscreen, its home `home` and its data in
// `scratch`.
QProcessEnvironment drivenProgramEnvironment(const QString &home, const QTemporaryDir &scratch,
                                             const QString &report)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_PLUGIN_PATH", QStringLiteral(MV_DRIVER_PLUGINS));
    env.insert("QT_QPA_GENERIC_PLUGINS", "morvalinthdriver");
    env.insert("MV_DRIVER_REPORT", report);
    return env;
}

// The driven program's environment on a system whose language is set by LANG alone, as a desktop
// session sets it.
QProcessEnvironment systemLanguageEnvironment(const QTemporaryDir &scratch, const QString &report,
                                              const QString &lang)
{
    QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(variable));
    env.insert("LANG", lang);
    return env;
}

// Starts the real program (at `executable`) driven through `scenario` and waits for the driver's
// report of it.
QJsonObject runDrivenProgram(QProcessEnvironment env, const QString &report, const char *scenario,
                             const QString &executable = QStringLiteral(MV_PROGRAM))
{
    QFile::remove(report);
    env.insert("MV_DRIVER_SCENARIO", scenario);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(executable, {});
    QJsonObject state;
    // A start on a loaded machine may take its time: only a program that cannot start fails here.
    if (!program.waitForStarted(-1)) {
        state.insert("error", "not started: " + program.errorString());
        return state;
    }
    (void)QTest::qWaitFor(
        [&] {
            state = QJsonDocument::fromJson(fileBytesOrMissing(report)).object();
            return state.value("done").toBool() || state.contains("error")
                || program.state() == QProcess::NotRunning;
        },
        60000);
    mvtest::signalRunning(program, SIGTERM);
    // What comes next (a list put in place, the next start) needs this copy gone, its quit done:
    // a copy still quitting would be killed halfway when `program` goes.
    if (!program.waitForFinished(60000) && program.state() != QProcess::NotRunning) {
        state.insert("done", false);
        state.insert("error", "the program did not end on its termination");
    }
    if (!state.value("done").toBool())
        state.insert("said", QString::fromLocal8Bit(program.readAllStandardError()));
    return state;
}

// Whether the driven program's report says it is done; what it reported when not, to read in
// the test's output.
bool reportedDone(const QJsonObject &state)
{
    if (!state.value("done").toBool())
        qWarning().noquote() << "the driven program reported:" << QJsonDocument(state).toJson();
    return state.value("done").toBool();
}

// The program started with two games and shown, the first one selected, with its folders, and its
// emulator the stand-in, which answers the version query as DOSBox 0.74-3 does, its processes
// marked: the Run item, or null where any of it failed.
QAction *readyToRunTheFirstGame(ProgramFixture &program)
{
    if (!program.startWithTwoGames())
        return nullptr;
    MainWindow &window = *program.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    const qint64 first = core::kFirstUserGameSlot;
    for (const SlotText &folder : slotAt(first).Drivepathes) {
        if (!folder.isEmpty() && !QDir().mkpath(platform::expandHome(folder.toString())))
            return nullptr;
    }
    if (!window.parts().games->selectSlot(first))
        return nullptr;
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
    qputenv("MV_FAKE_OUTPUT", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
    mvtest::markProcesses();
    return window.findChild<QAction *>(QStringLiteral("RunMenu"));
}

// Starts the real program driven with `env` and waits for the driver's report of its scenario,
// or for the program's end.
QJsonObject startDrivenProgram(QProcess &program, const QProcessEnvironment &env,
                               const QString &report,
                               const QString &executable = QStringLiteral(MV_PROGRAM),
                               const QStringList &arguments = {})
{
    QFile::remove(report);
    program.setProcessEnvironment(env);
    program.start(executable, arguments);
    QJsonObject state;
    if (!program.waitForStarted(-1))
        return state;
    (void)QTest::qWaitFor(
        [&] {
            state = QJsonDocument::fromJson(fileBytesOrMissing(report)).object();
            return state.value("done").toBool() || state.contains("error")
                || program.state() == QProcess::NotRunning;
        },
        60000);
    return state;
}

// Hangs up the driven program in `scratch` whose user typed `typed`, the games list changed on
// the disk under it first when `listChanged`, which its end then tells of on standard error. What
// went wrong: the program did not end with 0, or the typed text is not written; empty when nothing.
QString hangUpAfterTyping(QProcess &program, const QTemporaryDir &scratch, bool listChanged,
                          const QByteArray &typed)
{
    const QString list = dataFolderIn(scratch) + QStringLiteral("/Games List/")
        + QString::fromUtf16(data::kGamesListFileName);
    if (listChanged && !mvtest::writeFile(list, fileBytes(list) + "\r\n"))
        return QStringLiteral("the list could not be changed");
    if (!mvtest::signalRunning(program, SIGHUP) || !program.waitForFinished(20000))
        return QStringLiteral("the program did not end on its hang-up");
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return QStringLiteral("the program ended with %1").arg(program.exitCode());
    if (!fileBytes(list).contains(typed))
        return QStringLiteral("the typed text is not written");
    return {};
}

// A scratch folder for the driven program, with a stand-in for DOSBox first on the search path
// that answers its version query only once MV_STANDIN_AWAKE is set, in its environment or the
// program's, and whose queries the program gives a second.
// A bubblewrap that lets only the program's own try at its start through (a run of "true") and
// refuses every other namespace, as the real one does once the system's limit is reached.
const QByteArray kBubblewrapOfNamespacesUsedUp(
    "for last; do :; done\n[ \"$last\" != \"$TRUE_PROGRAM\" ] || exec /usr/bin/bwrap \"$@\"\n"
    "echo 'bwrap: Creating new namespace failed: No space left on device' >&2\nexit 1\n");

// Dates the games list on the disk an hour back, so that any later write of it shows in its date
// whatever the file system's clock steps are; the date it now has, invalid where it could not.
QDateTime listDatedAnHourBack()
{
    QFile list(gamesList());
    const QDateTime back = QFileInfo(list).lastModified().addSecs(-3600);
    if (!list.open(QIODevice::ReadWrite)
        || !list.setFileTime(back, QFileDevice::FileModificationTime))
        return {};
    list.close();
    return QFileInfo(gamesList()).lastModified();
}

// Puts the shell script `bubblewrap` in the place of bubblewrap for the program of `env`.
bool putBubblewrapInstead(QProcessEnvironment &env, const QTemporaryDir &scratch,
                          const QByteArray &bubblewrap)
{
    const QString tools = scratch.filePath(QStringLiteral("tools"));
    if (!QDir().mkpath(tools)
        || !mvtest::writeFile(tools + QStringLiteral("/bwrap"), "#!/bin/sh\n" + bubblewrap, true))
        return false;
    env.insert(
        "TRUE_PROGRAM",
        QFileInfo(QStandardPaths::findExecutable(QStringLiteral("true"))).canonicalFilePath());
    env.insert("PATH", tools + u':' + env.value("PATH"));
    return true;
}

// A scratch folder for a driven program, the path of its report, and the environment of a first
// start there; the processes started while it lasts are marked, and ended with it.
struct DrivenPlace
{
    DrivenPlace()
    {
        mvtest::markProcesses();
        env = drivenProgramEnvironment(scratch.path(), scratch, report);
    }
    ~DrivenPlace() { mvtest::endMarkedProcesses(); }
    DrivenPlace(const DrivenPlace &) = delete;
    DrivenPlace &operator=(const DrivenPlace &) = delete;

    QTemporaryDir scratch;
    QString report = scratch.filePath(QStringLiteral("report.json"));
    QProcessEnvironment env;
};

// A stand-in DOSBox first on the search path of a driven start, asleep for its version question
// until the environment says MV_STANDIN_AWAKE.
struct LateAnsweringDosbox : DrivenPlace
{
    LateAnsweringDosbox()
    {
        const QString bin = scratch.filePath(QStringLiteral("bin"));
        const QString path = bin + QStringLiteral("/dosbox");
        if (scratch.isValid() && QDir().mkpath(bin)
            && mvtest::writeFile(path,
                                 "#!/bin/sh\n[ -n \"$MV_STANDIN_AWAKE\" ] || exec /bin/sleep 30\n"
                                 "echo 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'\n",
                                 true))
            standIn = path;
        env.insert("PATH", bin + u':' + qEnvironmentVariable("PATH"));
        env.insert("MV_DRIVER_QUERY_LIMIT", "1000");
    }

    // What a start in `started` reports with its Preferences window open; the program then
    // ended ("error" where it did not).
    QJsonObject withPreferencesOpen(QProcessEnvironment started) const
    {
        started.insert("MV_DRIVER_OPEN", "preferences");
        QProcess program;
        QJsonObject state = startDrivenProgram(program, started, report);
        mvtest::signalRunning(program, SIGTERM);
        if (!program.waitForFinished(10000))
            state.insert("error", "the program did not end");
        return state;
    }

    QString standIn; // empty when it could not be made
};

// Every preferences file the program stored in the scratch folder, one after the other.
QByteArray storedPreferencesIn(const QTemporaryDir &scratch)
{
    QByteArray all;
    QDirIterator files(dataFolderIn(scratch) + QStringLiteral("/Preferences"), QDir::Files);
    while (files.hasNext())
        all += fileBytes(files.next());
    return all;
}

// The real DOSBox processes of the runs the tests' programs started, once at least one is up
// (within twenty seconds): a run is told as running as its sandbox starts, before the emulator.
QList<pid_t> runningDosboxes()
{
    QList<pid_t> found;
    // The caller compares what was found: none where none came.
    [[maybe_unused]] const bool any = QTest::qWaitFor(
        [&found] {
            found.clear();
            for (const pid_t pid : mvtest::markedProcesses()) {
                if (mvtest::fileBytes(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed()
                    == "dosbox")
                    found << pid;
            }
            return !found.isEmpty();
        },
        20000);
    return found;
}

// A first start that chose `chosen`'s stand-in (it answered), and `bubblewrap` put in place of
// the real one for the starts made with `env` from then on; false where a step failed.
bool chosenThenSandboxRefused(const LateAnsweringDosbox &chosen, QProcessEnvironment &env,
                              const QByteArray &bubblewrap)
{
    env = chosen.env;
    env.insert("MV_STANDIN_AWAKE", "1");
    return runDrivenProgram(env, chosen.report, "report").value("done").toBool()
        && storedPreferencesIn(chosen.scratch).contains(chosen.standIn.toUtf8())
        && putBubblewrapInstead(env, chosen.scratch, bubblewrap);
}

// The preferences of a first start in the scratch folder of `env`, and the prepared two-game
// list in place.
bool putTwoGamesList(const QProcessEnvironment &env, const QTemporaryDir &scratch,
                     const QString &report)
{
    return reportedDone(runDrivenProgram(env, report, "report"))
        && mvtest::writeFile(dataFolderIn(scratch) + QStringLiteral("/Games List/")
                                 + QString::fromUtf16(data::kGamesListFileName),
                             fileBytes(QStringLiteral(
                                 MV_SOURCE_DIR "/tests/data/data/gameslist-two-games.MvGamesX64")));
}

// Whether the next start in `env` shows a game whose record holds `typed`.
bool nextStartShows(const QProcessEnvironment &env, const QString &report, const QString &typed)
{
    const QJsonObject again = runDrivenProgram(env, report, "report");
    const QJsonObject records = again.value("written").toObject();
    return reportedDone(again)
        && std::any_of(records.begin(), records.end(),
                       [&typed](const QJsonValue &r) { return r.toString().contains(typed); });
}

// Whether a process of the test's mark runs with each of `words` in its command line.
bool markedProcessRunsWith(const QByteArrayList &words)
{
    const QList<pid_t> marked = mvtest::markedProcesses();
    return std::any_of(marked.begin(), marked.end(), [&words](pid_t pid) {
        QFile line(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!line.open(QIODevice::ReadOnly))
            return false;
        const QByteArrayList has = line.readAll().split('\0');
        return std::all_of(words.begin(), words.end(),
                           [&has](const QByteArray &word) { return has.contains(word); });
    });
}

// The run homes in the emulators' settings folder `settings`.
QStringList runHomesIn(const QString &settings)
{
    QStringList homes;
    for (const QFileInfo &family :
         QDir(settings).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(family.filePath());
        for (const QString &home : folder.entryList({QStringLiteral("run-*")}, QDir::Dirs))
            homes << folder.filePath(home);
    }
    return homes;
}

// A socket its ended compositor left behind in `folder`: bound, never listened at, so that a
// connection is refused as at a compositor that has gone. Its full path; empty where none could
// be made.
QString socketOfAnEndedCompositor(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/wayland-ended"));
    sockaddr_un address {};
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0
        && ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound ? QFile::decodeName(path) : QString();
}

// Names in `env` a compositor that has ended, where `waylandEnded`, its socket left in `folder`,
// and the platforms `platform` names, where it names any; false where no socket could be made.
bool nameEndedCompositorAndPlatform(QProcessEnvironment &env, const QString &folder,
                                    bool waylandEnded, const QString &platform)
{
    if (waylandEnded) {
        const QString socket = socketOfAnEndedCompositor(folder);
        if (socket.isEmpty())
            return false;
        env.insert("WAYLAND_DISPLAY", socket);
    }
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    return true;
}

#ifdef MV_SESSION_MANAGER
// The desktop session's manager of the tests' own, for the program started with `address` as its
// SESSION_MANAGER: what it prints is gathered in `said`.
struct TestSessionManager
{
    // False where it did not start or name its address.
    bool start()
    {
        mvtest::endsWithTheTest(manager);
        manager.start(QStringLiteral(MV_SESSION_MANAGER), {});
        if (!manager.waitForStarted(-1) || !saw("\n", 10000)
            || !said.startsWith("SESSION_MANAGER="))
            return false;
        address = QString::fromLatin1(said.mid(16, said.indexOf('\n') - 16));
        return true;
    }
    // Whether it printed `what` within `milliseconds`.
    bool saw(const QByteArray &what, int milliseconds)
    {
        return QTest::qWaitFor(
            [&] { return (said += manager.readAllStandardOutput()).contains(what); }, milliseconds);
    }
    ~TestSessionManager()
    {
        manager.closeWriteChannel();
        manager.waitForFinished(5000);
    }

    QProcess manager;
    QByteArray said;
    QString address;
};
#endif

// An X server or a Wayland compositor of the test's own for the real program, which the test
// takes away under it, as a session's end or a crash does.
class DisplayToLose
{
public:
    // Why there can be none here; empty when there can.
    static QString missing(bool wayland)
    {
        if (wayland)
            return mvtest::waylandPlatformMissing();
        return QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            ? QStringLiteral("Xvfb is not installed (Debian: apt-get install xvfb)")
            : QString();
    }

    // Starts it and puts the program of `env` on it; false, with why(), when it did not start.
    bool start(bool wayland, QProcessEnvironment &env)
    {
        m_wayland = wayland;
        if (wayland) {
            if (!m_session.start(false)) {
                m_why = m_session.why();
                return false;
            }
            env.insert("QT_QPA_PLATFORM", "wayland");
            env.insert("XDG_RUNTIME_DIR", m_session.runtimeFolder());
            env.insert("WAYLAND_DISPLAY", QLatin1String(mvtest::WestonSession::kSocket));
            env.remove("DISPLAY");
            // Qt 6.4's Wayland input method crashes on a key typed in a session without a seat,
            // as the compositor's headless output is.
            env.insert("QT_IM_MODULE", "none");
            return true;
        }
        // The server is for the program alone: the test's own application stays offscreen.
        const QByteArray platformBefore = qgetenv("QT_QPA_PLATFORM");
        const QByteArray displayBefore = qgetenv("DISPLAY");
        m_xServer = mvtest::startXServer();
        const QString display = QString::fromLatin1(qgetenv("DISPLAY"));
        qputenv("QT_QPA_PLATFORM", platformBefore);
        qputenv("DISPLAY", displayBefore);
        if (!m_xServer) {
            m_why = mvtest::noXServer();
            return false;
        }
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display);
        env.remove("WAYLAND_DISPLAY");
        return true;
    }

    void loseIt()
    {
        if (m_wayland) {
            m_session.endCompositor();
        } else if (m_xServer) {
            m_xServer->kill();
            m_xServer->waitForFinished(5000);
        }
    }

    QString why() const { return m_why; }

private:
    bool m_wayland = false;
    std::unique_ptr<QProcess> m_xServer;
    mvtest::WestonSession m_session;
    QString m_why;
};

void displaysToLose()
{
    QTest::addColumn<bool>("wayland");
    QTest::newRow("X server") << false;
    QTest::newRow("Wayland compositor") << true;
}

QStringList reportedTexts(const QJsonObject &state, const char *key)
{
    QStringList all;
    for (const QJsonValue &value : state.value(QLatin1String(key)).toArray())
        all << value.toString();
    return all;
}

// Leaves the preferences and a games list of a first start in `scratch`, as any user has them,
// then breaks the list within its first game and puts beside it each of `copies`: the whole list
// under its name, or, where the name is in `damagedCopies`, the list broken as the list itself is.
bool breakListBesideCopies(const QProcessEnvironment &env, const QTemporaryDir &scratch,
                           const QString &report, const QStringList &copies,
                           const QStringList &damagedCopies = {})
{
    if (!runDrivenProgram(env, report, "report").value("done").toBool())
        return false;
    const QString lists = dataFolderIn(scratch) + QStringLiteral("/Games List/");
    const QByteArray games = fileBytesOrMissing(
        QStringLiteral(MV_SOURCE_DIR "/tests/data/data/gameslist-two-games.MvGamesX64"));
    if (games.size() <= 100
        || !mvtest::writeFile(lists + QString::fromUtf16(data::kGamesListFileName), games.left(40)))
        return false;
    return std::all_of(copies.cbegin(), copies.cend(), [&](const QString &name) {
        return mvtest::writeFile(lists + name,
                                 damagedCopies.contains(name) ? games.left(40) : games);
    });
}

bool breakListBesideCopy(const QProcessEnvironment &env, const QTemporaryDir &scratch,
                         const QString &report, const QString &copyName)
{
    return breakListBesideCopies(env, scratch, report, {copyName});
}

// A stand-in emulator at `path` that answers its version question with `answer`.
QString writeVersionAnswer(const QString &path, const char *answer)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\necho '" + QByteArray(answer) + "'\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

// The open top-level window named `name`, or nullptr.
QWidget *windowNamed(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String(name))
            return top;
    }
    return nullptr;
}

// Opens Preferences from the Edit menu on its paths page, types `path` into the emulator's field
// as the keyboard does, leaves the field with Tab and presses OK; `versionLine` gets the line
// under the field as it stood before OK.
void chooseEmulatorByTyping(MainWindow &window, const QString &path, QString *versionLine = nullptr)
{
    auto *actions = window.findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
    QVERIFY(actions);
    actions->action(mvtest::menuItemNamed(u"PreferencesMenu"))->trigger();
    QPointer<QWidget> prefs;
    QTRY_VERIFY(prefs = windowNamed("PrefsWindow"));
    QTRY_VERIFY(QApplication::activeWindow() == prefs);
    QTest::mouseClick(prefs->findChild<QWidget *>(QStringLiteral("PrefsToolitemDbPathesButton")),
                      Qt::LeftButton);
    auto *page = prefs->findChild<QWidget *>(QStringLiteral("EmulatorPathsPage"));
    QVERIFY(page);
    auto *field = page->findChild<QLineEdit *>(QStringLiteral("PrefsEditfield0"));
    QVERIFY(field && field->isVisible());
    auto *line = page->findChild<QLabel *>(QStringLiteral("PrefsSubtext3"));
    QVERIFY(line);
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, path);
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!field->hasFocus());
    if (versionLine)
        *versionLine = line->text();
    QTest::mouseClick(prefs->findChild<QPushButton *>(QStringLiteral("OKButton0")), Qt::LeftButton);
    QTRY_VERIFY(!prefs);
}

// The descriptors the program holds open, the threads' wake-up descriptors left out: the pool's
// threads come and go with the work given them.
int openDescriptors()
{
    int open = 0;
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System)) {
        if (!fd.symLinkTarget().contains(QLatin1String("eventfd"))
            && !QFile::symLinkTarget(fd.filePath()).contains(QLatin1String("eventfd")))
            ++open;
    }
    return open;
}

// The objects of the program: the application's and those of every window.
int programObjects()
{
    int objects = int(qApp->findChildren<QObject *>().size());
    for (QWidget *top : QApplication::topLevelWidgets())
        objects += 1 + int(top->findChildren<QObject *>().size());
    return objects;
}

int visibleWindows()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return int(std::count_if(tops.begin(), tops.end(), [](QWidget *w) { return w->isVisible(); }));
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(platform::applicationSupportFolder()).removeRecursively(); }
    void cleanup() { emulator::forgetAllEmulatorProcessesForTesting(); }

    void firstStartInEmptyHome()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow &window = *program.window;
        QVERIFY(window.isVisible());
        QCOMPARE(window.objectName(), QStringLiteral("Window2"));
        QVERIFY(opensAt(window, 860, 480));
        QVERIFY(window.splitter()->indexOf(window.findChild<mainwindow::GamesListWidget *>(
                    QStringLiteral("GamesListWidget")))
                == 0);
        QVERIFY(window.splitter()->indexOf(window.pageHost()) == 1);
        QVERIFY(!progressWindowShown());
        QVERIFY(noOverrideCursor());
        QVERIFY(!App.DasProgrammStartet);
        QVERIFY(!openFullScreenOffer(window));
        QVERIFY(program.sink.messages.isEmpty());

        QVERIFY(program.quitByCloseButton());
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
        QVERIFY(QFileInfo::exists(data::dosbPrefs80Path()));
        QVERIFY(!QFileInfo::exists(gamesList()));
    }

    // The stored size, the console's frame and the list survive a quit and a start; a list that
    // did not change is not written again.
    void storedValuesSurviveRestart()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        QVERIFY(program.quitByCloseButton());
        putFile(gamesList(),
                fileBytes(QStringLiteral(MV_SOURCE_DIR "/tests/data/data/"
                                                       "gameslist-two-games.MvGamesX64")));
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        QVERIFY(App.NumberOfGames >= core::kFirstUserGameSlot);
        App.Wndw2Width = 1000;
        App.Wndw2Heigth = 700;
        App.WndwPosH[2] = 33;
        App.WndwPosV[2] = 44;
        App.WndwWidth[2] = 555;
        App.WndwHeight[2] = 366;
        QVERIFY(program.quitByCloseButton());

        const QByteArray listBytes = fileBytes(gamesList());
        const QDateTime listTime = listDatedAnHourBack();
        QVERIFY(listTime.isValid());
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        QCOMPARE(App.Wndw2Width, 1000);
        QCOMPARE(App.Wndw2Heigth, 700);
        QVERIFY(opensAt(*program.window, 1000, 700));
        QCOMPARE(App.WndwPosH[2], 33);
        QCOMPARE(App.WndwPosV[2], 44);
        QCOMPARE(App.WndwWidth[2], 555);
        QCOMPARE(App.WndwHeight[2], 366);
        QVERIFY(App.NumberOfGames >= core::kFirstUserGameSlot);
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(fileBytes(gamesList()), listBytes);
        // The unchanged list is not written again.
        QCOMPARE(QFileInfo(gamesList()).lastModified(), listTime);
    }

    // Looking is not editing: every row of every list of the left bar, every genre and every game
    // shown, clicked as the user clicks them, and a quit leave the games list as it was.
    void browsingEveryListWritesNothing()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        QVERIFY(program.quitByCloseButton());
        const QByteArray listBytes = fileBytes(gamesList());
        const QDateTime listTime = listDatedAnHourBack();
        QVERIFY(listTime.isValid());
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const std::vector<GameSlot> before = App.Games;

        auto *lists = window.findChild<QTreeWidget *>(QStringLiteral("ListboxArea"));
        auto *genres = window.findChild<QTreeWidget *>(QStringLiteral("GenreListbox"));
        auto *games = window.findChild<QTableView *>(QStringLiteral("GametitleLb"));
        QVERIFY(lists && genres && games);
        const auto click = [](QAbstractItemView *view, const QModelIndex &index) {
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(index).center());
        };
        int gameRows = 0;
        int usersGames = 0;
        for (int list = 0; list < lists->topLevelItemCount(); ++list) {
            click(lists, lists->model()->index(list, 0));
            QCOMPARE(core::listNumber(App.CurrentSelList), qint64(list));
            if (!genres->isVisible())
                continue;
            for (int genre = 0; genre < genres->topLevelItemCount(); ++genre) {
                click(genres, genres->model()->index(genre, 0));
                if (list == 1 && genre == 0)
                    usersGames = games->model()->rowCount();
                for (int row = 0; row < games->model()->rowCount(); ++row) {
                    click(games, games->model()->index(row, 1));
                    QCOMPARE(games->currentIndex().row(), row);
                    ++gameRows;
                }
            }
        }
        // The user's games were among them, each under "All genres" and under its own genre.
        QCOMPARE(usersGames, 2);
        QVERIFY(gameRows >= 2 * usersGames);
        click(lists, lists->model()->index(1, 0));
        QVERIFY(App.Games == before);
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(fileBytes(gamesList()), listBytes);
        QCOMPARE(QFileInfo(gamesList()).lastModified(), listTime);
    }

    // A double click runs its game and stores nothing of any other: a path another game holds in
    // full stays as it is, and the list is not marked as changed by the run.
    void doubleClickStoresNothingOfOtherGames()
    {
        const auto back = qScopeGuard([] {
            for (const char *name : {"MV_FAKE_OUTPUT", "MV_FAKE_SLEEP_MS"})
                qunsetenv(name);
        });
        ProgramFixture program;
        QAction *run = readyToRunTheFirstGame(program);
        QVERIFY(run);
        MainWindow &window = *program.window;
        const qint64 first = core::kFirstUserGameSlot;
        const qint64 other = first + 1;
        // A first run that ends at once keeps the emulator's answer to the version query: the
        // run below does not wait out the query's time for an emulator that takes its time.
        run->trigger();
        QVERIFY(mvtest::waitForEnd(emulator::Runs::instance().current()));
        qputenv("MV_FAKE_SLEEP_MS", "60000");
        const QString full = platform::homeFolder() + QStringLiteral("/Other Games/Duke");
        slotAt(other).Drivepathes[1] = full;
        slotAt(other).capturesfldr = full;
        App.GamesHasBeenSaved = true;
        const std::vector<GameSlot> before = App.Games;

        auto *games = window.findChild<QTableView *>(QStringLiteral("GametitleLb"));
        QVERIFY(games);
        QModelIndex row;
        for (int r = 0; r < games->model()->rowCount(); ++r) {
            const QModelIndex index = games->model()->index(r, 1);
            if (index.data(mainwindow::GamesListModel::SlotRole).toLongLong() == first)
                row = index;
        }
        QVERIFY(row.isValid());
        const QPoint centre = games->visualRect(row).center();
        QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(games->viewport(), Qt::LeftButton, {}, centre);
        // The fixture's game has notes of its own (a RAM disk, a GUS driver); it runs all the same.
        QTRY_VERIFY2(!emulator::runningEmulatorProcesses().isEmpty(),
                     qPrintable(program.sink.messages.join(u'\n')));
        QCOMPARE(slotAt(other).Drivepathes[1], full);
        QCOMPARE(slotAt(other).capturesfldr, full);
        for (qint64 slot = 0; slot < qint64(before.size()); ++slot) {
            if (slot != first)
                QVERIFY2(App.Games[std::size_t(slot)] == before[std::size_t(slot)],
                         qPrintable(QString::number(slot)));
        }
        QVERIFY(App.GamesHasBeenSaved);
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // A key held down starts the game once, not once for each of the keyboard's repeats: Return
    // in the list and the menu's shortcuts that start a run.
    void heldKeyStartsOneRun_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return in the list") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("Enter in the list")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Run the game, Ctrl+R")
            << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Test the drive commands, Ctrl+Alt+T")
            << int(Qt::Key_T) << (Qt::ControlModifier | Qt::AltModifier);
    }
    void heldKeyStartsOneRun()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        const auto back = qScopeGuard([] { qunsetenv("MV_FAKE_SLEEP_MS"); });
        ProgramFixture program;
        QVERIFY(readyToRunTheFirstGame(program));
        qputenv("MV_FAKE_SLEEP_MS", "60000");
        MainWindow &window = *program.window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *games = window.findChild<QTableView *>(QStringLiteral("GametitleLb"));
        QVERIFY(games);
        games->setFocus();
        QVERIFY(games->hasFocus());
        // The first press and four of the repeats a held key sends, then its release.
        for (int press = 0; press < 5; ++press)
            QTest::simulateEvent(games, true, key, modifiers, QString(), press > 0);
        QTest::simulateEvent(games, false, key, modifiers, QString(), false);
        QTRY_COMPARE(emulator::runningEmulatorProcesses().size(), 1);
        // Nor do the repeats start a second run a moment later.
        QTest::qWait(300);
        QCOMPARE(emulator::runningEmulatorProcesses().size(), 1);
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // The games list read again while a window about one game is open waits until that window
    // has closed: the list opened from the file manager, which a second start hands over, and the
    // list another program put on the disk, which the quiet save asks about. Read under it, the
    // games after one removed this session moved up a row, and the window's answer reached the
    // game that took its game's row.
    // Nor is the list read again while a run's preparation waits for its walk through a drive's
    // folder, before the walk's window shows: the preparation holds its game's row and values
    // through the wait, and the list read under it put other games in their place.
    void listReadAgainWaitsForARunsPreparation_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("list handed over") << true;
        QTest::newRow("list on the disk chosen") << false;
    }
    void listReadAgainWaitsForARunsPreparation()
    {
        QFETCH(bool, handedOver);
        ProgramFixture program;
        QAction *run = readyToRunTheFirstGame(program);
        QVERIFY(run);
        MainWindow &main = *program.window;
        const auto back = qScopeGuard([] {
            mounting::setWalkPauseForTesting({});
            documents::setDocumentDialogs({});
            documents::clearDocuments();
        });
        // This session's list on the disk, then put there again by another program.
        QVERIFY(startup::saveChangedFiles(true).isEmpty());
        if (!handedOver) {
            const QByteArray bytes = fileBytesOrMissing(gamesList());
            QVERIFY(!bytes.isEmpty());
            QVERIFY(mvtest::replaceByAnotherFile(gamesList(), bytes));
            editSlot(core::kFirstUserGameSlot + 1,
                     [](GameSlot &g) { g.GameParamsText[3] = QStringLiteral("/x"); });
            program.sink.answers = {0}; // read the list on the disk
        }
        documents::startDocumentRoad(&main, main.parts().games, {}, main.documentReceiver());
        auto *autoSave = main.findChild<startup::AutoSave *>();
        QVERIFY(autoSave);
        // The walk lasts a moment, shorter than it takes its window to show.
        mounting::setWalkPauseForTesting(
            [](const mounting::WalkProgress &) { QThread::msleep(300); });
        QSignalSpy reset(&AppEvents::instance(), &AppEvents::gamesListReset);
        bool arrived = false;
        QTimer::singleShot(50, &main, [&] {
            arrived = true;
            if (handedOver)
                documents::openDocument(gamesList(), core::DocumentArrival::Opened);
            else
                autoSave->saveNow();
        });
        // Chosen from the program's own event loop, as the user chooses it.
        QEventLoop programLoop;
        QTimer::singleShot(0, &main, [&] {
            run->trigger();
            programLoop.quit();
        });
        programLoop.exec();
        QVERIFY2(arrived, "the run's preparation did not wait for a walk");
        QCOMPARE(reset.size(), 0);
        QCOMPARE(program.sink.lossQuestions.size(), 0);
        QVERIFY(emulator::Runs::instance().current());
        QVERIFY(mvtest::waitForEnd(emulator::Runs::instance().current()));
        // Read once the preparation is done.
        QTRY_VERIFY_WITH_TIMEOUT(reset.size() > 0 || program.sink.lossQuestions.size() > 0, 10000);
    }

    void listReadAgainUnderAGamesWindowWaitsForIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("removal question, list handed over")
            << QStringLiteral("RemoveRequestWindow") << true;
        QTest::newRow("game's parameters, list handed over")
            << QStringLiteral("GameParamsWndw") << true;
        QTest::newRow("removal question, list on the disk chosen")
            << QStringLiteral("RemoveRequestWindow") << false;
        QTest::newRow("game's parameters, list on the disk chosen")
            << QStringLiteral("GameParamsWndw") << false;
    }
    void listReadAgainUnderAGamesWindowWaitsForIt()
    {
        QFETCH(QString, window);
        QFETCH(bool, handedOver);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &main = *program.window;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const qint64 first = core::kFirstUserGameSlot;
        const qint64 second = first + 1;
        const qint64 third = entries::reserveNewGameSlot();
        QVERIFY(third > second);
        slotAt(third) = slotAt(second);
        slotAt(third).GameTitle = QStringLiteral("Gamma");
        slotAt(third).ProfilShortname = QStringLiteral("Gamma");
        slotAt(second).GameParamsUse[0] = slotAt(third).GameParamsUse[0] = false;
        const QString secondTitle = slotAt(second).GameTitle.toString();
        QVERIFY(entries::removeGame(first, QString()));
        const auto slotOf = [](const QString &title) {
            const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
            for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
                if (!slotAt(s).GameHasBeenDeleted && slotAt(s).GameTitle.toString() == title)
                    return s;
            }
            return qint64(-1);
        };
        if (!handedOver) {
            // This session's list on the disk, then put there again by another program.
            QVERIFY(startup::saveChangedFiles(true).isEmpty());
            QFile list(gamesList());
            QVERIFY(list.open(QIODevice::ReadOnly));
            const QByteArray bytes = list.readAll();
            list.close();
            QVERIFY(bytes.contains("Gamma"));
            QVERIFY(mvtest::replaceByAnotherFile(gamesList(), bytes));
        }
        QDialog *dialog = nullptr;
        if (window == QLatin1String("RemoveRequestWindow")) {
            entries::removeGameWithQuestion(&main, main.parts().games, second);
            dialog = main.findChild<QDialog *>(window);
        } else {
            dialog = gamefiles::GameParamsDialog::openFor(&main, second);
        }
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const auto roadBack = qScopeGuard([] {
            documents::setDocumentDialogs({});
            documents::clearDocuments();
        });
        // Counts the times the list's reading looked at the window and was held by it.
        const auto heldBy = [](std::function<bool()> windowOpen, const std::shared_ptr<int> &held) {
            return [windowOpen = std::move(windowOpen), held] {
                const bool open = windowOpen && windowOpen();
                *held += open ? 1 : 0;
                return open;
            };
        };
        const auto held = std::make_shared<int>(0);
        if (handedOver) {
            documents::startDocumentRoad(&main, main.parts().games, {}, main.documentReceiver());
            documents::DocumentDialogs dialogs = documents::documentDialogs();
            dialogs.windowOpen = heldBy(dialogs.windowOpen, held);
            documents::setDocumentDialogs(dialogs);
            // The file manager opens the list: a second start hands it to this one.
            QCOMPARE(ProgramFixture::startAgain({gamesList()}), QString());
        } else {
            auto *autoSave = main.findChild<startup::AutoSave *>();
            QVERIFY(autoSave);
            autoSave->windowOpen = heldBy(autoSave->windowOpen, held);
            program.sink.answers = {0}; // read the list on the disk
            editSlot(third, [](GameSlot &g) { g.GameParamsText[3] = QStringLiteral("/x"); });
        }
        // The list has come (the quiet save's wait is over) and waits for the window.
        QTRY_VERIFY_WITH_TIMEOUT(*held > 0, 10000);
        QCOMPARE(program.sink.lossQuestions.size(), 0);
        QCOMPARE(slotOf(QStringLiteral("Gamma")), third);
        if (window == QLatin1String("RemoveRequestWindow")) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("RemoveButton1")),
                              Qt::LeftButton);
        } else {
            dialog->findChild<QCheckBox *>(QStringLiteral("GpChkBox0"))->setChecked(true);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("GameParamBtn0")),
                              Qt::LeftButton);
        }
        // Read again after the window: the removed games are gone, the others moved up.
        QTRY_VERIFY2_WITH_TIMEOUT(slotOf(QStringLiteral("Gamma")) != third,
                                  qPrintable(program.sink.questions.join(u'\n')), 10000);
        QVERIFY(slotOf(QStringLiteral("Gamma")) > 0);
        QVERIFY(!slotAt(slotOf(QStringLiteral("Gamma"))).GameParamsUse[0]);
        if (handedOver) {
            if (window == QLatin1String("RemoveRequestWindow")) {
                QCOMPARE(slotOf(secondTitle), qint64(-1));
            } else {
                QVERIFY(slotOf(secondTitle) > 0);
                QVERIFY(slotAt(slotOf(secondTitle)).GameParamsUse[0]);
            }
        } else {
            // The user chose the list on the disk, without this session's changes since.
            QCOMPARE(program.sink.lossQuestions.size(), 1);
            QCOMPARE(slotOf(secondTitle), first);
        }
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // A list read again keeps the game selected, wherever the list puts it: after a removal the
    // games after it move up, and the game that moves into the selected game's row is another.
    void listReadAgainKeepsTheSelectedGame()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &main = *program.window;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const qint64 first = core::kFirstUserGameSlot;
        const qint64 second = first + 1;
        const qint64 third = entries::reserveNewGameSlot();
        QVERIFY(third > second);
        const GameSlot copied = slotAt(second);
        editSlot(third, [&copied](GameSlot &g) {
            g = copied;
            g.GameTitle = QStringLiteral("Gamma");
        });
        entries::acceptNewGame(third);
        const QString secondTitle = slotAt(second).GameTitle.toString();
        mainwindow::GamesListWidget *games = main.parts().games;
        games->refill();
        // The first game removed, as its Remove button does: the next row is selected.
        QVERIFY(games->selectSlot(first));
        QVERIFY(entries::removeGame(first, QString()));
        games->refill();
        QCOMPARE(App.CurrentSelGame, second);
        QVERIFY(startup::readUserGamesListAgain());
        QCOMPARE(slotAt(second).GameTitle.toString(), QStringLiteral("Gamma"));
        QCOMPARE(slotAt(App.CurrentSelGame).GameTitle.toString(), secondTitle);
        QCOMPARE(
            games->filter()->slotOfRow(games->findChild<QTableView *>(QStringLiteral("GametitleLb"))
                                           ->currentIndex()
                                           .row()),
            App.CurrentSelGame);
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // A day of games started from the window, one after another: runs that are ended from the
    // console, end by themselves, end with an error, are killed from outside, or cannot start,
    // each leaving a helper of its emulator running. After them nothing is left that was not
    // there after the first: no process, run home, descriptor, window or object.
    void manyRunsLeaveNothingBehind()
    {
        mvtest::holdRunsIn(platform::SandboxMode::None);
        const auto back = qScopeGuard([] {
            mvtest::holdRunsIn(std::nullopt);
            for (const char *name : {"MV_FAKE_CHILD_MS", "MV_FAKE_SLEEP_MS", "MV_FAKE_EXIT"})
                qunsetenv(name);
        });
        ProgramFixture program;
        QAction *run = readyToRunTheFirstGame(program);
        QVERIFY(run);
        qputenv("MV_FAKE_CHILD_MS", "60000");
        const auto current = [] { return emulator::Runs::instance().current(); };
        run->trigger();
        QVERIFY(mvtest::waitForEnd(current()));
        QTRY_COMPARE(mvtest::markedProcessesAlive(), 0);
        // The pages the window makes after its first drawing are there before the count: they
        // come once, whatever the runs.
        QTRY_VERIFY(program.window->pageHost()->everyPageMade());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int descriptors = openDescriptors();
        const int objects = programObjects();

        enum Kind { EndedFromConsole, EndsItself, EndsWithError, KilledFromOutside, CannotStart };
        for (int i = 0; i < 15; ++i) {
            const Kind kind = Kind(i % 5);
            qputenv("MV_FAKE_EXIT", kind == EndsWithError ? "3" : "0");
            qputenv("MV_FAKE_SLEEP_MS",
                    kind == KilledFromOutside || kind == EndedFromConsole ? "60000" : "0");
            App.PathToDosbox = kind == CannotStart ? QDir::tempPath() + QStringLiteral("/none")
                                                   : QStringLiteral(MV_FAKE_EMULATOR);
            App.AddTerminalLayer[0] = kind == EndedFromConsole;
            run->trigger();
            if (kind == CannotStart)
                continue;
            emulator::EmulatorRun *started = current();
            QVERIFY(started);
            if (kind == KilledFromOutside || kind == EndedFromConsole) {
                QTRY_VERIFY(started->state() == emulator::EmulatorRun::State::Running);
                // The emulator and its helper.
                QTRY_VERIFY(mvtest::markedProcessesAlive() >= 2);
            }
            if (kind == KilledFromOutside)
                QVERIFY(mvtest::signalRunning(*started->process(), SIGKILL));
            if (kind == EndedFromConsole) {
                QWidget *console = nullptr;
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    if (top->objectName() == QLatin1String("ConsoleWndw") && top->isVisible())
                        console = top;
                }
                QVERIFY(console);
                auto *end = console->findChild<QPushButton *>(QStringLiteral("DbQuitBtn"));
                QVERIFY(end);
                QTRY_VERIFY(end->isEnabled());
                end->click();
                QVERIFY(mvtest::waitForEnd(started));
                console->close();
            }
            QVERIFY(mvtest::waitForEnd(started));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(mvtest::markedProcessesAlive(), 0);
        QCOMPARE(mvtest::runHomesLeft(), QStringList());
        QVERIFY2(emulator::trackedEmulatorProcessesForTesting() <= 1,
                 qPrintable(QString::number(emulator::trackedEmulatorProcessesForTesting())));
        QCOMPARE(visibleWindows(), 1);
        QVERIFY2(openDescriptors() <= descriptors,
                 qPrintable(QStringLiteral("%1 > %2").arg(openDescriptors()).arg(descriptors)));
        // A few of Qt's own come and go (a style's animations).
        QVERIFY2(programObjects() <= objects + 8,
                 qPrintable(QStringLiteral("%1 > %2").arg(programObjects()).arg(objects)));
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // A game run from the Run item, in every mode, with an emulator file the system cannot
    // execute: a build for another processor, or a text file marked executable whose lines the
    // run's helpers handed to the shell. The user is told that DOSBox could not be started and
    // why, nothing of the file runs, and nothing of the run stays.
    void runOfAnEmulatorTheSystemCannotExecute_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<bool>("otherProcessor");
        mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
            row.add("another processor") << true;
            row.add("lines of text") << false;
        });
    }

    void runOfAnEmulatorTheSystemCannotExecute()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(bool, otherProcessor);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        ProgramFixture program;
        QAction *run = readyToRunTheFirstGame(program);
        QVERIFY(run);
        const QString ran = QDir::tempPath() + QStringLiteral("/ran");
        QByteArray bytes = "touch '" + QFile::encodeName(ran) + "'\n";
        if (otherProcessor) {
            QFile own(QStandardPaths::findExecutable(QStringLiteral("true")));
            QVERIFY(own.open(QIODevice::ReadOnly));
            bytes = own.readAll();
            const bool onX86 = quint8(bytes.at(18)) == 62;
            bytes[18] = char(onX86 ? 183 : 62);
            bytes[19] = 0;
        }
        const QString emulator = QDir::tempPath() + QStringLiteral("/dosbox");
        QVERIFY(mvtest::writeFile(emulator, bytes, true));
        App.PathToDosbox = emulator;
        const qsizetype told = program.sink.messages.size();
        run->trigger();
        QTRY_VERIFY(!program.sink.messages.mid(told).filter(u"could not be started").isEmpty());
        const QString message = program.sink.messages.mid(told).join(u'\n');
        QVERIFY2(message.contains(otherProcessor ? u"another kind of computer" : u"not a program"),
                 qPrintable(message));
        QVERIFY2(!message.contains(u"exit status"), qPrintable(message));
        // Nor is the file run by another road a moment later.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(ran));
        QTRY_COMPARE(mvtest::markedProcessesAlive(), 0);
        QCOMPARE(mvtest::runHomesLeft(), QStringList());
        QVERIFY(program.quitByCloseButton());
    }

    // DOSBox's help asked for again and again from the DOSBox menu, of an emulator the system
    // cannot execute (a build for another processor, a file that is no program): each time the
    // user is told, and nothing of the failed starts stays open.
    void helpOfAnEmulatorThatCannotRunLeavesNothingOpen()
    {
        mvtest::holdRunsIn(platform::SandboxMode::None);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        ProgramFixture program;
        QVERIFY(readyToRunTheFirstGame(program));
        const QString noProgram = QDir::tempPath() + QStringLiteral("/dosbox");
        QVERIFY(mvtest::writeFile(noProgram,
                                  "\x7f"
                                  "ELF garbage",
                                  true));
        App.PathToDosbox = noProgram;
        auto *actions
            = program.window->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        QVERIFY(actions);
        const auto askForHelp = [&] {
            const qsizetype told = program.sink.messages.size();
            actions->action(mvtest::menuItemNamed(u"RunDosbHelpMenu"))->trigger();
            QPointer<QWidget> help;
            QTRY_VERIFY(help = windowNamed("RunDosbHelpWndw"));
            auto *ok = help->findChild<QPushButton *>(QStringLiteral("RunDosbHelpPushBtn0"));
            QVERIFY(ok);
            ok->click();
            // After the one notice that no sandbox holds the runs.
            QTRY_VERIFY(program.sink.messages.mid(told).join(u'\n').contains(noProgram));
            QTRY_VERIFY(!help);
        };
        askForHelp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int descriptors = openDescriptors();
        for (int i = 0; i < 20; ++i) {
            askForHelp();
            if (QTest::currentTestFailed())
                return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(openDescriptors() <= descriptors,
                 qPrintable(QStringLiteral("%1 > %2").arg(openDescriptors()).arg(descriptors)));
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // A FILE_ID.DIZ with an endless line of block characters (one byte each in the file, three
    // in the games list) taken in by the add-game wizard: the description keeps as much of the
    // line as the list holds, the quit writes the list, and the second start reads every game.
    void endlessDescriptionLineThroughTheWizard()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/Games/BLOCKS");
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GO.EXE"), "MZ"));
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/FILE_ID.DIZ"),
                                  "Blocks\r\n" + QByteArray(400000, '\xDB') + "\r\nend\r\n"));
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        mvtest::FileDialogAnswers dialogs;
        dialogs.answer(folder);
        QVERIFY(clickUsersList(window));
        auto *add = window.findChild<QAbstractButton *>(QStringLiteral("AddGmsBtn"));
        QVERIFY(add && add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QWidget *wizard = nullptr;
        QTRY_VERIFY((wizard = window.findChild<QWidget *>(QStringLiteral("AddGamesWndw"))));
        const auto press = [&wizard](const char *name) {
            auto *button = wizard->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        };
        press("AddGmsSwitchBtn1");
        press("BrowseFldrButton1");
        press("AddGmsSwitchBtn1");
        auto *description = wizard->findChild<QAbstractButton *>(QStringLiteral("PgPnl6ChBox0"));
        QVERIFY(description && description->isChecked());
        press("AddGmsOkBtn0");
        QTRY_VERIFY(!window.findChild<QWidget *>(QStringLiteral("AddGamesWndw")));
        QVERIFY(App.NumberOfGames >= core::kFirstUserGameSlot);
        QVERIFY(program.quitByCloseButton());
        QVERIFY2(program.sink.messages.isEmpty(), qPrintable(program.sink.messages.join(u'\n')));

        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        QVERIFY2(program.sink.messages.isEmpty(), qPrintable(program.sink.messages.join(u'\n')));
        QVERIFY(!App.DontSaveGames);
        qint64 added = -1;
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot) {
            if (slotAt(slot).GameTitle == QLatin1String("BLOCKS"))
                added = slot;
        }
        QVERIFY(added >= core::kFirstUserGameSlot);
        const GameSlot &game = slotAt(added);
        QCOMPARE(game.GameDescription[0], QStringLiteral("Blocks"));
        const QString kept = game.GameDescription[1].toString();
        QCOMPARE(kept.size(), data::kLongestTextThatFits);
        QVERIFY(
            std::all_of(kept.cbegin(), kept.cend(), [](QChar c) { return c == QChar(0x2588); }));
        QCOMPARE(game.GameDescription[2], QStringLiteral("end"));
        QVERIFY(program.quitByCloseButton());
    }

    // A game added just before the program was killed is not in the list, but its profile folder
    // was made: the next start removes such an empty folder that no game names, and keeps the
    // folders of the games read and any folder that holds something.
    void emptyProfileFolderOfALostGameGoesAtTheNextStart()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        const QString listed = slotAt(core::kFirstUserGameSlot).ProfilShortname.toString();
        QVERIFY(!listed.isEmpty());
        QVERIFY(program.quitByCloseButton());
        const QString configurations = emulator::configurationsFolder();
        const QString lost = configurations + QStringLiteral("/LOSTGAME");
        const QString kept = configurations + QStringLiteral("/OWNFILES");
        const QString listedFolder = configurations + u'/' + listed.toLower();
        QVERIFY(QDir().mkpath(lost));
        QVERIFY(mvtest::writeFile(kept + QStringLiteral("/CAPTURE.PNG"), "png"));
        QDir(configurations + u'/' + listed).removeRecursively();
        // Named in another letter case than the game's short name: still the game's.
        QVERIFY(QDir().mkpath(listedFolder));

        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        QVERIFY(!QFileInfo::exists(lost));
        QVERIFY(QFileInfo::exists(kept + QStringLiteral("/CAPTURE.PNG")));
        QVERIFY(QFileInfo(listedFolder).isDir());
        QVERIFY(program.quitByCloseButton());
    }

    // With no game in the user's list, after its last game is removed and again after a restart,
    // no page, menu item or dialog edits a game's values: nothing typed into the Game Info page
    // lands anywhere, and the Graphics items that open a game's dialogs are not offered.
    void emptyUsersListEditsNoGame()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        const auto checkNothingEditable = [&program](const char *when) {
            MainWindow &window = *program.window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(App.CurrentSelList, core::LeftBarList::UsersGames);
            auto *info = window.findChild<mainwindow::GameInfoPage *>();
            QVERIFY(info);
            QVERIFY2(info->shownSlot() < 0, when);
            const std::vector<GameSlot> before = App.Games;
            auto *publisher = info->findChild<QLineEdit *>(QStringLiteral("GameInfoField1"));
            QVERIFY(publisher);
            QVERIFY2(!publisher->isEnabled(), when);
            // Typed all the same, as a test can: nothing reaches any slot.
            Q_EMIT publisher->textEdited(QStringLiteral("Typed Publisher"));
            for (int i = 1; i < 4; ++i) {
                auto *edit = info->findChild<QPushButton *>(QStringLiteral("GmsinfoBtn%1").arg(i));
                QVERIFY(edit);
                QVERIFY2(!edit->isEnabled() || !edit->isVisibleTo(&window) || !info->isEnabled(),
                         when);
            }
            auto *actions = window.findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
            QVERIFY(actions);
            actions->refresh();
            for (const char *key : {"GraphicsMenuitem1", "GraphicsMenuitem2", "GraphicsMenuitem3",
                                    "GamesParametersMenu"}) {
                QAction *action = actions->action(mvtest::menuItemNamed(QString::fromLatin1(key)));
                QVERIFY2(action, key);
                QVERIFY2(!action->isEnabled(),
                         qPrintable(QString::fromLatin1(when) + u' ' + QString::fromLatin1(key)));
            }
            QVERIFY2(App.Games == before, when);
        };

        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(clickUsersList(window));
        auto *games = window.findChild<mainwindow::GamesListWidget *>();
        QVERIFY(games);
        QCOMPARE(games->filter()->rowCount(), 2);
        int removed = 0;
        for (qint64 slot = App.NumberOfGames; slot >= core::kFirstUserGameSlot; --slot) {
            if (!entries::isRemovableGame(slot))
                continue;
            QVERIFY(entries::removeGame(slot, QStringLiteral("removed")));
            games->refill();
            ++removed;
        }
        QCOMPARE(removed, 2);
        QCOMPARE(games->filter()->rowCount(), 0);
        checkNothingEditable("after removing the last game");
        QVERIFY(program.quitByCloseButton());

        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        checkNothingEditable("after a restart");
        QVERIFY(program.quitByCloseButton());
    }

    // A switch user picks a game by the Toggle of its cell, as a screen reader's bridge calls it,
    // and presses Remove and then the sheet's Remove by their Press: the game they picked goes,
    // not the one that was current before, and the window followed the pick at each step.
    void switchUserRemovesTheGameTheyPicked()
    {
        // As main() does, before the window is made.
        ui::nameControlsByTheirCaptions();
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(clickUsersList(window));
        auto *games = window.findChild<mainwindow::GamesListWidget *>();
        auto *view = window.findChild<QTableView *>(QStringLiteral("GametitleLb"));
        QVERIFY(games && view);
        QCOMPARE(games->filter()->rowCount(), 2);
        view->setCurrentIndex(view->model()->index(0, 0));
        const int picked = 1;
        const qint64 pickedSlot = games->filter()->slotOfRow(picked);
        const qint64 otherSlot = games->filter()->slotOfRow(0);
        QVERIFY(pickedSlot > 0 && otherSlot > 0 && pickedSlot != otherSlot);
        const QString pickedTitle = slotAt(pickedSlot).GameTitle.toString();
        const QString otherTitle = slotAt(otherSlot).GameTitle.toString();

        // What the bridge calls for a switch: the action of the cell the table gives.
        const auto act = [](QObject *object, const QString &action) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
            QVERIFY(face && face->actionInterface());
            QVERIFY2(face->actionInterface()->actionNames().contains(action),
                     qPrintable(face->actionInterface()->actionNames().join(u',')));
            face->actionInterface()->doAction(action);
        };
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface *cell = table->tableInterface()->cellAt(picked, 0);
        QVERIFY(cell && cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(view->currentIndex().row(), picked);
        QCOMPARE(App.CurrentSelGame, pickedSlot);
        auto *remove = window.findChild<QToolButton *>(QStringLiteral("RemoveGmsBtn"));
        QVERIFY(remove && remove->isEnabled());
        act(remove, QAccessibleActionInterface::pressAction());
        QPointer<QDialog> sheet;
        QTRY_VERIFY((sheet = window.findChild<QDialog *>(QStringLiteral("RemoveRequestWindow"))));
        QVERIFY(sheet->isVisible());
        auto *confirm = sheet->findChild<QPushButton *>(QStringLiteral("RemoveButton1"));
        QVERIFY(confirm);
        act(confirm, QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(games->filter()->rowCount(), 1);
        QCOMPARE(slotAt(games->filter()->slotOfRow(0)).GameTitle.toString(), otherTitle);
        QVERIFY(slotAt(games->filter()->slotOfRow(0)).GameTitle.toString() != pickedTitle);
        QVERIFY(program.quitByCloseButton());
    }

    // The favourites filter of the real window: on in a list with a favourite, off once the
    // last favourite is gone, and still off after a restart, whatever the toolbar's own rule
    // enables.
    void favouritesFilterOffWithoutAFavourite()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        const auto favouritesButton = [&program]() -> QToolButton * {
            MainWindow &window = *program.window;
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return nullptr;
            if (!clickUsersList(window))
                return nullptr;
            return window.findChild<QToolButton *>(QStringLiteral("ListFavsCanvas"));
        };
        QToolButton *favourites = favouritesButton();
        QVERIFY(favourites);
        QCOMPARE(App.CurrentSelList, core::LeftBarList::UsersGames);
        bool anyFavourite = false;
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot)
            anyFavourite = anyFavourite || slotAt(slot).isfavorite;
        QCOMPARE(favourites->isEnabled(), anyFavourite);
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot)
            editSlot(slot, [](GameSlot &game) { game.isfavorite = false; });
        QCoreApplication::processEvents();
        QVERIFY(!favourites->isEnabled());
        QVERIFY(program.quitByCloseButton());

        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        favourites = favouritesButton();
        QVERIFY(favourites);
        QVERIFY2(!favourites->isEnabled(), "after a restart");
        editSlot(core::kFirstUserGameSlot, [](GameSlot &game) { game.isfavorite = true; });
        QCoreApplication::processEvents();
        QVERIFY(favourites->isEnabled());
        QVERIFY(program.quitByCloseButton());
    }

    // The text size slider's largest steps: the games list's rows grow with the text and its
    // header stays whole; back at the smallest step the picture column narrows again.
    void rowsFollowTheTextSize()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *lists = window.findChild<QTreeWidget *>(QStringLiteral("ListboxArea"));
        lists->setCurrentItem(lists->topLevelItem(1));
        auto *games = window.findChild<QTableView *>(QStringLiteral("GametitleLb"));
        auto *slider = window.findChild<QSlider *>(QStringLiteral("Slider1"));
        QVERIFY(games && slider);
        QVERIFY(games->model()->rowCount() >= 2);
        slider->setValue(0);
        const int smallPictureColumn = games->columnWidth(0);
        const int header = games->horizontalHeader()->height();
        for (const int position : {4, 5}) {
            slider->setValue(position);
            QCOMPARE(App.ShTSize[0], qint64(position == 4 ? 30 : 36));
            QCOMPARE(games->font().pointSize(), int(App.ShTSize[0]));
            const int text = QFontMetrics(games->font()).height();
            QVERIFY2(games->rowHeight(0) >= text,
                     qPrintable(QStringLiteral("%1 < %2").arg(games->rowHeight(0)).arg(text)));
            QCOMPARE(games->rowViewportPosition(1), games->rowHeight(0));
            QHeaderView *columns = games->horizontalHeader();
            QVERIFY(columns->height() >= QFontMetrics(columns->font()).height());
            QCOMPARE(columns->height(), header);
        }
        slider->setValue(0);
        QCOMPARE(games->columnWidth(0), smallPictureColumn);
        QVERIFY(games->rowHeight(0) < QFontMetrics(games->font()).height() * 2);
        QVERIFY(program.quitByCloseButton());
    }

    void badStoredSizes_data()
    {
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QByteArray>("height");
        QTest::newRow("negative") << QByteArray("-5") << QByteArray("-1");
        QTest::newRow("zero") << QByteArray("0") << QByteArray("0");
        QTest::newRow("beyond the screen") << QByteArray("99999") << QByteArray("88888");
    }
    void badStoredSizes()
    {
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, height);
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        App.Wndw2Width = width.toLongLong();
        App.Wndw2Heigth = height.toLongLong();
        startup::startupHooks().setUpMainWindow();
        const QSize size = program.window->size();
        const QSize available = program.window->screen()->availableSize();
        QVERIFY(size.width() >= 860 && size.height() >= 480);
        QVERIFY(size.width() <= std::max(860, available.width()));
        QVERIFY(size.height() <= std::max(480, available.height()));
        QVERIFY(program.quitByCloseButton());
    }

    // The start reports its steps in order; the window shows the step and its text.
    void progressOfARealStart()
    {
        QList<qint64> positions;
        QMetaObject::Connection seen
            = connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, this,
                      [&positions](qint64 p) { positions << p; });
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        disconnect(seen);
        QVERIFY(positions.size() > 10);
        QCOMPARE(positions.first(), 0);
        QVERIFY(positions.contains(1));
        QVERIFY(!progressWindowShown());
        QVERIFY(program.quitByCloseButton());
    }

    // While the games list may still be read, the window measures its pages: once a start, before
    // the games are in. Measured so or not, the window comes out the same.
    // The window prepares its first showing while the games list is still being read: the
    // lists take their text size, the pages are measured and the window is drawn once where
    // nobody sees it. The window that then shows is the one a start without that preparation
    // shows, control for control.
    void firstShowingPreparedWhileTheListIsRead()
    {
        struct Start
        {
            QList<qint64> gamesAtPreparing;
            bool readStillUnderWay = false;
            QStringList controls;
        };
        bool prepare = true;
        bool wrapped = false;
        Start start;
        // The window puts its work in place as its start begins; the first step it reports is
        // before the games list is read.
        QMetaObject::Connection seen
            = connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, this, [&] {
                  std::function<void()> &hook = startup::startupHooks().whileGamesListIsRead;
                  if (!hook || wrapped)
                      return;
                  wrapped = true;
                  hook = [&start, &prepare, window = hook] {
                      start.gamesAtPreparing << App.NumberOfGames;
                      start.readStillUnderWay = data::gamesListReadAheadUnderWay();
                      if (prepare)
                          window();
                      data::holdGamesListReadAheadForTesting(false);
                  };
              });
        ProgramFixture program;
        const auto started = [&] {
            start = {};
            wrapped = false;
            if (program.restart() != MainWindow::StartOutcome::Started)
                return false;
            QCoreApplication::processEvents();
            const QWidget *window = program.window.get();
            for (const QWidget *control : window->findChildren<QWidget *>()) {
                const QRect place(control->mapTo(window, QPoint()), control->size());
                if (control->isVisible())
                    start.controls << QStringLiteral("%1 %2 %3,%4 %5x%6")
                                          .arg(QLatin1String(control->metaObject()->className()),
                                               control->objectName())
                                          .arg(place.x())
                                          .arg(place.y())
                                          .arg(place.width())
                                          .arg(place.height());
            }
            return true;
        };
        QVERIFY(program.startWithTwoGames());
        // The user's own text size, kept for the next start.
        QVERIFY(program.restart() == MainWindow::StartOutcome::Started);
        program.window->applyListTextSize(18);
        QVERIFY(program.quitByCloseButton());

        // The reading goes on until the window has done what it does meanwhile.
        data::holdGamesListReadAheadForTesting(true);
        const bool preparedStarted = started();
        data::holdGamesListReadAheadForTesting(false);
        QVERIFY(preparedStarted);
        const Start prepared = start;
        QVERIFY(program.quitByCloseButton());
        prepare = false;
        QVERIFY(started());
        disconnect(seen);
        QCOMPARE(prepared.gamesAtPreparing.size(), 1);
        QVERIFY(prepared.gamesAtPreparing.constFirst() < core::kFirstUserGameSlot);
        QVERIFY(prepared.readStillUnderWay);
        QVERIFY(App.NumberOfGames >= core::kFirstUserGameSlot);
        QCOMPARE(App.ShTSize[0], 18);
        QVERIFY(!prepared.controls.isEmpty());
        QCOMPARE(start.controls, prepared.controls);
        QVERIFY(program.quitByCloseButton());
    }

    void progressWindowSteps_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << qint64(0) << 0 << QStringLiteral("Special folders check");
        QTest::newRow("slashes") << qint64(71) << 71
                                 << QStringLiteral("Counting and removing too many slashes from "
                                                   "paths");
        QTest::newRow("no text") << qint64(112) << 112 << QString();
#ifdef Q_OS_MACOS
        QTest::newRow("last") << qint64(141) << 141
                              << QStringLiteral("Looking for TOLBREK.EXE in Application Support");
#else
        QTest::newRow("last") << qint64(141) << 141
                              << QStringLiteral("Looking for TOLBREK.EXE in the data folder");
#endif
    }
    void progressWindowSteps()
    {
        QFETCH(qint64, position);
        QFETCH(int, bar);
        QFETCH(QString, text);
        startup::loadStartupStepTexts();
        startup::StartupProgressWindow window;
        window.show();
        window.fillCounter(50);
        window.fillCounter(position);
        auto *progress = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
        QCOMPARE(progress->value(), bar);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label1"))->text(), text);
        if (position == 141)
            QCOMPARE(progress->value(), progress->maximum());
    }

    // The busy start paints the progress window at once where a step looks different, but not
    // for a step that looks as the last painting did: each painting holds the start up.
    void progressWindowPaintsOnlyChanges()
    {
        startup::loadStartupStepTexts();
        startup::StartupProgressWindow window;
        int paintings = 0;
        PaintCounter counter(&window, &paintings);
        window.fillCounter(0);
        window.showPainted();
        QVERIFY(paintings >= 1);
        paintings = 0;
        // Later than the shortest gap between paintings, so that only the looks decide.
        const auto later = [&window](qint64 position) {
            QThread::msleep(60);
            window.fillCounter(position);
        };
        later(71);
        QCOMPARE(paintings, 1);
        later(71);
        QCOMPARE(paintings, 1);
        later(141);
        QCOMPARE(paintings, 2);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 startup::MvStartVorgangStr()[141]);
    }

    // A step that fails ends the start closed down: no progress window, pointer, flag clear.
    void failedStepClosesDown()
    {
        ProgramFixture program;
        program.standIns = [] {
            startup::startupHooks().checkToolbox = [] { throw std::out_of_range("test"); };
        };
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        QVERIFY(!progressWindowShown());
        QVERIFY(noOverrideCursor());
        QVERIFY(!App.DasProgrammStartet);
        QCOMPARE(program.sink.messages.size(), 1);
        QVERIFY(program.window->size().width() >= 860);
        QVERIFY(program.quitByCloseButton());
    }

    void quitWhileEmulatorRuns_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Cancel") << 0 << false;
        QTest::newRow("Quit") << 1 << true;
    }
    void quitWhileEmulatorRuns()
    {
        QFETCH(int, answer);
        QFETCH(bool, quits);
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        const std::unique_ptr<QProcess> stubborn = mvtest::startFakeEmulator(60000, true);
        QProcess &emulatorProcess = *stubborn;
        QCOMPARE(emulatorProcess.state(), QProcess::Running);
        emulator::trackEmulatorProcess(&emulatorProcess);

        // The background save of what the start did may have come by now (on a busy machine
        // the stand-in takes that long to be ready), and the close button is saved a moment
        // later as every action of the user is: those saves are held and what they wrote is
        // gone, so that a file on the disk is the quit's own.
        std::optional<core::SavesHeld> backgroundSavesHeld(std::in_place);
        QFile::remove(data::prefs80Path());
        program.sink.answers = {answer};
        QCOMPARE(program.quitByCloseButton(), quits);
        QCOMPARE(program.sink.questions.size(), 1);
        QCOMPARE(program.window->isVisible(), !quits);
        if (quits) {
            QVERIFY(emulatorProcess.state() == QProcess::NotRunning
                    || emulatorProcess.waitForFinished(5000));
            QVERIFY(QFileInfo::exists(data::prefs80Path()));
        } else {
            QCOMPARE(emulatorProcess.state(), QProcess::Running);
            QVERIFY(!QFileInfo::exists(data::prefs80Path()));
            backgroundSavesHeld.reset();
            emulatorProcess.kill();
            emulatorProcess.waitForFinished(5000);
            program.sink.answers = {1};
            QVERIFY(program.quitByCloseButton());
        }
    }

    // The user who cancels the quit at the question about the running emulator finds the program
    // as it was (the console aside, which the quit closes first): a save that failed while another
    // question was open, not yet told, is still told once that question is gone.
    void cancelledQuitLeavesThingsAsTheyWere()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        auto *save = program.window->findChild<startup::AutoSave *>();
        QVERIFY(save);
        const std::unique_ptr<QProcess> stubborn = mvtest::startFakeEmulator(60000, true);
        QProcess &emulatorProcess = *stubborn;
        QCOMPARE(emulatorProcess.state(), QProcess::Running);
        emulator::trackEmulatorProcess(&emulatorProcess);
        const auto end = qScopeGuard([&] {
            emulatorProcess.kill();
            emulatorProcess.waitForFinished(5000);
        });

        // A folder where the preferences go: every save fails.
        const QString prefs = data::prefs80Path();
        QFile::remove(prefs);
        QVERIFY(QDir().mkpath(prefs + QStringLiteral("/in the way")));
        // The save fails while a question of another piece of work waits for the user: its
        // failure waits until that question is gone.
        QSignalSpy saved(save, &startup::AutoSave::saveRanForTesting);
        QEventLoop question;
        QTimer::singleShot(0, &question, [&] {
            QEventLoop inner;
            connect(save, &startup::AutoSave::saveRanForTesting, &inner,
                    [&](const QList<startup::SaveFailure> &failures) {
                        if (!failures.isEmpty())
                            inner.quit();
                    });
            QTimer::singleShot(20000, &inner, &QEventLoop::quit);
            emit AppEvents::instance().changesToSave();
            inner.exec();
            question.quit();
        });
        question.exec();
        QVERIFY(!saved.isEmpty());
        QVERIFY(!saved.constLast().first().value<QList<startup::SaveFailure>>().isEmpty());
        QVERIFY(program.sink.messages.isEmpty());

        program.sink.answers = {0}; // Cancel
        QVERIFY(!program.quitByCloseButton());
        QCOMPARE(program.sink.questions.size(), 1);
        QCOMPARE(emulatorProcess.state(), QProcess::Running);
        QTRY_COMPARE_WITH_TIMEOUT(program.sink.messages.size(), 1, 10000);
        QVERIFY(program.sink.messages.constFirst().startsWith(startup::AutoSave::failureText()));
        QVERIFY(program.sink.messages.constFirst().contains(QDir::toNativeSeparators(prefs)));

        QVERIFY(QDir(prefs).removeRecursively());
        emulatorProcess.kill();
        emulatorProcess.waitForFinished(5000);
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // The quit's question waits for the user in a loop of its own, where changes still come (a
    // click in the question, an emulator that ends by itself): no background save runs inside
    // it. After Cancel the saves go on with the change; after Quit the quit's writing is the only
    // one.
    void quitQuestionHoldsTheBackgroundSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Quit") << 1;
    }
    void quitQuestionHoldsTheBackgroundSave()
    {
        QFETCH(int, answer);
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        auto *save = program.window->findChild<startup::AutoSave *>();
        QVERIFY(save);
        const std::unique_ptr<QProcess> running = mvtest::startFakeEmulator(60000);
        QCOMPARE(running->state(), QProcess::Running);
        emulator::trackEmulatorProcess(running.get());
        const auto end = qScopeGuard([&] {
            running->kill();
            running->waitForFinished(5000);
        });
        QSignalSpy saved(save, &startup::AutoSave::saveRanForTesting);
        QuestionThatWaits asked;
        asked.answers = {answer};
        // Longer than the wait after the last change.
        asked.waitMs = 2500;
        qsizetype savesInQuestion = -1;
        MainWindow *window = program.window.get();
        asked.whileAsked = [&] {
            emit AppEvents::instance().changesToSave();
            QTest::keyRelease(window, Qt::Key_Shift);
        };
        asked.beforeAnswer = [&] { savesInQuestion = saved.count(); };
        QCOMPARE(program.quitByCloseButton(), answer == 1);
        QCOMPARE(asked.lossQuestions.size(), 1);
        QCOMPARE(savesInQuestion, qsizetype(0));
        if (answer == 1) {
            QTest::qWait(2500);
            QCOMPARE(saved.count(), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 5000);
        running->kill();
        running->waitForFinished(5000);
        QVERIFY(program.quitByCloseButton());
    }

    // The system's or the terminal's request to end the program (the session ends, `kill`,
    // Ctrl+C in the terminal it was started from) quits it as a quit does, without a question:
    // the run going ends, with the helper it left, its home goes and the files are written. The
    // emulator leads a process group of its own, which Ctrl+C does not reach.
    void endedBySystemOrTerminalEndsTheRun_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("termination") << int(SIGTERM);
        QTest::newRow("Ctrl+C") << int(SIGINT);
    }
    void endedBySystemOrTerminalEndsTheRun()
    {
        QFETCH(int, signalNumber);
        mvtest::holdRunsIn(platform::SandboxMode::None);
        const auto back = qScopeGuard([] {
            mvtest::holdRunsIn(std::nullopt);
            for (const char *name : {"MV_FAKE_CHILD_MS", "MV_FAKE_SLEEP_MS"})
                qunsetenv(name);
        });
        ProgramFixture program;
        QAction *run = readyToRunTheFirstGame(program);
        QVERIFY(run);
        const MainWindow &window = *program.window;
        // A first run that ends at once: the emulator's answer to the version query is kept from
        // before it takes its time.
        run->trigger();
        QVERIFY(mvtest::waitForEnd(emulator::Runs::instance().current()));
        qputenv("MV_FAKE_SLEEP_MS", "60000");
        qputenv("MV_FAKE_CHILD_MS", "60000");
        run->trigger();
        emulator::EmulatorRun *started = emulator::Runs::instance().current();
        QVERIFY(started);
        QTRY_VERIFY(started->state() == emulator::EmulatorRun::State::Running);
        // The emulator and its helper.
        QTRY_VERIFY(mvtest::markedProcessesAlive() >= 2);
        QFile::remove(data::prefs80Path());

        // Without the program's handler this test's own process would end here.
        QCOMPARE(std::raise(signalNumber), 0);
        QTRY_VERIFY_WITH_TIMEOUT(window.hasQuit(), 10000);
        QVERIFY(program.sink.questions.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
        QTRY_COMPARE(mvtest::runHomesLeft(), QStringList());
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
    }

    // The system ends the program (the session ends, its terminal goes) after another program
    // put a games list on the disk (a second copy's save, a backup restored): the question a
    // user's save asks about it would wait for good, with nobody there to answer it, until the
    // session kills the program and this session's changes with it. Nothing is asked: this
    // session's list is written and the one on the disk kept beside it, as that question's own
    // default keeps both.
    void endedBySystemAsksNothingOfAListChangedOnDisk_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("termination") << int(SIGTERM);
        QTest::newRow("hang-up") << int(SIGHUP);
    }
    void endedBySystemAsksNothingOfAListChangedOnDisk()
    {
        QFETCH(int, signalNumber);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        const qint64 slot = core::kFirstUserGameSlot;
        editSlot(slot, [](GameSlot &g) { g.GameTitle = QStringLiteral("Renamed before the end"); });
        const QByteArray theirs = fileBytes(gamesList()) + "\r\n";
        putFile(gamesList(), theirs);

        QCOMPARE(std::raise(signalNumber), 0);
        QTRY_VERIFY_WITH_TIMEOUT(program.window->hasQuit(), 10000);
        QCOMPARE(program.sink.questions, QStringList());
        QVERIFY(fileBytes(gamesList()).contains("Renamed before the end"));
        QCOMPARE(fileBytesOrMissing(gamesList() + QStringLiteral(".changed-on-disk")), theirs);
    }

    // The system ends the program while the user has a box of it open: a question, the
    // Preferences window, the quit's own question about the game running. The end runs inside
    // that box's wait, and the box's wait returns into a program that has quit: it ends all the
    // same, with 0, the edit typed before written, the run ended and its home gone, and nothing
    // taken apart under the box that was open.
    void endedBySystemWhileABoxIsOpen_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("withRun");
        QTest::newRow("question") << QStringLiteral("question") << false;
        QTest::newRow("preferences") << QStringLiteral("preferences") << false;
        QTest::newRow("quit question with a run") << QStringLiteral("quit") << true;
    }
    void endedBySystemWhileABoxIsOpen()
    {
        QFETCH(QString, box);
        QFETCH(bool, withRun);
        if (withRun)
            MV_REQUIRE_DOSBOX();
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("SDL_AUDIODRIVER", "dummy");
        QVERIFY(putTwoGamesList(env, scratch, report));
        const QString typed = QStringLiteral("Typed before the end");
        QProcessEnvironment driven = env;
        driven.insert("MV_DRIVER_SCENARIO", withRun ? "run" : "edit");
        if (withRun)
            driven.insert("MV_DRIVER_EMULATOR", mvtest::realDosbox());
        driven.insert("MV_DRIVER_TEXT", typed);
        driven.insert("MV_DRIVER_OPEN", box);
        QProcess program;
        const QJsonObject open = startDrivenProgram(program, driven, report);
        QVERIFY2(open.value("done").toBool() && open.contains("open"),
                 qPrintable(QJsonDocument(open).toJson()));
        const QString settings
            = dataFolderIn(scratch) + u'/' + QLatin1String(core::EmulatorSettingsSubfolder);
        if (withRun)
            QCOMPARE(runHomesIn(settings).size(), 1);

        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        const bool ended = program.waitForFinished(20000);
        const QByteArray said = saidAndWhereItWaits(program, ended);
        QVERIFY2(ended, said.constData());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, said.constData());
        QVERIFY2(program.exitCode() == 0, said.constData());
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
        QCOMPARE(runHomesIn(settings), QStringList());

        QVERIFY2(nextStartShows(env, report, typed), said.constData());
    }

    // The system ends the program while the Run menu's item prepares a run: while it walks
    // through a drive's folder, its window up or not yet, or asks a DOSBox slow to answer for its
    // version. The program ends at once, the work stopped that nobody waits for any more (a walk
    // through a big tree, a question asked for a minute), its emulator ended, and the run it
    // prepared never starts (started after the quit, DOSBox came up as the session went, to be
    // ended seconds later as the program took itself apart). The typed publisher is kept.
    void endedBySystemWhileARunsPreparationWaits_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("windowUp");
        QTest::newRow("a walk, its window up") << "walk" << true;
        QTest::newRow("a walk, before its window shows") << "walk" << false;
        QTest::newRow("a version question, its window up") << "versionquery" << true;
        QTest::newRow("a version question, before its window shows") << "versionquery" << false;
    }
    void endedBySystemWhileARunsPreparationWaits()
    {
        QFETCH(QString, open);
        QFETCH(bool, windowUp);
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        QVERIFY(putTwoGamesList(env, scratch, report));
        QProcessEnvironment driven = env;
        const QString typed = QStringLiteral("Typed before the end");
        driven.insert("MV_DRIVER_SCENARIO", "edit");
        driven.insert("MV_DRIVER_TEXT", typed);
        driven.insert("MV_DRIVER_OPEN", open);
        driven.insert("MV_DRIVER_EMULATOR", QStringLiteral(MV_FAKE_EMULATOR));
        // Asked for its version, the stand-in answers at once and is taken at the question's
        // end, or, slow, answers nothing within a minute.
        if (open == QLatin1String("walk")) {
            driven.insert("MV_DRIVER_QUERY_LIMIT", "1000");
            driven.insert("MV_FAKE_OUTPUT",
                          "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
        } else {
            driven.insert("MV_DRIVER_QUERY_LIMIT", "60000");
        }
        driven.insert("MV_FAKE_SLEEP_MS", "60000");
        // In the folder of the run's drive C, which every run may write in. An emulator that
        // hears no polite request is ended by the program's own end only after a while.
        const QString started = scratch.filePath(QStringLiteral("DOS Games/Keen/started.log"));
        driven.insert("MV_FAKE_LOG", started);
        driven.insert("MV_FAKE_IGNORE_TERM", "1");
        QProcess program;
        if (windowUp) {
            const QJsonObject shown = startDrivenProgram(program, driven, report);
            QVERIFY2(shown.value("done").toBool() && shown.contains("open"),
                     qPrintable(QJsonDocument(shown).toJson()));
        } else {
            program.setProcessEnvironment(driven);
            program.start(QStringLiteral(MV_PROGRAM), {});
            QVERIFY(program.waitForStarted(-1));
            const QString walking = report + ".walking";
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return open == QLatin1String("walk")
                        ? QFileInfo::exists(walking)
                        : markedProcessRunsWith({MV_FAKE_EMULATOR, "-version"});
                },
                60000));
        }

        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        const bool ended = program.waitForFinished(20000);
        const QByteArray said = saidAndWhereItWaits(program, ended);
        QVERIFY2(ended, said.constData());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, said.constData());
        QVERIFY2(program.exitCode() == 0, said.constData());
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
        // Only the version question may have started the stand-in.
        const QByteArray starts = QFileInfo::exists(started) ? fileBytesOrMissing(started) : "";
        for (const QByteArray &line : starts.split('\n')) {
            if (!line.isEmpty())
                QCOMPARE(QJsonDocument::fromJson(line).object().value("args").toArray(),
                         QJsonArray {QStringLiteral("-version")});
        }
        const QString settings
            = dataFolderIn(scratch) + u'/' + QLatin1String(core::EmulatorSettingsSubfolder);
        QCOMPARE(runHomesIn(settings), QStringList());

        QVERIFY2(nextStartShows(env, report, typed), said.constData());
    }

    // The desktop session ends while a run's preparation walks through a drive's folder, before
    // the walk's window shows: the program saves for the session, asking nothing, and ends at
    // once with the session, the walk stopped and the run never started.
    void sessionEndsWhileARunsWalkWaits()
    {
#ifndef MV_SESSION_MANAGER
        QSKIP("no session manager of the tests (Debian: apt-get install libsm-dev)");
#else
        if (const QString missing = DisplayToLose::missing(false); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        QVERIFY(putTwoGamesList(env, scratch, report));
        TestSessionManager session;
        QVERIFY2(session.start(), session.said.constData());
        DisplayToLose display;
        QProcessEnvironment onDisplay = env;
        QVERIFY2(display.start(false, onDisplay), qPrintable(display.why()));
        const QString typed = QStringLiteral("Typed before the session ended");
        onDisplay.insert("SESSION_MANAGER", session.address);
        onDisplay.insert("MV_DRIVER_SCENARIO", "edit");
        onDisplay.insert("MV_DRIVER_TEXT", typed);
        onDisplay.insert("MV_DRIVER_OPEN", "walk");
        onDisplay.insert("MV_DRIVER_EMULATOR", QStringLiteral(MV_FAKE_EMULATOR));
        onDisplay.insert("MV_DRIVER_QUERY_LIMIT", "1000");
        onDisplay.insert("MV_FAKE_OUTPUT",
                         "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
        // The session manager and the X server are none of the program's.
        const int sessionsOwn = mvtest::markedProcessesAlive();
        QProcess program;
        program.setProcessEnvironment(onDisplay);
        program.start(QStringLiteral(MV_PROGRAM), {});
        QVERIFY(program.waitForStarted(-1));
        QVERIFY(session.saw("registered", 20000));
        const QString walking = report + ".walking";
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(walking); }, 60000));

        session.manager.write("shutdown\n");
        QVERIFY2(session.saw("save-done", 20000), session.said.constData());
        const bool ended = program.waitForFinished(20000);
        // And what the manager did since (whether it told the program to die).
        session.said += session.manager.readAllStandardOutput();
        const QByteArray said
            = saidAndWhereItWaits(program, ended) + "\nthe session manager said:\n" + session.said;
        QVERIFY2(ended, said.constData());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, said.constData());
        QVERIFY2(program.exitCode() == 0, said.constData());
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), sessionsOwn, 10000);
        const QString settings
            = dataFolderIn(scratch) + u'/' + QLatin1String(core::EmulatorSettingsSubfolder);
        QCOMPARE(runHomesIn(settings), QStringList());
        QVERIFY2(nextStartShows(env, report, typed), said.constData());
#endif
    }

    // The system ends the program while the Toolbox is copied into the data folder. The copy is
    // cut off where it was; at the next start a Toolbox copy the games are given holds every file
    // of the Toolbox: a copy cut off is not taken for a whole one.
    void endedBySystemWhileTheToolboxIsCopied()
    {
        // The program in a folder of its own, with a Toolbox beside it of many files, as its
        // own is, so that the copy is under way when the end comes.
        const QString built = QFileInfo(QStringLiteral(MV_PROGRAM)).absolutePath();
        QTemporaryDir installed(built + QStringLiteral("/toolbox-end-XXXXXX"));
        QVERIFY(installed.isValid());
        const QString executable = installed.filePath(QStringLiteral("morvalinth"));
        QVERIFY(QFile::copy(QStringLiteral(MV_PROGRAM), executable));
        const QString toolbox = installed.filePath(QStringLiteral("Toolbox"));
        QStringList files;
        for (int folder = 0; folder < 40; ++folder) {
            for (int file = 0; file < 50; ++file) {
                const QString name = QStringLiteral("GAME%1/FILE%2.DAT").arg(folder).arg(file);
                QVERIFY(mvtest::writeFile(toolbox + u'/' + name, QByteArray(2048, 'x')));
                files << name;
            }
        }
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        const QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        QVERIFY(runDrivenProgram(env, report, "report", executable).value("done").toBool());
        QProcessEnvironment driven = env;
        driven.insert("MV_DRIVER_SCENARIO", "report");
        driven.insert("MV_DRIVER_OPEN", "toolboxcopy");
        QProcess program;
        const QJsonObject open = startDrivenProgram(program, driven, report, executable);
        QVERIFY2(open.value("done").toBool() && open.contains("open"),
                 qPrintable(QJsonDocument(open).toJson()));
        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        const bool ended = program.waitForFinished(20000);
        const QByteArray said = saidAndWhereItWaits(program, ended);
        QVERIFY2(ended, said.constData());
        QVERIFY2(program.exitCode() == 0, said.constData());

        const QJsonObject again = runDrivenProgram(env, report, "report", executable);
        QVERIFY(again.value("done").toBool());
        const QString copy = again.value("toolboxCopy").toString();
        if (copy.isEmpty())
            return;
        QStringList missing;
        for (const QString &name : std::as_const(files)) {
            if (QFileInfo(copy + u'/' + name).size() != 2048)
                missing << name;
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 files missing from the copy %3")
                                .arg(missing.size())
                                .arg(files.size())
                                .arg(copy)));
    }

    // The Toolbox copy in the data folder removed, or its copy left unfinished, while the program
    // runs: the game's Toolbox drive sheet, opened from the Drives menu, offers the drive no more;
    // the game's run mounts no T:, and the menus then offer the copy command in place of the
    // Toolbox drive item.
    void toolboxCopyGoneDuringTheSession_data()
    {
        QTest::addColumn<bool>("unfinished");
        QTest::newRow("removed") << false;
        QTest::newRow("left unfinished") << true;
    }
    void toolboxCopyGoneDuringTheSession()
    {
        QFETCH(bool, unfinished);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!App.PathToAppSupport.isEmpty());
        const QString copy = QDir(platform::fullHostPath(App.PathToAppSupport))
                                 .filePath(QStringLiteral("Toolbox"));
        QVERIFY(mvtest::writeFile(copy + QStringLiteral("/README.TXT"), "readme\r\n"));
        // Taken as the copy command takes a copy it made, with a shipped folder to copy from.
        toolbox::takeToolboxCopy();
        QTemporaryDir shipped;
        App.PathToToolbox[0] = shipped.path();
        const qint64 game = core::kFirstUserGameSlot;
        QVERIFY(window.parts().games->selectSlot(game));
        App.Games[std::size_t(game)].MountToolboxDoit = true;
        auto *actions = window.findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        QVERIFY(actions);
        QAction *driveItem = actions->action(mvtest::menuItemNamed(u"DrivesSubMenuitem4"));
        QAction *copyItem = actions->action(mvtest::menuItemNamed(u"FileCopyFilesMenuitem"));
        QVERIFY(driveItem && copyItem);
        // The sheet opened as the item's key opens it, with the menus as an earlier look left them.
        const auto sheetOffersTheDrive = [&](bool *offered) {
            toolbox::openToolboxDriveDialog(&window);
            QPointer<QWidget> sheet;
            QTRY_VERIFY(sheet = windowNamed("DrivesMntToolboxWndw"));
            auto *box = sheet->findChild<QCheckBox *>(QStringLiteral("GamesMntToolbox"));
            QVERIFY(box);
            *offered = box->isEnabled();
            QTest::keyClick(sheet, Qt::Key_Escape);
            QTRY_VERIFY(!sheet || !sheet->isVisible());
        };
        actions->refresh();
        QVERIFY(driveItem->isEnabled());
        QVERIFY(!copyItem->isEnabled());
        bool offered = false;
        sheetOffersTheDrive(&offered);
        QVERIFY(offered);

        if (unfinished)
            QVERIFY(mvtest::writeFile(copy + QStringLiteral(".unfinished"), "unfinished\n"));
        else
            QVERIFY(QDir(copy).removeRecursively());
        // The menus look again when they open: the drive is no longer offered, the copy is.
        actions->refresh();
        QVERIFY(!driveItem->isEnabled());
        QVERIFY(copyItem->isEnabled());
        sheetOffersTheDrive(&offered);
        QVERIFY(!offered);
        QVERIFY(!App.Toolboxispresent[1]);
        mounting::MountState state;
        mounting::addToolboxDrive(state, mounting::gameInputs(game));
        QCOMPARE(state.lines, QStringList());
        QCOMPARE(state.problems.size(), 1);
        actions->refresh();
        QVERIFY(!driveItem->isEnabled());
        QVERIFY(copyItem->isEnabled());
        App.Games[std::size_t(game)].MountToolboxDoit = false;
    }

    // The keyboard-shortcuts window, opened from the Window menu, lists the keys of the emulator
    // chosen in Preferences while it is open: Staging's own, and DOSBox 0.74's again.
    void shortcutsWindowFollowsTheChosenEmulator()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString home = QDir::homePath();
        const QString staging = writeVersionAnswer(
            home + QStringLiteral("/emulators/dosbox-staging"), "dosbox-staging, version 0.80.1");
        const QString plain
            = writeVersionAnswer(home + QStringLiteral("/emulators/dosbox"),
                                 "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
        auto *actions = window.findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        QVERIFY(actions);
        actions->refresh();
        actions->action(mvtest::menuItemNamed(u"WndwMainMenuitem2"))->trigger();
        QPointer<QWidget> shortcuts;
        QTRY_VERIFY(shortcuts = windowNamed("ShortCutWndw"));
        auto *list = shortcuts->findChild<QTreeWidget *>(QStringLiteral("ListBox1"));
        auto *owner = shortcuts->findChild<QLabel *>(QStringLiteral("ShortcutsOwnerText"));
        QVERIFY(list && owner);
        const struct
        {
            QString path;
            QString keys; // of the row that saves a screenshot
            QString owner;
        } rounds[] = {
            {staging, QStringLiteral("Alt-F5"), QStringLiteral("DOSBox Staging")},
            {plain, QStringLiteral("Ctrl-F5"), QStringLiteral("DOSBox\u00A00.74")},
        };
        for (const auto &round : rounds) {
            chooseEmulatorByTyping(window, round.path);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(shortcuts);
            QVERIFY2(owner->text().contains(round.owner), qPrintable(owner->text()));
            const QList<QTreeWidgetItem *> found
                = list->findItems(QStringLiteral("screenshot"), Qt::MatchContains, 1);
            QVERIFY(!found.isEmpty());
            QCOMPARE(found.first()->text(0), round.keys);
        }
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // The keyboard and network pages are offered to every emulator but DOSBox 0.65: their items
    // follow the emulator chosen in the preferences as soon as it is chosen.
    void pageItemsFollowTheChosenEmulator_data()
    {
        QTest::addColumn<bool>("toOldest");
        QTest::newRow("0.74 to 0.65") << true;
        QTest::newRow("0.65 to 0.74") << false;
    }
    void pageItemsFollowTheChosenEmulator()
    {
        QFETCH(bool, toOldest);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString home = QDir::homePath();
        const QString oldest
            = writeVersionAnswer(home + QStringLiteral("/emulators/0.65/dosbox"),
                                 "DOSBox version 0.65, copyright 2002-2006 DOSBox Team.");
        const QString plain
            = writeVersionAnswer(home + QStringLiteral("/emulators/dosbox"),
                                 "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
        const auto itemsOn = [&window] {
            QStringList on;
            for (const char *name : {"TbKbd", "TbNetwork"}) {
                if (window.findChild<QAction *>(QLatin1String(name))->isEnabled())
                    on << QLatin1String(name);
            }
            return on;
        };
        const QStringList offered {"TbKbd", "TbNetwork"};
        chooseEmulatorByTyping(window, toOldest ? plain : oldest);
        QVERIFY(window.parts().games->selectSlot(core::kFirstUserGameSlot + 1));
        QCOMPARE(itemsOn(), toOldest ? offered : QStringList());
        chooseEmulatorByTyping(window, toOldest ? oldest : plain);
        QCOMPARE(App.vv, toOldest ? 65 : 74);
        QCOMPARE(itemsOn(), toOldest ? QStringList() : offered);
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // The console's box for its own closing is a setting of the preferences too, and the console
    // stays usable while the preferences window is open over the main window: a click on either
    // holds, and both show what holds.
    void consoleClosingSetBesideThePreferences_data()
    {
        QTest::addColumn<bool>("inPreferences"); // else in the console
        QTest::newRow("ticked in the console") << false;
        QTest::newRow("ticked in the preferences") << true;
    }
    void consoleClosingSetBesideThePreferences()
    {
        QFETCH(bool, inPreferences);
        const auto back = qScopeGuard([] { qunsetenv("MV_FAKE_OUTPUT"); });
        ProgramFixture program;
        QAction *run = readyToRunTheFirstGame(program);
        QVERIFY(run);
        MainWindow &window = *program.window;
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = false;
        run->trigger();
        QPointer<QWidget> console;
        QTRY_VERIFY(console = windowNamed("ConsoleWndw"));
        QVERIFY(QTest::qWaitForWindowExposed(console));
        QTRY_VERIFY(!emulator::isAnyEmulatorRunning());
        auto *box = console->findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
        QVERIFY(box && !box->isChecked());

        auto *actions = window.findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        QVERIFY(actions);
        actions->action(mvtest::menuItemNamed(u"PreferencesMenu"))->trigger();
        QPointer<QWidget> prefs;
        QTRY_VERIFY(prefs = windowNamed("PrefsWindow"));
        if (inPreferences) {
            QTest::mouseClick(
                prefs->findChild<QWidget *>(QStringLiteral("PrefsToolitemDbOptionsButton")),
                Qt::LeftButton);
            auto *own = prefs->findChild<QWidget *>(QStringLiteral("EmulatorOptionsPage"))
                            ->findChild<QCheckBox *>(QStringLiteral("PrefCheckbox4"));
            QVERIFY(own && own->isVisible());
            QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(5, own->height() / 2));
            QVERIFY(own->isChecked());
        } else {
            // The box's caption wraps inside it: the click goes to its mark.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QVERIFY(box->isChecked());
        }
        QTest::mouseClick(prefs->findChild<QPushButton *>(QStringLiteral("OKButton0")),
                          Qt::LeftButton);
        QTRY_VERIFY(!prefs);
        QVERIFY(App.CloseConsoleWndw);
        QTRY_VERIFY(box->isChecked());
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // The keyboard or network page shown as DOSBox 0.65 is chosen gives way to the game's
    // information, as a list switch does: its item is off, and the page would go on editing
    // settings the emulator does not take.
    void pageShownGivesWayWhenItsItemGoesOff_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("page");
        QTest::newRow("keyboard") << QStringLiteral("TbKbd")
                                  << int(mainwindow::ShellPage::Keyboard);
        QTest::newRow("network") << QStringLiteral("TbNetwork")
                                 << int(mainwindow::ShellPage::Network);
    }
    void pageShownGivesWayWhenItsItemGoesOff()
    {
        QFETCH(QString, item);
        QFETCH(int, page);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString home = QDir::homePath();
        const QString oldest
            = writeVersionAnswer(home + QStringLiteral("/emulators/0.65/dosbox"),
                                 "DOSBox version 0.65, copyright 2002-2006 DOSBox Team.");
        const QString plain
            = writeVersionAnswer(home + QStringLiteral("/emulators/dosbox"),
                                 "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
        using Shown = std::optional<mainwindow::ShellPage>;
        chooseEmulatorByTyping(window, plain);
        QVERIFY(window.parts().games->selectSlot(core::kFirstUserGameSlot + 1));
        window.findChild<QAction *>(item)->trigger();
        QCOMPARE(window.pageHost()->shownPage(), Shown(mainwindow::ShellPage(page)));
        chooseEmulatorByTyping(window, oldest);
        QCOMPARE(App.vv, 65);
        QCOMPARE(window.pageHost()->shownPage(), Shown(mainwindow::ShellPage::GameInfo));
        QVERIFY(window.findChild<QAction *>(QStringLiteral("Tb_Gameinfo"))->isChecked());
        // Another game chosen under 0.65 keeps the page away.
        QVERIFY(window.parts().games->selectSlot(core::kFirstUserGameSlot));
        QCOMPARE(window.pageHost()->shownPage(), Shown(mainwindow::ShellPage::GameInfo));
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // A path typed into the Preferences' emulator field and left with Tab is taken every time, as
    // the keyboard leaves it in the running program: the version is read, and the line under the
    // field names the emulator typed, not the one before.
    void typedEmulatorPathTakesOnTab()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString home = QDir::homePath();
        const struct
        {
            QString path;
            QString line;
        } emulators[] = {
            {writeVersionAnswer(home + QStringLiteral("/emulators/dosbox-x"),
                                "DOSBox-X version 2022.08.0 SDL2"),
             QStringLiteral("Version of this DOSBox: 0.84.2 (DOSBox-X)")},
            {writeVersionAnswer(home + QStringLiteral("/emulators/dosbox"),
                                "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team."),
             QStringLiteral("Version of this DOSBox: 0.74")},
        };
        for (int round = 0; round < 7; ++round) {
            const auto &typed = emulators[round % 2];
            QString line;
            chooseEmulatorByTyping(window, typed.path, &line);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(line == typed.line,
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(line)));
            QCOMPARE(platform::fullEmulatorPath(App.CurrentDOSbName == core::EmulatorVariant::DOSBox
                                                    ? App.PathToDosbox
                                                    : App.PathToDbx),
                     typed.path);
        }
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // The sheet's run goes on after the sheet is closed, counts as a running emulator at quit and
    // is ended by it, also when it ignores the polite request.
    void countCdRunEndsAtQuit()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        qputenv("MV_FAKE_SLEEP_MS", "60000");
        qputenv("MV_FAKE_IGNORE_TERM", "1");
        // The stand-in tells its start once it ignores the polite request.
        const QTemporaryDir scratch;
        const QString started = scratch.filePath(QStringLiteral("started.log"));
        qputenv("MV_FAKE_LOG", QFile::encodeName(started));
        const QPointer<ui::CountCdSheet> sheet
            = new ui::CountCdSheet(ui::CountCdSheet::Task::ListMidi, program.window.get());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const QPointer<emulator::AuxiliaryRun> run = sheet->run();
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("CountCdBvlBtn")),
                          Qt::LeftButton);
        qunsetenv("MV_FAKE_SLEEP_MS");
        qunsetenv("MV_FAKE_IGNORE_TERM");
        qunsetenv("MV_FAKE_LOG");
        QVERIFY(run && run->isRunning());
        const QPointer<QProcess> process = run->process();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 10000);
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("CountCdOkBtn")),
                          Qt::LeftButton);
        QTRY_VERIFY(!sheet);
        QVERIFY(run && run->isRunning());

        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(program.sink.questions.size(), 1);
        QVERIFY(!run || !run->isRunning());
        QVERIFY(!process || process->state() == QProcess::NotRunning);
        QVERIFY(!emulator::isAnyEmulatorRunning());
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
    }

    // The MIDI list asked for from its sheet, of an emulator that cannot open its window and
    // stops on that error: the list was never shown, and the user used to hear nothing of it.
    void listRunThatFailsIsTold()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        const QString emulator = QDir::tempPath() + QStringLiteral("/dosbox");
        QVERIFY(mvtest::writeFile(emulator,
                                  "#!/bin/sh\n"
                                  "echo 'Exit to error: Could not initialize video: No available "
                                  "video device'\n"
                                  "exit 1\n",
                                  true));
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = emulator;
        const QPointer<ui::CountCdSheet> sheet
            = new ui::CountCdSheet(ui::CountCdSheet::Task::ListMidi, program.window.get());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *start = sheet->findChild<QPushButton *>(QStringLiteral("CountCdBvlBtn"));
        QVERIFY(start);
        const qsizetype told = program.sink.messages.size();
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY(program.sink.messages.mid(told).join(u'\n').contains(
            QLatin1String("DOSBox has ended with exit status 1.")));
        QVERIFY(program.sink.messages.mid(told).join(u'\n').contains(
            QLatin1String("Could not initialize video")));
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(!emulator::isAnyEmulatorRunning());
        QCOMPARE(mvtest::runHomesLeft(), QStringList());
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("CountCdOkBtn")),
                          Qt::LeftButton);
        QTRY_VERIFY(!sheet);
        QVERIFY(program.quitByCloseButton());
    }

    // A window's button that starts the emulator for a small job starts it once while that run
    // goes: double-clicked, or pressed again in the window opened anew over the run that outlived
    // it. Once the run has ended, the button starts the next one.
    void startButtonStartsOneRunWhileItGoes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("openedAgain");
        QTest::newRow("CD drives, double click") << QStringLiteral("CountCd") << false;
        QTest::newRow("CD drives, sheet opened again") << QStringLiteral("CountCd") << true;
        QTest::newRow("MIDI devices, double click") << QStringLiteral("ListMidi") << false;
        QTest::newRow("MIDI devices, sheet opened again") << QStringLiteral("ListMidi") << true;
        QTest::newRow("date test, double click") << QStringLiteral("DateTest") << false;
        // The Vadi build takes its job from its configuration file and is started as it is.
        QTest::newRow("CD drives, Vadi build, double click")
            << QStringLiteral("CountCdVadi") << false;
        QTest::newRow("CD drives, Vadi build, sheet opened again")
            << QStringLiteral("CountCdVadi") << true;
    }
    void startButtonStartsOneRunWhileItGoes()
    {
        QFETCH(QString, window);
        QFETCH(bool, openedAgain);
        const auto back = qScopeGuard([] { qunsetenv("MV_FAKE_SLEEP_MS"); });
        ProgramFixture program;
        QVERIFY(readyToRunTheFirstGame(program));
        const qint64 first = core::kFirstUserGameSlot;
        slotAt(first).DbDateWhichToUse = 1;
        QTemporaryDir vadiHome;
        if (window == QLatin1String("CountCdVadi")) {
            // A Vadi build in its folder of that name, its configuration folder at hand.
            QVERIFY(vadiHome.isValid());
            const QString vadi = vadiHome.filePath(QStringLiteral("DOSBox_i386/dosbox"));
            QVERIFY(QDir().mkpath(QFileInfo(vadi).absolutePath()));
            QVERIFY(QFile::copy(QStringLiteral(MV_FAKE_EMULATOR), vadi));
            QVERIFY(QDir().mkpath(emulator::vadiConfigFolder()));
            App.CurrentDOSbName = core::EmulatorVariant::Vadi;
            App.PathToVadi = vadi;
        }
        const auto open = [&]() -> QPushButton * {
            QDialog *dialog = nullptr;
            if (window == QLatin1String("DateTest")) {
                // DOSBox 0.74 has no DATE command: the test is offered for DOSBox-X.
                App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
                App.PathToDbx = QStringLiteral(MV_FAKE_EMULATOR);
                dialog = settings::AutoexecEditorDialog::openFor(
                    program.window.get(), first,
                    mvtest::emulatorFacts(QStringLiteral("DbxApp"), 83, QStringLiteral("DBox-X"),
                                          QStringLiteral("2023")));
            } else {
                dialog = new ui::CountCdSheet(window.startsWith(QLatin1String("CountCd"))
                                                  ? ui::CountCdSheet::Task::CountCd
                                                  : ui::CountCdSheet::Task::ListMidi,
                                              program.window.get());
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->open();
            }
            if (!QTest::qWaitForWindowExposed(dialog))
                return nullptr;
            if (auto *datePage = dialog->findChild<QAction *>(QStringLiteral("AeTbDate")))
                datePage->trigger();
            return dialog->findChild<QPushButton *>(window == QLatin1String("DateTest")
                                                        ? QStringLiteral("EditAutoBtn1")
                                                        : QStringLiteral("CountCdBvlBtn"));
        };
        qputenv("MV_FAKE_SLEEP_MS", "60000");
        QPointer<QPushButton> start = open();
        QVERIFY(start);
        QVERIFY(start->isVisible());
        QVERIFY(start->isEnabled());
        if (openedAgain) {
            QTest::mouseClick(start, Qt::LeftButton);
            QTRY_COMPARE(emulator::runningEmulatorProcesses().size(), 1);
            start->window()->close();
            QTRY_VERIFY(!start);
            start = open();
            QVERIFY(start);
            QTest::mouseClick(start, Qt::LeftButton);
        } else {
            // A double click's two presses and releases, as the button gets them.
            QTest::mouseClick(start, Qt::LeftButton);
            QTest::mouseClick(start, Qt::LeftButton);
        }
        QTRY_COMPARE(emulator::runningEmulatorProcesses().size(), 1);
        // Nor does the second press start a second run a moment later.
        QTest::qWait(300);
        QCOMPARE(emulator::runningEmulatorProcesses().size(), 1);
        QVERIFY(!start->isEnabled());
        // The run ends: the next press starts the next.
        QVERIFY(emulator::quitAllEmulators());
        QTRY_VERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_COMPARE(emulator::runningEmulatorProcesses().size(), 1);
        QVERIFY(emulator::quitAllEmulators());
        QTRY_VERIFY(start->isEnabled());
        start->window()->close();
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // The offer over a started window, for a DOSBox version it is made for: OK switches full
    // screen off everywhere and the change is saved at quit; Cancel and Esc change nothing.
    void fullScreenOffer_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<bool>("askAgain");
        QTest::newRow("OK, don't ask again") << QStringLiteral("OK") << 0 << true << false;
        QTest::newRow("OK, ask again") << QStringLiteral("OK") << 1 << true << true;
        QTest::newRow("Cancel") << QStringLiteral("Cancel") << 0 << false << true;
        QTest::newRow("Esc") << QStringLiteral("Esc") << 0 << false << true;
    }
    void fullScreenOffer()
    {
        QFETCH(QString, ending);
        QFETCH(int, row);
        QFETCH(bool, switchedOff);
        QFETCH(bool, askAgain);
        const qint64 game = core::kFirstUserGameSlot;
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        editSlot(0, [](GameSlot &g) { g.fullscreen = true; });
        editSlot(game, [](GameSlot &g) { g.fullscreen = true; });
        data::repairState().fix_lion_ask = true;
        QVERIFY(program.quitByCloseButton());

        // The start finds DOSBox 0.74 in use.
        mvtest::EmulatorWorld world;
        mvtest::makeVersionScript(world.bin(), QStringLiteral("dosbox"),
                                  mvtest::debianDosboxAnswer());
        program.window.reset();
        resetAppForTesting();
        data::repairState() = {};
        startup::resetQuitHooks();
        startup::resetStartupHooks();
        program.window = std::make_unique<MainWindow>();
        startup::installProgramHooks();
        QCOMPARE(program.window->startProgram(), MainWindow::StartOutcome::Started);
        QVERIFY(App.Games[0].fullscreen);
        QVERIFY(App.Games[game].fullscreen);
        // The display page of the game behind the offer.
        QVERIFY(program.window->parts().games->selectSlot(game));
        program.window->showToolbarPage(mainwindow::ShellPage::Display);
        auto *fullScreen
            = program.window->pageHost()->currentWidget()->findChild<ui::SegmentedWidget *>(
                QStringLiteral("SegCtrlFullScr"));
        QVERIFY(fullScreen);
        QCOMPARE(fullScreen->selected(), 0);
        startup::FullScreenOfferDialog *offer = openFullScreenOffer(*program.window);
        QVERIFY(offer);
        QVERIFY(QTest::qWaitForWindowExposed(offer));
        auto *remember = offer->findChild<QComboBox *>(QStringLiteral("PopupMenu1"));
        QCOMPARE(remember->currentIndex(), 1);
        remember->setCurrentIndex(row);
        const bool listSavedBefore = App.GamesHasBeenSaved;
        if (ending == QLatin1String("OK"))
            QTest::mouseClick(offer->findChild<QPushButton *>(QStringLiteral("ImgMntWayBtn1")),
                              Qt::LeftButton);
        else if (ending == QLatin1String("Cancel"))
            QTest::mouseClick(offer->findChild<QPushButton *>(QStringLiteral("ImgMntWayBtn0")),
                              Qt::LeftButton);
        else
            QTest::keyClick(offer, Qt::Key_Escape);
        QTRY_VERIFY(!openFullScreenOffer(*program.window));
        QCOMPARE(App.Games[0].fullscreen, !switchedOff);
        QCOMPARE(App.Games[game].fullscreen, !switchedOff);
        // The game stays selected, and its page shows it as it is now.
        const QModelIndexList rows
            = program.window->findChild<QTableView *>(QStringLiteral("GametitleLb"))
                  ->selectionModel()
                  ->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().data(mainwindow::GamesListModel::SlotRole).toLongLong(), game);
        QCOMPARE(fullScreen->selected(), switchedOff ? 1 : 0);
        if (switchedOff)
            QVERIFY(!App.GamesHasBeenSaved); // marked for saving
        else
            QCOMPARE(App.GamesHasBeenSaved, listSavedBefore);
        QCOMPARE(data::repairState().fix_lion_ask, askAgain);
        QVERIFY(program.quitByCloseButton());

        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        QCOMPARE(App.Games[0].fullscreen, !switchedOff);
        QCOMPARE(App.Games[game].fullscreen, !switchedOff);
        QCOMPARE(data::repairState().fix_lion_ask, askAgain);
        QVERIFY(program.quitByCloseButton());
    }

    // At the size View > Reset window size gives, in English as in German, the display page
    // shows every machine family of the emulator on a tile, Hercules and Tandy among them, and
    // the mixer every channel; a click on a tile stores what it shows.
    void resetSizeShowsEveryTile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
    }
    void resetSizeShowsEveryTile()
    {
        QFETCH(QString, language);
        std::unique_ptr<QTranslator> german;
        if (!language.isEmpty()) {
            german.reset(core::installTranslation(
                QLocale(language), {QFileInfo(QStringLiteral(MV_PROGRAM)).absolutePath()}));
            QVERIFY(german);
        }
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resetWindowSize();
        QTRY_COMPARE(window->size(), window->resetSize());
        const qint64 game = core::kFirstUserGameSlot;
        QVERIFY(window->parts().games->selectSlot(game));
        const auto everyTile = [](const ui::TileStrip *strip) {
            return QStringLiteral("%1 shows %2 of %3 tiles in %4 px")
                .arg(strip->objectName())
                .arg(strip->shownTiles())
                .arg(strip->itemCountForTesting())
                .arg(strip->width());
        };

        window->showToolbarPage(mainwindow::ShellPage::Display);
        auto *machines = window->findChild<ui::TileStrip *>(QStringLiteral("MachineStrip"));
        QVERIFY(machines);
        QTRY_VERIFY2(machines->isVisible()
                         && machines->shownTiles() == machines->itemCountForTesting(),
                     qPrintable(everyTile(machines)));
        QVERIFY(machines->itemCountForTesting() >= 7);
        ui::MachineTile *tandy = nullptr;
        for (auto *tile : machines->findChildren<ui::MachineTile *>()) {
            if (tile->isVisible() && tile->key() == QLatin1String("Tandy"))
                tandy = tile;
        }
        QVERIFY(tandy);
        QTest::mouseClick(tandy, Qt::LeftButton);
        QCOMPARE(App.Games[std::size_t(game)].machinetype, QStringLiteral("tandy"));

        window->showToolbarPage(mainwindow::ShellPage::Mixer);
        auto *channels = window->findChild<ui::TileStrip *>(QStringLiteral("MixerStrip"));
        QVERIFY(channels);
        QTRY_VERIFY2(channels->isVisible()
                         && channels->shownTiles() == channels->itemCountForTesting(),
                     qPrintable(everyTile(channels)));
        QCOMPARE(channels->itemCountForTesting(), 6);
        QTest::mouseClick(channels->tile(5), Qt::LeftButton);
        window->findChild<QSlider *>(QStringLiteral("MixerSlider0"))->setValue(55);
        QCOMPARE(App.Games[std::size_t(game)].MixerLeftCrnt[5], qint64(55));
        QVERIFY(program.quitByCloseButton());
    }

    // A file that cannot be written at quit is named in the question, everything else is
    // written, and the user either quits all the same or stays (and may quit again later).
    void saveFailures_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<int>("answer");
        for (const char *blocked :
             {"list folder a file", "list a folder", "preferences a folder"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, quit anyway").arg(blocked)))
                << QString::fromLatin1(blocked) << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1, don't quit").arg(blocked)))
                << QString::fromLatin1(blocked) << 1;
        }
    }
    void saveFailures()
    {
        QFETCH(QString, blocked);
        QFETCH(int, answer);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        editSlot(core::kFirstUserGameSlot,
                 [](GameSlot &g) { g.GameTitle = QStringLiteral("Changed title"); });
        QFile::remove(data::prefs80Path());
        QFile::remove(data::dosbPrefs80Path());

        QString named;
        const auto unblock = [&] {
            QFileInfo in(named);
            if (in.isDir())
                QDir(named).removeRecursively();
            else
                QFile::remove(named);
            if (blocked == QLatin1String("list folder a file"))
                QVERIFY(QDir().mkpath(named));
        };
        if (blocked == QLatin1String("list folder a file")) {
            named = data::gamesListFolder();
            QVERIFY(QDir(named).removeRecursively());
            putFile(named, "in the way");
        } else if (blocked == QLatin1String("list a folder")) {
            named = gamesList();
            QVERIFY(QFile::remove(named));
            QVERIFY(QDir().mkpath(named));
        } else {
            named = data::prefs80Path();
            QVERIFY(QDir().mkpath(named));
        }

        program.sink.answers = {answer};
        const bool quits = program.quitByCloseButton();
        QCOMPARE(quits, answer == 0);
        QCOMPARE(program.sink.questions.size(), 1);
        const QString question = program.sink.questions.first();
        QVERIFY2(question.startsWith(startup::notEverythingSavedText()), qPrintable(question));
        QVERIFY2(question.contains(QDir::toNativeSeparators(named)), qPrintable(question));
        // The other files were written.
        QVERIFY(QFileInfo(data::dosbPrefs80Path()).isFile());
        if (blocked == QLatin1String("preferences a folder"))
            QVERIFY(fileBytes(gamesList()).contains("Changed title"));
        else
            QVERIFY(QFileInfo(data::prefs80Path()).isFile());
        QCOMPARE(program.window->isVisible(), !quits);
        if (quits)
            return;

        // Stayed: with the way cleared the next quit saves everything, without a question.
        unblock();
        program.sink.questions.clear();
        QVERIFY(program.quitByCloseButton());
        QVERIFY2(program.sink.questions.isEmpty(), qPrintable(program.sink.questions.join('\n')));
        QVERIFY(QFileInfo(data::prefs80Path()).isFile());
        QVERIFY(fileBytes(gamesList()).contains("Changed title"));
    }

    void waitformaximizeFollowsWindow()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        program.window->showMinimized();
        QTRY_VERIFY(App.Waitformaximize);
        program.window->toggleMinimised();
        QTRY_VERIFY(!App.Waitformaximize);
        QVERIFY(!program.window->isMinimized());
        QVERIFY(program.quitByCloseButton());
    }

    // Minimised while maximised or full screen, the window comes back so, by the File menu's
    // command, by a second start of the program and under a box shown over it; made normal
    // after, it has its own size again.
    void minimisedWindowComesBackAsItStood_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("route");
        const std::pair<const char *, Qt::WindowState> states[]
            = {{"maximised", Qt::WindowMaximized}, {"full screen", Qt::WindowFullScreen}};
        const char *routes[] = {"File menu", "second start", "a box over it"};
        for (const auto &[name, state] : states) {
            for (int route = 0; route < int(std::size(routes)); ++route)
                QTest::addRow("%s, %s", name, routes[route]) << int(state) << route;
        }
    }
    void minimisedWindowComesBackAsItStood()
    {
        QFETCH(int, state);
        QFETCH(int, route);
        const auto stood = Qt::WindowState(state);
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize own = window->size();
        window->setWindowState(stood);
        QTRY_VERIFY(window->windowState() & stood);
        const QSize whole = window->size();
        window->toggleMinimised();
        QTRY_VERIFY(window->isMinimized());
        if (route == 0)
            window->toggleMinimised();
        else if (route == 1)
            window->comeForward({});
        else
            ui::bringIntoSight(window);
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY2(window->windowState() & stood,
                 qPrintable(QStringLiteral("state %1").arg(int(window->windowState()))));
        QTRY_COMPARE(window->size(), whole);
        QTRY_VERIFY(!App.Waitformaximize);
        window->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(window->size(), own);
        QVERIFY(program.quitByCloseButton());
    }

    // Quit maximised, full screen or minimised, the window keeps the size the user gave it: the
    // next start opens at it.
    void sizeKeptWhenQuitAtAnotherSize_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
        QTest::newRow("maximised, then minimised")
            << int(Qt::WindowMaximized | Qt::WindowMinimized);
    }
    void sizeKeptWhenQuitAtAnotherSize()
    {
        QFETCH(int, state);
        const auto states = Qt::WindowStates(state);
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int room = ui::roomOnItsScreen(window).height();
        const int taller = window->height() + 40;
        const QSize own(window->width(), taller <= room ? taller : window->height() - 40);
        QVERIFY(own.height() >= window->minimumHeight());
        window->resize(own);
        QTRY_COMPARE(window->size(), own);
        if (states & ~Qt::WindowMinimized) {
            window->setWindowState(states & ~Qt::WindowMinimized);
            QTRY_VERIFY(window->windowState() & states);
        }
        if (states & Qt::WindowMinimized) {
            // The File menu's command, as a run minimises it.
            window->toggleMinimised();
            QTRY_VERIFY(window->isMinimized());
        }
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(QSize(int(App.Wndw2Width), int(App.Wndw2Heigth)), own);
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
        QCOMPARE(program.window->size(), own);
        QVERIFY(program.quitByCloseButton());
    }

    // View > Reset window size on a maximised or full-screen window gives it the reset size: the
    // window system is told it is maximised no more, which otherwise keeps it at the screen's.
    void resetSizeOfAMaximisedWindow_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }
    void resetSizeOfAMaximisedWindow()
    {
        QFETCH(int, state);
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setWindowState(Qt::WindowState(state));
        QTRY_VERIFY(window->windowState() & Qt::WindowState(state));
        window->resetWindowSize();
        for (const Qt::WindowStates told :
             {window->windowState(), window->windowHandle()->windowStates()}) {
            QVERIFY2(!(told & (Qt::WindowMaximized | Qt::WindowFullScreen)),
                     qPrintable(QStringLiteral("state %1").arg(int(told))));
        }
        const QSize reset = window->resetSize();
        QTRY_COMPARE(window->size(), reset);
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(QSize(int(App.Wndw2Width), int(App.Wndw2Heigth)), reset);
    }

    // At the lists' largest text size the window grows as tall as its pages need, as far as the
    // screen allows, so that the game's page shows whole; at the smallest it gives the room back,
    // and the size kept for the next start is the one the user gave it.
    void windowGrowsForTheListsTextSize()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showToolbarPage(mainwindow::ShellPage::GameInfo);
        QVERIFY(window->parts().games->selectSlot(core::kFirstUserGameSlot));
        auto *slider = window->findChild<QSlider *>();
        QVERIFY(slider);
        QCOMPARE(slider->value(), slider->minimum());
        QTest::qWait(50);
        const QSize before = window->size();
        const qint64 stored = App.Wndw2Heigth;
        const auto *area = window->findChild<QScrollArea *>(QStringLiteral("Tb_GameinfoArea"));
        QVERIFY(area);
        const int room = ui::roomOnItsScreen(window).height();

        slider->setValue(slider->maximum());
        QTRY_VERIFY2(window->height() > before.height(),
                     qPrintable(QStringLiteral("%1 px high as before").arg(window->height())));
        QTRY_VERIFY2(!area->verticalScrollBar()->isVisible() || window->height() >= room,
                     qPrintable(QStringLiteral("the page scrolls in a window %1 px high of %2")
                                    .arg(window->height())
                                    .arg(room)));
        QCOMPARE(window->width(), before.width());

        slider->setValue(slider->minimum());
        QTRY_COMPARE(window->size(), before);
        slider->setValue(slider->maximum());
        QTRY_VERIFY(window->height() > before.height());
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(App.Wndw2Heigth, stored);
    }

    void resetWindowSize()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        App.WndwPosH[2] = 1;
        App.WndwWidth[0] = 2;
        program.window->resetWindowSize();
        QCOMPARE(App.Wndw2Width, 860);
        QCOMPARE(App.Wndw2Heigth, 480);
        QCOMPARE(App.WndwPosH[0], 50);
        QCOMPARE(App.WndwWidth[0], 860);
        QCOMPARE(App.WndwHeight[1], 400);
        QCOMPARE(App.WndwPosH[2], 100);
        QCOMPARE(App.WndwWidth[2], 300);
        QVERIFY(program.quitByCloseButton());
    }

    void configurationForViewing()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        App.CurrentSelGame = 0;
        const QString path = mainwindow::writeConfigurationForViewing(0);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY(fileText(path).contains(QStringLiteral("[autoexec]")));
        QCOMPARE(App.CurrentSelGame, 0);
        QVERIFY(mainwindow::writeConfigurationForViewing(App.MaxNumberOfGames + 5).isEmpty());
        QVERIFY(program.quitByCloseButton());
    }

    // A second start with a document while this copy is still starting (its start waits on the
    // message about a damaged list): the document goes to this copy, which asks run-or-add once
    // it is ready, and the second start ends without a word.
    void documentOfASecondStartDuringTheFirstStart()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/Game folder");
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.EXE"), "MZ"));
        QVERIFY(QDir().mkpath(data::gamesListFolder()));
        putFile(ProgramFixture::gamesListPath(), "2\nnot a count\n");

        struct SecondStartDuringMessage : mvtest::RecordingSink
        {
            std::function<void()> during;
            void show(const QString &text, const QString &detail) override
            {
                RecordingSink::show(text, detail);
                if (during)
                    std::exchange(during, {})();
            }
        };
        ProgramFixture program;
        SecondStartDuringMessage sink;
        QProcess second;
        sink.during = [&second, &folder] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HOME", QDir::homePath());
            // The data folder of this copy, which runs with the test locations.
            env.insert("XDG_DATA_HOME",
                       QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
            env.insert("QT_QPA_PLATFORM", "offscreen");
            second.setProcessEnvironment(env);
            second.setWorkingDirectory(folder);
            second.start(QStringLiteral(MV_PROGRAM), {QStringLiteral("GAME.EXE")});
            // This copy's start does not go on meanwhile, as when a message waits for the user.
            second.waitForFinished(30000);
        };
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        QVERIFY(!sink.during);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(second.exitCode() == 0 && !said.contains("already running"), said.constData());
        QVERIFY(sink.questions.filter(mounting::WantToRunDOSappText()).isEmpty());

        sink.answers = {2}; // Cancel
        documents::startDocumentRoad(program.window.get(), program.window->parts().games, {},
                                     program.window->documentReceiver());
        QTRY_COMPARE_WITH_TIMEOUT(sink.questions.filter(mounting::WantToRunDOSappText()).size(), 1,
                                  5000);
        documents::setDocumentDialogs({});
        documents::clearDocuments();
        QVERIFY(program.quitByCloseButton());
    }

    // The program started again while it runs, from the launcher or with a document from the file
    // manager: the window comes back from minimised, by the program's own command or by the
    // window manager, before a document's question; the second start ends without a word.
    void aSecondStartBringsTheWindowForward_data()
    {
        QTest::addColumn<bool>("ownCommand");
        QTest::addColumn<bool>("withProgram");
        QTest::newRow("minimised by its command, started again") << true << false;
        QTest::newRow("minimised by the window manager, started again") << false << false;
        QTest::newRow("minimised by its command, a program opened") << true << true;
    }

    void aSecondStartBringsTheWindowForward()
    {
        QFETCH(bool, ownCommand);
        QFETCH(bool, withProgram);
        const QString folder = QDir::homePath() + QStringLiteral("/Game folder");
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.EXE"), "MZ"));
        ProgramFixture program;
        mvtest::RecordingSink sink;
        sink.answers = {2}; // Cancel
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        documents::startDocumentRoad(program.window.get(), program.window->parts().games, {},
                                     program.window->documentReceiver());
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (ownCommand)
            window.toggleMinimised();
        else
            window.showMinimized();
        QTRY_VERIFY(window.isMinimized());

        QProcessEnvironment offscreen;
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString failed = ProgramFixture::startAgain(
            withProgram ? QStringList {QStringLiteral("GAME.EXE")} : QStringList(), folder,
            offscreen);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(!App.Waitformaximize);
        QVERIFY(window.isVisible());
        if (withProgram) {
            QTRY_COMPARE_WITH_TIMEOUT(sink.questions.filter(mounting::WantToRunDOSappText()).size(),
                                      1, 5000);
        } else {
            QVERIFY(sink.questions.isEmpty());
        }
        documents::setDocumentDialogs({});
        documents::clearDocuments();
        QVERIFY(program.quitByCloseButton());
    }

    // Started again while a big list is on the disk: the second start reads the list ahead, as
    // every start does, hands over to this copy and ends with 0; the threads still reading are
    // not taken apart under it (it aborted in nearly half of such starts).
    void aSecondStartReadingABigListEndsCleanly()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        documents::startDocumentRoad(program.window.get(), program.window->parts().games, {},
                                     program.window->documentReceiver());
        const qint64 first = App.NumberOfGames + 1;
        constexpr qint64 games = 8000;
        App.Games.resize(std::size_t(first + games));
        App.MaxNumberOfGames = first + games - 1;
        App.NumberOfGames = first + games - 1;
        for (qint64 slot = first; slot < first + games; ++slot)
            slotAt(slot).GameTitle = QStringLiteral("A game of the big list %1").arg(slot);
        putFile(ProgramFixture::gamesListPath(), data::composeGamesList());

        QProcessEnvironment offscreen;
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (int start = 0; start < 12; ++start) {
            const QString failed = ProgramFixture::startAgain({}, {}, offscreen);
            QVERIFY2(failed.isEmpty(),
                     qPrintable(QStringLiteral("start %1: %2").arg(start).arg(failed)));
        }
        documents::setDocumentDialogs({});
        documents::clearDocuments();
        QVERIFY(program.quitByCloseButton());
    }

    // The wheel in the real program, as its start sets it up: its pages scroll in a window as
    // small as it goes with the texts a large system font makes, and a notch of the wheel over a
    // slider, a drop-down or a row of tabs the user did not choose, handed to the window as the
    // platform hands it, scrolls the page on and leaves the control and the game as they were.
    void wheelScrollsThePagesOfTheRealProgram()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(QDir::homePath(), scratch, report);
        QVERIFY(runDrivenProgram(env, report, "report").value("done").toBool());
        const QString list = scratch.filePath(
            QStringLiteral("data/") + QLatin1String(platform::BundleIdentifier)
            + QStringLiteral("/Games List/") + QString::fromUtf16(data::kGamesListFileName));
        QVERIFY(mvtest::writeFile(
            list,
            fileBytesOrMissing(
                QStringLiteral(MV_SOURCE_DIR "/tests/data/data/gameslist-two-games.MvGamesX64"))));
        const QStringList controls = {
            QStringLiteral("TbMemMenu:MemSlider"),
            QStringLiteral("TbMixerMenu:MixerSlider0"),
            QStringLiteral("TbInpDevs:JoystickPopupmenu"),
            QStringLiteral("TbInpDevs:qt_tabwidget_tabbar"),
            QStringLiteral("Tb_Sndmenu:qt_tabwidget_tabbar"),
        };
        env.insert("MV_DRIVER_CONTROLS", controls.join(u'|'));
        const QJsonObject state = runDrivenProgram(env, report, "wheel");
        QVERIFY2(!state.contains("error"), qPrintable(state.value("error").toString()));
        QVERIFY(state.value("done").toBool());
        const QJsonArray turns = state.value("wheel").toArray();
        QCOMPARE(turns.size(), controls.size());
        for (const QJsonValue &value : turns) {
            const QJsonObject turn = value.toObject();
            const QByteArray name = turn.value("control").toString().toUtf8();
            QVERIFY2(turn.value("valueAfter") == turn.value("valueBefore"), name);
            QVERIFY2(turn.value("recordAfter") == turn.value("recordBefore"), name);
            QVERIFY2(!turn.value("recordBefore").toString().isEmpty(), name);
            const int before = turn.value("pageBefore").toInt();
            const int after = turn.value("pageAfter").toInt();
            QVERIFY2(turn.value("down").toBool() ? after > before : after < before,
                     name + " stayed at " + QByteArray::number(before));
            QVERIFY2(turn.value("keyboardStayed").toBool(), name);
        }
    }

    // What the user did reaches the disk soon, not only at the quit: preferences changed, three
    // games added through the wizard and given settings on two
    // pages, all in the real program; killed without a chance to save, it starts again with all
    // of it.
    void changesSurviveAKill()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QStringList folders;
        for (int i = 1; i <= 3; ++i) {
            folders << QDir::homePath() + QStringLiteral("/Driven/GAME%1").arg(i);
            QVERIFY(mvtest::writeFile(folders.last() + QStringLiteral("/GO.EXE"), "MZ"));
        }
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(QDir::homePath(), scratch, report);
        const auto reportOnceDone = [&report] {
            const QJsonObject state = QJsonDocument::fromJson(fileBytesOrMissing(report)).object();
            return state.value("done").toBool() || state.contains("error") ? state : QJsonObject();
        };
        const QString list = scratch.filePath(
            QStringLiteral("data/") + QLatin1String(platform::BundleIdentifier)
            + QStringLiteral("/Games List/") + QString::fromUtf16(data::kGamesListFileName));

        QProcess first;
        env.insert("MV_DRIVER_SCENARIO", "change");
        env.insert("MV_DRIVER_FOLDERS", folders.join(u'|'));
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(MV_PROGRAM), {});
        QVERIFY(first.waitForStarted(-1));
        QJsonObject changed;
        QTRY_VERIFY_WITH_TIMEOUT(!(changed = reportOnceDone()).isEmpty(), 120000);
        QVERIFY2(!changed.contains("error"), qPrintable(changed.value("error").toString()));
        const QJsonObject settings = changed.value("settings").toObject();
        QCOMPARE(settings.keys(), QStringList({"Driven Game 1", "Driven Game 2", "Driven Game 3"}));
        // Each game got a setting of its own: they differ from one another.
        QVERIFY(settings.value("Driven Game 1").toObject().value("loadfix").toBool());
        QVERIFY(settings.value("Driven Game 1").toObject().value("memsize")
                != settings.value("Driven Game 2").toObject().value("memsize"));
        QVERIFY(settings.value("Driven Game 1").toObject().value("mixer")
                != settings.value("Driven Game 3").toObject().value("mixer"));
        // Soon after the last change the list on disk holds every game as the program holds it.
        const QJsonObject written = changed.value("written").toObject();
        const auto listHoldsEveryRecord = [&list, &written] {
            const QByteArray onDisk = fileBytesOrMissing(list);
            return std::all_of(written.begin(), written.end(), [&onDisk](const QJsonValue &r) {
                return onDisk.contains(r.toString().toUtf8());
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(listHoldsEveryRecord(), 30000);
        // The preferences are written by the same save, before the list.
        QVERIFY(mvtest::signalRunning(first, SIGKILL));
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);

        QFile::remove(report);
        QProcess second;
        env.insert("MV_DRIVER_SCENARIO", "report");
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(MV_PROGRAM), {});
        QVERIFY(second.waitForStarted(-1));
        QJsonObject started;
        QTRY_VERIFY_WITH_TIMEOUT(!(started = reportOnceDone()).isEmpty(), 60000);
        QVERIFY(mvtest::signalRunning(second, SIGTERM));
        QVERIFY(second.waitForFinished(10000));
        QVERIFY2(!started.contains("error"), qPrintable(started.value("error").toString()));
        QCOMPARE(started.value("listShown").toInt(), 1);
        QStringList shownTitles;
        for (const QJsonValue &title : started.value("titlesShown").toArray())
            shownTitles << title.toString();
        shownTitles.sort();
        QCOMPARE(shownTitles, settings.keys());
        QCOMPARE(started.value("settings").toObject(), settings);
        QCOMPARE(started.value("textSize").toInt(), changed.value("textSize").toInt());
        QCOMPARE(started.value("runDelay").toInt(), changed.value("runDelay").toInt());
        QCOMPARE(started.value("storedWidth").toInt(), changed.value("width").toInt());
        QCOMPARE(started.value("storedHeight").toInt(), changed.value("height").toInt());
    }

    // A game removed in the real program, killed (SIGKILL) a moment after: the next start finds
    // the game with its profile folder whole, key map and capture, or, when the save came first,
    // no game and its capture kept. Nothing of the game's is lost either way.
    void removedGameLosesNothingToAKill()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        QVERIFY(putTwoGamesList(env, scratch, report));
        const QString configurations = dataFolderIn(scratch) + QStringLiteral("/Configurations");
        const QMap<QString, QByteArray> own {{QStringLiteral("mapper-0.74.map"), "keys"},
                                             {QStringLiteral("shot0001.png"), "picture"}};
        // Each game's profile folder, by the short name its record starts with.
        const QJsonObject records
            = runDrivenProgram(env, report, "report").value("written").toObject();
        QCOMPARE(records.size(), 2);
        for (const QJsonValue &record : records) {
            const QString name = record.toString().section(u'\n', 0, 0);
            QVERIFY(!name.isEmpty());
            for (auto file = own.cbegin(); file != own.cend(); ++file)
                QVERIFY(mvtest::writeFile(configurations + u'/' + name + u'/' + file.key(),
                                          file.value()));
        }
        env.insert("MV_DRIVER_SCENARIO", "remove");
        QProcess program;
        const QJsonObject removed = startDrivenProgram(program, env, report);
        QVERIFY2(removed.value("done").toBool(), qPrintable(QJsonDocument(removed).toJson()));
        QVERIFY(mvtest::signalRunning(program, SIGKILL));
        QVERIFY(program.waitForFinished(10000));
        const QString name = removed.value("removed").toString();
        QVERIFY(!name.isEmpty());

        const QJsonObject again = runDrivenProgram(env, report, "report");
        QVERIFY(again.value("done").toBool());
        const qsizetype shown = again.value("titlesShown").toArray().size();
        QVERIFY(shown == 1 || shown == 2);
        const QString folder = configurations + u'/' + name;
        for (auto file = own.cbegin(); file != own.cend(); ++file) {
            if (shown == 2) {
                QCOMPARE(fileBytes(folder + u'/' + file.key()), file.value());
            } else if (file.key() == QLatin1String("shot0001.png")) {
                const QString kept = QFileInfo::exists(folder)
                    ? folder
                    : folder + u' ' + gamefiles::ProfileDeactivatedText().trimmed();
                QCOMPARE(fileBytes(kept + u'/' + file.key()), file.value());
            }
        }
    }

    // The display goes away under the program (the X server or the Wayland compositor ends with
    // the session, or crashes) a moment after the user typed a game's publisher: Qt's platform
    // then ends the process on the spot, without the quit. What was typed is on the disk all the
    // same, and the next start has it.
    void editSurvivesTheDisplayGoing_data()
    {
        displaysToLose();
    }
    void editSurvivesTheDisplayGoing()
    {
        QFETCH(bool, wayland);
        if (const QString missing = DisplayToLose::missing(wayland); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        const QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        QVERIFY(putTwoGamesList(env, scratch, report));
        DisplayToLose display;
        QProcessEnvironment onDisplay = env;
        QVERIFY2(display.start(wayland, onDisplay), qPrintable(display.why()));
        const QString typed = QStringLiteral("Typed as the display went");
        onDisplay.insert("MV_DRIVER_SCENARIO", "edit");
        onDisplay.insert("MV_DRIVER_TEXT", typed);
        QProcess program;
        const QJsonObject edited = startDrivenProgram(program, onDisplay, report);
        QVERIFY2(edited.value("done").toBool(),
                 qPrintable(QJsonDocument(edited).toJson() + program.readAllStandardError()));
        display.loseIt();
        QVERIFY(program.waitForFinished(20000));
        const QByteArray said = program.readAllStandardError();

        QVERIFY2(nextStartShows(env, report, typed), said.constData());
    }

    // The display goes away while a game runs in the real DOSBox (headless): the emulator ends
    // with the program, and the run's own home goes with it, not only at some next start.
    void runEndsWhenTheDisplayGoes_data()
    {
        displaysToLose();
    }
    void runEndsWhenTheDisplayGoes()
    {
        QFETCH(bool, wayland);
        MV_REQUIRE_DOSBOX();
        if (const QString missing = DisplayToLose::missing(wayland); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        QVERIFY(putTwoGamesList(env, scratch, report));
        DisplayToLose display;
        QProcessEnvironment onDisplay = env;
        QVERIFY2(display.start(wayland, onDisplay), qPrintable(display.why()));
        onDisplay.insert("SDL_VIDEODRIVER", "dummy");
        onDisplay.insert("SDL_AUDIODRIVER", "dummy");
        onDisplay.insert("MV_DRIVER_SCENARIO", "run");
        onDisplay.insert("MV_DRIVER_EMULATOR", mvtest::realDosbox());
        QProcess program;
        const QJsonObject running = startDrivenProgram(program, onDisplay, report);
        QVERIFY2(running.value("done").toBool() && running.value("running").toInteger() > 0,
                 qPrintable(QJsonDocument(running).toJson() + program.readAllStandardError()));
        const QString settings
            = dataFolderIn(scratch) + u'/' + QLatin1String(core::EmulatorSettingsSubfolder);
        QVERIFY(!runHomesIn(settings).isEmpty());
        const qint64 emulator = running.value("running").toInteger();
        QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(emulator)));

        display.loseIt();
        QVERIFY(program.waitForFinished(20000));
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
        QCOMPARE(runHomesIn(settings), QStringList());
    }

    // The program killed (SIGKILL, a crash) while a game runs in the real DOSBox (headless), in
    // bubblewrap's namespace and where none holds the run (bubblewrap missing: the kernel's
    // ruleset, or no sandbox): the emulator ends with the program in both, as bubblewrap ends a
    // namespace's run. Before, the run without a namespace went on without the program, and the
    // next start, which cannot tell its home from a killed program's leftover, removed that home
    // from under it. The next start removes the home the killed program left.
    void killedProgramsRunEndsWithIt_data()
    {
        QTest::addColumn<bool>("namespaced");
        QTest::newRow("namespace") << true;
        QTest::newRow("no namespace") << false;
    }
    void killedProgramsRunEndsWithIt()
    {
        QFETCH(bool, namespaced);
        MV_REQUIRE_DOSBOX();
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        if (!namespaced) {
            // The system's programs without bubblewrap.
            const QString programs = scratch.filePath(QStringLiteral("bin"));
            QVERIFY(QDir().mkpath(programs));
            for (const QFileInfo &found :
                 QDir(QStringLiteral("/usr/bin")).entryInfoList(QDir::Files)) {
                if (found.fileName() != QLatin1String("bwrap"))
                    QFile::link(found.absoluteFilePath(), programs + u'/' + found.fileName());
            }
            env.insert("PATH", programs);
        }
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("SDL_AUDIODRIVER", "dummy");
        QVERIFY(putTwoGamesList(env, scratch, report));
        QProcessEnvironment running = env;
        running.insert("MV_DRIVER_SCENARIO", "run");
        running.insert("MV_DRIVER_EMULATOR", mvtest::realDosbox());
        QProcess program;
        const QJsonObject started = startDrivenProgram(program, running, report);
        QVERIFY2(started.value("done").toBool() && started.value("running").toInteger() > 0,
                 qPrintable(QJsonDocument(started).toJson()));
        const QString settings
            = dataFolderIn(scratch) + u'/' + QLatin1String(core::EmulatorSettingsSubfolder);
        QCOMPARE(runHomesIn(settings).size(), 1);
        // DOSBox has printed what it prints as it starts: killed in the middle of it, it would
        // end on its next line to the program that is gone.
        QTest::qWait(1500);

        QVERIFY(mvtest::signalRunning(program, SIGKILL));
        QVERIFY(program.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
        QVERIFY(runDrivenProgram(env, report, "report").value("done").toBool());
        QCOMPARE(runHomesIn(settings), QStringList());
    }

    // The program killed while DOSBox-X (headless, in the sandbox) waits at its prompt with the
    // image its IMGMAKE made for the image maker: the next start puts the image into the user's
    // folder, and the batch file asked for beside it. Before, the image came alone.
    void imageOfAKilledRunComesWithItsBatchFile()
    {
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("SDL_AUDIODRIVER", "dummy");
        const QString images = scratch.filePath(QStringLiteral("Images"));
        QVERIFY(QDir().mkpath(images));
        QProcessEnvironment making = env;
        making.insert("MV_DRIVER_SCENARIO", "imgmake");
        making.insert("MV_DRIVER_EMULATOR", mvtest::realFork(mvtest::Fork::DosboxX));
        making.insert("MV_DRIVER_FOLDERS", images);
        QProcess program;
        const QJsonObject made = startDrivenProgram(program, making, report);
        QVERIFY2(made.value("done").toBool() && made.value("running").toInteger() > 0,
                 qPrintable(QJsonDocument(made).toJson()));
        QVERIFY(!QFileInfo::exists(images + QStringLiteral("/Big Disk.img")));

        QVERIFY(mvtest::signalRunning(program, SIGKILL));
        QVERIFY(program.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
        QVERIFY(runDrivenProgram(env, report, "report").value("done").toBool());
        QCOMPARE(QFileInfo(images + QStringLiteral("/Big Disk.img")).size(),
                 qint64(512) * 63 * 130 * 1023);
        const QByteArray batch = fileBytes(images + QStringLiteral("/Big Disk.bat"));
        QVERIFY2(batch.startsWith("imgmount d BIGDIS~")
                     && batch.endsWith(".IMG -t hdd -size 512,63,130,1023\r\n"),
                 batch.constData());
    }

    // A folder of the user's named as a run home, beside something of a mark's name that the
    // program does not make: the start leaves both, and starts. It removed the folder, or never
    // showed its window for a FIFO.
    void startLeavesFoldersBesideMarksNotItsOwn_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("kind");
        QTest::newRow("note of other words")
            << QStringLiteral(".outputs") << QStringLiteral("text");
        QTest::newRow("lock a folder") << QStringLiteral(".lock") << QStringLiteral("folder");
        QTest::newRow("lock a FIFO") << QStringLiteral(".lock") << QStringLiteral("fifo");
    }
    void startLeavesFoldersBesideMarksNotItsOwn()
    {
        QFETCH(QString, mark);
        QFETCH(QString, kind);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        const QString folder = dataFolderIn(scratch) + u'/'
            + QLatin1String(core::EmulatorSettingsSubfolder) + QStringLiteral("/DOSBox/run-mine");
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/keep.txt"), "the user's"));
        const QString beside = folder + mark;
        if (kind == QLatin1String("text"))
            QVERIFY(mvtest::writeFile(beside, "the user's own words"));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(beside));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(beside).constData(), 0600), 0);
        QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        env.insert("MV_DRIVER_SCENARIO", "report");
        QProcess program;
        program.setStandardInputFile(QProcess::nullDevice());
        const auto ends = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished(5000);
        });
        const QJsonObject state = startDrivenProgram(program, env, report);
        QVERIFY2(state.value("done").toBool(), program.readAllStandardError().constData());
        QCOMPARE(mvtest::fileBytesOrMissing(folder + QStringLiteral("/keep.txt")), "the user's");
        QVERIFY(QFileInfo::exists(beside));
        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        QVERIFY(program.waitForFinished(10000));
    }

    // While a game runs in the real DOSBox (headless), the program is started again (a launcher,
    // a file manager): the second start hands over to the first and ends, leaving the run and
    // its home alone. Then the session's end sends its hang-up and its termination signal one
    // right after the other, the second during the ending: the program ends once, normally, its
    // run and the run's home with it.
    void secondStartAndTwoSignalsWhileAGameRuns()
    {
        MV_REQUIRE_DOSBOX();
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("SDL_AUDIODRIVER", "dummy");
        QVERIFY(putTwoGamesList(env, scratch, report));
        QProcessEnvironment running = env;
        running.insert("MV_DRIVER_SCENARIO", "run");
        running.insert("MV_DRIVER_EMULATOR", mvtest::realDosbox());
        QProcess first;
        const QJsonObject started = startDrivenProgram(first, running, report);
        QVERIFY2(started.value("done").toBool() && started.value("running").toInteger() > 0,
                 qPrintable(QJsonDocument(started).toJson()));
        const QString data = dataFolderIn(scratch);
        const QString settings = data + u'/' + QLatin1String(core::EmulatorSettingsSubfolder);
        const QStringList homes = runHomesIn(settings);
        QCOMPARE(homes.size(), 1);
        const int emulators = mvtest::markedProcessesAlive();
        QVERIFY(emulators >= 2); // the program and its run

        QProcessEnvironment plain = env;
        plain.remove("QT_QPA_GENERIC_PLUGINS");
        QProcess second;
        second.setProcessEnvironment(plain);
        second.start(QStringLiteral(MV_PROGRAM), {});
        QVERIFY(second.waitForStarted(-1));
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(runHomesIn(settings), homes);
        QCOMPARE(mvtest::markedProcessesAlive(), emulators);
        QCOMPARE(first.state(), QProcess::Running);

        QVERIFY(mvtest::signalRunning(first, SIGHUP));
        QVERIFY(mvtest::signalRunning(first, SIGTERM));
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
        QCOMPARE(runHomesIn(settings), QStringList());
    }

    // The program started with a descriptor its starter left open (a terminal's, a launcher's or
    // a script's file, not closed on an exec): the game's run in the real DOSBox, held in its
    // sandbox, and the sandbox's own processes get none of it. Before, DOSBox held the file open
    // for writing, though no place of the run names it.
    void aRunGetsNoDescriptorTheProgramInherited()
    {
        MV_REQUIRE_DOSBOX();
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("SDL_AUDIODRIVER", "dummy");
        QVERIFY(putTwoGamesList(env, scratch, report));
        const QString starters = scratch.filePath(QStringLiteral("starter.log"));
        const int fd = ::open(QFile::encodeName(starters).constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(fd > 2);
        const auto closed = qScopeGuard([fd] { ::close(fd); });
        const QString inherited = QFileInfo(starters).canonicalFilePath();
        const auto holds = [&inherited](pid_t pid) {
            const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
            const QStringList names = fds.entryList(QDir::AllEntries | QDir::System);
            return std::any_of(names.begin(), names.end(), [&](const QString &name) {
                return QFile::symLinkTarget(fds.filePath(name)) == inherited;
            });
        };
        env.insert("MV_DRIVER_SCENARIO", "run");
        env.insert("MV_DRIVER_EMULATOR", mvtest::realDosbox());
        QProcess program;
        const QJsonObject started = startDrivenProgram(program, env, report);
        QVERIFY2(started.value("done").toBool() && started.value("running").toInteger() > 0,
                 qPrintable(QJsonDocument(started).toJson()));
        QVERIFY(holds(pid_t(program.processId())));
        // The run is told as running once its sandbox starts: DOSBox itself is looked at too.
        QCOMPARE(runningDosboxes().size(), 1);
        QStringList holders;
        int runs = 0;
        for (const pid_t pid : mvtest::markedProcesses()) {
            if (pid == pid_t(program.processId()))
                continue;
            ++runs;
            if (holds(pid))
                holders << QString::fromLocal8Bit(
                    mvtest::fileBytes(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed());
        }
        QVERIFY(runs >= 1);
        QCOMPARE(holders, QStringList());
        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
    }

    // The program started as `nohup` and a script's background job start it: a hang-up and an
    // interrupt ignored, and with the termination blocked by its starter. The hang-up of its
    // terminal and a Ctrl+C there leave it and its game in the real DOSBox running; the system's
    // request to end still ends it, with its run. The emulator finds the signals as a program
    // started afresh has them. Before, the hang-up quit the program and ended the game, and the
    // termination, blocked, never reached it.
    void signalsItsStarterIgnoredOrBlocked()
    {
        MV_REQUIRE_DOSBOX();
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("SDL_AUDIODRIVER", "dummy");
        QVERIFY(putTwoGamesList(env, scratch, report));
        env.insert("MV_DRIVER_SCENARIO", "run");
        env.insert("MV_DRIVER_EMULATOR", mvtest::realDosbox());
        QProcess program;
        program.setChildProcessModifier([] {
            ::signal(SIGHUP, SIG_IGN);
            ::signal(SIGINT, SIG_IGN);
            sigset_t blocked;
            sigemptyset(&blocked);
            sigaddset(&blocked, SIGTERM);
            ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
        });
        const QJsonObject started = startDrivenProgram(program, env, report);
        QVERIFY2(started.value("done").toBool() && started.value("running").toInteger() > 0,
                 qPrintable(QJsonDocument(started).toJson()));
        // A field of /proc/<pid>/status as a set of signal numbers.
        const auto signalsIn = [](pid_t pid, const QByteArray &field) {
            QList<int> numbers;
            const QByteArray status = mvtest::fileBytes(QStringLiteral("/proc/%1/status").arg(pid));
            for (const QByteArray &line : status.split('\n')) {
                if (!line.startsWith(field + ':'))
                    continue;
                const quint64 mask = line.mid(field.size() + 1).trimmed().toULongLong(nullptr, 16);
                for (int n = 1; n <= 64; ++n) {
                    if (mask & (quint64(1) << (n - 1)))
                        numbers << n;
                }
            }
            return numbers;
        };
        const pid_t own = pid_t(program.processId());
        // The run is told as running once its sandbox starts; DOSBox comes a moment later.
        const QList<pid_t> emulators = runningDosboxes();
        QCOMPARE(emulators.size(), 1);
        const pid_t dosbox = emulators.first();
        // What DOSBox ignores or blocks of its own (a broken pipe) aside.
        for (const QByteArray field : {"SigIgn", "SigBlk"}) {
            for (const int starters : {SIGHUP, SIGINT, SIGTERM})
                QVERIFY2(!signalsIn(dosbox, field).contains(starters),
                         qPrintable(field + ' ' + QByteArray::number(starters)));
        }

        QCOMPARE(::kill(own, SIGHUP), 0);
        QCOMPARE(::kill(own, SIGINT), 0);
        // A quit would have ended by now: it gives the run three seconds to end when asked.
        QVERIFY(!program.waitForFinished(5000));
        QVERIFY(mvtest::markedProcesses().contains(dosbox));
        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
    }

    // Started through a pipe (`morvalinth 2>&1 | tee log` in a terminal) whose reader has gone: the
    // terminal was closed, or `| head` read its fill. What the program or Qt writes on its outputs
    // then is lost, never the program: Qt tells at the start of the runtime folder it had to
    // choose, and the hang-up's end tells the log of the games list another program changed on the
    // disk meanwhile. The program ends with 0 and the publisher typed is written. Before, the first
    // line written ended it on the spot.
    void outputsNobodyReadsEndNothing_data()
    {
        QTest::addColumn<bool>("toldAtTheStart");
        QTest::newRow("told at the start") << true;
        QTest::newRow("told at the end") << false;
    }
    void outputsNobodyReadsEndNothing()
    {
        QFETCH(bool, toldAtTheStart);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        const QString runtime = scratch.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (toldAtTheStart)
            env.remove("XDG_RUNTIME_DIR");
        else
            env.insert("XDG_RUNTIME_DIR", runtime);
        QVERIFY(putTwoGamesList(env, scratch, report));
        env.insert("MV_DRIVER_SCENARIO", "edit");
        env.insert("MV_DRIVER_TEXT", "Typed before the hang-up");
        QProcess program;
        program.setChildProcessModifier([] {
            int ends[2];
            if (::pipe(ends) != 0)
                ::_exit(127);
            ::dup2(ends[1], STDOUT_FILENO);
            ::dup2(ends[1], STDERR_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
        });
        const QJsonObject started = startDrivenProgram(program, env, report);
        QVERIFY2(started.value("done").toBool(), qPrintable(QJsonDocument(started).toJson()));
        const QString problem
            = hangUpAfterTyping(program, scratch, !toldAtTheStart, "Typed before the hang-up");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Started with standard streams closed (`morvalinth <&- >&- 2>&-`, as some launchers start
    // programs): each closed one is the null device while the program runs, not the first thing
    // it opened. Before, they were an event descriptor of Qt's, a socket of the program's own and
    // the data folder's lock file, into which Qt's warnings went. A hang-up's end that tells of
    // the list changed on the disk still ends the program with 0 and the typed text written.
    void closedStandardStreamsAreTheNullDevice_data()
    {
        QTest::addColumn<QList<int>>("closed");
        QTest::newRow("all three") << QList<int> {0, 1, 2};
        QTest::newRow("standard input") << QList<int> {0};
        QTest::newRow("standard output") << QList<int> {1};
        QTest::newRow("standard error") << QList<int> {2};
    }
    void closedStandardStreamsAreTheNullDevice()
    {
        QFETCH(QList<int>, closed);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        // Qt tells of the runtime folder it had to choose as the application is made.
        env.remove("XDG_RUNTIME_DIR");
        QVERIFY(putTwoGamesList(env, scratch, report));
        env.insert("MV_DRIVER_SCENARIO", "edit");
        env.insert("MV_DRIVER_TEXT", "Typed with the streams closed");
        QProcess program;
        program.setChildProcessModifier([closed] {
            for (const int stream : closed)
                ::close(stream);
        });
        const QJsonObject started = startDrivenProgram(program, env, report);
        QVERIFY2(started.value("done").toBool(), qPrintable(QJsonDocument(started).toJson()));
        for (const int stream : closed) {
            const QString proc
                = QStringLiteral("/proc/%1/fd/%2").arg(program.processId()).arg(stream);
            QCOMPARE(QFileInfo(proc).symLinkTarget(), QStringLiteral("/dev/null"));
        }
        const QString problem
            = hangUpAfterTyping(program, scratch, true, "Typed with the streams closed");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The system ends the program during its first start, while the search for emulators waits
    // for one on the search path that does not answer: the question is given up at once, the
    // stand-in ended, and the program ends after its start instead of going on as if nothing had
    // asked it to end. No later question of the search starts its emulator (before, the search
    // asked the same stand-in again, started it and ended it at once). What it found is written;
    // the next start asks the emulator again.
    void endedBySystemWhileTheFirstStartAsksAnEmulator()
    {
        LateAnsweringDosbox late;
        QVERIFY(!late.standIn.isEmpty());
        QProcessEnvironment env = late.env;
        env.insert("MV_DRIVER_QUERY_LIMIT", "60000");
        env.insert("MV_DRIVER_SCENARIO", "report");
        // Where bubblewrap holds the questions, each one it starts is counted.
        const QString questions = late.scratch.filePath(QStringLiteral("questions.log"));
        const bool counted = platform::SandboxDetection::ofThisComputer().bestMode()
            == platform::SandboxMode::Namespace;
        QProcessEnvironment counting = env;
        if (counted) {
            counting.insert("MV_QUESTIONS_LOG", questions);
            QVERIFY(putBubblewrapInstead(
                counting, late.scratch,
                "case \" $* \" in *\" -version \"*) echo \"$*\" >> \"$MV_QUESTIONS_LOG\";; esac\n"
                "exec /usr/bin/bwrap \"$@\"\n"));
        }
        QProcess program;
        program.setProcessEnvironment(counting);
        program.start(QStringLiteral(MV_PROGRAM), {});
        QVERIFY(program.waitForStarted(-1));
        // The stand-in asked, waiting to be let answer.
        QVERIFY(QTest::qWaitFor([] { return markedProcessRunsWith({"/bin/sleep"}); }, 30000));
        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        const bool ended = program.waitForFinished(20000);
        const QByteArray said = saidAndWhereItWaits(program, ended);
        QVERIFY2(ended, said.constData());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, said.constData());
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), 0, 10000);
        QVERIFY2(!storedPreferencesIn(late.scratch).isEmpty(), said.constData());
        if (counted) {
            const QByteArray asked = fileBytesOrMissing(questions);
            QVERIFY2(asked.count('\n') == 1, asked.constData());
        }

        // Awake at the next start, the stand-in answers and is listed as installed.
        env.insert("MV_STANDIN_AWAKE", "1");
        const QJsonObject again = late.withPreferencesOpen(env);
        QVERIFY2(again.value("done").toBool() && !again.contains("error"),
                 qPrintable(QJsonDocument(again).toJson()));
        QCOMPARE(again.value("installed").toArray(), QJsonArray {late.standIn});
    }

    // A first start on a busy machine, where the emulator on the search path does not answer its
    // version query in time: the start finds no emulator. Once the machine is quiet it answers at
    // once, and the Preferences window lists it as installed. Before, the missed answer was kept as
    // the program's for the whole session and the list stood empty. The stand-in answers only once
    // the driver lets it, so no timing is hoped for.
    void emulatorThatAnsweredLateIsListedInThePreferences()
    {
        LateAnsweringDosbox late;
        QVERIFY(!late.standIn.isEmpty());
        QProcessEnvironment env = late.env;
        env.insert("MV_DRIVER_SETENV", "MV_STANDIN_AWAKE=1");
        const QJsonObject started = late.withPreferencesOpen(env);
        QVERIFY2(started.value("done").toBool() && !started.contains("error"),
                 qPrintable(QJsonDocument(started).toJson()));
        QCOMPARE(started.value("installed").toArray(), QJsonArray {late.standIn});
    }

    // The same first start tells why nothing is chosen: what the search found did not answer in
    // time, and is asked again. Before, the notice said that no DOSBox is installed and asked the
    // user to install one.
    void emulatorThatAnsweredLateIsToldAsSlow()
    {
        LateAnsweringDosbox late;
        QVERIFY(!late.standIn.isEmpty());
        QProcessEnvironment env = late.env;
        env.insert("MV_DRIVER_SCENARIO", "message");
        env.insert("MV_DRIVER_QUIET_TICK", "1");
        QProcess program;
        const QJsonObject started = startDrivenProgram(program, env, late.report);
        mvtest::signalRunning(program, SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QVERIFY2(started.value("done").toBool(), qPrintable(QJsonDocument(started).toJson()));
        const QStringList messages = started.value("messages").toVariant().toStringList();
        const QString told = emulator::LateAnswerPassedOverText().arg(late.standIn);
        QVERIFY2(messages.contains(told + u'\n'), qPrintable(messages.join(u'\n')));
        QVERIFY2(messages.filter(core::PleaseInstallDOSboxTitle()).isEmpty(),
                 qPrintable(messages.join(u'\n')));
    }

    // The emulator chosen at an earlier start answers too late at this one, as on a busy machine:
    // the stored choice stays, and the preferences written at the quit keep it. Before, it was
    // dropped and the next start searched anew.
    void chosenEmulatorThatAnswersLateStaysChosen()
    {
        LateAnsweringDosbox late;
        QVERIFY(!late.standIn.isEmpty());
        QProcessEnvironment env = late.env;
        const auto storedPreferences = [&late] { return storedPreferencesIn(late.scratch); };
        QProcessEnvironment awake = env;
        awake.insert("MV_STANDIN_AWAKE", "1");
        QVERIFY(runDrivenProgram(awake, late.report, "report").value("done").toBool());
        QVERIFY(storedPreferences().contains(late.standIn.toUtf8()));
        QVERIFY(runDrivenProgram(env, late.report, "report").value("done").toBool());
        QVERIFY(storedPreferences().contains(late.standIn.toUtf8()));
    }

    // The emulator chosen at an earlier start cannot be asked its version at this one, for the
    // sandbox's sake: bubblewrap, which made its namespace as the program started, is refused the
    // next (the system's limit of user namespaces reached), or is gone (removed meanwhile). That
    // is no answer of the emulator's: it stays chosen, the preferences written at the quit keep
    // it, and the user reads why it could not be checked. Before, it was dropped as a program
    // that gives no version.
    void chosenEmulatorTheSandboxCannotAskStaysChosen_data()
    {
        QTest::addColumn<QByteArray>("bubblewrap");
        QTest::addColumn<QString>("told");
        // Only the try of the program's start, a run of "true", is let through.
        QTest::newRow("namespaces used up")
            << kBubblewrapOfNamespacesUsedUp
            << QStringLiteral("Creating new namespace failed: No space left on device");
        QTest::newRow("bubblewrap gone")
            << QByteArray("/usr/bin/bwrap \"$@\"; rc=$?\nrm -f \"$0\"\nexit $rc\n")
            << QStringLiteral("/bwrap: ");
    }
    void chosenEmulatorTheSandboxCannotAskStaysChosen()
    {
        QFETCH(QByteArray, bubblewrap);
        QFETCH(QString, told);
        MV_REQUIRE_RUN_MODE(platform::SandboxMode::Namespace);
        LateAnsweringDosbox chosen;
        QVERIFY(!chosen.standIn.isEmpty());
        QProcessEnvironment env;
        const auto storedPreferences = [&chosen] { return storedPreferencesIn(chosen.scratch); };
        QVERIFY(chosenThenSandboxRefused(chosen, env, bubblewrap));
        const QJsonObject second = runDrivenProgram(env, chosen.report, "message");
        QVERIFY2(second.value("done").toBool(), qPrintable(QJsonDocument(second).toJson()));
        QVERIFY(storedPreferences().contains(chosen.standIn.toUtf8()));
        const QString messages = second.value("messages").toVariant().toStringList().join(u'\n');
        QVERIFY2(messages.contains(chosen.standIn) && messages.contains(told),
                 qPrintable(messages));
    }

    // The Preferences window opens where the sandbox cannot ask the emulator chosen at an earlier
    // start: the window tells over itself, as it shows, that the installed emulator is left out
    // of its list. Before, the notice waited on the event loop, and the window asking that
    // emulator again for its version as it loaded ran the loop before it showed: the notice came
    // first, over the main window.
    void sandboxNoticeStandsOverThePreferencesWindow()
    {
        MV_REQUIRE_RUN_MODE(platform::SandboxMode::Namespace);
        LateAnsweringDosbox chosen;
        QVERIFY(!chosen.standIn.isEmpty());
        QProcessEnvironment env;
        QVERIFY(chosenThenSandboxRefused(chosen, env, kBubblewrapOfNamespacesUsedUp));
        env.insert("MV_DRIVER_SCENARIO", "message");
        const QJsonObject started = chosen.withPreferencesOpen(env);
        QVERIFY2(started.value("done").toBool() && !started.contains("error"),
                 qPrintable(QJsonDocument(started).toJson()));
        const QStringList messages = started.value("messages").toVariant().toStringList();
        const QStringList owners = started.value("messageOwners").toVariant().toStringList();
        QCOMPARE(owners.size(), messages.size());
        const QString notListed = emulator::SandboxNotListedText().section(u'(', 0, 0);
        qsizetype told = -1;
        for (qsizetype i = 0; i < messages.size(); ++i) {
            if (messages.at(i).startsWith(notListed))
                told = i;
        }
        QVERIFY2(told >= 0, qPrintable(messages.join(u'\n')));
        QCOMPARE(owners.at(told), QStringLiteral("PrefsWindow"));
    }

    // A first start where the sandbox cannot start the programs it finds for their versions (the
    // system's limit of user namespaces reached after the start's own try): nothing is chosen,
    // and the user reads why, by the sandbox's words; so does the Preferences window, which lists
    // no such program among the emulators installed. Before, the search and the list passed over
    // them untold, and only the notice that no emulator is installed followed.
    void emulatorsTheSandboxCannotAskAreTold()
    {
        MV_REQUIRE_RUN_MODE(platform::SandboxMode::Namespace);
        LateAnsweringDosbox found;
        QVERIFY(!found.standIn.isEmpty());
        QProcessEnvironment env = found.env;
        env.insert("MV_STANDIN_AWAKE", "1");
        QVERIFY(putBubblewrapInstead(env, found.scratch, kBubblewrapOfNamespacesUsedUp));
        env.insert("MV_DRIVER_SCENARIO", "message");
        env.insert("MV_DRIVER_QUIET_TICK", "1");
        env.insert("MV_DRIVER_OPEN", "preferences");
        QProcess program;
        const QJsonObject started = startDrivenProgram(program, env, found.report);
        mvtest::signalRunning(program, SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QVERIFY2(started.value("done").toBool(), qPrintable(QJsonDocument(started).toJson()));
        QCOMPARE(started.value("installed").toArray(), QJsonArray());
        const QStringList messages = started.value("messages").toVariant().toStringList();
        const QString words
            = QStringLiteral("Creating new namespace failed: No space left on device");
        for (const QString &told : {emulator::SandboxPassedOverText().section(u'(', 0, 0),
                                    emulator::SandboxNotListedText().section(u'(', 0, 0)}) {
            QVERIFY2(std::any_of(messages.cbegin(), messages.cend(),
                                 [&](const QString &message) {
                                     return message.startsWith(told)
                                         && message.contains(found.standIn)
                                         && message.contains(words);
                                 }),
                     qPrintable(told + u'\n' + messages.join(u'\n')));
        }
        // That is the one notice of it: no second one says that no emulator is installed.
        QVERIFY2(messages.filter(core::PleaseInstallDOSboxTitle()).isEmpty(),
                 qPrintable(messages.join(u'\n')));
    }

    // A desktop session's manager (XSMP, as GNOME's, KDE's and Xfce's speak it) asks the program
    // to save while a game runs in the real DOSBox (headless) and a change was just typed: for a
    // checkpoint of the session, after which the session goes on, and for the session's end. The
    // program saves at once and asks nothing (a question would hold the logout); after a
    // checkpoint it goes on, its game still running; at the session's end it ends, the run and
    // its home with it. Before, every request to save quit the program and ended its game, a
    // checkpoint's too.
    void sessionManagerAsksToSave_data()
    {
        QTest::addColumn<bool>("sessionEnds");
        QTest::newRow("checkpoint") << false;
        QTest::newRow("session's end") << true;
    }
    void sessionManagerAsksToSave()
    {
        QFETCH(bool, sessionEnds);
#ifndef MV_SESSION_MANAGER
        QSKIP("no session manager of the tests (Debian: apt-get install libsm-dev)");
#else
        MV_REQUIRE_DOSBOX();
        if (const QString missing = DisplayToLose::missing(false); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        DrivenPlace place;
        auto &[scratch, report, env] = place;
        QVERIFY(scratch.isValid());
        QVERIFY(putTwoGamesList(env, scratch, report));

        TestSessionManager session;
        QVERIFY2(session.start(), session.said.constData());
        QProcess &manager = session.manager;
        QByteArray &said = session.said;
        const QString &address = session.address;

        DisplayToLose display;
        QProcessEnvironment onDisplay = env;
        QVERIFY2(display.start(false, onDisplay), qPrintable(display.why()));
        const QString typed = QStringLiteral("Typed before the session saved");
        onDisplay.insert("SESSION_MANAGER", address);
        onDisplay.insert("SDL_VIDEODRIVER", "dummy");
        onDisplay.insert("SDL_AUDIODRIVER", "dummy");
        onDisplay.insert("MV_DRIVER_SCENARIO", "run");
        onDisplay.insert("MV_DRIVER_EMULATOR", mvtest::realDosbox());
        onDisplay.insert("MV_DRIVER_TEXT", typed);
        // The session manager and the X server are none of the program's.
        const int sessionsOwn = mvtest::markedProcessesAlive();
        QProcess program;
        const QJsonObject running = startDrivenProgram(program, onDisplay, report);
        QVERIFY2(running.value("done").toBool() && running.value("running").toInteger() > 0,
                 qPrintable(QJsonDocument(running).toJson() + program.readAllStandardError()));
        QTRY_VERIFY_WITH_TIMEOUT((said += manager.readAllStandardOutput()).contains("registered"),
                                 10000);
        const QString settings
            = dataFolderIn(scratch) + u'/' + QLatin1String(core::EmulatorSettingsSubfolder);
        QCOMPARE(runHomesIn(settings).size(), 1);

        manager.write(sessionEnds ? "shutdown\n" : "checkpoint\n");
        QTRY_VERIFY_WITH_TIMEOUT((said += manager.readAllStandardOutput()).contains("save-done"),
                                 20000);
        QVERIFY2(!said.contains("interact-request") && !said.contains("save-done failed"),
                 said.constData());
        const QString list = scratch.filePath(
            QStringLiteral("data/") + QLatin1String(platform::BundleIdentifier)
            + QStringLiteral("/Games List/") + QString::fromUtf16(data::kGamesListFileName));
        QVERIFY(fileBytesOrMissing(list).contains(typed.toUtf8()));

        if (sessionEnds) {
            QVERIFY(program.waitForFinished(20000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(mvtest::markedProcessesAlive(), sessionsOwn, 10000);
            QCOMPARE(runHomesIn(settings), QStringList());
        } else {
            // A moment for a program that would end on it.
            QTest::qWait(2000);
            QCOMPARE(program.state(), QProcess::Running);
            QVERIFY(QFileInfo::exists(
                QStringLiteral("/proc/%1").arg(running.value("running").toInteger())));
            QCOMPARE(runHomesIn(settings).size(), 1);
            QVERIFY(mvtest::signalRunning(program, SIGTERM));
            QVERIFY(program.waitForFinished(20000));
        }
#endif
    }

    // A document whose path is not valid UTF-8 (a folder named in Latin-1 by an old archive),
    // given to the program as the system gives it: the bytes of the path. The program cannot
    // name it to the system again, so it tells the user so, once, and starts all the same.
    void documentPathNotInUtf8IsTold()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QByteArray folder = QFile::encodeName(scratch.path())
            + "/Spiele\xDC"
              "ber";
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(QDir::homePath(), scratch, report);
        env.insert("MV_DRIVER_SCENARIO", "message");
        env.insert("LC_ALL", "C.UTF-8");
        QList<QByteArray> environment;
        for (const QString &entry : env.toStringList())
            environment << QFile::encodeName(entry);
        std::vector<char *> envp;
        for (QByteArray &entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        QByteArray program = QFile::encodeName(QStringLiteral(MV_PROGRAM));
        QByteArray argument = folder;
        char *argv[] = {program.data(), argument.data(), nullptr};
        // The child begins with the signals as a new program has them, whatever this test's
        // process blocks or ignores.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t terminate;
        sigemptyset(&terminate);
        sigaddset(&terminate, SIGTERM);
        sigaddset(&terminate, SIGINT);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &terminate);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t pid = 0;
        const int spawned
            = ::posix_spawn(&pid, program.constData(), nullptr, &attributes, argv, envp.data());
        posix_spawnattr_destroy(&attributes);
        QCOMPARE(spawned, 0);
        const auto finished = [&pid] {
            int status = 0;
            return ::waitpid(pid, &status, WNOHANG) == pid;
        };
        QJsonObject state;
        QTRY_VERIFY_WITH_TIMEOUT(
            (state = QJsonDocument::fromJson(fileBytesOrMissing(report)).object())
                    .value("done")
                    .toBool()
                || state.contains("error"),
            60000);
        ::kill(pid, SIGTERM);
        const bool ended = QTest::qWaitFor(finished, 10000);
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        QVERIFY2(!state.contains("error"), qPrintable(state.value("error").toString()));
        QVERIFY2(ended, qPrintable(QString::fromUtf8(QJsonDocument(state).toJson())));
        const QJsonArray messages = state.value("messages").toArray();
        QCOMPARE(messages.size(), 1);
        const QString told = messages.first().toString();
        QVERIFY2(told.startsWith(startup::unnamableDocumentsText()), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Spiele")), qPrintable(told));
        // The program started and shows its window as any other start.
        QVERIFY(state.contains("listShown"));
    }

    // Documents named on the command line that cannot be opened: named from a shell's folder that
    // was deleted under it (another terminal removed the game's folder and unpacked it anew), or
    // not there (a name mistyped, a link that leads nowhere). The program tells which cannot be
    // opened and why, and starts as any other start. Before, nothing was told: "." in a folder
    // that was gone stood for the root of the disk and GAME.EXE for /GAME.EXE, and a name that
    // was not there did nothing.
    void documentsThatCannotBeOpenedAreTold_data()
    {
        QTest::addColumn<bool>("folderGone");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named"); // in what is told
        QTest::addColumn<QString>("text"); // what is told of it
        const QString gone = startup::unplacedDocumentsText();
        const QString missing = startup::missingDocumentsText();
        const QString unreadable = startup::unreadableDocumentsText();
        QTest::newRow("the folder is gone")
            << true << QStringList {".", "GAME.EXE"} << "GAME.EXE" << gone;
        QTest::newRow("a name mistyped")
            << false << QStringList {"GAEM.EXE"} << "/GAEM.EXE" << missing;
        QTest::newRow("a link to nothing")
            << false << QStringList {"LINK.EXE"} << "/LINK.EXE" << missing;
        // What even root cannot read as a file.
        QTest::newRow("a pipe") << false << QStringList {"PIPE.EXE"} << "/PIPE.EXE" << unreadable;
        QTest::newRow("a link to a device")
            << false << QStringList {"DEVICE.IMG"} << "/DEVICE.IMG" << unreadable;
    }
    void documentsThatCannotBeOpenedAreTold()
    {
        QFETCH(bool, folderGone);
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        QFETCH(QString, text);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString folder = scratch.filePath(QStringLiteral("folder"));
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.EXE"), "MZ"));
        QVERIFY(QFile::link(folder + QStringLiteral("/GONE.EXE"),
                            folder + QStringLiteral("/LINK.EXE")));
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder + QStringLiteral("/PIPE.EXE")).constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), folder + QStringLiteral("/DEVICE.IMG")));
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(QDir::homePath(), scratch, report);
        env.insert("MV_DRIVER_SCENARIO", "message");
        QProcess program;
        program.setWorkingDirectory(folder);
        if (folderGone) {
            const QByteArray folderName = QFile::encodeName(folder);
            program.setChildProcessModifier([folderName] {
                for (const char *name : {"/GAME.EXE", "/LINK.EXE", "/PIPE.EXE", "/DEVICE.IMG"}) {
                    if (::unlink((folderName + name).constData()) != 0)
                        ::_exit(127);
                }
                if (::rmdir(folderName.constData()) != 0)
                    ::_exit(127);
            });
        }
        const QJsonObject state
            = startDrivenProgram(program, env, report, QStringLiteral(MV_PROGRAM), arguments);
        QCOMPARE(QFileInfo::exists(folder), !folderGone);
        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        QVERIFY(program.waitForFinished(10000));
        QVERIFY2(state.value("done").toBool(), qPrintable(QJsonDocument(state).toJson()));
        const QJsonArray messages = state.value("messages").toArray();
        QCOMPARE(messages.size(), 1);
        const QString told = messages.first().toString();
        QVERIFY2(told.startsWith(text), qPrintable(told));
        QVERIFY2(told.contains(named), qPrintable(told));
        QVERIFY(state.contains("listShown"));
    }

    // PATH as users have it, and the program started from a folder that holds files named as the
    // programs it starts (a game's folder, a download, a checkout): none of them is started, at
    // the start, in a game's run in the real DOSBox or in the Preferences window's list of the
    // emulators installed. The rows with "dot" or "relative" started the folder's bubblewrap, or
    // listed its DOSBox-X after running it, on a build that took Qt's reading of PATH; an empty
    // entry is the current folder to the C library and the helpers a run starts through.
    void programsInTheCurrentFolderNeverStart_data()
    {
        QTest::addColumn<QString>("path"); // <p>: the system's PATH
        QTest::newRow("dot first") << QStringLiteral(".:<p>");
        QTest::newRow("dot last") << QStringLiteral("<p>:.");
        QTest::newRow("relative first") << QStringLiteral("sub:<p>");
        QTest::newRow("empty first") << QStringLiteral(":<p>");
        QTest::newRow("trailing colon") << QStringLiteral("<p>:");
    }

    void programsInTheCurrentFolderNeverStart()
    {
        QFETCH(QString, path);
        MV_REQUIRE_DOSBOX();
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString working = scratch.filePath(QStringLiteral("games/Keen"));
        const QString ran = scratch.filePath(QStringLiteral("ran"));
        // Each notes its start where it can write, and the emulators answer as the real ones do:
        // in a sandbox, which holds the note back, one taken for an emulator is listed.
        const QString plantedScript = QStringLiteral(
            "#!/bin/sh\necho \"$0\" >> '%1'\ncase \"$0\" in\n"
            "*dosbox-x) echo 'DOSBox-X version 2022.08.0 (SDL2)'; exit 0 ;;\n"
            "*dosbox-staging) echo 'DOSBox Staging version 0.80.1'; exit 0 ;;\n"
            "*dosbox) echo 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'; exit 0 ;;\n"
            "esac\nexit 1\n");
        for (const QString &folder : {working, working + QStringLiteral("/sub")}) {
            QVERIFY(QDir().mkpath(folder));
            for (const char *name : {"bwrap", "true", "stdbuf", "xdg-open", "gio", "dosbox",
                                     "dosbox-x", "dosbox-staging"}) {
                const QString planted = folder + u'/' + QLatin1String(name);
                QVERIFY(mvtest::writeFile(planted, plantedScript.arg(ran).toUtf8(), true));
            }
        }
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("home"))));
        QProcessEnvironment env
            = drivenProgramEnvironment(scratch.filePath(QStringLiteral("home")), scratch, report);
        env.insert("PATH",
                   QString(path).replace(QLatin1String("<p>"), qEnvironmentVariable("PATH")));
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("SDL_AUDIODRIVER", "dummy");
        mvtest::markProcesses();
        const auto noneLeft = qScopeGuard([] { mvtest::endMarkedProcesses(); });
        // The program's current folder is the one it is started in.
        const QString ownFolder = QDir::currentPath();
        const auto back = qScopeGuard([&ownFolder] { QDir::setCurrent(ownFolder); });
        QVERIFY(QDir::setCurrent(working));
        QVERIFY(putTwoGamesList(env, scratch, report));
        QProcessEnvironment running = env;
        running.insert("MV_DRIVER_SCENARIO", "run");
        running.insert("MV_DRIVER_EMULATOR", mvtest::realDosbox());
        // The Preferences window lists the emulators it finds.
        running.insert("MV_DRIVER_OPEN", "preferences");
        QProcess program;
        const QJsonObject started = startDrivenProgram(program, running, report);
        // A while of the program at work, with the Preferences window open: none of the planted
        // programs runs in it.
        QTest::qWait(1000);
        mvtest::signalRunning(program, SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QVERIFY2(!QFileInfo::exists(ran), fileBytesOrMissing(ran).constData());
        const QJsonArray installed = started.value("installed").toArray();
        QVERIFY2(!installed.isEmpty(), qPrintable(QJsonDocument(started).toJson()));
        for (const QJsonValue &listed : installed)
            QVERIFY2(!listed.toString().startsWith(working), qPrintable(listed.toString()));
        QVERIFY2(started.value("done").toBool() && started.value("running").toInteger() > 0,
                 qPrintable(QJsonDocument(started).toJson()));
    }

    // The real program started in a home and a folder of the test's own, the environment naming
    // the user's folders oddly. The data folder is made where the environment names it plainly
    // (an XDG folder named relative is ignored, as the XDG rules say), the folders made of its
    // path are the user's alone, nothing is made in the current folder, and a folder named by
    // bytes that are not UTF-8 is told, with nothing made under another name. The rows "relative"
    // and "dot" made the data folder in the current folder on a build that took Qt's reading of
    // the variable; "not UTF-8" made and filled a folder of another name (U+FFFD for the byte);
    // every row that makes folders left them open to every account (0755).
    void oddlyNamedFoldersOfTheUser_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value; <s> is the scratch folder
        QTest::addColumn<QString>("dataFolder"); // where the data folder is made; empty: none
        QTest::addColumn<QString>("told"); // what a message says; empty: none
        const QString ours = QLatin1String(platform::BundleIdentifier);
        const QString inHome = QStringLiteral("<s>/home/.local/share/") + ours;
        QTest::newRow("XDG_DATA_HOME relative")
            << QStringList {"XDG_DATA_HOME=rel"} << inHome << QString();
        QTest::newRow("XDG_DATA_HOME dot")
            << QStringList {"XDG_DATA_HOME=."} << inHome << QString();
        QTest::newRow("XDG_DATA_HOME empty")
            << QStringList {"XDG_DATA_HOME="} << inHome << QString();
        QTest::newRow("every XDG folder relative")
            << QStringList {"XDG_DATA_HOME=d", "XDG_CONFIG_HOME=c", "XDG_CACHE_HOME=k",
                            "XDG_STATE_HOME=s", "XDG_RUNTIME_DIR=r"}
            << inHome << QString();
        QTest::newRow("every XDG folder the same one")
            << QStringList {"XDG_DATA_HOME=<s>/xdg", "XDG_CONFIG_HOME=<s>/xdg",
                            "XDG_CACHE_HOME=<s>/xdg", "XDG_STATE_HOME=<s>/xdg"}
            << QStringLiteral("<s>/xdg/") + ours << QString();
        QTest::newRow("XDG_DATA_HOME missing, with spaces and %")
            << QStringList {"XDG_DATA_HOME=<s>/100% my data/share"}
            << QStringLiteral("<s>/100% my data/share/") + ours << QString();
        QTest::newRow("TMPDIR missing") << QStringList {"TMPDIR=<s>/gone"} << inHome << QString();
        QTest::newRow("TMPDIR relative") << QStringList {"TMPDIR=tmp"} << inHome << QString();
        QTest::newRow("XDG_DATA_HOME not UTF-8")
            << QStringList {QStringLiteral("XDG_DATA_HOME=<s>/Spiele<DC>ber")} << QString()
            << QStringLiteral("XDG_DATA_HOME");
        QTest::newRow("HOME not UTF-8")
            << QStringList {QStringLiteral("HOME=<s>/Spiele<DC>ber"), "XDG_DATA_HOME="} << QString()
            << QStringLiteral("HOME");
    }

    void oddlyNamedFoldersOfTheUser()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, dataFolder);
        QFETCH(QString, told);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString working = scratch.filePath(QStringLiteral("cwd"));
        QVERIFY(QDir().mkpath(working));
        QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("home"))));
        const QByteArray odd = QFile::encodeName(scratch.path())
            + "/Spiele\xDC"
              "ber";
        QCOMPARE(::mkdir(odd.constData(), 0700), 0);
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env
            = drivenProgramEnvironment(scratch.filePath(QStringLiteral("home")), scratch, report);
        env.insert("MV_DRIVER_SCENARIO", "message");
        env.remove("XDG_DATA_HOME");
        // The bytes of a name that is not UTF-8 reach the child as they are only from the
        // process's own environment, which has its own values back once they are taken.
        QList<QByteArray> oddNames;
        QList<std::optional<QByteArray>> ownValues;
        for (const QString &entry : environment) {
            const QString name = entry.section(u'=', 0, 0);
            QString value = entry.section(u'=', 1);
            value.replace(QLatin1String("<s>"), scratch.path());
            if (value.contains(QLatin1String("<DC>"))) {
                const QByteArray variable = name.toLatin1();
                oddNames << variable;
                ownValues << (qEnvironmentVariableIsSet(variable.constData())
                                  ? std::optional<QByteArray>(qgetenv(variable.constData()))
                                  : std::nullopt);
                qputenv(variable.constData(), QFile::encodeName(value).replace("<DC>", "\xDC"));
            } else {
                env.insert(name, value);
            }
        }
        if (!oddNames.isEmpty()) {
            QProcessEnvironment withBytes = QProcessEnvironment::systemEnvironment();
            for (qsizetype i = 0; i < oddNames.size(); ++i) {
                if (ownValues.at(i))
                    qputenv(oddNames.at(i).constData(), *ownValues.at(i));
                else
                    qunsetenv(oddNames.at(i).constData());
            }
            for (const QString &key : withBytes.keys()) {
                if (!env.contains(key) && !oddNames.contains(key.toLatin1()))
                    withBytes.remove(key);
            }
            for (const QString &key : env.keys()) {
                if (!oddNames.contains(key.toLatin1()))
                    withBytes.insert(key, env.value(key));
            }
            env = withBytes;
        }
        const mode_t mask = ::umask(022);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(working);
        program.start(QStringLiteral(MV_PROGRAM), {});
        ::umask(mask);
        QVERIFY(program.waitForStarted(-1));
        QJsonObject state;
        (void)QTest::qWaitFor(
            [&] {
                state = QJsonDocument::fromJson(fileBytesOrMissing(report)).object();
                return state.value("done").toBool() || state.contains("error")
                    || program.state() == QProcess::NotRunning;
            },
            60000);
        if (program.state() != QProcess::NotRunning) {
            mvtest::signalRunning(program, SIGTERM);
            QVERIFY(program.waitForFinished(10000));
        }
        state = QJsonDocument::fromJson(fileBytesOrMissing(report)).object();
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        const QString messages = reportedTexts(state, "messages").join(u'\n');

        QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                         | QDir::System),
                 QStringList());
        // Nothing was made in the folder of the odd name, nor beside it under another name.
        QCOMPARE(QDir(scratch.path())
                     .entryList({QStringLiteral("Spiele*")}, QDir::AllEntries | QDir::System),
                 QStringList());
        const QString shownOdd = QFile::decodeName(odd);
        QVERIFY2(!QFileInfo::exists(shownOdd), qPrintable(shownOdd));
        if (dataFolder.isEmpty()) {
            QVERIFY2(messages.contains(QLatin1String("UTF-8")) && messages.contains(told),
                     qPrintable(messages + u'\n' + said));
            QVERIFY(!state.value("done").toBool());
        } else {
            QVERIFY2(state.value("done").toBool(), qPrintable(messages + u'\n' + said));
            QVERIFY2(messages.isEmpty(), qPrintable(messages));
            dataFolder.replace(QLatin1String("<s>"), scratch.path());
            QVERIFY2(QFileInfo(dataFolder + QStringLiteral("/Preferences")).isDir(),
                     qPrintable(dataFolder));
            // Each folder the start made of the path: the user's alone.
            for (QString folder = dataFolder;
                 folder != scratch.path() && folder != scratch.filePath(QStringLiteral("home"));
                 folder = QFileInfo(folder).absolutePath()) {
                struct stat info
                {
                };
                QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
                QVERIFY2((info.st_mode & 07777) == 0700, qPrintable(folder));
            }
        }
    }

    // An opened games-list file (a backup copy, say) is not read itself: the user's games list is
    // read again from its own file, after what was changed and not yet saved has been saved, and
    // the list and the game's page show what was read.
    void openedGamesListReadsTheListAgain()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        documents::startDocumentRoad(program.window.get(), program.window->parts().games, {},
                                     nullptr);
        mainwindow::GamesListWidget *games = program.window->parts().games;
        games->showList(mainwindow::UsersGamesList);
        const qint64 slot = core::kFirstUserGameSlot;
        QVERIFY(games->selectSlot(slot));
        const QString stored = slotAt(slot).GameTitle.toString();
        const QByteArray prepared = fileBytes(gamesList());
        const QString backup = QDir::homePath() + QStringLiteral("/Backup.MvGamesX64");
        putFile(backup, "not read");

        // A title typed and not saved yet is saved, not lost.
        editSlot(slot, [](GameSlot &g) { g.GameTitle = QStringLiteral("Typed meanwhile"); });
        QVERIFY(!App.GamesHasBeenSaved);
        QVERIFY(documents::openDocument(backup));
        QVERIFY(App.GamesHasBeenSaved);
        QVERIFY(fileBytes(gamesList()).contains("Typed meanwhile"));
        QCOMPARE(slotAt(slot).GameTitle, QStringLiteral("Typed meanwhile"));

        // The list put back by the user's backup tool is what the program shows now.
        putFile(gamesList(), prepared);
        QVERIFY(documents::openDocument(backup));
        QCOMPARE(slotAt(slot).GameTitle, stored);
        auto *list = program.window->findChild<QTableView *>(QStringLiteral("GametitleLb"));
        QVERIFY(list);
        const QModelIndex row = list->currentIndex();
        QCOMPARE(row.data(mainwindow::GamesListModel::SlotRole).toLongLong(), slot);
        QCOMPARE(row.siblingAtColumn(mainwindow::GamesListModel::TitleColumn).data().toString(),
                 stored);
        auto *title = program.window->findChild<QLineEdit *>(QStringLiteral("GameInfoField0"));
        QVERIFY(title);
        QCOMPARE(title->text(), stored);
        QCOMPARE(App.CurrentSelList, core::LeftBarList::UsersGames);
        QCOMPARE(fileBytes(gamesList()), prepared);
        documents::setDocumentDialogs({});
        documents::clearDocuments();
        QVERIFY(program.quitByCloseButton());
    }

    // The program as a child process: the system's termination request ends it with 0, keeping
    // what it had to write, also when it comes before the start's own save; a second copy hands
    // over to the first and ends with 0 without a word, touching nothing.
    void realProgram()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");
        const QString data = home.path() + QStringLiteral("/.local/share/")
            + QLatin1String(platform::BundleIdentifier);
        const QString lock = data + QLatin1Char('/') + startup::SingleInstance::lockFileName();
        const QString preferences = data + QStringLiteral("/Preferences/");
        const auto preferencesWritten = [&preferences] {
            return QFileInfo::exists(preferences + QLatin1String(data::Prefs80FileName))
                && QFileInfo::exists(preferences + QLatin1String(data::DOSbPrefs80FileName));
        };
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(MV_PROGRAM), {});
        QVERIFY(first.waitForStarted(-1));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 10000);
        // The start ends its writing with the preferences, once it has been quiet a while.
        QTRY_VERIFY_WITH_TIMEOUT(preferencesWritten(), 20000);
        const QStringList before = allFiles(data);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(MV_PROGRAM), {});
        QVERIFY(second.waitForStarted(-1));
        QVERIFY(second.waitForFinished(20000));
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0
                     && !said.contains("already running"),
                 said.constData());

        QCOMPARE(allFiles(data), before);
        QVERIFY2(mvtest::signalRunning(first, SIGTERM), first.readAllStandardError().constData());
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QStringList kept = before;
        kept.removeOne(lock);
        QCOMPARE(allFiles(data), kept);
        {
            // In a home of its own, ended as soon as it has started: the quit writes what the
            // start would have.
            QVERIFY(home.remove() && QDir().mkpath(home.path()));
            QProcess early;
            early.setProcessEnvironment(env);
            early.start(QStringLiteral(MV_PROGRAM), {});
            QVERIFY(early.waitForStarted(-1));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 10000);
            QVERIFY(mvtest::signalRunning(early, SIGTERM));
            QVERIFY(early.waitForFinished(10000));
            QCOMPARE(early.exitStatus(), QProcess::NormalExit);
            QCOMPARE(early.exitCode(), 0);
            QVERIFY(preferencesWritten());
            QVERIFY(!QFileInfo::exists(lock));
        }
    }

    // A copy killed left its lock, and its number came round again to a program that bears the
    // program's name: no copy runs, so the next start runs. It said "already running" and ended.
    void lockOfAKilledCopyWhoseNumberCameRoundAgain()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString bearer = scratch.filePath(QStringLiteral("morvalinth"));
        QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), bearer));
        QVERIFY(QFile::setPermissions(bearer, QFile::ReadOwner | QFile::ExeOwner));
        QProcess other;
        other.start(bearer, {QStringLiteral("60")});
        QVERIFY(other.waitForStarted(-1));
        const auto otherEnds = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished(5000);
        });
        const QString data = dataFolderIn(scratch);
        QVERIFY(QDir().mkpath(data));
        const QString lockFile = data + QLatin1Char('/') + startup::SingleInstance::lockFileName();
        mvtest::putFile(lockFile,
                        QByteArray::number(other.processId()) + "\nmorvalinth\n"
                            + QSysInfo::machineHostName().toUtf8() + "\n");

        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcess next;
        next.setStandardInputFile(QProcess::nullDevice());
        const auto nextEnds = qScopeGuard([&next] {
            next.kill();
            next.waitForFinished(5000);
        });
        QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        env.insert("MV_DRIVER_SCENARIO", "report");
        const QJsonObject state = startDrivenProgram(next, env, report);
        const QByteArray said = next.readAllStandardError();
        QVERIFY2(state.value("done").toBool() && next.state() == QProcess::Running,
                 said.constData());
        QVERIFY(
            mvtest::fileBytes(lockFile).startsWith(QByteArray::number(next.processId()) + '\n'));
        QVERIFY(mvtest::signalRunning(next, SIGTERM));
        QVERIFY(next.waitForFinished(10000));
        QCOMPARE(next.exitCode(), 0);
        QCOMPARE(other.state(), QProcess::Running);
    }

    // The real program's main window carries the program's icon, at every size it is drawn in,
    // for the task bar and the window switcher.
    void windowIconOfTheRealProgram()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        env.insert("MV_DRIVER_SCENARIO", "report");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MV_PROGRAM), {});
        QVERIFY(program.waitForStarted(-1));
        QJsonObject state;
        QTRY_VERIFY_WITH_TIMEOUT(
            (state = QJsonDocument::fromJson(fileBytesOrMissing(report)).object())
                .value("done")
                .toBool(),
            60000);
        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        QVERIFY(program.waitForFinished(10000));
        QList<int> sizes;
        for (const QJsonValue &size : state.value("iconSizes").toArray())
            sizes << size.toInt();
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, (QList<int> {16, 32, 48, 64, 128, 256}));
        const QImage shown = QImage::fromData(
            QByteArray::fromBase64(state.value("icon64").toString().toLatin1()), "PNG");
        const QImage drawn(QStringLiteral(MV_SOURCE_DIR "/resources/pictures/mvAppIcon64.png"));
        QVERIFY(!drawn.isNull());
        // As a window shows it: through a pixmap, which keeps its colours premultiplied.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 QPixmap::fromImage(drawn).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // --help and --version print and end with 0; an option the program does not know is told
    // on standard error and ends with 2. None of them starts the program, and none needs a
    // display: on a terminal without one they answer all the same. Qt's own options are no
    // unknown ones.
    void commandLineThatOnlyPrints_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("printed"); // on standard output
        QTest::addColumn<QByteArray>("told"); // on standard error
        QTest::addColumn<bool>("display");
        for (const bool display : {true, false}) {
            const char *where = display ? "" : ", no display";
            QTest::addRow("--help%s", where)
                << QStringList {"--help", "GAME.EXE"} << 0 << QByteArray("[documents...]")
                << QByteArray() << display;
            QTest::addRow("--version%s", where)
                << QStringList {"--version"} << 0
                << QByteArray("Morvalinth ") + QByteArray(startup::ProgramVersion) + '\n'
                << QByteArray() << display;
            QTest::addRow("unknown option%s", where)
                << QStringList {"GAME.EXE", "--bogus"} << 2 << QByteArray()
                << QByteArray("Unknown option 'bogus'") << display;
            QTest::addRow("dash name without --%s", where)
                << QStringList {"-setup.bat"} << 2 << QByteArray() << QByteArray("'setup.bat'")
                << display;
            QTest::addRow("Qt's own options before an unknown one%s", where)
                << QStringList {"-style",        "fusion",  "--reverse",
                                "-qwindowtitle", "A title", "--bogus"}
                << 2 << QByteArray() << QByteArray("Unknown option 'bogus'.\n") << display;
        }
    }

    void commandLineThatOnlyPrints()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, printed);
        QFETCH(QByteArray, told);
        QFETCH(bool, display);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (!display) {
            // Qt's own choice of platform, with nothing to show it on.
            for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QLatin1String(variable));
        }
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(MV_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QByteArray out = program.readAllStandardOutput();
        const QByteArray err = program.readAllStandardError();
        QVERIFY2(program.exitCode() == exitCode, err.constData());
        if (printed.endsWith('\n'))
            QCOMPARE(out, printed);
        else
            QVERIFY2(out.contains(printed), out.constData());
        // No platform was asked for a display.
        QVERIFY2(!err.contains("qt.qpa"), err.constData());
        if (told.isEmpty()) {
            QVERIFY2(!out.isEmpty(), err.constData());
        } else {
            QVERIFY(out.isEmpty());
            QVERIFY2(err.contains(told), err.constData());
        }
        // Nothing started: no data folder was made.
        QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/.local/share/")
                                   + QLatin1String(platform::BundleIdentifier)));
    }

    // Started where no display can be reached (a terminal over ssh, a session's display that has
    // ended): the program says so in its own words, in the system's language, and ends with 1,
    // before a thing is made. Before, Qt's start aborted the process, advising to reinstall the
    // program.
    void startWithoutADisplayItCanReachIsTold_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("waylandEnded"); // WAYLAND_DISPLAY names a compositor gone
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("told");
        // A display number no X server of this machine answers at.
        int free = 90;
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)))
            ++free;
        const QString ended = QStringLiteral(":%1").arg(free);
        const QString english = QStringLiteral("C.UTF-8");
        const QByteArray xEnded
            = QByteArray("the display \"") + ended.toUtf8() + "\" cannot be reached";
        const QByteArray waylandGone("/wayland-ended\" cannot be reached");
        QTest::newRow("none named") << QString() << false << QString() << english
                                    << QByteArray("no display is named to show it on");
        QTest::newRow("one that has ended") << ended << false << QString() << english << xEnded;
        QTest::newRow("none named, German")
            << QString() << false << QString() << QStringLiteral("de_DE.UTF-8")
            << QByteArray("Morvalinth kann sein Fenster nicht zeigen");
        // Qt tries the compositor, then the X server, then aborts with its advice to reinstall.
        QTest::newRow("a Wayland display that has ended")
            << QString() << true << QString() << english << waylandGone;
        QTest::newRow("a Wayland display and an X display that have ended")
            << ended << true << QString() << english << xEnded;
        // The platforms the user names are tried in turn, and only they.
        QTest::newRow("Wayland named, its compositor gone")
            << ended << true << QStringLiteral("wayland") << english << waylandGone;
        QTest::newRow("X named, its server ended")
            << ended << false << QStringLiteral("xcb") << english << xEnded;
        QTest::newRow("both named, both gone")
            << ended << true << QStringLiteral("wayland;xcb") << english << waylandGone;
    }
    void startWithoutADisplayItCanReachIsTold()
    {
        QFETCH(QString, display);
        QFETCH(bool, waylandEnded);
        QFETCH(QString, platform);
        QFETCH(QString, lang);
        QFETCH(QByteArray, told);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        for (const char *variable :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
              "XDG_DATA_HOME", "XDG_CONFIG_HOME", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QLatin1String(variable));
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        QVERIFY(nameEndedCompositorAndPlatform(env, home.path(), waylandEnded, platform));
        env.insert("LANG", lang);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(MV_PROGRAM), {QStringLiteral("GAME.EXE")});
        QVERIFY(program.waitForFinished(20000));
        const QByteArray err = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 1, err.constData());
        QVERIFY2(err.contains(told), err.constData());
        QVERIFY2(!err.contains("qt.qpa"), err.constData());
        QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/.local/share/")
                                   + QLatin1String(platform::BundleIdentifier)));
    }

    // The same look lets a display that answers be: an X server DISPLAY names, or Qt's `-display`
    // option with none in DISPLAY, or a Wayland compositor WAYLAND_DISPLAY names with no X server
    // at all (a Wayland desktop without Xwayland, its session's kind not told); the platform left
    // to Qt's choice, as on a desktop.
    void startOnADisplayThatAnswers_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("byOption");
        QTest::addColumn<bool>("waylandEnded"); // and WAYLAND_DISPLAY names a compositor gone
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
        QTest::newRow("named in DISPLAY") << false << false << false << QString();
        QTest::newRow("named by -display") << false << true << false << QString();
        QTest::newRow("named in WAYLAND_DISPLAY") << true << false << false << QString();
        // Qt goes on to the X server.
        QTest::newRow("named in DISPLAY, an ended Wayland display too")
            << false << false << true << QString();
        QTest::newRow("both platforms named, the Wayland display ended")
            << false << false << true << QStringLiteral("wayland;xcb");
        QTest::newRow("the Wayland platform named")
            << true << false << false << QStringLiteral("wayland");
    }
    void startOnADisplayThatAnswers()
    {
        QFETCH(bool, wayland);
        QFETCH(bool, byOption);
        QFETCH(bool, waylandEnded);
        QFETCH(QString, platform);
        if (const QString missing = DisplayToLose::missing(wayland); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = drivenProgramEnvironment(scratch.path(), scratch, report);
        DisplayToLose display;
        QVERIFY2(display.start(wayland, env), qPrintable(display.why()));
        for (const char *variable : {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QLatin1String(variable));
        QVERIFY(nameEndedCompositorAndPlatform(env, scratch.path(), waylandEnded, platform));
        QStringList arguments;
        if (byOption) {
            arguments << QStringLiteral("-display") << env.value(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("DISPLAY"));
        }
        env.insert("MV_DRIVER_SCENARIO", "report");
        QProcess program;
        const QJsonObject state
            = startDrivenProgram(program, env, report, QStringLiteral(MV_PROGRAM), arguments);
        QVERIFY2(state.value("done").toBool(), program.readAllStandardError().constData());
        QVERIFY(mvtest::signalRunning(program, SIGTERM));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
    }

    // The languages LANGUAGE lists are read as the C library's catalogues read them: not where the
    // language of messages is the C locale's, which asks for a program's own English texts
    // (`LC_ALL=C morvalinth`, as a user runs a program for a report in English, under a German
    // desktop's LANGUAGE). Before, LANGUAGE won over every one of them.
    void languageListReadAsTheSystemReadsIt_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("told");
        const QByteArray english("Unknown option 'bogus'");
        const QByteArray german("Unbekannte Option 'bogus'");
        QTest::newRow("LC_ALL=C") << QStringList {"LC_ALL=C", "LANG=de_DE.UTF-8", "LANGUAGE=de"}
                                  << english;
        QTest::newRow("LANG=POSIX") << QStringList {"LANG=POSIX", "LANGUAGE=de"} << english;
        QTest::newRow("LC_MESSAGES=C")
            << QStringList {"LC_MESSAGES=C", "LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << english;
        QTest::newRow("none named") << QStringList {"LANGUAGE=de"} << english;
        // C.UTF-8 is no C locale to the C library: its LANGUAGE counts.
        QTest::newRow("LANG=C.UTF-8") << QStringList {"LANG=C.UTF-8", "LANGUAGE=de"} << german;
        QTest::newRow("a list") << QStringList {"LANG=en_US.UTF-8", "LANGUAGE=fr:de:en"} << german;
    }
    void languageListReadAsTheSystemReadsIt()
    {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, told);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char *variable :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            env.remove(QLatin1String(variable));
        for (const QString &entry : environment)
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(MV_PROGRAM), {QStringLiteral("--bogus")});
        QVERIFY(program.waitForFinished(20000));
        const QByteArray err = program.readAllStandardError();
        QVERIFY2(err.contains(told), err.constData());
    }

    // On a German system the program answers in the German of the catalogue in its data folder,
    // loaded before the command line is read.
    void catalogueInTheDataFolderSpeaksFromTheStart()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.path() + QStringLiteral("/.local/share/")
            + QLatin1String(platform::BundleIdentifier);
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath()
                                + QStringLiteral("/morvalinth_de.qm"),
                            data + QStringLiteral("/morvalinth_de.qm")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");
        for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QLatin1String(variable));
        env.insert("LANG", "de_DE.UTF-8");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(MV_PROGRAM), {QStringLiteral("--bogus")});
        QVERIFY(program.waitForFinished(20000));
        const QByteArray err = program.readAllStandardError();
        QVERIFY2(err.contains("Siehe \"morvalinth --help\"."), err.constData());
    }

    // A German system (LANG alone, as a desktop session sets it) gets the program in German from
    // its first window, with Qt's own texts in German too (the system's folder dialog, the message
    // boxes' buttons), and a damaged games list restored from the copy of its German name.
    void germanSystemSpeaksGermanThroughout()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        const QProcessEnvironment env
            = systemLanguageEnvironment(scratch, report, QStringLiteral("de_DE.UTF-8"));
        // Only the copy of the German name is there.
        QVERIFY(breakListBesideCopy(env, scratch, report,
                                    QStringLiteral("Kopie von User's Games8.MvGamesX64")));

        const QJsonObject state = runDrivenProgram(env, report, "language");
        QVERIFY2(state.value("done").toBool(), qPrintable(state.value("error").toString()));
        const auto strings = [&state](const char *key) { return reportedTexts(state, key); };
        // The program's own texts.
        QVERIFY2(strings("menus").contains(QStringLiteral("&Datei")),
                 qPrintable(strings("menus").join(u',')));
        QVERIFY2(strings("toolbar").contains(QStringLiteral("Anzeige")),
                 qPrintable(strings("toolbar").join(u',')));
        // Qt's: the folder dialog's labels and buttons.
        const QStringList dialog = strings("folderDialog");
        QVERIFY2(dialog.contains(QStringLiteral("Abbrechen")), qPrintable(dialog.join(u',')));
        QVERIFY2(dialog.contains(QStringLiteral("Suchen in:")), qPrintable(dialog.join(u',')));
        // The restore from the copy, told in German, its message box's button Qt's German.
        const QString messages = strings("messages").join(u'\n');
        QVERIFY2(messages.contains(QStringLiteral("aus ihrer Sicherungskopie wiederhergestellt")),
                 qPrintable(messages));
        QVERIFY2(!strings("messageButtons").isEmpty()
                     && strings("messageButtons").first().remove(u'&') == QStringLiteral("OK"),
                 qPrintable(strings("messageButtons").join(u',')));
        QCOMPARE(strings("titlesShown").size(), 2);
        QVERIFY(!state.value("mirrored").toBool());
    }

    // A system in a language written from right to left, which the program has no catalogue of,
    // gets the program in English, laid out mirrored by Qt's own catalogue of the language as
    // every program of such a desktop is.
    void rightToLeftSystemMirrorsTheProgram_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("Hebrew") << QStringLiteral("he_IL.UTF-8");
        QTest::newRow("Arabic") << QStringLiteral("ar_EG.UTF-8");
    }
    void rightToLeftSystemMirrorsTheProgram()
    {
        QFETCH(QString, lang);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        const QJsonObject state = runDrivenProgram(systemLanguageEnvironment(scratch, report, lang),
                                                   report, "language");
        QVERIFY2(state.value("done").toBool(), qPrintable(state.value("error").toString()));
        QVERIFY(reportedTexts(state, "menus").contains(QStringLiteral("&File")));
        QVERIFY(state.value("mirrored").toBool());
    }

    // The program's own backup copy brings a damaged list back whichever language saved it: a
    // German start finds the copy an English one saved, and the other way round.
    void damagedListComesBackFromACopyOfEitherLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("copyName");
        QTest::addColumn<QString>("told");
        QTest::newRow("German start, English copy")
            << QStringLiteral("de_DE.UTF-8") << QStringLiteral("User's Games8 Copy.MvGamesX64")
            << QStringLiteral("aus ihrer Sicherungskopie wiederhergestellt");
        QTest::newRow("English start, German copy")
            << QStringLiteral("en_GB.UTF-8") << QStringLiteral("Kopie von User's Games8.MvGamesX64")
            << QStringLiteral("it has been restored from its backup copy");
    }

    void damagedListComesBackFromACopyOfEitherLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, copyName);
        QFETCH(QString, told);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        const QProcessEnvironment env = systemLanguageEnvironment(scratch, report, lang);
        QVERIFY(breakListBesideCopy(env, scratch, report, copyName));

        const QJsonObject state = runDrivenProgram(env, report, "message");
        QVERIFY2(state.value("done").toBool(), qPrintable(state.value("error").toString()));
        const QString messages = reportedTexts(state, "messages").join(u'\n');
        QVERIFY2(messages.contains(told), qPrintable(messages));
        QCOMPARE(reportedTexts(state, "titlesShown").size(), 2);
        // The restored list is saved, so the next start reads it as it is.
        const QJsonObject again = runDrivenProgram(env, report, "message");
        QVERIFY(reportedTexts(again, "messages").isEmpty());
        QCOMPARE(reportedTexts(again, "titlesShown").size(), 2);
    }

    // Where the copy of the program's own language is damaged too, the restore goes on to the
    // copy another language saved, and says which copy it took; where no copy reads whole, it says
    // that there are copies and where they lie, and leaves them all as they are.
    void restoreTriesEveryCopy_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<QStringList>("damaged");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<bool>("restored");
        const QString english = QStringLiteral("User's Games8 Copy.MvGamesX64");
        const QString german = QStringLiteral("Kopie von User's Games8.MvGamesX64");
        QTest::newRow("English start, own copy damaged")
            << QStringLiteral("en_GB.UTF-8") << QStringList {english, german}
            << QStringList {english}
            << QStringList {QStringLiteral("it has been restored from its backup copy"),
                            QStringLiteral("It has been restored from the copy"), german}
            << true;
        QTest::newRow("German start, own copy damaged")
            << QStringLiteral("de_DE.UTF-8") << QStringList {english, german}
            << QStringList {german}
            << QStringList {QStringLiteral("aus ihrer Sicherungskopie wiederhergestellt"),
                            QStringLiteral("aus der Kopie"), english}
            << true;
        QTest::newRow("English start, every copy damaged")
            << QStringLiteral("en_GB.UTF-8") << QStringList {english, german}
            << QStringList {english, german}
            << QStringList {QStringLiteral("none of its backup copies could be read whole"),
                            QStringLiteral("/Games List/") + english,
                            QStringLiteral("/Games List/") + german}
            << false;
        QTest::newRow("German start, every copy damaged")
            << QStringLiteral("de_DE.UTF-8") << QStringList {english, german}
            << QStringList {english, german}
            << QStringList {QStringLiteral("keine ihrer Sicherungskopien"),
                            QStringLiteral("/Games List/") + english,
                            QStringLiteral("/Games List/") + german}
            << false;
    }

    void restoreTriesEveryCopy()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, copies);
        QFETCH(QStringList, damaged);
        QFETCH(QStringList, told);
        QFETCH(bool, restored);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString report = scratch.filePath(QStringLiteral("report.json"));
        const QProcessEnvironment env = systemLanguageEnvironment(scratch, report, lang);
        QVERIFY(breakListBesideCopies(env, scratch, report, copies, damaged));
        const QString lists = dataFolderIn(scratch) + QStringLiteral("/Games List/");
        std::map<QString, QByteArray> before;
        for (const QString &name : copies)
            before[name] = fileBytesOrMissing(lists + name);

        const QJsonObject state = runDrivenProgram(env, report, "message");
        QVERIFY2(state.value("done").toBool(), qPrintable(state.value("error").toString()));
        const QString messages = reportedTexts(state, "messages").join(u'\n');
        for (const QString &part : told)
            QVERIFY2(messages.contains(part), qPrintable(messages));
        const QStringList titles = reportedTexts(state, "titlesShown");
        if (restored)
            QCOMPARE(titles.size(), 2);
        QCOMPARE(titles.contains(QStringLiteral("Prince of Persia")), restored);
        for (const QString &name : copies)
            QCOMPARE(fileBytesOrMissing(lists + name), before[name]);
    }

    // "--" ends the options: a second start with a batch file whose name begins with a dash
    // hands it to the copy that runs, which opens it.
    void dashNameAfterDoubleDashReachesTheRunningCopy()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/Dash game");
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/-setup.bat"), "@echo off\r\n"));
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        documents::startDocumentRoad(program.window.get(), program.window->parts().games, {},
                                     program.window->documentReceiver());
        // The batch file's question, answered with Cancel.
        QStringList asked;
        documents::DocumentDialogs dialogs = documents::documentDialogs();
        dialogs.askBatch
            = [&asked](const QString &name, bool, bool, std::function<void(int)> done) {
                  asked << name;
                  done(documents::BatchCancel);
              };
        documents::setDocumentDialogs(dialogs);
        QSignalSpy received(program.window->documentReceiver(),
                            &startup::DocumentReceiver::documentsReceived);

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QDir::homePath());
        // The data folder of this copy, which runs with the test locations.
        env.insert("XDG_DATA_HOME",
                   QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(folder);
        second.start(QStringLiteral(MV_PROGRAM),
                     {QStringLiteral("--"), QStringLiteral("-setup.bat")});
        QVERIFY(second.waitForStarted(-1));
        // This copy takes the document, and the second start ends.
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());
        QCOMPARE(received.at(0).at(0).toStringList(),
                 QStringList {folder + QStringLiteral("/-setup.bat")});
        QTRY_COMPARE_WITH_TIMEOUT(asked, QStringList {QStringLiteral("-setup.bat")}, 5000);
        documents::setDocumentDialogs({});
        documents::clearDocuments();
        QVERIFY(program.quitByCloseButton());
    }
};

int main(int argc, char **argv)
{
    TestProgram test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_program.moc"
