// A day registry of stand-in days for the days table's --timeout: a day whose
// follow-up never ends, beside a slow day and a quick one, and a day whose
// answer throws once it is timed, after its first call answered; built
// into a copy of its program in place of the days of days.txt.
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
std::string slow(std::string_view puzzle) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::to_string(puzzle.size());
}
std::string fickle(std::string_view /*puzzle*/) {
    static int calls = 0;
    if (++calls > 1) throw std::runtime_error("asked again");
    return "once";
}
std::string endless(std::string_view /*puzzle*/) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

template <typename Solution>
constexpr Solution solution{};

constexpr std::array<days::NamedDay, 4> entries{{
    {"slow", solution<DayFromPuzzle<slow, slow, twoLines>>, slow, slow, &twoLines, 1},
    {"network", solution<DayFromPuzzle<quick, endless, twoLines>>, quick, endless, &twoLines, 2},
    {"fickle", solution<DayFromPuzzle<fickle, quick, twoLines>>, fickle, quick, &twoLines, 3},
    {"quick", solution<DayFromPuzzle<quick, quick, twoLines>>, quick, quick, &twoLines, 4},
}};

}  // namespace

constinit const std::span<const days::NamedDay> days::registry{entries};
constinit const std::span<const days::NamedDay> days::withoutInput{};
