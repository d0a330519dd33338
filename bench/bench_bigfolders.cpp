// How fast the lists of a game folder that holds a hundred thousand files come: the programs the
// drive C page and the add-games wizard offer, the FILE_ID.DIZ the information window looks for,
// and the floppy and CD images the drive pages (and every run's guard) list. Each is asked on the
// window's thread, where a second would freeze the window. The folder holds the files a big game
// brings (100,000 data files), one program, one FILE_ID.DIZ, one floppy and one CD
// image.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "common/DiskImages.h"
#include "core/GameSlot.h"
#include "gamefiles/FileIdDiz.h"
#include "gamefiles/GameFolderFiles.h"
#include "mounting/ImageScan.h"

#include "BenchMain.h"

namespace {

constexpr int kDataFiles = 100000;

// The folder, made once for every benchmark of the program.
const QString &bigFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        for (int i = 0; i < kDataFiles; ++i) {
            QFile file(dir.filePath(QStringLiteral("F%1.DAT").arg(i, 6, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly))
                break;
        }
        for (const char *name : {"GAME.EXE", "FILE_ID.DIZ"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            if (file.open(QIODevice::WriteOnly))
                file.write("A GAME\r\n");
        }
        mvtest::makeFat12Floppy(dir.filePath(QStringLiteral("DISK1.IMG")), {{"GAME.EXE", "MZ"}});
        mvtest::makeIso9660(dir.filePath(QStringLiteral("GAME.ISO")), {{"GAME.EXE", "MZ"}});
    }
    static const QString path = dir.path();
    return path;
}

void BM_ProgramsOfBigFolder(benchmark::State &state)
{
    const QString &folder = bigFolder();
    for (auto _ : state) {
        if (gamefiles::programFiles(folder).size() != 1)
            state.SkipWithError("the program was not found");
    }
}
BENCHMARK(BM_ProgramsOfBigFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FileIdDizOfBigFolder(benchmark::State &state)
{
    GameSlot game;
    game.PathToGameFldr = bigFolder();
    game.Drivepathes[1] = bigFolder();
    for (auto _ : state) {
        if (gamefiles::findFileIdDiz(game).isEmpty())
            state.SkipWithError("FILE_ID.DIZ was not found");
    }
}
BENCHMARK(BM_FileIdDizOfBigFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

// Drive A (0) and drive D (3).
void BM_ImagesOfBigFolder(benchmark::State &state)
{
    const int drive = int(state.range(0));
    for (auto _ : state) {
        if (mounting::allImageFilesInFolder(bigFolder(), drive).size() != 1)
            state.SkipWithError("the image was not found");
    }
}
BENCHMARK(BM_ImagesOfBigFolder)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    return benchlib::runBenchmarks(argc, argv);
}
