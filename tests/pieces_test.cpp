// Lines cut into words and pieces, and numbers taken in groups.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/in_groups.hpp"
#include "shared/ints.hpp"
#include "shared/lines.hpp"
#include "shared/pieces.hpp"

namespace {

using Pieces = std::vector<std::string_view>;

// The message of what `call` throws as E, or a failure where it throws
// nothing.
template <typename E, typename Call>
std::string messageOf(const Call& call) {
    // An exception that is not an E passes through to the running test, so a wrong type fails
    // there and yields no message to compare.
    try {
        call();
    } catch (const E& thrown) {
        return thrown.what();
    }
    // ADD_FAILURE records the failure and lets the function go on to its return; FAIL and the
    // ASSERT macros return without a value, which a function returning a string cannot do.
    ADD_FAILURE() << "nothing thrown";
    return "";
}

TEST(Words, AreTheRunsBetweenBlanks) {
    const std::pair<std::string_view, Pieces> cases[] = {
        {"", {}},
        {" \t\r\n\v\f", {}},
        {"one", {"one"}},
        {"move 1 from 2", {"move", "1", "from", "2"}},
        {"  two   spaces  ", {"two", "spaces"}},
        {"tab\tand\r\nline\nends\n", {"tab", "and", "line", "ends"}},
        {"a,b; c-d", {"a,b;", "c-d"}},
        // Only the blanks separate: a NUL, a byte above 0x7F and the
        // characters just around the blanks' codes are letters of a word.
        {std::string_view("x\0y z", 5), {std::string_view("x\0y", 3), "z"}},
        {"\x1f\x21 \xc3\xa9t\xc3\xa9", {"\x1f\x21", "\xc3\xa9t\xc3\xa9"}},
    };
    for (const auto& [text, words] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(shared::words(text), words);
    }
}

// Where the separator is found n times there are n + 1 pieces, so an empty text still gives one
// empty piece and "," gives two.
TEST(Split, GivesEveryPieceTheEmptyOnesKept) {
    struct Case {
        std::string_view text;
        std::string_view separator;
        Pieces pieces;
    };
    // In "aaaaa" the separator "aa" is found at offsets 0 and 2, which gives two empty pieces and
    // then the "a" left at offset 4.
    const Case cases[] = {
        {"", ",", {""}},
        {"abc", ",", {"abc"}},
        {"a,b,c", ",", {"a", "b", "c"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a,", ",", {"", "a", ""}},
        {",", ",", {"", ""}},
        {"rn=1,cm-,qp=3", ",", {"rn=1", "cm-", "qp=3"}},
        {"a -> b -> c", " -> ", {"a", "b", "c"}},
        {"a -> b -", " -> ", {"a", "b -"}},
        // Separators that overlap: each found after the last one ends.
        {"aaaaa", "aa", {"", "", "a"}},
        {"x||||y", "||", {"x", "", "y"}},
    };
    for (const auto& [text, separator, pieces] : cases) {
        SCOPED_TRACE(std::string(text) + " split on " + std::string(separator));
        EXPECT_EQ(shared::split(text, separator), pieces);
        // A one-character separator is also passed as a char, and that call must give the same
        // pieces.
        if (separator.size() == 1) {
            EXPECT_EQ(shared::split(text, separator.front()), pieces);
        }
    }
}

// An empty separator matches at every position without moving the search on, so there is no
// meaningful cut and both functions must throw.
TEST(Split, RefusesAnEmptySeparator) {
    EXPECT_THROW(shared::split("abc", ""), std::invalid_argument);
    EXPECT_THROW(shared::splitOnce("abc", ""), std::invalid_argument);
}

// Later separators stay in the second half, as in "a=b=c", which gives "a" and "b=c"; either half
// may be empty.
TEST(SplitOnce, CutsAtTheFirstSeparator) {
    struct Case {
        std::string_view text;
        std::string_view separator;
        std::pair<std::string_view, std::string_view> halves;
    };
    const Case cases[] = {
        {"jqt: rhn xhk", ": ", {"jqt", "rhn xhk"}},
        {"a=b=c", "=", {"a", "b=c"}},
        {"=", "=", {"", ""}},
        {"key=", "=", {"key", ""}},
        {"=value", "=", {"", "value"}},
        {"a -> b -> c", " -> ", {"a", "b -> c"}},
        {"ab", "ab", {"", ""}},
    };
    for (const auto& [text, separator, halves] : cases) {
        SCOPED_TRACE(std::string(text) + " split once on " + std::string(separator));
        EXPECT_EQ(shared::splitOnce(text, separator), halves);
        if (separator.size() == 1) {
            EXPECT_EQ(shared::splitOnce(text, separator.front()), halves);
        }
    }
}

TEST(SplitOnce, WithoutTheSeparatorNamesItAndTheTextsFirstLine) {
    const std::string longLine(70, 'x');
    // The message keeps at most 60 bytes of the first line and puts "..." after a cut. After 59
    // x's the two-byte character fills bytes 60 and 61, so a cut at 60 would halve it and the text
    // ends at 59 instead.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"(no ": " in "")"},
        {"a:b", R"(no ": " in "a:b")"},
        {"first line\nsecond line", R"(no ": " in "first line...")"},
        {longLine, R"(no ": " in ")" + std::string(60, 'x') + R"(...")"},
        // Cut before a character of two bytes, not inside it.
        {std::string(59, 'x') + "\xc3\xa9 more",
         R"(no ": " in ")" + std::string(59, 'x') + R"(...")"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        // The lambda captures this view because a structured binding such as line cannot be
        // captured before C++20.
        const std::string_view text = line;
        EXPECT_EQ(messageOf<std::invalid_argument>([text] { (void)shared::splitOnce(text, ": "); }),
                  message);
    }
    EXPECT_EQ(messageOf<std::invalid_argument>([] { (void)shared::splitOnce("a-b", ','); }),
              R"(no "," in "a-b")");
    // The separator is escaped in the message, so its line feeds show as \n, while the text is cut
    // at its own first line feed.
    EXPECT_EQ(messageOf<std::invalid_argument>([] { (void)shared::splitOnce("a\nb", "\n\n"); }),
              R"(no "\n\n" in "a...")");
    EXPECT_EQ(messageOf<std::invalid_argument>([] { (void)shared::splitOnce("a b", "\t\r"); }),
              R"(no "\t\r" in "a b")");
}

TEST(InGroups, TakesTheValuesNAtATime) {
    const std::vector<long long> seeds = {79, 14, 55, 13};
    EXPECT_EQ(shared::inGroups<2>(seeds),
              (std::vector<std::array<long long, 2>>{{79, 14}, {55, 13}}));
    EXPECT_EQ(shared::inGroups<4>(seeds),
              (std::vector<std::array<long long, 4>>{{79, 14, 55, 13}}));
    EXPECT_EQ(shared::inGroups<1>(seeds),
              (std::vector<std::array<long long, 1>>{{79}, {14}, {55}, {13}}));
    // Zero values divide by any group size, so the result is empty and nothing is thrown.
    EXPECT_TRUE(shared::inGroups<3>(std::vector<int>{}).empty());
    // A range that is not a vector, read once, in order.
    const std::list<int> listed = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(shared::inGroups<3>(listed), (std::vector<std::array<int, 3>>{{1, 2, 3}, {4, 5, 6}}));
    // The index picks the second group, {55, 13}. Without a reference, auto copies that array
    // before the temporary vector is destroyed at the end of the statement.
    const auto [first, second] = shared::inGroups<2>(shared::ints<int>("seeds: 79 14 55 13"))[1];
    EXPECT_EQ(first, 55);
    EXPECT_EQ(second, 13);
}

// The remainder decides: 7 = 3 * 2 + 1 leaves 1 over and 7 = 1 * 4 + 3 leaves 3. A short last
// group is refused, not returned or dropped.
TEST(InGroups, ACountThatDoesNotDivideNamesTheCount) {
    const std::vector<int> seven = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { (void)shared::inGroups<2>(seven); }),
              "7 values cannot be taken 2 at a time: 1 left over");
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { (void)shared::inGroups<4>(seven); }),
              "7 values cannot be taken 4 at a time: 3 left over");
    const std::list<int> five = {1, 2, 3, 4, 5};
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { (void)shared::inGroups<3>(five); }),
              "5 values cannot be taken 3 at a time: 2 left over");
}

// Four numbers a line, as the README shows it.
TEST(InGroups, ALineAtATimeIsIntsOfN) {
    const std::string_view text = "2-4,6-8\n2-3,4-5\n5-7,7-9\n";
    int overlapping = 0;
    for (auto line : shared::lines(text)) {
        auto [a, b, c, d] = shared::ints<int, 4>(line);
        if (a <= d && c <= b) ++overlapping;
    }
    EXPECT_EQ(overlapping, 1);
    EXPECT_EQ(messageOf<std::invalid_argument>([] { (void)shared::ints<int, 4>("2-4,6"); }),
              R"(expected 4 numbers, found 3 in "2-4,6")");
}

}  // namespace
