/*
 * Checks text::splitAll against tables of expected pieces, with a two-character separator and with
 * an empty one.
 */
#include "text/split.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using Pieces = std::vector<std::string_view>;

TEST(SplitAll, CutsAtEveryNonOverlappingSeparator) {
    // Matching runs left to right, so "---one" loses its first two dashes and keeps "-one"; n cuts
    // give n + 1 pieces, empty ones included.
    const std::pair<std::string_view, Pieces> cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"-", {"-"}},
        {"--", {"", ""}},
        {"--one", {"", "one"}},
        {"x--one", {"x", "one"}},
        {"---one", {"", "-one"}},
        {"----", {"", "", ""}},
        {"-----", {"", "", "-"}},
        {"--one--", {"", "one", ""}},
        {"a--b--c", {"a", "b", "c"}},
    };
    for (const auto& [flag, pieces] : cases) {
        EXPECT_EQ(text::splitAll(flag, "--"), pieces) << '"' << flag << '"';
    }
}

// An empty string is found at every position, so this case needs its own rule: no cut.
TEST(SplitAll, EmptySeparatorLeavesTextWhole) {
    EXPECT_EQ(text::splitAll("one", ""), Pieces{"one"});
}

}  // namespace
