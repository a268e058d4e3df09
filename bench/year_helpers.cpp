// What the year's helpers cost against the loop a day would write by hand
// for the same work, on the same data:
// - shared::gcdOf over pairs of 64-bit numbers, and shared::lcmOf over
//   lists of cycle lengths, against Euclid's division loop written plainly
//   (and lcm as a / gcd * b with it);
// - shared::inGroups<4> of 4,000,000 numbers, against a loop that pushes
//   each four into a reserved vector;
// - shared::words and shared::split on ',' of about 8 MiB of text, against
//   a loop over the characters that cuts at spaces and line feeds, or at
//   each comma.
// Each way's least time over several rounds, the ways taking turns, and
// its ratio to the hand-written one. bench/year_helpers.sh runs it.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "shared/in_groups.hpp"
#include "shared/number_theory.hpp"
#include "shared/pieces.hpp"

namespace {

// The same numbers on every run.
struct Random {
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    std::uint64_t next() {
        state ^= state << 13U;
        state ^= state >> 7U;
        state ^= state << 17U;
        return state;
    }
};

long long euclid(long long a, long long b) {
    while (b != 0) {
        const long long rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

struct Pair {
    long long a;
    long long b;
};

// Pairs with a common factor of a few bits, as puzzles' numbers have.
std::vector<Pair> gcdPairs() {
    Random random;
    std::vector<Pair> pairs(1'000'000);
    for (Pair& pair : pairs) {
        const auto factor = static_cast<long long>(random.next() % 1000U + 1U);
        pair.a = static_cast<long long>(random.next() >> 24U) * factor;
        pair.b = static_cast<long long>(random.next() >> 24U) * factor;
    }
    return pairs;
}

long long gcdByEuclid(const std::vector<Pair>& pairs) {
    long long total = 0;
    for (const Pair& pair : pairs) total += euclid(pair.a, pair.b);
    return total;
}

long long gcdByHelper(const std::vector<Pair>& pairs) {
    long long total = 0;
    for (const Pair& pair : pairs) total += shared::gcdOf({pair.a, pair.b});
    return total;
}

// Six cycle lengths a list, each a prime below 300 times one shared factor,
// as the lengths of the walks of a map's ghosts are.
std::vector<std::array<long long, 6>> cycleLengths() {
    std::vector<long long> primes;
    for (long long n = 100; n < 300; ++n) {
        bool prime = true;
        for (long long d = 2; d * d <= n; ++d) prime = prime && n % d != 0;
        if (prime) primes.push_back(n);
    }
    Random random;
    std::vector<std::array<long long, 6>> lists(200'000);
    for (auto& list : lists) {
        const auto shared = static_cast<long long>(random.next() % 500U + 1U);
        for (long long& length : list) {
            length = primes[static_cast<std::size_t>(random.next() % primes.size())] * shared;
        }
    }
    return lists;
}

long long lcmByEuclid(const std::vector<std::array<long long, 6>>& lists) {
    long long total = 0;
    for (const auto& list : lists) {
        long long multiple = 1;
        for (const long long length : list) {
            // No length is 0, so neither is a gcd.
            // NOLINTNEXTLINE(clang-analyzer-core.DivideZero)
            multiple = multiple / euclid(multiple, length) * length;
        }
        total += multiple;
    }
    return total;
}

long long lcmByHelper(const std::vector<std::array<long long, 6>>& lists) {
    long long total = 0;
    for (const auto& list : lists) total += shared::lcmOf(list);
    return total;
}

std::vector<int> numbers() {
    Random random;
    std::vector<int> values(4'000'000);
    for (int& value : values) value = static_cast<int>(random.next() % 100'000U);
    return values;
}

long long groupsByHand(const std::vector<int>& values) {
    std::vector<std::array<int, 4>> groups;
    groups.reserve(values.size() / 4);
    for (std::size_t i = 0; i + 4 <= values.size(); i += 4) {
        groups.push_back({values[i], values[i + 1], values[i + 2], values[i + 3]});
    }
    return static_cast<long long>(groups.size()) + groups.back()[3];
}

long long groupsByHelper(const std::vector<int>& values) {
    const auto groups = shared::inGroups<4>(values);
    return static_cast<long long>(groups.size()) + groups.back()[3];
}

// About 8 MiB of lines such as "move 12 from 3 to 45".
std::string wordsText() {
    Random random;
    std::string text;
    while (text.size() < (8U << 20U)) {
        text += "move " + std::to_string(random.next() % 50U) + " from " +
                std::to_string(random.next() % 10U) + " to " + std::to_string(random.next() % 10U) +
                "\n";
    }
    return text;
}

long long wordsByHand(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\n') ++at;
        if (at > start) words.push_back(text.substr(start, at - start));
    }
    return static_cast<long long>(words.size()) + static_cast<long long>(words.back().size());
}

long long wordsByHelper(std::string_view text) {
    const auto words = shared::words(text);
    return static_cast<long long>(words.size()) + static_cast<long long>(words.back().size());
}

// About 8 MiB of steps such as "rn=1,cm-,qp=3", on one line.
std::string commaText() {
    Random random;
    std::string text;
    while (text.size() < (8U << 20U)) {
        for (std::uint64_t letters = random.next() % 5U + 2U; letters > 0; --letters) {
            text += static_cast<char>('a' + random.next() % 26U);
        }
        if (random.next() % 2U == 0) {
            text += '-';
        } else {
            text += '=';
            text += std::to_string(random.next() % 9U + 1U);
        }
        text += ',';
    }
    text.pop_back();
    return text;
}

long long splitByHand(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ',') {
            pieces.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    pieces.push_back(text.substr(start));
    return static_cast<long long>(pieces.size()) + static_cast<long long>(pieces.back().size());
}

long long splitByHelper(std::string_view text) {
    const auto pieces = shared::split(text, ',');
    return static_cast<long long>(pieces.size()) + static_cast<long long>(pieces.back().size());
}

// What `way` gives, summed over 30 calls: a time long enough to read.
template <typename Way>
long long thirtyTimes(const Way& way) {
    long long total = 0;
    for (int call = 0; call < 30; ++call) total += way();
    return total;
}

using Clock = std::chrono::steady_clock;

// A helper and the hand-written loop it stands for, each timed in turn
// with every other way, its least time kept: what the machine does
// meanwhile falls on all of them alike.
struct Race {
    const char* work;
    const char* target;
    std::function<long long()> helper;
    std::function<long long()> byHand;
    double helperBest = std::numeric_limits<double>::infinity();
    double byHandBest = std::numeric_limits<double>::infinity();
};

double timed(const std::function<long long()>& way, long long& answer) {
    const Clock::time_point start = Clock::now();
    answer = way();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    const auto pairs = gcdPairs();
    const auto lists = cycleLengths();
    const auto values = numbers();
    const std::string words = wordsText();
    const std::string steps = commaText();
    std::vector<Race> races = {
        {"gcd of 1,000,000 pairs", "1.05", [&] { return gcdByHelper(pairs); },
         [&] { return gcdByEuclid(pairs); }},
        {"lcm of 200,000 lists of 6", "1.05", [&] { return lcmByHelper(lists); },
         [&] { return lcmByEuclid(lists); }},
        // A millisecond a call: the least of 30 calls in a row each time.
        {"4,000,000 numbers in groups of 4 (30 times)", "1.2",
         [&] { return thirtyTimes([&] { return groupsByHelper(values); }); },
         [&] { return thirtyTimes([&] { return groupsByHand(values); }); }},
        {"words of 8 MiB", "1.2", [&] { return wordsByHelper(words); },
         [&] { return wordsByHand(words); }},
        {"8 MiB split on ','", "1.2", [&] { return splitByHelper(steps); },
         [&] { return splitByHand(steps); }},
    };
    constexpr int rounds = 15;
    for (int round = 0; round < rounds; ++round) {
        for (Race& race : races) {
            long long helperAnswer = 0;
            long long byHandAnswer = 0;
            // Which goes first alternates, so that neither always runs on
            // caches the other warmed.
            if (round % 2 == 0) {
                race.helperBest = std::min(race.helperBest, timed(race.helper, helperAnswer));
                race.byHandBest = std::min(race.byHandBest, timed(race.byHand, byHandAnswer));
            } else {
                race.byHandBest = std::min(race.byHandBest, timed(race.byHand, byHandAnswer));
                race.helperBest = std::min(race.helperBest, timed(race.helper, helperAnswer));
            }
            if (helperAnswer != byHandAnswer) {
                std::fprintf(stderr, "year_helpers: %s: the helper gave %lld, the loop %lld\n",
                             race.work, helperAnswer, byHandAnswer);
                return 1;
            }
        }
    }
    std::printf(
        "Least of %d interleaved runs; the helper's time as a ratio to the loop by hand.\n\n",
        rounds);
    std::printf("| work | helper | by hand | ratio | target |\n| --- | --: | --: | --: | --: |\n");
    for (const Race& race : races) {
        std::printf("| %s | %.2f ms | %.2f ms | %.2fx | <= %sx |\n", race.work,
                    race.helperBest * 1e3, race.byHandBest * 1e3, race.helperBest / race.byHandBest,
                    race.target);
    }
    return 0;
}
