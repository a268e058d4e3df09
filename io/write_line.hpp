#pragma once

#include <string>
#include <string_view>

namespace io {

// Writes all of `bytes` to `fd`, continuing after interrupted and partial
// writes and waiting while a non-blocking descriptor is full. A reader that
// has gone away (EPIPE) ends the process by SIGPIPE, even if the signal was
// ignored or blocked. Any other failure drops the rest of `bytes`.
// Returns 0, or the errno of the failure.
int writeAll(int fd, std::string_view bytes);

// The program's standard output, a line at a time. A line that cannot be
// written does not stop the run, but it is remembered: output that never
// arrived must not end in success.
class StandardOutput {
public:
    // Writes `line` and a line feed in one write.
    void writeLine(std::string line);

    // The run's exit status: 0, or 1 after telling standard error why the
    // first lost line was lost.
    int finish() const;

private:
    int firstFailure = 0;
};

}  // namespace io
