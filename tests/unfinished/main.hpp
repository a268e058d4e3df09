#pragma once

#include <string>
#include <string_view>

// A stand-in day for the tests of the day tests themselves: its input not
// pasted in yet, and examples that fail.
namespace unfinished {

std::string answerFor(std::string_view puzzle);
std::string followUpFor(std::string_view puzzle);

}  // namespace unfinished
