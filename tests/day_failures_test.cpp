// What the driver and tools/solve do with a day's answers and with a day
// that fails, run end to end on copies of both built with stand-in days
// (tests/stand_in_days.cpp): the lines printed before a failure stay, one
// line on standard error names the day, the part and why, and the exit
// status is 1.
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
        {{SOLVE_WITH_STAND_INS, "nope"},
         "",
         "solve: no day nope: the days are lines, rope, late, knot, carriage, none, absent\n",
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
         "usage: tools/solve [--watch] NAME [FILE...]   (- for standard input)\n",
         1},
    };
    for (const auto& c : cases) {
        const check::Output output = check::outputOf(c.args);
        expectRun(c, withoutTimes(output.printed), output);
    }
}

}  // namespace
