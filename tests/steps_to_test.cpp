// The breadth-first search that stops at the first goal it reaches.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shared/grid.hpp"
#include "shared/point.hpp"
#include "shared/steps_to.hpp"

namespace {

TEST(StepsTo, AreTheFewestStepsToTheNearestGoal) {
    // Two goals, the lower one the nearer from the top left; the right
    // column is walled off from both.
    const shared::Grid maze(
        "...#G#.\n"
        ".#.#.#.\n"
        ".#...#.\n"
        ".###G#.\n"
        ".....#.\n");
    const auto open = [&](shared::Point point) {
        std::vector<shared::Point> next;
        for (const shared::Point near : maze.neighbours(point)) {
            if (maze[near] != '#') next.push_back(near);
        }
        return next;
    };
    const auto isGoal = [&](shared::Point point) { return maze[point] == 'G'; };
    struct Case {
        const char* what;
        std::vector<shared::Point> starts;
        std::optional<long long> steps;
    };
    const Case cases[] = {
        {"the first goal reached, not the first in reading order", {{0, 0}}, 7},
        {"a goal one step away", {{4, 1}}, 1},
        {"a start that is a goal", {{4, 0}}, 0},
        {"a start that is a goal among others", {{0, 0}, {4, 3}}, 0},
        {"from the nearer of two starts", {{0, 0}, {0, 4}}, 5},
        {"a start listed twice", {{0, 4}, {0, 0}, {0, 4}}, 5},
        {"no goal where the start leads", {{6, 0}}, std::nullopt},
        {"a start that leads nowhere beside one that does", {{6, 4}, {4, 2}}, 1},
        {"no start", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shared::stepsTo(c.starts, open, isGoal), c.steps);
    }
}

TEST(StepsTo, StopsAtTheGoalOfAStateSpaceWithoutEnd) {
    // Every number leads on to two more: a search that went on past the
    // goal would never end.
    const auto onward = [](long long n) { return std::array{n + 1, 2 * n}; };
    struct Case {
        std::vector<long long> starts;
        long long goal;
        long long steps;
    };
    const Case cases[] = {
        {{1}, 100, 8},     // 1 2 3 6 12 24 25 50 100
        {{3}, 100, 6},     // 3 6 12 24 25 50 100
        {{1, 3}, 100, 6},  // from the nearer start
        {{1}, 1000, 14},   // 1 2 3 6 7 14 15 30 31 62 124 125 250 500 1000
        {{7}, 7, 0},       // a start that is the goal
        {{5, 7}, 8, 1},    // 7 8, not 5 6 7 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.starts) + " to " + std::to_string(c.goal));
        EXPECT_EQ(shared::stepsTo(c.starts, onward, [&](long long n) { return n == c.goal; }),
                  c.steps);
    }
}

TEST(StepsTo, GoesOverAnyHashableState) {
    // One letter changed at a time, through words of a list.
    const std::vector<std::string> words{"cot", "cog", "dog", "cat", "cut", "hut"};
    const auto oneLetterOff = [&](const std::string& word) {
        std::vector<std::string> next;
        for (const std::string& candidate : words) {
            std::size_t differ = 0;
            for (std::size_t i = 0; i < word.size(); ++i) differ += word[i] != candidate[i] ? 1 : 0;
            if (differ == 1) next.push_back(candidate);
        }
        return next;
    };
    const auto is = [](const char* goal) {
        return [goal](const std::string& word) { return word == goal; };
    };
    EXPECT_EQ(shared::stepsTo(std::array{std::string("cat")}, oneLetterOff, is("dog")), 3);
    EXPECT_EQ(shared::stepsTo(std::array{std::string("hut")}, oneLetterOff, is("dog")),
              4);  // hut cut cot cog dog
    EXPECT_EQ(shared::stepsTo(std::array{std::string("cat")}, oneLetterOff, is("cab")),
              std::nullopt);
}

}  // namespace
