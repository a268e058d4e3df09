#include "counter/main.hpp"

#include <string>

namespace counter {

// An answer that holds state: it grows each time it is asked for.
std::string answerFor(std::string_view puzzle) {
    static std::size_t asked = 0;
    return std::to_string(puzzle.size() + asked++);
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}

}  // namespace counter
