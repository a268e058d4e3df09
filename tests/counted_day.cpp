#include "tests/counted_day.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "io/write_all.hpp"

namespace counted {

const std::string_view input = "1\n2\n3\n";

namespace {

// A call on the input is written down at once, in one write to a file
// opened for appending, so that the calls of processes side by side are
// all there; and it takes a twentieth of a second, so that the day's
// tests, started together, are still running beside the first that asks.
void countedIfOnTheInput(std::string_view puzzle, std::string_view part) {
    if (puzzle != input) return;
    if (const char* file = std::getenv("TARNWICK_COUNTED_CALLS")) {
        const int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            (void)io::writeAllReportingBrokenPipe(fd, std::string(part) + "\n");
            ::close(fd);
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The first call made where TARNWICK_COUNTED_CRASH names a file that
    // is not there yet makes it, and crashes.
    if (const char* mark = std::getenv("TARNWICK_COUNTED_CRASH")) {
        const int fd = ::open(mark, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) std::abort();
    }
}

}  // namespace

std::string answerFor(std::string_view puzzle) {
    countedIfOnTheInput(puzzle, "answer");
    return std::to_string(std::ranges::count(puzzle, '\n'));
}

std::string followUpFor(std::string_view puzzle) {
    countedIfOnTheInput(puzzle, "follow-up");
    return std::to_string(puzzle.size());
}

}  // namespace counted
