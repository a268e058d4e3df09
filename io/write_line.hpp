#pragma once

#include <string>
#include <string_view>

namespace io {

// Writes all of `bytes` to `fd`, continuing after interrupted and partial
// writes and waiting while a non-blocking descriptor is full. A reader that
// has gone away (EPIPE) ends the process by SIGPIPE, even if the signal was
// ignored or blocked. Any other failure drops the rest of `bytes`.
void writeAll(int fd, std::string_view bytes);

// Writes `line` and a line feed to standard output in one write.
void writeLine(std::string line);

}  // namespace io
