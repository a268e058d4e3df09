#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shared/hash.hpp"

// Searches over any state a day moves through: a point, a point and a
// heading, a Point3, a string. Each starts from every state of a range
// (std::array{start} for one), so that a string is never taken for the
// states of its characters.
namespace shared {

template <typename Starts>
using StateOf = std::remove_cvref_t<std::ranges::range_value_t<Starts>>;

// How far each state reached is from the nearest start, looked up with
// .at(state).
template <typename State>
using Distances = std::unordered_map<State, long long, Hash>;

// Breadth-first: every state reachable from `starts`, with the fewest
// steps to it, where `neighbours(state)` gives a range of the states one
// step away.
template <std::ranges::input_range Starts, typename Neighbours>
Distances<StateOf<Starts>> distances(Starts&& starts, const Neighbours& neighbours) {
    using State = StateOf<Starts>;
    Distances<State> distance;
    std::deque<std::pair<State, long long>> frontier;
    for (auto&& start : starts) {
        if (distance.emplace(start, 0).second) frontier.emplace_back(start, 0);
    }
    while (!frontier.empty()) {
        auto [state, steps] = std::move(frontier.front());
        frontier.pop_front();
        for (auto&& next : neighbours(std::as_const(state))) {
            if (distance.emplace(next, steps + 1).second) frontier.emplace_back(next, steps + 1);
        }
    }
    return distance;
}

// One of the cheapest paths a search found: its cost, and its states from
// the start to the goal.
template <typename State>
struct Path {
    long long cost = 0;
    std::vector<State> states;
};

namespace search {

[[noreturn]] inline void negativeCost(long long cost) {
    throw std::invalid_argument("a step of cost " + std::to_string(cost) +
                                ": a shortest path's steps cost 0 or more");
}

// Dijkstra's search, done when a goal is settled (taken from the frontier,
// no cheaper way to it left), not when it is first reached: a costly step
// may reach it before cheaper ones do. Each state reached is kept once for
// each time it is reached more cheaply, with what it was reached from, so
// that the queue orders only costs (a state need not be ordered) and a
// path can be followed back.
template <bool keepPath, typename Starts, typename Steps, typename IsGoal>
std::optional<Path<StateOf<Starts>>> dijkstra(Starts&& starts, const Steps& steps,
                                              const IsGoal& isGoal) {
    using State = StateOf<Starts>;
    constexpr std::size_t noState = static_cast<std::size_t>(-1);
    struct Reached {
        State state;
        std::size_t from;
    };
    struct Queued {
        long long cost;
        std::size_t reached;
        bool operator>(const Queued& other) const { return cost > other.cost; }
    };
    std::vector<Reached> reached;
    std::unordered_map<State, long long, Hash> best;
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> frontier;
    for (auto&& start : starts) {
        if (!best.emplace(start, 0).second) continue;
        frontier.push({0, reached.size()});
        reached.push_back({State(start), noState});
    }
    while (!frontier.empty()) {
        const Queued queued = frontier.top();
        frontier.pop();
        // Copied: reaching more states below may move the vector's.
        const State state = reached[queued.reached].state;
        if (queued.cost > best.at(state)) continue;
        if (isGoal(state)) {
            Path<State> path{queued.cost, {}};
            if constexpr (keepPath) {
                for (std::size_t at = queued.reached; at != noState; at = reached[at].from) {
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
            frontier.push({total, reached.size()});
            reached.push_back({State(next), keepPath ? queued.reached : noState});
        }
    }
    return std::nullopt;
}

}  // namespace search

// The least total cost from any of `starts` to a state for which
// `isGoal(state)` holds, where `steps(state)` gives a range of
// std::pair<State, long long>, each state one step away and what the step
// costs (not below 0: a negative cost throws std::invalid_argument); none
// where no goal is reached. Dijkstra's search.
template <std::ranges::input_range Starts, typename Steps, typename IsGoal>
std::optional<long long> shortestDistance(Starts&& starts, const Steps& steps,
                                          const IsGoal& isGoal) {
    const auto path = search::dijkstra<false>(std::forward<Starts>(starts), steps, isGoal);
    if (!path) return std::nullopt;
    return path->cost;
}

// The same search, giving the cost and the states of one cheapest path,
// from its start to its goal.
template <std::ranges::input_range Starts, typename Steps, typename IsGoal>
std::optional<Path<StateOf<Starts>>> shortestPath(Starts&& starts, const Steps& steps,
                                                  const IsGoal& isGoal) {
    return search::dijkstra<true>(std::forward<Starts>(starts), steps, isGoal);
}

}  // namespace shared
