#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

// What one part of a day gave: its answer, or, where it gave none, the
// message of what it threw instead.
struct Attempt {
    std::optional<std::string> answer;
    std::string failure;
};

// Runs one part of a day. A day that throws has failed, and says so: what
// it throws never ends the program that runs it.
template <typename Part>
Attempt attempt(const Part& part) {
    try {
        return {part(), ""};
    } catch (const std::exception& failure) {
        return {std::nullopt, failure.what()};
    } catch (...) {
        return {std::nullopt, "unknown exception"};
    }
}

// The line that tells which day and which part failed, and why, such as
// "tarnwick: day rope, answer: bad direction: Q 1", with its line feed.
// A message of several lines is joined into one.
inline std::string failureLine(std::string_view program, std::string_view day,
                               std::string_view part, std::string_view message) {
    std::string line;
    line.append(program).append(": day ").append(day).append(", ").append(part).append(": ");
    for (const char c : message) line.push_back(c == '\n' || c == '\r' ? ' ' : c);
    line.push_back('\n');
    return line;
}
