#pragma once

#include <string>
#include <string_view>

namespace io {

// The program's standard output, a line at a time, each line in one
// write. A line that cannot be written does not stop the run, but it is
// remembered: output that never arrived must not end in success.
class StandardOutput {
public:
    // Writes `text` and a line feed.
    void writeLine(std::string text);

    // Writes `line`, which ends in its line feed already.
    void writeWholeLine(std::string_view line);

    // Ends the output, and with it the run: gives the exit status, 0, or 1
    // after telling standard error why the first lost line was lost.
    [[nodiscard]] int end();

private:
    int firstFailure = 0;
};

}  // namespace io
