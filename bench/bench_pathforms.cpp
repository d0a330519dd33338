// How fast stored paths are turned into full paths and back: done for every drive of every game
// when a list is loaded, saved or run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/PathForms.h"

static void BM_ExpandShorten(benchmark::State &state)
{
    const QString home = QStringLiteral("/home/player");
    const QString stored = QStringLiteral("~/DOS Games/Commander Keen 4/KEEN4E.EXE");
    for (auto _ : state) {
        const QString full = platform::expandHome(stored, home);
        benchmark::DoNotOptimize(platform::shortenHome(full, home));
    }
}
BENCHMARK(BM_ExpandShorten);

// A stored path to the host's, as every use of a game's folder takes it: an ASCII one is never
// looked at on the disk, one with an accented letter once (it is there), and one the disk spells
// in the other form of that letter is found by reading its folder.
static void BM_FullHostPath(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString composed = QStringLiteral("Spiele f\u00fcr DOS");
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    QDir(dir.path()).mkpath(QStringLiteral("DOS Games/Keen"));
    QDir(dir.path()).mkpath(composed + QStringLiteral("/Keen"));
    for (int i = 0; i < 50; ++i)
        QDir(dir.path()).mkpath(QStringLiteral("Other %1").arg(i));
    const QString stored[] = {QStringLiteral("~/DOS Games/Keen"),
                              QStringLiteral("~/") + composed + QStringLiteral("/Keen"),
                              QStringLiteral("~/") + decomposed + QStringLiteral("/Keen")};
    const QString &path = stored[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::fullHostPath(path, dir.path()));
}
BENCHMARK(BM_FullHostPath)->ArgName("ascii_accented_otherform")->DenseRange(0, 2);

BENCHMARK_MAIN();
