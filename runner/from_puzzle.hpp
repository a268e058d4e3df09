#pragma once

#include <string>
#include <string_view>

#include "day.hpp"

// A day whose code works from a puzzle text: its answer and its follow-up
// answer are its two functions given the day's puzzle input. The day table
// holds one constant of it for each such day, so a day needs no type of
// its own.
template <std::string (*answerFor)(std::string_view), std::string (*followUpFor)(std::string_view),
          const std::string_view& puzzle>
class FromPuzzle final : public Day {
public:
    std::string Answer() const override { return answerFor(puzzle); }
    std::string FollowUp() const override { return followUpFor(puzzle); }
};
