#pragma once

// A day's part run in a process of its own, on a large stack, for
// tools/solve and tools/days-table: its first call and its timing happen
// in a child, which sends back what the part gave, so that a part that
// crashes (a bad pointer, std::abort(), a division by zero) or runs on
// past its time takes only that child with it, and every other part,
// input and day still runs.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "io/write_all.hpp"
#include "large_stack.hpp"
#include "timing/timing.hpp"

namespace isolated {

enum class Outcome : char { answered = 'a', failed = 'f', crashed = 'c', timedOut = 't' };

struct Result {
    Outcome outcome = Outcome::crashed;
    // The answer; what the part threw; why its process ended; or how long
    // it ran before it was stopped.
    std::string text;
    bool timed = false;      // whether the part was timed, as it asked
    timing::Seconds each{};  // then, how long one call takes

    // Why the part gave no answer, for the line that tells of it.
    std::string told() const { return outcome == Outcome::crashed ? "crashed: " + text : text; }
};

// Why a child ended that sent back no answer: the signal that ended it,
// or its status (the sanitizers end a process with status 1 where they
// catch a bad pointer or a division by zero).
inline std::string endedBecause(int status) {
    if (WIFSIGNALED(status)) {
        const char* name = strsignal(WTERMSIG(status));
        return name != nullptr ? name : "signal " + std::to_string(WTERMSIG(status));
    }
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

// What the child sends back: the outcome, whether it was timed, the time
// of a call, then the text.
constexpr std::size_t headerSize = 2 + sizeof(double);

inline std::string reportOf(const Result& result) {
    std::string report{static_cast<char>(result.outcome), result.timed ? '1' : '0'};
    const double seconds = result.each.count();
    report.append(reinterpret_cast<const char*>(&seconds), sizeof seconds);
    return report.append(result.text);
}

inline Result resultOf(std::string_view report) {
    Result result{static_cast<Outcome>(report[0]), std::string(report.substr(headerSize)),
                  report[1] == '1'};
    double seconds = 0;
    std::memcpy(&seconds, report.data() + 2, sizeof seconds);
    result.each = timing::Seconds(seconds);
    return result;
}

// Runs in the child: the part's first call and, where `timed` asks for
// it given the answer, its timing, on a large stack.
template <typename Part, typename Timed>
Result inChild(const Part& part, const Timed& timed) {
    try {
        return onLargeStack([&] {
            const timing::FirstCall first = timing::firstCall(part);
            Result result{first.given.answered ? Outcome::answered : Outcome::failed,
                          first.given.text};
            if (first.given.answered && timed(std::string_view(result.text))) {
                result.timed = true;
                result.each = timing::eachCall(part, first.took);
            }
            return result;
        });
    } catch (const std::exception& failure) {
        return {Outcome::failed, failure.what()};
    } catch (...) {
        return {Outcome::failed, "unknown exception"};
    }
}

// Reads `fd` to its end, or until `deadline`: false where the deadline
// came first.
inline bool readUntil(int fd, std::optional<std::chrono::steady_clock::time_point> deadline,
                      std::string& bytes) {
    char buffer[65536];
    for (;;) {
        int wait = -1;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                *deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            wait = static_cast<int>(std::min<long long>(left.count(), 1 << 30));
        }
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, wait);
        if (ready < 0 && errno != EINTR) return true;
        if (ready <= 0) continue;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return true;
        }
    }
}

// Runs `part` in a child process: what it gave, timed where
// `timed(answer)` says so; how it crashed; or, after `timeout` seconds
// where one is given, that it was stopped.
template <typename Part, typename Timed>
Result run(const Part& part, std::optional<int> timeout, const Timed& timed) {
    // What is written so far is written once, by this process, before the
    // part can crash: the child never flushes what it inherits.
    std::cout.flush();
    std::fflush(nullptr);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return {Outcome::failed, std::string("no pipe for the part: ") + std::strerror(errno)};
    }
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (timeout) deadline = std::chrono::steady_clock::now() + std::chrono::seconds(*timeout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        (void)io::writeAllReportingBrokenPipe(ends[1], reportOf(inChild(part, timed)));
        ::_exit(0);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return {Outcome::failed, std::string("no process for the part: ") + std::strerror(errno)};
    }
    std::string report;
    const bool ended = readUntil(ends[0], deadline, report);
    ::close(ends[0]);
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended) return {Outcome::timedOut, "timed out after " + std::to_string(*timeout) + " s"};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.size() < headerSize) {
        return {Outcome::crashed, endedBecause(status)};
    }
    return resultOf(report);
}

}  // namespace isolated
