// How often a day's tests run its parts on its input: a stand-in day
// (counted_day.cpp) writes down each call, and its test program's tests
// are run as ctest runs them, each in a process of its own and all side
// by side, or all in one. Across all of them each part runs on the input
// at most three times, the program's own run included, and a rebuild, or
// what a test killed mid-write left, makes them run it again.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/output_of.hpp"

namespace {

class CountedDay : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/tarnwick-day-runs-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        // Copies of their own, so that what the tests keep beside them,
        // and a rebuild, is this test's alone. The test program runs the
        // program that prints the day from the folder it is run in.
        program = folder + "/day_counted_tests";
        printer = folder + "/tarnwick_with_counted_day";
        ASSERT_TRUE(check::outputOf({"cp", DAY_COUNTED_TESTS, program}).succeeded);
        ASSERT_TRUE(check::outputOf({"cp", TARNWICK_WITH_COUNTED_DAY, printer}).succeeded);
        kept = program + ".input-run";
        ASSERT_EQ(setenv("TARNWICK_COUNTED_CALLS", (folder + "/calls").c_str(), 1), 0);
        // As ctest runs a day's tests.
        ASSERT_EQ(setenv("TARNWICK_SHARED_INPUT_RUN", "1", 1), 0);
        ASSERT_NE(getcwd(startedIn.data(), startedIn.size()), nullptr);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override {
        EXPECT_EQ(chdir(startedIn.data()), 0);
        unsetenv("TARNWICK_COUNTED_CALLS");
        unsetenv("TARNWICK_SHARED_INPUT_RUN");
        (void)check::outputOf({"rm", "-rf", folder});
    }

    // Every test of the program, as ctest names them: SUITE.NAME.
    std::vector<std::string> testNames() const {
        const check::Output listed = check::outputOf({program, "--gtest_list_tests"});
        std::vector<std::string> names;
        std::istringstream lines(listed.printed);
        std::string suite;
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            if (line.front() != ' ') {
                suite = line;
            } else {
                names.push_back(suite + line.substr(2, line.find(' ', 2) - 2));
            }
        }
        return names;
    }

    // Runs each test in a process of its own, all started before any is
    // waited for: each test's name and what it printed.
    std::vector<std::pair<std::string, check::Output>> ranSideBySide() const {
        const std::vector<std::string> names = testNames();
        EXPECT_EQ(names.size(), 5U);
        std::vector<std::unique_ptr<check::Started>> started;
        for (const std::string& name : names) {
            started.push_back(std::make_unique<check::Started>(
                std::vector<std::string>{program, "--gtest_filter=" + name}));
        }
        std::vector<std::pair<std::string, check::Output>> ran;
        for (std::size_t test = 0; test < names.size(); ++test) {
            ran.emplace_back(names[test], started[test]->waited());
        }
        return ran;
    }
    void runSideBySide() const {
        for (const auto& [name, output] : ranSideBySide()) {
            EXPECT_TRUE(output.succeeded) << name << "\n" << output.printed << output.errors;
        }
    }

    // How many times each part has run on the input so far.
    struct Calls {
        long answer = 0;
        long followUp = 0;
    };
    Calls calls() const {
        Calls counted;
        std::ifstream file(folder + "/calls");
        for (std::string line; std::getline(file, line);) {
            if (line == "answer") ++counted.answer;
            if (line == "follow-up") ++counted.followUp;
        }
        return counted;
    }

    // Each part has run on the input since `before`, and at most three
    // times.
    void expectRunSince(const Calls& before, const std::string& what) const {
        const Calls now = calls();
        EXPECT_GE(now.answer - before.answer, 1) << what;
        EXPECT_LE(now.answer - before.answer, 3) << what;
        EXPECT_GE(now.followUp - before.followUp, 1) << what;
        EXPECT_LE(now.followUp - before.followUp, 3) << what;
    }

    std::string folder;
    std::string program;
    std::string printer;
    std::string kept;
    std::array<char, 4096> startedIn{};
};

TEST_F(CountedDay, RunsEachPartAtMostThriceWithItsTestsSideBySide) {
    runSideBySide();
    expectRunSince({}, "side by side");
}

// Where nothing can be kept beside the program (here a folder takes the
// file's place), its tests run in one process share what they worked out
// all the same, and none fails for it.
TEST_F(CountedDay, RunsEachPartAtMostThriceInOneProcessWithNothingKept) {
    ASSERT_EQ(mkdir(kept.c_str(), 0755), 0);
    const check::Output output = check::outputOf({program});
    EXPECT_TRUE(output.succeeded) << output.printed << output.errors;
    expectRunSince({}, "in one process");
}

// Run by hand, not by ctest, the tests keep nothing between runs: each
// run asks the parts afresh.
TEST_F(CountedDay, AsksAfreshEachRunByHand) {
    unsetenv("TARNWICK_SHARED_INPUT_RUN");
    for (const char* run : {"the first run", "the second run"}) {
        const Calls before = calls();
        const check::Output output = check::outputOf({program});
        EXPECT_TRUE(output.succeeded) << output.printed << output.errors;
        expectRunSince(before, run);
    }
}

// A rebuilt test program, or program that prints the day (here: a time
// stamp a second later, as a relink leaves), works its answers out again.
TEST_F(CountedDay, RunsItsPartsAgainOnceRebuilt) {
    runSideBySide();
    for (const std::string* rebuilt : {&program, &printer}) {
        SCOPED_TRACE(*rebuilt);
        const Calls before = calls();
        struct stat built {};
        ASSERT_EQ(stat(rebuilt->c_str(), &built), 0);
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {built.st_mtim.tv_sec + 1, built.st_mtim.tv_nsec}};
        ASSERT_EQ(utimensat(AT_FDCWD, rebuilt->c_str(), times, 0), 0);
        runSideBySide();
        expectRunSince(before, "after a rebuild");
    }
}

// A part that crashed may have been ended from outside (the machine out
// of memory, a test stopped): the next run asks it again.
TEST_F(CountedDay, AsksAgainAPartThatCrashed) {
    ASSERT_EQ(setenv("TARNWICK_COUNTED_CRASH", (folder + "/crashed").c_str(), 1), 0);
    // Which test sees the crash depends on which asks first (one that
    // needs only the second answers passes), so only the crash is sure;
    // a test that waited asks again, and keeps what it found.
    (void)ranSideBySide();
    unsetenv("TARNWICK_COUNTED_CRASH");
    ASSERT_TRUE(check::outputOf({"test", "-e", folder + "/crashed"}).succeeded);
    runSideBySide();
}

// What a test killed while writing leaves is never taken for what was
// worked out.
TEST_F(CountedDay, RunsItsPartsAgainAfterARecordCutShort) {
    runSideBySide();
    struct stat whole {};
    ASSERT_EQ(stat(kept.c_str(), &whole), 0);
    const off_t size = whole.st_size;
    const struct {
        const char* what;
        off_t left;
    } cuts[] = {
        {"cut to nothing", 0}, {"cut in the middle", size / 2}, {"its last byte gone", size - 1}};
    for (const auto& [what, left] : cuts) {
        SCOPED_TRACE(what);
        ASSERT_EQ(truncate(kept.c_str(), left), 0);
        const Calls before = calls();
        runSideBySide();
        expectRunSince(before, what);
    }
}

}  // namespace
