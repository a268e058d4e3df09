#include "unfinished/main.hpp"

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
// does: an empty text throws.
std::string answerFor(std::string_view puzzle) {
    if (puzzle.empty()) throw std::invalid_argument("no lines to read");
    std::size_t lines = 0;
    for (const char c : puzzle) lines += c == '\n' ? 1 : 0;
    return std::to_string(lines);
}

// As deep a recursion as the number the puzzle starts with.
std::string followUpFor(std::string_view puzzle) {
    int depth = 0;
    std::from_chars(puzzle.data(), puzzle.data() + puzzle.size(), depth);
    return std::to_string(callsDown(depth));
}

}  // namespace unfinished
