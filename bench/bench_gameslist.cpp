// How fast the games list is read and written, for libraries of 1,000 and 10,000 games, against
// reading the same file's lines with nothing done to them. The list is read at every start and
// written at every quit, so its speed is felt directly.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/TextLineReader.h"

namespace {

// A game as the program sets one up: a folder as drive C, a few description and AUTOEXEC lines,
// the usual settings.
void fillGame(GameSlot &g, qint64 n)
{
    const QString t = QString::number(n);
    g.ProfilShortname = QStringLiteral("GAME") + t;
    g.GameTitle = QStringLiteral("A game with a title of some length ") + t;
    g.DrivesMntType[1] = 1;
    g.Drivepathes[1] = QStringLiteral("~/DOS Games/Game ") + t;
    g.Drivelabels[1] = QStringLiteral("GAME");
    g.MntMinPath = g.Drivepathes[1] + QStringLiteral("/GAME");
    g.Mntnumber = 1;
    g.Mntpath[0] = QStringLiteral("GAME");
    g.Mntpnt1 = g.Drivepathes[1];
    g.Mntpnt2 = QStringLiteral("GAME");
    g.ImgBoot = QStringLiteral("n");
    for (int d = 0; d < 6; ++d)
        g.ImgMntType[d] = QStringLiteral("file");
    g.Scalertype = QStringLiteral("normal2x");
    g.Fullresolution = QStringLiteral("original");
    g.Fensterresolution = QStringLiteral("original");
    g.machinetype = QStringLiteral("svga_s3");
    g.VMemSize = -1;
    g.VMemDelay = -1;
    g.SdlOutput = QStringLiteral("opengl");
    g.CpuCore = QStringLiteral("auto");
    g.CpuCyclType = QStringLiteral("auto");
    g.cpucycling = 3;
    g.MaxCpuCycles = 100;
    g.cycleup = 10;
    g.cycledown = 20;
    g.Priority = {QStringLiteral("higher"), QStringLiteral("normal")};
    g.CpuType = QStringLiteral("auto");
    g.Memsize = 16;
    g.MemEmsStr = QStringLiteral("true");
    g.MemVar = {true, true, true};
    g.MidiMpu401 = QStringLiteral("intelligent");
    g.MidiDevice = QStringLiteral("default");
    g.SndBase = QStringLiteral("220");
    g.SndCard = QStringLiteral("sb16");
    g.SndDMA = 1;
    g.SndHDMA = 5;
    g.Sndirq = 7;
    g.gusbase = QStringLiteral("240");
    g.gusrate = 44100;
    g.Ultradir = QStringLiteral("C:/ULTRASND");
    g.MixerRate = 44100;
    g.MixerLeftCrnt.fill(100);
    g.MixerRightCrnt.fill(100);
    g.MixerBuffersize = 1024;
    g.MixerPrebuffer = 20;
    g.OplRate = 44100;
    g.OplEmu = QStringLiteral("default");
    g.OplMode = QStringLiteral("auto");
    g.PCSpeakerStr = QStringLiteral("true");
    g.pcrate = 44100;
    g.tandysound = QStringLiteral("auto");
    g.tandyrate = 44100;
    g.kbdlayout = QStringLiteral("USA (Standard)");
    g.KbdCodpageString = QStringLiteral("437");
    g.Joysticktype = QStringLiteral("auto");
    g.MouseSensH = 100;
    g.MouseSensV = 100;
    g.GameGenre = n % 15;
    g.GameDeveloper = QStringLiteral("Some Developer");
    g.GamePublisher = QStringLiteral("Some Publisher");
    g.GameYear = QStringLiteral("1993");
    g.GameDescrCount = 3;
    for (int i = 0; i < 3; ++i)
        g.GameDescription[i]
            = QStringLiteral("A line of the game's description, number ") + QString::number(i);
    g.PathToGameFldr = g.MntMinPath;
    g.Gamefolder = QStringLiteral("GAME");
    g.GameExefile = QStringLiteral("GAME.EXE");
    for (int p = 0; p < 5; ++p)
        g.Netserial[p] = QStringLiteral("disabled");
    g.NicBase = QStringLiteral("300");
    g.Autoexec[0] = QStringLiteral("@echo off");
    g.Autoexec[1] = QStringLiteral("GAME.EXE");
    g.MountRamdiskAsDrive = QStringLiteral("R");
    g.DrivesLttrSysFiles = QStringLiteral("Z");
    g.DosVerMajor = QStringLiteral("5");
    g.DosVerMinor = QStringLiteral("0");
    g.DosVerBug = QStringLiteral("0");
}

void fillLibrary(qint64 games)
{
    resetApp();
    App.NumberOfGames = core::kLastIncludedSlot + games;
    data::growForNumberOfGames();
    for (qint64 s = 1; s <= core::kLastIncludedSlot; ++s)
        slotAt(s).GameTitle = QStringLiteral("Built-in");
    for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s)
        fillGame(slotAt(s), s);
}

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
    }
    return path;
}

qint64 readLinesBare(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    data::TextLineReader in(&file);
    QByteArrayView line;
    qint64 lines = 0;
    while (in.next(line))
        ++lines;
    return lines;
}

double secondsPerRun(const std::function<void()> &run, int runs)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        run();
    return double(timer.nsecsElapsed()) / 1e9 / runs;
}

void BM_ReadLinesBare(benchmark::State &state)
{
    const QString path = listFile(state.range(0));
    const qint64 size = QFileInfo(path).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(readLinesBare(path));
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_ReadGamesList(benchmark::State &state)
{
    const QString path = listFile(state.range(0));
    const qint64 size = QFileInfo(path).size();
    resetApp();
    data::sizeGameSlots();
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const data::GamesListReadResult result = data::readGamesListFile(path);
        seconds += double(timer.nsecsElapsed()) / 1e9;
        if (!result.ok())
            state.SkipWithError("the list did not read");
    }
    state.SetBytesProcessed(state.iterations() * size);
    const double bare = secondsPerRun([&] { readLinesBare(path); }, 5);
    state.counters["times_bare"] = seconds / double(state.iterations()) / bare;
}

void BM_WriteGamesList(benchmark::State &state)
{
    fillLibrary(state.range(0));
    const QString path = scratch().filePath(QStringLiteral("written.MvGamesX64"));
    qint64 bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write");
        const QByteArray content = data::composeGamesList();
        file.write(content);
        file.commit();
        seconds += double(timer.nsecsElapsed()) / 1e9;
        bytes += content.size();
    }
    state.SetBytesProcessed(bytes);
    const double bare = secondsPerRun([&] { readLinesBare(path); }, 5);
    state.counters["times_bare"] = seconds / double(state.iterations()) / bare;
}

} // namespace

BENCHMARK(BM_ReadLinesBare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGamesList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGamesList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
