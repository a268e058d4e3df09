#include "unfinished/main.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace unfinished {

namespace {

// The calls below `depth`, itself included, each with a frame that is
// still in use when the call below returns: no loop can stand for them.
int callsDown(int depth) {
    volatile char frame[32];
    frame[0] = 1;
    if (depth <= 1) return frame[0];
    return callsDown(depth - 1) + frame[0];
}

}  // namespace

// The lines of the puzzle, which has to have one, as many days' code
// does: an empty text throws. The last needs no line feed to end it.
std::string answerFor(std::string_view puzzle) {
    if (puzzle.empty()) throw std::invalid_argument("no lines to read");
    const auto feeds = std::ranges::count(puzzle, '\n');
    return std::to_string(feeds + (puzzle.ends_with('\n') ? 0 : 1));
}

// As deep a recursion as the number the puzzle starts with.
std::string followUpFor(std::string_view puzzle) {
    int depth = 0;
    std::from_chars(puzzle.data(), puzzle.data() + puzzle.size(), depth);
    return std::to_string(callsDown(depth));
}

}  // namespace unfinished
