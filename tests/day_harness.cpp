// The day tests: the tests that every day gets, built once (the day
// harness) and linked into each day's test program with that day's worked
// examples and accepted answers, which the day's NAME/main_test.cpp gives as data.
//   cmake --build build && ./build/tests/day_NAME_tests
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/isolated_part.hpp"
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

// A part that ended its process (a bad pointer, std::abort(), a stack
// overflow, or a sanitizer's report) in place of answering or throwing.
struct Crashed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every part runs in a process of its own, on a large stack, as
// tools/solve runs it: a part that crashes fails the one test that ran it,
// and says where (the day, the part, and the row or the input) and how,
// and every other test still runs. What the part threw is thrown here.
template <typename Part>
std::string isolated(const Part& part, std::string_view which, std::string_view where) {
    const isolated::Result result =
        isolated::run(part, std::nullopt, [](std::string_view) { return false; });
    switch (result.outcome) {
        case isolated::Outcome::answered: return result.answer;
        case isolated::Outcome::failed: throw std::runtime_error(result.failure);
        case isolated::Outcome::crashed:
        case isolated::Outcome::timedOut: break;
    }
    std::string told = "day ";
    told.append(tested.name).append(", ").append(which).append(", ").append(where);
    throw Crashed(told.append(": ").append(result.told()));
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

std::string rowOf(const check::Example& example) {
    return shownFile(example.file) + ":" + std::to_string(example.line);
}

// An example's part is given a copy of its own of the puzzle, which the
// sanitizers guard at its end. Here: in this process.
std::string givenHere(const check::Example& example, std::string_view puzzle) {
    if (example.withoutPuzzle != nullptr) return example.withoutPuzzle();
    const check::ExactCopy copy(puzzle);
    return example.givenFor(copy.view());
}

// What an example gave, after `answered`, or the message of what it threw,
// after `threw`, as its row's process sends it back.
constexpr char answered = 'a';
constexpr char threw = 't';

std::string givenOrThrownHere(const check::Example& example, std::string_view puzzle) {
    try {
        return answered + givenHere(example, puzzle);
    } catch (const std::exception& failure) {
        return threw + std::string(failure.what());
    } catch (...) {
        return threw + std::string("an unknown exception");
    }
}

std::string inputFile() {
    return std::string(tested.name) + "/input.txt";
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
std::string forInputHere(PuzzlePart fromPuzzle, std::string (Day::*operation)() const) {
    if (fromPuzzle == nullptr) return (tested.day.*operation)();
    const check::ExactCopy input(*tested.input);
    return fromPuzzle(input.view());
}

std::string answerForInputHere() {
    return forInputHere(tested.answerFor, &Day::Answer);
}

std::string followUpForInputHere() {
    return forInputHere(tested.followUpFor, &Day::FollowUp);
}

std::string answerForInput() {
    return isolated(answerForInputHere, "answer", inputFile());
}

std::string followUpForInput() {
    return isolated(followUpForInputHere, "follow-up", inputFile());
}

// The day's parts as the program runs them, on its own input.
std::string answerHere() {
    return tested.day.Answer();
}

std::string followUpHere() {
    return tested.day.FollowUp();
}

std::string answer() {
    return isolated(answerHere, "answer", inputFile());
}

std::string followUp() {
    return isolated(followUpHere, "follow-up", inputFile());
}

// What an example gives, or none where it throws: that is the examples'
// own test's to tell of. In this process.
std::optional<std::string> givenOrNoneHere(const check::Example& example) {
    try {
        return givenHere(example, example.puzzle);
    } catch (...) {
        return std::nullopt;
    }
}

// Several answers, or none, in the one text that a part's process sends
// back: each as its size, in decimal, a colon and itself, or "-" for none;
// so that the checks that ask a day twice ask it in one process.
std::string joined(const std::vector<std::optional<std::string>>& answers) {
    std::string text;
    for (const auto& answer : answers) {
        if (!answer) {
            text += '-';
        } else {
            text.append(std::to_string(answer->size())).append(":").append(*answer);
        }
    }
    return text;
}

std::vector<std::optional<std::string>> split(std::string_view text) {
    std::vector<std::optional<std::string>> answers;
    while (!text.empty()) {
        if (text.front() == '-') {
            answers.emplace_back();
            text.remove_prefix(1);
            continue;
        }
        const std::size_t colon = text.find(':');
        const std::size_t size = std::stoul(std::string(text.substr(0, colon)));
        answers.emplace_back(std::string(text.substr(colon + 1, size)));
        text.remove_prefix(colon + 1 + size);
    }
    return answers;
}

// What `asked` gives, asked in one process of its own.
template <typename Asked>
std::vector<std::optional<std::string>> inOneProcess(const Asked& asked, std::string_view which,
                                                     std::string_view where) {
    return split(isolated([&] { return joined(asked()); }, which, where));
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
    // gives what it must is asked again without its final line feed, in
    // the row's one process.
    for (const auto& example : tested.examples) {
        const std::string file = shownFile(example.file);
        const std::optional<std::string_view> cut = withoutItsFinalLineFeed(example);
        std::vector<std::optional<std::string>> asked;
        try {
            asked = inOneProcess(
                [&] {
                    std::vector<std::optional<std::string>> gave{
                        givenOrThrownHere(example, example.puzzle)};
                    if (cut && gave.front() == answered + example.expected) {
                        gave.push_back(givenOrThrownHere(example, *cut));
                    }
                    return gave;
                },
                "the example \"" + example.what + "\"", rowOf(example));
        } catch (const std::exception& failure) {
            ADD_FAILURE_AT(file.c_str(), example.line) << example.what << ": " << failure.what();
            continue;
        }
        const auto holds = [&](const std::string& gave, std::string_view how) {
            if (gave.starts_with(threw)) {
                ADD_FAILURE_AT(file.c_str(), example.line)
                    << example.what << how << ": threw " << gave.substr(1);
            } else if (gave.substr(1) != example.expected) {
                ADD_FAILURE_AT(file.c_str(), example.line)
                    << example.what << how << ": gives " << testing::PrintToString(gave.substr(1))
                    << ", where the problem says " << testing::PrintToString(example.expected);
            }
        };
        holds(*asked.front(), "");
        if (asked.size() > 1) holds(*asked.back(), ", without its final line feed");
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
// Each test runs in a process of its own, and each part in a child of the
// test's, so this and the next ask the day twice in one child.
TEST(Answers, StayTheSameWhenAskedAgain) {
    const std::string why = inputNotGiven();
    if (why.empty()) {
        const auto answers = inOneProcess(
            [] {
                return std::vector<std::optional<std::string>>{
                    answerForInputHere(), followUpForInputHere(), followUpHere(), answerHere()};
            },
            "the answer and the follow-up, asked twice", inputFile());
        EXPECT_EQ(answers.at(2), answers.at(1));
        EXPECT_EQ(answers.at(3), answers.at(0));
        return;
    }
    if (tested.examples.empty()) GTEST_SKIP() << why << ", and there are no examples";
    // A row that throws, asked twice, must throw twice.
    const auto asked = inOneProcess(
        [] {
            std::vector<std::optional<std::string>> first;
            for (const auto& example : tested.examples) first.push_back(givenOrNoneHere(example));
            for (std::size_t row = tested.examples.size(); row-- > 0;) {
                first.push_back(givenOrNoneHere(tested.examples[row]));
            }
            return first;
        },
        "the examples, asked twice", testFile());
    const std::size_t rows = tested.examples.size();
    for (std::size_t row = 0; row < rows; ++row) {
        EXPECT_EQ(asked.at(2 * rows - 1 - row), asked.at(row)) << tested.examples[row].what;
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
    const auto answers = inOneProcess(
        [] {
            for (const auto& example : tested.examples) (void)givenOrNoneHere(example);
            return std::vector<std::optional<std::string>>{answerForInputHere(),
                                                           followUpForInputHere()};
        },
        "the answer and the follow-up, after the examples", inputFile());
    const auto [printedAnswer, printedFollowUp] = printedAnswers();
    EXPECT_EQ(answers.at(0), printedAnswer) << "after the examples, against tarnwick " << flag();
    EXPECT_EQ(answers.at(1), printedFollowUp) << "after the examples, against tarnwick " << flag();
}

}  // namespace
