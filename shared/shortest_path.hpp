#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "shared/grid.hpp"

namespace shared {

// The least total cost of a path over the grid from `start` to `goal`,
// stepping to a side, where `stepCost(from, to)` gives what a step costs
// (not below 0), or none where it cannot be taken; none where no path
// leads there. Dijkstra's search.
template <typename StepCost>
std::optional<long long> shortestDistance(const Grid& grid, Point start, Point goal,
                                          const StepCost& stepCost) {
    if (!grid.contains(start) || !grid.contains(goal)) return std::nullopt;
    const auto index = [&](Point point) {
        return static_cast<std::size_t>(point.y) * static_cast<std::size_t>(grid.width()) +
               static_cast<std::size_t>(point.x);
    };
    constexpr long long unreached = std::numeric_limits<long long>::max();
    std::vector<long long> distance(
        static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height()),
        unreached);
    using Reached = std::pair<long long, Point>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> frontier;
    distance[index(start)] = 0;
    frontier.push({0, start});
    while (!frontier.empty()) {
        const auto [cost, point] = frontier.top();
        frontier.pop();
        if (point == goal) return cost;
        if (cost > distance[index(point)]) continue;
        for (const Point next : grid.neighbours(point)) {
            const std::optional<long long> step = stepCost(point, next);
            if (!step) continue;
            const long long reached = cost + *step;
            if (reached < distance[index(next)]) {
                distance[index(next)] = reached;
                frontier.push({reached, next});
            }
        }
    }
    return std::nullopt;
}

}  // namespace shared
