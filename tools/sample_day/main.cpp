#include "sample_day/main.hpp"

namespace sample_day {

// Not solved yet: work the day's problem here, from a puzzle text such as
// the input the event gave, in sample_day/input.txt.

std::string answerFor(std::string_view puzzle) {
    (void)puzzle;
    return "Not solved yet";
}

std::string followUpFor(std::string_view puzzle) {
    (void)puzzle;
    return "Follow-up not solved yet";
}

}  // namespace sample_day
