// The day tests themselves, run on a stand-in day (unfinished/) whose
// input is empty, as tools/new-day leaves it, and some of whose worked
// examples fail: each failing row is told at its own line of the day's
// main_test.cpp, a row a million calls deep answers, and the tests that
// need the input are skipped, saying why; and on a stand-in day that reads
// past the end of its puzzle; and on one whose parts crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/output_of.hpp"

namespace {

// The lines of the stand-in day's main_test.cpp that one row of its
// examples takes: from the line that holds `marker` to the one that ends
// the row with its expected answer, `"..."},`.
std::pair<int, int> rowOf(const std::string& marker) {
    std::ifstream file(UNFINISHED_EXAMPLES);
    int number = 0;
    int first = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (first == 0 && line.find(marker) != std::string::npos) first = number;
        if (first != 0 && line.find("\"},") != std::string::npos) return {first, number};
    }
    return {first, first};
}

// What the day's test program printed for one test: from its RUN line to
// the line that ends it.
std::string reportOf(const std::string& printed, const std::string& test) {
    const std::size_t start = printed.find("[ RUN      ] " + test + "\n");
    if (start == std::string::npos) return "";
    const std::size_t end = printed.find("(", printed.find(test, start + 13 + test.size()));
    return printed.substr(start, end - start);
}

// Whether the report tells of a failure at one of the lines, in the day's
// own file, at the start of a line of its own.
bool toldAtOneOf(const std::string& report, const std::vector<int>& lines,
                 const std::string& message) {
    return std::ranges::any_of(lines, [&](int line) {
        return report.find("\nunfinished/main_test.cpp:" + std::to_string(line) +
                           ": Failure\nFailed\n" + message + "\n") != std::string::npos;
    });
}

TEST(DayTests, TellAFailingExampleAtItsRow) {
    const check::Output output =
        check::outputOf({DAY_UNFINISHED_TESTS, "--gtest_filter=Examples.*"});
    EXPECT_FALSE(output.succeeded);
    const std::string report = reportOf(output.printed, "Examples.GiveWhatTheProblemSays");
    // A row of more than one line is told at its first (clang) or at its
    // last (g++); a row in braces alone at its own line (clang) or at the
    // table's end (g++).
    const int tableEnd = rowOf("// row: the table's end").first;
    const struct {
        std::string marker;
        bool braced;
        std::string told;
    } rows[] = {
        {"// row: wrong, named", false, R"(a wrong answer: gives "2", where the problem says "3")"},
        {"// row: wrong, braced", true,
         R"(a wrong answer in braces: gives "1", where the problem says "2")"},
        {"// row: throws", false, "an empty puzzle: threw no lines to read"},
        // Right as written, wrong where its last line has no line feed.
        {"// row: a number", false,
         R"(the line feeds, without its final line feed: gives "1", where the problem says "2")"},
        {"// row: a size of its own", false,
         R"(the first rows: gives "1", where the problem says "3")"},
    };
    for (const auto& [marker, braced, told] : rows) {
        const auto [first, last] = rowOf(marker);
        ASSERT_NE(first, 0) << marker;
        std::vector<int> lines{first, last};
        if (braced) lines.push_back(tableEnd);
        EXPECT_TRUE(toldAtOneOf(report, lines, told)) << marker << "\n" << report;
    }
    // The rows that fail, and no other: the one a million calls deep, and
    // those right with their final line feed or without, answer.
    std::size_t told = 0;
    for (std::size_t at = report.find(": Failure\n"); at != std::string::npos;
         at = report.find(": Failure\n", at + 1)) {
        ++told;
    }
    EXPECT_EQ(told, std::size(rows)) << report;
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

// A day that reads past the end of its puzzle is told of, under the
// sanitizers, for an example and for its input alike.
TEST(DayTests, HandADayItsPuzzleEndingWhereItsTextEnds) {
    if (!TARNWICK_SANITIZED) GTEST_SKIP() << "only the sanitizers tell of a read past the end";
    for (const std::string test :
         {"Examples.GiveWhatTheProblemSays", "Answers.AreTheAcceptedOnes"}) {
        const check::Output output =
            check::outputOf({DAY_OVERREADING_TESTS, "--gtest_filter=" + test});
        EXPECT_FALSE(output.succeeded) << test << ":\n" << output.printed;
        EXPECT_NE(output.errors.find("heap-buffer-overflow"), std::string::npos) << test << ":\n"
                                                                                 << output.errors;
    }
}

// A part that crashes fails the one test that ran it, saying where (the
// day, the part, the row or the input) and how; every other test of the
// day still runs and reports. Under the sanitizers, the sanitizer's report
// ends the part's process in place of the signal.
TEST(DayTests, TellACrashingPartAndRunTheRest) {
    const check::Output output = check::outputOf({DAY_CRASHING_TESTS});
    EXPECT_FALSE(output.succeeded);
    const std::string examples = reportOf(output.printed, "Examples.GiveWhatTheProblemSays");
    const std::string row = std::string("crashing_day.cpp:");
    const struct {
        std::string marker;
        std::string told;
        std::string signal;
    } rows[] = {
        {"// row: faults", "a bad pointer: day crashing, the example \"a bad pointer\", ",
         "Segmentation fault"},
        {"// row: aborts", "an abort: day crashing, the example \"an abort\", ", "Aborted"},
    };
    std::ifstream file(CRASHING_DAY);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    for (const auto& [marker, told, signal] : rows) {
        const std::string& sought = marker;
        const auto at = std::ranges::find_if(
            lines, [&](const std::string& line) { return line.find(sought) != std::string::npos; });
        ASSERT_NE(at, lines.end()) << marker;
        const std::string line = std::to_string(at - lines.begin() + 1);
        const std::string where = row + line + ": Failure\nFailed\n" + told;
        const std::size_t start = examples.find(where);
        ASSERT_NE(start, std::string::npos) << marker << "\n" << examples;
        // The rest of the message: the row, as the compiler names its
        // file, and how the part's process ended.
        const std::size_t from = start + where.size();
        const std::string message = examples.substr(from, examples.find('\n', from) - from);
        EXPECT_NE(message.find(row + line + ": crashed: "), std::string::npos) << marker << "\n"
                                                                               << examples;
        if (!TARNWICK_SANITIZED) {
            EXPECT_TRUE(message.ends_with(": crashed: " + signal)) << message;
        }
    }
    // The answer row is no failure: two, and no more.
    std::size_t told = 0;
    for (std::size_t at = examples.find(": Failure\n"); at != std::string::npos;
         at = examples.find(": Failure\n", at + 1)) {
        ++told;
    }
    EXPECT_EQ(told, std::size(rows)) << examples;
    // The input's answer aborts: the test that ran it says which part
    // crashed, on what.
    const std::string accepted = reportOf(output.printed, "Answers.AreTheAcceptedOnes");
    EXPECT_NE(accepted.find("day crashing, answer, crashing/input.txt: crashed: "),
              std::string::npos)
        << accepted;
    if (!TARNWICK_SANITIZED) {
        EXPECT_NE(accepted.find("crashed: Aborted"), std::string::npos) << accepted;
    }
    // Every test of the day ran to its end and reported.
    for (const std::string test :
         {"Examples.GiveWhatTheProblemSays", "Answers.AreTheAcceptedOnes",
          "Answers.AreWhatTheProgramPrints", "Answers.StayTheSameWhenAskedAgain",
          "Answers.AreTheSameAfterTheExamples"}) {
        const std::size_t run = output.printed.find("[ RUN      ] " + test + "\n");
        EXPECT_NE(run, std::string::npos) << test << "\n" << output.printed;
        const bool ended =
            output.printed.find("[  FAILED  ] " + test + " (", run) != std::string::npos ||
            output.printed.find("[  SKIPPED ] " + test + " (", run) != std::string::npos ||
            output.printed.find("[       OK ] " + test + " (", run) != std::string::npos;
        EXPECT_TRUE(ended) << test << "\n" << output.printed;
    }
    EXPECT_NE(output.printed.find("[  SKIPPED ] Answers.AreWhatTheProgramPrints ("),
              std::string::npos)
        << output.printed;
}

}  // namespace
