#include "text/split.hpp"

#include <cstddef>

namespace text {

namespace {

std::size_t countOccurrences(std::string_view text, std::string_view separator) {
    std::size_t count = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, at + separator.size())) {
        ++count;
    }
    return count;
}

}  // namespace

std::vector<std::string_view> splitAll(std::string_view text, std::string_view separator) {
    if (separator.empty()) {
        return {text};
    }
    // Counted first so that a flag made of thousands of separators takes
    // one allocation of the right size.
    std::vector<std::string_view> pieces;
    pieces.reserve(countOccurrences(text, separator) + 1);
    std::size_t pieceStart = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, pieceStart)) {
        pieces.push_back(text.substr(pieceStart, at - pieceStart));
        pieceStart = at + separator.size();
    }
    pieces.push_back(text.substr(pieceStart));
    return pieces;
}

}  // namespace text
