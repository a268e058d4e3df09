// The counted day as its test program sees it: its examples, its
// accepted answers, and the program that prints it, which knows no other
// day: a copy in the folder that the test program is run in, so that a
// test can rebuild it, as a touch does, for itself alone.
#include <string_view>

#include "runner/from_puzzle.hpp"
#include "tests/counted_day.hpp"
#include "tests/day_checks.hpp"

namespace counted {

const check::Examples examples = {
    check::Example{"two line feeds", answerFor, "a\nb\nc", "2"},
    check::Example{"three bytes", followUpFor, "abc", "3"},
};
const check::Accepted acceptedAnswer = "3";
const check::Accepted acceptedFollowUp = "6";

}  // namespace counted

namespace {

constexpr DayFromPuzzle<counted::answerFor, counted::followUpFor, counted::input> day{};

}  // namespace

const check::DayUnderTest check::dayUnderTest{"counted",
                                              day,
                                              counted::examples,
                                              counted::acceptedAnswer,
                                              counted::acceptedFollowUp,
                                              true,
                                              "",
                                              counted::answerFor,
                                              counted::followUpFor,
                                              &counted::input,
                                              "./tarnwick_with_counted_day"};
