// Day sample_day's tests: the problem's worked examples, and the answers
// the event accepted.
//   ctest --test-dir build -R '^sample_day\.' --output-on-failure
#include "sample_day/main.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sample_day/data_files.hpp"
#include "tests/printed_answers.hpp"

namespace {

// Each worked example of the problem: what the day's own functions give
// for it (worked out in the test, so that one that throws fails its row),
// and what the problem says they must give. The example's text goes into
// a file beside the input, sample_day/example.txt (or example2.txt, ...).
struct Example {
    const char* what;
    std::function<std::string()> given;
    std::string expected;
};
const std::vector<Example> examples = {
    // {"the example", [] { return sample_day::answerFor(sample_day::example); }, "5"},
};

TEST(Examples, GiveWhatTheProblemSays) {
    if (examples.empty()) {
        GTEST_SKIP() << "no worked examples yet: add them to examples in sample_day/main_test.cpp";
    }
    for (const auto& example : examples) {
        try {
            EXPECT_EQ(example.given(), example.expected) << example.what;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << example.what << ": threw " << failure.what();
        }
    }
}

// The answers the event accepted, once known, so that no later change to
// the day loses them: = "..." in place of std::nullopt.
const std::optional<std::string> acceptedAnswer = std::nullopt;
const std::optional<std::string> acceptedFollowUp = std::nullopt;

TEST(Answers, AreTheAcceptedOnes) {
    if (!acceptedAnswer && !acceptedFollowUp) {
        GTEST_SKIP() << "no accepted answers yet: set acceptedAnswer and acceptedFollowUp in "
                        "sample_day/main_test.cpp";
    }
    // The program prints them too, not only the day's own code.
    const auto [printedAnswer, printedFollowUp] = check::printedAnswers("sample_day");
    if (acceptedAnswer) {
        EXPECT_EQ(Sample_day{}.Answer(), *acceptedAnswer);
        EXPECT_EQ(printedAnswer, *acceptedAnswer) << "tarnwick --sample_day";
    }
    if (acceptedFollowUp) {
        EXPECT_EQ(Sample_day{}.FollowUp(), *acceptedFollowUp);
        EXPECT_EQ(printedFollowUp, *acceptedFollowUp) << "tarnwick --sample_day";
    }
}

}  // namespace
