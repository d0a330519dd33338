// How long a run's end takes to put its capture where the user keeps captures, when that folder
// lies on another disk (a USB disk, a network share): a rename across disks copies the bytes. A
// video DOSBox records runs to hundreds of MB. The run's home lies in the program's data folder;
// the captures folder here is on the memory disk (/dev/shm), another file system than the home's
// where that is at hand, else on the same one (and the number then says so in its name).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "emulator/RunOutputs.h"

namespace {

constexpr qint64 kCaptureBytes = qint64(300) << 20;

// Writes a capture of kCaptureBytes of bytes that are not all zero (a file with holes copies in
// no time on some systems).
bool writeCapture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) & 0xff);
    for (qint64 written = 0; written < kCaptureBytes; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return file.flush();
}

void BM_CaptureOntoAnotherDisk(benchmark::State &state)
{
    QTemporaryDir homes(QDir::currentPath() + QStringLiteral("/bench-runoutputs-XXXXXX"));
    const QString otherDisk = QStringLiteral("/dev/shm");
    QTemporaryDir captures(QFileInfo(otherDisk).isDir()
                               ? otherDisk + QStringLiteral("/mv-XXXXXX")
                               : homes.path() + QStringLiteral("/c-XXXXXX"));
    if (!homes.isValid() || !captures.isValid()) {
        state.SkipWithError("no folders for the fixture");
        return;
    }
    if (QStorageInfo(homes.path()).device() == QStorageInfo(captures.path()).device())
        state.SetLabel("same disk");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString home = homes.filePath(QStringLiteral("run-%1").arg(++round));
        const emulator::RunOutput output {captures.path(), home + QStringLiteral("/.outputs/0")};
        if (!emulator::prepareRunOutputs(home, {output})
            || !writeCapture(output.own + QStringLiteral("/game_000.avi"))) {
            state.SkipWithError("the capture could not be made");
            return;
        }
        state.ResumeTiming();
        if (emulator::deliverRunOutputs(home).isEmpty())
            state.SkipWithError("nothing was delivered");
        state.PauseTiming();
        for (const QString &name : QDir(captures.path()).entryList(QDir::Files))
            QFile::remove(captures.filePath(name));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kCaptureBytes);
}
BENCHMARK(BM_CaptureOntoAnotherDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
