// The set bits of a mask, the bounds of points, and points in two and
// three dimensions side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "shared/bits.hpp"
#include "shared/bounds.hpp"
#include "shared/point.hpp"
#include "shared/point3.hpp"

namespace {

// Walks the range from begin to end, so comparing the result with a list checks order and stopping
// point as well as which bits are set. The mask keeps the type it is passed with.
template <typename Mask>
std::vector<int> indices(Mask mask) {
    std::vector<int> found;
    for (const int index : shared::setBits(mask)) found.push_back(index);
    return found;
}

TEST(SetBits, AreTheIndicesOfTheSetBitsLowestFirst) {
    // 0b1010 has bits 1 and 3 set, counted from the lowest. The shifted one is widened to 64 bits
    // first, since shifting a plain int by 63 would be undefined.
    const std::pair<std::uint64_t, std::vector<int>> cases[] = {
        {0, {}},
        {1, {0}},
        {0b1010, {1, 3}},
        {0b1111, {0, 1, 2, 3}},
        {std::uint64_t{1} << 63, {63}},
        {(std::uint64_t{1} << 63) | 1U, {0, 63}},
    };
    for (const auto& [mask, set] : cases) {
        SCOPED_TRACE(mask);
        EXPECT_EQ(indices(mask), set);
        // Asked of a fresh range each time, so the size and emptiness must be right before
        // anything has walked it.
        EXPECT_EQ(shared::setBits(mask).size(), set.size());
        EXPECT_EQ(shared::setBits(mask).empty(), set.empty());
    }
    // The full mask has no clear bit to stop at: all 64 indices must come, and then the end.
    std::vector<int> all(64);
    for (int i = 0; i < 64; ++i) all[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(indices(std::numeric_limits<std::uint64_t>::max()), all);
}

TEST(SetBits, TakesAnyUnsignedType) {
    // 0x81 is 1000 0001, so bits 0 and 7. Types narrower than int are promoted in arithmetic,
    // which the 64-bit masks above do not exercise.
    EXPECT_EQ(indices(std::uint8_t{0x81}), (std::vector<int>{0, 7}));
    EXPECT_EQ(indices(std::uint16_t{0x8000}), (std::vector<int>{15}));
    EXPECT_EQ(indices(0x80000001U), (std::vector<int>{0, 31}));
    EXPECT_EQ(indices(std::uint8_t{0}), (std::vector<int>{}));
    // Checked while compiling, so both calls must stay usable in constant expressions.
    static_assert(shared::setBits(0b110U).size() == 2);
    static_assert(*shared::setBits(0b100U).begin() == 2);
}

TEST(Bounds, AreTheLeastAndGreatestOfEachCoordinate) {
    using shared::Point;
    // Each coordinate is taken on its own: (2, 0) and (0, 3) give the corners (0, 0) and (2, 3),
    // neither of which is among the points.
    const std::pair<std::vector<Point>, shared::Bounds<Point>> cases[] = {
        {{{3, 4}}, {{3, 4}, {3, 4}}},
        {{{0, 0}, {2, 3}}, {{0, 0}, {2, 3}}},
        {{{2, 0}, {0, 3}}, {{0, 0}, {2, 3}}},
        {{{5, -1}, {-2, 7}, {1, 1}, {0, -4}}, {{-2, -4}, {5, 7}}},
        {{{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}},
    };
    for (const auto& [points, bounds] : cases) {
        SCOPED_TRACE(points.size());
        EXPECT_EQ(shared::bounds(points), bounds);
    }
    // A list has no random access, so this holds `bounds` to walking its range.
    const std::list<shared::Point3> cubes = {{1, -2, 3}, {-1, 5, 0}, {0, 0, 9}};
    const auto [least, greatest] = shared::bounds(cubes);
    EXPECT_EQ(least, (shared::Point3{-1, -2, 0}));
    EXPECT_EQ(greatest, (shared::Point3{1, 5, 9}));
}

TEST(Bounds, OfNoPointsThrows) {
    // Without a point there is no least or greatest to give. The cast marks the result as dropped
    // on purpose.
    EXPECT_THROW((void)shared::bounds(std::vector<shared::Point>{}), std::invalid_argument);
    EXPECT_THROW((void)shared::bounds(std::list<shared::Point3>{}), std::invalid_argument);
}

// Both headers included, as the precompiled header does for every day:
// two braced numbers can only be a Point.
TEST(Point3, IsMadeFromThreeNumbersOnlySoTwoBracedNumbersAreAPoint) {
    // The arguments name no type, so the count of numbers alone picks the overload: 1 + 2 is 3,
    // and 1 + 2 + 3 is 6.
    static_assert(shared::manhattan({0, 0}, {1, 2}) == 3);
    static_assert(shared::manhattan({0, 0, 0}, {1, 2, 3}) == 6);
    static_assert(!std::is_constructible_v<shared::Point3, int, int>);
    static_assert(!std::is_constructible_v<shared::Point3, int>);
    static_assert(std::is_constructible_v<shared::Point3, int, int, int>);
    static_assert(shared::Point3{} == shared::Point3{0, 0, 0});
    constexpr shared::Point3 p{1, 2, 3};
    static_assert(p.x == 1 && p.y == 2 && p.z == 3);
}

}  // namespace
