#pragma once

#include <string_view>
#include <vector>

namespace shared {

// The lines of a puzzle text, in order, each without its line end (a line
// feed, with or without a carriage return before it): views into `text`,
// which must outlive them. A final line feed gives no empty last line, a
// last line without one is kept, and an empty text has no lines.
std::vector<std::string_view> lines(std::string_view text);

// The groups of lines that blank lines separate (a blank line may hold a
// carriage return), each as its lines: views into `text`. Several blank
// lines in a row separate as one; there are no empty groups.
std::vector<std::vector<std::string_view>> blocks(std::string_view text);

}  // namespace shared
