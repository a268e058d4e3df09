// Memoised recursion, and the cycles of a sequence of states.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runner/large_stack.hpp"
#include "shared/cycles.hpp"
#include "shared/grid.hpp"
#include "shared/memo.hpp"
#include "shared/point.hpp"

namespace {

// The paths from (0, 0) to (right, down) in steps right and down: the
// binomial coefficient, worked out by a recursion that reaches most keys
// by many paths.
TEST(Memo, WorksOutEachKeyOnceAndAnswersAsTheRecursion) {
    shared::Memo<std::pair<int, int>, long long> paths;
    int workedOut = 0;
    // The work gets the key and `again`, through which it must ask for smaller keys: a direct call
    // to itself would go past the memo. The written return type makes the plain 1 a long long.
    const auto count = [&](std::pair<int, int> to, auto& again) -> long long {
        ++workedOut;
        const auto [right, down] = to;
        if (right == 0 || down == 0) return 1;
        return again({right - 1, down}) + again({right, down - 1});
    };
    // 32 steps of which 16 go right: 32 choose 16. Without the memo the recursion would run
    // hundreds of millions of times.
    EXPECT_EQ(paths({16, 16}, count), 601080390);
    // The keys are the 17 by 17 pairs from 0 to 16, less (0, 0): a pair with a zero in it returns
    // 1 without asking further, so nothing ever reaches the corner.
    EXPECT_EQ(workedOut, 17 * 17 - 1);
    EXPECT_EQ(paths.size(), std::size_t{17 * 17 - 1});
    // Asked again, a key is not worked out again.
    EXPECT_EQ(paths({10, 6}, count), 8008);
    EXPECT_EQ(workedOut, 17 * 17 - 1);
    paths.clear();
    EXPECT_EQ(paths.size(), 0U);
    // After clear() this is worked out afresh: 4 choose 2 is 6.
    EXPECT_EQ(paths({2, 2}, count), 6);
}

TEST(Memo, TakesAnyKeyTheHashHashes) {
    shared::Memo<std::string, int> vowels;
    const auto countVowels = [](const std::string& word, auto& again) -> int {
        if (word.empty()) return 0;
        const bool vowel = std::string_view("aeiou").find(word.front()) != std::string_view::npos;
        return (vowel ? 1 : 0) + again(word.substr(1));
    };
    EXPECT_EQ(vowels("memoisation", countVowels), 6);
    // One key for each of the eleven endings of the word, itself included, and one for the empty
    // string that stops the recursion.
    EXPECT_EQ(vowels.size(), 12U);

    shared::Memo<std::tuple<int, int, unsigned long long>, int> states;
    EXPECT_EQ(states({3, 0, 0ULL},
                     [](std::tuple<int, int, unsigned long long> state, auto& again) -> int {
                         const auto [left, at, mask] = state;
                         if (left == 0) return static_cast<int>(mask);
                         // Each call sets the bit at `at` and moves on: (3, 0, 0), (2, 1, 1), (1,
                         // 2, 3), (0, 3, 7), and the last returns its mask.
                         return again({left - 1, at + 1, mask | (1ULL << at)});
                     }),
              0b111);

    shared::Memo<shared::Point, int> distance;
    EXPECT_EQ(distance({5, 3},
                       [](shared::Point p, auto& again) -> int {
                           if (p == shared::Point{0, 0}) return 0;
                           // Goes left until x is 0 and then up until y is 0, so from (5, 3) it
                           // takes 5 + 3 steps, each adding 1.
                           return 1 + (p.x > 0 ? again({p.x - 1, p.y}) : again({p.x, p.y - 1}));
                       }),
              8);
}

TEST(Memo, RecursesAMillionCallsDeepOnTheLargeStack) {
    constexpr long long depth = 1'000'000;
    // Each number waits on the one below it, so a million calls are open at once, more than an
    // ordinary thread's stack can be counted on to hold. The memo is made inside the call, and
    // only the sum comes out.
    const long long sum = onLargeStack([depth] {
        shared::Memo<long long, long long> upTo;
        return upTo(depth, [](long long n, auto& again) -> long long {
            return n == 0 ? 0 : n + again(n - 1);
        });
    });
    EXPECT_EQ(sum, depth * (depth + 1) / 2);
}

TEST(Memo, AKeyThatNeedsItselfThrowsAndTheMemoStillWorks) {
    shared::Memo<int, int> memo;
    // 0 needs 1, which needs 2, which needs 0: a cycle.
    const auto cyclic = [](int key, auto& again) -> int { return again((key + 1) % 3) + 1; };
    EXPECT_THROW(memo(0, cyclic), std::logic_error);
    // The keys 0, 1 and 2 were all under way when the error came. None may stay behind, finished
    // or marked as under way, or the chain below, which uses the same keys, would meet it.
    EXPECT_EQ(memo.size(), 0U);
    const auto chain = [](int key, auto& again) -> int {
        return key == 0 ? 0 : again(key - 1) + 1;
    };
    EXPECT_EQ(memo(2, chain), 2);
    EXPECT_EQ(memo(0, chain), 0);
}

TEST(Memo, WhatTheWorkThrowsIsThrownAndNothingHalfDoneIsKept) {
    shared::Memo<int, int> memo;
    // Captured by reference, so that the very same work fails first and succeeds once this is
    // turned off.
    bool fail = true;
    const auto failing = [&](int key, auto& again) -> int {
        if (key == 0) {
            if (fail) throw std::runtime_error("no value for 0");
            return 100;
        }
        return again(key - 1) + 1;
    };
    // The calls go down from 5 to 0 before the first throws, so the exception passes through five
    // calls that are waiting for a value. It must come out as the type thrown.
    EXPECT_THROW(memo(5, failing), std::runtime_error);
    EXPECT_EQ(memo.size(), 0U);
    fail = false;
    // 100 for key 0 and one more for each of the five above it. A trace of the failed attempt
    // would show here as another value or an error.
    EXPECT_EQ(memo(5, failing), 105);
    EXPECT_EQ(memo(3, failing), 103);
}

// A sequence of numbers given as the next of each: `next[n]` follows n.
struct Sequence {
    // Every entry must itself be an index into `next`, as the tests follow them without a check.
    std::vector<int> next;
    int start;
    // Where the cycle starts is counted in steps from `start`, not given as a number of the
    // sequence: the same `next` gives {4, 6} from 0 but {0, 6} from 6, which is already in the
    // cycle.
    shared::Cycle cycle;
};

const Sequence sequences[] = {
    {{0}, 0, {0, 1}},
    {{1, 1}, 0, {1, 1}},
    {{1, 2, 0}, 0, {0, 3}},
    {{1, 2, 3, 1}, 0, {1, 3}},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 4}, 0, {4, 6}},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 4}, 6, {0, 6}},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, 0, {9, 1}},
};

std::string shown(const Sequence& sequence) {
    return ::testing::PrintToString(sequence.next) + " from " + std::to_string(sequence.start);
}

TEST(FindCycle, IsWhereTheStatesStartToRepeatAndHowOften) {
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(shown(sequence));
        int steps = 0;
        const auto step = [&](int n) {
            ++steps;
            return sequence.next[static_cast<std::size_t>(n)];
        };
        EXPECT_EQ(shared::findCycle(sequence.start, step), sequence.cycle);
        // Each state stepped from once: up to the first that came back.
        EXPECT_EQ(steps, sequence.cycle.startsAt + sequence.cycle.length);
    }
}

// Checked in two ways: against a plain walk for small counts, and by arithmetic for a count far
// too large to walk.
TEST(StateAfter, IsTheStateAfterAnyNumberOfSteps) {
    constexpr long long most = std::numeric_limits<long long>::max();
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(shown(sequence));
        const auto step = [&](int n) { return sequence.next[static_cast<std::size_t>(n)]; };
        int walked = sequence.start;
        // The comparison comes before the step, so zero steps must give the start itself. Forty
        // steps go several times round even the longest cycle here, which is six.
        for (long long steps = 0; steps <= 40; ++steps) {
            EXPECT_EQ(shared::stateAfter(sequence.start, steps, step), walked) << steps;
            walked = step(walked);
        }
        // From the cycle's first state, every whole cycle is skipped.
        int first = sequence.start;
        for (long long i = 0; i < sequence.cycle.startsAt; ++i) first = step(first);
        int expected = first;
        // The steps before the cycle come off first, as they belong to no round. For the cycle {4,
        // 6} the remainder is 3, so the state expected is 4 + 3 = 7.
        const long long inCycle = (most - sequence.cycle.startsAt) % sequence.cycle.length;
        for (long long i = 0; i < inCycle; ++i) expected = step(expected);
        int steps = 0;
        const auto counted = [&](int n) {
            ++steps;
            return step(n);
        };
        EXPECT_EQ(shared::stateAfter(sequence.start, most, counted), expected);
        // One pass to find the cycle takes startsAt + length steps, and the remainder is less than
        // one length more. For {4, 6} that is under 16 steps.
        EXPECT_LT(steps, sequence.cycle.startsAt + 2 * sequence.cycle.length);
    }
}

TEST(StateAfter, RefusesANegativeNumberOfSteps) {
    // This step never comes back to an earlier state, so the refusal has to come before any search
    // for a cycle.
    EXPECT_THROW((void)shared::stateAfter(0, -1, [](int n) { return n + 1; }),
                 std::invalid_argument);
}

// A grid whose rows each turn one cell to the left a step: back where it
// was after as many steps as the grid is wide.
TEST(StateAfter, TakesAGridAsItsState) {
    const shared::Grid start("#..\n.#.\n...\n..#\n");
    const auto turned = [](const shared::Grid& grid) {
        // The turned grid is written to a copy: turned in place, the last cell of a row would read
        // the first after it had been overwritten.
        shared::Grid next = grid;
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x) {
                next[{x, y}] = grid[{(x + 1) % grid.width(), y}];
            }
        }
        return next;
    };
    EXPECT_EQ(shared::findCycle(start, turned), (shared::Cycle{0, 3}));
    // A billion leaves 1 when divided by 3, so this is the start turned once: "#.." has become
    // "..#".
    EXPECT_EQ(shared::stateAfter(start, 1'000'000'000, turned).toString(), "..#\n#..\n...\n.#.");
    // Three billion is a multiple of 3, so the grid is back where it was; the count is also past
    // what a 32-bit int holds.
    EXPECT_EQ(shared::stateAfter(start, 3'000'000'000, turned), start);
}

TEST(GridHash, IsEqualForEqualGridsAndTellsCellsAndShapesApart) {
    const std::hash<shared::Grid> hash;
    const shared::Grid grid("#..\n.#.\n");
    EXPECT_EQ(hash(grid), hash(shared::Grid("#..\n.#.\n")));
    // Two of these, the single row of six and the grid two wide, hold the same cells in the same
    // order as `grid`, so only a hash that takes in the shape tells them apart.
    const std::vector<shared::Grid> others = {
        shared::Grid("#..\n..#\n"),   shared::Grid(".#.\n#..\n"), shared::Grid("#...#.\n"),
        shared::Grid("#.\n..\n#.\n"), shared::Grid(""),
    };
    for (const shared::Grid& other : others) {
        SCOPED_TRACE(other.toString());
        // A hash may in general be equal for different grids; the test asks only that these few
        // differ.
        EXPECT_NE(hash(other), hash(grid));
    }
    const shared::GridOf<int> numbers(2, 2, 7);
    EXPECT_EQ(std::hash<shared::GridOf<int>>{}(numbers), std::hash<shared::GridOf<int>>{}(numbers));
    EXPECT_NE(std::hash<shared::GridOf<int>>{}(numbers),
              std::hash<shared::GridOf<int>>{}(shared::GridOf<int>(2, 2, 8)));
}

}  // namespace
