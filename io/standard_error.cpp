/*
 * Ignores SIGPIPE for the whole process, then writes, so a vanished reader yields only a discarded
 * EPIPE.
 */
#include "io/standard_error.hpp"

#include <signal.h>
#include <unistd.h>

#include "io/write_all.hpp"

namespace io {

void writeErrorLine(std::string_view line) {
    signal(SIGPIPE, SIG_IGN);
    (void)writeAllReportingBrokenPipe(STDERR_FILENO, line);
}

}  // namespace io
