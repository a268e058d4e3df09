// Ranges of integers with both ends included.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/intervals.hpp"

namespace {

using Interval = shared::Interval<int>;
using Intervals = std::vector<Interval>;

// Labels an interval in the traces of failures, as in 2-4; a negative end keeps its sign, so -5 to
// 1 reads -5-1.
std::string shown(const Interval& interval) {
    return std::to_string(interval.first) + "-" + std::to_string(interval.last);
}

TEST(Interval, IsMadeFromItsEndsOrAFirstAndASize) {
    constexpr Interval fromEnds{2, 4};
    static_assert(fromEnds.first == 2 && fromEnds.last == 4 && fromEnds.size() == 3);
    // Both ends count, so three numbers from 2 end at 2 + 3 - 1 = 4.
    static_assert(Interval::ofSize(2, 3) == fromEnds);
    static_assert(Interval{5, 5}.size() == 1);
    static_assert(Interval{-3, 3}.size() == 7);
    // The longest size an int can hold: from INT_MIN to -2 there are 2^31 - 1 numbers. One more
    // would not fit.
    static_assert(Interval{INT_MIN, -2}.size() == INT_MAX);
    static_assert(shared::Interval<long long>{INT_MIN, INT_MAX}.size() == 1LL << 32);
    static_assert(shared::Interval<std::uint8_t>{0, 254}.size() == 255);
    // The last number is INT_MAX itself, but first + size is already one past it. The end has to
    // be worked out without that sum overflowing.
    EXPECT_EQ(Interval::ofSize(INT_MAX, 1), (Interval{INT_MAX, INT_MAX}));
    EXPECT_EQ(Interval::ofSize(INT_MAX - 9, 10), (Interval{INT_MAX - 9, INT_MAX}));
}

TEST(Interval, RefusesWhatHoldsNoIntegerOrDoesNotFit) {
    EXPECT_THROW((Interval{4, 3}), std::invalid_argument);
    // The ends must be compared, not subtracted: INT_MIN - INT_MAX does not fit in an int, and
    // wrapped around it would be 1, which looks like a valid length.
    EXPECT_THROW((Interval{INT_MAX, INT_MIN}), std::invalid_argument);
    EXPECT_THROW(Interval::ofSize(2, 0), std::invalid_argument);
    EXPECT_THROW(Interval::ofSize(2, -1), std::invalid_argument);
    // Ten numbers from INT_MAX - 9 just fit, as the test above shows; the eleventh would be
    // INT_MAX + 1.
    EXPECT_THROW(Interval::ofSize(INT_MAX - 9, 11), std::invalid_argument);
    // The size of every int is no int.
    EXPECT_THROW((void)(Interval{INT_MIN, INT_MAX}.size()), std::overflow_error);
    // Counting 0, this is 2^31 numbers, one more than INT_MAX. Without the 0, in the next check,
    // the size fits exactly.
    EXPECT_THROW((void)(Interval{0, INT_MAX}.size()), std::overflow_error);
    EXPECT_EQ((Interval{1, INT_MAX}.size()), INT_MAX);
    // Unsigned arithmetic wraps silently: the 2^32 numbers would come out as size 0 if the
    // overflow were not looked for.
    EXPECT_THROW((void)(shared::Interval<unsigned>{0, UINT_MAX}.size()), std::overflow_error);
    // Caught by hand because the message is compared too, which EXPECT_THROW does not do.
    try {
        Interval{4, 3};
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "no interval runs from 4 to 3");
    }
}

TEST(Interval, ContainsOverlapsAndIntersects) {
    struct Case {
        Interval a;
        Interval b;
        bool aContainsB;
        bool overlap;
        std::optional<Interval> common;
    };
    // Ends that touch do not overlap: 2-4 and 5-8 share no number, while 2-4 and 4-8 share the 4.
    // Only containing depends on the order of the two, so the loop checks overlaps and
    // intersection both ways round.
    const Case cases[] = {
        {{2, 4}, {6, 8}, false, false, std::nullopt},
        {{2, 4}, {5, 8}, false, false, std::nullopt},
        {{2, 4}, {4, 8}, false, true, Interval{4, 4}},
        {{2, 6}, {4, 8}, false, true, Interval{4, 6}},
        {{2, 8}, {3, 7}, true, true, Interval{3, 7}},
        {{3, 7}, {2, 8}, false, true, Interval{3, 7}},
        {{2, 8}, {2, 8}, true, true, Interval{2, 8}},
        {{2, 8}, {2, 3}, true, true, Interval{2, 3}},
        {{2, 8}, {7, 8}, true, true, Interval{7, 8}},
        {{6, 8}, {2, 4}, false, false, std::nullopt},
        {{5, 5}, {5, 5}, true, true, Interval{5, 5}},
        {{INT_MIN, INT_MAX}, {-1, 1}, true, true, Interval{-1, 1}},
    };
    for (const auto& [a, b, aContainsB, overlap, common] : cases) {
        SCOPED_TRACE(shown(a) + " and " + shown(b));
        EXPECT_EQ(a.contains(b), aContainsB);
        EXPECT_EQ(a.overlaps(b), overlap);
        EXPECT_EQ(b.overlaps(a), overlap);
        EXPECT_EQ(a.intersection(b), common);
        EXPECT_EQ(b.intersection(a), common);
    }
    constexpr Interval interval{2, 4};
    static_assert(!interval.contains(1) && interval.contains(2) && interval.contains(4) &&
                  !interval.contains(5));
}

TEST(Interval, WithoutAnotherLeavesUpToTwoPieces) {
    struct Case {
        Interval from;
        Interval taken;
        Intervals left;
    };
    // What is left comes in ascending order, and a piece with no numbers is not listed: 2-8
    // without 2-5 is only 6-8. In the rows with INT_MIN or INT_MAX, the number before or after the
    // part taken may not exist as an int, so it must not be computed there.
    const Case cases[] = {
        {{2, 8}, {10, 12}, {{2, 8}}},
        {{2, 8}, {-5, 1}, {{2, 8}}},
        {{2, 8}, {4, 5}, {{2, 3}, {6, 8}}},
        {{2, 8}, {2, 5}, {{6, 8}}},
        {{2, 8}, {0, 5}, {{6, 8}}},
        {{2, 8}, {5, 8}, {{2, 4}}},
        {{2, 8}, {5, 20}, {{2, 4}}},
        {{2, 8}, {2, 8}, {}},
        {{2, 8}, {0, 9}, {}},
        {{2, 8}, {3, 7}, {{2, 2}, {8, 8}}},
        {{2, 8}, {8, 8}, {{2, 7}}},
        {{INT_MIN, INT_MAX}, {INT_MIN, INT_MAX - 1}, {{INT_MAX, INT_MAX}}},
        {{INT_MIN, INT_MAX}, {0, 0}, {{INT_MIN, -1}, {1, INT_MAX}}},
    };
    for (const auto& [from, taken, left] : cases) {
        SCOPED_TRACE(shown(from) + " without " + shown(taken));
        EXPECT_EQ(from.without(taken), left);
    }
}

TEST(Intervals, MergeIntoSortedDisjointOnes) {
    struct Case {
        Intervals given;
        Intervals merged;
        // Negative where the size does not fit in an int, as for INT_MIN to 5; the loop then
        // checks only the merging.
        int covered;
    };
    // In the third row 12-18 bridges 10-14 and 16-20, giving 10-20: 3 + 11 = 14 numbers, with the
    // shared ones counted once. An interval inside an earlier one must not shorten it, as 2-3
    // within 1-10. The last row ends at INT_MAX, where looking for a touching neighbour at last +
    // 1 would overflow.
    const Case cases[] = {
        {{}, {}, 0},
        {{{3, 5}}, {{3, 5}}, 3},
        {{{3, 5}, {10, 14}, {16, 20}, {12, 18}}, {{3, 5}, {10, 20}}, 14},
        {{{10, 14}, {1, 2}}, {{1, 2}, {10, 14}}, 7},
        // Touching ones are joined; with one number between, they stay two.
        {{{1, 3}, {4, 6}}, {{1, 6}}, 6},
        {{{1, 3}, {5, 6}}, {{1, 3}, {5, 6}}, 5},
        {{{1, 10}, {2, 3}, {4, 5}}, {{1, 10}}, 10},
        {{{1, 2}, {1, 2}, {1, 2}}, {{1, 2}}, 2},
        {{{5, 9}, {1, 4}, {0, 0}}, {{0, 9}}, 10},
        {{{INT_MIN, -1}, {0, 5}}, {{INT_MIN, 5}}, -1},
        {{{INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX - 1}}, {{INT_MAX - 1, INT_MAX}}, 2},
    };
    for (const auto& [given, merged, covered] : cases) {
        // The front of an empty vector may not be read, so the case without intervals gets a label
        // of its own.
        SCOPED_TRACE(given.empty() ? "none" : shown(given.front()) + " and on");
        // The qualified name is needed: plain merged is the binding of this loop, which hides the
        // function.
        EXPECT_EQ(shared::merged(given), merged);
        if (covered >= 0) {
            EXPECT_EQ(shared::coveredSize(given), covered);
        }
    }
}

TEST(Intervals, ACoveredSizeThatDoesNotFitThrows) {
    // The first half alone has 2^31 numbers, one too many for an int, so this fails before any
    // adding up.
    const Intervals halves = {{INT_MIN, -1}, {1, INT_MAX}};
    EXPECT_THROW((void)shared::coveredSize(halves), std::overflow_error);
    // Each fits; together they do not.
    const Intervals apart = {{-10, -1}, {1, INT_MAX - 5}};
    // 10 and INT_MAX - 5 numbers make INT_MAX + 5, so the sum has to be checked and not just each
    // size.
    EXPECT_THROW((void)shared::coveredSize(apart), std::overflow_error);
    const std::vector<shared::Interval<long long>> wide = {{INT_MIN, -1}, {1, INT_MAX}};
    // The same ends as halves, counted in long long: 2^31 + (2^31 - 1), every int but 0.
    EXPECT_EQ(shared::coveredSize(wide), (1LL << 32) - 1);
}

}  // namespace
