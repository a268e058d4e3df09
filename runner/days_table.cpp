// Every day at a glance: its answer, its follow-up answer, how long each
// takes and the day's total, the total over all days and which day is the
// slowest, as a Markdown table. tools/days-table prints it, or writes it
// into the README. Each part runs in a process of its own
// (runner/isolated_part.hpp): a day that fails, crashes or runs past the
// timeout (60 s, or --timeout SECONDS) is told of on standard error, and
// the table goes on with the other days; the exit status is then 1. A part
// stopped counts for what it ran, and makes its day's total, and the total
// of all days, a lower bound (`more than 60.00 s`). A day whose puzzle
// input is empty, or not in the build, shows as `no input`.
//
// With --records it prints each day's row as a record instead, for
// runner/days_table_from_records.cpp to make a table of.
//
// Usage: days_table [--timeout SECONDS] [--records]
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/days.hpp"
#include "runner/days_table_rows.hpp"
#include "runner/isolated_part.hpp"
#include "runner/timeout_option.hpp"
#include "runner/timing/timing.hpp"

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

using days_table::Part;
using days_table::PartState;

Part partOf(std::string_view day, std::string_view name, std::string (Day::*operation)() const,
            const Day& solution, int timeout) {
    const auto call = [&] { return (solution.*operation)(); };
    const isolated::Result given = isolated::run(
        call, timeout, [](std::string_view answer) { return !isPlaceholder(answer); });
    if (given.outcome != isolated::Outcome::answered) {
        std::fputs(failureLine("days_table", day, name, given.told()).c_str(), stderr);
    }
    if (given.outcome == isolated::Outcome::timedOut) {
        return {cell(given.told()), "", timing::Seconds(timeout), PartState::timedOut};
    }
    if (given.outcome != isolated::Outcome::answered) {
        const std::string prefix = given.outcome == isolated::Outcome::failed ? "failed: " : "";
        return {prefix + cell(given.told()), "", {}, PartState::failed};
    }
    if (!given.timed) return {"not solved", "", {}, PartState::untimed};
    return {cell(given.answer), timing::readable(given.each), given.each, PartState::timed};
}

// Every day, those whose input is not in the build among them, in the
// order of days.txt.
std::vector<const days::NamedDay*> listedDays() {
    std::vector<const days::NamedDay*> listed;
    for (const auto list : {days::registry, days::withoutInput}) {
        for (const days::NamedDay& entry : list) listed.push_back(&entry);
    }
    std::stable_sort(
        listed.begin(), listed.end(),
        [](const days::NamedDay* a, const days::NamedDay* b) { return a->listedAt < b->listedAt; });
    return listed;
}

// Whether the day has no input to run on, which its row shows: its
// input is not in the build, or is empty, not pasted in yet.
bool hasNoInputToRun(const days::NamedDay& entry) {
    for (const days::NamedDay& absent : days::withoutInput) {
        if (&absent == &entry) return true;
    }
    return entry.input != nullptr && entry.input->empty();
}

}  // namespace

int main(int argc, char** argv) {
    int timeout = 60;
    bool records = false;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument(argv[at]);
        if (argument == "--records") {
            records = true;
        } else if (argument == "--timeout" && at + 1 < argc) {
            const std::optional<int> given = readTimeout("days-table", argv[++at]);
            if (!given) return 1;
            timeout = *given;
        } else {
            std::fputs("usage: days_table [--timeout SECONDS] [--records]\n", stderr);
            return 1;
        }
    }
    std::vector<days_table::Row> rows;
    for (const days::NamedDay* listed : listedDays()) {
        const days::NamedDay& entry = *listed;
        if (hasNoInputToRun(entry)) {
            rows.push_back(days_table::noInputRow(std::string(entry.name)));
            continue;
        }
        rows.push_back({std::string(entry.name), days_table::RowKind::ran,
                        partOf(entry.name, "answer", &Day::Answer, entry.day, timeout),
                        partOf(entry.name, "follow-up", &Day::FollowUp, entry.day, timeout)});
    }
    const bool failed = days_table::anyFailed(rows);
    std::string printed;
    if (records) {
        for (const days_table::Row& row : rows) printed += days_table::recordOf(row);
    } else {
        printed = days_table::tableOf(rows);
    }
    std::fputs(printed.c_str(), stdout);
    return failed ? 1 : 0;
}
