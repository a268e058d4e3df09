#include "answered/data_files.hpp"
#include "answered/day_tests.hpp"
#include "answered/main.hpp"

namespace answered {

const check::Examples examples = {};

// Not what the day gives: the day's test program must fail, and show both.
const check::Accepted acceptedAnswer = "wrong answer";
const check::Accepted acceptedFollowUp = std::nullopt;

}  // namespace answered
