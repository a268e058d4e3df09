#include "sample_day/main.hpp"

#include "sample_day/data_files.hpp"  // sample_day::input, sample_day::example, ...

namespace sample_day {

// Not solved yet: work the day's problem here, from the puzzle input that
// the event gave, in sample_day/input.txt.

std::string answerFor(std::string_view puzzle) {
    (void)puzzle;
    return "Not solved yet";
}

std::string followUpFor(std::string_view puzzle) {
    (void)puzzle;
    return "Follow-up not solved yet";
}

}  // namespace sample_day

std::string Sample_day::Answer() const {
    return sample_day::answerFor(sample_day::input);
}

std::string Sample_day::FollowUp() const {
    return sample_day::followUpFor(sample_day::input);
}
