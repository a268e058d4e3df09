// The helpers of shared/ that days read their puzzles with: lines, blocks,
// columns and the numbers in a text.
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

#include "shared/ints.hpp"
#include "shared/lines.hpp"
#include "tests/failure_of.hpp"

namespace {

using Lines = std::vector<std::string_view>;

// A UTF-8 byte-order mark is written "\xEF\xBB\xBF", or in octal,
// "\357\273\277", where a letter follows that could be taken for a hex digit.

TEST(Lines, AreTheTextsLinesWithoutTheirEnds) {
    // Each text is a string literal, which lives as long as the program, so the views that come
    // back still have something to point into when they are compared. Inputs with a carriage
    // return stand beside their plain twins and must give the same lines, except where the return
    // is inside a line: "in\rside" stays whole.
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
        // Printed as a std::string, the text appears quoted and with escapes, so that a carriage
        // return or a byte-order mark can be seen in the failure message.
        EXPECT_EQ(found, expected) << testing::PrintToString(std::string(text));
        // Views into the text, not copies.
        for (const std::string_view line : found) {
            // A line may end exactly at the end of the text, as "two" does in "one\ntwo", hence <=
            // and not <. An empty line has to point into the text as well.
            EXPECT_TRUE(line.data() >= text.data() && line.data() + line.size() <= text.end());
        }
    }
}

// Where lines() takes line ends away, trimmed() keeps the one that closes the last line with
// anything on it: "a\n\n\n" becomes "a\n", not "a". Spaces are no blank line's business, so "a
// \n\n" keeps its space, and a text of blank lines alone becomes empty.
TEST(Trimmed, DropsTheMarkAndTheBlankLinesAtTheEnd) {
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

// A run of blank lines separates just as one does, and blank lines at either end open no group:
// "\n\na\n\n\n\nb\n\n" is two blocks, with no empty one before, between or after them.
TEST(Blocks, AreTheGroupsBlankLinesSeparate) {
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

// There are as many columns as the longest line has characters, and each is as tall as there are
// lines. In the drawing the lines are 7, 7 and 6 long, so the seventh column is "]] ", its last
// cell padded. A blank line in the middle is still a row: "a\n\nbc\n" gives "a b" and "  c".
TEST(Columns, AreTheTextReadDownwards) {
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

// A dash is a sign only if a digit follows it and none stands just before it. In "5--3" the first
// dash follows the 5 and is passed over, while the second follows a dash and makes -3. Leading
// zeros do not count towards the size of a number, so a long run of them before 42 must not be
// taken for an overflow.
TEST(Ints, AreEveryNumberWithItsSign) {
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
    EXPECT_EQ(shared::ints<unsigned>("4294967295 1"), (std::vector<unsigned>{4294967295U, 1}));
    // An unsigned type can read a range because the dash in it is no sign; with a space before the
    // dash, as in "5 -1" below, the same type has to refuse.
    EXPECT_EQ(shared::ints<unsigned>("1-3"), (std::vector<unsigned>{1, 3}));
    EXPECT_EQ(shared::ints<int>("a-1b"), std::vector<int>{-1});
    EXPECT_EQ(shared::ints<short>("-32768 32767"), (std::vector<short>{-32768, 32767}));
}

// Here a dash is a separator like any other character, wherever it stands: "x=-12,y=7" gives 12
// where ints gives -12.
TEST(Naturals, AreEveryRunOfDigitsWithoutSigns) {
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
    // This is 2^64 - 1, which no signed 64-bit type holds, so the digits have to be read as the
    // unsigned type asked for.
    EXPECT_EQ(shared::naturals<unsigned long long>("-18446744073709551615"),
              std::vector<unsigned long long>{18446744073709551615ULL});
    // One more than a 32-bit unsigned holds: it must throw and not wrap round to 0.
    EXPECT_THROW((void)shared::naturals<unsigned>("4294967296"), std::out_of_range);
}

TEST(Ints, ThatDoNotFitAreErrorsNamingThem) {
    const auto message = [](auto parse) { return check::failureOf<std::out_of_range>(parse); };
    // 2^31 is one past the largest int. The 1 before it fits, but the call throws all the same and
    // hands back no partial list.
    EXPECT_EQ(message([] { shared::ints<int>("1 2147483648"); }),
              "the number 2147483648 does not fit the type asked for");
    EXPECT_EQ(message([] { shared::ints<int>("x -2147483649 y"); }),
              "the number -2147483649 does not fit the type asked for");
    EXPECT_EQ(message([] { shared::ints<unsigned>("5 -1"); }),
              "the number -1 does not fit the type asked for");
    // Twenty digits, more than even an unsigned 64-bit number holds, and still the message shows
    // them as written, so it cannot be built from a value that has wrapped.
    EXPECT_EQ(message([] { shared::ints<long long>("99999999999999999999"); }),
              "the number 99999999999999999999 does not fit the type asked for");
    // One past LLONG_MAX. With a minus sign the same digits are LLONG_MIN and are accepted, as the
    // cases of the first Ints test show, so the limit depends on the sign.
    EXPECT_EQ(message([] { shared::ints<long long>("9223372036854775808"); }),
              "the number 9223372036854775808 does not fit the type asked for");
    // Ten digits, one more than an int always holds: read checked.
    EXPECT_EQ(message([] { shared::ints<int>("4294967296"); }),
              "the number 4294967296 does not fit the type asked for");
    EXPECT_EQ(message([] { shared::ints<short>("32768"); }),
              "the number 32768 does not fit the type asked for");
    // The count is right, one number asked for and one found, so what is reported is the size, as
    // std::out_of_range and not as the error of a wrong count.
    EXPECT_EQ(message([] { shared::ints<int, 1>("99999999999"); }),
              "the number 99999999999 does not fit the type asked for");
    // Both ends of int's range are read: the checks above must not refuse the limits themselves.
    EXPECT_EQ(shared::ints<int>("2147483647 -2147483648"),
              (std::vector<int>{2147483647, -2147483648}));
}

TEST(Ints, OfAFixedCountAreAnArray) {
    // The dash in "..-30" follows a dot, so it is a sign, and the two dots are mere separators.
    const auto [x1, y1, x2, y2] = shared::ints<int, 4>("target area: x=20..-30, y=-10..5");
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{20, -30, -10, 5}));
    // The call is in parentheses of its own because the macro would otherwise split its arguments
    // at the comma between the angle brackets.
    EXPECT_EQ((shared::ints<int, 4>("2-4,6-8\r\n")), (std::array{2, 4, 6, 8}));
    EXPECT_EQ((shared::ints<long long, 1>("\xEF\xBB\xBF-7\n\n")), (std::array{-7LL}));
    // Asking for none is a demand too: it holds because the text has no number in it.
    EXPECT_EQ((shared::ints<int, 0>("no numbers")), (std::array<int, 0>{}));
    EXPECT_EQ((shared::naturals<int, 2>("1-3 a: abcde")), (std::array{1, 3}));
    EXPECT_EQ((shared::naturals<int, 2>("x=-1 y=-2")), (std::array{1, 2}));
}

// A wrong count is std::invalid_argument, unlike a number that does not fit, so a caller can tell
// the two apart. Too many numbers are refused just as too few are.
TEST(Ints, OfAnotherCountThanAskedAreErrorsSayingWhere) {
    // The lambdas each have a type of their own; std::function<void()> lets them share one array
    // and drops what they return. The messages are std::string because some are put together from
    // repeated characters.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { shared::ints<int, 4>("1,2 -> 3"); }, "expected 4 numbers, found 3 in \"1,2 -> 3\""},
        {[] { shared::ints<int, 2>("1 2 3"); }, "expected 2 numbers, found 3 in \"1 2 3\""},
        {[] { shared::ints<int, 1>(""); }, "expected 1 numbers, found 0 in \"\""},
        {[] { shared::naturals<int, 3>("1-2"); }, "expected 3 numbers, found 2 in \"1-2\""},
        // The text is shown to its first line end, and cut to a readable
        // length, never inside a character.
        {[] { shared::ints<int, 1>("1 2\r\n3\n"); }, "expected 1 numbers, found 3 in \"1 2...\""},
        {[] {
             // The text is 73 bytes long and the message keeps the first 60, so neither the space
             // nor the two-byte character after it is shown.
             shared::ints<int, 1>(std::string(70, 'w') +
                                  " "
                                  "\xC3\xA9");
         },
         "expected 1 numbers, found 0 in \"" + std::string(60, 'w') + "...\""},
        {[] {
             // The two-byte character takes up bytes 60 and 61, so a cut after 60 would split it;
             // the cut moves back to 59. The number after it is still counted, since only what is
             // shown is shortened. The literal is in pieces because "\xA9" followed directly by
             // "1" would be read as one longer hex escape.
             shared::ints<int, 2>(std::string(59, ' ') +
                                  "\xC3\xA9"
                                  "1");
         },
         "expected 2 numbers, found 1 in \"" + std::string(59, ' ') + "...\""},
    };
    for (const auto& [call, expected] : cases) {
        EXPECT_EQ(check::failureOf<std::invalid_argument>(call), expected);
    }
}

}  // namespace
