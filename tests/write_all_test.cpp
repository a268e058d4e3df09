#include "io/write_all.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/signals.hpp"

namespace {

// A test may take write and poll over on one descriptor of its own, to
// make them answer as a real descriptor seldom does. This binary is linked
// with --wrap=write and --wrap=poll, so that the writer's calls come here.
struct TakenOver {
    int fd = -1;
    std::function<ssize_t(std::size_t size)> write;
    std::vector<std::pair<pollfd, int>> polls;  // each poll asked for, and its timeout
};
TakenOver* takenOver = nullptr;

}  // namespace

extern "C" {
ssize_t __real_write(int fd, const void* data, std::size_t size);
int __real_poll(pollfd* fds, nfds_t count, int timeout);

ssize_t __wrap_write(int fd, const void* data, std::size_t size) {
    if (takenOver != nullptr && fd == takenOver->fd) return takenOver->write(size);
    return __real_write(fd, data, size);
}

int __wrap_poll(pollfd* fds, nfds_t count, int timeout) {
    if (takenOver != nullptr && count == 1 && fds[0].fd == takenOver->fd) {
        takenOver->polls.emplace_back(fds[0], timeout);
        fds[0].revents = POLLOUT;
        return 1;
    }
    return __real_poll(fds, count, timeout);
}
}

namespace {

// Takes write and poll over on a descriptor of its own for as long as it
// lives.
class TakeOver {
public:
    explicit TakeOver(std::function<ssize_t(std::size_t)> write) : fd(open("/dev/null", O_WRONLY)) {
        taken.fd = fd;
        taken.write = std::move(write);
        takenOver = &taken;
    }
    TakeOver(const TakeOver&) = delete;
    TakeOver& operator=(const TakeOver&) = delete;
    ~TakeOver() {
        takenOver = nullptr;
        close(fd);
    }
    const int fd;
    TakenOver taken;
};

struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;
    explicit Pipe(int writeFlags = 0) {
        int ends[2];
        if (pipe(ends) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        readEnd = ends[0];
        writeEnd = ends[1];
        if (writeFlags != 0) {
            fcntl(writeEnd, F_SETFL, fcntl(writeEnd, F_GETFL) | writeFlags);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() {
        if (readEnd >= 0) close(readEnd);
        readEnd = -1;
    }
    void closeWrite() {
        if (writeEnd >= 0) close(writeEnd);
        writeEnd = -1;
    }
};

// Reads until end of file in small, slow steps, so the writer keeps
// finding the pipe full.
std::string readAllSlowly(int fd, std::chrono::microseconds pause) {
    std::string received;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
        std::this_thread::sleep_for(pause);
    }
    return received;
}

std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

std::atomic<int> alarms{0};
void countAlarm(int) {
    alarms.fetch_add(1, std::memory_order_relaxed);
}

// Interrupts the calling thread every millisecond with a handler installed
// without SA_RESTART, so that its writes come back short or with EINTR and
// its waits in poll with EINTR. Threads that read block the signal.
class Interruptions {
public:
    Interruptions() {
        struct sigaction onAlarm {};
        onAlarm.sa_handler = countAlarm;
        sigemptyset(&onAlarm.sa_mask);
        EXPECT_EQ(sigaction(SIGALRM, &onAlarm, &previous), 0);
        const itimerval everyMillisecond{{0, 1000}, {0, 1000}};
        EXPECT_EQ(setitimer(ITIMER_REAL, &everyMillisecond, nullptr), 0);
    }
    Interruptions(const Interruptions&) = delete;
    Interruptions& operator=(const Interruptions&) = delete;
    ~Interruptions() {
        const itimerval off{};
        setitimer(ITIMER_REAL, &off, nullptr);
        sigaction(SIGALRM, &previous, nullptr);
    }
    static void blockInThisThread() {
        sigset_t alarmOnly;
        sigemptyset(&alarmOnly);
        sigaddset(&alarmOnly, SIGALRM);
        pthread_sigmask(SIG_BLOCK, &alarmOnly, nullptr);
    }

private:
    struct sigaction previous {};
};

struct WriteCase {
    const char* what;
    int writeFlags;
    std::chrono::milliseconds readerStartsAfter;
};

// A blocking pipe is taken in part and interrupted mid-write; a full
// non-blocking one makes the writer wait in poll, interrupted there.
TEST(WriteAll, DeliversEveryByteThroughInterruptionsAndFullPipes) {
    const WriteCase cases[] = {
        {"blocking pipe", 0, std::chrono::milliseconds(0)},
        {"non-blocking pipe", O_NONBLOCK, std::chrono::milliseconds(20)},
    };
    for (const auto& c : cases) {
        alarms = 0;
        Pipe pipe(c.writeFlags);
        const std::string line = pattern(2 << 20);
        std::string received;
        int failure = -1;
        {
            const Interruptions interruptions;
            std::thread reader([&] {
                Interruptions::blockInThisThread();
                std::this_thread::sleep_for(c.readerStartsAfter);
                received = readAllSlowly(pipe.readEnd, std::chrono::microseconds(50));
            });
            failure = io::writeAllDyingOnBrokenPipe(pipe.writeEnd, line);
            pipe.closeWrite();
            reader.join();
        }
        EXPECT_EQ(failure, 0) << c.what;
        EXPECT_GT(alarms.load(), 0) << c.what << ": the writer was never interrupted";
        EXPECT_EQ(received.size(), line.size()) << c.what;
        EXPECT_TRUE(received == line) << c.what;
    }
}

enum class Disposition { Default, Ignored, Blocked, IgnoredAndBlocked };

void writeToPipeWithoutReader(Disposition disposition) {
    if (disposition == Disposition::Ignored || disposition == Disposition::IgnoredAndBlocked) {
        signal(SIGPIPE, SIG_IGN);
    }
    if (disposition == Disposition::Blocked || disposition == Disposition::IgnoredAndBlocked) {
        check::blockSigpipe();
    }
    Pipe pipe;
    pipe.closeRead();
    io::writeAllDyingOnBrokenPipe(pipe.writeEnd, "lost\n");
    _exit(0);  // surviving the write is the failure
}

TEST(WriteAllDeathTest, DiesBySigpipeWhenTheReaderIsGone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto disposition : {Disposition::Default, Disposition::Ignored, Disposition::Blocked,
                                   Disposition::IgnoredAndBlocked}) {
        EXPECT_EXIT(writeToPipeWithoutReader(disposition), testing::KilledBySignal(SIGPIPE), "")
            << "disposition " << static_cast<int>(disposition);
    }
}

TEST(WriteAll, TellsWhyAWriteFailedAndGoesOn) {
    Pipe closed;
    const int closedFd = closed.writeEnd;
    closed.closeWrite();
    EXPECT_EQ(io::writeAllDyingOnBrokenPipe(closedFd, "dropped\n"), EBADF);

    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(io::writeAllDyingOnBrokenPipe(full, "dropped\n"), ENOSPC);
    close(full);

    Pipe pipe;
    EXPECT_EQ(io::writeAllDyingOnBrokenPipe(pipe.writeEnd, "kept\n"), 0);
    pipe.closeWrite();
    EXPECT_EQ(readAllSlowly(pipe.readEnd, std::chrono::microseconds(0)), "kept\n");

    // The other writer tells of a reader gone too, once SIGPIPE cannot
    // kill the caller.
    Pipe withoutReader;
    withoutReader.closeRead();
    const auto previous = signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(io::writeAllReportingBrokenPipe(withoutReader.writeEnd, "dropped\n"), EPIPE);
    signal(SIGPIPE, previous);
}

// A write that the system interrupts before it takes anything (-1 and
// EINTR) is made again, whole: the line goes out, and counts as written.
TEST(WriteAll, WritesAgainAfterAnInterruptedWrite) {
    for (const auto& writeAll : {io::writeAllDyingOnBrokenPipe, io::writeAllReportingBrokenPipe}) {
        std::vector<std::size_t> asked;
        const TakeOver takeOver([&](std::size_t size) -> ssize_t {
            asked.push_back(size);
            if (asked.size() == 1) {
                errno = EINTR;
                return -1;
            }
            return static_cast<ssize_t>(size);
        });
        EXPECT_EQ(writeAll(takeOver.fd, "line\n"), 0);
        EXPECT_EQ(asked, (std::vector<std::size_t>{5, 5}));
    }
}

// A write that takes nothing of a non-empty line leaves errno as it was:
// that stale value must not decide, neither as success (0) nor as a
// reason to try again (EINTR), which would spin for ever.
TEST(WriteAll, CountsAWriteThatTakesNothingAsLost) {
    for (const auto& writeAll : {io::writeAllDyingOnBrokenPipe, io::writeAllReportingBrokenPipe}) {
        for (const int stale : {0, EINTR}) {
            int writes = 0;
            const TakeOver takeOver([&](std::size_t) -> ssize_t {
                // A writer that spins is stopped by a failure it would report.
                if (++writes > 100) {
                    errno = ENOSPC;
                    return -1;
                }
                errno = stale;
                return 0;
            });
            EXPECT_EQ(writeAll(takeOver.fd, "line\n"), EIO) << "stale errno " << stale;
            EXPECT_EQ(writes, 1) << "stale errno " << stale;
        }
    }
}

// A full non-blocking descriptor is waited for asleep in poll, for as long
// as its reader takes, not in a loop of polls that return at once.
TEST(WriteAll, WaitsForAFullDescriptorWithoutATimeout) {
    int writes = 0;
    TakeOver takeOver([&](std::size_t size) -> ssize_t {
        if (++writes == 1) {
            errno = EAGAIN;
            return -1;
        }
        return static_cast<ssize_t>(size);
    });
    EXPECT_EQ(io::writeAllDyingOnBrokenPipe(takeOver.fd, "line\n"), 0);
    EXPECT_EQ(writes, 2);
    ASSERT_EQ(takeOver.taken.polls.size(), 1U);
    const auto& [asked, timeout] = takeOver.taken.polls[0];
    EXPECT_EQ(asked.fd, takeOver.fd);
    EXPECT_NE(asked.events & POLLOUT, 0);
    EXPECT_EQ(timeout, -1);
}

}  // namespace
