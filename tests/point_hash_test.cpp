// shared/'s points on a grid and in space, their directions, and the hash
// of pairs, tuples and arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "shared/flat_set.hpp"
#include "shared/hash.hpp"
#include "shared/point.hpp"
#include "shared/point3.hpp"
#include "tests/failure_of.hpp"

namespace {

// The static_asserts run in the compiler, so a wrong result stops the build, and so does an
// operator that is no longer constexpr.
TEST(Point, AddsComparesAndHashes) {
    constexpr shared::Point a{2, 3};
    static_assert(a + shared::Point{1, -1} == shared::Point{3, 2});
    static_assert(a - shared::Point{2, 3} == shared::Point{});
    static_assert(a * 3 == shared::Point{6, 9});
    static_assert(-1 * a == shared::Point{-2, -3});
    static_assert(shared::Point{5, 0} < shared::Point{0, 1});  // row first
    static_assert(shared::Point{0, 1} < shared::Point{1, 1});
    // The distance adds the absolute differences: |2 - (-1)| + |3 - 5| = 3 + 2 = 5.
    static_assert(shared::manhattan(a, {-1, 5}) == 5);
    static_assert(shared::manhattan(shared::Point{}, {3, -4}) == 7);
    shared::Point moved = a;
    moved += {1, 1};
    EXPECT_EQ(moved, (shared::Point{3, 4}));
    moved -= {3, 4};
    EXPECT_EQ(moved, shared::Point{});
    // The set names no hasher, so it relies on std::hash being specialised for Point. {1, 0} is
    // listed twice and counts once.
    const std::unordered_set<shared::Point> seen = {{0, 0}, {1, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(seen.size(), 3U);
}

// y grows downwards, so up is {0, -1} and a clockwise quarter turn takes (x, y) to (-y, x). The
// pair {2, -1} to {1, 2} shows that this holds for longer steps too, not just for the four unit
// ones.
TEST(Point, TurnsAQuarterAsOnAGrid) {
    constexpr shared::Point up{0, -1};
    constexpr shared::Point right{1, 0};
    constexpr shared::Point down{0, 1};
    constexpr shared::Point left{-1, 0};
    const std::pair<shared::Point, shared::Point> clockwise[] = {
        {up, right}, {right, down}, {down, left}, {left, up}, {{2, -1}, {1, 2}}};
    for (const auto& [from, to] : clockwise) {
        EXPECT_EQ(from.clockwise(), to);
        EXPECT_EQ(to.counterClockwise(), from);
    }
}

TEST(Direction, IsTheStepOfALetterOrArrow) {
    const std::pair<std::string_view, shared::Point> cases[] = {
        {"UN^", {0, -1}}, {"DSv", {0, 1}}, {"LW<", {-1, 0}}, {"RE>", {1, 0}}};
    for (const auto& [letters, step] : cases) {
        for (const char c : letters) EXPECT_EQ(shared::direction(c), step) << c;
    }
    // Case matters: 'v' is an arrow but 'V' is refused. Printable characters, the space included,
    // appear in quotes, the others as two hex digits. '\xEF' is negative where char is signed and
    // must still print as 0xEF.
    const std::pair<char, std::string> refused[] = {
        {'u', "no direction is written 'u': U D L R, N E S W or ^ v < > are"},
        {'V', "no direction is written 'V': U D L R, N E S W or ^ v < > are"},
        {' ', "no direction is written ' ': U D L R, N E S W or ^ v < > are"},
        {'~', "no direction is written '~': U D L R, N E S W or ^ v < > are"},
        {'\r', "no direction is written 0x0D: U D L R, N E S W or ^ v < > are"},
        {'\x1F', "no direction is written 0x1F: U D L R, N E S W or ^ v < > are"},
        {'\x7F', "no direction is written 0x7F: U D L R, N E S W or ^ v < > are"},
        {'\xEF', "no direction is written 0xEF: U D L R, N E S W or ^ v < > are"},
    };
    for (const auto& [c, message] : refused) {
        EXPECT_EQ(check::failureOf<std::invalid_argument>([c = c] { (void)shared::direction(c); }),
                  message);
    }
}

TEST(Point3, AddsComparesHashesAndHasSixFaces) {
    constexpr shared::Point3 a{1, 2, 3};
    static_assert(a + shared::Point3{1, 1, -1} == shared::Point3{2, 3, 2});
    static_assert(a - a == shared::Point3{});
    static_assert(a * 2 == shared::Point3{2, 4, 6});
    static_assert(shared::manhattan(a, {0, 0, 0}) == 6);
    static_assert(shared::manhattan(a, {2, 0, 5}) == 5);
    // x is compared first here, unlike Point, whose order starts with y.
    static_assert(shared::Point3{0, 9, 9} < shared::Point3{1, 0, 0});
    shared::Point3 moved = a;
    moved += {1, 0, 0};
    moved -= {0, 0, 3};
    EXPECT_EQ(moved, (shared::Point3{2, 2, 0}));
    // Exactly six points with whole coordinates lie at distance 1 from a, so six distinct
    // neighbours at that distance must be the six faces.
    const auto faces = a.faceNeighbours();
    const shared::FlatSet<shared::Point3> distinct(faces.begin(), faces.end());
    EXPECT_EQ(distinct.size(), 6U);
    for (const shared::Point3 face : faces) EXPECT_EQ(shared::manhattan(a, face), 1);
    // Points whose coordinates are the same numbers in another order.
    const shared::FlatSet<shared::Point3> permuted = {
        {1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {1, 2, 3}, {-1, 0, 0}};
    EXPECT_EQ(permuted.size(), 4U);
    // Unequal values may share a hash in general; this pins that the order of the coordinates
    // counts, which a plain sum would lose.
    EXPECT_NE(std::hash<shared::Point3>{}({1, 2, 3}), std::hash<shared::Point3>{}({3, 2, 1}));
}

TEST(Hash, HashesPairsTuplesAndArraysOfHashableValues) {
    // The hasher is named because the standard library has no std::hash for pairs, tuples or
    // arrays.
    std::unordered_set<std::pair<int, int>, shared::Hash> pairs{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(pairs.size(), 2U);
    EXPECT_TRUE(pairs.contains({2, 1}));
    const shared::Hash hash;
    EXPECT_NE(hash(std::pair{1, 2}), hash(std::pair{2, 1}));
    // The length has to enter the hash as well, or arrays of zeros would be hard to tell apart.
    EXPECT_NE(hash(std::array{0, 0}), hash(std::array{0, 0, 0}));
    EXPECT_EQ(hash(std::tuple{shared::Point{1, 2}, 3, std::string("x")}),
              hash(std::tuple{shared::Point{1, 2}, 3, std::string("x")}));
    std::unordered_map<std::pair<shared::Point, int>, int, shared::Hash> headings;
    headings[{{1, 2}, 0}] = 1;
    headings[{{1, 2}, 1}] = 2;
    EXPECT_EQ(headings.size(), 2U);
    // The same two ends in the opposite order make a different segment, so both stay in the set.
    std::unordered_set<std::array<shared::Point3, 2>, shared::Hash> segments{
        {{{0, 0, 0}, {1, 0, 0}}}, {{{1, 0, 0}, {0, 0, 0}}}};
    EXPECT_EQ(segments.size(), 2U);
    // A grid's worth of pairs spread over the buckets: few share one.
    std::unordered_set<std::pair<int, int>, shared::Hash> many;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) many.insert({x, y});
    }
    std::size_t fullest = 0;
    for (std::size_t bucket = 0; bucket < many.bucket_count(); ++bucket) {
        fullest = std::max(fullest, many.bucket_size(bucket));
    }
    // The default maximum load factor of 1 keeps the average at one pair or fewer per bucket, so a
    // bucket above 8 means that pairs pile up. Hashing to x ^ y, for example, gives at most 128
    // values for these 10,000 pairs, and some bucket would hold at least 79.
    EXPECT_LE(fullest, 8U);
}

}  // namespace
