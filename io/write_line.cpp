#include "io/write_line.hpp"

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

// Whether `fd` may be written to again; false if waiting itself failed.
bool waitUntilWritable(int fd) {
    pollfd wanted{fd, POLLOUT, 0};
    for (;;) {
        if (poll(&wanted, 1, -1) >= 0) {
            return true;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

}  // namespace

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (waitUntilWritable(fd)) {
                continue;
            }
            return;
        }
        if (written < 0 && errno == EPIPE) {
            dieOfBrokenPipe();
        }
        // A closed descriptor, a full disk, an I/O error, or a write that
        // took nothing: the rest of this line is lost, the run goes on.
        return;
    }
}

void writeLine(std::string line) {
    line.push_back('\n');
    writeAll(STDOUT_FILENO, line);
}

}  // namespace io
