/*
 * Doubles an int; the result must fit in an int.
 */
#include "shared/twice.hpp"

namespace shared {

int twice(int value) {
    return 2 * value;
}

}  // namespace shared
