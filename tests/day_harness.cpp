// The day tests: the tests that every day gets, built once (the day
// harness) and linked into each day's test program with that day's worked
// examples and accepted answers, which the day's NAME/main_test.cpp gives as data.
//   cmake --build build && ./build/tests/day_NAME_tests
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/isolated_part.hpp"
#include "runner/large_stack.hpp"
#include "tests/asked_in_turn.hpp"
#include "tests/day_checks.hpp"
#include "tests/exact_copy.hpp"
#include "tests/kept_results.hpp"
#include "tests/output_of.hpp"

namespace {

const check::DayUnderTest& tested = check::dayUnderTest;

std::string testFile() {
    return std::string(tested.name) + "/main_test.cpp";
}

// The program that prints the day.
const char* printingProgram() {
    return tested.program != nullptr ? tested.program : TARNWICK_EXECUTABLE;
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

// How a crash is told: the day, the part, the row or the input, and how
// the part's process ended.
std::string crashedIn(std::string_view which, std::string_view where, std::string_view told) {
    std::string message = "day ";
    message.append(tested.name).append(", ").append(which).append(", ").append(where);
    return message.append(": ").append(told);
}

// Every part runs in a process of its own, on a large stack, as
// tools/solve runs it: a part that crashes fails the one test that ran it,
// and says where (the day, the part, and the row or the input) and how,
// and every other test still runs. What the part threw is thrown here.
template <typename Part>
std::string isolated(const Part& part, std::string_view which, std::string_view where) {
    const isolated::Result result = isolated::run(part, std::nullopt, isolated::neverTimed);
    switch (result.outcome) {
        case isolated::Outcome::answered: return result.answer;
        case isolated::Outcome::failed: throw std::runtime_error(result.failure);
        case isolated::Outcome::crashed:
        case isolated::Outcome::timedOut: break;
    }
    throw Crashed(crashedIn(which, where, result.told()));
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

// The day's parts as the program runs them, on its own input.
std::string answerHere() {
    return tested.day.Answer();
}

std::string followUpHere() {
    return tested.day.FollowUp();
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

// The day's one run on its input, which every test that needs the input
// shares: each of the day's parts is asked twice in one process, after
// the examples, and once by the program. In turn, in a child process (a
// new one after a part that crashes): each example, which a day that
// keeps what it saw of the first puzzle it was given would answer the
// input with; then the answer and the follow-up, given a copy of the
// input; then both again, in the other order, as the program asks them.
struct InputStep {
    std::string which;
    std::string where;
    check::Asked asked;
};

std::vector<InputStep> inputSteps() {
    std::vector<InputStep> steps;
    for (const auto& example : tested.examples) {
        steps.push_back({"the example \"" + example.what + "\"", rowOf(example),
                         [&example] { return givenHere(example, example.puzzle); }});
    }
    steps.push_back({"answer", inputFile(), answerForInputHere});
    steps.push_back({"follow-up", inputFile(), followUpForInputHere});
    steps.push_back({"follow-up, asked again", inputFile(), followUpHere});
    steps.push_back({"answer, asked again", inputFile(), answerHere});
    return steps;
}

const std::vector<InputStep>& steps() {
    static const std::vector<InputStep> all = inputSteps();
    return all;
}

// The input's steps, after those of the examples.
enum InputStepAt : std::size_t { answerStep, followUpStep, followUpAgainStep, answerAgainStep };

std::size_t stepOf(InputStepAt step) {
    return tested.examples.size() + step;
}

// What the run found: each step's outcome, where the input is given, and
// what the program printed, where the day is one of its days.
struct InputRun {
    std::vector<check::Outcome> steps;
    std::optional<check::Output> program;
};

// tarnwick run as a user runs a day that recurses deep, after
// `ulimit -s unlimited`: with a large stack for its one thread. The
// program runs beside the steps.
InputRun runOnTheInput(int inherited) {
    std::optional<check::Started> program;
    if (tested.listed) {
        program.emplace(std::vector<std::string>{printingProgram(), flag()},
                        check::Stack{largeStackSize});
    }
    InputRun run;
    if (inputNotGiven().empty()) {
        std::vector<check::Asked> asked;
        for (const InputStep& step : steps()) asked.push_back(step.asked);
        run.steps = check::askedInTurn(asked, inherited);
    }
    if (program) run.program = program->waited();
    return run;
}

// The run as it is kept between the tests' processes: the program's
// output, its errors and its status, or none of them, then each step as
// the letter of how it ended and its text.
std::string keptFormOf(const InputRun& run) {
    std::vector<std::optional<std::string>> fields(3);
    if (run.program) {
        fields = {run.program->printed, run.program->errors, std::to_string(run.program->status)};
    }
    for (const check::Outcome& outcome : run.steps) {
        fields.emplace_back(static_cast<char>(outcome.ended) + outcome.text);
    }
    return joined(fields);
}

std::optional<InputRun> runKeptAs(std::string_view kept) {
    const std::vector<std::optional<std::string>> fields = split(kept);
    const std::size_t stepCount = inputNotGiven().empty() ? steps().size() : 0;
    if (fields.size() != 3 + stepCount || fields[0].has_value() != tested.listed) {
        return std::nullopt;
    }
    InputRun run;
    if (tested.listed) {
        run.program.emplace();
        run.program->printed = *fields[0];
        run.program->errors = fields[1].value_or("");
        run.program->status = std::stoi(fields[2].value_or("-1"));
        run.program->succeeded = check::exitedWithZero(run.program->status);
    }
    for (std::size_t field = 3; field < fields.size(); ++field) {
        if (!fields[field] || fields[field]->empty()) return std::nullopt;
        const auto ended = static_cast<check::Ended>(fields[field]->front());
        if (ended != check::Ended::answered && ended != check::Ended::threw) return std::nullopt;
        run.steps.push_back({ended, fields[field]->substr(1)});
    }
    return run;
}

// A run that met a crash, or a program that a signal ended, is not kept:
// what ended it may have come from outside (a test stopped, the machine
// out of memory), and a sanitizer's report is shown only when the part
// runs.
bool worthKeeping(const InputRun& run) {
    const bool programEnded = !run.program || !WIFSIGNALED(run.program->status);
    return programEnded && std::ranges::none_of(run.steps, [](const check::Outcome& outcome) {
               return outcome.ended == check::Ended::crashed;
           });
}

// Where the run is kept: beside this test program, which a rebuild
// replaces, where ctest runs the tests (and has forgotten the last run's
// first: the environment says so); none where the tests are run by hand,
// all in one process, or the running program is no longer there.
std::optional<std::string> keptRunFile() {
    const char* shared = std::getenv("TARNWICK_SHARED_INPUT_RUN");
    if (shared == nullptr || std::string_view(shared) != "1") return std::nullopt;
    std::array<char, 4096> path{};
    const ssize_t size = ::readlink("/proc/self/exe", path.data(), path.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= path.size()) return std::nullopt;
    const std::string program(path.data(), static_cast<std::size_t>(size));
    if (program.ends_with(" (deleted)")) return std::nullopt;
    return program + ".input-run";
}

// What the run found is true of this build of the day's tests and of the
// program only: a rebuild of either runs it again.
std::string keyOfThisBuild() {
    std::string key = "day ";
    key.append(tested.name).append("\ntests ").append(check::identityOf("/proc/self/exe"));
    return key.append("\nprogram ").append(check::identityOf(printingProgram()));
}

InputRun keptOrRun() {
    const std::optional<std::string> file = keptRunFile();
    if (!file) return runOnTheInput(-1);
    const check::KeptResults kept(*file);
    const std::string key = keyOfThisBuild();
    if (const std::optional<std::string> body = kept.read(key)) {
        try {
            if (std::optional<InputRun> run = runKeptAs(*body)) return std::move(*run);
        } catch (const std::exception&) {
            // Not a run that this harness wrote: it is made again.
        }
    }
    InputRun run = runOnTheInput(kept.descriptor());
    if (worthKeeping(run)) kept.write(key, keptFormOf(run));
    return run;
}

// The run, made once in a test program that runs all of the day's tests.
const InputRun& inputRun() {
    static const InputRun run = keptOrRun();
    return run;
}

// What a step gave; what it threw is thrown here, and a crash is told of
// as the step's own.
std::string givenBy(std::size_t step) {
    const check::Outcome& outcome = inputRun().steps.at(step);
    switch (outcome.ended) {
        case check::Ended::answered: return outcome.text;
        case check::Ended::threw: throw std::runtime_error(outcome.text);
        case check::Ended::crashed: break;
    }
    throw Crashed(crashedIn(steps().at(step).which, steps().at(step).where, outcome.text));
}

std::string givenBy(InputStepAt step) {
    return givenBy(stepOf(step));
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

// What the built tarnwick printed: the heading and each line after it.
const check::Output& printedByTheProgram() {
    return inputRun().program.value();
}

// The answer and the follow-up answer that the built tarnwick prints: the
// lines after its heading.
std::pair<std::string, std::string> printedAnswers() {
    const std::string& printed = printedByTheProgram().printed;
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
        EXPECT_EQ(givenBy(answerStep), *tested.acceptedAnswer);
        if (tested.listed) {
            EXPECT_EQ(printedAnswer, *tested.acceptedAnswer) << "tarnwick " << flag();
        }
    }
    if (tested.acceptedFollowUp) {
        EXPECT_EQ(givenBy(followUpStep), *tested.acceptedFollowUp);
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
    const check::Output& output = printedByTheProgram();
    std::string quoted = "\"";
    quoted.append(tested.name).append("\"");
    if (!tested.missingInput.empty()) {
        EXPECT_TRUE(output.printed.starts_with(quoted + " does not have a solution.\n"))
            << "tarnwick " << flag() << " printed\n"
            << output.printed;
    } else {
        const std::string answer = givenBy(answerAgainStep);
        const std::string followUp = givenBy(followUpAgainStep);
        EXPECT_EQ(output.printed,
                  "The solution for " + quoted + " is:\n" + answer + "\n" + followUp + "\n");
    }
    EXPECT_TRUE(output.succeeded) << "tarnwick " << flag();
}

// A day holds no state: asked again, in either order, it gives the same
// answers; without its input, or with it still empty, its examples do.
// Each test runs in a process of its own, and each part in a child of the
// test's, so this asks the day twice in one child.
TEST(Answers, StayTheSameWhenAskedAgain) {
    const std::string why = inputNotGiven();
    if (why.empty()) {
        const std::string answer = givenBy(answerStep);
        const std::string followUp = givenBy(followUpStep);
        const std::string followUpAgain = givenBy(followUpAgainStep);
        const std::string answerAgain = givenBy(answerAgainStep);
        EXPECT_EQ(followUpAgain, followUp) << "the follow-up, asked again after the answer";
        EXPECT_EQ(answerAgain, answer) << "the answer, asked again after the follow-up";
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
// for its input after them, in that one process, it gives what the
// program, in a process of its own, prints. (A parse kept in a static from
// the first puzzle the day sees would give the example's answers.) What
// an example threw is the examples' own test's to tell of; an example
// that crashed left the input to a process that had not seen it.
TEST(Answers, AreTheSameAfterTheExamples) {
    if (!tested.listed) {
        GTEST_SKIP() << tested.name
                     << " is what tools/new-day copies, not one of the program's days";
    }
    if (const std::string why = inputNotGiven(); !why.empty()) GTEST_SKIP() << why;
    for (std::size_t row = 0; row < tested.examples.size(); ++row) {
        if (inputRun().steps.at(row).ended == check::Ended::crashed) (void)givenBy(row);
    }
    const std::string answer = givenBy(answerStep);
    const std::string followUp = givenBy(followUpStep);
    const auto [printedAnswer, printedFollowUp] = printedAnswers();
    EXPECT_EQ(answer, printedAnswer) << "after the examples, against tarnwick " << flag();
    EXPECT_EQ(followUp, printedFollowUp) << "after the examples, against tarnwick " << flag();
}

}  // namespace
