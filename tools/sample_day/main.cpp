#include "sample_day/main.hpp"

// Not solved yet: work the day's problem here, in functions of its own
// declared in sample_day/main.hpp, so that sample_day/main_test.cpp can
// check them.

std::string Sample_day::Answer() const {
    return "Not solved yet";
}

std::string Sample_day::FollowUp() const {
    return "Follow-up not solved yet";
}
