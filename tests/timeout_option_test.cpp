// `--timeout SECONDS`, as tools/solve and tools/days-table check it before
// they build and as the programs they run read it: the same seconds taken,
// the same refused, with the same line.
#include <gtest/gtest.h>

#include <string>

#include "tests/output_of.hpp"

namespace {

const std::string source = TARNWICK_SOURCE_DIR;

TEST(TimeoutOption, TheScriptsRefuseWhatTheProgramsRefuse) {
    for (const std::string seconds : {"0", "00", "-1", "2s", "1.5", " 1", "1 ", "", "+1", "0x10"}) {
        SCOPED_TRACE("--timeout '" + seconds + "'");
        const check::Output script =
            check::outputOf({"bash", source + "/tools/solve", "--timeout", seconds, "lines"});
        const check::Output program =
            check::outputOf({SOLVE_WITH_STAND_INS, "--timeout", seconds, "lines"});
        EXPECT_FALSE(program.succeeded);
        EXPECT_FALSE(script.succeeded);
        EXPECT_EQ(script.errors, program.errors);
        EXPECT_EQ(script.printed, "");

        // A build folder that is not there, so that a check that let the
        // seconds through could build nothing.
        const check::Output tableScript = check::outputOf(
            {"bash", source + "/tools/days-table", "--timeout", seconds, "/nonexistent/build"});
        const check::Output tableProgram =
            check::outputOf({DAYS_TABLE_WITH_STAND_INS, "--timeout", seconds});
        EXPECT_FALSE(tableProgram.succeeded);
        EXPECT_FALSE(tableScript.succeeded);
        EXPECT_EQ(tableScript.errors, tableProgram.errors);
        EXPECT_EQ(tableScript.printed, "");
    }
}

// Taken, the seconds go on to what comes next: here a day that is not
// there, and an argument too many, which end the scripts before any build.
TEST(TimeoutOption, TheScriptsTakeWholeSeconds) {
    for (const std::string seconds : {"1", "01", "30", "3600"}) {
        SCOPED_TRACE("--timeout " + seconds);
        const check::Output solve =
            check::outputOf({"bash", source + "/tools/solve", "--timeout", seconds, "nosuchday"});
        EXPECT_EQ(solve.errors.rfind("solve: no day nosuchday: the days are ", 0), 0U)
            << solve.errors;
        const check::Output table = check::outputOf(
            {"bash", source + "/tools/days-table", "--timeout", seconds, "build", "extra"});
        EXPECT_EQ(table.errors.rfind("usage: tools/days-table ", 0), 0U) << table.errors;
    }
}

}  // namespace
