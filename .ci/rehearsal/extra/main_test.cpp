#include "extra/main.hpp"
#include "extra/data_files.hpp"
#include "extra/day_tests.hpp"

namespace extra {

// example2 is a file added after the build was configured.
const check::Examples examples = {
    {"the second example", answerFor, example2, "Not solved yet"},
};

const check::Accepted acceptedAnswer = std::nullopt;
const check::Accepted acceptedFollowUp = std::nullopt;

}  // namespace extra
