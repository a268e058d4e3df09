#pragma once

#include <string>
#include <string_view>

// Day sample_day's own code: its parsing, its helpers, its types, all in
// its namespace. The program runs its two functions on the day's puzzle
// input, sample_day/input.txt; its tests run them on the worked examples.
namespace sample_day {

std::string answerFor(std::string_view puzzle);
std::string followUpFor(std::string_view puzzle);

}  // namespace sample_day
