#pragma once

// How long a day's part takes, taken one way wherever a day is timed
// (tools/solve, tools/days-table, days_bench), and shown as a person reads
// it.

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "runner/attempt.hpp"

namespace timing {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// How long the timing of one part may take, unless one call takes longer.
// The copies of the tools that the tests run, which read no time they
// print, are built with a shorter one: TARNWICK_TIMING_BUDGET, in seconds.
#ifndef TARNWICK_TIMING_BUDGET
#define TARNWICK_TIMING_BUDGET 0.1
#endif
constexpr Seconds budget{TARNWICK_TIMING_BUDGET};
// How long a batch of calls must take before it stops growing.
constexpr Seconds batchLength{1e-3};

// A part's first call: its answer, or what it threw, and how long it took.
struct FirstCall {
    Attempt given;
    Seconds took{};
};

// Each function reads the time from `TimeSource` (a steady clock, or a
// stand-in that a test moves on by hand).
template <typename TimeSource = Clock, typename Part>
FirstCall firstCall(const Part& part) {
    const typename TimeSource::time_point start = TimeSource::now();
    Attempt given = attempt(part);
    return {std::move(given), TimeSource::now() - start};
}

// How long one call of `part` takes, given how long its first call took.
// Calls go in batches between two reads of the clock, each batch twice the
// last until one takes a millisecond, so that the clock's own cost (tens of
// nanoseconds) does not show, until the budget is spent, the first call
// included. A part that took the whole budget in its first call is not
// called again, and is timed by that call.
template <typename TimeSource = Clock, typename Part>
Seconds eachCall(const Part& part, Seconds first) {
    Seconds spent = first;
    long calls = 1;
    // Where each answer's size goes, so that no call can be left out.
    volatile std::size_t sink = 0;
    (void)sink;
    for (long batch = 1; spent < budget;) {
        const typename TimeSource::time_point start = TimeSource::now();
        for (long call = 0; call < batch; ++call) sink = part().size();
        const Seconds took = TimeSource::now() - start;
        spent += took;
        calls += batch;
        if (took < batchLength) batch *= 2;
    }
    return spent / static_cast<double>(calls);
}

// A time as a person reads it: 850 ns, 12.3 µs, 4.5 ms, 2.01 s. The unit
// is picked after rounding, so that 999.96 µs shows as 1.0 ms, never as
// 1000.0 µs.
inline std::string readable(Seconds time) {
    const double seconds = time.count();
    char text[32];
    if (std::round(seconds * 1e9) < 1000) {
        std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    } else if (std::round(seconds * 1e7) < 10000) {
        std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    } else if (std::round(seconds * 1e4) < 10000) {
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    }
    return text;
}

}  // namespace timing
