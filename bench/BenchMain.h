#pragma once

// The end of every benchmark program's main(): the benchmarks run as the command line asks.

#include <benchmark/benchmark.h>

namespace benchlib {

// Runs the benchmarks the command line names (every one where it names none). 0 once they have
// run, 1 where the line holds an argument neither Qt nor Google Benchmark took.
inline int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchlib
