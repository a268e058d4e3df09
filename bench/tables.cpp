// What shared::FlatSet, shared::FlatMap and the searches on them cost
// against tables and searches written by hand the fast way, on the work a
// day gives them, and what those yardsticks gain over std::unordered_*:
// - a set of points, 1,000,000 inserts in a 2,000 by 2,000 region, then
//   1,000,000 lookups, half of them hits;
// - a memo keyed by (int, int, std::uint64_t): 500,000 entries, then
//   1,500,000 lookups, half of them hits;
// - breadth-first search over about 1,000,000 states of a maze with keys
//   and doors (a cell and the keys held);
// - Dijkstra over (cell, heading, run of 1 to 10) on a 141 by 141 grid of
//   digit costs, a run turning only after 4 steps.
// The yardsticks are written one way only: a set and a map whose key is
// packed into one 64-bit word, multiplied by 0x517cc1b727220a95, the slot
// taken from the high bits, linear probing, a power-of-two capacity that
// doubles at half full, no erase; a breadth-first search over that set, a
// level at a time; a Dijkstra over that map with a binary heap of (cost,
// state). The same yardstick code over std::unordered_set and
// std::unordered_map shows how fast the yardsticks are.
//
// Every way is run 7 times, the ways taking turns, and the least time of
// each kept; every result that two ways compute is checked to be equal.
// Its figures are two tables in Markdown: the sets and maps, then, after
// a line "searches", the searches. bench/tables.sh runs it.
//
// Usage: tables          every way timed, the figures printed
//        tables NAME     one piece of work (points, memo, maze, crucible)
//                        our way only, for a profiler
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "shared/flat_map.hpp"
#include "shared/flat_set.hpp"
#include "shared/grid.hpp"
#include "shared/point.hpp"
#include "shared/search.hpp"

namespace {

// The yardstick set: keys packed into one word, none of them ~0.
class YardstickSet {
public:
    YardstickSet() : slots_(16, empty), shift_(64 - 4) {}
    bool insert(std::uint64_t key) {
        std::size_t slot = (key * 0x517cc1b727220a95ULL) >> shift_;
        const std::size_t mask = slots_.size() - 1;
        while (slots_[slot] != empty) {
            if (slots_[slot] == key) return false;
            slot = (slot + 1) & mask;
        }
        slots_[slot] = key;
        if (++size_ * 2 > slots_.size()) grow();
        return true;
    }
    bool contains(std::uint64_t key) const {
        std::size_t slot = (key * 0x517cc1b727220a95ULL) >> shift_;
        const std::size_t mask = slots_.size() - 1;
        while (slots_[slot] != empty) {
            if (slots_[slot] == key) return true;
            slot = (slot + 1) & mask;
        }
        return false;
    }
    std::size_t size() const { return size_; }

private:
    static constexpr std::uint64_t empty = ~std::uint64_t{0};
    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, empty);
        old.swap(slots_);
        --shift_;
        const std::size_t mask = slots_.size() - 1;
        for (const std::uint64_t key : old) {
            if (key == empty) continue;
            std::size_t slot = (key * 0x517cc1b727220a95ULL) >> shift_;
            while (slots_[slot] != empty) slot = (slot + 1) & mask;
            slots_[slot] = key;
        }
    }
    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
    int shift_;
};

// The yardstick map, of the same making: a key and its value side by side.
class YardstickMap {
public:
    YardstickMap() : slots_(16, Slot{empty, 0}), shift_(64 - 4) {}
    // The value of `key`, put with `value` where it was not there; whether
    // it was put.
    std::pair<long long*, bool> tryEmplace(std::uint64_t key, long long value) {
        std::size_t slot = (key * 0x517cc1b727220a95ULL) >> shift_;
        const std::size_t mask = slots_.size() - 1;
        while (slots_[slot].key != empty) {
            if (slots_[slot].key == key) return {&slots_[slot].value, false};
            slot = (slot + 1) & mask;
        }
        slots_[slot] = {key, value};
        if (++size_ * 2 > slots_.size()) {
            grow();
            return {find(key), true};
        }
        return {&slots_[slot].value, true};
    }
    long long* find(std::uint64_t key) {
        std::size_t slot = (key * 0x517cc1b727220a95ULL) >> shift_;
        const std::size_t mask = slots_.size() - 1;
        while (slots_[slot].key != empty) {
            if (slots_[slot].key == key) return &slots_[slot].value;
            slot = (slot + 1) & mask;
        }
        return nullptr;
    }
    std::size_t size() const { return size_; }

private:
    static constexpr std::uint64_t empty = ~std::uint64_t{0};
    struct Slot {
        std::uint64_t key;
        long long value;
    };
    void grow() {
        std::vector<Slot> old(slots_.size() * 2, Slot{empty, 0});
        old.swap(slots_);
        --shift_;
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& entry : old) {
            if (entry.key == empty) continue;
            std::size_t slot = (entry.key * 0x517cc1b727220a95ULL) >> shift_;
            while (slots_[slot].key != empty) slot = (slot + 1) & mask;
            slots_[slot] = entry;
        }
    }
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    int shift_;
};

// The same yardstick code over the standard containers.
struct StdSet {
    std::unordered_set<std::uint64_t> set;
    bool insert(std::uint64_t key) { return set.insert(key).second; }
    bool contains(std::uint64_t key) const { return set.contains(key); }
    std::size_t size() const { return set.size(); }
};
struct StdMap {
    std::unordered_map<std::uint64_t, long long> map;
    std::pair<long long*, bool> tryEmplace(std::uint64_t key, long long value) {
        const auto [place, added] = map.try_emplace(key, value);
        return {&place->second, added};
    }
    long long* find(std::uint64_t key) {
        const auto place = map.find(key);
        return place == map.end() ? nullptr : &place->second;
    }
    std::size_t size() const { return map.size(); }
};

// The same numbers on every run: SplitMix64.
class Numbers {
public:
    explicit Numbers(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t state_;
};

std::uint64_t packed(shared::Point point) {
    return (std::uint64_t{static_cast<std::uint32_t>(point.x)} << 32) |
           static_cast<std::uint32_t>(point.y);
}

// What every way of a piece of work computes, to be checked equal.
using Outcome = std::vector<long long>;

// ---- A set of points.

struct PointWork {
    std::vector<shared::Point> inserted;
    std::vector<shared::Point> lookedUp;
};

PointWork pointWork() {
    Numbers numbers(1);
    PointWork work;
    for (int i = 0; i < 1000000; ++i) {
        work.inserted.push_back({numbers.below(2000), numbers.below(2000)});
    }
    for (int i = 0; i < 1000000; ++i) {
        // A hit: a point put in; a miss: one beside the region.
        work.lookedUp.push_back(
            i % 2 == 0 ? work.inserted[static_cast<std::size_t>(numbers.below(1000000))]
                       : shared::Point{2000 + numbers.below(2000), numbers.below(2000)});
    }
    return work;
}

Outcome pointsInFlatSet(const PointWork& work) {
    shared::FlatSet<shared::Point> set;
    for (const shared::Point point : work.inserted) set.insert(point);
    long long hits = 0;
    for (const shared::Point point : work.lookedUp) hits += set.contains(point) ? 1 : 0;
    return {static_cast<long long>(set.size()), hits};
}

template <typename Set>
Outcome pointsPacked(const PointWork& work) {
    Set set;
    for (const shared::Point point : work.inserted) set.insert(packed(point));
    long long hits = 0;
    for (const shared::Point point : work.lookedUp) hits += set.contains(packed(point)) ? 1 : 0;
    return {static_cast<long long>(set.size()), hits};
}

// ---- A memo.

using MemoKey = std::tuple<int, int, std::uint64_t>;

struct MemoWork {
    std::vector<MemoKey> inserted;
    std::vector<MemoKey> lookedUp;
};

std::uint64_t packed(const MemoKey& key) {
    const auto [a, b, mask] = key;
    return (std::uint64_t{static_cast<std::uint32_t>(a)} << 52) |
           (std::uint64_t{static_cast<std::uint32_t>(b)} << 40) | mask;
}

MemoWork memoWork() {
    Numbers numbers(2);
    MemoWork work;
    constexpr std::uint64_t maskBits = (std::uint64_t{1} << 40) - 1;
    // Distinct: (i % 1000, i / 1000) differ for each i; a miss has b >= 500.
    for (int i = 0; i < 500000; ++i) {
        work.inserted.emplace_back(i % 1000, i / 1000, numbers.next() & maskBits);
    }
    for (int i = 0; i < 1500000; ++i) {
        work.lookedUp.push_back(i % 2 == 0
                                    ? work.inserted[static_cast<std::size_t>(numbers.below(500000))]
                                    : MemoKey{numbers.below(1000), 500 + numbers.below(500),
                                              numbers.next() & maskBits});
    }
    return work;
}

long long memoValue(std::size_t i) {
    return static_cast<long long>(i) * 7 + 3;
}

Outcome memoInFlatMap(const MemoWork& work) {
    shared::FlatMap<MemoKey, long long> memo;
    for (std::size_t i = 0; i < work.inserted.size(); ++i) {
        memo.try_emplace(work.inserted[i], memoValue(i));
    }
    long long hits = 0;
    long long sum = 0;
    for (const MemoKey& key : work.lookedUp) {
        const auto found = memo.find(key);
        if (found == memo.end()) continue;
        ++hits;
        sum += found->second;
    }
    return {static_cast<long long>(memo.size()), hits, sum};
}

template <typename Map>
Outcome memoPacked(const MemoWork& work) {
    Map memo;
    for (std::size_t i = 0; i < work.inserted.size(); ++i) {
        memo.tryEmplace(packed(work.inserted[i]), memoValue(i));
    }
    long long hits = 0;
    long long sum = 0;
    for (const MemoKey& key : work.lookedUp) {
        const long long* found = memo.find(packed(key));
        if (found == nullptr) continue;
        ++hits;
        sum += *found;
    }
    return {static_cast<long long>(memo.size()), hits, sum};
}

// ---- Breadth-first search over a maze with keys and doors.

constexpr int mazeSide = 150;
constexpr int keyCount = 6;

struct Maze {
    shared::Grid grid;
    shared::Point start;
};

// Walls on about a quarter of the cells, keys a to f and doors A to F on
// open cells, the start in the middle.
Maze maze() {
    Numbers numbers(3);
    std::string text;
    for (int y = 0; y < mazeSide; ++y) {
        for (int x = 0; x < mazeSide; ++x) text += numbers.below(4) == 0 ? '#' : '.';
        text += '\n';
    }
    const auto at = [&](int x, int y) -> char& {
        return text[static_cast<std::size_t>(y) * (mazeSide + 1) + static_cast<std::size_t>(x)];
    };
    const shared::Point start{mazeSide / 2, mazeSide / 2};
    at(start.x, start.y) = '.';
    for (const char first : {'a', 'A'}) {
        for (int k = 0; k < keyCount; ++k) {
            int x = 0;
            int y = 0;
            do {
                x = numbers.below(mazeSide);
                y = numbers.below(mazeSide);
            } while (at(x, y) != '.' || shared::Point{x, y} == start);
            at(x, y) = static_cast<char>(first + k);
        }
    }
    return {shared::Grid(text), start};
}

// Where a step from `from`, holding `keys`, leads: the cell and the keys
// then held, or none through a wall, an unopened door or off the grid.
std::optional<std::pair<shared::Point, int>> mazeStep(const shared::Grid& grid, shared::Point from,
                                                      int keys, shared::Point step) {
    const shared::Point to = from + step;
    if (!grid.contains(to)) return std::nullopt;
    const char cell = grid[to];
    if (cell == '#') return std::nullopt;
    if (cell >= 'A' && cell <= 'Z' && (keys & (1 << (cell - 'A'))) == 0) return std::nullopt;
    if (cell >= 'a' && cell <= 'z') keys |= 1 << (cell - 'a');
    return std::pair{to, keys};
}

// Up to four states, as a day's neighbours function gives them with no
// allocation.
template <typename State, std::size_t capacity>
struct Few {
    std::array<State, capacity> states{};
    std::size_t count = 0;
    void add(const State& state) { states[count++] = state; }
    const State* begin() const { return states.data(); }
    const State* end() const { return states.data() + count; }
};

Outcome mazeByDistances(const Maze& work) {
    using State = std::pair<shared::Point, int>;
    const auto neighbours = [&](const State& state) {
        Few<State, 4> next;
        for (const shared::Point step : shared::fourDirections) {
            if (const auto to = mazeStep(work.grid, state.first, state.second, step)) {
                next.add(*to);
            }
        }
        return next;
    };
    const auto distance = shared::distances(std::array{State{work.start, 0}}, neighbours);
    long long sum = 0;
    for (const auto& [state, steps] : distance) sum += steps;
    return {static_cast<long long>(distance.size()), sum};
}

std::uint64_t packed(shared::Point point, int keys) {
    return static_cast<std::uint64_t>(point.x) | (static_cast<std::uint64_t>(point.y) << 16) |
           (static_cast<std::uint64_t>(keys) << 32);
}

template <typename Set>
Outcome mazeByHand(const Maze& work) {
    Set seen;
    std::vector<std::uint64_t> level{packed(work.start, 0)};
    std::vector<std::uint64_t> nextLevel;
    seen.insert(level.front());
    long long sum = 0;
    for (long long steps = 1; !level.empty(); ++steps) {
        for (const std::uint64_t state : level) {
            const shared::Point from{static_cast<int>(state & 0xFFFF),
                                     static_cast<int>((state >> 16) & 0xFFFF)};
            const int keys = static_cast<int>(state >> 32);
            for (const shared::Point step : shared::fourDirections) {
                const auto to = mazeStep(work.grid, from, keys, step);
                if (!to) continue;
                const std::uint64_t next = packed(to->first, to->second);
                if (!seen.insert(next)) continue;
                nextLevel.push_back(next);
                sum += steps;
            }
        }
        level.swap(nextLevel);
        nextLevel.clear();
    }
    return {static_cast<long long>(seen.size()), sum};
}

// ---- Dijkstra over a crucible's place, heading and run.

constexpr int costSide = 141;

shared::GridOf<int> costs() {
    Numbers numbers(4);
    std::string text;
    for (int y = 0; y < costSide; ++y) {
        for (int x = 0; x < costSide; ++x) text += static_cast<char>('1' + numbers.below(9));
        text += '\n';
    }
    return shared::Grid(text).map([](char c) { return c - '0'; });
}

// The moves from a place, heading `heading` (an index of fourDirections)
// after `run` steps ahead: on ahead up to 10, a quarter turn after 4 (or
// at the start, run 0). `visit(to, heading, run, cost)` for each.
template <typename Visit>
void crucibleMoves(const shared::GridOf<int>& grid, shared::Point at, int heading, int run,
                   const Visit& visit) {
    for (const int turn : {0, 1, 3}) {
        if (turn == 0 ? run >= 10 : run != 0 && run < 4) continue;
        const int next = (heading + turn) % 4;
        const shared::Point to = at + shared::fourDirections[static_cast<std::size_t>(next)];
        if (!grid.contains(to)) continue;
        visit(to, next, turn == 0 ? run + 1 : 1, static_cast<long long>(grid[to]));
    }
}

bool crucibleDone(shared::Point at, int run) {
    return at == shared::Point{costSide - 1, costSide - 1} && run >= 4;
}

Outcome crucibleByShortestDistance(const shared::GridOf<int>& grid) {
    using State = std::tuple<shared::Point, int, int>;
    const auto steps = [&](const State& state) {
        Few<std::pair<State, long long>, 3> next;
        const auto [at, heading, run] = state;
        crucibleMoves(grid, at, heading, run, [&](shared::Point to, int h, int r, long long cost) {
            next.add({State{to, h, r}, cost});
        });
        return next;
    };
    const auto isGoal = [](const State& state) {
        return crucibleDone(std::get<0>(state), std::get<2>(state));
    };
    const std::array starts{State{{0, 0}, 1, 0}, State{{0, 0}, 2, 0}};
    return {shared::shortestDistance(starts, steps, isGoal).value_or(-1)};
}

std::uint64_t packed(shared::Point at, int heading, int run) {
    return static_cast<std::uint64_t>(at.x) | (static_cast<std::uint64_t>(at.y) << 8) |
           (static_cast<std::uint64_t>(heading) << 16) | (static_cast<std::uint64_t>(run) << 18);
}

template <typename Map>
Outcome crucibleByHand(const shared::GridOf<int>& grid) {
    using Queued = std::pair<long long, std::uint64_t>;
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> frontier;
    Map best;
    for (const int heading : {1, 2}) {
        best.tryEmplace(packed({0, 0}, heading, 0), 0);
        frontier.push({0, packed({0, 0}, heading, 0)});
    }
    while (!frontier.empty()) {
        // Named, not bound: clang 14's lambdas cannot capture a binding.
        const long long cost = frontier.top().first;
        const std::uint64_t state = frontier.top().second;
        frontier.pop();
        if (cost > *best.find(state)) continue;
        const shared::Point at{static_cast<int>(state & 0xFF),
                               static_cast<int>((state >> 8) & 0xFF)};
        const int heading = static_cast<int>((state >> 16) & 3);
        const int run = static_cast<int>(state >> 18);
        if (crucibleDone(at, run)) return {cost};
        crucibleMoves(grid, at, heading, run, [&](shared::Point to, int h, int r, long long step) {
            const long long total = cost + step;
            const std::uint64_t next = packed(to, h, r);
            const auto [place, added] = best.tryEmplace(next, total);
            if (!added) {
                if (total >= *place) return;
                *place = total;
            }
            frontier.push({total, next});
        });
    }
    return {-1};
}

// ---- Timing.

struct Way {
    Way(const char* named, std::function<Outcome()> runs) : name(named), run(std::move(runs)) {}
    const char* name;
    std::function<Outcome()> run;
    double best = 1e300;
    Outcome outcome;
};

struct Work {
    const char* name;
    // What `tables NAME` runs alone, to profile it.
    const char* shortName;
    // Ours, the yardstick, the yardstick's code over std.
    std::array<Way, 3> ways;
    const char* target;
};

[[noreturn]] void differ(const Work& work, const Way& way) {
    std::fprintf(stderr, "tables: %s: %s computes another result than %s\n", work.name, way.name,
                 work.ways[1].name);
    std::exit(1);
}

void printTable(const std::vector<Work>& works, std::size_t from, std::size_t to) {
    std::printf(
        "| work | ours | ms | the yardstick | ms | ours / yardstick (target) | "
        "std | ms | std / yardstick |\n");
    std::printf("| --- | --- | --: | --- | --: | --: | --- | --: | --: |\n");
    for (std::size_t i = from; i < to; ++i) {
        const Work& work = works[i];
        const auto& [ours, yardstick, standard] = work.ways;
        std::printf("| %s | %s | %.1f | %s | %.1f | %.2fx (%s) | %s | %.1f | %.1fx |\n", work.name,
                    ours.name, ours.best * 1e3, yardstick.name, yardstick.best * 1e3,
                    ours.best / yardstick.best, work.target, standard.name, standard.best * 1e3,
                    standard.best / yardstick.best);
    }
}

// Every way timed and its figures printed, or with `alone` the name of a
// piece of work, that work our way only, for a profiler.
int measure(std::string_view alone) {
    const PointWork points = pointWork();
    const MemoWork memo = memoWork();
    const Maze keysAndDoors = maze();
    const shared::GridOf<int> crucible = costs();

    std::vector<Work> works;
    works.push_back({"a set of points: 1,000,000 inserts in 2,000 x 2,000, 1,000,000 lookups",
                     "points",
                     {{{"FlatSet<Point>", [&] { return pointsInFlatSet(points); }},
                       {"yardstick set", [&] { return pointsPacked<YardstickSet>(points); }},
                       {"std::unordered_set", [&] { return pointsPacked<StdSet>(points); }}}},
                     "<= 1.05"});
    works.push_back({"a memo of (int, int, uint64_t): 500,000 entries, 1,500,000 lookups",
                     "memo",
                     {{{"FlatMap<tuple, long long>", [&] { return memoInFlatMap(memo); }},
                       {"yardstick map", [&] { return memoPacked<YardstickMap>(memo); }},
                       {"std::unordered_map", [&] { return memoPacked<StdMap>(memo); }}}},
                     "<= 1.05"});
    works.push_back(
        {"breadth-first over a maze with 6 keys and doors",
         "maze",
         {{{"shared::distances", [&] { return mazeByDistances(keysAndDoors); }},
           {"by hand, yardstick set", [&] { return mazeByHand<YardstickSet>(keysAndDoors); }},
           {"by hand, std::unordered_set", [&] { return mazeByHand<StdSet>(keysAndDoors); }}}},
         "<= 1.3"});
    works.push_back(
        {"Dijkstra over (cell, heading, run 1..10), 141 x 141 digits",
         "crucible",
         {{{"shared::shortestDistance", [&] { return crucibleByShortestDistance(crucible); }},
           {"by hand, binary heap, yardstick map",
            [&] { return crucibleByHand<YardstickMap>(crucible); }},
           {"by hand, std::unordered_map", [&] { return crucibleByHand<StdMap>(crucible); }}}},
         "<= 1.3"});

    if (!alone.empty()) {
        // One piece of work, our way only, to profile.
        for (Work& work : works) {
            if (work.shortName != alone) continue;
            for (int round = 0; round < 7; ++round) (void)work.ways[0].run();
            return 0;
        }
        std::fprintf(stderr, "tables: no work is named %.*s\n", static_cast<int>(alone.size()),
                     alone.data());
        return 1;
    }
    for (int round = 0; round < 7; ++round) {
        for (Work& work : works) {
            for (Way& way : work.ways) {
                const auto start = std::chrono::steady_clock::now();
                Outcome outcome = way.run();
                const std::chrono::duration<double> taken =
                    std::chrono::steady_clock::now() - start;
                if (taken.count() < way.best) way.best = taken.count();
                way.outcome = std::move(outcome);
            }
            for (const Way& way : work.ways) {
                if (way.outcome != work.ways[1].outcome) differ(work, way);
            }
        }
    }
    const Outcome& states = works[2].ways[1].outcome;
    const Outcome& cost = works[3].ways[1].outcome;

    std::printf("Least of 7 runs, the ways taking turns, each built as a day is (Release).\n\n");
    printTable(works, 0, 2);
    std::printf(
        "\nA FlatMap entry of the memo, std::pair<const std::tuple<int, int, std::uint64_t>, "
        "long long>, takes %zu bytes, a slot of the yardstick map %zu: the memo's work is "
        "mostly moving memory.\n",
        sizeof(shared::FlatMap<MemoKey, long long>::value_type),
        sizeof(std::uint64_t) + sizeof(long long));
    std::printf("\nsearches\n");
    std::printf("The maze reaches %lld states; the crucible's least cost is %lld.\n\n", states[0],
                cost[0]);
    printTable(works, 2, 4);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return measure(argc > 1 ? argv[1] : "");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tables: %s\n", failure.what());
        return 1;
    }
}
