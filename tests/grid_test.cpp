// shared/'s grids: of a puzzle's text, and of any type.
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

#include "shared/grid.hpp"
#include "shared/point.hpp"
#include "tests/failure_of.hpp"

namespace {

// Six spellings of one grid must give the same 3 by 2 cells: line ends of one or two characters,
// no line end after the last row, blank lines after it, and a byte order mark in front. None of
// these may show up as a cell, a wider row or an extra row.
TEST(Grid, HoldsTheTextsRows) {
    // The byte order mark is written in octal here because an octal escape stops after three
    // digits. In hex, the a and b after it would be read as more digits of the escape.
    for (const std::string_view text :
         {"ab.\n.cd\n", "ab.\r\n.cd\r\n", "ab.\n.cd", "ab.\n.cd\n\n\n", "ab.\r\n.cd\r\n\r\n",
          "\357\273\277ab.\n.cd\n"}) {
        const shared::Grid grid(text);
        EXPECT_EQ(grid.width(), 3) << text;
        EXPECT_EQ(grid.height(), 2) << text;
        EXPECT_EQ(grid.at({0, 0}), 'a');
        EXPECT_EQ(grid.at({2, 1}), 'd');
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces. The calls of at need none, as their own parentheses shield it.
        EXPECT_EQ((grid[{1, 1}]), 'c');
        // Points are x then y, so {2, 1} is the last cell inside, and {3, 0} and {0, 2} are one
        // step past the width and the height.
        EXPECT_TRUE(grid.contains({2, 1}));
        EXPECT_FALSE(grid.contains({3, 0}));
        EXPECT_FALSE(grid.contains({0, 2}));
        EXPECT_FALSE(grid.contains({-1, 0}));
        EXPECT_FALSE(grid.contains({0, -1}));
        EXPECT_THROW((void)grid.at({3, 1}), std::out_of_range);
        EXPECT_THROW((void)grid.at({0, 2}), std::out_of_range);
        EXPECT_THROW((void)grid.at({-1, 0}), std::out_of_range);
        EXPECT_EQ(grid.find('c'), (shared::Point{1, 1}));
        EXPECT_EQ(grid.find('z'), std::nullopt);
        EXPECT_EQ(grid.findAll('.'), (std::vector<shared::Point>{{2, 0}, {0, 1}}));
        EXPECT_EQ(grid.toString(), "ab.\n.cd");
        std::vector<std::string_view> rows;
        for (const std::string_view row : grid.rows()) rows.push_back(row);
        EXPECT_EQ(rows, (std::vector<std::string_view>{"ab.", ".cd"}));
        EXPECT_EQ(grid.rows()[1], ".cd");
        EXPECT_EQ(grid.rows().front(), "ab.");
        EXPECT_EQ(grid.rows().back(), ".cd");
        EXPECT_EQ(grid.rows().size(), 2U);
    }
    // Texts of nothing but line ends and a byte order mark have no rows at all: "\n\n" gives
    // height 0, not two rows of width 0.
    for (const std::string_view text : {"", "\n", "\n\n", "\xEF\xBB\xBF", "\r\n\r\n"}) {
        const shared::Grid empty(text);
        // PrintToString escapes the line ends, which would otherwise print as blank lines in a
        // failure's message.
        EXPECT_EQ(empty.width(), 0) << testing::PrintToString(std::string(text));
        EXPECT_EQ(empty.height(), 0);
        EXPECT_FALSE(empty.contains({0, 0}));
        EXPECT_EQ(empty.find('.'), std::nullopt);
        EXPECT_TRUE(empty.rows().empty());
        EXPECT_EQ(empty.toString(), "");
    }
    for (const std::string_view text : {"x", "x\n", "x\r\n\r\n"}) {
        const shared::Grid single(text);
        EXPECT_EQ(single.width(), 1);
        EXPECT_EQ(single.height(), 1);
        EXPECT_EQ(single.at({0, 0}), 'x');
        EXPECT_EQ(single.neighbours({0, 0}).size(), 0U);
    }
}

TEST(Grid, FindsInTheOrderOfReading) {
    // Read column by column, the first x would be the one of the second
    // row.
    const shared::Grid grid("..x\nx..\n.x.\n");
    // By rows, the x at {2, 0} comes before the one at {0, 1}, though its column is further right.
    EXPECT_EQ(grid.find('x'), (shared::Point{2, 0}));
    EXPECT_EQ(grid.findAll('x'), (std::vector<shared::Point>{{2, 0}, {0, 1}, {1, 2}}));
    // The third argument fills every cell, so all six match and the first one read, {0, 0}, has to
    // be the answer.
    const shared::GridOf<int> numbers(3, 2, 7);
    EXPECT_EQ(numbers.find(7), (shared::Point{0, 0}));
    EXPECT_EQ(numbers.find(8), std::nullopt);
}

TEST(Grid, RefusesRowsOfUnequalLength) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"abc\nabc\nab\n", "grid line 3 is 2 characters long, line 1 3"},
        {"abc\nab\nabc\n", "grid line 2 is 2 characters long, line 1 3"},
        {"abc\nabcd\nabc\n", "grid line 2 is 4 characters long, line 1 3"},
        {"ab\r\nabc\r\n", "grid line 2 is 3 characters long, line 1 2"},
        {"ab\nab\nabc", "grid line 3 is 3 characters long, line 1 2"},
        {"ab\n\nab\n", "grid line 2 is 0 characters long, line 1 2"},
        {"\nab\n", "grid line 2 is 2 characters long, line 1 0"},
        {"\357\273\277ab\nabc\n", "grid line 2 is 3 characters long, line 1 2"},
    };
    for (const auto& [text, expected] : cases) {
        // The capture copies the structured binding into a variable of the lambda's own, as some
        // compilers do not let a lambda capture a binding directly.
        EXPECT_EQ(check::failureOf<std::invalid_argument>(
                      [text = text] { const shared::Grid grid(text); }),
                  expected)
            << testing::PrintToString(std::string(text));
    }
}

TEST(Grid, GivesTheNeighboursInside) {
    const shared::Grid grid("abc\ndef\nghi\n");
    const auto points = [](shared::Grid::Neighbours neighbours) {
        return std::vector<shared::Point>(neighbours.begin(), neighbours.end());
    };
    // The order is part of what is checked: above, right, below, left, with y growing downwards.
    EXPECT_EQ(points(grid.neighbours({1, 1})),
              (std::vector<shared::Point>{{1, 0}, {2, 1}, {1, 2}, {0, 1}}));
    // At a corner the points outside are left out and the others keep their order: above and left
    // of {0, 0} are gone, right and below stay.
    EXPECT_EQ(points(grid.neighbours({0, 0})), (std::vector<shared::Point>{{1, 0}, {0, 1}}));
    EXPECT_EQ(grid.neighboursWithDiagonals({1, 1}).size(), 8U);
    // The straight neighbours come before the diagonal ones, so {1, 1} is last although it would
    // be read first.
    EXPECT_EQ(points(grid.neighboursWithDiagonals({2, 2})),
              (std::vector<shared::Point>{{2, 1}, {1, 2}, {1, 1}}));
    const shared::GridOf<int> wide(4, 1);
    // In a single row nothing is above or below, and {4, 0} is past the width, which leaves only
    // the cell to the left.
    EXPECT_EQ(points(wide.neighbours({3, 0})), (std::vector<shared::Point>{{2, 0}}));
}

TEST(GridOf, HoldsAnyTypeInGridsOfTheSameSize) {
    const shared::Grid grid("123\n456\n");
    const shared::GridOf<int> digits = grid.map([](char c) { return c - '0'; });
    EXPECT_EQ(digits.width(), 3);
    EXPECT_EQ(digits.height(), 2);
    EXPECT_EQ((digits[{2, 1}]), 6);
    // Numbers are set apart by spaces, unlike the characters of a text's grid, and no line end
    // follows the last row.
    EXPECT_EQ(digits.toString(), "1 2 3\n4 5 6");

    shared::GridOf<bool> visited = grid.sameSize<bool>(false);
    // Indexing must give a real bool&. A std::vector<bool> gives a proxy object instead, so
    // storing the cells in one would fail here.
    static_assert(std::is_same_v<decltype(visited[shared::Point{}]), bool&>);
    visited[{1, 0}] = true;
    visited.at({2, 1}) = true;
    // A bool prints as # when true and as a dot when false.
    EXPECT_EQ(visited.toString(), ".#.\n..#");
    EXPECT_EQ(std::count(visited.begin(), visited.end(), true), 2);
    EXPECT_THROW(visited.at({3, 0}) = true, std::out_of_range);

    shared::GridOf<long long> cost = grid.sameSize<long long>(-1);
    EXPECT_EQ(cost.findAll(-1).size(), 6U);
    // The copy has cells of its own: the 5 written to cost afterwards must not appear in it.
    const shared::GridOf<long long> copy = cost;
    cost[{0, 0}] = 5;
    EXPECT_EQ((copy[{0, 0}]), -1);
    EXPECT_NE(copy, cost);
    shared::GridOf<long long> moved = std::move(cost);
    EXPECT_EQ((moved[{0, 0}]), 5);
    // It starts as 1 by 1, so the assignments below must take over the size as well as the cells.
    shared::GridOf<long long> assigned(1, 1);
    assigned = copy;
    EXPECT_EQ(assigned, copy);
    assigned = std::move(moved);
    EXPECT_EQ((assigned[{0, 0}]), 5);
    EXPECT_EQ(assigned.width(), 3);

    const shared::GridOf<std::string> words(2, 1, "ab");
    EXPECT_EQ(words.toString(), "ab ab");
    EXPECT_EQ(shared::GridOf<int>().toString(), "");
}

TEST(GridOf, RefusesANegativeSize) {
    const struct {
        int width;
        int height;
        std::string expected;
    } cases[] = {
        {-1, 2, "a grid cannot be -1 by 2"},
        {2, -1, "a grid cannot be 2 by -1"},
        {-3, -4, "a grid cannot be -3 by -4"},
    };
    // The last case has two negative sides, whose product is a positive 12: a check of the number
    // of cells alone would let it through.
    for (const auto& size : cases) {
        EXPECT_EQ(check::failureOf<std::invalid_argument>(
                      [&] { const shared::GridOf<int> grid(size.width, size.height, 7); }),
                  size.expected);
    }
}

}  // namespace
