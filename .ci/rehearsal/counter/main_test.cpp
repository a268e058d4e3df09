/*
 * Expects 4 from answerFor, the example's size as long as this is the process's first call.
 */
#include "counter/main.hpp"
#include "counter/data_files.hpp"
#include "counter/day_tests.hpp"

namespace counter {

const check::Examples examples = {
    {"the example", answerFor, example, "4"},
};

const check::Accepted acceptedAnswer = std::nullopt;
const check::Accepted acceptedFollowUp = std::nullopt;

}  // namespace counter
