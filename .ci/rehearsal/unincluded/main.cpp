#include "unincluded/main.hpp"

// Uses std::map without including <map>: it builds where the days are
// compiled with their precompiled header, and without it it must not.
namespace unincluded {

std::string answerFor(std::string_view puzzle) {
    std::map<char, int> counts;
    for (const char c : puzzle) ++counts[c];
    return std::to_string(counts.size());
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}

}  // namespace unincluded
