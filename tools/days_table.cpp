// Every day at a glance: its answer, its follow-up answer, how long each
// takes and the day's total, the total over all days and which day is the
// slowest, as a Markdown table. tools/days-table prints it, or writes it
// into the README. A day that fails is told of on standard error, and the
// table goes on with the other days; the exit status is then 1.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "days.hpp"
#include "timing/timing.hpp"

namespace {

// What a part of the day gives before it is solved, as tools/new-day
// leaves it: such a part is not timed.
bool isPlaceholder(std::string_view answer) {
    return answer == "Not solved yet" || answer == "Follow-up not solved yet";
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

struct Part {
    std::string shown;  // the answer's cell
    std::string time;   // the time's cell
    timing::Seconds each{};
    bool failed = false;
};

Part partOf(std::string_view day, std::string_view name, std::string (Day::*operation)() const,
            const Day& solution) {
    const auto call = [&] { return (solution.*operation)(); };
    const timing::FirstCall first = timing::firstCall(call);
    const Attempt& given = first.given;
    if (!given.answered) {
        std::fputs(failureLine("days_table", day, name, given.text).c_str(), stderr);
        return {"failed: " + cell(given.text), "", {}, true};
    }
    if (isPlaceholder(given.text)) return {"not solved", "", {}, false};
    const timing::Seconds each = timing::eachCall(call, first.took);
    return {cell(given.text), timing::readable(each), each, false};
}

}  // namespace

int main() {
    struct Row {
        std::string_view day;
        Part answer;
        Part followUp;
        timing::Seconds total{};
        bool timed = false;
    };
    std::vector<Row> rows;
    bool failed = false;
    timing::Seconds total{};
    std::string_view slowest;
    timing::Seconds slowestTime{-1};
    for (const days::NamedDay& entry : days::table) {
        Row row{entry.name, partOf(entry.name, "answer", &Day::Answer, entry.day),
                partOf(entry.name, "follow-up", &Day::FollowUp, entry.day)};
        failed = failed || row.answer.failed || row.followUp.failed;
        row.total = row.answer.each + row.followUp.each;
        row.timed = !row.answer.time.empty() || !row.followUp.time.empty();
        total += row.total;
        if (row.timed && row.total > slowestTime) {
            slowest = entry.name;
            slowestTime = row.total;
        }
        rows.push_back(std::move(row));
    }

    std::printf("| day | answer | follow-up | answer time | follow-up time | day total |\n");
    std::printf("| --- | --- | --- | --: | --: | --: |\n");
    for (const Row& row : rows) {
        std::string totalCell = row.timed ? timing::readable(row.total) : "";
        if (row.timed && row.day == slowest) totalCell += " (slowest)";
        std::printf("| %.*s | %s | %s | %s | %s | %s |\n", static_cast<int>(row.day.size()),
                    row.day.data(), row.answer.shown.c_str(), row.followUp.shown.c_str(),
                    row.answer.time.c_str(), row.followUp.time.c_str(), totalCell.c_str());
    }
    std::printf("| all days | | | | | %s |\n", timing::readable(total).c_str());
    return failed ? 1 : 0;
}
