// The start of the program with a library of 10,000 games, as a user starts it: a fresh process of
// the program's own main window, from the moment it is started until the main window has been
// painted, against the first read of the same games list in a fresh process of its own, from its
// start to its end ("x_read", goal at most 1.2). Each start is paired with a read made just after
// it, and the ratio is that of the medians, so that both stand under the same load on a shared
// machine; "load" is the machine's load when the benchmark ended. "list_written" counts the starts
// that wrote the list (none should). A ratio above its goal is printed as not held and makes the
// benchmark end with 1.
//
// Beside the times as the user waits, the CPU time the start took up to its first paint: of the
// window's thread ("window_cpu_ms", from the moment the process began, its loading included) and of
// the whole process ("process_cpu_ms", the reading's thread and the others too). A busy machine
// stretches the waits far more than these, so they show the window's own work shrink or grow where
// the times as waited for cannot.
//
// The same process then quits with nothing changed and ends as the program does: "quit_ms" runs
// from the start of the quit sequence to the end of the whole process, as the process that started
// it sees the end; "quit_wrote_list" counts quits that wrote the list.
//
// Run back to back ("idle_s" 0), each start and each read draw the memory the one before freed,
// which the system has at hand. A user starts the program after the computer has done other things
// for a while, when a virtual machine may have handed its free memory back to its host and must be
// given it again: with "idle_s" 3 the machine stands idle for three seconds before each start and
// each read, and the goal holds there too.
//
// Everything is kept below a temporary home. The emulator is a stand-in on a search path of its
// own that answers the version query as Debian's DOSBox 0.74-3 does. The window is painted on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/Translations.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReadAhead.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/RepairState.h"
#include "emulator/VersionQuery.h"
#include "mainwindow/MainWindow.h"
#include "mounting/MountState.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "platform/SpecialFolders.h"
#include "startup/ShutdownSequence.h"
#include "startup/SingleInstance.h"
#include "startup/StartupSequence.h"
#include "ui/AccessibleNames.h"
#include "ui/FocusFrameStyle.h"
#include "ui/FontsAhead.h"
#include "ui/LaidOutBeforeDrawn.h"
#include "ui/Pictures.h"
#include "ui/WheelOverControls.h"

#include "BenchGoals.h"
#include "BenchLibrary.h"
#include "BenchMain.h"

namespace {

using benchlib::goalMissed;
using benchlib::holdGoal;

constexpr qint64 kGames = 10000;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString listPath()
{
    return data::gamesListFolder() + u'/' + QString::fromUtf16(data::kGamesListFileName);
}

// Everything the program keeps in memory, forgotten as when it quits.
void forgetEverything()
{
    resetAppForTesting();
    data::resetRepairStateForTesting();
    emulator::clearVersionQueryCacheForTesting();
    startup::resetStartupHooks();
    startup::resetQuitHooks();
}

// The stand-in emulator: prints what Debian's DOSBox prints when asked for its version.
QString makeEmulator()
{
    const QString bin = scratch().filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString path = bin + QStringLiteral("/dosbox");
    QFile script(path);
    if (script.open(QIODevice::WriteOnly)) {
        script.write("#!/bin/sh\nprintf '%s\\n' '' 'DOSBox version 0.74-3, copyright 2002-2019 "
                     "DOSBox Team.' ''\n");
        script.close();
    }
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", bin.toLocal8Bit());
    return path;
}

// The library, once: the preferences with the stand-in chosen, and the list of 10,000 games. The
// list's bytes are kept to put it back before every start.
QByteArray &listBytes()
{
    static QByteArray bytes;
    if (!bytes.isEmpty())
        return bytes;
    forgetEverything();
    qputenv("MV_BENCH_APPLICATIONS",
            scratch().filePath(QStringLiteral("Applications")).toLocal8Bit());
    qputenv("MV_BENCH_USER_APPS", scratch().filePath(QStringLiteral("UserApps")).toLocal8Bit());
    platform::setApplicationFoldersForTesting(qEnvironmentVariable("MV_BENCH_APPLICATIONS"),
                                              qEnvironmentVariable("MV_BENCH_USER_APPS"));
    platform::setOptionKeyForTesting(false);
    core::prepareDataFolders();
    // The preferences are saved with the standard profile, which needs the slots.
    benchlib::emptyLibrary();
    App.PathToDosbox = makeEmulator();
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    data::savePreferences();
    benchlib::fillLibrary(kGames);
    bytes = data::composeGamesList();
    forgetEverything();
    return bytes;
}

void putListBack()
{
    QFile file(listPath());
    if (QFileInfo(listPath()).size() != listBytes().size() && file.open(QIODevice::WriteOnly))
        file.write(listBytes());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The CPU time `clock` counts (a thread's or the process's) in ms.
double cpuMs(clockid_t clock)
{
    timespec spent {};
    clock_gettime(clock, &spent);
    return double(spent.tv_sec) * 1e3 + double(spent.tv_nsec) / 1e6;
}

// The system's steady clock in ms, the same in every process of the machine.
double steadyMs()
{
    return double(std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count())
        / 1e3;
}

QString &programPath()
{
    static QString path;
    return path;
}

// A process of this program run with `arguments`: the numbers it printed, none when it failed.
// `endedMs` gets the steady clock's time when the process was seen to end.
QList<double> childFigures(const QStringList &arguments, double *endedMs = nullptr)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(programPath(), arguments);
    const bool finished = child.waitForFinished(120000);
    if (endedMs)
        *endedMs = steadyMs();
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    QList<double> figures;
    for (const QByteArray &field : child.readAllStandardOutput().trimmed().split(' '))
        figures.push_back(field.toDouble());
    return figures;
}

double machineLoad()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    return loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().split(' ').constFirst().toDouble()
                                             : -1;
}

// Sees the main window's first paint through, then prints the steady clock's time, the time the
// quit began, whether the list was written, and the CPU time of the window's thread and of the
// process up to the paint, and quits as the user does.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A picture of the window drawn while it is hidden is not what the user sees.
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen
            && m_window->isVisible()) {
            m_seen = true;
            // Once this paint is done, when the picture has gone to the screen: before the work
            // that was queued while the window was shown, which comes after it.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        painted();
        return true;
    }

private:
    void painted()
    {
        const double paintedAt = steadyMs();
        const double windowCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double processCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double quitBegan = steadyMs();
        const startup::QuitOutcome quit = startup::runQuitSequence();
        if (!quit.quit || !quit.failures.isEmpty())
            std::_Exit(1);
        std::printf("%.3f %.3f %d %.3f %.3f\n", paintedAt, quitBegan, quit.gamesListWritten ? 1 : 0,
                    windowCpu, processCpu);
        startup::endProcessAfterQuit(0);
        std::_Exit(0);
    }

    QWidget *m_window;
    bool m_seen = false;
};

// The program's start in a fresh process, up to its main window painted, then its quit with
// nothing changed, ended as the program ends after a quit.
int runStartAndQuit(QApplication &app)
{
    forgetEverything();
    // As the program's own start sets up its texts, its style, its controls' names and its hooks
    // before the window.
    const QLocale system = QLocale::system();
    core::installQtTranslation(core::installTranslation(system, core::translationFolders()),
                               system);
    ui::nameControlsByTheirCaptions();
    ui::useFocusFrameStyle();
    ui::letTheWheelScrollPastControls();
    ui::layOutBeforeEachFirstDrawing();
    startup::installProgramHooks();
    data::letReadAheadReadRecords(App.KeyboardLayoutNames);
    QApplication::setWindowIcon(ui::programIcon());
    startup::SingleInstance::acquireAhead();
    MainWindow window;
    FirstPaint firstPaint(&window);
    if (window.startProgram() != MainWindow::StartOutcome::Started
        || App.NumberOfGames < core::kLastIncludedSlot + kGames)
        return 1;
    return app.exec() == 0 ? 0 : 1;
}

// The first read of the list in a fresh process, into the slots as the start has them when it
// reads the list: prints its time in ms.
int runFirstRead()
{
    benchlib::emptyLibrary();
    QElapsedTimer timer;
    timer.start();
    if (!data::commitGamesList(data::readGamesListFile(listPath())).ok())
        return 1;
    std::printf("%.1f\n", double(timer.nsecsElapsed()) / 1e6);
    // The program never frees its games when it ends.
    std::fflush(nullptr);
    std::_Exit(0);
}

void BM_StartupWithBigLibrary(benchmark::State &state)
{
    listBytes();
    std::vector<double> starts;
    std::vector<double> reads;
    std::vector<double> quits;
    std::vector<double> windowCpu;
    std::vector<double> processCpu;
    int written = 0;
    int quitWrote = 0;
    const std::chrono::seconds idle(state.range(0));
    for (auto _ : state) {
        putListBack();
        const QDateTime listDate = QFileInfo(listPath()).lastModified();
        double ended = 0;
        std::this_thread::sleep_for(idle);
        const double startBegan = steadyMs();
        const QList<double> start = childFigures({QStringLiteral("--start-and-quit")}, &ended);
        std::this_thread::sleep_for(idle);
        const double readBegan = steadyMs();
        double readEnded = 0;
        const QList<double> read = childFigures({QStringLiteral("--first-read")}, &readEnded);
        if (start.size() != 5 || read.size() != 1) {
            state.SkipWithError("the start or the read failed");
            break;
        }
        starts.push_back((start[0] - startBegan) / 1e3);
        quits.push_back((ended - start[1]) / 1e3);
        quitWrote += int(start[2]);
        windowCpu.push_back(start[3]);
        processCpu.push_back(start[4]);
        reads.push_back((readEnded - readBegan) / 1e3);
        state.SetIterationTime(starts.back());
        if (QFileInfo(listPath()).lastModified() != listDate)
            ++written;
    }
    const QByteArray what = "idle " + QByteArray::number(state.range(0)) + " s: ";
    holdGoal(state, "x_read", median(starts) / median(reads), 1.2, what.constData());
    state.counters["start_ms"] = median(starts) * 1e3;
    state.counters["read_ms"] = median(reads) * 1e3;
    state.counters["quit_ms"] = median(quits) * 1e3;
    state.counters["window_cpu_ms"] = median(windowCpu);
    state.counters["process_cpu_ms"] = median(processCpu);
    state.counters["list_written"] = written;
    state.counters["quit_wrote_list"] = quitWrote;
    state.counters["load"] = machineLoad();
}

} // namespace

BENCHMARK(BM_StartupWithBigLibrary)
    ->ArgName("idle_s")
    ->Arg(0)
    ->Arg(3)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The processes of the measured starts and reads are this program again, in the home and on
    // the search path of the one that started them.
    const bool child = argc == 2
        && (qstrcmp(argv[1], "--start-and-quit") == 0 || qstrcmp(argv[1], "--first-read") == 0);
    if (!child) {
        // A home of its own before anything asks where the data folder is.
        qputenv("HOME", scratch().filePath(QStringLiteral("home")).toLocal8Bit());
        QDir().mkpath(scratch().filePath(QStringLiteral("home")));
        qputenv("XDG_DATA_HOME", QByteArray());
        qputenv("XDG_CONFIG_HOME", QByteArray());
    }
    QStandardPaths::setTestModeEnabled(true);
    if (child && qstrcmp(argv[1], "--start-and-quit") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // As the program reads its list ahead before it makes its application, and reads its
        // pictures and looks its fonts up once it is made.
        data::readGamesListAheadOfItsNames();
        QApplication app(argc, argv);
        const ui::PicturesReadAhead picturesAhead;
        const ui::FontsLookedUpAhead fontsAhead;
        QApplication::setQuitOnLastWindowClosed(false);
        platform::setApplicationFoldersForTesting(qEnvironmentVariable("MV_BENCH_APPLICATIONS"),
                                                  qEnvironmentVariable("MV_BENCH_USER_APPS"));
        platform::setOptionKeyForTesting(false);
        return runStartAndQuit(app);
    }
    QCoreApplication app(argc, argv);
    programPath() = QCoreApplication::applicationFilePath();
    if (child) {
        platform::setApplicationFoldersForTesting(qEnvironmentVariable("MV_BENCH_APPLICATIONS"),
                                                  qEnvironmentVariable("MV_BENCH_USER_APPS"));
        platform::setOptionKeyForTesting(false);
        return runFirstRead();
    }
    if (const int refused = benchlib::runBenchmarks(argc, argv))
        return refused;
    return goalMissed() ? 1 : 0;
}
