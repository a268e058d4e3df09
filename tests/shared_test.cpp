// The helpers of shared/ that days parse their puzzles with.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "shared/grid.hpp"
#include "shared/ints.hpp"
#include "shared/lines.hpp"
#include "shared/point.hpp"
#include "shared/shortest_path.hpp"

namespace {

using Lines = std::vector<std::string_view>;

TEST(Lines, AreTheTextsLinesWithoutTheirEnds) {
    const std::pair<std::string_view, Lines> cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {"\n", {""}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"in\rside\n", {"in\rside"}},
    };
    for (const auto& [text, expected] : cases) {
        const Lines found = shared::lines(text);
        EXPECT_EQ(found, expected) << testing::PrintToString(std::string(text));
        // Views into the text, not copies.
        for (const std::string_view line : found) {
            EXPECT_TRUE(line.data() >= text.data() && line.data() + line.size() <= text.end());
        }
    }
}

TEST(Blocks, AreTheGroupsBlankLinesSeparate) {
    const std::pair<std::string_view, std::vector<Lines>> cases[] = {
        {"", {}},
        {"a", {{"a"}}},
        {"a\nb\n\nc\n", {{"a", "b"}, {"c"}}},
        {"a\r\nb\r\n\r\nc", {{"a", "b"}, {"c"}}},
        {"\n\na\n\n\n\nb\n\n", {{"a"}, {"b"}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(shared::blocks(text), expected) << testing::PrintToString(std::string(text));
    }
}

TEST(Ints, AreEveryNumberWithItsSign) {
    const std::pair<std::string_view, std::vector<long long>> cases[] = {
        {"", {}},
        {"no numbers", {}},
        {"42", {42}},
        {"x=-12,y=7", {-12, 7}},
        {"move 3 from 1 to 20\r\nmove 12 from 3 to 4\r\n", {3, 1, 20, 12, 3, 4}},
        {"-", {}},
        {"--5 - 6", {-5, 6}},
        {"3-4", {3, -4}},
        {"007 and 0", {7, 0}},
        {"9223372036854775807", {LLONG_MAX}},
        {"-9223372036854775808", {LLONG_MIN}},
        {"last line without a line feed 99", {99}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(shared::ints<long long>(text), expected)
            << testing::PrintToString(std::string(text));
    }
    EXPECT_EQ(shared::ints<unsigned>("4294967295 1"), (std::vector<unsigned>{4294967295U, 1}));
    EXPECT_EQ(shared::ints<int>("a-1b"), std::vector<int>{-1});
}

TEST(Ints, ThatDoNotFitAreErrorsNamingThem) {
    const auto message = [](auto parse) -> std::string {
        try {
            parse();
        } catch (const std::out_of_range& failure) {
            return failure.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([] { shared::ints<int>("1 2147483648"); }),
              "the number 2147483648 does not fit the type asked for");
    EXPECT_EQ(message([] { shared::ints<int>("x -2147483649 y"); }),
              "the number -2147483649 does not fit the type asked for");
    EXPECT_EQ(message([] { shared::ints<unsigned>("5 -1"); }),
              "the number -1 does not fit the type asked for");
    EXPECT_EQ(message([] { shared::ints<long long>("99999999999999999999"); }),
              "the number 99999999999999999999 does not fit the type asked for");
    EXPECT_EQ(shared::ints<int>("2147483647"), std::vector<int>{2147483647});
}

TEST(Grid, HoldsTheTextsRows) {
    for (const std::string_view text : {"ab.\n.cd\n", "ab.\r\n.cd\r\n", "ab.\n.cd"}) {
        const shared::Grid grid(text);
        EXPECT_EQ(grid.width(), 3) << text;
        EXPECT_EQ(grid.height(), 2) << text;
        EXPECT_EQ(grid.at({0, 0}), 'a');
        EXPECT_EQ(grid.at({2, 1}), 'd');
        EXPECT_TRUE(grid.contains({2, 1}));
        EXPECT_FALSE(grid.contains({3, 0}));
        EXPECT_FALSE(grid.contains({0, 2}));
        EXPECT_FALSE(grid.contains({-1, 0}));
        EXPECT_THROW((void)grid.at({3, 1}), std::out_of_range);
        EXPECT_EQ(grid.find('c'), (shared::Point{1, 1}));
        EXPECT_EQ(grid.find('z'), std::nullopt);
        EXPECT_EQ(grid.findAll('.'), (std::vector<shared::Point>{{2, 0}, {0, 1}}));
    }
    const shared::Grid empty("");
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.height(), 0);
    EXPECT_FALSE(empty.contains({0, 0}));
    const shared::Grid single("x");
    EXPECT_EQ(single.width(), 1);
    EXPECT_EQ(single.at({0, 0}), 'x');
    EXPECT_EQ(single.neighbours({0, 0}).size(), 0U);
}

TEST(Grid, RefusesRowsOfUnequalLength) {
    try {
        const shared::Grid grid("abc\nabc\nab\n");
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "grid line 3 is 2 characters long, line 1 3");
    }
}

TEST(Grid, GivesTheNeighboursInside) {
    const shared::Grid grid("abc\ndef\nghi\n");
    const auto points = [](shared::Grid::Neighbours neighbours) {
        return std::vector<shared::Point>(neighbours.begin(), neighbours.end());
    };
    EXPECT_EQ(points(grid.neighbours({1, 1})),
              (std::vector<shared::Point>{{1, 0}, {2, 1}, {1, 2}, {0, 1}}));
    EXPECT_EQ(points(grid.neighbours({0, 0})), (std::vector<shared::Point>{{1, 0}, {0, 1}}));
    EXPECT_EQ(grid.neighboursWithDiagonals({1, 1}).size(), 8U);
    EXPECT_EQ(points(grid.neighboursWithDiagonals({2, 2})),
              (std::vector<shared::Point>{{2, 1}, {1, 2}, {1, 1}}));
}

TEST(Point, AddsComparesAndHashes) {
    constexpr shared::Point a{2, 3};
    static_assert(a + shared::Point{1, -1} == shared::Point{3, 2});
    static_assert(a - shared::Point{2, 3} == shared::Point{});
    static_assert(shared::Point{5, 0} < shared::Point{0, 1});  // row first
    static_assert(shared::Point{0, 1} < shared::Point{1, 1});
    const std::unordered_set<shared::Point> seen = {{0, 0}, {1, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(seen.size(), 3U);
}

TEST(ShortestDistance, FindsTheLeastCostPath) {
    const std::string_view weights = "191\n1#1\n111\n";
    const shared::Grid grid(weights);
    const auto cost = [&](shared::Point, shared::Point to) -> std::optional<long long> {
        const char c = grid.at(to);
        if (c == '#') return std::nullopt;
        return c - '0';
    };
    EXPECT_EQ(shared::shortestDistance(grid, {0, 0}, {2, 0}, cost), 6);  // around the 9
    EXPECT_EQ(shared::shortestDistance(grid, {0, 0}, {0, 0}, cost), 0);
    const shared::Grid walled("1#1\n1#1\n");
    const auto walledCost = [&](shared::Point, shared::Point to) -> std::optional<long long> {
        if (walled.at(to) == '#') return std::nullopt;
        return 1;
    };
    EXPECT_EQ(shared::shortestDistance(walled, {0, 0}, {2, 0}, walledCost), std::nullopt);
    EXPECT_EQ(shared::shortestDistance(walled, {0, 0}, {9, 9}, walledCost), std::nullopt);
}

}  // namespace
