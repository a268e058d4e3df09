#pragma once

#include <string>

#include "day.hpp"

// Day one's solution, as the day registry knows it.
class One final : public Day {
public:
    std::string Answer() const override;
    std::string FollowUp() const override;
};

// The day's own code. Day one needs no puzzle input.
namespace one {

std::string answer();
std::string followUp();

}  // namespace one
