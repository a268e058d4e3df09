// A stand-in day whose parts crash: an example that ends its process by
// SIGSEGV, one that aborts, one that answers, and an answer for its input
// that aborts; the day tests run each part in a process of its own, so
// each crash fails the one test that met it.
#include <signal.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "runner/from_puzzle.hpp"
#include "tests/day_checks.hpp"

namespace crashing {

std::string faults(std::string_view /*puzzle*/) {
    ::raise(SIGSEGV);
    return "never";
}

std::string aborts(std::string_view /*puzzle*/) {
    std::abort();
}

std::string answers(std::string_view /*puzzle*/) {
    return "1";
}

const check::Examples examples = {
    check::Example{"a bad pointer", faults, "1\n", "1"},  // row: faults
    check::Example{"an abort", aborts, "1\n", "1"},       // row: aborts
    check::Example{"an answer", answers, "1\n", "1"},
};
const check::Accepted acceptedAnswer = "1";
const check::Accepted acceptedFollowUp = "1";

}  // namespace crashing

namespace {

constexpr std::string_view input = "1\n";
constexpr DayFromPuzzle<crashing::aborts, crashing::answers, input> day{};

}  // namespace

const check::DayUnderTest check::dayUnderTest{
    "crashing", day, crashing::examples, crashing::acceptedAnswer, crashing::acceptedFollowUp,
    false,      "",  crashing::aborts,   crashing::answers,        &input};
