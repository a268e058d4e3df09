// The days table made of rows that other programs measured: reads the
// records of runner/days_table_rows.hpp on standard input and prints the
// table, as days_table itself prints it. tools/days-table makes the table
// this way when a day does not build: each other day is built and run by
// a program of its own, and this one, which links no day, joins them.
// The exit status is 1 where a row tells of a day that failed, crashed,
// timed out or does not build.
//
// With --does-not-build NAME it prints the record of a day NAME that does
// not build instead.
//
// Usage: days_table_from_records <RECORDS
//        days_table_from_records --does-not-build NAME
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runner/days_table_rows.hpp"

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--does-not-build") {
        std::fputs(days_table::recordOf(days_table::doesNotBuildRow(argv[2])).c_str(), stdout);
        return 0;
    }
    if (argc != 1) {
        std::fputs("usage: days_table_from_records <RECORDS | --does-not-build NAME\n", stderr);
        return 1;
    }
    std::string records;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        records.append(buffer, got);
    }
    const std::vector<days_table::Row> rows = days_table::rowsOf(records);
    std::fputs(days_table::tableOf(rows).c_str(), stdout);
    const bool failed = days_table::anyFailed(rows);
    return failed ? 1 : 0;
}
