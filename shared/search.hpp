#pragma once

// Searches over any state a day moves through: a point, a point and a
// heading, a Point3, a string. Each starts from every state of a range
// (std::array{start} for one), so that a string is never taken for the
// states of its characters:
//   const shared::Distances<State> distance = shared::distances(std::array{start}, neighbours);
//   const std::optional<long long> least = shared::shortestDistance(std::array{start}, steps,
//       [&](const State& state) { return state.at == goal; });
// where neighbours(state) gives the states one step away and steps(state)
// {next, cost} pairs. Over a grid's cells, shared/grid_search.hpp keeps
// its distances in a grid; shared/steps_to.hpp stops at the first goal
// reached; shared/dense_search.hpp searches states a day numbers itself.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/flat_map.hpp"
#include "shared/hash.hpp"

namespace shared {

template <typename Starts>
using StateOf = std::remove_cvref_t<std::ranges::range_value_t<Starts>>;

// How far each state reached is from the nearest start, looked up with
// .at(state), .find(state) or .contains(state), or iterated over.
template <typename State>
using Distances = FlatMap<State, long long, Hash>;

// One of the cheapest paths a search found: its cost, and its states from
// the start to the goal.
template <typename State>
struct Path {
    long long cost = 0;
    std::vector<State> states;
};

// Breadth-first: every state reachable from `starts`, with the fewest
// steps to it, where `neighbours(state)` gives a range of the states one
// step away.
template <std::ranges::input_range Starts, typename Neighbours>
Distances<StateOf<Starts>> distances(Starts&& starts, const Neighbours& neighbours);

// The least total cost from any of `starts` to a state for which
// `isGoal(state)` holds, where `steps(state)` gives a range of
// std::pair<State, long long>, each state one step away and what the step
// costs (not below 0: a negative cost throws std::invalid_argument); none
// where no goal is reached. Dijkstra's search.
template <std::ranges::input_range Starts, typename Steps, typename IsGoal>
std::optional<long long> shortestDistance(Starts&& starts, const Steps& steps,
                                          const IsGoal& isGoal);

// The same search, giving the cost and the states of one cheapest path,
// from its start to its goal.
template <std::ranges::input_range Starts, typename Steps, typename IsGoal>
std::optional<Path<StateOf<Starts>>> shortestPath(Starts&& starts, const Steps& steps,
                                                  const IsGoal& isGoal);

}  // namespace shared

namespace shared::detail {

[[noreturn]] inline void negativeCost(long long cost) {
    throw std::invalid_argument("a step of cost " + std::to_string(cost) +
                                ": a shortest path's steps cost 0 or more");
}

// Dijkstra's search, done when a goal is settled (taken from the frontier,
// no cheaper way to it left), not when it is first reached: a costly step
// may reach it before cheaper ones do. A state is queued each time it is
// reached more cheaply; the queue orders only costs, so that a state need
// not be ordered. To follow a path back, each state reached is kept once
// for each such time, with what it was reached from, and the queue holds
// its place there.
template <bool keepPath, typename Starts, typename Steps, typename IsGoal>
std::optional<Path<StateOf<Starts>>> dijkstra(Starts&& starts, const Steps& steps,
                                              const IsGoal& isGoal) {
    using State = StateOf<Starts>;
    constexpr std::size_t noState = static_cast<std::size_t>(-1);
    struct Reached {
        State state;
        std::size_t from;
    };
    // What the queue holds of a state: the state, or its place in `reached`.
    using Held = std::conditional_t<keepPath, std::size_t, State>;
    struct Queued {
        long long cost;
        Held held;
        bool operator>(const Queued& other) const { return cost > other.cost; }
    };
    std::vector<Reached> reached;
    FlatMap<State, long long, Hash> best;
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> frontier;
    const auto queue = [&](long long cost, auto&& state, std::size_t from) {
        if constexpr (keepPath) {
            frontier.push({cost, reached.size()});
            reached.push_back({State(std::forward<decltype(state)>(state)), from});
        } else {
            (void)from;
            frontier.push({cost, State(std::forward<decltype(state)>(state))});
        }
    };
    for (auto&& start : starts) {
        if (best.try_emplace(start, 0).second) queue(0, start, noState);
    }
    while (!frontier.empty()) {
        // Copied: reaching more states below may move the queue's and the
        // vector's.
        const Queued queued = frontier.top();
        frontier.pop();
        const State state = [&] {
            if constexpr (keepPath) {
                return reached[queued.held].state;
            } else {
                return queued.held;
            }
        }();
        if (queued.cost > best.at(state)) continue;
        if (isGoal(state)) {
            Path<State> path{queued.cost, {}};
            if constexpr (keepPath) {
                for (std::size_t at = queued.held; at != noState; at = reached[at].from) {
                    path.states.push_back(reached[at].state);
                }
                std::reverse(path.states.begin(), path.states.end());
            }
            return path;
        }
        for (auto&& [next, cost] : steps(state)) {
            if (cost < 0) negativeCost(cost);
            const long long total = queued.cost + cost;
            const auto [place, isNew] = best.try_emplace(next, total);
            if (!isNew) {
                if (total >= place->second) continue;
                place->second = total;
            }
            if constexpr (keepPath) {
                queue(total, next, queued.held);
            } else {
                queue(total, next, noState);
            }
        }
    }
    return std::nullopt;
}

}  // namespace shared::detail

namespace shared {

template <std::ranges::input_range Starts, typename Neighbours>
Distances<StateOf<Starts>> distances(Starts&& starts, const Neighbours& neighbours) {
    using State = StateOf<Starts>;
    Distances<State> distance;
    // A level at a time: the states `steps` away, then those one further.
    std::vector<State> level;
    std::vector<State> nextLevel;
    for (auto&& start : starts) {
        if (distance.try_emplace(start, 0).second) level.emplace_back(start);
    }
    for (long long steps = 1; !level.empty(); ++steps) {
        for (const State& state : level) {
            for (auto&& next : neighbours(state)) {
                if (distance.try_emplace(next, steps).second) nextLevel.emplace_back(next);
            }
        }
        level.swap(nextLevel);
        nextLevel.clear();
    }
    return distance;
}

template <std::ranges::input_range Starts, typename Steps, typename IsGoal>
std::optional<long long> shortestDistance(Starts&& starts, const Steps& steps,
                                          const IsGoal& isGoal) {
    const auto path = detail::dijkstra<false>(std::forward<Starts>(starts), steps, isGoal);
    if (!path) return std::nullopt;
    return path->cost;
}

template <std::ranges::input_range Starts, typename Steps, typename IsGoal>
std::optional<Path<StateOf<Starts>>> shortestPath(Starts&& starts, const Steps& steps,
                                                  const IsGoal& isGoal) {
    return detail::dijkstra<true>(std::forward<Starts>(starts), steps, isGoal);
}

}  // namespace shared
