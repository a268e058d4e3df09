// Day sample_day's tests: the problem's worked examples, and the answers
// the event accepted. `ctest --test-dir build -R sample_day` runs them.
#include "sample_day/main.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What the day's own functions give for each worked example of the
// problem, and what the problem says they must give, one line each.
struct Example {
    const char* what;
    std::string given;
    std::string expected;
};
const std::vector<Example> examples = {
    // {"the first example", stepsFor("R2, L3"), "5"},
};

TEST(Examples, GiveWhatTheProblemSays) {
    if (examples.empty()) {
        GTEST_SKIP() << "no worked examples yet: add them to examples in sample_day/main_test.cpp";
    }
    for (const auto& example : examples) {
        EXPECT_EQ(example.given, example.expected) << example.what;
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
    if (acceptedAnswer) {
        EXPECT_EQ(Sample_day{}.Answer(), *acceptedAnswer);
    }
    if (acceptedFollowUp) {
        EXPECT_EQ(Sample_day{}.FollowUp(), *acceptedFollowUp);
    }
}

}  // namespace
