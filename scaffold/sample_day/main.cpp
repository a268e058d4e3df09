#include "sample_day/main.hpp"

namespace sample_day {

// Not solved yet: work the day's problem here, from a puzzle text such as
// the input the event gave, in sample_day/input.txt.
//
// What most days need is in shared/ (namespace shared): reading lines,
// numbers and grids, points, sets and maps in one flat array, searches,
// intervals, number theory, memoised recursion, cycles, MD5 and work over
// every core. The README's "Code that days share" lists each helper with
// its header; each header opens with what it offers and an example.

std::string answerFor(std::string_view puzzle) {
    (void)puzzle;
    return "Not solved yet";
}

std::string followUpFor(std::string_view puzzle) {
    (void)puzzle;
    return "Follow-up not solved yet";
}

}  // namespace sample_day
