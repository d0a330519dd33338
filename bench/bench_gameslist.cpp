// What the games list costs a user: the first read of a fresh process (every start pays it), the
// write at quitting, the save soon after a change while the program runs (the pause it causes),
// and the process as a whole, for libraries of 1,000 and 10,000 games with every
// value set, once with the setting words that recur from game to game ("current") and once with
// every text a game's own ("unique"), as a library of real games has few repeats.
//
// Every measured read is that of a new process: this program started again with --peak-read or
// --peak-write and the list, so that nothing a process keeps for its whole life makes a read
// cheaper. Each process is paired with a `cp` process of the same file (in the page cache, over the
// copy before it on a settled disk) started just before it, several rounds in turn, and the ratios
// are those of the medians, so that both stand under the same load on a shared machine ("load" is
// the machine's load at the end):
//   read_x_cp        the process that reads the list, from its start to its end, as a multiple of
//                    `cp` (goal for 10,000 games: at most 3);
//   read_write_x_cp  the process that reads the list and writes it back (goal: at most 5);
//   write_x_durable  the write alone, through SaveFile, as a multiple of a durable copy of the
//                    file (copied and flushed to the disk with fsync) made by a process of this
//                    program just after it (goal: at most 2);
//   peak_x_file      the peak memory of the process that reads and writes, as a multiple of the
//                    file's size (goal: at most 2).
// A process that writes starts with the disk settled, so that its sync waits for its own bytes
// alone. "floor_x_cp" is what read_write_x_cp would be if the write took no longer than the durable
// copy: the process that reads plus the durable copy, as a multiple of `cp`. Where it is above 5,
// the disk alone keeps read_write_x_cp from its goal. A ratio above its goal is printed as not
// held, and the benchmark ends with 1. The processes end as the program ends, without freeing the
// games.
//
// --peak-read and --peak-write <file> print the peak in MiB, then the times of the read and of the
// write in ms; --durable-copy <file> the time of the durable copy in ms. To look closer:
// --write-list [--unique] <games> <file> writes the list of a library of that size; --time-read,
// --time-write and --time-compose <file> <runs> print the median and best time of the read, of the
// write through SaveFile and of composing the list alone (for perf or valgrind).
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/SaveFile.h"
#include "data/ArraySizing.h"
#include "data/GameRecordLayout.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/TextLineReader.h"
#include "startup/AutoSave.h"

#include "BenchGoals.h"
#include "BenchLibrary.h"
#include "BenchMain.h"

namespace {

using benchlib::emptyLibrary;
using benchlib::fillLibrary;
using benchlib::goalMissed;
using benchlib::holdGoal;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The list file of a library of the given size, written once.
QString listFile(qint64 games, bool uniqueTexts)
{
    const QString path = scratch().filePath(QStringLiteral("games-%1-%2.MvGamesX64")
                                                .arg(games)
                                                .arg(uniqueTexts ? "unique" : "current"));
    if (!QFile::exists(path)) {
        fillLibrary(games, uniqueTexts);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(data::composeGamesList());
        resetAppForTesting();
    }
    return path;
}

// The list as quitting writes it: through the program's own SaveFile, so that the old file is
// replaced only by a complete new one that has reached the disk.
bool writeList(const QString &path)
{
    core::SaveFile file(path);
    return file.open() && data::writeGamesListTo(file) && file.commit().ok();
}

// A plain copy of the file, block by block, as a copying tool does it without help from the file
// system; durable, it is flushed to the disk before it counts as made.
bool copyFile(const QString &from, const QString &to, bool durable)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::vector<char> block(1 << 20);
    for (;;) {
        const qint64 got = in.read(block.data(), qint64(block.size()));
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(block.data(), got) != got)
            return false;
    }
    return out.flush() && (!durable || ::fsync(out.handle()) == 0);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QString &programPath()
{
    static QString path;
    return path;
}

// Puts on the disk what earlier processes left to be written, and gives back the blocks of the
// files they replaced, before a measured process starts. A sync of the file commits the file
// system's journal, and that commit carries out whatever is pending, for every file: after a `cp`
// over an earlier copy of the list, the write back took some 40 % longer than after a `cp` into a
// new file.
void settleDisk()
{
    ::sync();
}

// The wall time of a process from its start to its end, in seconds, and what it printed; a
// negative time when it failed.
struct ProcessRun
{
    double seconds = -1;
    QByteArray output;
};

ProcessRun runProcess(const QString &program, const QStringList &arguments)
{
    ProcessRun run;
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.output = child.readAllStandardOutput();
    return run;
}

double machineLoad()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    return loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().split(' ').constFirst().toDouble()
                                             : -1;
}

qint64 peakKiBOfThisProcess()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

// Reads (or reads once and writes) the list `runs` times and prints the median and the best time
// of the read or the write alone, in ms: a quick look while working on them.
// The processor time of this process so far, user and system, in ms.
double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A device that takes every byte and keeps none: the list composed without the file.
class NullDevice : public QIODevice
{
protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override { return size; }
};

int runTimes(const QByteArray &mode, const QString &path, int runs)
{
    const bool compose = mode == "--time-compose";
    const bool write = mode == "--time-write" || compose;
    emptyLibrary();
    if (write && !data::commitGamesList(data::readGamesListFile(path)).ok())
        return 1;
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int i = 0; i < runs; ++i) {
        if (!write) {
            emptyLibrary();
#if defined(__GLIBC__)
            // Every read starts from memory given back, as in a fresh process.
            malloc_trim(0);
#endif
        }
        QElapsedTimer timer;
        const double cpuBefore = cpuMs();
        timer.start();
        NullDevice nowhere;
        nowhere.open(QIODevice::WriteOnly);
        const bool ok = compose ? data::writeGamesListTo(nowhere)
            : write             ? writeList(path + QStringLiteral(".written"))
                                : data::commitGamesList(data::readGamesListFile(path)).ok();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpuTimes.push_back(cpuMs() - cpuBefore);
        if (!ok)
            return 1;
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    std::printf("median %.1f ms, best %.1f ms; processor median %.1f ms, best %.1f ms\n",
                times[times.size() / 2], times.front(), cpuTimes[cpuTimes.size() / 2],
                cpuTimes.front());
    return 0;
}

// The durable copy of the list in a process of its own, over the copy made before it as the
// program's write replaces the list before it (giving back the cached pages of the file replaced
// is a part of either): prints its time in ms.
int runDurableCopy(const QString &path)
{
    settleDisk();
    QElapsedTimer copying;
    copying.start();
    if (!copyFile(path, path + QStringLiteral(".durable"), true))
        return 1;
    std::printf("%.1f\n", double(copying.nsecsElapsed()) / 1e6);
    return 0;
}

int runPeakChild(const QByteArray &mode, const QString &path)
{
    const bool write = mode == "--peak-write";
    emptyLibrary();
    QElapsedTimer timer;
    timer.start();
    if (!data::commitGamesList(data::readGamesListFile(path)).ok())
        return 1;
    const double readMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    if (write && !writeList(path + QStringLiteral(".written")))
        return 1;
    const double writeMs = double(timer.nsecsElapsed()) / 1e6;
    // The peak first; the times of this first read (and write) of a fresh process after it.
    std::printf("%.1f %.1f %.1f\n", double(peakKiBOfThisProcess()) / 1024.0, readMs, writeMs);
    // As the program ends: the games are not freed one by one.
    std::fflush(nullptr);
    std::_Exit(0);
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The `cp` a process is paired with: over the copy made before it, on a settled disk, as the
// program's write replaces a list long on the disk. Replacing a file gives back its blocks, which
// on a disk mounted with `discard` waits for the disk to drop them. A `cp` over a copy made just
// before, whose blocks the system had not given out yet, took a quarter less time here, and one
// into a new file less than half.
double copyOverSettledCopy(const QString &path, const QString &copy)
{
    settleDisk();
    return runProcess(QStringLiteral("/bin/cp"), {path, copy}).seconds;
}

// The machine is shared and its speed changes from moment to moment: every process is paired with
// a `cp` process of the same file started just before it, and the ratios are those of the medians,
// so that both stand under the same load.
void BM_FirstReadAndWrite(benchmark::State &state)
{
    const bool uniqueTexts = state.range(1) != 0;
    const QString path = listFile(state.range(0), uniqueTexts);
    const QString copy = scratch().filePath(QStringLiteral("copy.MvGamesX64"));
    const QString written = path + QStringLiteral(".written");
    QFile::remove(written);
    std::vector<double> cpForReads, cpForWrites, reads, writes, durables, readProcesses,
        writeProcesses;
    double peak = 0;
    auto childTimes = [&](const ProcessRun &run) {
        const QList<QByteArray> fields = run.output.trimmed().split(' ');
        if (run.seconds < 0 || fields.size() != 3) {
            state.SkipWithError("the list did not read or write in a process of its own");
            return QList<double> {0, 0, 0};
        }
        QList<double> values;
        for (const QByteArray &field : fields)
            values.push_back(field.toDouble());
        return values;
    };
    for (auto _ : state) {
        // A start: the read alone.
        cpForReads.push_back(copyOverSettledCopy(path, copy));
        const ProcessRun start = runProcess(programPath(), {QStringLiteral("--peak-read"), path});
        const QList<double> readTimes = childTimes(start);
        reads.push_back(readTimes[1] / 1e3);
        readProcesses.push_back(start.seconds);
        state.SetIterationTime(start.seconds);
        // A start and a quit that saves: the read, then the write.
        cpForWrites.push_back(copyOverSettledCopy(path, copy));
        settleDisk();
        const ProcessRun both = runProcess(programPath(), {QStringLiteral("--peak-write"), path});
        const QList<double> bothTimes = childTimes(both);
        writes.push_back(bothTimes[2] / 1e3);
        // The write alone, against a durable copy made by a process of its own just after it.
        const ProcessRun durable
            = runProcess(programPath(), {QStringLiteral("--durable-copy"), path});
        durables.push_back(durable.output.trimmed().toDouble() / 1e3);
        writeProcesses.push_back(both.seconds);
        peak = std::max({peak, readTimes[0], bothTimes[0]});
    }
    if (fileContents(written) != fileContents(path))
        state.SkipWithError("the list written back differs from the one read");
    const double fileMiB = double(QFileInfo(path).size()) / (1 << 20);
    state.counters["file_MiB"] = fileMiB;
    state.counters["cp_ms"] = median(cpForReads) * 1e3;
    state.counters["read_ms"] = median(reads) * 1e3;
    state.counters["read_process_ms"] = median(readProcesses) * 1e3;
    state.counters["write_ms"] = median(writes) * 1e3;
    state.counters["durable_copy_ms"] = median(durables) * 1e3;
    state.counters["peak_MiB"] = peak;
    state.counters["load"] = machineLoad();
    // The goals are those of a big library; a small one's processes are mostly their start.
    const bool big = state.range(0) >= 10000;
    const double unbounded = std::numeric_limits<double>::infinity();
    const QByteArray what = QByteArray::number(state.range(0)) + " games"
        + (state.range(1) ? " (unique)" : "") + ": ";
    holdGoal(state, "read_x_cp", median(readProcesses) / median(cpForReads), big ? 3 : unbounded,
             what.constData());
    state.counters["floor_x_cp"] = (median(readProcesses) + median(durables)) / median(cpForWrites);
    holdGoal(state, "read_write_x_cp", median(writeProcesses) / median(cpForWrites),
             big ? 5 : unbounded, what.constData());
    holdGoal(state, "write_x_durable", median(writes) / median(durables), big ? 2 : unbounded,
             what.constData());
    holdGoal(state, "peak_x_file", peak / fileMiB, big ? 2 : unbounded, what.constData());
}

// The save while the program runs, soon after a change: the time the window cannot answer while
// it runs, for one changed game in a library of the given size. "pause_ms" is the median of what
// the window waits for (the preferences compared, the games list composed and handed to its
// writing thread); "on_disk_ms" the time until the list is written through SaveFile, on the disk
// and in the old file's place, in a data folder on the disk of the temporary folder;
// "compose_ms" the list composed alone; "list_MiB" what is written.
void BM_SaveWhileRunning(benchmark::State &state)
{
    const qint64 games = state.range(0);
    fillLibrary(games, true);
    App.PathToAppSupport.clear();
    if (!core::prepareDataFolders()) {
        state.SkipWithError("no data folder");
        return;
    }
    startup::AutoSave save;
    save.saveNow();
    save.finishWriting();
    std::vector<double> pauses, composes, writes;
    qint64 edit = 0;
    for (auto _ : state) {
        const qint64 slot = core::kFirstUserGameSlot + (edit++ % games);
        editSlot(slot, [edit](GameSlot &g) {
            g.GameDescription[0] = QStringLiteral("A description typed anew %1").arg(edit);
        });
        QElapsedTimer composing;
        composing.start();
        benchmark::DoNotOptimize(data::composeGamesList());
        composes.push_back(double(composing.nsecsElapsed()) / 1e6);
        QElapsedTimer timer;
        timer.start();
        const QList<startup::SaveFailure> failures = save.saveNow();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        int written = 0;
        const QMetaObject::Connection counting
            = QObject::connect(&save, &startup::AutoSave::saveRanForTesting,
                               [&written](const QList<startup::SaveFailure> &failed) {
                                   written += failed.isEmpty() ? 1 : 100;
                               });
        save.finishWriting();
        writes.push_back(double(timer.nsecsElapsed()) / 1e6);
        QObject::disconnect(counting);
        if (!failures.isEmpty() || !App.GamesHasBeenSaved || written != 1) {
            state.SkipWithError("the save failed");
            break;
        }
        pauses.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["pause_ms"] = median(pauses);
    state.counters["compose_ms"] = median(composes);
    state.counters["on_disk_ms"] = median(writes);
    state.counters["list_MiB"] = double(QFileInfo(data::gamesListFolder() + u'/'
                                                  + QString::fromUtf16(data::kGamesListFileName))
                                            .size())
        / (1 << 20);
    state.counters["load"] = machineLoad();
    resetAppForTesting();
}

} // namespace

BENCHMARK(BM_SaveWhileRunning)
    ->ArgNames({"games"})
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FirstReadAndWrite)
    ->ArgNames({"games", "unique"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The saves while running write a data folder: one of test locations in a home of its own.
    qputenv("HOME", scratch().filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QByteArray());
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    programPath() = QCoreApplication::applicationFilePath();
    // The list of a library of the given size, written to a file of its own to be looked at or
    // profiled: --write-list [--unique] 10000 <file>.
    if ((argc == 4 || argc == 5) && qstrcmp(argv[1], "--write-list") == 0) {
        const bool uniqueTexts = argc == 5 && qstrcmp(argv[2], "--unique") == 0;
        if (argc == 5 && !uniqueTexts)
            return 2;
        fillLibrary(QByteArray(argv[argc - 2]).toLongLong(), uniqueTexts);
        QFile file(QString::fromLocal8Bit(argv[argc - 1]));
        return file.open(QIODevice::WriteOnly) && file.write(data::composeGamesList()) > 0 ? 0 : 1;
    }
    if (argc == 4
        && (qstrcmp(argv[1], "--time-read") == 0 || qstrcmp(argv[1], "--time-write") == 0
            || qstrcmp(argv[1], "--time-compose") == 0))
        return runTimes(argv[1], QString::fromLocal8Bit(argv[2]), std::max(1, atoi(argv[3])));
    if (argc == 3 && qstrcmp(argv[1], "--durable-copy") == 0)
        return runDurableCopy(QString::fromLocal8Bit(argv[2]));
    if (argc == 3
        && (qstrcmp(argv[1], "--peak-read") == 0 || qstrcmp(argv[1], "--peak-write") == 0))
        return runPeakChild(argv[1], QString::fromLocal8Bit(argv[2]));
    if (const int refused = benchlib::runBenchmarks(argc, argv))
        return refused;
    return goalMissed() ? 1 : 0;
}
