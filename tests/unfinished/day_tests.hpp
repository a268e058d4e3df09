#pragma once

// What the stand-in day's main_test.cpp gives the day tests, declared as
// the build declares a day's (NAME/day_tests.hpp), so that they can reach it.
#include "tests/day_checks.hpp"

namespace unfinished {

extern const check::Examples examples;
extern const check::Accepted acceptedAnswer;
extern const check::Accepted acceptedFollowUp;

}  // namespace unfinished
