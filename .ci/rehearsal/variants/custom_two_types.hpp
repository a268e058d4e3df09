#pragma once

#include <string>
#include <string_view>

#include "day.hpp"

namespace custom {

std::string answerFor(std::string_view puzzle);
std::string followUpFor(std::string_view puzzle);

}  // namespace custom

// A day bound by a Day type of its own, in place of its two functions.
class Custom final : public Day {
public:
    std::string Answer() const override { return "own"; }
    std::string FollowUp() const override { return "type"; }
};

// A second Day type, which the build refuses: a day is one.
struct Other : public Day {};
