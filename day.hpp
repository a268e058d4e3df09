#pragma once

#include <string>

// The contract of one day's solution: the day's answer and the answer to
// its follow-up. A day holds no state, so one value serves any number of
// calls; the answers are computed when asked for.
class Day {
public:
    virtual std::string Answer() const = 0;
    virtual std::string FollowUp() const = 0;

protected:
    // Days live in the day registry and are never deleted through a Day.
    constexpr Day() = default;
    Day(const Day&) = default;
    Day& operator=(const Day&) = default;
    ~Day() = default;
};
