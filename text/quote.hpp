#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// The most bytes that the quoted form of a text of `textSize` bytes takes:
// the worst is DEL, one byte shown as six.
constexpr std::size_t quotedSizeLimit(std::size_t textSize) {
    return 6 * textSize + 2;
}

// Writes `text` in double quotes, as a user can read it back: printable
// characters as they are, quote and backslash escaped with a backslash,
// every other character, and every byte that is not well-formed UTF-8, as
// an escape (\t, \x1b, \xff, \u200d, \U0001fae0, ...). `out` has room
// for quotedSizeLimit(text.size()) bytes; returns the end of what it wrote.
char* writeQuoted(char* out, std::string_view text);

}  // namespace text
