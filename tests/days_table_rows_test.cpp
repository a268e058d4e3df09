// The days table made of its rows: a part that was stopped makes its
// day's total and the total over all days lower bounds, and its day the
// slowest; a day that does not build is a row of its own; and rows go
// through their records unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/days_table_rows.hpp"

namespace {

using days_table::Part;
using days_table::PartState;
using days_table::Row;
using days_table::RowKind;

// The time is kept twice: as readable text for the part's own cell, and as a number of seconds for
// the totals and for finding the slowest day.
Part timedPart(std::string answer, double seconds) {
    return {std::move(answer), timing::readable(timing::Seconds(seconds)), timing::Seconds(seconds),
            PartState::timed};
}
// A stopped part has no time text, so its cell stays blank, but the limit goes in as its seconds:
// stoppedPart(5) adds 5 s to its day's total, which is why that total is only a lower bound.
Part stoppedPart(int seconds) {
    return {"timed out after " + std::to_string(seconds) + " s", "", timing::Seconds(seconds),
            PartState::timedOut};
}

const std::string heading =
    "| day | answer | follow-up | answer time | follow-up time | day total |\n"
    "| --- | --- | --- | --: | --: | --: |\n";

TEST(DaysTableRows, StoppedPartMakesLowerBoundsAndTheSlowestDay) {
    // The slow day's 7.00 s exceeds network's bound of 5.00 s, yet network must carry the mark.
    // The last line adds timed parts and bounds alike: 7 s, 5.0007318 s and 5 ns come to 12.00 s.
    const std::vector<Row> rows = {
        {"slow", RowKind::ran, timedPart("1", 3.5), timedPart("2", 3.5)},
        {"network", RowKind::ran, timedPart("18727", 731.8e-6), stoppedPart(5)},
        {"quick", RowKind::ran, timedPart("3", 2e-9), timedPart("4", 3e-9)},
    };
    EXPECT_EQ(days_table::tableOf(rows),
              heading +
                  "| slow | 1 | 2 | 3.50 s | 3.50 s | 7.00 s |\n"
                  "| network | 18727 | timed out after 5 s | 731.8 µs |  | more than 5.00 s "
                  "(slowest) |\n"
                  "| quick | 3 | 4 | 2 ns | 3 ns | 5 ns |\n"
                  "| all days | | | | | more than 12.00 s |\n");
    EXPECT_TRUE(days_table::failed(rows[1]));
    EXPECT_FALSE(days_table::failed(rows[0]));
}

TEST(DaysTableRows, OfTwoStoppedDaysTheLargerBoundIsTheSlowest) {
    // Both days are bounds, 5.001 s against 10 s, and the larger comes second, so marking the
    // first stopped day would not pass. The line feed ending each searched text shows that the
    // first day goes unmarked.
    const std::vector<Row> rows = {
        {"first", RowKind::ran, stoppedPart(5), timedPart("2", 1e-3)},
        {"second", RowKind::ran, stoppedPart(5), stoppedPart(5)},
    };
    const std::string table = days_table::tableOf(rows);
    EXPECT_NE(table.find("| second | timed out after 5 s | timed out after 5 s |  |  | more than "
                         "10.00 s (slowest) |\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("| first | timed out after 5 s | 2 |  | 1.0 ms | more than 5.00 s |\n"),
              std::string::npos)
        << table;
}

TEST(DaysTableRows, DayThatDoesNotBuildIsARowOfItsOwn) {
    // The broken row sits between two timed ones to show that it adds nothing: 5.0 µs and 2.0 µs
    // make 7.0 µs, not worded as a lower bound, and the mark goes to a timed day.
    const std::vector<Row> rows = {
        {"before", RowKind::ran, timedPart("1", 2e-6), timedPart("2", 3e-6)},
        days_table::doesNotBuildRow("broken"),
        {"after", RowKind::ran, timedPart("3", 1e-6), timedPart("4", 1e-6)},
    };
    EXPECT_EQ(days_table::tableOf(rows),
              heading +
                  "| before | 1 | 2 | 2.0 µs | 3.0 µs | 5.0 µs (slowest) |\n"
                  "| broken | does not build | does not build |  |  |  |\n"
                  "| after | 3 | 4 | 1.0 µs | 1.0 µs | 2.0 µs |\n"
                  "| all days | | | | | 7.0 µs |\n");
    EXPECT_TRUE(days_table::failed(rows[1]));
}

TEST(DaysTableRows, RecordsGiveTheRowsBack) {
    // The shown texts include a tab, an escaped bar and an empty answer, so a record must keep
    // such text apart from its own layout.
    const std::vector<Row> rows = {
        {"tabbed", RowKind::ran, timedPart("a\tb<br>c \\| d", 1.5e-7), stoppedPart(60)},
        days_table::noInputRow("later"),
        days_table::doesNotBuildRow("broken"),
        {"waiting",
         RowKind::ran,
         {"not solved", "", {}, PartState::untimed},
         {"failed: bad line", "", {}, PartState::failed}},
        {"empty", RowKind::ran, timedPart("", 0.25), timedPart("", 1e-9)},
    };
    std::string records;
    for (const Row& row : rows) records += days_table::recordOf(row);
    const std::vector<Row> read = days_table::rowsOf(records);
    // A wrong count has to end the test here, since the loop uses the positions of rows to index
    // read.
    ASSERT_EQ(read.size(), rows.size()) << records;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        SCOPED_TRACE(rows[at].day);
        EXPECT_EQ(read[at].day, rows[at].day);
        EXPECT_EQ(read[at].kind, rows[at].kind);
        EXPECT_EQ(days_table::failed(read[at]), days_table::failed(rows[at]));
        for (const auto& [given, got] : {std::pair{&rows[at].answer, &read[at].answer},
                                         std::pair{&rows[at].followUp, &read[at].followUp}}) {
            EXPECT_EQ(got->shown, given->shown);
            EXPECT_EQ(got->time, given->time);
            // The seconds must come back exactly: a record that rounded 1.5e-7 would fail here.
            EXPECT_EQ(got->each, given->each);
            EXPECT_EQ(got->state, given->state);
        }
    }
    EXPECT_EQ(days_table::tableOf(read), days_table::tableOf(rows));
}

}  // namespace
