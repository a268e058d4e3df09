// How long each day's answers take: NAME/Answer and NAME/FollowUp for every
// day in the table, so that --benchmark_filter=NAME times one day.
#include <benchmark/benchmark.h>

#include <string>

#include "days.hpp"

namespace {

template <std::string (Day::*operation)() const>
void timeOperation(benchmark::State& state, const Day* day) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        std::string answer = (day->*operation)();
        benchmark::DoNotOptimize(answer.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [name, day, answerFor, followUpFor] : days::table) {
        const std::string prefix(name);
        benchmark::RegisterBenchmark((prefix + "/Answer").c_str(), timeOperation<&Day::Answer>,
                                     &day);
        benchmark::RegisterBenchmark((prefix + "/FollowUp").c_str(), timeOperation<&Day::FollowUp>,
                                     &day);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
