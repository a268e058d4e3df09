#pragma once

// How a helper shows a piece of puzzle text in the message of what it
// throws: its first line in quotes, cut to a readable length, so that
// shared::ints<int, 4>(line) or shared::splitOnce(line, " -> ") on a wrong
// line names that line and no more:
//   expected 4 numbers, found 3 in "move 1 from 2"
//   no " -> " in "a long line that was cut after sixty characters of it..."

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace shared::detail {

// `text`'s first line, quoted; cut to 60 characters (never inside a
// UTF-8 character), with "..." before the closing quote where it was cut.
std::string shown(std::string_view text);

}  // namespace shared::detail

namespace shared::detail {

inline std::string shown(std::string_view text) {
    constexpr std::size_t readable = 60;
    std::size_t cut = std::min(text.find_first_of("\r\n"), text.size());
    if (cut > readable) {
        cut = readable;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) --cut;
    }
    // Appended to one string, not joined with +, which g++ 12 warns of
    // wrongly (a memcpy "exceeds maximum object size") where it inlines it.
    std::string quoted;
    quoted.reserve(cut + 5);
    quoted.append("\"").append(text.substr(0, cut)).append(cut < text.size() ? "...\"" : "\"");
    return quoted;
}

}  // namespace shared::detail
