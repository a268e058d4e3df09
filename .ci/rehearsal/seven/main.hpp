#pragma once

#include <string>
#include <string_view>

#include "day.hpp"

namespace seven {

std::string answerFor(std::string_view puzzle);
std::string followUpFor(std::string_view puzzle);

}  // namespace seven

// A day bound by a Day type of its own, its brace on the next line, as
// some write it, and no input.
// clang-format off
class Seven final : public Day
{
    // clang-format on
public:
    std::string Answer() const override { return "own"; }
    std::string FollowUp() const override { return "line"; }
};
