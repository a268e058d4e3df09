// Day one's tests: its worked examples, and the answers the event accepted.
//   ctest --test-dir build -R '^one\.' --output-on-failure
#include "one/main.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/printed_answers.hpp"
namespace {

// Each worked example of the problem: what the day's own functions give
// for it (worked out in the test, so that one that throws fails its row),
// and what the problem says they must give.
struct Example {
    const char* what;
    std::function<std::string()> given;
    std::string expected;
};
const std::vector<Example> examples = {
    {"the greeting", [] { return one::answer(); }, "Hello"},
    {"whom it greets", [] { return one::followUp(); }, "World!"},
};

TEST(Examples, GiveWhatTheProblemSays) {
    for (const auto& example : examples) {
        try {
            EXPECT_EQ(example.given(), example.expected) << example.what;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << example.what << ": threw " << failure.what();
        }
    }
}

// The answers the event accepted, so that no later change to the day loses
// them.
const std::optional<std::string> acceptedAnswer = "Hello";
const std::optional<std::string> acceptedFollowUp = "World!";

TEST(Answers, AreTheAcceptedOnes) {
    // The program prints them too, not only the day's own code.
    const auto [printedAnswer, printedFollowUp] = check::printedAnswers("one");
    if (acceptedAnswer) {
        EXPECT_EQ(One{}.Answer(), *acceptedAnswer);
        EXPECT_EQ(printedAnswer, *acceptedAnswer) << "tarnwick --one";
    }
    if (acceptedFollowUp) {
        EXPECT_EQ(One{}.FollowUp(), *acceptedFollowUp);
        EXPECT_EQ(printedFollowUp, *acceptedFollowUp) << "tarnwick --one";
    }
}

// A day holds no state: asked any number of times, in any order, it gives
// the same answers.
TEST(Answers, StayTheSameInAnyOrder) {
    const One day;
    const std::string answer = day.Answer();
    const std::string followUp = day.FollowUp();
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(day.FollowUp(), followUp);
        EXPECT_EQ(day.Answer(), answer);
        EXPECT_EQ(day.Answer(), answer);
    }
}

}  // namespace
