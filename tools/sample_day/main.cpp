#include "sample_day/main.hpp"

namespace sample_day {

// Not solved yet: work the day's problem here, from a puzzle text such as
// the input the event gave, in sample_day/input.txt.
//
// What most days need to read a puzzle is in shared/ (namespace shared),
// CR LF line ends and a missing final line feed taken care of:
//   #include "shared/lines.hpp"    for (std::string_view line : shared::lines(puzzle))
//                                  shared::blocks(puzzle): the groups blank lines separate
//   #include "shared/ints.hpp"     shared::ints<long long>("move 3 from -1 to 2"): 3, -1, 2
//   #include "shared/grid.hpp"     const shared::Grid grid(puzzle); grid.at(point),
//                                  grid.neighbours(point), grid.find('S')
//   #include "shared/shortest_path.hpp"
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
