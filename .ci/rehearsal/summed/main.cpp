#include "summed/main.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace summed {

// The number of lines of the puzzle, the last with a line feed or not.
std::string answerFor(std::string_view puzzle) {
    const bool unended = !puzzle.empty() && !puzzle.ends_with('\n');
    return std::to_string(std::count(puzzle.begin(), puzzle.end(), '\n') + (unended ? 1 : 0));
}

// The sum of its numbers, one a line.
std::string followUpFor(std::string_view puzzle) {
    long sum = 0;
    for (std::size_t from = 0; from < puzzle.size();) {
        const std::size_t end = std::min(puzzle.find('\n', from), puzzle.size());
        const std::string line(puzzle.substr(from, end - from));
        if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) {
            throw std::invalid_argument("bad line: " + line);
        }
        sum += std::stol(line);
        from = end + 1;
    }
    return std::to_string(sum);
}

}  // namespace summed
