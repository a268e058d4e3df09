#pragma once

#include <string_view>

namespace io {

// Writes `line`, which ends in its line feed, to standard error. Standard
// error may be gone, even as a pipe without a reader: that ends nothing,
// for the exit status still tells.
void writeErrorLine(std::string_view line);

}  // namespace io
