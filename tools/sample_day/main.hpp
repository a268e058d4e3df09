#pragma once

#include <string>

#include "day.hpp"

// Day sample_day's solution.
class Sample_day final : public Day {
public:
    std::string Answer() const override;
    std::string FollowUp() const override;
};
