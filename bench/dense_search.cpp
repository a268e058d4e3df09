// What shared::denseShortestDistance costs against Dijkstra's search
// written by hand over the same numbered states: a binary heap of (cost,
// state), written out, over a flat array of costs (the yardstick). The
// work is a day's crucible on a 141 by 141 grid of digit costs, the same
// on every run: a state is a cell, the heading it was entered by and the
// run of 1 to 10 cells gone straight to it, a turn allowed after 4. The
// same search through std::priority_queue and through shared::
// shortestDistance over any state, a tuple of the three, is timed beside
// them for the record. Each figure is the least of 7 runs, the ways taking
// turns, and a ratio to the yardstick's. bench/dense_search.sh runs it.
//
// Usage: dense_search
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "shared/dense_search.hpp"
#include "shared/point.hpp"
#include "shared/search.hpp"

namespace {

constexpr int side = 141;
constexpr int headings = 4;
constexpr int runs = 10;
constexpr int turnAfter = 4;
constexpr std::size_t stateCount = std::size_t{side} * side * headings * runs;
constexpr std::array<shared::Point, headings> directions{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

// The grid's costs, digits 1 to 9, by a cell's index.
std::vector<int> heatLoss() {
    std::vector<int> cost;
    unsigned state = 2023;
    for (int cell = 0; cell < side * side; ++cell) {
        state = state * 1103515245U + 12345U;
        cost.push_back(1 + static_cast<int>((state >> 16U) % 9U));
    }
    return cost;
}

constexpr std::size_t number(int cell, int heading, int run) {
    return static_cast<std::size_t>((cell * headings + heading) * runs + run - 1);
}

// The whole run used up at the top left: only a turn, right or down.
constexpr std::array<std::size_t, 2> starts{number(0, 0, runs), number(0, 1, runs)};

bool isGoal(std::size_t state) {
    const auto n = static_cast<int>(state);
    return n / (headings * runs) == side * side - 1 && n % runs + 1 >= turnAfter;
}

// Calls `move(next, cost)` for each state one step from `state`: the day's
// rules, the same for every way.
template <typename Move>
inline void eachMove(const std::vector<int>& cost, std::size_t state, const Move& move) {
    const auto n = static_cast<int>(state);
    const int run = n % runs + 1;
    const int heading = n / runs % headings;
    const int cell = n / (headings * runs);
    const int x = cell % side;
    const int y = cell / side;
    const auto go = [&](int towards, int runThere) {
        const shared::Point to =
            shared::Point{x, y} + directions[static_cast<std::size_t>(towards)];
        if (to.x < 0 || to.y < 0 || to.x >= side || to.y >= side) return;
        const int toCell = to.y * side + to.x;
        move(number(toCell, towards, runThere), cost[static_cast<std::size_t>(toCell)]);
    };
    if (run < runs) go(heading, run + 1);
    if (run >= turnAfter) {
        go((heading + 1) % headings, 1);
        go((heading + 3) % headings, 1);
    }
}

// The yardstick: Dijkstra's search by hand, a binary heap of (cost,
// state) written out, the costs in a flat array. The heap moves a hole,
// not swapped pairs: up from the end for a push; for a pop, down the
// lesser children to a leaf and then up to where the last entry belongs,
// as the standard binary heaps of other languages do. It orders entries
// by cost alone, which is the fastest way of those tried: ordering the
// pairs, the state breaking ties, takes 1.45x the time.
long long byHand(const std::vector<int>& cost) {
    std::vector<long long> best(stateCount, std::numeric_limits<long long>::max());
    using Entry = std::pair<long long, std::size_t>;
    std::vector<Entry> heap;
    const auto siftUp = [&](std::size_t hole, Entry entry) {
        while (hole > 0 && entry.first < heap[(hole - 1) / 2].first) {
            heap[hole] = heap[(hole - 1) / 2];
            hole = (hole - 1) / 2;
        }
        heap[hole] = entry;
    };
    const auto push = [&](Entry entry) {
        heap.push_back(entry);
        siftUp(heap.size() - 1, entry);
    };
    const auto pop = [&] {
        const Entry top = heap.front();
        const Entry last = heap.back();
        heap.pop_back();
        if (heap.empty()) return top;
        std::size_t hole = 0;
        for (std::size_t child = 1; child < heap.size(); child = 2 * hole + 1) {
            if (child + 1 < heap.size() && heap[child + 1].first < heap[child].first) ++child;
            heap[hole] = heap[child];
            hole = child;
        }
        siftUp(hole, last);
        return top;
    };
    for (const std::size_t start : starts) {
        best[start] = 0;
        push({0, start});
    }
    while (!heap.empty()) {
        const Entry top = pop();
        const long long reached = top.first;
        if (reached > best[top.second]) continue;
        if (isGoal(top.second)) return reached;
        eachMove(cost, top.second, [&](std::size_t next, int step) {
            if (reached + step < best[next]) {
                best[next] = reached + step;
                push({reached + step, next});
            }
        });
    }
    return -1;
}

// The same through std::priority_queue.
long long byPriorityQueue(const std::vector<int>& cost) {
    std::vector<long long> best(stateCount, std::numeric_limits<long long>::max());
    using Entry = std::pair<long long, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
    for (const std::size_t start : starts) {
        best[start] = 0;
        heap.emplace(0, start);
    }
    while (!heap.empty()) {
        const Entry top = heap.top();
        heap.pop();
        const long long reached = top.first;
        if (reached > best[top.second]) continue;
        if (isGoal(top.second)) return reached;
        eachMove(cost, top.second, [&](std::size_t next, int step) {
            if (reached + step < best[next]) {
                best[next] = reached + step;
                heap.emplace(reached + step, next);
            }
        });
    }
    return -1;
}

// As a day writes it: one vector of steps, filled anew for each state.
long long dense(const std::vector<int>& cost) {
    std::vector<std::pair<std::size_t, long long>> next;
    const auto stepsFrom = [&](std::size_t state) -> const auto& {
        next.clear();
        eachMove(cost, state, [&](std::size_t to, int step) { next.emplace_back(to, step); });
        return next;
    };
    return shared::denseShortestDistance(stateCount, starts, stepsFrom, isGoal).value_or(-1);
}

// Over any state: a tuple of the cell, the heading and the run.
long long anyState(const std::vector<int>& cost) {
    using State = std::tuple<int, int, int>;
    const auto numbered = [](const State& state) {
        return number(std::get<0>(state), std::get<1>(state), std::get<2>(state));
    };
    const auto unnumbered = [](std::size_t state) {
        const auto n = static_cast<int>(state);
        return State{n / (headings * runs), n / runs % headings, n % runs + 1};
    };
    const auto stepsFrom = [&](const State& state) {
        std::vector<std::pair<State, long long>> next;
        eachMove(cost, numbered(state),
                 [&](std::size_t to, int step) { next.emplace_back(unnumbered(to), step); });
        return next;
    };
    const std::array<State, 2> from{unnumbered(starts[0]), unnumbered(starts[1])};
    return shared::shortestDistance(from, stepsFrom,
                                    [&](const State& state) { return isGoal(numbered(state)); })
        .value_or(-1);
}

using Clock = std::chrono::steady_clock;

struct Way {
    const char* name;
    long long (*search)(const std::vector<int>&);
    double best = std::numeric_limits<double>::infinity();
    long long answer = 0;
};

int timeThem() {
    const std::vector<int> cost = heatLoss();
    std::vector<Way> ways = {
        {"binary heap by hand, flat array (the yardstick)", byHand},
        {"shared::denseShortestDistance", dense},
        {"std::priority_queue, flat array", byPriorityQueue},
        {"shared::shortestDistance, any state", anyState},
    };
    constexpr int rounds = 7;
    for (int round = 0; round < rounds; ++round) {
        for (Way& way : ways) {
            const Clock::time_point start = Clock::now();
            way.answer = way.search(cost);
            const std::chrono::duration<double> took = Clock::now() - start;
            way.best = std::min(way.best, took.count());
        }
    }
    for (const Way& way : ways) {
        if (way.answer != ways.front().answer) {
            std::fprintf(stderr, "dense_search: %s found %lld, the yardstick %lld\n", way.name,
                         way.answer, ways.front().answer);
            return 1;
        }
    }
    std::printf(
        "a crucible over %zu states (%d by %d cells, %d headings, runs of 1 to %d), "
        "least heat loss %lld, least of %d runs:\n",
        stateCount, side, side, headings, runs, ways.front().answer, rounds);
    for (const Way& way : ways) {
        std::printf("  %-48s %8.2f ms  %5.2fx\n", way.name, way.best * 1e3,
                    way.best / ways.front().best);
    }
    return 0;
}

}  // namespace

int main(int argc, char** /*argv*/) {
    try {
        if (argc == 1) return timeThem();
        std::fprintf(stderr, "usage: dense_search\n");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "dense_search: %s\n", failure.what());
    }
    return 1;
}
