// What tools/days-table's program makes of a table of stand-in days
// (tests/days_table_stand_ins.cpp), run end to end: the slowest day
// marked, and only it; every failing day told of, and the exit status 1
// whichever day failed last.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/output_of.hpp"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

TEST(DaysTable, MarksTheSlowestDayAlone) {
    const check::Output output = check::outputOf({DAYS_TABLE_WITH_STAND_INS});
    std::vector<std::string> marked;
    for (const std::string& line : linesOf(output.printed)) {
        if (line.find("(slowest)") != std::string::npos) marked.push_back(line);
    }
    ASSERT_EQ(marked.size(), 1u) << output.printed;
    EXPECT_TRUE(marked.front().starts_with("| slow | 4 | 4 | ")) << output.printed;
    EXPECT_TRUE(marked.front().ends_with(" (slowest) |")) << output.printed;
}

TEST(DaysTable, FailsForEveryFailingDay) {
    const check::Output output = check::outputOf({DAYS_TABLE_WITH_STAND_INS});
    EXPECT_TRUE(WIFEXITED(output.status) && WEXITSTATUS(output.status) == 1)
        << "status " << output.status;
    EXPECT_EQ(output.errors,
              "days_table: day rope, answer: bad line: Q 1\n"
              "days_table: day knot, follow-up: bad line: Q 1\n");
    // The days after the failures are still in the table, timed.
    const std::vector<std::string> lines = linesOf(output.printed);
    ASSERT_GE(lines.size(), 2u) << output.printed;
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("| sound | 4 | 4 | ")) << output.printed;
    EXPECT_TRUE(lines.back().starts_with("| all days | ")) << output.printed;
}

// A part stopped after the timeout: its day's total and the total over all
// days are lower bounds, said so, and its day is the slowest, slower than
// any day that was timed. A part that fails as it is timed fails.
TEST(DaysTable, StoppedPartMakesItsDayTheSlowestAndTheTotalsLowerBounds) {
    const check::Output output =
        check::outputOf({DAYS_TABLE_WITH_ENDLESS_STAND_IN, "--timeout", "1"});
    EXPECT_TRUE(WIFEXITED(output.status) && WEXITSTATUS(output.status) == 1)
        << "status " << output.status;
    EXPECT_EQ(output.errors,
              "days_table: day network, follow-up: timed out after 1 s\n"
              "days_table: day fickle, answer: asked again\n");
    const std::vector<std::string> lines = linesOf(output.printed);
    ASSERT_EQ(lines.size(), 7u) << output.printed;
    EXPECT_TRUE(lines[2].starts_with("| slow | 4 | 4 | ")) << output.printed;
    EXPECT_FALSE(lines[2].ends_with("(slowest) |")) << output.printed;
    EXPECT_TRUE(lines[3].starts_with("| network | 4 | timed out after 1 s | ")) << output.printed;
    EXPECT_TRUE(lines[3].ends_with(" |  | more than 1.00 s (slowest) |")) << output.printed;
    // A part that answered, then threw as it was timed, failed.
    EXPECT_TRUE(lines[4].starts_with("| fickle | failed: asked again | 4 |  | ")) << output.printed;
    EXPECT_TRUE(lines[6].starts_with("| all days | | | | | more than 1.0")) << output.printed;
}

}  // namespace
