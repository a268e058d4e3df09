// The day tests themselves, run on a stand-in day (unfinished/) whose
// input is empty, as tools/new-day leaves it, and some of whose worked
// examples fail: each failing row is told at its own line of the day's
// main_test.cpp, a row a million calls deep answers, and the tests that
// need the input are skipped, saying why.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/output_of.hpp"

namespace {

// The line of the stand-in day's main_test.cpp that holds `marker`.
int lineOf(const std::string& marker) {
    std::ifstream file(UNFINISHED_EXAMPLES);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.find(marker) != std::string::npos) return number;
    }
    return 0;
}

// What the day's test program printed for one test: from its RUN line to
// the line that ends it.
std::string reportOf(const std::string& printed, const std::string& test) {
    const std::size_t start = printed.find("[ RUN      ] " + test + "\n");
    if (start == std::string::npos) return "";
    const std::size_t end = printed.find("(", printed.find(test, start + 13 + test.size()));
    return printed.substr(start, end - start);
}

TEST(DayTests, TellAFailingExampleAtItsRow) {
    const check::Output output =
        check::outputOf({DAY_UNFINISHED_TESTS, "--gtest_filter=Examples.*"});
    EXPECT_FALSE(output.succeeded);
    const std::string report = reportOf(output.printed, "Examples.GiveWhatTheProblemSays");
    const std::string file = "unfinished/main_test.cpp:";
    const int named = lineOf("// row: wrong, named");
    const int throws = lineOf("// row: throws");
    ASSERT_NE(named, 0);
    ASSERT_NE(throws, 0);
    EXPECT_NE(report.find(file + std::to_string(named) +
                          ": Failure\nFailed\na wrong answer: gives \"2\", "
                          "where the problem says \"3\""),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(file + std::to_string(throws) +
                          ": Failure\nFailed\nan empty puzzle: threw no lines to read"),
              std::string::npos)
        << report;
    // A row in braces alone is told at its own line (clang) or at the
    // table's end (g++), in the day's file either way.
    const std::string braced =
        "a wrong answer in braces: gives \"1\", where the problem says \"2\"";
    const bool atItsRow = report.find(file + std::to_string(lineOf("// row: wrong, braced")) +
                                      ": Failure\nFailed\n" + braced) != std::string::npos;
    const bool atTheEnd = report.find(file + std::to_string(lineOf("// row: the table's end")) +
                                      ": Failure\nFailed\n" + braced) != std::string::npos;
    EXPECT_TRUE(atItsRow || atTheEnd) << report;
    // The rows that fail, and no other: the one a million calls deep answers.
    EXPECT_EQ(report.find("a million calls deep"), std::string::npos) << report;
    EXPECT_NE(output.printed.find("[  FAILED  ] Examples.GiveWhatTheProblemSays ("),
              std::string::npos)
        << output.printed << output.errors;
}

TEST(DayTests, SkipWhatNeedsAnInputThatIsEmpty) {
    const check::Output output =
        check::outputOf({DAY_UNFINISHED_TESTS, "--gtest_filter=Answers.*"});
    EXPECT_TRUE(output.succeeded) << output.printed << output.errors;
    const std::string empty = "unfinished/input.txt is empty: paste the puzzle input into it";
    for (const std::string test : {"Answers.AreTheAcceptedOnes", "Answers.AreWhatTheProgramPrints",
                                   "Answers.AreTheSameAfterTheExamples"}) {
        const std::string report = reportOf(output.printed, test);
        EXPECT_NE(report.find("Skipped\n" + empty + "\n"), std::string::npos) << test << ":\n"
                                                                              << report;
        EXPECT_NE(report.find("[  SKIPPED ] " + test), std::string::npos) << test << ":\n"
                                                                          << report;
    }
    // The day asked twice is asked on its examples instead, and answers.
    const std::string twice = reportOf(output.printed, "Answers.StayTheSameWhenAskedAgain");
    EXPECT_NE(twice.find("[       OK ] Answers.StayTheSameWhenAskedAgain"), std::string::npos)
        << twice;
}

}  // namespace
