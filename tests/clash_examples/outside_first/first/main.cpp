// A name of shared/'s, from its header: not this day's own, and read
// first of the three days.
#include "shared/point.hpp"

namespace first {

const void* directions() {
    return &shared::fourDirections;
}

}  // namespace first
