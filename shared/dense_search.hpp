#pragma once

// Dijkstra's search for states that a day numbers itself, 0 to a count
// (a cell's index times four headings times ten runs), its costs kept in
// one vector rather than a hash table:
//   const auto least = shared::denseShortestDistance(cells * 4 * 10, starts, steps, isGoal);
// where steps(state) gives {next, cost} pairs of numbered states. For
// states of any type, see shared/search.hpp.

#include <cstddef>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shared/search.hpp"

namespace shared {

// shared::shortestDistance for states that a day numbers 0 to
// `stateCount` - 1 (a cell's index times four headings times ten runs,
// say): the least total cost from any of `starts` (a range of
// std::size_t) to a state for which `isGoal(state)` holds, where
// `steps(state)` gives a range of std::pair<std::size_t, long long>, each
// state one step away and what the step costs; none where no goal is
// reached. The costs are kept in one vector of `stateCount`, not in a hash
// table. A start or a step to a state not below `stateCount` throws
// std::out_of_range naming it, a negative cost std::invalid_argument.
// The range `steps` gives is read to its end before `steps` is called
// again, so it may be one vector that `steps` fills anew each time.
template <std::ranges::input_range Starts, typename Steps, typename IsGoal>
std::optional<long long> denseShortestDistance(std::size_t stateCount, Starts&& starts,
                                               const Steps& steps, const IsGoal& isGoal);

}  // namespace shared

namespace shared::detail {

[[noreturn]] inline void outsideTheStates(std::size_t state, std::size_t stateCount) {
    throw std::out_of_range("the state " + std::to_string(state) + " is outside the " +
                            std::to_string(stateCount) + " states of the search");
}

// A binary heap of the states reached, least cost on top. Ordered by cost
// alone: which of two states of one cost comes first changes no answer.
class DenseFrontier {
public:
    struct Reached {
        long long cost;
        std::size_t state;
    };

    bool empty() const { return heap_.empty(); }

    void push(Reached reached) {
        // A hole moved up from the end to where the new entry belongs.
        std::size_t hole = heap_.size();
        heap_.push_back(reached);
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / 2;
            if (heap_[parent].cost <= reached.cost) break;
            heap_[hole] = heap_[parent];
            hole = parent;
        }
        heap_[hole] = reached;
    }

    Reached pop() {
        const Reached top = heap_.front();
        const Reached last = heap_.back();
        heap_.pop_back();
        const std::size_t size = heap_.size();
        if (size == 0) return top;
        // The hole at the top taken down the lesser children to a leaf,
        // then the last entry moved up from there: it nearly always
        // belongs near the bottom, so this compares less than stopping
        // on the way down.
        std::size_t hole = 0;
        for (std::size_t child = 1; child < size; child = 2 * hole + 1) {
            if (child + 1 < size && heap_[child + 1].cost < heap_[child].cost) ++child;
            heap_[hole] = heap_[child];
            hole = child;
        }
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / 2;
            if (heap_[parent].cost <= last.cost) break;
            heap_[hole] = heap_[parent];
            hole = parent;
        }
        heap_[hole] = last;
        return top;
    }

private:
    std::vector<Reached> heap_;
};

}  // namespace shared::detail

namespace shared {

template <std::ranges::input_range Starts, typename Steps, typename IsGoal>
std::optional<long long> denseShortestDistance(std::size_t stateCount, Starts&& starts,
                                               const Steps& steps, const IsGoal& isGoal) {
    constexpr long long unreached = std::numeric_limits<long long>::max();
    std::vector<long long> best(stateCount, unreached);
    detail::DenseFrontier frontier;
    for (auto&& start : starts) {
        const auto state = static_cast<std::size_t>(start);
        if (state >= stateCount) detail::outsideTheStates(state, stateCount);
        if (best[state] == 0) continue;
        best[state] = 0;
        frontier.push({0, state});
    }
    // Done when a goal is settled (taken from the frontier with no cheaper
    // way to it left), not when it is first reached: a costly step may
    // reach it before cheaper ones do.
    while (!frontier.empty()) {
        const auto [cost, state] = frontier.pop();
        // Reached again more cheaply since this entry was pushed.
        if (cost > best[state]) continue;
        if (isGoal(state)) return cost;
        for (auto&& [next, stepCost] : steps(state)) {
            const auto to = static_cast<std::size_t>(next);
            if (to >= stateCount) detail::outsideTheStates(to, stateCount);
            if (stepCost < 0) detail::negativeCost(stepCost);
            const long long total = cost + stepCost;
            if (total < best[to]) {
                best[to] = total;
                frontier.push({total, to});
            }
        }
    }
    return std::nullopt;
}

}  // namespace shared
