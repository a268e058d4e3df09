// Day sample_day's worked examples and the answers the event accepted,
// which the day tests check:
//   cmake --build build && ./build/tests/day_sample_day_tests
#include "sample_day/main.hpp"
#include "sample_day/data_files.hpp"  // sample_day::example, sample_day::example2, ...
#include "sample_day/day_tests.hpp"

namespace sample_day {

// Each worked example of the problem: the part, the example's text (in a
// file beside the input, sample_day/example.txt or example2.txt, ...) and
// what the problem says the part gives for it. The part may be any
// callable of the text that gives a std::string or a number, as for an
// example that asks for another size than the input does. Each row is
// run as written and, where its text ends in a line feed, again without
// it. A row that fails is told at its own line, written as
// check::Example{...}.
const check::Examples examples = {
    // check::Example{"the example", answerFor, example, "5"},
    // check::Example{"the follow-up's example", followUpFor, example, "12"},
    // check::Example{"the example, row 10",
    //                [](std::string_view p) { return answerAt(p, 10); }, example, "26"},
};

// The answers the event accepted, once known, so that no later change to
// the day loses them: = "..." in place of std::nullopt.
const check::Accepted acceptedAnswer = std::nullopt;
const check::Accepted acceptedFollowUp = std::nullopt;

}  // namespace sample_day
