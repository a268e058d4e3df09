/*
 * Expects 2 line feeds in the example from answerFor, and sets no accepted answer to either part.
 */
#include "cached/main.hpp"
#include "cached/data_files.hpp"
#include "cached/day_tests.hpp"

namespace cached {

const check::Examples examples = {
    {"the example", answerFor, example, "2"},
};

const check::Accepted acceptedAnswer = std::nullopt;
const check::Accepted acceptedFollowUp = std::nullopt;

}  // namespace cached
