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
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "io/write_all.hpp"
#include "runner/large_stack.hpp"
#include "runner/timing/timing.hpp"

namespace isolated {

enum class Outcome : char { answered = 'a', failed = 'f', crashed = 'c', timedOut = 't' };

struct Result {
    Outcome outcome = Outcome::crashed;
    std::string answer;  // where the outcome is answered
    // Otherwise: what the part threw, why its process ended, or how long
    // it ran before it was stopped.
    std::string failure;
    bool timed = false;      // whether the part was timed, as it asked
    timing::Seconds each{};  // then, how long one call takes

    // Why the part gave no answer, for the line that tells of it.
    std::string told() const {
        return outcome == Outcome::crashed ? "crashed: " + failure : failure;
    }
    // The one of the two that the outcome tells of, as the child sends it.
    const std::string& sent() const { return outcome == Outcome::answered ? answer : failure; }
};

// A part that answered.
inline Result answeredWith(std::string answer) {
    Result result;
    result.outcome = Outcome::answered;
    result.answer = std::move(answer);
    return result;
}

// A part that gave no answer, and why.
inline Result unanswered(Outcome outcome, std::string failure) {
    Result result;
    result.outcome = outcome;
    result.failure = std::move(failure);
    return result;
}

// The result of `outcome` whose text, as the child sends it, is `text`.
inline Result resultSent(Outcome outcome, std::string text) {
    return outcome == Outcome::answered ? answeredWith(std::move(text))
                                        : unanswered(outcome, std::move(text));
}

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

// What the child sends back, in two messages, so that the answer can be
// shown before the part is timed: first the size of the rest of the first
// message, the outcome and the text; then, once the part is timed, whether
// it was and the time of a call, or that a call in its timing threw, and
// what.
constexpr std::size_t sizeField = sizeof(std::uint64_t);
constexpr std::size_t timeMessageSize = 1 + sizeof(double);

inline std::string firstMessageOf(const Result& result) {
    const std::uint64_t size = 1 + result.sent().size();
    std::string message(reinterpret_cast<const char*>(&size), sizeField);
    message += static_cast<char>(result.outcome);
    return message.append(result.sent());
}

constexpr char failedInTiming = 'f';

inline std::string timeMessageOf(const Result& result, bool failedAfterFirstCall) {
    std::string message(1, failedAfterFirstCall ? failedInTiming : result.timed ? '1' : '0');
    const double seconds = result.each.count();
    message.append(reinterpret_cast<const char*>(&seconds), sizeof seconds);
    return failedAfterFirstCall ? message.append(result.failure) : message;
}

// The size of the first message where `bytes` hold all of it.
inline std::optional<std::size_t> firstMessageSize(std::string_view bytes) {
    if (bytes.size() < sizeField) return std::nullopt;
    std::uint64_t size = 0;
    std::memcpy(&size, bytes.data(), sizeField);
    if (size == 0 || bytes.size() - sizeField < size) return std::nullopt;
    return static_cast<std::size_t>(sizeField + size);
}

// What the first message tells: the outcome and the text, untimed.
inline Result firstResultOf(std::string_view bytes, std::size_t size) {
    return resultSent(static_cast<Outcome>(bytes[sizeField]),
                      std::string(bytes.substr(sizeField + 1, size - sizeField - 1)));
}

// Both messages; none where the second is not all there.
inline std::optional<Result> resultOf(std::string_view bytes) {
    const std::optional<std::size_t> size = firstMessageSize(bytes);
    if (!size || bytes.size() < *size + timeMessageSize) return std::nullopt;
    if (bytes[*size] == failedInTiming) {
        return unanswered(Outcome::failed, std::string(bytes.substr(*size + timeMessageSize)));
    }
    Result result = firstResultOf(bytes, *size);
    result.timed = bytes[*size] == '1';
    double seconds = 0;
    std::memcpy(&seconds, bytes.data() + *size + 1, sizeof seconds);
    result.each = timing::Seconds(seconds);
    return result;
}

// Runs in the child: the part's first call, whose outcome goes to `fd`
// at once, and, where `timed` asks for it given the answer, its timing,
// on a large stack. False where the parent is gone.
template <typename Part, typename Timed>
bool inChild(const Part& part, const Timed& timed, int fd) {
    Result result;
    bool sent = false;
    bool failedFirst = false;
    try {
        // A value to return, as onLargeStack hands one back.
        (void)onLargeStack([&] {
            const timing::FirstCall first = timing::firstCall(part);
            result = first.given.answer ? answeredWith(*first.given.answer)
                                        : unanswered(Outcome::failed, first.given.failure);
            failedFirst = !first.given.answer;
            sent = io::writeAllReportingBrokenPipe(fd, firstMessageOf(result)) == 0;
            if (sent && first.given.answer && timed(std::string_view(result.answer))) {
                result.timed = true;
                result.each = timing::eachCall(part, first.took);
            }
            return true;
        });
    } catch (const std::exception& failure) {
        result = unanswered(Outcome::failed, failure.what());
    } catch (...) {
        result = unanswered(Outcome::failed, "unknown exception");
    }
    if (!sent) {
        // What failed before the first message was sent (the large stack
        // itself) is sent in its place.
        if (io::writeAllReportingBrokenPipe(fd, firstMessageOf(result)) != 0) return false;
    }
    const bool failedAfterFirstCall = sent && result.outcome == Outcome::failed && !failedFirst;
    return io::writeAllReportingBrokenPipe(fd, timeMessageOf(result, failedAfterFirstCall)) == 0;
}

// Reads `fd` to its end, or until `deadline`: false where the deadline
// came first. `arrived()` is called after each read.
template <typename Arrived>
bool readUntil(int fd, std::optional<std::chrono::steady_clock::time_point> deadline,
               std::string& bytes, const Arrived& arrived) {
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
            arrived();
        } else if (got == 0 || errno != EINTR) {
            return true;
        }
    }
}

// What is done with a part's answer before it is timed: nothing.
inline void awaitTheTime(std::string_view /*answer*/) {}

// For `timed`, where a part's first call is all that is wanted.
inline bool neverTimed(std::string_view /*answer*/) {
    return false;
}

// Runs `part` in a child process: what it gave, timed where
// `timed(answer)` says so; how it crashed; or, after `timeout` seconds
// where one is given, that it was stopped. `answered(answer)` is called
// as soon as the part's first call has answered, before it is timed.
template <typename Part, typename Timed, typename Answered = void (*)(std::string_view)>
Result run(const Part& part, std::optional<int> timeout, const Timed& timed,
           const Answered& answered = awaitTheTime) {
    // What is written so far is written once, by this process, before the
    // part can crash: the child never flushes what it inherits.
    std::cout.flush();
    std::fflush(nullptr);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return unanswered(Outcome::failed,
                          std::string("no pipe for the part: ") + std::strerror(errno));
    }
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (timeout) deadline = std::chrono::steady_clock::now() + std::chrono::seconds(*timeout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        (void)inChild(part, timed, ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return unanswered(Outcome::failed,
                          std::string("no process for the part: ") + std::strerror(errno));
    }
    std::string report;
    bool told = false;
    const bool ended = readUntil(ends[0], deadline, report, [&] {
        if (told) return;
        const std::optional<std::size_t> size = firstMessageSize(report);
        if (!size) return;
        told = true;
        const Result first = firstResultOf(report, *size);
        if (first.outcome == Outcome::answered) answered(std::string_view(first.answer));
    });
    ::close(ends[0]);
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended)
        return unanswered(Outcome::timedOut, "timed out after " + std::to_string(*timeout) + " s");
    const std::optional<Result> result = resultOf(report);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !result) {
        return unanswered(Outcome::crashed, endedBecause(status));
    }
    return *result;
}

}  // namespace isolated
