#pragma once

// Searches over a grid's cells, a step to a side at a time, which keep
// what they find in grids of the same size rather than in hash tables:
//   const auto climb = [&](shared::Point from, shared::Point to) {
//       return grid[to] <= grid[from] + 1;
//   };
//   const long long steps = shared::distances(grid, grid.findAll('a'), climb)[goal];
//   const auto cost = [&](shared::Point, shared::Point to) {
//       return std::optional<long long>(digits[to]);
//   };
//   const std::optional<long long> least = shared::shortestDistance(digits, start, goal, cost);
// For searches over any state (a point and a heading, a string), see
// shared/search.hpp.

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shared/grid.hpp"
#include "shared/point.hpp"
#include "shared/search.hpp"

namespace shared {

// Breadth-first from every point of `starts` (a range of points), where
// `canStep(from, to)` says whether a step to a side may be taken: the
// fewest steps from the nearest start to each cell, -1 where no path leads.
// A start outside the grid throws std::out_of_range.
template <typename T, std::ranges::input_range Starts, typename CanStep>
GridOf<long long> distances(const GridOf<T>& grid, Starts&& starts, const CanStep& canStep);

// The least total cost of a path over the grid from `start` to `goal`,
// stepping to a side, where `stepCost(from, to)` gives what a step costs
// (not below 0), or none where it cannot be taken; none where no path
// leads there, or where the start or the goal is outside the grid.
// Dijkstra's search, done when the goal is settled.
template <typename T, typename StepCost>
std::optional<long long> shortestDistance(const GridOf<T>& grid, Point start, Point goal,
                                          const StepCost& stepCost);

}  // namespace shared

namespace shared {

template <typename T, std::ranges::input_range Starts, typename CanStep>
GridOf<long long> distances(const GridOf<T>& grid, Starts&& starts, const CanStep& canStep) {
    constexpr long long unreached = -1;
    GridOf<long long> distance = grid.template sameSize<long long>(unreached);
    std::vector<Point> frontier;
    // Each cell joins it once at most: it never grows while it is read.
    frontier.reserve(static_cast<std::size_t>(grid.width()) *
                     static_cast<std::size_t>(grid.height()));
    for (const Point start : starts) {
        if (!grid.contains(start)) {
            throw std::out_of_range("the start (" + std::to_string(start.x) + ", " +
                                    std::to_string(start.y) + ") is outside the grid");
        }
        if (distance[start] != unreached) continue;
        distance[start] = 0;
        frontier.push_back(start);
    }
    // Each cell's distance by its index, the four steps' indices from the
    // cell's own: the inner loop of a search over a million cells.
    long long* const cells = distance.begin();
    const auto width = static_cast<std::size_t>(grid.width());
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        const Point from = frontier[next];
        const std::size_t at =
            static_cast<std::size_t>(from.y) * width + static_cast<std::size_t>(from.x);
        const long long steps = cells[at] + 1;
        const auto reach = [&](Point to, std::size_t index) {
            if (cells[index] != unreached || !canStep(from, to)) return;
            cells[index] = steps;
            frontier.push_back(to);
        };
        if (from.y > 0) reach({from.x, from.y - 1}, at - width);
        if (from.x + 1 < grid.width()) reach({from.x + 1, from.y}, at + 1);
        if (from.y + 1 < grid.height()) reach({from.x, from.y + 1}, at + width);
        if (from.x > 0) reach({from.x - 1, from.y}, at - 1);
    }
    return distance;
}

template <typename T, typename StepCost>
std::optional<long long> shortestDistance(const GridOf<T>& grid, Point start, Point goal,
                                          const StepCost& stepCost) {
    if (!grid.contains(start) || !grid.contains(goal)) return std::nullopt;
    constexpr long long unreached = std::numeric_limits<long long>::max();
    GridOf<long long> distance = grid.template sameSize<long long>(unreached);
    using Reached = std::pair<long long, Point>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> frontier;
    distance[start] = 0;
    frontier.push({0, start});
    while (!frontier.empty()) {
        const auto [cost, point] = frontier.top();
        frontier.pop();
        if (cost > distance[point]) continue;
        if (point == goal) return cost;
        for (const Point next : grid.neighbours(point)) {
            const std::optional<long long> step = stepCost(point, next);
            if (!step) continue;
            if (*step < 0) detail::negativeCost(*step);
            const long long reached = cost + *step;
            if (reached < distance[next]) {
                distance[next] = reached;
                frontier.push({reached, next});
            }
        }
    }
    return std::nullopt;
}

}  // namespace shared
