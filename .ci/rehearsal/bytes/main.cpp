#include "bytes/main.hpp"

#include <string>

namespace bytes {

// The puzzle's last byte, so that the program shows the bytes it holds.
std::string answerFor(std::string_view puzzle) {
    return std::string(puzzle.substr(puzzle.size() - 1));
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}

}  // namespace bytes
