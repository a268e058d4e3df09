#include "summed/data_files.hpp"
#include "summed/day_tests.hpp"
#include "summed/main.hpp"

namespace summed {

// The follow-up throws on this example: its row must fail, naming why.
const check::Examples examples = {
    {"a line that is not a number", followUpFor, "Q 1\n", "0"},
};

const check::Accepted acceptedAnswer = std::nullopt;
const check::Accepted acceptedFollowUp = std::nullopt;

}  // namespace summed
