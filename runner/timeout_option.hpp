#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// The SECONDS of `--timeout SECONDS`, which tools/solve and
// tools/days-table take: how long a part may run before it is stopped.

// A whole number of seconds, 1 or more; none where `text` is not one.
inline std::optional<int> timeoutSeconds(std::string_view text) {
    int seconds = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || failure != std::errc{} || stop != end || seconds < 1) return std::nullopt;
    return seconds;
}

// The one line that refuses a SECONDS that is not one, with its line feed.
inline std::string timeoutRefusal(std::string_view program, std::string_view text) {
    std::string line(program);
    line.append(": --timeout takes a whole number of seconds, 1 or more, not \"")
        .append(text)
        .append("\"\n");
    return line;
}
