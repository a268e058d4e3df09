#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A part's line in tools/solve's output, `  answer:   319.1 µs  1450573`:
// the part's name, its time right-aligned in a column of its own and its
// answer, so that the answers of all parts start in one column on a
// terminal whatever the unit of their times (µ is two bytes, one column).
inline std::string partLine(std::string_view part, std::string_view time, std::string_view answer) {
    constexpr std::size_t nameColumns = 11;  // "follow-up:" and a space
    constexpr std::size_t timeColumns = 9;   // "999.9 µs" and a space
    std::string line = "  ";
    line.append(part).append(":");
    if (line.size() < 2 + nameColumns) line.append(2 + nameColumns - line.size(), ' ');
    std::size_t shown = 0;
    for (const char c : time) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    if (shown < timeColumns) line.append(timeColumns - shown, ' ');
    line.append(time).append("  ").append(answer);
    return line;
}
