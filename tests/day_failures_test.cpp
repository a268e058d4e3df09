// What the driver, tools/solve and the days table do with a day's answers
// and with a day that fails, crashes, recurses deep, runs forever or has
// no input yet, run end to end on copies of them built with stand-in days
// (tests/stand_in_days.cpp): the lines printed before a failure stay, one
// line on standard error names the day, the part and why, every other
// part and day still runs, and the exit status is 1.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/output_of.hpp"

namespace {

struct Case {
    std::vector<std::string> args;
    std::string printed;
    std::string errors;
    int status;
};

void expectRun(const Case& c, const std::string& printed, const check::Output& output) {
    const std::string what = c.args.size() > 1 ? c.args[1] : c.args[0];
    EXPECT_EQ(printed, c.printed) << what;
    EXPECT_EQ(output.errors, c.errors) << what;
    EXPECT_TRUE(WIFEXITED(output.status) && WEXITSTATUS(output.status) == c.status)
        << what << ": status " << output.status;
}

std::string heading(const std::string& day) {
    return "The solution for \"" + day + "\" is:\n";
}

TEST(FailingDay, IsToldOfByTheProgram) {
    const Case cases[] = {
        {{TARNWICK_WITH_STAND_INS, "--rope"},
         heading("rope"),
         "tarnwick: day rope, answer: bad direction: Q 1\n",
         1},
        {{TARNWICK_WITH_STAND_INS, "--late"},
         heading("late") + "early\n",
         "tarnwick: day late, follow-up: unknown exception\n",
         1},
        {{TARNWICK_WITH_STAND_INS, "--knot"},
         heading("knot"),
         "tarnwick: day knot, answer: first second\n",
         1},
        {{TARNWICK_WITH_STAND_INS, "--carriage"},
         heading("carriage"),
         "tarnwick: day carriage, answer: bad line \n",
         1},
        {{TARNWICK_WITH_STAND_INS, "--lines"}, heading("lines") + "2\n4\n", "", 0},
        {{TARNWICK_WITH_STAND_INS, "--none"}, heading("none") + "x\ny\n", "", 0},
    };
    for (const auto& c : cases) {
        const check::Output output = check::outputOf(c.args);
        expectRun(c, output.printed, output);
    }
    // A day whose input is not in the build has no solution in it.
    const check::Output absent = check::outputOf({TARNWICK_WITH_STAND_INS, "--absent"});
    EXPECT_TRUE(absent.printed.starts_with("\"absent\" does not have a solution.\nTo execute"))
        << absent.printed;
    EXPECT_TRUE(absent.succeeded);
}

// What tools/solve prints, its times left out: "  answer: 12" for
// "  answer:     1.2 µs  12".
std::string withoutTimes(const std::string& printed) {
    std::string kept;
    for (std::size_t from = 0; from < printed.size();) {
        const std::size_t end = std::min(printed.find('\n', from), printed.size());
        std::string line = printed.substr(from, end - from);
        from = end + 1;
        const std::size_t colon = line.find(':');
        if (line.starts_with("  ") && colon != std::string::npos) {
            const std::size_t time = line.find_first_not_of(' ', colon + 1);
            const std::size_t answer = line.find("  ", time);
            if (time != std::string::npos && answer != std::string::npos) {
                line = line.substr(0, colon + 1) + " " + line.substr(answer + 2);
            }
        }
        kept += line + "\n";
    }
    return kept;
}

class Solve : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/tarnwick-solve-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        std::ofstream(folder + "/three.txt") << "1\n2\n3\n";
        std::ofstream(folder + "/empty.txt");
    }
    void TearDown() override { (void)check::outputOf({"rm", "-rf", folder}); }
    std::string folder;
};

TEST_F(Solve, RunsADayOnEachInput) {
    const std::string three = folder + "/three.txt";
    const std::string empty = folder + "/empty.txt";
    const std::string absent = folder + "/absent.txt";
    const Case cases[] = {
        {{SOLVE_WITH_STAND_INS, "lines"},
         "lines/input.txt, built in\n  answer: 2\n  follow-up: 4\n",
         "",
         0},
        {{SOLVE_WITH_STAND_INS, "lines", three, empty},
         three + "\n  answer: 3\n  follow-up: 6\n" + empty + "\n  answer: 0\n  follow-up: 0\n",
         "",
         0},
        {{"bash", "-c", "printf 'x\\ny\\n' | \"$0\" lines -", SOLVE_WITH_STAND_INS},
         "standard input\n  answer: 2\n  follow-up: 4\n",
         "",
         0},
        {{SOLVE_WITH_STAND_INS, "none"},
         "day none takes no puzzle input\n  answer: x\n  follow-up: y\n",
         "",
         0},
        {{SOLVE_WITH_STAND_INS, "rope", three},
         three + "\n  answer: failed\n  follow-up: 6\n",
         "solve: day rope, answer: bad direction: Q 1\n",
         1},
        {{SOLVE_WITH_STAND_INS, "late"},
         "late/input.txt, built in\n  answer: early\n  follow-up: failed\n",
         "solve: day late, follow-up: unknown exception\n",
         1},
        {{SOLVE_WITH_STAND_INS, "carriage", three},
         three + "\n  answer: failed\n  follow-up: 6\n",
         "solve: day carriage, answer: bad line \n",
         1},
        {{SOLVE_WITH_STAND_INS, "absent", three}, three + "\n  answer: 3\n  follow-up: 6\n", "", 0},
        {{SOLVE_WITH_STAND_INS, "absent"},
         "",
         "solve: absent/input.txt is not in this build: give the day a FILE\n",
         1},
        {{SOLVE_WITH_STAND_INS, "blank"},
         "",
         "solve: blank/input.txt is empty: paste the puzzle input into it\n",
         1},
        {{SOLVE_WITH_STAND_INS, "blank", empty}, empty + "\n  answer: 0\n  follow-up: 0\n", "", 0},
        {{SOLVE_WITH_STAND_INS, "nope"},
         "",
         "solve: no day nope: the days are lines, rope, late, knot, carriage, none, pointer, "
         "aborts, divide, deep, endless, blank, chatty, absent\n",
         1},
        {{SOLVE_WITH_STAND_INS, "lines", three, absent},
         "",
         "solve: cannot read " + absent + ": No such file or directory\n",
         1},
        {{SOLVE_WITH_STAND_INS, "lines", folder},
         "",
         "solve: cannot read " + folder + ": Is a directory\n",
         1},
        {{SOLVE_WITH_STAND_INS},
         "",
         "usage: tools/solve [--watch] [--timeout SECONDS] NAME [FILE...]   (- for standard "
         "input)\n",
         1},
        // What is printed before a part runs is written once, whatever the
        // part flushes itself, through a pipe too.
        {{"bash", "-c", "\"$0\" chatty \"$1\" | cat; exit \"${PIPESTATUS[0]}\"",
          SOLVE_WITH_STAND_INS, three},
         three + "\ncounting lines\n  answer: 3\n  follow-up: 6\n",
         "",
         0},
        {{SOLVE_WITH_STAND_INS, "--timeout", "2", "lines", three},
         three + "\n  answer: 3\n  follow-up: 6\n",
         "",
         0},
        {{SOLVE_WITH_STAND_INS, "--timeout", "0", "lines"},
         "",
         "solve: --timeout takes a whole number of seconds, 1 or more, not \"0\"\n",
         1},
        {{SOLVE_WITH_STAND_INS, "--timeout", "2s", "lines"},
         "",
         "solve: --timeout takes a whole number of seconds, 1 or more, not \"2s\"\n",
         1},
    };
    for (const auto& c : cases) {
        const check::Output output = check::outputOf(c.args);
        expectRun(c, withoutTimes(output.printed), output);
    }
}

// Why a part crashed, as the tools tell it: the signal that ended it, or,
// under the sanitizers, which catch a bad pointer and a division by zero
// themselves, the status they end it with.
struct Crash {
    std::string signal;
    bool caughtBySanitizers;
};

std::string reason(const Crash& crash) {
    return TARNWICK_SANITIZED && crash.caughtBySanitizers ? "ended with status 1" : crash.signal;
}

const Crash badPointer{"Segmentation fault", true};
const Crash aborted{"Aborted", false};
const Crash byZero{"Floating point exception", true};

// The lines of `errors` that the tool itself wrote, which start with its
// name: under the sanitizers, their report of a crash comes between them.
std::string toolLines(const std::string& errors, const std::string& tool) {
    std::string kept;
    for (std::size_t from = 0; from < errors.size();) {
        const std::size_t end = std::min(errors.find('\n', from), errors.size());
        const std::string line = errors.substr(from, end - from);
        if (line.starts_with(tool + ": ")) kept += line + "\n";
        from = end + 1;
    }
    return kept;
}

void expectToldOf(const Case& c, const std::string& printed, const check::Output& output,
                  const std::string& tool) {
    const std::string what = c.args.size() > 1 ? c.args[1] : c.args[0];
    EXPECT_EQ(printed, c.printed) << what;
    EXPECT_EQ(toolLines(output.errors, tool), c.errors) << what;
    if (!TARNWICK_SANITIZED) {
        EXPECT_EQ(output.errors, c.errors) << what;
    }
    EXPECT_TRUE(WIFEXITED(output.status) && WEXITSTATUS(output.status) == c.status)
        << what << ": status " << output.status;
}

// A part that crashes or runs on past --timeout is told of as one that
// throws, and the other part and the other inputs still run; a part that
// recurses a million calls deep answers. Each broken part is the answer
// of its day, beside a sound follow-up.
TEST_F(Solve, TellsOfAPartThatCrashesOrRunsOnAndRunsTheRest) {
    const std::string three = folder + "/three.txt";
    const std::string empty = folder + "/empty.txt";
    const auto crashedOnBoth = [&](const std::string& day, const Crash& crash) {
        const std::string line = "solve: day " + day + ", answer: crashed: " + reason(crash) + "\n";
        return Case{{SOLVE_WITH_STAND_INS, day, three, empty},
                    three + "\n  answer: crashed\n  follow-up: 6\n" + empty +
                        "\n  answer: crashed\n  follow-up: 0\n",
                    line + line,
                    1};
    };
    const Case cases[] = {
        crashedOnBoth("pointer", badPointer),
        crashedOnBoth("aborts", aborted),
        // Three digits to divide by, then none.
        {{SOLVE_WITH_STAND_INS, "divide", three, empty},
         three + "\n  answer: 333\n  follow-up: 6\n" + empty +
             "\n  answer: crashed\n  follow-up: 0\n",
         "solve: day divide, answer: crashed: " + reason(byZero) + "\n",
         1},
        {{SOLVE_WITH_STAND_INS, "divide"},
         "divide/input.txt, built in\n  answer: crashed\n  follow-up: 4\n",
         "solve: day divide, answer: crashed: " + reason(byZero) + "\n",
         1},
        // What was printed before the crash reaches a pipe too.
        {{"bash", "-c", "\"$0\" pointer \"$1\" | cat; exit \"${PIPESTATUS[0]}\"",
          SOLVE_WITH_STAND_INS, three},
         three + "\n  answer: crashed\n  follow-up: 6\n",
         "solve: day pointer, answer: crashed: " + reason(badPointer) + "\n",
         1},
        {{SOLVE_WITH_STAND_INS, "deep", three},
         three + "\n  answer: 1000000\n  follow-up: 6\n",
         "",
         0},
        {{SOLVE_WITH_STAND_INS, "--timeout", "1", "endless", three},
         three + "\n  answer: timed out after 1 s\n  follow-up: 6\n",
         "solve: day endless, answer: timed out after 1 s\n",
         1},
        {{SOLVE_WITH_STAND_INS, "rope", three, empty},
         three + "\n  answer: failed\n  follow-up: 6\n" + empty +
             "\n  answer: failed\n  follow-up: 0\n",
         "solve: day rope, answer: bad direction: Q 1\nsolve: day rope, answer: bad direction: Q "
         "1\n",
         1},
    };
    for (const auto& c : cases) {
        const check::Output output = check::outputOf(c.args);
        expectToldOf(c, withoutTimes(output.printed), output, "solve");
    }
}

// Whether a cell of the days table is a time: "12.3 µs", "5 ns (slowest)".
bool isTime(std::string cell) {
    if (cell.ends_with(" (slowest)")) cell.resize(cell.size() - 10);
    const std::size_t space = cell.find(' ');
    if (space == 0 || space == std::string::npos) return false;
    const std::string unit = cell.substr(space + 1);
    return cell.find_first_not_of("0123456789.") == space &&
           (unit == "ns" || unit == "µs" || unit == "ms" || unit == "s");
}

// The days table, each time shown as T: "| lines | 2 | 4 | T | T | T |",
// and a lower bound as "more than T".
std::string withTimesAsT(const std::string& table) {
    std::string shown;
    std::size_t from = 0;
    for (std::size_t bar = table.find('|'); bar != std::string::npos;
         from = bar + 1, bar = table.find('|', from)) {
        const std::string between = table.substr(from, bar - from);
        const bool inACell = between.size() > 2 && between.front() == ' ' && between.back() == ' ';
        const std::string cell = inACell ? between.substr(1, between.size() - 2) : "";
        const bool bound = cell.starts_with("more than ") && isTime(cell.substr(10));
        shown += bound ? " more than T " : inACell && isTime(cell) ? " T " : between;
        shown += '|';
    }
    return shown + table.substr(from);
}

// Every day has its row, in the order of days.txt, whichever of them
// crashed or ran on: a broken part shows why, its day's other part is
// still timed, and a day whose input is empty or not in the build shows
// as no input, untimed. What a day writes itself comes before the table.
TEST(DaysTable, TellsOfAPartThatCrashesOrRunsOnAndShowsEveryDay) {
    const check::Output output = check::outputOf({DAYS_TABLE_WITH_STAND_INS, "--timeout", "1"});
    const Case expected{{DAYS_TABLE_WITH_STAND_INS},
                        "counting lines\n"
                        "| day | answer | follow-up | answer time | follow-up time | day total |\n"
                        "| --- | --- | --- | --: | --: | --: |\n"
                        "| lines | 2 | 4 | T | T | T |\n"
                        "| rope | failed: bad direction: Q 1 | 4 |  | T | T |\n"
                        "| late | early | failed: unknown exception | T |  | T |\n"
                        "| knot | failed: first<br>second | 4 |  | T | T |\n"
                        "| carriage | failed: bad line\r | 4 |  | T | T |\n"
                        "| none | x | y | T | T | T |\n"
                        "| absent | no input | no input |  |  |  |\n"
                        "| pointer | crashed: " +
                            reason(badPointer) +
                            " | 4 |  | T | T |\n"
                            "| aborts | crashed: " +
                            reason(aborted) +
                            " | 4 |  | T | T |\n"
                            "| divide | crashed: " +
                            reason(byZero) +
                            " | 4 |  | T | T |\n"
                            "| deep | 1000000 | 4 | T | T | T |\n"
                            "| endless | timed out after 1 s | 4 |  | T | more than T |\n"
                            "| blank | no input | no input |  |  |  |\n"
                            "| chatty | 2 | 4 | T | T | T |\n"
                            "| all days | | | | | more than T |\n",
                        "days_table: day rope, answer: bad direction: Q 1\n"
                        "days_table: day late, follow-up: unknown exception\n"
                        "days_table: day knot, answer: first second\n"
                        "days_table: day carriage, answer: bad line \n"
                        "days_table: day pointer, answer: crashed: " +
                            reason(badPointer) +
                            "\n"
                            "days_table: day aborts, answer: crashed: " +
                            reason(aborted) +
                            "\n"
                            "days_table: day divide, answer: crashed: " +
                            reason(byZero) +
                            "\n"
                            "days_table: day endless, answer: timed out after 1 s\n",
                        1};
    expectToldOf(expected, withTimesAsT(output.printed), output, "days_table");

    const check::Output refused = check::outputOf({DAYS_TABLE_WITH_STAND_INS, "--timeout", "-1"});
    EXPECT_EQ(refused.errors,
              "days-table: --timeout takes a whole number of seconds, 1 or more, not \"-1\"\n");
    EXPECT_EQ(refused.printed, "");
    EXPECT_FALSE(refused.succeeded);
}

// The deep day needs more than a process's own 8 MiB stack, so that the
// tools' answer for it shows their large stack; the program runs a day on
// its one thread, and answers it after `ulimit -s unlimited`.
TEST(DeepDay, NeedsMoreThanAProcessStackAndAnswersOnALargeOne) {
    const check::Output small =
        check::outputOf({TARNWICK_WITH_STAND_INS, "--deep"}, check::Stack{rlim_t{8} << 20});
    EXPECT_FALSE(small.succeeded) << small.printed;
    EXPECT_EQ(small.printed, heading("deep"));
    const check::Output large =
        check::outputOf({TARNWICK_WITH_STAND_INS, "--deep"}, check::Stack{rlim_t{1} << 30});
    EXPECT_EQ(large.printed, heading("deep") + "1000000\n4\n");
    EXPECT_TRUE(large.succeeded) << large.errors;
}

}  // namespace
