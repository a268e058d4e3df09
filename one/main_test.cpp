// Day one's worked examples and the answers the event accepted, which the
// day tests check:
//   cmake --build build && ./build/tests/day_one_tests
#include "one/main.hpp"
#include "one/day_tests.hpp"

namespace one {

// Day one needs no puzzle text: its examples are its two parts.
const check::Examples examples = {
    {"the greeting", answer, "Hello"},
    {"whom it greets", followUp, "World!"},
};

const check::Accepted acceptedAnswer = "Hello";
const check::Accepted acceptedFollowUp = "World!";

}  // namespace one
