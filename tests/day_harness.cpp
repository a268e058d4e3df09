// The day tests: the tests that every day gets, built once (the day
// harness) and linked into each day's test program with that day's worked
// examples and accepted answers, which the day's NAME/main_test.cpp gives as data.
//   cmake --build build && ./build/tests/day_NAME_tests
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "tests/day_checks.hpp"
#include "tests/exact_copy.hpp"
#include "tests/output_of.hpp"

namespace {

const check::DayUnderTest& tested = check::dayUnderTest;

std::string testFile() {
    return std::string(tested.name) + "/main_test.cpp";
}

std::string flag() {
    return "--" + std::string(tested.name);
}

std::string given(const check::Example& example) {
    if (example.fromPuzzle == nullptr) return example.withoutPuzzle();
    const check::ExactCopy puzzle(example.puzzle);
    return example.fromPuzzle(puzzle.view());
}

// The day's answer and follow-up answer for its input. A day that works
// from a puzzle text is given a copy of its own of the input, which the
// sanitizers guard at its end as they cannot the program's data.
std::string answerForInput() {
    if (tested.answerFor == nullptr) return tested.day.Answer();
    const check::ExactCopy input(*tested.input);
    return tested.answerFor(input.view());
}

std::string followUpForInput() {
    if (tested.followUpFor == nullptr) return tested.day.FollowUp();
    const check::ExactCopy input(*tested.input);
    return tested.followUpFor(input.view());
}

TEST(Examples, GiveWhatTheProblemSays) {
    if (tested.examples.empty()) {
        GTEST_SKIP() << "no worked examples yet: add them to examples in " << testFile();
    }
    for (const auto& example : tested.examples) {
        try {
            EXPECT_EQ(given(example), example.expected) << example.what;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << example.what << ": threw " << failure.what();
        } catch (...) {
            ADD_FAILURE() << example.what << ": threw an unknown exception";
        }
    }
}

// The answer and the follow-up answer that the built tarnwick prints: the
// lines after its heading.
std::pair<std::string, std::string> printedAnswers() {
    const std::string printed = check::outputOf({TARNWICK_EXECUTABLE, flag()}).printed;
    const std::size_t answerStart = printed.find('\n') + 1;
    const std::size_t followUpStart = printed.find('\n', answerStart) + 1;
    const std::size_t end = printed.find('\n', followUpStart);
    if (answerStart == 0 || followUpStart == 0 || end == std::string::npos) return {};
    return {printed.substr(answerStart, followUpStart - 1 - answerStart),
            printed.substr(followUpStart, end - followUpStart)};
}

// So that no later change to the day loses them: the day's code and the
// program that prints it are both held to them.
TEST(Answers, AreTheAcceptedOnes) {
    if (!tested.acceptedAnswer && !tested.acceptedFollowUp) {
        GTEST_SKIP() << "no accepted answers yet: set acceptedAnswer and acceptedFollowUp in "
                     << testFile();
    }
    if (!tested.missingInput.empty()) {
        GTEST_SKIP() << tested.missingInput << " is not in this clone";
    }
    const auto [printedAnswer, printedFollowUp] =
        tested.listed ? printedAnswers() : std::pair<std::string, std::string>{};
    if (tested.acceptedAnswer) {
        EXPECT_EQ(answerForInput(), *tested.acceptedAnswer);
        if (tested.listed) {
            EXPECT_EQ(printedAnswer, *tested.acceptedAnswer) << "tarnwick " << flag();
        }
    }
    if (tested.acceptedFollowUp) {
        EXPECT_EQ(followUpForInput(), *tested.acceptedFollowUp);
        if (tested.listed) {
            EXPECT_EQ(printedFollowUp, *tested.acceptedFollowUp) << "tarnwick " << flag();
        }
    }
}

// The program prints the heading and exactly what the day's code gives;
// without the day's input it has no solution for it, and says so.
TEST(Answers, AreWhatTheProgramPrints) {
    if (!tested.listed) {
        GTEST_SKIP() << tested.name
                     << " is what tools/new-day copies, not one of the program's days";
    }
    const check::Output output = check::outputOf({TARNWICK_EXECUTABLE, flag()});
    std::string quoted = "\"";
    quoted.append(tested.name).append("\"");
    if (!tested.missingInput.empty()) {
        EXPECT_TRUE(output.printed.starts_with(quoted + " does not have a solution.\n"))
            << "tarnwick " << flag() << " printed\n"
            << output.printed;
    } else {
        EXPECT_EQ(output.printed, "The solution for " + quoted + " is:\n" + tested.day.Answer() +
                                      "\n" + tested.day.FollowUp() + "\n");
    }
    EXPECT_TRUE(output.succeeded) << "tarnwick " << flag();
}

// A day holds no state: asked again, in either order, it gives the same
// answers; without its input, its examples do. Each test runs in a process
// of its own, so this and the next are the places where a day is asked
// twice.
TEST(Answers, StayTheSameWhenAskedAgain) {
    if (tested.missingInput.empty()) {
        const std::string answer = answerForInput();
        const std::string followUp = followUpForInput();
        EXPECT_EQ(tested.day.FollowUp(), followUp);
        EXPECT_EQ(tested.day.Answer(), answer);
        return;
    }
    if (tested.examples.empty()) {
        GTEST_SKIP() << tested.missingInput << " is not in this clone, and there are no examples";
    }
    std::vector<std::string> first;
    for (const auto& example : tested.examples) first.push_back(given(example));
    for (std::size_t row = tested.examples.size(); row-- > 0;) {
        EXPECT_EQ(given(tested.examples[row]), first[row]) << tested.examples[row].what;
    }
}

// Nor does what the day worked out for its examples stay with it: asked
// for its input after them, in this one process, it gives what the
// program, in a process of its own, prints. (A parse kept in a static from
// the first puzzle the day sees would give the example's answers.)
TEST(Answers, AreTheSameAfterTheExamples) {
    if (!tested.listed) {
        GTEST_SKIP() << tested.name
                     << " is what tools/new-day copies, not one of the program's days";
    }
    if (!tested.missingInput.empty()) {
        GTEST_SKIP() << tested.missingInput << " is not in this clone";
    }
    for (const auto& example : tested.examples) {
        try {
            (void)given(example);
        } catch (...) {
            // The examples' own test tells of a part that throws.
        }
    }
    const auto [printedAnswer, printedFollowUp] = printedAnswers();
    EXPECT_EQ(answerForInput(), printedAnswer) << "after the examples, against tarnwick " << flag();
    EXPECT_EQ(followUpForInput(), printedFollowUp)
        << "after the examples, against tarnwick " << flag();
}

}  // namespace
