// What the shared helpers cost against what a day would write by hand:
// shared::ints over 10 MiB of numbers among words and punctuation, against
// a hand-written std::from_chars loop (the floor) and the std::istringstream
// and std::stoll splitting a user writes; and how many allocations
// shared::lines and shared::Grid make of a 140 by 140 puzzle.
// bench/parse_costs.sh runs it.
//
// Usage: parse_costs time            the three ways timed, and their ratios
//        parse_costs run WAY         one way once, for callgrind: none
//                                    (making the text only), ints, floor,
//                                    streams
//        parse_costs allocations     what lines and Grid allocate
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shared/grid.hpp"
#include "shared/ints.hpp"
#include "shared/lines.hpp"
#include "timing/timing.hpp"

namespace {

std::size_t allocations = 0;
std::size_t allocatedBytes = 0;

// 10 MiB of lines such as "move 12 from -3 to 45, x=-120,y=7; done", the
// same on every run.
std::string numbersAmongWords() {
    std::string text;
    text.reserve((10U << 20U) + 100);
    unsigned state = 12345;
    const auto next = [&] {
        state = state * 1103515245U + 12345U;
        return static_cast<int>((state >> 8U) % 20000U) - 10000;
    };
    while (text.size() < (10U << 20U)) {
        text += "move " + std::to_string(next()) + " from " + std::to_string(next()) + " to " +
                std::to_string(next()) + ", x=" + std::to_string(next()) +
                ",y=" + std::to_string(next()) + "; done\n";
    }
    return text;
}

// The floor: what a day would write by hand for the same numbers.
std::vector<long long> fromCharsLoop(std::string_view text) {
    std::vector<long long> found;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at < '0' || *at > '9') {
            ++at;
            continue;
        }
        const char* start = at != text.data() && at[-1] == '-' ? at - 1 : at;
        long long value = 0;
        at = std::from_chars(start, end, value).ptr;
        found.push_back(value);
    }
    return found;
}

// What a user writes by hand with streams: each word, and each run of
// digits in it with its sign, through std::stoll.
std::vector<long long> streamSplitting(std::string_view text) {
    std::vector<long long> found;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        for (std::size_t at = word.find_first_of("0123456789"); at != std::string::npos;) {
            const std::size_t start = at > 0 && word[at - 1] == '-' ? at - 1 : at;
            const std::size_t end = word.find_first_not_of("0123456789", at);
            found.push_back(std::stoll(word.substr(start, end - start)));
            at = end == std::string::npos ? end : word.find_first_of("0123456789", end);
        }
    }
    return found;
}

long long sum(const std::vector<long long>& numbers) {
    long long total = 0;
    for (const long long number : numbers) total += number;
    return total;
}

int timeThem() {
    const std::string text = numbersAmongWords();
    const auto each = [&](auto parse) {
        const auto part = [&] { return std::to_string(sum(parse(std::string_view(text)))); };
        const timing::FirstCall first = timing::firstCall(part);
        return timing::eachCall(part, first.took);
    };
    const timing::Seconds ints =
        each([](std::string_view t) { return shared::ints<long long>(t); });
    const timing::Seconds floor = each(fromCharsLoop);
    const timing::Seconds streams = each(streamSplitting);
    std::printf("10 MiB: shared::ints %s, from_chars loop %s, streams %s\n",
                timing::readable(ints).c_str(), timing::readable(floor).c_str(),
                timing::readable(streams).c_str());
    std::printf("shared::ints / from_chars loop: %.2fx; streams / shared::ints: %.2fx\n",
                ints / floor, streams / ints);
    return 0;
}

int runOnce(std::string_view way) {
    const std::string text = numbersAmongWords();
    long long total = 0;
    if (way == "ints") {
        total = sum(shared::ints<long long>(text));
    } else if (way == "floor") {
        total = sum(fromCharsLoop(text));
    } else if (way == "streams") {
        total = sum(streamSplitting(text));
    } else if (way != "none") {
        std::fprintf(stderr, "parse_costs: no way %.*s\n", static_cast<int>(way.size()),
                     way.data());
        return 1;
    }
    std::printf("%lld\n", total);
    return 0;
}

int countAllocations() {
    std::string puzzle;
    for (int row = 0; row < 140; ++row) puzzle += std::string(140, '.') + "\n";
    const auto counted = [](const char* what, auto make) {
        allocations = 0;
        allocatedBytes = 0;
        const auto made = make();
        std::printf("%s: %zu allocation(s), %zu bytes, for a text of %d bytes\n", what, allocations,
                    allocatedBytes, 140 * 141);
        (void)made;
    };
    counted("shared::lines, 140 by 140", [&] { return shared::lines(puzzle); });
    counted("shared::Grid, 140 by 140", [&] { return shared::Grid(puzzle); });
    return 0;
}

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    allocatedBytes += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "time") return timeThem();
    if (args.size() == 2 && args[0] == "run") return runOnce(args[1]);
    if (args.size() == 1 && args[0] == "allocations") return countAllocations();
    std::fprintf(stderr, "usage: parse_costs time | run none|ints|floor|streams | allocations\n");
    return 1;
}
