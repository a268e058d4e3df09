#include "io/standard_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Standard output lost, then back, then lost another way: the run fails
// and tells the first reason only.
[[noreturn]] void loseLinesInTwoWaysBetweenOthers() {
    io::StandardOutput out;
    close(STDOUT_FILENO);
    out.writeLine("lost: no descriptor");
    if (open("/dev/null", O_WRONLY) != STDOUT_FILENO) _exit(100);
    out.writeWholeLine("written\n");
    close(STDOUT_FILENO);
    if (open("/dev/full", O_WRONLY) != STDOUT_FILENO) _exit(100);
    out.writeWholeLine("lost: no space\n");
    _exit(out.end());
}

TEST(StandardOutputDeathTest, FailsTheRunWithTheFirstLostLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loseLinesInTwoWaysBetweenOthers(), testing::ExitedWithCode(1),
                "^tarnwick: write error: Bad file descriptor\n$");
}

}  // namespace
