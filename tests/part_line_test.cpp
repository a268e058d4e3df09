// tools/solve's line for a part: whatever the unit of the time, the
// answers of all parts start in one column on a terminal.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "runner/part_line.hpp"

namespace {

// The terminal column that the answer starts in: the characters before it,
// each UTF-8 character one column.
std::size_t answerColumn(const std::string& line, const std::string& answer) {
    const std::string before = line.substr(0, line.rfind("  " + answer) + 2);
    std::size_t columns = 0;
    for (const char c : before) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return columns;
}

TEST(PartLine, AnswersStartInOneColumn) {
    struct Row {
        const char* part;
        const char* time;
    };
    const Row rows[] = {
        {"answer", "12 ns"},     {"follow-up", "319.1 µs"}, {"answer", "999.9 µs"},
        {"follow-up", "1.0 µs"}, {"answer", "13.8 ms"},     {"follow-up", "2.01 s"},
    };
    for (const Row& row : rows) {
        const std::string line = partLine(row.part, row.time, "1450573");
        EXPECT_EQ(answerColumn(line, "1450573"), 24U) << line;
    }
    EXPECT_EQ(partLine("answer", "319.1 µs", "1450573"), "  answer:     319.1 µs  1450573");
    EXPECT_EQ(partLine("follow-up", "12 ns", "4"), "  follow-up:     12 ns  4");
}

// The line that replaces one shown before the part was timed covers all
// of it, in columns, whatever is shorter.
TEST(PartLine, RewrittenLineCoversTheEarlyOne) {
    struct Row {
        std::string early;
        std::string line;
        std::string rewritten;
    };
    const Row rows[] = {
        {partLine("answer", "", "10"), partLine("answer", "12 ns", "10"),
         std::string("\r").append(partLine("answer", "12 ns", "10"))},
        {partLine("answer", "", "10"), "  answer: crashed",
         std::string("\r  answer: crashed").append(9, ' ')},
        {"  answer: µµ", "  answer: x", "\r  answer: x "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(rewrittenLine(row.early, row.line), row.rewritten);
    }
}

}  // namespace
