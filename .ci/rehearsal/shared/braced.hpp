#pragma once

#include <initializer_list>

namespace shared {

// A call of manhattan with two braced lists takes this one over
// point.hpp's, wherever both are seen: a day that includes point.hpp alone
// must never see it.
constexpr int manhattan(std::initializer_list<int>, std::initializer_list<int>) {
    return -1;
}

}  // namespace shared
