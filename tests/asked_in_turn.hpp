#pragma once

// Parts of a day asked in turn in one child process, on a large stack, as
// a test that needs them asked one after the other in one process does:
// each outcome is written down as soon as it is known, so that a part
// that crashes the child (a bad pointer, std::abort(), a stack overflow,
// a sanitizer's report) costs only its own outcome, and the parts after
// it are asked in a new child.

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/write_all.hpp"
#include "runner/attempt.hpp"
#include "runner/isolated_part.hpp"
#include "tests/output_of.hpp"

namespace check {

enum class Ended : char { answered = 'a', threw = 't', crashed = 'c' };

// How one part ended: its answer, what it threw, or why its process ended.
struct Outcome {
    Ended ended = Ended::crashed;
    std::string text;
};

using Asked = std::function<std::string()>;

namespace turn {

inline std::string recordOf(const Outcome& outcome) {
    const std::uint64_t size = outcome.text.size();
    std::string record(1, static_cast<char>(outcome.ended));
    record.append(reinterpret_cast<const char*>(&size), sizeof size);
    return record.append(outcome.text);
}

// The whole records at the start of `bytes`, in order: a record that a
// child ended in the middle of writing is left out.
inline std::vector<Outcome> recordsIn(std::string_view bytes) {
    std::vector<Outcome> outcomes;
    while (bytes.size() > sizeof(std::uint64_t)) {
        std::uint64_t size = 0;
        std::memcpy(&size, bytes.data() + 1, sizeof size);
        if (bytes.size() - 1 - sizeof size < size) break;
        outcomes.push_back(
            {static_cast<Ended>(bytes.front()), std::string(bytes.substr(1 + sizeof size, size))});
        bytes.remove_prefix(1 + sizeof size + size);
    }
    return outcomes;
}

}  // namespace turn

// The outcome of each of `parts`, asked in turn. `inherited`, where it is
// not -1, is closed in each child as it starts: a lock that this process
// holds, which must not outlive it in a child.
inline std::vector<Outcome> askedInTurn(const std::vector<Asked>& parts, int inherited) {
    std::vector<Outcome> outcomes;
    while (outcomes.size() < parts.size()) {
        const std::size_t first = outcomes.size();
        std::FILE* const written = std::tmpfile();
        if (written == nullptr) {
            outcomes.push_back(
                {Ended::threw, std::string("no file for the answers: ") + std::strerror(errno)});
            continue;
        }
        const int fd = ::fileno(written);
        const isolated::Result child = isolated::run(
            [&] {
                if (inherited >= 0) ::close(inherited);
                for (std::size_t part = first; part < parts.size(); ++part) {
                    const Attempt given = attempt(parts[part]);
                    const Outcome outcome = given.answer ? Outcome{Ended::answered, *given.answer}
                                                         : Outcome{Ended::threw, given.failure};
                    if (io::writeAllReportingBrokenPipe(fd, turn::recordOf(outcome)) != 0) break;
                }
                return std::string();
            },
            std::nullopt, isolated::neverTimed);
        for (Outcome& outcome : turn::recordsIn(contentsOf(fd))) {
            if (outcomes.size() < parts.size()) outcomes.push_back(std::move(outcome));
        }
        std::fclose(written);
        if (outcomes.size() == parts.size()) break;
        // The part after the last one written down ended the child, or
        // there was no child to ask it; the child for the rest starts
        // after it.
        outcomes.push_back(
            {child.outcome == isolated::Outcome::crashed ? Ended::crashed : Ended::threw,
             child.outcome == isolated::Outcome::answered
                 ? std::string("its answer was not written down")
                 : child.told()});
    }
    return outcomes;
}

}  // namespace check
