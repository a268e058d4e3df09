#pragma once

#include <string>
#include <string_view>

#include "day.hpp"

// Day sample_day's solution, as the day table knows it.
class Sample_day final : public Day {
public:
    std::string Answer() const override;
    std::string FollowUp() const override;
};

// The day's own code: its parsing, its helpers, its types. Each works from
// a puzzle input, so that the tests can give it the worked examples.
namespace sample_day {

std::string answerFor(std::string_view puzzle);
std::string followUpFor(std::string_view puzzle);

}  // namespace sample_day
