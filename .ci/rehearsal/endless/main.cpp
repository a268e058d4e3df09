#include "endless/main.hpp"

#include <string>

namespace endless {

// An answer whose loop never ends, as a search that misses its goal does:
// each turn writes a volatile, so the compiler keeps the loop.
std::string answerFor(std::string_view /*puzzle*/) {
    volatile unsigned long turns = 0;
    for (;;) turns = turns + 1;
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}

}  // namespace endless
