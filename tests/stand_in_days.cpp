// A day table of stand-in days, for the tests of what the driver and
// tools/solve do with a day that fails: built into copies of both in place
// of the days of days.txt.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "days.hpp"
#include "from_puzzle.hpp"

namespace {

// Its lines and its bytes, on a puzzle input of two lines.
std::string lineCount(std::string_view puzzle) {
    std::size_t lines = 0;
    for (const char c : puzzle) lines += c == '\n' ? 1 : 0;
    return std::to_string(lines);
}
std::string byteCount(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}
constexpr std::string_view twoLines = "a\nb\n";

// A day whose answer throws on every input, as a bad line would.
std::string badDirection(std::string_view /*puzzle*/) {
    throw std::invalid_argument("bad direction: Q 1");
}
// A day whose follow-up throws something that is not a std::exception.
std::string early(std::string_view /*puzzle*/) {
    return "early";
}
std::string throwsAnInt(std::string_view /*puzzle*/) {
    throw 7;
}
// A day whose message has lines of its own.
std::string twoLineMessage(std::string_view /*puzzle*/) {
    throw std::runtime_error("first\nsecond");
}

// A day whose message ends a line as a file saved with CR LF does.
std::string badLine(std::string_view /*puzzle*/) {
    throw std::runtime_error("bad line\r");
}

// A day with a type of its own, which takes no puzzle input.
class WithoutInput final : public Day {
public:
    std::string Answer() const override { return "x"; }
    std::string FollowUp() const override { return "y"; }
};

template <typename Solution>
constexpr Solution solution{};

constexpr std::array<days::NamedDay, 6> entries{{
    {"lines", solution<FromPuzzle<lineCount, byteCount, twoLines>>, lineCount, byteCount},
    {"rope", solution<FromPuzzle<badDirection, byteCount, twoLines>>, badDirection, byteCount},
    {"late", solution<FromPuzzle<early, throwsAnInt, twoLines>>, early, throwsAnInt},
    {"knot", solution<FromPuzzle<twoLineMessage, byteCount, twoLines>>, twoLineMessage, byteCount},
    {"carriage", solution<FromPuzzle<badLine, byteCount, twoLines>>, badLine, byteCount},
    {"none", solution<WithoutInput>, nullptr, nullptr},
}};

// A day whose puzzle input is not in the build.
constexpr std::array<days::NamedDay, 1> entriesWithoutInput{{
    {"absent", solution<FromPuzzle<lineCount, byteCount, twoLines>>, lineCount, byteCount},
}};

}  // namespace

constinit const std::span<const days::NamedDay> days::table{entries};
constinit const std::span<const days::NamedDay> days::withoutInput{entriesWithoutInput};
