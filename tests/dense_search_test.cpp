// Dijkstra's search over states numbered densely, against the search over
// any state.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "shared/dense_search.hpp"
#include "shared/grid.hpp"
#include "shared/point.hpp"
#include "shared/search.hpp"

namespace {

using Step = std::pair<std::size_t, long long>;
using Steps = std::vector<Step>;

// The message of what `search` throws, or "" where it throws nothing.
template <typename Exception, typename Search>
std::string thrown(const Search& search) {
    // An exception of another type is not caught here and fails the test that called. An Exception
    // with an empty message looks the same as no exception, so callers compare with a text that is
    // not empty.
    try {
        search();
    } catch (const Exception& error) {
        return error.what();
    }
    return "";
}

TEST(DenseShortestDistance, IsTheCostOfTheGoalSettledNotFirstReached) {
    // 0 reaches the goal 3 first by a costly step, then cheaply through 1
    // and 2; 4 steps to 1 at no cost; 5 and 6 lead nowhere near it.
    const std::vector<Steps> graph = {
        {{3, 10}, {1, 1}}, {{2, 1}}, {{3, 1}}, {}, {{1, 0}}, {{6, 5}}, {{5, 1}},
    };
    const auto steps = [&](std::size_t state) { return graph.at(state); };
    const auto isGoal = [](std::size_t state) { return state == 3; };
    struct Case {
        std::vector<std::size_t> starts;
        std::optional<long long> cost;
    };
    // From 0 the way through 1 and 2 costs 1 + 1 + 1 = 3 against 10 for the direct step. From 4 it
    // is 0 + 1 + 1 = 2, which also wins when 0 and 4 start together. A start on the goal costs 0,
    // and a start given twice changes nothing. From 5 the search goes round between 5 and 6 and
    // must still end, with no answer.
    const Case cases[] = {
        {{0}, 3},           {{3}, 0}, {{4}, 2}, {{0, 4}, 2}, {{0, 0}, 3}, {{5}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.starts));
        EXPECT_EQ(shared::denseShortestDistance(graph.size(), c.starts, steps, isGoal), c.cost);
        EXPECT_EQ(shared::shortestDistance(c.starts, steps, isGoal), c.cost);
    }
}

// A crucible over a grid of digits, each the cost of entering its cell: on
// ahead at most `maxRun` cells in a line, turning left or right only after
// `minRun` of them, from the top left to the bottom right, where it may
// stop only after `minRun` cells in a line too.
struct Crucible {
    shared::GridOf<int> cost;
    int minRun;
    int maxRun;

    // Right, down, left, up, with y growing downwards. Neighbours in this order are a quarter turn
    // apart, which the turns in moves rely on.
    static constexpr std::array<shared::Point, 4> headings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // The longest run a state's number has room for. A maxRun above this would make number run
    // over into the next heading's numbers.
    static constexpr int runs = 10;

    struct Move {
        shared::Point to;
        int heading;
        int run;
        long long cost;
    };

    // The states reachable in one step, used by both searches. With minRun 4 and maxRun 10, a run
    // of 3 may only go on ahead, a run of 4 may go on or turn, and a run of 10 may only turn.
    // Turning back is not offered, and cells outside the grid are dropped before their cost is
    // read.
    std::vector<Move> moves(shared::Point at, int heading, int run) const {
        std::vector<Move> found;
        const auto go = [&](int towards, int runThere) {
            const shared::Point to = at + headings[static_cast<std::size_t>(towards)];
            if (cost.contains(to)) found.push_back({to, towards, runThere, cost[to]});
        };
        if (run < maxRun) go(heading, run + 1);
        if (run >= minRun) {
            // Adding 3 modulo 4 is a turn the other way without a negative remainder. The first
            // cell after a turn already counts as a run of 1.
            go((heading + 1) % 4, 1);
            go((heading + 3) % 4, 1);
        }
        return found;
    }
    shared::Point goal() const { return {cost.width() - 1, cost.height() - 1}; }

    // The whole run ahead used up at the start: it may only turn, to
    // the right or down.
    std::array<std::tuple<shared::Point, int, int>, 2> starts() const {
        // Heading right with its run used up, it can turn down, as up is outside the grid; heading
        // down, it can turn right, as left is outside. Both starts are needed for both first
        // moves. The first cell's own cost is not charged, since only entering a cell costs.
        return {{{{0, 0}, 0, maxRun}, {{0, 0}, 1, maxRun}}};
    }

    // A state's number: its cell's index, times four headings, times ten
    // runs.
    std::size_t stateCount() const {
        return static_cast<std::size_t>(cost.width() * cost.height() * 4 * runs);
    }
    // Runs count from 1, hence the 1 taken off, so that numbers start at 0 and end just below
    // stateCount. In a grid 13 wide, the cell (2, 1) has index 15; with heading 3 and run 5 its
    // number is (15 * 4 + 3) * 10 + 5 - 1 = 634.
    std::size_t number(shared::Point at, int heading, int run) const {
        return static_cast<std::size_t>(((at.y * cost.width() + at.x) * 4 + heading) * runs + run -
                                        1);
    }
    // Undoes number, and must change together with it. For 634 in a grid 13 wide: 634 / 40 is cell
    // 15, so (2, 1); 63 % 4 is heading 3; and 634 % 10 + 1 is run 5.
    std::tuple<shared::Point, int, int> state(std::size_t number) const {
        const auto n = static_cast<int>(number);
        const int cell = n / (4 * runs);
        return {{cell % cost.width(), cell / cost.width()}, n / runs % 4, n % runs + 1};
    }

    std::optional<long long> leastHeatLossDense() const {
        // One vector, filled anew for each state.
        Steps next;
        // The return type is spelled out so that the vector is handed over by reference, not
        // copied. What it refers to is overwritten by the following call, so the search must be
        // done with one state's steps before it asks for another's.
        const auto steps = [&](std::size_t number) -> const Steps& {
            const auto [at, heading, run] = state(number);
            next.clear();
            for (const Move& move : moves(at, heading, run)) {
                // The lambda's parameter hides the member function of the same name, so this-> is
                // needed to reach it.
                next.emplace_back(this->number(move.to, move.heading, move.run), move.cost);
            }
            return next;
        };
        std::vector<std::size_t> starting;
        for (const auto& [at, heading, run] : starts())
            starting.push_back(number(at, heading, run));
        return shared::denseShortestDistance(stateCount(), starting, steps, [&](std::size_t n) {
            const auto [at, heading, run] = state(n);
            return at == goal() && run >= minRun;
        });
    }

    // Takes its moves, starts and goal from the same functions as the dense search, but keeps
    // states as tuples and returns a new vector for each. A difference between the two answers
    // therefore points to the numbering or to a search, while a mistake in moves would show in
    // both alike; the grids with known costs are there for that.
    std::optional<long long> leastHeatLossAnyState() const {
        using State = std::tuple<shared::Point, int, int>;
        const auto steps = [&](const State& from) {
            const auto [at, heading, run] = from;
            std::vector<std::pair<State, long long>> next;
            for (const Move& move : moves(at, heading, run)) {
                next.push_back({{move.to, move.heading, move.run}, move.cost});
            }
            return next;
        };
        return shared::shortestDistance(starts(), steps, [&](const State& at) {
            return std::get<0>(at) == goal() && std::get<2>(at) >= minRun;
        });
    }
};

// A grid of digits 1 to 9, the same on every run.
shared::GridOf<int> digits(int width, int height, unsigned seed) {
    std::string text;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps round on overflow by definition, so the sequence is well
            // defined. The digit comes from the bits above the lowest sixteen: seed 1 becomes
            // 1103527590, which shifted is 16838, and 16838 % 9 = 8 gives '9'.
            seed = seed * 1103515245U + 12345U;
            text += static_cast<char>('1' + (seed >> 16U) % 9U);
        }
        text += '\n';
    }
    return shared::Grid(text).map([](char c) { return c - '0'; });
}

TEST(DenseShortestDistance, IsTheAnyStateSearchsAnswerOverACrucibleGrid) {
    struct Known {
        const char* grid;
        int minRun;
        int maxRun;
        std::optional<long long> cost;
    };
    // In the first grid the only way is straight on, 9 + 1 + 1 + 1 = 12, a run of exactly 4. In
    // the third, three cells right and one down cost 4.
    const Known known[] = {
        {"19111\n", 1, 4, 12},
        {"19111\n", 1, 3, std::nullopt},  // four cells ahead, no room to turn
        {"1111\n9991\n", 1, 3, 4},
        {"1111\n9991\n", 4, 10, std::nullopt},  // no four cells in a line to the goal
    };
    for (const Known& k : known) {
        SCOPED_TRACE(std::string(k.grid) + " runs " + std::to_string(k.minRun) + " to " +
                     std::to_string(k.maxRun));
        const Crucible crucible{shared::Grid(k.grid).map([](char c) { return c - '0'; }), k.minRun,
                                k.maxRun};
        EXPECT_EQ(crucible.leastHeatLossDense(), k.cost);
        EXPECT_EQ(crucible.leastHeatLossAnyState(), k.cost);
    }
    struct Generated {
        int width;
        int height;
        unsigned seed;
        int minRun;
        int maxRun;
    };
    // Grids that are not square would show width and height mixed up. In the one 5 cells high with
    // minRun 4, a run up or down must span the whole height.
    const Generated generated[] = {
        {13, 13, 1, 1, 3},  {13, 13, 1, 4, 10}, {30, 17, 7, 1, 3},
        {30, 17, 7, 4, 10}, {12, 5, 3, 4, 10},  {40, 40, 11, 2, 6},
    };
    for (const Generated& g : generated) {
        SCOPED_TRACE(std::to_string(g.width) + " by " + std::to_string(g.height) + " seed " +
                     std::to_string(g.seed) + " runs " + std::to_string(g.minRun) + " to " +
                     std::to_string(g.maxRun));
        const Crucible crucible{digits(g.width, g.height, g.seed), g.minRun, g.maxRun};
        const std::optional<long long> anyState = crucible.leastHeatLossAnyState();
        // Without this, two searches that both found no way would pass as agreeing.
        ASSERT_TRUE(anyState.has_value());
        EXPECT_EQ(crucible.leastHeatLossDense(), anyState);
    }
}

TEST(DenseShortestDistance, RefusesAStateOutsideItsRange) {
    const auto noSteps = [](std::size_t) { return Steps{}; };
    // With no goal to stop at, a search cannot return early, before it comes to the state it has
    // to refuse.
    const auto never = [](std::size_t) { return false; };
    struct Case {
        const char* what;
        std::function<void()> search;
        const char* message;
    };
    const Case cases[] = {
        {"a start at the count",
         [&] {
             (void)shared::denseShortestDistance(10, std::array<std::size_t, 2>{9, 10}, noSteps,
                                                 never);
         },
         "the state 10 is outside the 10 states of the search"},
        {"a start far past it",
         [&] {
             (void)shared::denseShortestDistance(10, std::array<std::size_t, 1>{4000}, noSteps,
                                                 never);
         },
         "the state 4000 is outside the 10 states of the search"},
        {"a start in a search of no states",
         [&] {
             (void)shared::denseShortestDistance(0, std::array<std::size_t, 1>{0}, noSteps, never);
         },
         "the state 0 is outside the 0 states of the search"},
        {"a step to the count",
         [&] {
             (void)shared::denseShortestDistance(
                 10, std::array<std::size_t, 1>{0},
                 [](std::size_t state) {
                     // The step to 9 comes first and is allowed, so the message must name 10, the
                     // state that is out of range.
                     return state == 0 ? Steps{{9, 1}, {10, 1}} : Steps{};
                 },
                 never);
         },
         "the state 10 is outside the 10 states of the search"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(thrown<std::out_of_range>(c.search), c.message);
    }
    // The last state of the range is inside it.
    EXPECT_EQ(shared::denseShortestDistance(
                  10, std::array<std::size_t, 1>{0},
                  [](std::size_t state) {
                      return state == 0 ? Steps{{9, 4}} : Steps{};
                  },
                  [](std::size_t state) { return state == 9; }),
              4);
}

TEST(DenseShortestDistance, RefusesANegativeCostAsTheAnyStateSearchDoes) {
    const auto steps = [](std::size_t state) {
        // Both steps leave state 0, so the negative cost is among the first steps handed over,
        // before the goal 1 can be settled at cost 2.
        return state == 0 ? Steps{{1, 2}, {2, -3}} : Steps{};
    };
    const auto isGoal = [](std::size_t state) { return state == 1; };
    const std::array<std::size_t, 1> start{0};
    const std::string dense = thrown<std::invalid_argument>(
        [&] { (void)shared::denseShortestDistance(3, start, steps, isGoal); });
    // Checked first because two searches that threw nothing would both give an empty text and
    // compare equal below.
    EXPECT_NE(dense, "");
    EXPECT_EQ(dense, thrown<std::invalid_argument>(
                         [&] { (void)shared::shortestDistance(start, steps, isGoal); }));
}

}  // namespace
