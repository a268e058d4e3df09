// Every day at a glance: its answer, its follow-up answer, how long each
// takes and the day's total, and the total over all days, as a Markdown
// table. tools/days-table prints it, or writes it into the README.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "days.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

struct Timed {
    std::string answer;
    Seconds each;  // per call
};

// A call's result and its time. Quick calls are repeated for a tenth of a
// second, so that the clock's resolution does not show.
Timed timed(const Day& day, std::string (Day::*operation)() const) {
    const Clock::time_point start = Clock::now();
    Timed result{(day.*operation)(), {}};
    Seconds spent = Clock::now() - start;
    long calls = 1;
    while (spent < Seconds(0.1) && calls < 1'000'000) {
        const Clock::time_point again = Clock::now();
        const std::string answer = (day.*operation)();
        spent += Clock::now() - again;
        ++calls;
    }
    result.each = spent / calls;
    return result;
}

// A time as a person reads it: 850 ns, 12.3 µs, 4.5 ms, 2.01 s.
std::string readable(Seconds time) {
    const double seconds = time.count();
    char text[32];
    if (seconds < 1e-6) {
        std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    } else if (seconds < 1e-3) {
        std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    } else if (seconds < 1) {
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    }
    return text;
}

// An answer as a table cell: the bars and line breaks that would end the
// cell or the row are escaped.
std::string cell(std::string_view answer) {
    std::string shown;
    for (const char c : answer) {
        if (c == '|') {
            shown += "\\|";
        } else if (c == '\n') {
            shown += "<br>";
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

int main() {
    std::printf("| day | answer | follow-up | answer time | follow-up time | day total |\n");
    std::printf("| --- | --- | --- | --: | --: | --: |\n");
    Seconds total{};
    for (const auto& [name, day, answerFor, followUpFor] : days::table) {
        const Timed answer = timed(day, &Day::Answer);
        const Timed followUp = timed(day, &Day::FollowUp);
        total += answer.each + followUp.each;
        std::printf("| %.*s | %s | %s | %s | %s | %s |\n", static_cast<int>(name.size()),
                    name.data(), cell(answer.answer).c_str(), cell(followUp.answer).c_str(),
                    readable(answer.each).c_str(), readable(followUp.each).c_str(),
                    readable(answer.each + followUp.each).c_str());
    }
    std::printf("| all days | | | | | %s |\n", readable(total).c_str());
    return 0;
}
