#pragma once

// A sequence of states that each come from the one before (a grid of rocks
// tilted, a machine run a step), which must come back to a state it has
// been in: where it starts to repeat, and the state after more steps than
// could ever be taken one by one.
//   const auto [startsAt, length] = shared::findCycle(start, tilted);
//   const shared::Grid last = shared::stateAfter(start, 1'000'000'000, tilted);
// Any state that shared::Hash hashes and == compares: numbers, strings,
// points, tuples and vectors of them... and shared::GridOf<T>.

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "shared/flat_map.hpp"

namespace shared {

// The sequence start, step(start), step(step(start)), ... first comes to a
// state it will return to at index `startsAt` (0: start itself), and comes
// back to it `length` steps later (at least 1).
struct Cycle {
    long long startsAt = 0;
    long long length = 0;
    friend constexpr bool operator==(const Cycle&, const Cycle&) = default;
};

// The cycle of the states from `start`, `step` taking a state to the next.
// A sequence that never comes back to a state does not end.
template <typename State, typename Step>
Cycle findCycle(const State& start, const Step& step);

// The state after `steps` steps from `start` (0: start), for any number of
// steps up to std::numeric_limits<long long>::max(): once a state comes
// back, the whole cycles left are skipped. A negative number throws
// std::invalid_argument.
template <typename State, typename Step>
State stateAfter(State start, long long steps, const Step& step);

}  // namespace shared

namespace shared::detail {

// The states walked from `state` (which ends as the last of them) until
// `limit` steps are taken or a state comes again.
struct Walk {
    long long taken = 0;
    // Where the state reached after `taken` steps was first seen, if it
    // came again.
    long long seenAt = -1;
};

template <typename State, typename Step>
Walk walk(State& state, long long limit, const Step& step) {
    FlatMap<State, long long> seen;
    Walk done;
    for (;;) {
        // The entry is read before anything else is added.
        if (const auto [entry, isNew] = seen.try_emplace(state, done.taken); !isNew) {
            done.seenAt = entry->second;
            return done;
        }
        if (done.taken == limit) return done;
        state = step(std::as_const(state));
        ++done.taken;
    }
}

}  // namespace shared::detail

namespace shared {

template <typename State, typename Step>
Cycle findCycle(const State& start, const Step& step) {
    State state = start;
    const auto done = detail::walk(state, std::numeric_limits<long long>::max(), step);
    if (done.seenAt < 0) {
        throw std::length_error(
            "no state came back in std::numeric_limits<long long>::max() steps");
    }
    return {done.seenAt, done.taken - done.seenAt};
}

template <typename State, typename Step>
State stateAfter(State start, long long steps, const Step& step) {
    if (steps < 0) {
        throw std::invalid_argument("no state " + std::to_string(steps) + " steps from the start");
    }
    const auto done = detail::walk(start, steps, step);
    if (done.seenAt >= 0) {
        // The state after `taken` steps is the one after `seenAt`, so every
        // whole cycle of what is left can be skipped.
        for (long long left = (steps - done.taken) % (done.taken - done.seenAt); left > 0; --left) {
            start = step(std::as_const(start));
        }
    }
    return start;
}

}  // namespace shared
