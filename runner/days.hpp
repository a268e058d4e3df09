#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "day.hpp"
#include "runner/from_puzzle.hpp"

namespace days {

struct NamedDay {
    std::string_view name;
    const Day& day;
    // The day's own parts that work from a puzzle text, for running the
    // day on any input; a day with a Day type of its own has none.
    PuzzlePart answerFor = nullptr;
    PuzzlePart followUpFor = nullptr;
    // The day's puzzle input, which is empty until it is pasted in; none
    // for a day with a Day type of its own.
    const std::string_view* input = nullptr;
    // The line of days.txt that lists the day, which orders the days of
    // both lists below as days.txt does.
    std::size_t listedAt = 0;
};

// The day registry, in the order of days.txt: written by the build
// (build/generated/registry/days.cpp), with every day's library behind it.
extern const std::span<const NamedDay> registry;

// The days whose puzzle input is not in this build: the program has no
// solution for them, but their code can run on any input.
extern const std::span<const NamedDay> withoutInput;

}  // namespace days
