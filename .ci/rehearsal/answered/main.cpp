/*
 * Gives the fixed answers 42 and forty-two, whatever the puzzle holds.
 */
#include "answered/main.hpp"

#include <string>

namespace answered {

std::string answerFor(std::string_view /*puzzle*/) {
    return "42";
}

std::string followUpFor(std::string_view /*puzzle*/) {
    return "forty-two";
}

}  // namespace answered
