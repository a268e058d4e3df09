#include "io/write_line.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace io {

namespace {

// A reader that went away takes the program's output with it: die the way
// a pipeline expects, whatever disposition the program was started with.
[[noreturn]] void dieOfBrokenPipe() {
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(SIGPIPE, &defaultAction, nullptr);
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &brokenPipe, nullptr);
    raise(SIGPIPE);
    _exit(128 + SIGPIPE);  // not reached: the signal cannot be caught now
}

// 0 once `fd` may be written to again, or the errno of a failed wait.
int waitUntilWritable(int fd) {
    pollfd wanted{fd, POLLOUT, 0};
    for (;;) {
        if (poll(&wanted, 1, -1) >= 0) {
            return 0;
        }
        if (errno != EINTR) {
            return errno;
        }
    }
}

// writeAll's loop, with a closed pipe reported like any other failure.
int writeAllOrFail(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written == 0) {
            // Nothing taken of a non-empty line: retrying could spin for
            // ever, so the line counts as lost.
            return EIO;
        }
        const int failure = errno;
        if (failure == EINTR) {
            continue;
        }
        if (failure == EAGAIN || failure == EWOULDBLOCK) {
            if (const int waitFailure = waitUntilWritable(fd); waitFailure != 0) {
                return waitFailure;
            }
            continue;
        }
        // A closed descriptor or pipe, a full disk, an I/O error: the rest
        // of this line is lost.
        return failure;
    }
    return 0;
}

}  // namespace

int writeAll(int fd, std::string_view bytes) {
    const int failure = writeAllOrFail(fd, bytes);
    if (failure == EPIPE) {
        dieOfBrokenPipe();
    }
    return failure;
}

void StandardOutput::writeLine(std::string line) {
    line.push_back('\n');
    const int failure = writeAll(STDOUT_FILENO, line);
    if (firstFailure == 0) {
        firstFailure = failure;
    }
}

int StandardOutput::finish() const {
    if (firstFailure == 0) {
        return 0;
    }
    std::string report = "tarnwick: write error: ";
    report.append(std::strerror(firstFailure)).push_back('\n');
    // Standard error may be gone too, even as a pipe without a reader; the
    // exit status still tells.
    signal(SIGPIPE, SIG_IGN);
    (void)writeAllOrFail(STDERR_FILENO, report);
    return 1;
}

}  // namespace io
