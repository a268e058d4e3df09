#include "braced/main.hpp"

#include <string>

#include "shared/point.hpp"

// Includes shared/point.hpp alone: its manhattan is the one the call takes,
// whatever else shared/ holds.
namespace braced {

std::string answerFor(std::string_view) {
    return std::to_string(shared::manhattan({0, 0}, {1, 2}));
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}

}  // namespace braced
