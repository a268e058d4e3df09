// How long each day's answers take: NAME/Answer and NAME/FollowUp for every
// day in the table, so that --benchmark_filter=NAME times one day. Each is
// timed as tools/solve and tools/days-table time it, in one measurement of
// its own batches of calls, so that the three agree, and on the large
// stack that they give a part (runner/large_stack.hpp). A day that fails
// is told of on standard error, and the exit status is then 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "runner/days.hpp"
#include "runner/large_stack.hpp"
#include "runner/timing/timing.hpp"

namespace {

bool aDayFailed = false;

using Operation = std::string (Day::*)() const;

void timePart(benchmark::State& state, std::string_view day, std::string_view part,
              Operation operation, const Day* solution) {
    const auto call = [&] { return (solution->*operation)(); };
    const timing::FirstCall first = timing::firstCall(call);
    if (!first.given.answer) {
        std::fputs(failureLine("days_bench", day, part, first.given.failure).c_str(), stderr);
        aDayFailed = true;
        state.SkipWithError(first.given.failure.c_str());
        return;
    }
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        state.SetIterationTime(timing::eachCall(call, first.took).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const days::NamedDay& entry : days::registry) {
        const std::string prefix(entry.name);
        const std::string_view name = entry.name;
        const Day* day = &entry.day;
        benchmark::RegisterBenchmark(
            (prefix + "/Answer").c_str(),
            [=](benchmark::State& state) { timePart(state, name, "answer", &Day::Answer, day); })
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark((prefix + "/FollowUp").c_str(),
                                     [=](benchmark::State& state) {
                                         timePart(state, name, "follow-up", &Day::FollowUp, day);
                                     })
            ->UseManualTime()
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    try {
        onLargeStack([] { return benchmark::RunSpecifiedBenchmarks(); });
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "days_bench: %s\n", failure.what());
        return 1;
    }
    benchmark::Shutdown();
    return aDayFailed ? 1 : 0;
}
