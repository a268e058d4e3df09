#pragma once

// What a day's test file, NAME/main_test.cpp, gives the day tests: the
// problem's worked examples and the answers the event accepted. Plain data:
// the tests themselves are tests/day_harness.cpp, built once for every day.

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "day.hpp"
#include "runner/from_puzzle.hpp"

namespace check {

// What a part of a day may give for a puzzle text: a std::string, or an
// integer, which the row's answer is compared to as its decimal digits.
template <typename Answer>
concept AnswerOfAPart = std::convertible_to<Answer, std::string> ||
    (std::integral<Answer> && !std::same_as<Answer, bool> && !std::same_as<Answer, char>);

// A part of a day, asked of a puzzle text: the day's answerFor or
// followUpFor, or any callable of the text, such as a lambda that asks the
// day's code for the example's own size where the input's is another.
template <typename Part>
concept PartOfAPuzzle =
    std::copy_constructible<Part> && std::invocable<const Part&, std::string_view> &&
    AnswerOfAPart<std::remove_cvref_t<std::invoke_result_t<const Part&, std::string_view>>>;

// One worked example of the problem: what a part of the day gives for a
// puzzle text (worked out in the test, so that one that throws fails its
// row), and what the problem says it must give:
//   check::Example{"the example", answerFor, example, "5"}
//   check::Example{"the example, row 10", [](std::string_view p) { return answerAt(p, 10); },
//                  example, "26"}
// A row that fails is reported where it is written: the compiler gives the
// file and the line of a row written `check::Example{...}` (of a row of
// several lines, clang its first and g++ its last); of a row written in
// braces alone, clang gives the row's line and g++ the table's last.
struct Example {
    using WithoutPuzzle = std::string (*)();

    template <PartOfAPuzzle Part>
    Example(std::string what, Part part, std::string_view puzzle, std::string expected,
            const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : what(std::move(what)),
          puzzle(puzzle),
          expected(std::move(expected)),
          file(file),
          line(line),
          part_(std::move(part)),
          ask_([](const std::any& part, std::string_view text) {
              auto answer = std::any_cast<const Part&>(part)(text);
              if constexpr (std::integral<decltype(answer)>) {
                  return std::to_string(answer);
              } else {
                  return std::string(std::move(answer));
              }
          }) {}
    // For a day that needs no puzzle text.
    Example(std::string what, WithoutPuzzle part, std::string expected,
            const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : what(std::move(what)),
          withoutPuzzle(part),
          expected(std::move(expected)),
          file(file),
          line(line) {}

    // What the row's part gives for a puzzle text: for its own, or a copy.
    std::string givenFor(std::string_view text) const { return ask_(part_, text); }

    std::string what;
    WithoutPuzzle withoutPuzzle = nullptr;
    std::string puzzle;
    std::string expected;
    // Where the row is, as the compiler names its file: absolute, or as
    // the build maps the source folder (./NAME/main_test.cpp).
    const char* file;
    int line;

private:
    std::any part_;
    std::string (*ask_)(const std::any& part, std::string_view text) = nullptr;
};

using Examples = std::vector<Example>;

// An answer the event accepted, once it is known.
using Accepted = std::optional<std::string>;

// The day that one day's test program checks, as the build binds it.
struct DayUnderTest {
    std::string_view name;
    const Day& day;
    const Examples& examples;
    const Accepted& acceptedAnswer;
    const Accepted& acceptedFollowUp;
    // Whether the day is one of the program's: the sample day that new
    // days are copied from is not.
    bool listed;
    // "NAME/input.txt" where the day needs its puzzle input and it is not
    // in this build, so that the program has no solution for the day. (An
    // input that is there but empty, not pasted in yet, is told when the
    // tests run, from `input`.)
    std::string_view missingInput;
    // A day that works from a puzzle text: its two functions and its input,
    // so that the tests can hand the input to them as a copy of its own.
    PuzzlePart answerFor = nullptr;
    PuzzlePart followUpFor = nullptr;
    const std::string_view* input = nullptr;
    // The program that prints the day, where it is not the build's
    // tarnwick: a stand-in day's own.
    const char* program = nullptr;
};

extern const DayUnderTest dayUnderTest;

}  // namespace check
