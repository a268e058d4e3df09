#include "cached/main.hpp"

#include <algorithm>
#include <string>

namespace cached {

// A parse kept from the first puzzle the day sees: asked for its input
// after its example, it gives the example's answer.
std::string answerFor(std::string_view puzzle) {
    static const std::string first(puzzle);
    return std::to_string(std::count(first.begin(), first.end(), '\n'));
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}

}  // namespace cached
