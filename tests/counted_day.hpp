#pragma once

// A stand-in day that counts its parts' calls on its puzzle input: each
// appends a line, "answer" or "follow-up", to the file that the variable
// TARNWICK_COUNTED_CALLS names, where it is set; and the first of them
// crashes where TARNWICK_COUNTED_CRASH names a file, which it makes. Built
// into the day's test program and into the program that prints it.

#include <string>
#include <string_view>

namespace counted {

// The line feeds and the bytes of a puzzle.
std::string answerFor(std::string_view puzzle);
std::string followUpFor(std::string_view puzzle);

extern const std::string_view input;

}  // namespace counted
