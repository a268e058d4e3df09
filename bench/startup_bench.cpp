// Start-up cost of `tarnwick --one` against a static C program that prints
// the same three lines: both are spawned in alternating blocks, so that
// whatever else the machine does falls on both alike, and the median of
// the per-block ratios is printed.
//
// Usage: startup_bench [blocks [spawns-per-block]]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double secondsToSpawn(const char* path, const char* flag, int spawns,
                      const posix_spawn_file_actions_t* actions) {
    char* argv[] = {const_cast<char*>(path), const_cast<char*>(flag), nullptr};
    char* noEnvironment[] = {nullptr};
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < spawns; ++i) {
        pid_t child = 0;
        if (posix_spawn(&child, path, actions, nullptr, argv, noEnvironment) != 0) {
            std::perror(path);
            std::exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int blocks = argc > 1 ? std::atoi(argv[1]) : 20;
    const int spawns = argc > 2 ? std::atoi(argv[2]) : 300;

    posix_spawn_file_actions_t toDevNull;
    posix_spawn_file_actions_init(&toDevNull);
    posix_spawn_file_actions_addopen(&toDevNull, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<double> ratios;
    std::vector<double> tarnwickTimes;
    std::vector<double> yardstickTimes;
    for (int block = 0; block < blocks; ++block) {
        const double yardstick = secondsToSpawn(YARDSTICK_EXECUTABLE, "--one", spawns, &toDevNull);
        const double tarnwick = secondsToSpawn(TARNWICK_EXECUTABLE, "--one", spawns, &toDevNull);
        ratios.push_back(tarnwick / yardstick);
        tarnwickTimes.push_back(tarnwick / spawns);
        yardstickTimes.push_back(yardstick / spawns);
    }
    std::printf("blocks of %d spawns: %d\n", spawns, blocks);
    std::printf("median per spawn: tarnwick %.1f us, yardstick %.1f us\n",
                median(tarnwickTimes) * 1e6, median(yardstickTimes) * 1e6);
    std::printf("median ratio tarnwick/yardstick: %.3f\n", median(ratios));
    posix_spawn_file_actions_destroy(&toDevNull);
    return 0;
}
