#pragma once

// A puzzle text taken apart the way most puzzles are written: a line at a
// time, in blocks that blank lines separate, or a column at a time:
//   for (std::string_view line : shared::lines(puzzle)) ...
//   const auto blocks = shared::blocks(puzzle);  // blocks[0]: the first block's lines
// Each takes care of CR LF line ends, a missing final line feed, blank
// lines at the end and a UTF-8 byte-order mark at the start.

#include <string>
#include <string_view>
#include <vector>

namespace shared {

// A puzzle text as the helpers read it: without a UTF-8 byte-order mark at
// its start, which some editors save, and without the blank lines at its
// end, which copying from a browser often leaves; the last line keeps its
// line end. A view into `text`.
std::string_view trimmed(std::string_view text);

// The lines of a puzzle text, in order, each without its line end (a line
// feed, with or without a carriage return before it): views into `text`,
// which must outlive them. A final line feed gives no empty last line, a
// last line without one is kept, blank lines at the end and a byte-order
// mark are dropped, and an empty text has no lines. A blank line in the
// middle stays, as an empty line.
std::vector<std::string_view> lines(std::string_view text);

// The groups of lines that blank lines separate (a blank line may hold a
// carriage return), each as its lines: views into `text`. Several blank
// lines in a row separate as one; there are no empty groups.
std::vector<std::vector<std::string_view>> blocks(std::string_view text);

// The columns of a puzzle text, left to right, each read top to bottom,
// a line shorter than the longest taken as padded with spaces: a drawing
// of stacks is read a stack at a time. As many columns as the longest line
// has characters, each as long as the text has lines.
std::vector<std::string> columns(std::string_view text);

}  // namespace shared
