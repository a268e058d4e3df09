// The stand-in day's examples, some of them wrong on purpose, each
// marked on its first line so that the test of the day tests finds it;
// and answers accepted, which its empty input cannot be held to.
#include <algorithm>
#include <string_view>

#include "unfinished/day_tests.hpp"
#include "unfinished/main.hpp"

namespace unfinished {

const check::Examples examples = {
    check::Example{"a wrong answer", answerFor, "a\nb\n", "3"},  // row: wrong, named
    {"a wrong answer in braces", answerFor, "a\n", "2"},         // row: wrong, braced
    check::Example{"an empty puzzle", answerFor, "", "0"},       // row: throws
    {"a right answer", answerFor, "a\n", "1"},
    check::Example{"a million calls deep", followUpFor, "1000000\n", "1000000"},
    // Parts that are not the day's two: lambdas, one that gives a number
    // and one that asks the day's code for a size of its own.
    {"a lambda in braces", [](std::string_view p) { return answerFor(p); }, "a\nb", "2"},
    check::Example{"the line feeds",  // row: a number
                   [](std::string_view p) { return std::ranges::count(p, '\n'); }, "a\nb\n", "2"},
    check::Example{"the first rows",  // row: a size of its own
                   [rows = 1U](std::string_view p) { return answerFor(p.substr(0, 2 * rows)); },
                   "a\nb\nc\n", "3"},
};  // row: the table's end

const check::Accepted acceptedAnswer = "2";
const check::Accepted acceptedFollowUp = "2";

}  // namespace unfinished
