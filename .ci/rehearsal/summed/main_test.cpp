#include "summed/main.hpp"
#include "summed/data_files.hpp"
#include "summed/day_tests.hpp"

namespace summed {

const check::Examples examples = {
    {"the example", answerFor, example, "2"},
    {"the follow-up's example", followUpFor, example, "30"},
    // An empty puzzle is a puzzle like any other, not none.
    {"an empty puzzle", answerFor, "", "0"},
    {"an empty puzzle's follow-up", followUpFor, "", "0"},
};

const check::Accepted acceptedAnswer = "3";
const check::Accepted acceptedFollowUp = "6";

}  // namespace summed
