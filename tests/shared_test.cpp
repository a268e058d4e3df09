// The helpers of shared/ that days parse and search their puzzles with.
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
#include "shared/grid.hpp"
#include "shared/grid_search.hpp"
#include "shared/hash.hpp"
#include "shared/ints.hpp"
#include "shared/lines.hpp"
#include "shared/point.hpp"
#include "shared/point3.hpp"
#include "shared/search.hpp"

namespace {

using Lines = std::vector<std::string_view>;

// A UTF-8 byte-order mark is written "\xEF\xBB\xBF", or in octal,
// "\357\273\277", where a letter follows that could be taken for a hex digit.

TEST(Lines, AreTheTextsLinesWithoutTheirEnds) {
    // A carriage return is dropped only with the line feed after it or as the whole of a blank
    // last line: "in\rside" keeps its own, while "a\n\r" ends in a line holding nothing but "\r",
    // which goes as a blank one.
    const std::pair<std::string_view, Lines> cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"in\rside\n", {"in\rside"}},
        // Blank lines at the end, as copying from a browser leaves them,
        // are no lines; a blank line in the middle stays.
        {"\n", {}},
        {"\n\n\r\n", {}},
        {"a\n\n", {"a"}},
        {"a\nb\n\n\n", {"a", "b"}},
        {"a\r\nb\r\n\r\n", {"a", "b"}},
        {"a\n\nb\n\n", {"a", "", "b"}},
        {"a\n\r", {"a"}},
        {"  \n", {"  "}},
        // A byte-order mark, as some editors save it, is no character of
        // the first line; one later on is left alone.
        {"\xEF\xBB\xBFone\ntwo\n", {"one", "two"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\r\n\r\n", {}},
        {"a\n\xEF\xBB\xBF", {"a", "\xEF\xBB\xBF"}},
        {"\xEF\xBB", {"\xEF\xBB"}},
    };
    for (const auto& [text, expected] : cases) {
        const Lines found = shared::lines(text);
        EXPECT_EQ(found, expected) << testing::PrintToString(std::string(text));
        // Views into the text, not copies.
        for (const std::string_view line : found) {
            // An equal copy would pass the comparison above, but its characters would lie outside
            // the text's own storage. Because the lines are views, a caller must keep the text
            // alive for as long as it uses them.
            EXPECT_TRUE(line.data() >= text.data() && line.data() + line.size() <= text.end());
        }
    }
}

TEST(Trimmed, DropsTheMarkAndTheBlankLinesAtTheEnd) {
    // The line end of the last line that has content stays, so "a\r\n\r\n" becomes "a\r\n" and not
    // "a". Only whole blank lines go: the space in "a \n\n" is content and is kept.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"a", "a"},
        {"a\n", "a\n"},
        {"a\n\n\n", "a\n"},
        {"a\r\n\r\n", "a\r\n"},
        {"a\n\nb", "a\n\nb"},
        {"\n\r\n", ""},
        {"\357\273\277a\n\n", "a\n"},
        {"a \n\n", "a \n"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(shared::trimmed(text), expected) << testing::PrintToString(std::string(text));
    }
}

TEST(Blocks, AreTheGroupsBlankLinesSeparate) {
    // A run of blank lines separates once, however long it is, and blank lines at either end open
    // no block: "\n\na\n\n\n\nb\n\n" holds two blocks, not five.
    const std::pair<std::string_view, std::vector<Lines>> cases[] = {
        {"", {}},
        {"a", {{"a"}}},
        {"a\nb\n\nc\n", {{"a", "b"}, {"c"}}},
        {"a\r\nb\r\n\r\nc", {{"a", "b"}, {"c"}}},
        {"\n\na\n\n\n\nb\n\n", {{"a"}, {"b"}}},
        {"a\nb\n\nc\n\n\n", {{"a", "b"}, {"c"}}},
        {"a\r\n\r\nb\r\n\r\n", {{"a"}, {"b"}}},
        {"\357\273\277a\n\nb", {{"a"}, {"b"}}},
        {"\n\r\n", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(shared::blocks(text), expected) << testing::PrintToString(std::string(text));
    }
}

TEST(Columns, AreTheTextReadDownwards) {
    // Column i joins character i of each line from the top down, and the longest line sets how
    // many columns there are. In the drawing the last line has six characters against seven, so
    // the last column gets a space for it: "]] ". A blank line in the middle is a row of spaces,
    // which makes "a\n\nbc\n" into "a b" and "  c".
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"", {}},
        {"abc", {"a", "b", "c"}},
        {"ab\ncd\n", {"ac", "bd"}},
        {"ab\r\ncd\r\n", {"ac", "bd"}},
        {"ab\ncd", {"ac", "bd"}},
        {"ab\ncd\n\n\n", {"ac", "bd"}},
        {"\357\273\277ab\ncd\n", {"ac", "bd"}},
        // A drawing of stacks: short lines padded with spaces.
        {"    [D]\n[N] [C]\n 1   2\n", {" [ ", " N1", " ] ", "   ", "[[ ", "DC2", "]] "}},
        {"a\n\nbc\n", {"a b", "  c"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(shared::columns(text), expected) << testing::PrintToString(std::string(text));
    }
}

TEST(Ints, AreEveryNumberWithItsSign) {
    // A dash is a sign only when a digit follows it at once and no digit stands just before it. In
    // "5--3" the first dash follows the 5 and is skipped, the second follows a dash and gives -3;
    // in "--5 - 6" the lone dash has a space after it, so 6 stays positive. Leading zeros do not
    // count towards the size of a number: 26 digits that come to 42 still fit.
    const std::pair<std::string_view, std::vector<long long>> cases[] = {
        {"", {}},
        {"no numbers", {}},
        {"42", {42}},
        {"x=-12,y=7", {-12, 7}},
        {"move 3 from 1 to 20\r\nmove 12 from 3 to 4\r\n", {3, 1, 20, 12, 3, 4}},
        {"-", {}},
        {"--5 - 6", {-5, 6}},
        // A dash just after a digit joins a range: it is no sign.
        {"3-4", {3, 4}},
        {"2-4,6-8", {2, 4, 6, 8}},
        {"1-3 a: abcde", {1, 3}},
        {"10 -5", {10, -5}},
        {"5--3", {5, -3}},
        {"-1-2", {-1, 2}},
        {"x-1", {-1}},
        {"007 and 0", {7, 0}},
        {"9223372036854775807", {LLONG_MAX}},
        {"-9223372036854775808", {LLONG_MIN}},
        {"00000000000000000000000042", {42}},
        {"-0000000000000000000000042", {-42}},
        {"last line without a line feed 99", {99}},
        {"\357\273\2771\n2\n\n\n", {1, 2}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(shared::ints<long long>(text), expected)
            << testing::PrintToString(std::string(text));
    }
    // The largest 32-bit unsigned value still fits.
    EXPECT_EQ(shared::ints<unsigned>("4294967295 1"), (std::vector<unsigned>{4294967295U, 1}));
    // An unsigned type can read a range, since the dash after the 1 is no sign and so no negative
    // number arises.
    EXPECT_EQ(shared::ints<unsigned>("1-3"), (std::vector<unsigned>{1, 3}));
    EXPECT_EQ(shared::ints<int>("a-1b"), std::vector<int>{-1});
    // Both ends of a 16-bit short, each just inside what fits.
    EXPECT_EQ(shared::ints<short>("-32768 32767"), (std::vector<short>{-32768, 32767}));
}

TEST(Naturals, AreEveryRunOfDigitsWithoutSigns) {
    // No dash is taken as a sign here, wherever it stands: "x=-12,y=7" gives 12 where ints gives
    // -12.
    const std::pair<std::string_view, std::vector<long long>> cases[] = {
        {"", {}},
        {"x=-12,y=7", {12, 7}},
        {"2-4,6-8", {2, 4, 6, 8}},
        {"-5\r\n-6", {5, 6}},
        {"\357\273\2771\n\n", {1}},
        {"9223372036854775807", {LLONG_MAX}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(shared::naturals<long long>(text), expected)
            << testing::PrintToString(std::string(text));
    }
    // The number is 2^64 - 1, the largest the type holds. The dash before it is passed over, so it
    // does not make the number a negative one that an unsigned type would refuse.
    EXPECT_EQ(shared::naturals<unsigned long long>("-18446744073709551615"),
              std::vector<unsigned long long>{18446744073709551615ULL});
    // 2^32 is one more than a 32-bit unsigned holds. Reading it has to throw, as a silent wrap
    // would give 0, which looks like a proper number.
    EXPECT_THROW((void)shared::naturals<unsigned>("4294967296"), std::out_of_range);
}

// What a call throws, of type Failure, or "no error".
template <typename Failure, typename Call>
std::string failureOf(const Call& call) {
    // Only Failure and the types derived from it are caught. An exception of another type passes
    // through to the test framework and fails the test, so each use checks the kind of error as
    // well as its words.
    try {
        call();
    } catch (const Failure& failure) {
        return failure.what();
    }
    // This matches none of the messages the tests expect, so a call that wrongly succeeds shows up
    // as a plain mismatch of two texts.
    return "no error";
}

TEST(Ints, ThatDoNotFitAreErrorsNamingThem) {
    // The failure type is fixed here for the whole test: a number that does not fit is an
    // out_of_range, while a wrong count of numbers is an invalid_argument.
    const auto message = [](auto parse) { return failureOf<std::out_of_range>(parse); };
    // One above the largest int. The 1 before it reads well, yet the whole call throws: no partial
    // list comes back.
    EXPECT_EQ(message([] { shared::ints<int>("1 2147483648"); }),
              "the number 2147483648 does not fit the type asked for");
    // One below the smallest int; the message names the number with its sign.
    EXPECT_EQ(message([] { shared::ints<int>("x -2147483649 y"); }),
              "the number -2147483649 does not fit the type asked for");
    // The dash follows a space, so it is a sign, and -1 is refused for an unsigned type rather
    // than wrapped to 4294967295.
    EXPECT_EQ(message([] { shared::ints<unsigned>("5 -1"); }),
              "the number -1 does not fit the type asked for");
    EXPECT_EQ(message([] { shared::ints<long long>("99999999999999999999"); }),
              "the number 99999999999999999999 does not fit the type asked for");
    // One above LLONG_MAX. The same digits after a minus sign are LLONG_MIN, which fits, so the
    // limit depends on the sign.
    EXPECT_EQ(message([] { shared::ints<long long>("9223372036854775808"); }),
              "the number 9223372036854775808 does not fit the type asked for");
    // Ten digits, one more than an int always holds: read checked.
    EXPECT_EQ(message([] { shared::ints<int>("4294967296"); }),
              "the number 4294967296 does not fit the type asked for");
    EXPECT_EQ(message([] { shared::ints<short>("32768"); }),
              "the number 32768 does not fit the type asked for");
    // One number was asked for and one is there, so the count is right and the error is about its
    // size.
    EXPECT_EQ(message([] { shared::ints<int, 1>("99999999999"); }),
              "the number 99999999999 does not fit the type asked for");
    // Both ends of int in one text: the range check must not refuse the limits themselves.
    EXPECT_EQ(shared::ints<int>("2147483647 -2147483648"),
              (std::vector<int>{2147483647, -2147483648}));
}

TEST(Ints, OfAFixedCountAreAnArray) {
    // The numbers fill the array in the order of the text. The dashes after ".." and "=" follow no
    // digit and are signs, which gives 20, -30, -10, 5.
    const auto [x1, y1, x2, y2] = shared::ints<int, 4>("target area: x=20..-30, y=-10..5");
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{20, -30, -10, 5}));
    // The rule for dashes after a digit holds for the fixed count too: these are four numbers of
    // two ranges, none of them negative.
    EXPECT_EQ((shared::ints<int, 4>("2-4,6-8\r\n")), (std::array{2, 4, 6, 8}));
    EXPECT_EQ((shared::ints<long long, 1>("\xEF\xBB\xBF-7\n\n")), (std::array{-7LL}));
    // A count of 0 is a valid request, met by a text without numbers.
    EXPECT_EQ((shared::ints<int, 0>("no numbers")), (std::array<int, 0>{}));
    EXPECT_EQ((shared::naturals<int, 2>("1-3 a: abcde")), (std::array{1, 3}));
    EXPECT_EQ((shared::naturals<int, 2>("x=-1 y=-2")), (std::array{1, 2}));
}

TEST(Ints, OfAnotherCountThanAskedAreErrorsSayingWhere) {
    // The count is a template argument, so each case needs a call of its own; std::function gives
    // these lambdas of different types one type for the table. Too many numbers are as much an
    // error as too few, and the message gives the count found in the whole text, as in "1
    // 2\r\n3\n", where 3 are found though only the first line is shown.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { shared::ints<int, 4>("1,2 -> 3"); }, "expected 4 numbers, found 3 in \"1,2 -> 3\""},
        {[] { shared::ints<int, 2>("1 2 3"); }, "expected 2 numbers, found 3 in \"1 2 3\""},
        {[] { shared::ints<int, 1>(""); }, "expected 1 numbers, found 0 in \"\""},
        {[] { shared::naturals<int, 3>("1-2"); }, "expected 3 numbers, found 2 in \"1-2\""},
        // The text is shown to its first line end, and cut to a readable
        // length, never inside a character.
        {[] { shared::ints<int, 1>("1 2\r\n3\n"); }, "expected 1 numbers, found 3 in \"1 2...\""},
        {[] {
             // The text is 73 bytes long, 70 letters, a space and a character of two bytes, and is
             // shown up to its 60th byte.
             shared::ints<int, 1>(std::string(70, 'w') +
                                  " "
                                  "\xC3\xA9");
         },
         "expected 1 numbers, found 0 in \"" + std::string(60, 'w') + "...\""},
        {[] {
             // The two-byte character fills bytes 60 and 61, so a cut after 60 would leave half of
             // it. The cut moves back to 59. The literal is split before the 1 because a hex
             // escape would take that digit as part of itself.
             shared::ints<int, 2>(std::string(59, ' ') +
                                  "\xC3\xA9"
                                  "1");
         },
         "expected 2 numbers, found 1 in \"" + std::string(59, ' ') + "...\""},
    };
    for (const auto& [call, expected] : cases) {
        EXPECT_EQ(failureOf<std::invalid_argument>(call), expected);
    }
}

TEST(Grid, HoldsTheTextsRows) {
    // Six spellings of the same two rows, with different line ends, blank lines at the end or a
    // byte-order mark. Each must give the same 3 by 2 grid, so one set of checks serves them all.
    for (const std::string_view text :
         {"ab.\n.cd\n", "ab.\r\n.cd\r\n", "ab.\n.cd", "ab.\n.cd\n\n\n", "ab.\r\n.cd\r\n\r\n",
          "\357\273\277ab.\n.cd\n"}) {
        const shared::Grid grid(text);
        EXPECT_EQ(grid.width(), 3) << text;
        EXPECT_EQ(grid.height(), 2) << text;
        EXPECT_EQ(grid.at({0, 0}), 'a');
        // A point is x and then y, both counted from 0 at the top left: {2, 1} is the third
        // character of the second row.
        EXPECT_EQ(grid.at({2, 1}), 'd');
        EXPECT_EQ((grid[{1, 1}]), 'c');
        EXPECT_TRUE(grid.contains({2, 1}));
        // As an offset, y * width + x, this point would be 3, the first cell of the second row.
        // Each coordinate therefore has to be held against its own limit; a check of the offset
        // alone would let it in.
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
        // Line feeds stand between the rows and not after the last, so the printed form need not
        // equal the text the grid was read from.
        EXPECT_EQ(grid.toString(), "ab.\n.cd");
        std::vector<std::string_view> rows;
        for (const std::string_view row : grid.rows()) rows.push_back(row);
        EXPECT_EQ(rows, (std::vector<std::string_view>{"ab.", ".cd"}));
        EXPECT_EQ(grid.rows()[1], ".cd");
        EXPECT_EQ(grid.rows().front(), "ab.");
        EXPECT_EQ(grid.rows().back(), ".cd");
        EXPECT_EQ(grid.rows().size(), 2U);
    }
    // A text with nothing but line ends or a mark is a grid of 0 by 0 and no error; finding,
    // printing and walking its rows must all work on it.
    for (const std::string_view text : {"", "\n", "\n\n", "\xEF\xBB\xBF", "\r\n\r\n"}) {
        const shared::Grid empty(text);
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
        // On a single cell all four steps lead outside, so the list is empty.
        EXPECT_EQ(single.neighbours({0, 0}).size(), 0U);
    }
}

TEST(Grid, FindsInTheOrderOfReading) {
    // Read column by column, the first x would be the one of the second
    // row.
    const shared::Grid grid("..x\nx..\n.x.\n");
    EXPECT_EQ(grid.find('x'), (shared::Point{2, 0}));
    EXPECT_EQ(grid.findAll('x'), (std::vector<shared::Point>{{2, 0}, {0, 1}, {1, 2}}));
    // Three wide, two high, each cell 7. Every cell matches, so find must give the first in
    // reading order.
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
        // The lambda captures text by way of a new variable, because a structured binding could
        // not be captured by its name before C++20.
        EXPECT_EQ(
            failureOf<std::invalid_argument>([text = text] { const shared::Grid grid(text); }),
            expected)
            << testing::PrintToString(std::string(text));
    }
}

TEST(Grid, GivesTheNeighboursInside) {
    const shared::Grid grid("abc\ndef\nghi\n");
    // The neighbours come as a range of their own type; copied into a vector, they can be compared
    // with the expected points, order included.
    const auto points = [](shared::Grid::Neighbours neighbours) {
        return std::vector<shared::Point>(neighbours.begin(), neighbours.end());
    };
    // The order is up, right, down, left, where up is a smaller y. At an edge the points outside
    // are left out and the rest keep this order.
    EXPECT_EQ(points(grid.neighbours({1, 1})),
              (std::vector<shared::Point>{{1, 0}, {2, 1}, {1, 2}, {0, 1}}));
    EXPECT_EQ(points(grid.neighbours({0, 0})), (std::vector<shared::Point>{{1, 0}, {0, 1}}));
    EXPECT_EQ(grid.neighboursWithDiagonals({1, 1}).size(), 8U);
    // From the bottom right corner only three of the eight are inside: up, left, and the one
    // diagonally between them.
    EXPECT_EQ(points(grid.neighboursWithDiagonals({2, 2})),
              (std::vector<shared::Point>{{2, 1}, {1, 2}, {1, 1}}));
    // Width and height differ, so mixing them up would show: x = 2 held against the height of 1
    // would lose the one neighbour there is.
    const shared::GridOf<int> wide(4, 1);
    EXPECT_EQ(points(wide.neighbours({3, 0})), (std::vector<shared::Point>{{2, 0}}));
}

TEST(GridOf, HoldsAnyTypeInGridsOfTheSameSize) {
    const shared::Grid grid("123\n456\n");
    // The function's return type becomes the cell type, so a grid of characters turns into a grid
    // of int.
    const shared::GridOf<int> digits = grid.map([](char c) { return c - '0'; });
    EXPECT_EQ(digits.width(), 3);
    EXPECT_EQ(digits.height(), 2);
    EXPECT_EQ((digits[{2, 1}]), 6);
    // Numbers are printed with a space between them, unlike characters, which stand side by side.
    EXPECT_EQ(digits.toString(), "1 2 3\n4 5 6");

    // Only the size is taken from the grid; each cell starts with the value given.
    shared::GridOf<bool> visited = grid.sameSize<bool>(false);
    // std::vector<bool> hands out proxy objects in place of references. The grid must give a real
    // bool&, so that a cell can be bound and written like that of any other type.
    static_assert(std::is_same_v<decltype(visited[shared::Point{}]), bool&>);
    visited[{1, 0}] = true;
    visited.at({2, 1}) = true;
    // A grid of bool prints true as # and false as a dot, without spaces.
    EXPECT_EQ(visited.toString(), ".#.\n..#");
    EXPECT_EQ(std::count(visited.begin(), visited.end(), true), 2);
    EXPECT_THROW(visited.at({3, 0}) = true, std::out_of_range);

    shared::GridOf<long long> cost = grid.sameSize<long long>(-1);
    EXPECT_EQ(cost.findAll(-1).size(), 6U);
    // The copy must own its cells: the write to cost below may not show in it.
    const shared::GridOf<long long> copy = cost;
    cost[{0, 0}] = 5;
    EXPECT_EQ((copy[{0, 0}]), -1);
    EXPECT_NE(copy, cost);
    shared::GridOf<long long> moved = std::move(cost);
    EXPECT_EQ((moved[{0, 0}]), 5);
    // It starts as 1 by 1, so that assignment has to replace the size along with the cells; the
    // width of 3 checked below shows that it did.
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
    // Each side is checked by itself: -3 times -4 is 12, so a check of the cell count alone would
    // accept the last case.
    for (const auto& size : cases) {
        EXPECT_EQ(failureOf<std::invalid_argument>(
                      [&] { const shared::GridOf<int> grid(size.width, size.height, 7); }),
                  size.expected);
    }
}

TEST(Point, AddsComparesAndHashes) {
    constexpr shared::Point a{2, 3};
    // The static_asserts need these operators to be constexpr, and a wrong result stops the build
    // rather than failing a run.
    static_assert(a + shared::Point{1, -1} == shared::Point{3, 2});
    static_assert(a - shared::Point{2, 3} == shared::Point{});
    static_assert(a * 3 == shared::Point{6, 9});
    static_assert(-1 * a == shared::Point{-2, -3});
    static_assert(shared::Point{5, 0} < shared::Point{0, 1});  // row first
    static_assert(shared::Point{0, 1} < shared::Point{1, 1});
    // The sum of the distances along x and y: 2 to -1 is 3 and 3 to 5 is 2, together 5.
    static_assert(shared::manhattan(a, {-1, 5}) == 5);
    static_assert(shared::manhattan(shared::Point{}, {3, -4}) == 7);
    shared::Point moved = a;
    moved += {1, 1};
    EXPECT_EQ(moved, (shared::Point{3, 4}));
    moved -= {3, 4};
    EXPECT_EQ(moved, shared::Point{});
    // No hasher is named, so this also needs std::hash to be specialised for Point. {1, 0} is
    // listed twice and counts once, while {0, 1} is another point.
    const std::unordered_set<shared::Point> seen = {{0, 0}, {1, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(seen.size(), 3U);
}

TEST(Point, TurnsAQuarterAsOnAGrid) {
    constexpr shared::Point up{0, -1};
    constexpr shared::Point right{1, 0};
    constexpr shared::Point down{0, 1};
    constexpr shared::Point left{-1, 0};
    // A clockwise turn takes (x, y) to (-y, x), clockwise to the eye because y grows downwards.
    // The last pair is a step that is not of unit length: {2, -1} becomes {1, 2}.
    const std::pair<shared::Point, shared::Point> clockwise[] = {
        {up, right}, {right, down}, {down, left}, {left, up}, {{2, -1}, {1, 2}}};
    for (const auto& [from, to] : clockwise) {
        EXPECT_EQ(from.clockwise(), to);
        EXPECT_EQ(to.counterClockwise(), from);
    }
}

TEST(Direction, IsTheStepOfALetterOrArrow) {
    // Each text holds the three ways to write one direction: a letter for the side, a compass
    // letter and an arrow.
    const std::pair<std::string_view, shared::Point> cases[] = {
        {"UN^", {0, -1}}, {"DSv", {0, 1}}, {"LW<", {-1, 0}}, {"RE>", {1, 0}}};
    for (const auto& [letters, step] : cases) {
        for (const char c : letters) EXPECT_EQ(shared::direction(c), step) << c;
    }
    // Case matters: 'v' is the arrow down, but 'V' is refused. Characters from the space to '~'
    // are shown as they are, the others as two hex digits. '\xEF' is negative where char is
    // signed, so the digits must come from its unsigned value.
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
        EXPECT_EQ(failureOf<std::invalid_argument>([c = c] { (void)shared::direction(c); }),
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
    // Here x decides first, even against larger y and z, whereas Point compares its y first.
    static_assert(shared::Point3{0, 9, 9} < shared::Point3{1, 0, 0});
    shared::Point3 moved = a;
    moved += {1, 0, 0};
    moved -= {0, 0, 3};
    EXPECT_EQ(moved, (shared::Point3{2, 2, 0}));
    const auto faces = a.faceNeighbours();
    const shared::FlatSet<shared::Point3> distinct(faces.begin(), faces.end());
    // Just six points with whole coordinates lie at distance 1 from a point, so six different
    // ones, each at that distance, are exactly the face neighbours.
    EXPECT_EQ(distinct.size(), 6U);
    for (const shared::Point3 face : faces) EXPECT_EQ(shared::manhattan(a, face), 1);
    // Points whose coordinates are the same numbers in another order.
    const shared::FlatSet<shared::Point3> permuted = {
        {1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {1, 2, 3}, {-1, 0, 0}};
    EXPECT_EQ(permuted.size(), 4U);
    // A hash that merely added the coordinates would give 6 for both. Unequal points may share a
    // hash without breaking a set, but permuted coordinates are common enough to slow it down.
    EXPECT_NE(std::hash<shared::Point3>{}({1, 2, 3}), std::hash<shared::Point3>{}({3, 2, 1}));
}

TEST(Hash, HashesPairsTuplesAndArraysOfHashableValues) {
    // The standard library has no std::hash for pairs, so the hasher has to be named as the set's
    // second argument.
    std::unordered_set<std::pair<int, int>, shared::Hash> pairs{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(pairs.size(), 2U);
    EXPECT_TRUE(pairs.contains({2, 1}));
    const shared::Hash hash;
    EXPECT_NE(hash(std::pair{1, 2}), hash(std::pair{2, 1}));
    // The length has to count as well: these arrays differ only in how many zeros they hold.
    EXPECT_NE(hash(std::array{0, 0}), hash(std::array{0, 0, 0}));
    // Equal values must hash alike, or a lookup would miss a key that is there. The tuple mixes a
    // Point, an int and a string to show that each part is hashed by its own type.
    EXPECT_EQ(hash(std::tuple{shared::Point{1, 2}, 3, std::string("x")}),
              hash(std::tuple{shared::Point{1, 2}, 3, std::string("x")}));
    std::unordered_map<std::pair<shared::Point, int>, int, shared::Hash> headings;
    headings[{{1, 2}, 0}] = 1;
    headings[{{1, 2}, 1}] = 2;
    EXPECT_EQ(headings.size(), 2U);
    // The same two ends in the other order are a different key.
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
    // A set keeps at most one element per bucket on average by default, so 10,000 pairs have at
    // least as many buckets, and 8 leaves room for chance. A hash such as x + y would have only
    // 199 values here and put more than 50 pairs in some bucket.
    EXPECT_LE(fullest, 8U);
}

// A small maze of states for the searches: a point and a heading, where a
// step goes on ahead (cost 1) or turns a quarter where it stands (cost 10).
using Heading = std::pair<shared::Point, shared::Point>;

TEST(Distances, AreTheFewestStepsFromTheNearestStart) {
    const shared::Grid maze("..#\n.#.\n...\n");
    const auto open = [&](shared::Point point) {
        std::vector<shared::Point> next;
        for (const shared::Point near : maze.neighbours(point)) {
            // The neighbours are all inside the grid, so the cell can be read without asking
            // contains first.
            if (maze[near] != '#') next.push_back(near);
        }
        return next;
    };
    const auto fromCorner = shared::distances(std::array{shared::Point{0, 0}}, open);
    // Nine cells less two walls; the start itself is among the seven, at distance 0.
    EXPECT_EQ(fromCorner.size(), 7U);
    EXPECT_EQ(fromCorner.at({0, 0}), 0);
    EXPECT_EQ(fromCorner.at({1, 0}), 1);
    // The walls leave one way: down two, right two and up one.
    EXPECT_EQ(fromCorner.at({2, 1}), 5);
    // A state that is not reached has no entry at all, so callers ask contains before at. The
    // search over a grid marks such a cell with -1 instead.
    EXPECT_FALSE(fromCorner.contains({2, 0}));
    // Several starts, one listed twice: each state's distance is from the
    // nearest.
    const std::vector<shared::Point> starts{{0, 0}, {2, 1}, {0, 0}};
    const auto fromBoth = shared::distances(starts, open);
    // {2, 2} and {1, 2} are nearer to the start {2, 1}, while {0, 2} is nearer to {0, 0}: 2 steps
    // against 3.
    EXPECT_EQ(fromBoth.at({2, 2}), 1);
    EXPECT_EQ(fromBoth.at({1, 2}), 2);
    EXPECT_EQ(fromBoth.at({0, 2}), 2);
    // A state that is a string: one letter changed at a time.
    const auto words = shared::distances(std::array{std::string("cat")}, [](const std::string& w) {
        std::vector<std::string> next;
        for (const std::string candidate : {"cot", "cog", "dog", "cat"}) {
            std::size_t differ = 0;
            // The words all have three letters, so candidate[i] stays within the word. A word
            // differs from itself in 0 places and is thus no step from itself.
            for (std::size_t i = 0; i < w.size(); ++i) differ += w[i] != candidate[i] ? 1 : 0;
            if (differ == 1) next.push_back(candidate);
        }
        return next;
    });
    // The one shortest way is cat, cot, cog, dog.
    EXPECT_EQ(words.at("dog"), 3);
    EXPECT_EQ(words.size(), 4U);
    // Points in space have neighbours without end, so this finishes only because no start means
    // nothing to explore.
    const auto none = shared::distances(std::vector<shared::Point3>{},
                                        [](shared::Point3 p) { return p.faceNeighbours(); });
    EXPECT_TRUE(none.empty());
}

TEST(ShortestDistance, OverAnyStateIsTheLeastCostToAGoal) {
    // A costly step reaches the goal first, cheaper ones later: the answer
    // is the cheaper, found when the goal is settled, not when reached.
    const std::map<char, std::vector<std::pair<char, long long>>> graph = {
        {'s', {{'g', 10}, {'a', 1}}},
        {'a', {{'b', 1}}},
        {'b', {{'g', 1}}},
        {'g', {}},
        {'t', {{'a', 0}}},
        {'x', {{'y', 5}}},
        {'y', {}}};
    // A step is a pair of the next state and its cost. A state without steps still needs its entry
    // in the graph, as at throws for a missing key.
    const auto steps = [&](char state) { return graph.at(state); };
    const auto isG = [](char state) { return state == 'g'; };
    // From s the way by a and b costs 1 + 1 + 1 = 3 against 10 straight to g. From t the free step
    // to a leaves 2, which also wins when both are starts. No goal within reach, or no start at
    // all, gives nullopt.
    const std::pair<std::vector<char>, std::optional<long long>> cases[] = {
        {{'s'}, 3},         {{'g'}, 0},
        {{'t'}, 2},  // a step of cost 0
        {{'s', 't'}, 2},    {{'x'}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [starts, expected] : cases) {
        EXPECT_EQ(shared::shortestDistance(starts, steps, isG), expected)
            << testing::PrintToString(starts);
        const auto path = shared::shortestPath(starts, steps, isG);
        // An ASSERT leaves the test on a mismatch, so that the expected value below is read only
        // where there is one.
        ASSERT_EQ(path.has_value(), expected.has_value());
        if (path) {
            EXPECT_EQ(path->cost, *expected);
        }
    }
    // The states run from the start to the goal, both included; where the start is a goal, it
    // stands there alone.
    EXPECT_EQ(shared::shortestPath(std::array{'s'}, steps, isG)->states,
              (std::vector<char>{'s', 'a', 'b', 'g'}));
    EXPECT_EQ(shared::shortestPath(std::array{'g'}, steps, isG)->states, std::vector<char>{'g'});
    EXPECT_THROW((void)shared::shortestDistance(
                     std::array{0},
                     [](int) {
                         // The one step leads straight to the goal, and its negative cost must
                         // still be refused rather than returned as an answer of -1.
                         return std::array{std::pair{1, -1LL}};
                     },
                     [](int state) { return state == 1; }),
                 std::invalid_argument);
}

TEST(ShortestPath, FollowsAPlaceAndAHeading) {
    // Going on ahead costs 1, turning where one stands 10: from the top
    // left facing right to the bottom right, the way with one turn wins
    // over the way with three.
    const shared::Grid maze("...\n.#.\n...\n");
    const auto steps = [&](const Heading& at) {
        const auto& [place, heading] = at;
        // Turning is possible anywhere and keeps the place; only the step ahead depends on the
        // maze. The heading is part of the state because the cost of going on depends on it.
        std::vector<std::pair<Heading, long long>> next{{{place, heading.clockwise()}, 10},
                                                        {{place, heading.counterClockwise()}, 10}};
        const shared::Point ahead = place + heading;
        // The order of the two tests matters: the cell is read only once the point is known to be
        // inside.
        if (maze.contains(ahead) && maze[ahead] != '#') next.push_back({{ahead, heading}, 1});
        return next;
    };
    const auto atCorner = [](const Heading& at) { return at.first == shared::Point{2, 2}; };
    const auto path = shared::shortestPath(std::array{Heading{{0, 0}, {1, 0}}}, steps, atCorner);
    ASSERT_TRUE(path.has_value());
    // Two steps right, a turn, two steps down: 4 times 1 and once 10.
    EXPECT_EQ(path->cost, 14);
    EXPECT_EQ(path->states.front(), (Heading{{0, 0}, {1, 0}}));
    EXPECT_EQ(path->states.back().first, (shared::Point{2, 2}));
    // Five steps, the turn among them, join six states.
    EXPECT_EQ(path->states.size(), 6U);
    for (std::size_t i = 1; i < path->states.size(); ++i) {
        const auto& [before, after] = std::pair{path->states[i - 1], path->states[i]};
        // A turn leaves the place as it was, at distance 0, so the distance between neighbouring
        // states is at most 1 rather than exactly 1.
        EXPECT_LE(shared::manhattan(before.first, after.first), 1);
    }
    EXPECT_EQ(shared::shortestDistance(std::array{Heading{{0, 0}, {1, 0}}}, steps, atCorner), 14);
}

TEST(GridDistances, AreHeldInAGridOfTheSameSize) {
    const shared::Grid maze("S.#\n.#.\n..E\n");
    const auto open = [&](shared::Point, shared::Point to) { return maze[to] != '#'; };
    // The result has a value for each cell, and -1 marks those not reached, walls included. With
    // two starts a cell takes the nearer: {2, 1} is 5 from the top left but 1 from the bottom
    // right. A start listed twice changes nothing, and without starts all cells are -1.
    const std::pair<std::vector<shared::Point>, std::string> cases[] = {
        {{{0, 0}}, "0 1 -1\n1 -1 5\n2 3 4"},
        {{{0, 0}, {2, 2}}, "0 1 -1\n1 -1 1\n2 1 0"},
        {{{2, 2}, {2, 2}}, "4 5 -1\n3 -1 1\n2 1 0"},
        {{}, "-1 -1 -1\n-1 -1 -1\n-1 -1 -1"},
    };
    for (const auto& [starts, expected] : cases) {
        const shared::GridOf<long long> found = shared::distances(maze, starts, open);
        EXPECT_EQ(found.toString(), expected) << testing::PrintToString(starts);
    }
    // A step may depend on both ends: only uphill by one at most.
    const shared::Grid heights("abc\nzzd\ngfe\n");
    // Going down is allowed by any amount, so the steps do not work both ways: z may step to a,
    // but a may not step to z.
    const auto climb = [&](shared::Point from, shared::Point to) {
        return heights[to] <= heights[from] + 1;
    };
    // The letters have to be climbed in order, a to g, round the edge; both z cells stay at -1,
    // since nothing near them is high enough.
    EXPECT_EQ(shared::distances(heights, std::array{shared::Point{0, 0}}, climb).toString(),
              "0 1 2\n-1 -1 3\n6 5 4");
    EXPECT_EQ(shared::distances(heights, heights.findAll('z'), climb).toString(),
              "1 1 2\n0 0 1\n1 1 2");
}

TEST(GridDistances, RefuseAStartOutsideTheGrid) {
    const shared::Grid grid("..\n..\n");
    // Every step is allowed, so an exception can come only from the check of the starts.
    const auto any = [](shared::Point, shared::Point) { return true; };
    for (const shared::Point start :
         std::initializer_list<shared::Point>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {2, 2}}) {
        // A valid start stands before the bad one, so checking just the first would not do.
        EXPECT_THROW((void)shared::distances(grid, std::array{shared::Point{0, 0}, start}, any),
                     std::out_of_range)
            << start.x << ", " << start.y;
    }
}

TEST(ShortestDistance, FindsTheLeastCostPath) {
    const std::string_view weights = "191\n1#1\n111\n";
    const shared::Grid grid(weights);
    // The cost is that of entering a cell, and nullopt means there is no such step. The start's
    // own digit is not paid, which is why the way from a cell to itself costs 0.
    const auto cost = [&](shared::Point, shared::Point to) -> std::optional<long long> {
        const char c = grid.at(to);
        if (c == '#') return std::nullopt;
        return c - '0';
    };
    // Along the top it would be 9 + 1 = 10; down, across and up again enters six cells of cost 1.
    EXPECT_EQ(shared::shortestDistance(grid, {0, 0}, {2, 0}, cost), 6);  // around the 9
    EXPECT_EQ(shared::shortestDistance(grid, {0, 0}, {0, 0}, cost), 0);
    const shared::Grid walled("1#1\n1#1\n");
    const auto walledCost = [&](shared::Point, shared::Point to) -> std::optional<long long> {
        if (walled.at(to) == '#') return std::nullopt;
        return 1;
    };
    EXPECT_EQ(shared::shortestDistance(walled, {0, 0}, {2, 0}, walledCost), std::nullopt);
    // A goal outside gives nullopt, just as one behind a wall does. The cost function reads cells
    // with at, which throws for a point outside, so the search must not ask it about one.
    EXPECT_EQ(shared::shortestDistance(walled, {0, 0}, {9, 9}, walledCost), std::nullopt);
}

TEST(ShortestDistance, OnAGridIsTheCostOfTheGoalSettled) {
    // The step from the start straight to the goal costs 5; the way round
    // costs 3, though it reaches the goal later.
    const shared::Grid grid("..\n..\n");
    const auto cost = [](shared::Point from, shared::Point to) -> std::optional<long long> {
        return from == shared::Point{0, 0} && to == shared::Point{1, 0} ? 5 : 1;
    };
    // The way round goes by {0, 1} and {1, 1}, three steps of cost 1.
    EXPECT_EQ(shared::shortestDistance(grid, {0, 0}, {1, 0}, cost), 3);
}

TEST(ShortestDistance, OnAGridRefusesANegativeStepCost) {
    const shared::Grid grid("..\n..\n");
    // Each step costs -1, so that a search that took the cost would go
    // round for ever; after 10,000 steps asked the grid is walled off,
    // so that it ends and fails rather than runs on.
    int asked = 0;
    const auto cost = [&](shared::Point, shared::Point) -> std::optional<long long> {
        if (++asked > 10'000) return std::nullopt;
        return -1;
    };
    EXPECT_THROW((void)shared::shortestDistance(grid, {0, 0}, {1, 1}, cost), std::invalid_argument);
}

TEST(ShortestDistance, OnAGridIsNoneFromOrToAPointOutside) {
    const shared::Grid grid("..\n..\n");
    const auto cost = [](shared::Point, shared::Point) -> std::optional<long long> { return 1; };
    // Four starts outside, three goals outside, and last the same outside point as both, which
    // must not count as a way of cost 0. As an offset, y * width + x, the first start would be 2,
    // the very cell of its goal {0, 1}, so an unchecked search would answer 0 there. Unlike
    // distances, which throws for a start outside, this search answers nullopt.
    const std::pair<shared::Point, shared::Point> cases[] = {
        {{2, 0}, {0, 1}}, {{-1, 1}, {0, 0}}, {{0, -1}, {0, 0}}, {{0, 2}, {0, 0}},
        {{0, 0}, {2, 0}}, {{0, 0}, {-1, 1}}, {{0, 0}, {0, 2}},  {{5, 5}, {5, 5}},
    };
    for (const auto& [start, goal] : cases) {
        EXPECT_EQ(shared::shortestDistance(grid, start, goal, cost), std::nullopt)
            << "(" << start.x << ", " << start.y << ") to (" << goal.x << ", " << goal.y << ")";
    }
}

}  // namespace
