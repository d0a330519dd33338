// The start of the program with a library of 10,000 games, from the first step of the start-up
// sequence to its last (the windows come after it), against the first read of the same games list:
// "x_read" is the start's time as a multiple of the read's. Each start and each read is a process
// of its own, as a user's start is, with the list file as it was first written; each start is
// paired with a read made just after it, and the ratio is that of the medians, so that both stand
// under the same load on a shared machine. "list_written" counts the starts that wrote the list.
//
// The same process then quits with nothing changed and ends as the program does: "quit_ms" runs
// from the start of the quit sequence to the end of the whole process, as the process that started
// it sees the end; "quit_wrote_list" counts quits that wrote the list.
//
// Everything is kept below a temporary home. The emulator is a stand-in on a search path of its
// own that answers the version query as Debian's DOSBox 0.74-3 does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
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
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/RepairState.h"
#include "emulator/VersionQuery.h"
#include "mounting/MountState.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "platform/SpecialFolders.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupSequence.h"

#include "BenchLibrary.h"

namespace {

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

// The start of a fresh process, then its quit with nothing changed: prints the start's time in ms,
// the steady clock's time when the quit began and whether the quit wrote the list, and ends the
// process as the program ends it after a quit.
int runStartAndQuit()
{
    forgetEverything();
    startup::installProgramHooks();
    QElapsedTimer timer;
    timer.start();
    const startup::StartupResult result = startup::runStartupSequence();
    const double startMs = double(timer.nsecsElapsed()) / 1e6;
    if (!result.games.list.ok() || App.NumberOfGames < core::kLastIncludedSlot + kGames)
        return 1;
    const double quitBegan = steadyMs();
    const startup::QuitOutcome quit = startup::runQuitSequence();
    if (!quit.quit || !quit.failures.isEmpty())
        return 1;
    std::printf("%.1f %.3f %d\n", startMs, quitBegan, quit.gamesListWritten ? 1 : 0);
    startup::endProcessAfterQuit(0);
    // An emulator still running: the ordinary end.
    return 0;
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
    return 0;
}

void BM_StartupWithBigLibrary(benchmark::State &state)
{
    listBytes();
    std::vector<double> starts;
    std::vector<double> reads;
    std::vector<double> quits;
    int written = 0;
    int quitWrote = 0;
    for (auto _ : state) {
        putListBack();
        const QDateTime listDate = QFileInfo(listPath()).lastModified();
        double ended = 0;
        const QList<double> start = childFigures({QStringLiteral("--start-and-quit")}, &ended);
        const QList<double> read = childFigures({QStringLiteral("--first-read")});
        if (start.size() != 3 || read.size() != 1) {
            state.SkipWithError("the start or the read failed");
            break;
        }
        starts.push_back(start[0] / 1e3);
        quits.push_back((ended - start[1]) / 1e3);
        quitWrote += int(start[2]);
        reads.push_back(read[0] / 1e3);
        state.SetIterationTime(start[0] / 1e3);
        if (QFileInfo(listPath()).lastModified() != listDate)
            ++written;
    }
    state.counters["x_read"] = median(starts) / median(reads);
    state.counters["read_ms"] = median(reads) * 1e3;
    state.counters["quit_ms"] = median(quits) * 1e3;
    state.counters["list_written"] = written;
    state.counters["quit_wrote_list"] = quitWrote;
}

} // namespace

BENCHMARK(BM_StartupWithBigLibrary)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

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
    QCoreApplication app(argc, argv);
    programPath() = QCoreApplication::applicationFilePath();
    if (child) {
        platform::setApplicationFoldersForTesting(qEnvironmentVariable("MV_BENCH_APPLICATIONS"),
                                                  qEnvironmentVariable("MV_BENCH_USER_APPS"));
        platform::setOptionKeyForTesting(false);
        return qstrcmp(argv[1], "--start-and-quit") == 0 ? runStartAndQuit() : runFirstRead();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
