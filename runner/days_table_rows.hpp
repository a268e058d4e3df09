#pragma once

// The days table's rows, and the table they make: each day's answers and
// times, its total, the total over all days and the slowest day. A row
// goes between programs as a record of plain lines, so that a table can be
// made of days that were each built and run by a program of their own
// (tools/days-table, where one day does not build).

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runner/timing/timing.hpp"

namespace days_table {

enum class PartState : char { timed = 't', untimed = 'u', failed = 'f', timedOut = 'o' };

struct Part {
    std::string shown;  // the answer's cell
    std::string time;   // the time's cell
    // How long a call takes; for a part that was stopped, how long it ran.
    timing::Seconds each{};
    PartState state = PartState::untimed;
};

enum class RowKind : char { ran = 'r', noInput = 'n', doesNotBuild = 'b' };

struct Row {
    std::string day;
    RowKind kind = RowKind::ran;
    Part answer;
    Part followUp;
};

inline Row noInputRow(std::string day) {
    const Part noInput{"no input", "", {}, PartState::untimed};
    return {std::move(day), RowKind::noInput, noInput, noInput};
}

inline Row doesNotBuildRow(std::string day) {
    const Part unbuilt{"does not build", "", {}, PartState::untimed};
    return {std::move(day), RowKind::doesNotBuild, unbuilt, unbuilt};
}

// A row as lines: the day, its kind, then each part's answer cell, time
// cell, seconds and state. No cell holds a line feed.
inline std::string recordOf(const Row& row) {
    std::string record = row.day + '\n' + static_cast<char>(row.kind) + '\n';
    for (const Part* part : {&row.answer, &row.followUp}) {
        char seconds[64];
        std::snprintf(seconds, sizeof seconds, "%a", part->each.count());
        record.append(part->shown).append("\n").append(part->time).append("\n");
        record.append(seconds).append("\n").append(1, static_cast<char>(part->state)).append("\n");
    }
    return record;
}

// The rows of records one after another; a record cut short is left out.
inline std::vector<Row> rowsOf(std::string_view records) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < records.size();) {
        std::size_t end = records.find('\n', from);
        if (end == std::string_view::npos) break;
        lines.emplace_back(records.substr(from, end - from));
        from = end + 1;
    }
    constexpr std::size_t linesOfRecord = 10;
    std::vector<Row> rows;
    for (std::size_t at = 0; at + linesOfRecord <= lines.size(); at += linesOfRecord) {
        const auto partAt = [&](std::size_t first) {
            return Part{
                lines[first], lines[first + 1],
                timing::Seconds(std::strtod(lines[first + 2].c_str(), nullptr)),
                static_cast<PartState>(lines[first + 3].empty() ? 'u' : lines[first + 3][0])};
        };
        rows.push_back({lines[at],
                        static_cast<RowKind>(lines[at + 1].empty() ? 'r' : lines[at + 1][0]),
                        partAt(at + 2), partAt(at + 6)});
    }
    return rows;
}

// Whether the row tells of a day that did not give both its answers.
inline bool failed(const Row& row) {
    const auto partFailed = [](const Part& part) {
        return part.state == PartState::failed || part.state == PartState::timedOut;
    };
    return row.kind == RowKind::doesNotBuild || partFailed(row.answer) || partFailed(row.followUp);
}

// Whether any row does: the table's exit status.
inline bool anyFailed(const std::vector<Row>& rows) {
    return std::ranges::any_of(rows, [](const Row& row) { return failed(row); });
}

// A total: the sum of what was measured, and whether a part that was
// stopped makes it only a lower bound.
struct Total {
    timing::Seconds seconds{};
    bool atLeast = false;
    bool timed = false;

    void add(const Part& part) {
        if (part.state != PartState::timed && part.state != PartState::timedOut) return;
        seconds += part.each;
        atLeast = atLeast || part.state == PartState::timedOut;
        timed = true;
    }
    // A lower bound outranks every measured total: the day ran longer
    // than it shows.
    bool exceeds(const Total& other) const {
        if (atLeast != other.atLeast) return atLeast;
        return seconds > other.seconds;
    }
    std::string shown() const {
        const std::string time = timing::readable(seconds);
        return atLeast ? "more than " + time : time;
    }
};

// The table, in Markdown, each row a day, then the total over all days.
inline std::string tableOf(const std::vector<Row>& rows) {
    std::vector<Total> totals;
    Total allDays;
    std::size_t slowest = rows.size();
    for (std::size_t at = 0; at < rows.size(); ++at) {
        Total total;
        total.add(rows[at].answer);
        total.add(rows[at].followUp);
        totals.push_back(total);
        allDays.add(rows[at].answer);
        allDays.add(rows[at].followUp);
        if (total.timed && (slowest == rows.size() || total.exceeds(totals[slowest]))) {
            slowest = at;
        }
    }
    std::string table =
        "| day | answer | follow-up | answer time | follow-up time | day total |\n"
        "| --- | --- | --- | --: | --: | --: |\n";
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const Row& row = rows[at];
        std::string totalCell = totals[at].timed ? totals[at].shown() : "";
        if (at == slowest) totalCell += " (slowest)";
        table.append("| ").append(row.day).append(" | ").append(row.answer.shown).append(" | ");
        table.append(row.followUp.shown).append(" | ").append(row.answer.time).append(" | ");
        table.append(row.followUp.time).append(" | ").append(totalCell).append(" |\n");
    }
    return table.append("| all days | | | | | ").append(allDays.shown()).append(" |\n");
}

}  // namespace days_table
