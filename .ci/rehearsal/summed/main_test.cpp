#include "summed/main.hpp"
#include "summed/data_files.hpp"
#include "summed/day_tests.hpp"

namespace summed {

const check::Examples examples = {
    {"the example", answerFor, example, "2"},
    {"the follow-up's example", followUpFor, example, "30"},
};

const check::Accepted acceptedAnswer = "3";
const check::Accepted acceptedFollowUp = "6";

}  // namespace summed
