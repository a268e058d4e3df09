#pragma once

#include <string>
#include <string_view>

#include "day.hpp"

// A part computed from a puzzle text: a day's answerFor or followUpFor.
using PuzzlePart = std::string (*)(std::string_view puzzle);

// A day whose code works from a puzzle text: its answer and its follow-up
// answer are its two parts given the day's puzzle input. The day registry
// holds one constant of it for each such day, so a day needs no type of
// its own.
template <PuzzlePart answerFor, PuzzlePart followUpFor, const std::string_view& puzzle>
class DayFromPuzzle final : public Day {
public:
    std::string Answer() const override { return answerFor(puzzle); }
    std::string FollowUp() const override { return followUpFor(puzzle); }
};
