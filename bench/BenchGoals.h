#pragma once

// The goals a benchmark holds its ratios to: each ratio is kept as a counter, and one over its
// goal is printed as NOT HELD and makes the benchmark end with 1.

#include <cstdio>

#include <benchmark/benchmark.h>

namespace benchlib {

// Whether a goal was not held in this run.
inline bool &goalMissed()
{
    static bool missed = false;
    return missed;
}

// `what` names the case the ratio was measured on, as the line should say it ("10000 games: ").
inline void holdGoal(benchmark::State &state, const char *ratio, double value, double goal,
                     const char *what = "")
{
    state.counters[ratio] = value;
    if (value > goal) {
        std::fprintf(stderr, "NOT HELD: %s%s is %.2f, goal at most %.2f\n", what, ratio, value,
                     goal);
        goalMissed() = true;
    }
}

} // namespace benchlib
