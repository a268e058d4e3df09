// Quoting speed on day names near the longest argument the kernel passes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "text/quote.hpp"

namespace {

constexpr std::size_t nameSize = 120000;

std::string repeatedUpTo(const std::string& piece, std::size_t size) {
    std::string text;
    while (text.size() + piece.size() <= size) text += piece;
    return text;
}

void quote(benchmark::State& state, const std::string& name) {
    // The program writes each name into fresh storage of the largest
    // quoted size; the storage is made once here, to time the quoting.
    const auto storage = std::make_unique_for_overwrite<char[]>(text::quotedSizeLimit(name.size()));
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        char* end = text::writeQuoted(storage.get(), name);
        benchmark::DoNotOptimize(end);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(name.size()));
}

void PrintableAscii(benchmark::State& state) {
    quote(state, repeatedUpTo("abcdefghijklmnopqrstuvwxyz0123456789 -", nameSize));
}

// a, U+00E9, U+4E2D, U+1F600, a tab and U+200D: one to four bytes, escapes.
void MixedWithEscapes(benchmark::State& state) {
    quote(state, repeatedUpTo("a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\t\xe2\x80\x8d", nameSize));
}

void IllFormed(benchmark::State& state) {
    quote(state, repeatedUpTo("\xff\xc0\xaf\xed\xa0\x80", nameSize));
}

}  // namespace

BENCHMARK(PrintableAscii);
BENCHMARK(MixedWithEscapes);
BENCHMARK(IllFormed);
