#pragma once

#include <string_view>

namespace io {

// Both write all of `bytes` to `fd`, continuing after interrupted and
// partial writes and waiting while a non-blocking descriptor is full, and
// return 0 or the errno of the failure that dropped the rest of `bytes`.
// They differ in what a reader that has gone away (EPIPE) does:

// ...it ends the process by SIGPIPE, even if the signal was ignored or
// blocked, as a pipeline expects of standard output.
int writeAllDyingOnBrokenPipe(int fd, std::string_view bytes);

// ...it is reported as EPIPE like any other failure.
int writeAllReportingBrokenPipe(int fd, std::string_view bytes);

}  // namespace io
