#pragma once

#include "day.hpp"

class One final : public Day {
public:
    std::string Answer() const override;
    std::string FollowUp() const override;
};
