#pragma once

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// The SECONDS of `--timeout SECONDS`, which tools/solve and
// tools/days-table take: how long a part may run before it is stopped.
// The scripts check it the same way before any build
// (scripts/timeout-option), with the same line.

// The seconds that `text` gives, a whole number, 1 or more; where it
// gives none, prints the one line that refuses it, for `program`, on
// standard error, and gives none.
inline std::optional<int> readTimeout(std::string_view program, std::string_view text) {
    int seconds = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, seconds);
    if (!text.empty() && failure == std::errc{} && stop == end && seconds >= 1) return seconds;
    std::string line(program);
    line.append(": --timeout takes a whole number of seconds, 1 or more, not \"")
        .append(text)
        .append("\"\n");
    std::fputs(line.c_str(), stderr);
    return std::nullopt;
}
