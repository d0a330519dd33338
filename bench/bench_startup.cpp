// The start of the program with a library of 10,000 games, from the first step of the start-up
// sequence to its last (the windows come after it), against reading the same games list alone:
// "x_read" is the start's time as a multiple of the read's. Every start begins from a fresh App,
// as a new process would, with the list file as it was first written; each is paired with a read
// of its own made just after it, and the ratio is that of the medians, so that both stand under
// the same load on a shared machine. "list_written" counts the starts that wrote the list.
//
// Everything is kept below a temporary home. The emulator is a stand-in on a search path of its
// own that answers the version query as Debian's DOSBox 0.74-3 does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/RepairState.h"
#include "emulator/EmulatorHooks.h"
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
    resetApp();
    data::resetRepairState();
    mounting::mountState() = mounting::MountState {};
    emulator::resetHooks();
    emulator::clearVersionQueryCache();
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
    platform::setApplicationFoldersForTesting(scratch().filePath(QStringLiteral("Applications")),
                                              scratch().filePath(QStringLiteral("UserApps")));
    platform::setOptionKeyForTesting(false);
    core::prepareDataFolders();
    App.PathToDosbox = makeEmulator();
    App.CurrentDOSbName = QStringLiteral("DOSBox");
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

void BM_StartupWithBigLibrary(benchmark::State &state)
{
    listBytes();
    std::vector<double> starts;
    std::vector<double> reads;
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetEverything();
        putListBack();
        const QDateTime listDate = QFileInfo(listPath()).lastModified();
        startup::installProgramHooks();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        const startup::StartupResult result = startup::runStartupSequence();
        starts.push_back(double(timer.nsecsElapsed()) / 1e9);

        state.PauseTiming();
        if (!result.games.list.ok() || App.NumberOfGames < core::kLastIncludedSlot + kGames)
            state.SkipWithError("the start did not read the list");
        if (QFileInfo(listPath()).lastModified() != listDate)
            ++written;
        // The read alone, into the slots as the start has them when it reads the list.
        benchlib::emptyLibrary();
        timer.restart();
        if (!data::readGamesListFile(listPath()).ok())
            state.SkipWithError("the list did not read");
        reads.push_back(double(timer.nsecsElapsed()) / 1e9);
        state.ResumeTiming();
    }
    state.counters["x_read"] = median(starts) / median(reads);
    state.counters["read_ms"] = median(reads) * 1e3;
    state.counters["list_written"] = written;
}

} // namespace

BENCHMARK(BM_StartupWithBigLibrary)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // A home of its own before anything asks where the data folder is.
    qputenv("HOME", scratch().filePath(QStringLiteral("home")).toLocal8Bit());
    QDir().mkpath(scratch().filePath(QStringLiteral("home")));
    qputenv("XDG_DATA_HOME", QByteArray());
    qputenv("XDG_CONFIG_HOME", QByteArray());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
