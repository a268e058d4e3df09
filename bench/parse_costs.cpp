// What the shared helpers cost against what a day would write by hand,
// and against the helpers as they were before they were made fast:
// - shared::ints over 10 MiB of numbers among words and punctuation, against
//   the plain digit loop a day writes by hand, in one pass, its vector
//   reserved from a third of the text's size (the floor), the
//   std::from_chars loop growing its vector that ints was, and the
//   std::istringstream and std::stoll splitting a user writes;
// - shared::Grid of a 1000 by 1000 text, against finding the line ends with
//   memchr and copying the rows into one vector, and the views over
//   shared::lines that Grid was; every cell read through operator[],
//   against indexing a flat std::string, and through a checked, out-of-line
//   at() of rows of views as Grid's was;
// - shared::distances over that grid from a corner, against a breadth-first
//   search written by hand over a flat array, and the one-goal Dijkstra
//   search, shared::shortestDistance, that was all there was;
// and how many allocations shared::lines and shared::Grid make of a 140 by
// 140 puzzle. Each figure is the least of several runs, the ways compared
// taking turns. bench/parse_costs.sh runs it.
//
// Usage: parse_costs time            the ways timed, and their ratios
//        parse_costs run WAY         one way once, for callgrind: none
//                                    (making the text only), ints, plain,
//                                    before (the from_chars loop), streams
//        parse_costs allocations     what lines and Grid allocate
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shared/grid.hpp"
#include "shared/grid_search.hpp"
#include "shared/ints.hpp"
#include "shared/lines.hpp"
#include "shared/point.hpp"

namespace {

std::size_t allocations = 0;
std::size_t allocatedBytes = 0;

// 10 MiB of lines such as "move 12 from -3 to 45, x=-120,y=7; done", the
// same on every run.
std::string numbersAmongWords() {
    std::string text;
    text.reserve((10U << 20U) + 100);
    unsigned state = 12345;
    const auto next = [&] {
        state = state * 1103515245U + 12345U;
        return static_cast<int>((state >> 8U) % 20000U) - 10000;
    };
    while (text.size() < (10U << 20U)) {
        text += "move " + std::to_string(next()) + " from " + std::to_string(next()) + " to " +
                std::to_string(next()) + ", x=" + std::to_string(next()) +
                ",y=" + std::to_string(next()) + "; done\n";
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The floor: the plain loop a day would write by hand, in one pass over
// the text, each character looked at once: digits read into the number as
// they come, which is pushed at the first character after them, signed
// by ints' own rule (a '-' just before the digits, no digit just before
// the '-'); the vector reserved from a third of the text's size; no check
// for overflow.
std::vector<long long> plainLoop(std::string_view text) {
    std::vector<long long> found;
    found.reserve(text.size() / 3);
    long long value = 0;
    bool inNumber = false;
    bool negative = false;
    for (const char c : text) {
        if (isDigit(c)) {
            value = value * 10 + (c - '0');
            inNumber = true;
        } else if (inNumber) {
            found.push_back(negative ? -value : value);
            value = 0;
            inNumber = false;
            negative = false;
        } else {
            negative = c == '-';
        }
    }
    if (inNumber) found.push_back(negative ? -value : value);
    return found;
}

// What shared::ints was: std::from_chars for each number, into a vector
// grown as it goes.
std::vector<long long> fromCharsLoop(std::string_view text) {
    std::vector<long long> found;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at < '0' || *at > '9') {
            ++at;
            continue;
        }
        const char* start = at != text.data() && at[-1] == '-' ? at - 1 : at;
        long long value = 0;
        at = std::from_chars(start, end, value).ptr;
        found.push_back(value);
    }
    return found;
}

// What a user writes by hand with streams: each word, and each run of
// digits in it with its sign, through std::stoll.
std::vector<long long> streamSplitting(std::string_view text) {
    std::vector<long long> found;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        for (std::size_t at = word.find_first_of("0123456789"); at != std::string::npos;) {
            const std::size_t start = at > 0 && word[at - 1] == '-' ? at - 1 : at;
            const std::size_t end = word.find_first_not_of("0123456789", at);
            found.push_back(std::stoll(word.substr(start, end - start)));
            at = end == std::string::npos ? end : word.find_first_of("0123456789", end);
        }
    }
    return found;
}

long long sum(const std::vector<long long>& numbers) {
    long long total = 0;
    for (const long long number : numbers) total += number;
    return total;
}

constexpr int side = 1000;

// A 1000 by 1000 grid of '.', a line feed after each row.
std::string openGrid() {
    std::string text;
    for (int row = 0; row < side; ++row) text += std::string(side, '.') + "\n";
    return text;
}

// The floor of reading a grid: the line ends found with memchr, the rows
// copied into one vector.
std::vector<char> rowsByHand(std::string_view text) {
    std::vector<char> cells;
    cells.reserve(text.size());
    const char* line = text.data();
    const char* const end = line + text.size();
    while (line != end) {
        const auto* feed =
            static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        if (feed == nullptr) feed = end;
        cells.insert(cells.end(), line, feed);
        line = feed == end ? end : feed + 1;
    }
    return cells;
}

// What shared::Grid was: views of the rows that shared::lines finds (the
// line feeds counted first), each checked against the first, and a checked
// at() out of line, through the row and then the column.
class GridOfViews {
public:
    explicit GridOfViews(std::string_view text) : rows_(shared::lines(text)) {
        for (const std::string_view row : rows_) {
            if (row.size() != rows_.front().size()) throw std::invalid_argument("unequal rows");
        }
        width_ = rows_.empty() ? 0 : static_cast<int>(rows_.front().size());
    }
    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }
    [[gnu::noinline]] char at(shared::Point point) const {
        if (point.x < 0 || point.y < 0 || point.x >= width_ || point.y >= height()) {
            throw std::out_of_range("outside the grid");
        }
        return rows_[static_cast<std::size_t>(point.y)][static_cast<std::size_t>(point.x)];
    }

private:
    std::vector<std::string_view> rows_;
    int width_ = 0;
};

template <typename Read>
long long sumOfCells(int width, int height, const Read& read) {
    long long total = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) total += read(x, y);
    }
    return total;
}

// The floor of a search: breadth-first by hand, distances in a flat array
// of long long, a queue of cell indices.
std::vector<long long> searchByHand(const std::vector<char>& cells, int width, int height) {
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<long long> distance(count, -1);
    std::vector<std::size_t> queue;
    queue.reserve(count);
    distance[0] = 0;
    queue.push_back(0);
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    const auto visit = [&](std::size_t from, std::size_t to) {
        if (distance[to] == -1 && cells[to] != '#') {
            distance[to] = distance[from] + 1;
            queue.push_back(to);
        }
    };
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t at = queue[next];
        const std::size_t x = at % w;
        const std::size_t y = at / w;
        if (y > 0) visit(at, at - w);
        if (x + 1 < w) visit(at, at + 1);
        if (y + 1 < h) visit(at, at + w);
        if (x > 0) visit(at, at - 1);
    }
    return distance;
}

using Clock = std::chrono::steady_clock;

// Ways of doing one thing, timed taking turns: each way's least time of
// a call over the rounds, so that what the machine does meanwhile shows
// on both sides alike, and least in the least.
struct Way {
    const char* name;
    std::function<long long()> call;
    double best = std::numeric_limits<double>::infinity();
};

void race(std::vector<Way>& ways, int calls) {
    constexpr int rounds = 9;
    volatile long long sink = 0;
    for (Way& way : ways) sink = way.call();  // warm: the first call pays for the page faults
    for (int round = 0; round < rounds; ++round) {
        for (Way& way : ways) {
            const Clock::time_point start = Clock::now();
            for (int call = 0; call < calls; ++call) sink = way.call();
            const std::chrono::duration<double> took = Clock::now() - start;
            way.best = std::min(way.best, took.count() / calls);
        }
    }
    (void)sink;
}

std::string readable(double seconds) {
    char text[32];
    if (seconds < 1e-3) {
        std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    }
    return text;
}

// Each way's time, and each time as a ratio to the first way's.
void show(const char* what, const std::vector<Way>& ways) {
    std::printf("%s:\n", what);
    for (const Way& way : ways) {
        std::printf("  %-44s %10s  %5.2fx\n", way.name, readable(way.best).c_str(),
                    way.best / ways.front().best);
    }
}

int timeThem() {
    const std::string numbers = numbersAmongWords();
    if (plainLoop(numbers) != shared::ints<long long>(numbers)) {
        std::fprintf(stderr,
                     "parse_costs: the plain loop and shared::ints read different numbers\n");
        return 1;
    }
    std::vector<Way> parse = {
        {"plain loop, reserved a third (the floor)", [&] { return sum(plainLoop(numbers)); }},
        {"shared::ints<long long>", [&] { return sum(shared::ints<long long>(numbers)); }},
        {"std::from_chars loop (shared::ints before)", [&] { return sum(fromCharsLoop(numbers)); }},
        {"streams and std::stoll", [&] { return sum(streamSplitting(numbers)); }},
    };
    race(parse, 1);
    show("10 MiB of numbers among words", parse);

    const std::string text = openGrid();
    std::vector<Way> make = {
        {"memchr and one vector (the floor)",
         [&] { return static_cast<long long>(rowsByHand(text).size()); }},
        {"shared::Grid", [&] { return static_cast<long long>(shared::Grid(text).width()); }},
        {"views over shared::lines (Grid before)",
         [&] { return static_cast<long long>(GridOfViews(text).width()); }},
    };
    race(make, 10);
    show("a grid of a 1000 by 1000 text", make);

    const shared::Grid grid(text);
    const GridOfViews views(text);
    const std::vector<char> flatCells = rowsByHand(text);
    const std::string flat(flatCells.begin(), flatCells.end());
    std::vector<Way> read = {
        {"flat std::string, y * width + x (the floor)",
         [&] {
             return sumOfCells(side, side, [&](int x, int y) {
                 return flat[static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)];
             });
         }},
        {"shared::Grid operator[]",
         [&] { return sumOfCells(side, side, [&](int x, int y) {
                   return grid[{x, y}];
               }); }},
        {"shared::Grid at()",
         [&] { return sumOfCells(side, side, [&](int x, int y) {
                   return grid.at({x, y});
               }); }},
        {"checked at() of views, out of line (before)",
         [&] { return sumOfCells(side, side, [&](int x, int y) {
                   return views.at({x, y});
               }); }},
    };
    race(read, 10);
    show("every cell of the 1000 by 1000 grid read", read);

    const auto open = [&](shared::Point, shared::Point to) { return grid[to] != '#'; };
    const auto stepCost = [&](shared::Point, shared::Point to) -> std::optional<long long> {
        if (grid[to] == '#') return std::nullopt;
        return 1;
    };
    std::vector<Way> search = {
        {"breadth-first by hand, flat (the floor)",
         [&] { return searchByHand(flatCells, side, side).back(); }},
        {"shared::distances(grid, starts, canStep)",
         [&] {
             return shared::distances(grid, std::array{shared::Point{0, 0}},
                                      open)[{side - 1, side - 1}];
         }},
        {"shared::shortestDistance to the far corner",
         [&] {
             return *shared::shortestDistance(grid, {0, 0}, {side - 1, side - 1}, stepCost);
         }},
    };
    race(search, 1);
    show("a search from a corner of the 1000 by 1000 grid", search);
    return 0;
}

int runOnce(std::string_view way) {
    const std::string text = numbersAmongWords();
    long long total = 0;
    if (way == "ints") {
        total = sum(shared::ints<long long>(text));
    } else if (way == "plain") {
        total = sum(plainLoop(text));
    } else if (way == "before") {
        total = sum(fromCharsLoop(text));
    } else if (way == "streams") {
        total = sum(streamSplitting(text));
    } else if (way != "none") {
        std::fprintf(stderr, "parse_costs: no way %.*s\n", static_cast<int>(way.size()),
                     way.data());
        return 1;
    }
    std::printf("%lld\n", total);
    return 0;
}

int countAllocations() {
    std::string puzzle;
    for (int row = 0; row < 140; ++row) puzzle += std::string(140, '.') + "\n";
    const auto counted = [](const char* what, auto make) {
        allocations = 0;
        allocatedBytes = 0;
        const auto made = make();
        std::printf("%s: %zu allocation(s), %zu bytes, for a text of %d bytes\n", what, allocations,
                    allocatedBytes, 140 * 141);
        (void)made;
    };
    counted("shared::lines, 140 by 140", [&] { return shared::lines(puzzle); });
    counted("shared::Grid, 140 by 140", [&] { return shared::Grid(puzzle); });
    return 0;
}

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    allocatedBytes += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        if (args.size() == 1 && args[0] == "time") return timeThem();
        if (args.size() == 2 && args[0] == "run") return runOnce(args[1]);
        if (args.size() == 1 && args[0] == "allocations") return countAllocations();
        std::fprintf(
            stderr, "usage: parse_costs time | run none|ints|plain|before|streams | allocations\n");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "parse_costs: %s\n", failure.what());
    }
    return 1;
}
