// How fast the games list is read and written, for libraries of 1,000 and 10,000 games with every
// value set, against copying the same file in the same run: each figure is also given as a ratio to
// the copy ("x_copy"), so that it holds on any machine. The list is read at every start and written
// at every quit, so its speed is felt directly.
//
// The peak memory ("peak_MiB") is that of a process of its own which reads the list (and, for the
// write, writes it back), as /usr/bin/time -v would report it: this program started again with
// --peak-read or --peak-write and the file. It prints the peak, then the times of that first read
// and write of a fresh process in ms.
//
// To look closer: --write-list <games> <file> writes the list of a library of that size;
// --time-read, --time-write and --time-compose <file> <runs> print the median and best time of the
// read, of the write through QSaveFile and of composing the list alone (for perf or valgrind).
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/GameRecordLayout.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/TextLineReader.h"

#include "BenchLibrary.h"

namespace {

using benchlib::emptyLibrary;
using benchlib::fillLibrary;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The list file of a library of the given size, written once.
QString listFile(qint64 games)
{
    const QString path = scratch().filePath(QStringLiteral("games-%1.MvGamesX64").arg(games));
    if (!QFile::exists(path)) {
        fillLibrary(games);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(data::composeGamesList());
        resetApp();
    }
    return path;
}

// The list as quitting writes it: through QSaveFile, so that the old file is replaced only by a
// complete new one.
bool writeList(const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && data::writeGamesListTo(file) && file.commit();
}

// A plain copy of the file, block by block, as a copying tool does it without help from the file
// system.
bool copyFile(const QString &from, const QString &to)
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
            return true;
        if (out.write(block.data(), got) != got)
            return false;
    }
}

// The time of one copy of the file, in seconds.
double copySeconds(const QString &path)
{
    const QString to = scratch().filePath(QStringLiteral("copy.MvGamesX64"));
    QElapsedTimer timer;
    timer.start();
    copyFile(path, to);
    return double(timer.nsecsElapsed()) / 1e9;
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

// The peak memory of a process of its own that reads (and writes) the list, in MiB.
double peakMiB(const char *mode, const QString &path)
{
    QProcess child;
    child.start(programPath(), {QLatin1String(mode), path});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().split(' ').constFirst().toDouble();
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
    if (write && !data::readGamesListFile(path).ok())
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
                                : data::readGamesListFile(path).ok();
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

int runPeakChild(const QByteArray &mode, const QString &path)
{
    emptyLibrary();
    QElapsedTimer timer;
    timer.start();
    if (!data::readGamesListFile(path).ok())
        return 1;
    const double readMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    if (mode == "--peak-write" && !writeList(path + QStringLiteral(".written")))
        return 1;
    const double writeMs = double(timer.nsecsElapsed()) / 1e6;
    // The peak first; the times of this first read (and write) of a fresh process after it.
    std::printf("%.1f %.1f %.1f\n", double(peakKiBOfThisProcess()) / 1024.0, readMs, writeMs);
    return 0;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_CopyFile(benchmark::State &state)
{
    const QString path = listFile(state.range(0));
    const QString to = scratch().filePath(QStringLiteral("copy.MvGamesX64"));
    for (auto _ : state)
        copyFile(path, to);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["MiB"] = double(QFileInfo(path).size()) / (1 << 20);
    state.counters["lines"] = double(fileContents(path).count('\n'));
}

// The machine is shared and its speed changes from moment to moment: every read (or write) is
// paired with a copy of the file made just before it, and the ratio is that of the medians, so
// that both stand under the same load.
void BM_ReadGamesList(benchmark::State &state)
{
    const QString path = listFile(state.range(0));
    std::vector<double> reads;
    std::vector<double> copies;
    for (auto _ : state) {
        state.PauseTiming();
        emptyLibrary();
        copies.push_back(copySeconds(path));
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const data::GamesListReadResult result = data::readGamesListFile(path);
        reads.push_back(double(timer.nsecsElapsed()) / 1e9);
        if (!result.ok())
            state.SkipWithError("the list did not read");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["x_copy"] = median(reads) / median(copies);
    state.counters["peak_MiB"] = peakMiB("--peak-read", path);
}

void BM_WriteGamesList(benchmark::State &state)
{
    const QString path = listFile(state.range(0));
    emptyLibrary();
    if (!data::readGamesListFile(path).ok())
        state.SkipWithError("the list did not read");
    const QString written = scratch().filePath(QStringLiteral("written.MvGamesX64"));
    std::vector<double> writes;
    std::vector<double> copies;
    for (auto _ : state) {
        state.PauseTiming();
        copies.push_back(copySeconds(path));
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!writeList(written))
            state.SkipWithError("cannot write");
        writes.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    if (fileContents(written) != fileContents(path))
        state.SkipWithError("the list written back differs from the one read");
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["x_copy"] = median(writes) / median(copies);
    state.counters["peak_MiB"] = peakMiB("--peak-write", path);
}

} // namespace

BENCHMARK(BM_CopyFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGamesList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGamesList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    programPath() = QCoreApplication::applicationFilePath();
    // The list of a library of the given size, written to a file of its own to be looked at or
    // profiled: --write-list 10000 <file>.
    if (argc == 4 && qstrcmp(argv[1], "--write-list") == 0) {
        fillLibrary(QByteArray(argv[2]).toLongLong());
        QFile file(QString::fromLocal8Bit(argv[3]));
        return file.open(QIODevice::WriteOnly) && file.write(data::composeGamesList()) > 0 ? 0 : 1;
    }
    if (argc == 4
        && (qstrcmp(argv[1], "--time-read") == 0 || qstrcmp(argv[1], "--time-write") == 0
            || qstrcmp(argv[1], "--time-compose") == 0))
        return runTimes(argv[1], QString::fromLocal8Bit(argv[2]), std::max(1, atoi(argv[3])));
    if (argc == 3
        && (qstrcmp(argv[1], "--peak-read") == 0 || qstrcmp(argv[1], "--peak-write") == 0))
        return runPeakChild(argv[1], QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
