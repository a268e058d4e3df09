// A day registry of the counted day alone, for the program that prints
// it in the counted day's tests.
#include <array>
#include <span>

#include "runner/days.hpp"
#include "runner/from_puzzle.hpp"
#include "tests/counted_day.hpp"

namespace {

constexpr DayFromPuzzle<counted::answerFor, counted::followUpFor, counted::input> day{};

constexpr std::array<days::NamedDay, 1> entries{{
    {"counted", day, counted::answerFor, counted::followUpFor, &counted::input, 1},
}};

}  // namespace

constinit const std::span<const days::NamedDay> days::registry{entries};
constinit const std::span<const days::NamedDay> days::withoutInput{};
