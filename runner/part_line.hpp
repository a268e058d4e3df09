#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The terminal columns that `text` takes: each UTF-8 character one (µ is
// two bytes, one column).
inline std::size_t columnsOf(std::string_view text) {
    std::size_t shown = 0;
    for (const char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return shown;
}

// A part's line in tools/solve's output, `  answer:   319.1 µs  1450573`:
// the part's name, its time right-aligned in a column of its own and its
// answer, so that the answers of all parts start in one column on a
// terminal whatever the unit of their times. Before the part is timed, its
// time is empty: the line then holds the answer where it will stay.
inline std::string partLine(std::string_view part, std::string_view time, std::string_view answer) {
    constexpr std::size_t nameColumns = 11;  // "follow-up:" and a space
    constexpr std::size_t timeColumns = 9;   // "999.9 µs" and a space
    std::string line = "  ";
    line.append(part).append(":");
    if (line.size() < 2 + nameColumns) line.append(2 + nameColumns - line.size(), ' ');
    const std::size_t shown = columnsOf(time);
    if (shown < timeColumns) line.append(timeColumns - shown, ' ');
    line.append(time).append("  ").append(answer);
    return line;
}

// The line that replaces `early`, a part's line shown before it was timed,
// on a terminal: back to the line's start, then `line`, padded with
// spaces to cover all of `early`.
inline std::string rewrittenLine(std::string_view early, std::string_view line) {
    std::string rewritten = "\r";
    rewritten.append(line);
    const std::size_t covered = columnsOf(line);
    const std::size_t earlyColumns = columnsOf(early);
    if (covered < earlyColumns) rewritten.append(earlyColumns - covered, ' ');
    return rewritten;
}
