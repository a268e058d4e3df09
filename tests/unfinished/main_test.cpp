// The stand-in day's examples, some of them wrong on purpose, each
// marked so that the test of the day tests finds its line; and answers
// accepted, which its empty input cannot be held to.
#include "unfinished/main.hpp"
#include "unfinished/day_tests.hpp"

namespace unfinished {

const check::Examples examples = {
    check::Example{"a wrong answer", answerFor, "a\nb\n", "3"},  // row: wrong, named
    {"a wrong answer in braces", answerFor, "a\n", "2"},         // row: wrong, braced
    check::Example{"an empty puzzle", answerFor, "", "0"},       // row: throws
    {"a right answer", answerFor, "a\n", "1"},
    check::Example{"a million calls deep", followUpFor, "1000000\n", "1000000"},
};  // row: the table's end

const check::Accepted acceptedAnswer = "2";
const check::Accepted acceptedFollowUp = "2";

}  // namespace unfinished
