// A day registry of stand-in days, for the tests of what the driver,
// tools/solve and tools/days-table do with a day that fails, crashes,
// recurses deep, runs forever, has no input yet or writes to standard
// output itself: built into copies of them in place of the days of
// days.txt.
#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "runner/days.hpp"
#include "runner/from_puzzle.hpp"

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

// A day that reads through a null pointer. Read through a volatile, the
// pointer cannot be known to be null, so the read is made.
std::string nullPointer(std::string_view /*puzzle*/) {
    const int* volatile nowhere = nullptr;
    return std::to_string(*nowhere);
}

// A day that gives up as an assert() does.
std::string aborts(std::string_view /*puzzle*/) {
    std::abort();
}

// A day that divides by the number of digits of its puzzle: none in the
// day's own input. Counted in a volatile, so that the compiler cannot see
// the divisor, and makes the division.
std::string perDigit(std::string_view puzzle) {
    volatile int digits = 0;
    for (const char c : puzzle) {
        if (c >= '0' && c <= '9') digits = digits + 1;
    }
    return std::to_string(1000 / digits);
}

// The calls below `depth`, itself included, each with a frame of its own
// that is still in use when the call below it returns, so that the
// compiler cannot make the recursion a loop: a million of them need more
// than a process's 8 MiB stack.
int callsDown(int depth) {
    volatile char frame[32];
    frame[0] = 1;
    if (depth == 1) return frame[0];
    return callsDown(depth - 1) + frame[0];
}
std::string deepRecursion(std::string_view /*puzzle*/) {
    return std::to_string(callsDown(1'000'000));
}

// A day that never answers. It sleeps rather than spins: a timeout that
// counted the part's processor time, not the time it has been running,
// would never stop it, and the tests that wait for it cost no core.
std::string endless(std::string_view /*puzzle*/) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

// A day that tells what it does as it goes, a line ended by std::endl,
// as a day being debugged does: once a process, not on each call that
// times it.
std::string chattyLineCount(std::string_view puzzle) {
    static bool told = false;
    if (!told) std::cout << "counting lines" << std::endl;
    told = true;
    return lineCount(puzzle);
}

// A day whose puzzle input is not pasted in yet.
constexpr std::string_view nothing;

// A day with a type of its own, which takes no puzzle input.
class WithoutInput final : public Day {
public:
    std::string Answer() const override { return "x"; }
    std::string FollowUp() const override { return "y"; }
};

template <typename Solution>
constexpr Solution solution{};

// Each listed at its line, in the order that tools/days-table shows them.
constexpr std::array<days::NamedDay, 13> entries{{
    {"lines", solution<DayFromPuzzle<lineCount, byteCount, twoLines>>, lineCount, byteCount,
     &twoLines, 1},
    {"rope", solution<DayFromPuzzle<badDirection, byteCount, twoLines>>, badDirection, byteCount,
     &twoLines, 2},
    {"late", solution<DayFromPuzzle<early, throwsAnInt, twoLines>>, early, throwsAnInt, &twoLines,
     3},
    {"knot", solution<DayFromPuzzle<twoLineMessage, byteCount, twoLines>>, twoLineMessage,
     byteCount, &twoLines, 4},
    {"carriage", solution<DayFromPuzzle<badLine, byteCount, twoLines>>, badLine, byteCount,
     &twoLines, 5},
    {"none", solution<WithoutInput>, nullptr, nullptr, nullptr, 6},
    {"pointer", solution<DayFromPuzzle<nullPointer, byteCount, twoLines>>, nullPointer, byteCount,
     &twoLines, 8},
    {"aborts", solution<DayFromPuzzle<aborts, byteCount, twoLines>>, aborts, byteCount, &twoLines,
     9},
    {"divide", solution<DayFromPuzzle<perDigit, byteCount, twoLines>>, perDigit, byteCount,
     &twoLines, 10},
    {"deep", solution<DayFromPuzzle<deepRecursion, byteCount, twoLines>>, deepRecursion, byteCount,
     &twoLines, 11},
    {"endless", solution<DayFromPuzzle<endless, byteCount, twoLines>>, endless, byteCount,
     &twoLines, 12},
    {"blank", solution<DayFromPuzzle<lineCount, byteCount, nothing>>, lineCount, byteCount,
     &nothing, 13},
    {"chatty", solution<DayFromPuzzle<chattyLineCount, byteCount, twoLines>>, chattyLineCount,
     byteCount, &twoLines, 14},
}};

// A day whose puzzle input is not in the build.
constexpr std::array<days::NamedDay, 1> entriesWithoutInput{{
    {"absent", solution<DayFromPuzzle<lineCount, byteCount, twoLines>>, lineCount, byteCount,
     &twoLines, 7},
}};

}  // namespace

constinit const std::span<const days::NamedDay> days::registry{entries};
constinit const std::span<const days::NamedDay> days::withoutInput{entriesWithoutInput};
