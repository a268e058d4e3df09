#include "piped/main.hpp"

#include <string>

namespace piped {

// Answers that hold the bar that divides a Markdown table's cells.
std::string answerFor(std::string_view /*puzzle*/) {
    return "a|b";
}

std::string followUpFor(std::string_view /*puzzle*/) {
    return "|";
}

}  // namespace piped
