#include "noexample/main.hpp"
#include "noexample/data_files.hpp"
#include "noexample/day_tests.hpp"

namespace noexample {

// Uses two examples, whose files the day does not have.
const check::Examples examples = {
    {"the example", answerFor, example, "5"},
    {"the second example", answerFor, example2, "5"},
};

const check::Accepted acceptedAnswer = std::nullopt;
const check::Accepted acceptedFollowUp = std::nullopt;

}  // namespace noexample
