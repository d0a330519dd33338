// How fast the game information window reads a FILE_ID.DIZ whose lines are far longer than any
// description line: "Read from file 'FILE_ID.DIZ'" pressed on the description page until the rows
// show what it read, offscreen. A line of 400,000 characters and one of 2 MiB, each between two
// short lines; the window should answer within a tenth of a second, where a pause becomes visible.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "gamefiles/GameInfoDialog.h"

#include "WindowBenchMain.h"

namespace {

void BM_ReadLongFileIdDiz(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("FILE_ID.DIZ"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no FILE_ID.DIZ");
            return;
        }
        file.write("A GAME\r\n");
        file.write(QByteArray(state.range(0), 'x'));
        file.write("\r\nthe last line\r\n");
    }
    for (auto _ : state) {
        gamefiles::GameInfoDialog dialog(1, QStringLiteral("A game"), true, path);
        dialog.show();
        QApplication::processEvents();
        auto *read = dialog.findChild<QPushButton *>(QStringLiteral("ReadFileBtn"));
        auto *rows = dialog.findChild<QListWidget *>(QStringLiteral("GameDescrListbox"));
        if (!read || !rows) {
            state.SkipWithError("no button or rows");
            return;
        }
        read->click();
        QApplication::processEvents();
        if (rows->count() != 3)
            state.SkipWithError("the lines were not all read");
    }
}
BENCHMARK(BM_ReadLongFileIdDiz)
    ->Arg(400000)
    ->Arg(2 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return benchlib::runWindowBenchmarks(argc, argv);
}
