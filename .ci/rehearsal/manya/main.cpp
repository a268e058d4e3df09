#include "manya/main.hpp"

#include <string>

namespace manya {

// Reads the input's bytes, so that they are in the program.
std::string answerFor(std::string_view puzzle) {
    return std::to_string(puzzle.find_first_not_of('x'));
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}

}  // namespace manya
