// How fast stored paths are turned into full paths and back: done for every drive of every game
// when a list is loaded, saved or run.
#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();
