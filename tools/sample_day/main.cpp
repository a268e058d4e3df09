#include "sample_day/main.hpp"

namespace sample_day {

// Not solved yet: work the day's problem here, from a puzzle text such as
// the input the event gave, in sample_day/input.txt.
//
// What most days need to read a puzzle is in shared/ (namespace shared),
// CR LF line ends, a missing final line feed, blank lines at the end and a
// byte-order mark taken care of:
//   #include "shared/lines.hpp"    for (std::string_view line : shared::lines(puzzle))
//                                  shared::blocks(puzzle): the groups blank lines separate
//                                  shared::columns(puzzle): a drawing read a column at a time
//   #include "shared/ints.hpp"     shared::ints<long long>("move 3 from -1 to 2"): 3, -1, 2
//                                  shared::ints<int>("2-4,6-8"): 2, 4, 6, 8 (a range, no signs)
//                                  const auto [x, y] = shared::ints<int, 2>(line); exactly two
//                                  shared::naturals<int>("x=-1"): 1, never a sign
//   #include "shared/grid.hpp"     const shared::Grid grid(puzzle); grid[point], grid.at(point),
//                                  grid.neighbours(point), grid.find('S'), grid.findAll('a')
//                                  grid.map([](char c) { return c - '0'; }): a grid of digits
//                                  auto seen = grid.sameSize<bool>(false); seen[point] = true
//   #include "shared/point.hpp"    point += shared::direction('R') * 4; step.clockwise()
//                                  shared::manhattan(a, b)
//   #include "shared/point3.hpp"   shared::Point3{x, y, z}.faceNeighbours()
//   #include "shared/flat_set.hpp" shared::FlatSet<shared::Point> seen; seen.insert(point)
//   #include "shared/flat_map.hpp" shared::FlatMap<std::pair<int, int>, long long> memo;
//                                  memo[{x, y}] = 3; memo.at({x, y}); memo.contains({x, y})
//                                  (std::unordered_*'s interface, several times as fast)
//   #include "shared/hash.hpp"     std::unordered_set<std::pair<int, int>, shared::Hash>
//   #include "shared/search.hpp"   shared::distances(starts, neighbours).at(state)
//                                  shared::shortestDistance(starts, steps, isGoal), shortestPath
//   #include "shared/grid_search.hpp"
//                                  shared::distances(grid, grid.findAll('a'), canStep)[goal]
//                                  shared::shortestDistance(grid, start, goal, stepCost)

std::string answerFor(std::string_view puzzle) {
    (void)puzzle;
    return "Not solved yet";
}

std::string followUpFor(std::string_view puzzle) {
    (void)puzzle;
    return "Follow-up not solved yet";
}

}  // namespace sample_day
