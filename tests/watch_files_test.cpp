// What tools/solve --watch waits on, run as it runs it: watch_files, its
// output a pipe, ends once what reads the pipe has gone, though no file
// is saved, so that a watch left behind by its reader does not wait on.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "tests/output_of.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::minutes longestWait{1};

// Waits for `child` to end, up to a minute: its status, or none.
std::optional<int> endOf(pid_t child) {
    const Clock::time_point deadline = Clock::now() + longestWait;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) return status;
        if (ended < 0 && errno != EINTR) return std::nullopt;
        if (Clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Reads `fd` until it has given a whole line, up to a minute: the line,
// or what came before the wait ran out or the pipe ended.
std::string firstLine(int fd) {
    std::string line;
    const Clock::time_point deadline = Clock::now() + longestWait;
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        pollfd readable{fd, POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    return line;
}

TEST(WatchFiles, EndsWhenWhatReadsItGoesAway) {
    char name[] = "/tmp/tarnwick-watch-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string folder = name;
    int ends[2];
    // Close on exec: the watch must not hold the end that reads it.
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const pid_t watch = fork();
    ASSERT_GE(watch, 0);
    if (watch == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execl(WATCH_FILES, WATCH_FILES, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    const std::string ready = firstLine(ends[0]);
    close(ends[0]);
    std::optional<int> status;
    if (ready == "watching\n") status = endOf(watch);
    if (!status) {
        kill(watch, SIGKILL);
        waitpid(watch, nullptr, 0);
    }
    (void)check::outputOf({"rm", "-rf", folder});
    ASSERT_EQ(ready, "watching\n") << "watch_files printed no line `watching` within a minute";
    ASSERT_TRUE(status) << "watch_files did not end within a minute of its reader going away";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

}  // namespace
