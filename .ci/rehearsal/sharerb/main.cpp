/*
 * Doubles the puzzle's first number, and counts its numbers for the follow-up; at(0) throws if
 * there are none.
 */
#include "sharerb/main.hpp"

#include <string>

#include "shared/ints.hpp"
#include "shared/twice.hpp"

namespace sharerb {

std::string answerFor(std::string_view puzzle) {
    return std::to_string(shared::twice(shared::ints<int>(puzzle).at(0)));
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(shared::ints<int>(puzzle).size());
}

}  // namespace sharerb
