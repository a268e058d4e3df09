// Every day at a glance: its answer, its follow-up answer, how long each
// takes and the day's total, the total over all days and which day is the
// slowest, as a Markdown table. tools/days-table prints it, or writes it
// into the README. Each part runs in a process of its own
// (tools/isolated_part.hpp): a day that fails, crashes or runs past the
// timeout (60 s, or --timeout SECONDS) is told of on standard error, and
// the table goes on with the other days; the exit status is then 1. A day
// whose puzzle input is empty, or not in the build, shows as `no input`.
//
// Usage: days_table [--timeout SECONDS]
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "days.hpp"
#include "timing/timing.hpp"
#include "tools/isolated_part.hpp"
#include "tools/timeout_option.hpp"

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
            const Day& solution, int timeout) {
    const auto call = [&] { return (solution.*operation)(); };
    const isolated::Result given = isolated::run(
        call, timeout, [](std::string_view answer) { return !isPlaceholder(answer); });
    if (given.outcome != isolated::Outcome::answered) {
        std::fputs(failureLine("days_table", day, name, given.told()).c_str(), stderr);
        const std::string prefix = given.outcome == isolated::Outcome::failed ? "failed: " : "";
        return {prefix + cell(given.told()), "", {}, true};
    }
    if (!given.timed) return {"not solved", "", {}, false};
    return {cell(given.text), timing::readable(given.each), given.each, false};
}

// Every day, those whose input is not in the build among them, in the
// order of days.txt.
std::vector<const days::NamedDay*> listedDays() {
    std::vector<const days::NamedDay*> listed;
    for (const auto list : {days::table, days::withoutInput}) {
        for (const days::NamedDay& entry : list) listed.push_back(&entry);
    }
    std::stable_sort(
        listed.begin(), listed.end(),
        [](const days::NamedDay* a, const days::NamedDay* b) { return a->listedAt < b->listedAt; });
    return listed;
}

bool isWithoutInput(const days::NamedDay& entry) {
    for (const days::NamedDay& absent : days::withoutInput) {
        if (&absent == &entry) return true;
    }
    return entry.input != nullptr && entry.input->empty();
}

}  // namespace

int main(int argc, char** argv) {
    int timeout = 60;
    if (argc == 3 && std::string_view(argv[1]) == "--timeout") {
        const std::optional<int> given = timeoutSeconds(argv[2]);
        if (!given) {
            std::fputs(timeoutRefusal("days-table", argv[2]).c_str(), stderr);
            return 1;
        }
        timeout = *given;
    } else if (argc != 1) {
        std::fputs("usage: days_table [--timeout SECONDS]\n", stderr);
        return 1;
    }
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
    const Part noInput{"no input", "", {}, false};
    for (const days::NamedDay* listed : listedDays()) {
        const days::NamedDay& entry = *listed;
        if (isWithoutInput(entry)) {
            rows.push_back({entry.name, noInput, noInput});
            continue;
        }
        Row row{entry.name, partOf(entry.name, "answer", &Day::Answer, entry.day, timeout),
                partOf(entry.name, "follow-up", &Day::FollowUp, entry.day, timeout)};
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
