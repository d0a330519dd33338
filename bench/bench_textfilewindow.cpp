// How long the text viewer takes to show a game's readme that is far longer than any readme: 50 MB
// of 80-column lines, as a game that ships its whole manual, or a log, as README.TXT. The viewer
// reads only the first part of a file that long; the window's thread shows it, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "windows/TextFileWindow.h"

#include "WindowBenchMain.h"

namespace {

void BM_ShowLongReadme(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("README.TXT"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no README.TXT");
            return;
        }
        const QByteArray line = QByteArray(78, 'x') + "\r\n";
        QByteArray block;
        for (int i = 0; i < 1024; ++i)
            block += line;
        for (qint64 written = 0; written < state.range(0); written += block.size())
            file.write(block);
    }
    for (auto _ : state) {
        windows::TextFileWindow window;
        if (!window.showFile(path))
            state.SkipWithError("the readme was not shown");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowLongReadme)->Arg(qint64(50) << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return benchlib::runWindowBenchmarks(argc, argv);
}
