/*
 * Turns a puzzle text into the flat cell array that a character grid takes over, and throws for a
 * checked access outside a grid; the text is read once, its rows copied back to back so that cell
 * (x, y) lands at y * width + x.
 */
#include "shared/grid.hpp"

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

#include "shared/lines.hpp"

namespace shared {

detail::ReadCells detail::readCells(std::string_view text) {
    text = trimmed(text);
    detail::ReadCells read;
    if (text.empty()) return read;
    // Neither the width nor the row count can exceed the text's size, so this bound keeps the
    // casts to int below lossless.
    if (text.size() > INT_MAX) throw std::invalid_argument("a grid text of over 2 GiB");
    // The rows together are never longer than the text: one allocation, and
    // each row copied as its line end is found.
    read.cells = std::make_unique_for_overwrite<char[]>(text.size());
    char* into = read.cells.get();
    const char* line = text.data();
    const char* const end = line + text.size();
    std::size_t width = 0;
    std::size_t row = 0;
    while (line != end) {
        const auto* const feed =
            static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        const char* lineEnd = feed == nullptr ? end : feed;
        // An empty line is ruled out first, as lineEnd[-1] would lie before it.
        if (lineEnd != line && lineEnd[-1] == '\r') --lineEnd;
        const auto length = static_cast<std::size_t>(lineEnd - line);
        if (row == 0) {
            width = length;
        } else if (length != width) {
            throw std::invalid_argument("grid line " + std::to_string(row + 1) + " is " +
                                        std::to_string(length) + " characters long, line 1 " +
                                        std::to_string(width));
        }
        std::memcpy(into, line, length);
        into += length;
        ++row;
        line = feed == nullptr ? end : feed + 1;
    }
    // For "ab\r\ncd" the width is 2 and the height 2: four cells used of the six bytes allocated.
    read.width = static_cast<int>(width);
    read.height = static_cast<int>(row);
    return read;
}

void detail::outsideTheGrid(Point point, int width, int height) {
    throw std::out_of_range("the point (" + std::to_string(point.x) + ", " +
                            std::to_string(point.y) + ") is outside the grid of " +
                            std::to_string(width) + " by " + std::to_string(height));
}

}  // namespace shared
