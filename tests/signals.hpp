#pragma once

#include <signal.h>

namespace check {

// Blocks SIGPIPE in the calling thread; async-signal-safe, so a child may
// call it between fork and exec.
inline void blockSigpipe() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    sigprocmask(SIG_BLOCK, &brokenPipe, nullptr);
}

}  // namespace check
