#include "io/write_all.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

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

// 0 once `fd` may be written to again, or the errno of a failed wait. It
// sleeps in poll until then: a full pipe's reader may take its time.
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

}  // namespace

int writeAllReportingBrokenPipe(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written == 0) {
            // Nothing taken of non-empty bytes, and errno is stale:
            // retrying could spin for ever, so the rest counts as lost.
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
        // is lost.
        return failure;
    }
    return 0;
}

int writeAllDyingOnBrokenPipe(int fd, std::string_view bytes) {
    const int failure = writeAllReportingBrokenPipe(fd, bytes);
    if (failure == EPIPE) {
        dieOfBrokenPipe();
    }
    return failure;
}

}  // namespace io
