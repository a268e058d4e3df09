// The day tests: the tests that every day gets, built once (the day
// harness) and linked into each day's test program with that day's worked
// examples and accepted answers, which the day's NAME/main_test.cpp gives as data.
//   cmake --build build && ./build/tests/day_NAME_tests
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/large_stack.hpp"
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

// Why the day's pinned answers cannot be checked against its input: it is
// not in this build, or it is there but empty, not pasted in yet (as
// tools/new-day leaves it, told when the tests run, so that pasting it in
// re-runs no cmake); "" where it is there.
std::string inputNotGiven() {
    if (!tested.missingInput.empty())
        return std::string(tested.missingInput) + " is not in this clone";
    if (tested.input != nullptr && tested.input->empty()) {
        return std::string(tested.name) + "/input.txt is empty: paste the puzzle input into it";
    }
    return "";
}

// Every part runs on a large stack, as tools/solve runs it, so that a day
// that recurses deep is tested as it is solved. An example's part is given
// a copy of its own of the puzzle, which the sanitizers guard at its end.
std::string given(const check::Example& example, std::string_view puzzle) {
    return onLargeStack([&] {
        if (example.withoutPuzzle != nullptr) return example.withoutPuzzle();
        const check::ExactCopy copy(puzzle);
        return example.givenFor(copy.view());
    });
}

std::string given(const check::Example& example) {
    return given(example, example.puzzle);
}

// An example's puzzle without the line end that ends it (a line feed, or
// CR LF), or none where it has none or needs no puzzle. A puzzle's last
// line need not end in one: a part that reads it only where one ends it
// is told of, though every example copied from a file ends in one.
std::optional<std::string_view> withoutItsFinalLineFeed(const check::Example& example) {
    std::string_view puzzle = example.puzzle;
    if (example.withoutPuzzle != nullptr || !puzzle.ends_with('\n')) return std::nullopt;
    puzzle.remove_suffix(puzzle.ends_with("\r\n") ? 2 : 1);
    return puzzle;
}

// A part of the day for its input, as its function from a puzzle text or,
// for a day with a Day type of its own, as its operation. A day that works
// from a puzzle text is given a copy of its own of the input, which the
// sanitizers guard at its end as they cannot the program's data.
std::string forInput(PuzzlePart fromPuzzle, std::string (Day::*operation)() const) {
    return onLargeStack([=] {
        if (fromPuzzle == nullptr) return (tested.day.*operation)();
        const check::ExactCopy input(*tested.input);
        return fromPuzzle(input.view());
    });
}

std::string answerForInput() {
    return forInput(tested.answerFor, &Day::Answer);
}

std::string followUpForInput() {
    return forInput(tested.followUpFor, &Day::FollowUp);
}

// The day's parts as the program runs them, on its own input.
std::string answer() {
    return onLargeStack([] { return tested.day.Answer(); });
}

std::string followUp() {
    return onLargeStack([] { return tested.day.FollowUp(); });
}

// What an example gives, or none where it throws: that is the examples'
// own test's to tell of.
std::optional<std::string> givenOrNone(const check::Example& example) {
    try {
        return given(example);
    } catch (...) {
        return std::nullopt;
    }
}

// Where a row of the examples is, as NAME/main_test.cpp: the compiler
// names the file absolute, or from the source folder as the build maps
// it (./NAME/main_test.cpp).
std::string shownFile(std::string_view file) {
    std::string folder = "/";
    folder.append(tested.name).append("/");
    const std::size_t at = file.rfind(folder);
    return std::string(at == std::string_view::npos ? file : file.substr(at + 1));
}

// tarnwick run as a user runs a day that recurses deep, after
// `ulimit -s unlimited`: with a large stack for its one thread.
check::Output printedByTheProgram() {
    return check::outputOf({TARNWICK_EXECUTABLE, flag()}, check::Stack{largeStackSize});
}

TEST(Examples, GiveWhatTheProblemSays) {
    if (tested.examples.empty()) {
        GTEST_SKIP() << "no worked examples yet: add them to examples in " << testFile();
    }
    // Each failure is told at the row, in the day's own file; a row that
    // gives what it must is asked again without its final line feed.
    for (const auto& example : tested.examples) {
        const std::string file = shownFile(example.file);
        const auto holds = [&](std::string_view puzzle, std::string_view how) {
            try {
                const std::string gave = given(example, puzzle);
                if (gave == example.expected) return true;
                ADD_FAILURE_AT(file.c_str(), example.line)
                    << example.what << how << ": gives " << testing::PrintToString(gave)
                    << ", where the problem says " << testing::PrintToString(example.expected);
            } catch (const std::exception& failure) {
                ADD_FAILURE_AT(file.c_str(), example.line)
                    << example.what << how << ": threw " << failure.what();
            } catch (...) {
                ADD_FAILURE_AT(file.c_str(), example.line)
                    << example.what << how << ": threw an unknown exception";
            }
            return false;
        };
        const std::optional<std::string_view> cut = withoutItsFinalLineFeed(example);
        if (holds(example.puzzle, "") && cut) (void)holds(*cut, ", without its final line feed");
    }
}

// The answer and the follow-up answer that the built tarnwick prints: the
// lines after its heading.
std::pair<std::string, std::string> printedAnswers() {
    const std::string printed = printedByTheProgram().printed;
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
    if (const std::string why = inputNotGiven(); !why.empty()) GTEST_SKIP() << why;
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
// without the day's input it has no solution for it, and says so. With
// its input still empty, what the day gives for no text is nothing to
// hold it to.
TEST(Answers, AreWhatTheProgramPrints) {
    if (!tested.listed) {
        GTEST_SKIP() << tested.name
                     << " is what tools/new-day copies, not one of the program's days";
    }
    if (tested.missingInput.empty()) {
        if (const std::string why = inputNotGiven(); !why.empty()) GTEST_SKIP() << why;
    }
    const check::Output output = printedByTheProgram();
    std::string quoted = "\"";
    quoted.append(tested.name).append("\"");
    if (!tested.missingInput.empty()) {
        EXPECT_TRUE(output.printed.starts_with(quoted + " does not have a solution.\n"))
            << "tarnwick " << flag() << " printed\n"
            << output.printed;
    } else {
        EXPECT_EQ(output.printed,
                  "The solution for " + quoted + " is:\n" + answer() + "\n" + followUp() + "\n");
    }
    EXPECT_TRUE(output.succeeded) << "tarnwick " << flag();
}

// A day holds no state: asked again, in either order, it gives the same
// answers; without its input, or with it still empty, its examples do.
// Each test runs in a process of its own, so this and the next are the
// places where a day is asked twice.
TEST(Answers, StayTheSameWhenAskedAgain) {
    const std::string why = inputNotGiven();
    if (why.empty()) {
        const std::string answerGiven = answerForInput();
        const std::string followUpGiven = followUpForInput();
        EXPECT_EQ(followUp(), followUpGiven);
        EXPECT_EQ(answer(), answerGiven);
        return;
    }
    if (tested.examples.empty()) GTEST_SKIP() << why << ", and there are no examples";
    // A row that throws, asked twice, must throw twice.
    std::vector<std::optional<std::string>> first;
    for (const auto& example : tested.examples) first.push_back(givenOrNone(example));
    for (std::size_t row = tested.examples.size(); row-- > 0;) {
        EXPECT_EQ(givenOrNone(tested.examples[row]), first[row]) << tested.examples[row].what;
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
    if (const std::string why = inputNotGiven(); !why.empty()) GTEST_SKIP() << why;
    for (const auto& example : tested.examples) (void)givenOrNone(example);
    const auto [printedAnswer, printedFollowUp] = printedAnswers();
    EXPECT_EQ(answerForInput(), printedAnswer) << "after the examples, against tarnwick " << flag();
    EXPECT_EQ(followUpForInput(), printedFollowUp)
        << "after the examples, against tarnwick " << flag();
}

}  // namespace
