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
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarmOnly, nullptr);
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

TEST(WriteAll, ContinuesAfterInterruptedAndPartialWrites) {
    struct sigaction onAlarm {};
    onAlarm.sa_handler = countAlarm;  // no SA_RESTART: writes come back short or with EINTR
    sigemptyset(&onAlarm.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGALRM, &onAlarm, &previous), 0);
    const itimerval everyMillisecond{{0, 1000}, {0, 1000}};
    ASSERT_EQ(setitimer(ITIMER_REAL, &everyMillisecond, nullptr), 0);

    Pipe pipe;
    const std::string line = pattern(2 << 20);
    std::string received;
    std::thread reader(
        [&] { received = readAllSlowly(pipe.readEnd, std::chrono::microseconds(50)); });
    io::writeAll(pipe.writeEnd, line);
    pipe.closeWrite();
    reader.join();

    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &previous, nullptr);
    EXPECT_GT(alarms.load(), 0) << "the write was never interrupted";
    EXPECT_EQ(received.size(), line.size());
    EXPECT_TRUE(received == line);
}

TEST(WriteAll, WaitsWhileANonBlockingPipeIsFull) {
    Pipe pipe(O_NONBLOCK);
    const std::string line = pattern(1 << 20);
    std::string received;
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        received = readAllSlowly(pipe.readEnd, std::chrono::microseconds(20));
    });
    io::writeAll(pipe.writeEnd, line);
    pipe.closeWrite();
    reader.join();
    EXPECT_EQ(received.size(), line.size());
    EXPECT_TRUE(received == line);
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

TEST(WriteAll, GoesOnAfterAFailedWrite) {
    Pipe closed;
    const int closedFd = closed.writeEnd;
    closed.closeWrite();
    io::writeAll(closedFd, "dropped\n");

    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    io::writeAll(full, "dropped\n");
    close(full);

    Pipe pipe;
    io::writeAll(pipe.writeEnd, "kept\n");
    pipe.closeWrite();
    EXPECT_EQ(readAllSlowly(pipe.readEnd, std::chrono::microseconds(0)), "kept\n");
}

}  // namespace
