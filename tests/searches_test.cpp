// shared/'s shortest paths: the fewest steps, and the least cost over any
// state or on a grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "shared/grid.hpp"
#include "shared/grid_search.hpp"
#include "shared/point.hpp"
#include "shared/point3.hpp"
#include "shared/search.hpp"

namespace {

// A small maze of states for the searches: a point and a heading, where a
// step goes on ahead (cost 1) or turns a quarter where it stands (cost 10).
using Heading = std::pair<shared::Point, shared::Point>;

TEST(Distances, AreTheFewestStepsFromTheNearestStart) {
    const shared::Grid maze("..#\n.#.\n...\n");
    const auto open = [&](shared::Point point) {
        std::vector<shared::Point> next;
        for (const shared::Point near : maze.neighbours(point)) {
            if (maze[near] != '#') next.push_back(near);
        }
        return next;
    };
    const auto fromCorner = shared::distances(std::array{shared::Point{0, 0}}, open);
    EXPECT_EQ(fromCorner.size(), 7U);
    EXPECT_EQ(fromCorner.at({0, 0}), 0);
    EXPECT_EQ(fromCorner.at({1, 0}), 1);
    EXPECT_EQ(fromCorner.at({2, 1}), 5);
    EXPECT_FALSE(fromCorner.contains({2, 0}));
    // Several starts, one listed twice: each state's distance is from the
    // nearest.
    const std::vector<shared::Point> starts{{0, 0}, {2, 1}, {0, 0}};
    const auto fromBoth = shared::distances(starts, open);
    EXPECT_EQ(fromBoth.at({2, 2}), 1);
    EXPECT_EQ(fromBoth.at({1, 2}), 2);
    EXPECT_EQ(fromBoth.at({0, 2}), 2);
    // A state that is a string: one letter changed at a time.
    const auto words = shared::distances(std::array{std::string("cat")}, [](const std::string& w) {
        std::vector<std::string> next;
        for (const std::string candidate : {"cot", "cog", "dog", "cat"}) {
            std::size_t differ = 0;
            for (std::size_t i = 0; i < w.size(); ++i) differ += w[i] != candidate[i] ? 1 : 0;
            if (differ == 1) next.push_back(candidate);
        }
        return next;
    });
    EXPECT_EQ(words.at("dog"), 3);
    EXPECT_EQ(words.size(), 4U);
    const auto none = shared::distances(std::vector<shared::Point3>{},
                                        [](shared::Point3 p) { return p.faceNeighbours(); });
    EXPECT_TRUE(none.empty());
}

TEST(ShortestDistance, OverAnyStateIsTheLeastCostToAGoal) {
    // A costly step reaches the goal first, cheaper ones later: the answer
    // is the cheaper, found when the goal is settled, not when reached.
    const std::map<char, std::vector<std::pair<char, long long>>> graph = {
        {'s', {{'g', 10}, {'a', 1}}},
        {'a', {{'b', 1}}},
        {'b', {{'g', 1}}},
        {'g', {}},
        {'t', {{'a', 0}}},
        {'x', {{'y', 5}}},
        {'y', {}}};
    const auto steps = [&](char state) { return graph.at(state); };
    const auto isG = [](char state) { return state == 'g'; };
    const std::pair<std::vector<char>, std::optional<long long>> cases[] = {
        {{'s'}, 3},         {{'g'}, 0},
        {{'t'}, 2},  // a step of cost 0
        {{'s', 't'}, 2},    {{'x'}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [starts, expected] : cases) {
        EXPECT_EQ(shared::shortestDistance(starts, steps, isG), expected)
            << testing::PrintToString(starts);
        const auto path = shared::shortestPath(starts, steps, isG);
        ASSERT_EQ(path.has_value(), expected.has_value());
        if (path) {
            EXPECT_EQ(path->cost, *expected);
        }
    }
    EXPECT_EQ(shared::shortestPath(std::array{'s'}, steps, isG)->states,
              (std::vector<char>{'s', 'a', 'b', 'g'}));
    EXPECT_EQ(shared::shortestPath(std::array{'g'}, steps, isG)->states, std::vector<char>{'g'});
    EXPECT_THROW((void)shared::shortestDistance(
                     std::array{0},
                     [](int) {
                         return std::array{std::pair{1, -1LL}};
                     },
                     [](int state) { return state == 1; }),
                 std::invalid_argument);
}

TEST(ShortestPath, FollowsAPlaceAndAHeading) {
    // Going on ahead costs 1, turning where one stands 10: from the top
    // left facing right to the bottom right, the way with one turn wins
    // over the way with three.
    const shared::Grid maze("...\n.#.\n...\n");
    const auto steps = [&](const Heading& at) {
        const auto& [place, heading] = at;
        std::vector<std::pair<Heading, long long>> next{{{place, heading.clockwise()}, 10},
                                                        {{place, heading.counterClockwise()}, 10}};
        const shared::Point ahead = place + heading;
        if (maze.contains(ahead) && maze[ahead] != '#') next.push_back({{ahead, heading}, 1});
        return next;
    };
    const auto atCorner = [](const Heading& at) { return at.first == shared::Point{2, 2}; };
    const auto path = shared::shortestPath(std::array{Heading{{0, 0}, {1, 0}}}, steps, atCorner);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->cost, 14);
    EXPECT_EQ(path->states.front(), (Heading{{0, 0}, {1, 0}}));
    EXPECT_EQ(path->states.back().first, (shared::Point{2, 2}));
    EXPECT_EQ(path->states.size(), 6U);
    for (std::size_t i = 1; i < path->states.size(); ++i) {
        const auto& [before, after] = std::pair{path->states[i - 1], path->states[i]};
        EXPECT_LE(shared::manhattan(before.first, after.first), 1);
    }
    EXPECT_EQ(shared::shortestDistance(std::array{Heading{{0, 0}, {1, 0}}}, steps, atCorner), 14);
}

TEST(GridDistances, AreHeldInAGridOfTheSameSize) {
    const shared::Grid maze("S.#\n.#.\n..E\n");
    const auto open = [&](shared::Point, shared::Point to) { return maze[to] != '#'; };
    const std::pair<std::vector<shared::Point>, std::string> cases[] = {
        {{{0, 0}}, "0 1 -1\n1 -1 5\n2 3 4"},
        {{{0, 0}, {2, 2}}, "0 1 -1\n1 -1 1\n2 1 0"},
        {{{2, 2}, {2, 2}}, "4 5 -1\n3 -1 1\n2 1 0"},
        {{}, "-1 -1 -1\n-1 -1 -1\n-1 -1 -1"},
    };
    for (const auto& [starts, expected] : cases) {
        const shared::GridOf<long long> found = shared::distances(maze, starts, open);
        EXPECT_EQ(found.toString(), expected) << testing::PrintToString(starts);
    }
    // A step may depend on both ends: only uphill by one at most.
    const shared::Grid heights("abc\nzzd\ngfe\n");
    const auto climb = [&](shared::Point from, shared::Point to) {
        return heights[to] <= heights[from] + 1;
    };
    EXPECT_EQ(shared::distances(heights, std::array{shared::Point{0, 0}}, climb).toString(),
              "0 1 2\n-1 -1 3\n6 5 4");
    EXPECT_EQ(shared::distances(heights, heights.findAll('z'), climb).toString(),
              "1 1 2\n0 0 1\n1 1 2");
}

TEST(GridDistances, RefuseAStartOutsideTheGrid) {
    const shared::Grid grid("..\n..\n");
    const auto any = [](shared::Point, shared::Point) { return true; };
    for (const shared::Point start :
         std::initializer_list<shared::Point>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {2, 2}}) {
        EXPECT_THROW((void)shared::distances(grid, std::array{shared::Point{0, 0}, start}, any),
                     std::out_of_range)
            << start.x << ", " << start.y;
    }
}

TEST(ShortestDistance, FindsTheLeastCostPath) {
    const std::string_view weights = "191\n1#1\n111\n";
    const shared::Grid grid(weights);
    const auto cost = [&](shared::Point, shared::Point to) -> std::optional<long long> {
        const char c = grid.at(to);
        if (c == '#') return std::nullopt;
        return c - '0';
    };
    EXPECT_EQ(shared::shortestDistance(grid, {0, 0}, {2, 0}, cost), 6);  // around the 9
    EXPECT_EQ(shared::shortestDistance(grid, {0, 0}, {0, 0}, cost), 0);
    const shared::Grid walled("1#1\n1#1\n");
    const auto walledCost = [&](shared::Point, shared::Point to) -> std::optional<long long> {
        if (walled.at(to) == '#') return std::nullopt;
        return 1;
    };
    EXPECT_EQ(shared::shortestDistance(walled, {0, 0}, {2, 0}, walledCost), std::nullopt);
    EXPECT_EQ(shared::shortestDistance(walled, {0, 0}, {9, 9}, walledCost), std::nullopt);
}

TEST(ShortestDistance, OnAGridIsTheCostOfTheGoalSettled) {
    // The step from the start straight to the goal costs 5; the way round
    // costs 3, though it reaches the goal later.
    const shared::Grid grid("..\n..\n");
    const auto cost = [](shared::Point from, shared::Point to) -> std::optional<long long> {
        return from == shared::Point{0, 0} && to == shared::Point{1, 0} ? 5 : 1;
    };
    EXPECT_EQ(shared::shortestDistance(grid, {0, 0}, {1, 0}, cost), 3);
}

TEST(ShortestDistance, OnAGridRefusesANegativeStepCost) {
    const shared::Grid grid("..\n..\n");
    // Each step costs -1, so that a search that took the cost would go
    // round for ever; after 10,000 steps asked the grid is walled off,
    // so that it ends and fails rather than runs on.
    int asked = 0;
    const auto cost = [&](shared::Point, shared::Point) -> std::optional<long long> {
        if (++asked > 10'000) return std::nullopt;
        return -1;
    };
    EXPECT_THROW((void)shared::shortestDistance(grid, {0, 0}, {1, 1}, cost), std::invalid_argument);
}

TEST(ShortestDistance, OnAGridIsNoneFromOrToAPointOutside) {
    const shared::Grid grid("..\n..\n");
    const auto cost = [](shared::Point, shared::Point) -> std::optional<long long> { return 1; };
    const std::pair<shared::Point, shared::Point> cases[] = {
        {{2, 0}, {0, 1}}, {{-1, 1}, {0, 0}}, {{0, -1}, {0, 0}}, {{0, 2}, {0, 0}},
        {{0, 0}, {2, 0}}, {{0, 0}, {-1, 1}}, {{0, 0}, {0, 2}},  {{5, 5}, {5, 5}},
    };
    for (const auto& [start, goal] : cases) {
        EXPECT_EQ(shared::shortestDistance(grid, start, goal, cost), std::nullopt)
            << "(" << start.x << ", " << start.y << ") to (" << goal.x << ", " << goal.y << ")";
    }
}

}  // namespace
