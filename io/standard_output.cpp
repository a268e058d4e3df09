/*
 * Sends lines to standard output and keeps the first errno in firstFailure, which end() turns into
 * the exit status.
 */
#include "io/standard_output.hpp"

#include <unistd.h>

#include <cstring>

#include "io/standard_error.hpp"
#include "io/write_all.hpp"

namespace io {

void StandardOutput::writeLine(std::string text) {
    text.push_back('\n');
    writeWholeLine(text);
}

void StandardOutput::writeWholeLine(std::string_view line) {
    const int failure = writeAllDyingOnBrokenPipe(STDOUT_FILENO, line);
    // Later results, success or failure, leave the first errno standing; 0 means nothing was lost
    // yet.
    if (firstFailure == 0) {
        firstFailure = failure;
    }
}

int StandardOutput::end() {
    if (firstFailure == 0) {
        return 0;
    }
    std::string report = "tarnwick: write error: ";
    report.append(std::strerror(firstFailure)).push_back('\n');
    writeErrorLine(report);
    return 1;
}

}  // namespace io
