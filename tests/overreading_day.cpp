// A stand-in day whose parts read the byte after the end of their puzzle,
// as `puzzle[puzzle.size()]` does, with an example and an input: the day
// tests hand each to the day as a copy of its own, whose end the
// sanitizers guard, where the text itself is followed by bytes that can
// be read (a std::string's terminating NUL, the program's data after an
// input).
#include <string>
#include <string_view>

#include "runner/from_puzzle.hpp"
#include "tests/day_checks.hpp"

namespace overreading {

// The byte after the last, read as a part that looks for one more line
// does; the answer does not depend on it.
std::string answerFor(std::string_view puzzle) {
    const volatile char after = puzzle[puzzle.size()];
    (void)after;
    return "read";
}

const check::Examples examples = {
    check::Example{"the example", answerFor, "1\n2\n", "read"},
};
const check::Accepted acceptedAnswer = "read";
const check::Accepted acceptedFollowUp = "read";

}  // namespace overreading

namespace {

// The input as the build places it, among the rest of the program's data.
constexpr char data[] = "1\n2\n3\nthe next file";
constexpr std::string_view input{data, 6};
constexpr DayFromPuzzle<overreading::answerFor, overreading::answerFor, input> day{};

}  // namespace

const check::DayUnderTest check::dayUnderTest{"overreading",
                                              day,
                                              overreading::examples,
                                              overreading::acceptedAnswer,
                                              overreading::acceptedFollowUp,
                                              false,
                                              "",
                                              overreading::answerFor,
                                              overreading::answerFor,
                                              &input};
