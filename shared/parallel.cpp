#include "shared/parallel.hpp"

#include <sched.h>

#include <thread>

namespace shared::detail {

unsigned workerCount(int affinityCores, unsigned hardwareThreads) {
    if (affinityCores > 0) return static_cast<unsigned>(affinityCores);
    if (hardwareThreads > 0) return hardwareThreads;
    return 1;
}

unsigned usableCores() {
    // A machine of more cores than a cpu_set_t holds fails the call, and
    // falls back to the standard library's count.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int affinityCores =
        sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
    return workerCount(affinityCores, std::thread::hardware_concurrency());
}

}  // namespace shared::detail
