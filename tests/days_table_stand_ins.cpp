// A day registry of stand-in days, for the tests of tools/days-table: built
// into a copy of its program in place of the days of days.txt. Their
// relative speeds are known, and some of them fail.
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "runner/days.hpp"
#include "runner/from_puzzle.hpp"

namespace {

constexpr std::string_view twoLines = "a\nb\n";

std::string quick(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}
// Slower than any other part here by far: a hundred thousand times a
// quick part, and more.
std::string slow(std::string_view puzzle) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::to_string(puzzle.size());
}
std::string notSolved(std::string_view /*puzzle*/) {
    return "Not solved yet";
}
std::string followUpNotSolved(std::string_view /*puzzle*/) {
    return "Follow-up not solved yet";
}
std::string fails(std::string_view /*puzzle*/) {
    throw std::runtime_error("bad line: Q 1");
}

template <typename Solution>
constexpr Solution solution{};

// Two failing days, then a sound one: each failure counts, not the last day's.
constexpr std::array<days::NamedDay, 6> entries{{
    {"quick", solution<DayFromPuzzle<quick, quick, twoLines>>, quick, quick, &twoLines, 1},
    {"slow", solution<DayFromPuzzle<quick, slow, twoLines>>, quick, slow, &twoLines, 2},
    {"later", solution<DayFromPuzzle<notSolved, followUpNotSolved, twoLines>>, notSolved,
     followUpNotSolved, &twoLines, 3},
    {"rope", solution<DayFromPuzzle<fails, quick, twoLines>>, fails, quick, &twoLines, 4},
    {"knot", solution<DayFromPuzzle<quick, fails, twoLines>>, quick, fails, &twoLines, 5},
    {"sound", solution<DayFromPuzzle<quick, quick, twoLines>>, quick, quick, &twoLines, 6},
}};

}  // namespace

constinit const std::span<const days::NamedDay> days::registry{entries};
constinit const std::span<const days::NamedDay> days::withoutInput{};
