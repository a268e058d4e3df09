// The stand-in day as the build would hand it to the day tests, with its
// puzzle input there but empty, as tools/new-day leaves it.
#include <string_view>

#include "runner/from_puzzle.hpp"
#include "unfinished/day_tests.hpp"
#include "unfinished/main.hpp"

namespace {

constexpr std::string_view input;
constexpr DayFromPuzzle<unfinished::answerFor, unfinished::followUpFor, input> day{};

}  // namespace

const check::DayUnderTest check::dayUnderTest{"unfinished",
                                              day,
                                              unfinished::examples,
                                              unfinished::acceptedAnswer,
                                              unfinished::acceptedFollowUp,
                                              true,
                                              "",
                                              unfinished::answerFor,
                                              unfinished::followUpFor,
                                              &input};
