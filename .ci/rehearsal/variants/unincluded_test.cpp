// Day unincluded's examples, worked out with std::map without including
// <map>: they build where the day tests are compiled with a precompiled
// header that holds it, and without it they must not.
#include "unincluded/day_tests.hpp"
#include "unincluded/main.hpp"

namespace unincluded {

namespace {
// Each letter of the example and how many times it is there.
const std::map<char, int> letters = {{'a', 2}, {'b', 1}, {'c', 1}};
}  // namespace

const check::Examples examples = {
    check::Example{"three letters", answerFor, "abca", std::to_string(letters.size())},
};

const check::Accepted acceptedAnswer = std::nullopt;
const check::Accepted acceptedFollowUp = std::nullopt;

}  // namespace unincluded
