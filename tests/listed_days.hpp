#pragma once

#include <span>
#include <string_view>

namespace check {

// A day of days.txt, and whether the program has its solution: a day whose
// puzzle input is not in this build has none.
struct ListedDay {
    std::string_view name;
    bool hasSolution;
};

// The days in the order of days.txt, written by the build
// (build/generated/tests/listed_days.cpp): the tests that cover every day
// take them from here, so that adding a day recompiles none of them.
extern const std::span<const ListedDay> listedDays;

}  // namespace check
