/*
 * Tests io::writeAll and io::StandardOutput against real descriptors: pipes, a closed descriptor,
 * /dev/null and /dev/full. The delivery test pushes a large patterned string through a pipe while
 * a timer signal interrupts the writing thread and a second thread drains the other end slowly,
 * then compares both strings. Cases that should end the process, or that replace descriptor 1, run
 * as death tests, so the damage stays in a child process. Pipe owns the descriptors, and the
 * reading helper returns only at end of file or on an error, so the write end must be closed
 * before its result is awaited.
 */
#include "io/write_line.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace {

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
            // Adds to the flags already set. The two ends have separate status flags, so the read
            // end stays blocking.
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
        // Forgetting the number makes a second close a no-op; otherwise the destructor could close
        // an unrelated descriptor that had reused it.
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
    // The period of 23 does not divide a buffer size such as 4096 (remainder 2), so a dropped or
    // repeated block shifts the letters and shows up in the comparison.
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
        // The timer stops before the old handler returns: an alarm arriving under the default
        // disposition would kill the test process.
        const itimerval off{};
        setitimer(ITIMER_REAL, &off, nullptr);
        sigaction(SIGALRM, &previous, nullptr);
    }
    // The timer's signal is sent to the process, and the kernel picks a thread that does not block
    // it; blocking it in the reader leaves the writer to take it.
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
    // With 20 ms the pipe fills long before the first read, leaving time for about twenty alarms
    // while the writer waits.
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
        // 2 << 20 is 2,097,152 bytes, far beyond the usual 64 KiB pipe capacity, so one write
        // cannot take it whole.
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
            failure = io::writeAll(pipe.writeEnd, line);
            // Must precede the join: the reader sees end of file only once the write end is
            // closed.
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
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        sigprocmask(SIG_BLOCK, &brokenPipe, nullptr);
    }
    Pipe pipe;
    // With no reader left, a write raises SIGPIPE; if that is ignored or blocked, the write merely
    // fails with EPIPE, yet the test expects death by the signal there too.
    pipe.closeRead();
    io::writeAll(pipe.writeEnd, "lost\n");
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

// Standard output lost, then back, then lost another way: the run fails
// and tells the first reason only.
[[noreturn]] void loseLinesInTwoWaysBetweenOthers() {
    io::StandardOutput out;
    close(STDOUT_FILENO);
    out.writeLine("lost: no descriptor");
    // open returns the lowest free number, which is 1 again as long as descriptor 0 is open.
    // Status 100 keeps a failed setup distinct from the expected 1.
    if (open("/dev/null", O_WRONLY) != STDOUT_FILENO) _exit(100);
    out.writeLine("written");
    close(STDOUT_FILENO);
    if (open("/dev/full", O_WRONLY) != STDOUT_FILENO) _exit(100);
    out.writeLine("lost: no space");
    _exit(out.finish());
}

TEST(StandardOutputDeathTest, FailsTheRunWithTheFirstLostLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Anchored at both ends, so a second message for the later ENOSPC loss would fail the match.
    EXPECT_EXIT(loseLinesInTwoWaysBetweenOthers(), testing::ExitedWithCode(1),
                "^tarnwick: write error: Bad file descriptor\n$");
}

TEST(WriteAll, TellsWhyAWriteFailedAndGoesOn) {
    Pipe closed;
    // Copied first, because closeWrite resets the member to -1.
    const int closedFd = closed.writeEnd;
    closed.closeWrite();
    EXPECT_EQ(io::writeAll(closedFd, "dropped\n"), EBADF);

    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(io::writeAll(full, "dropped\n"), ENOSPC);
    close(full);

    Pipe pipe;
    // The few bytes fit in the empty pipe, so no concurrent reader is needed.
    EXPECT_EQ(io::writeAll(pipe.writeEnd, "kept\n"), 0);
    pipe.closeWrite();
    EXPECT_EQ(readAllSlowly(pipe.readEnd, std::chrono::microseconds(0)), "kept\n");
}

}  // namespace
