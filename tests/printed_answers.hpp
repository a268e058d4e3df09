#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "tests/output_of.hpp"

namespace check {

// The answer and the follow-up answer that the built tarnwick prints for
// `--day`: the lines after its heading. The program, not only the day's
// library, is held to the answers a day's test pins.
inline std::pair<std::string, std::string> printedAnswers(std::string_view day) {
    const std::string printed = outputOf({TARNWICK_EXECUTABLE, "--" + std::string(day)}).printed;
    const std::size_t answerStart = printed.find('\n') + 1;
    const std::size_t followUpStart = printed.find('\n', answerStart) + 1;
    const std::size_t end = printed.find('\n', followUpStart);
    if (answerStart == 0 || followUpStart == 0 || end == std::string::npos) return {};
    return {printed.substr(answerStart, followUpStart - 1 - answerStart),
            printed.substr(followUpStart, end - followUpStart)};
}

}  // namespace check
