#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace check {

struct Output {
    std::string printed;     // standard output
    std::string errors;      // standard error
    bool succeeded = false;  // exited with status 0
    int status = -1;         // as waitpid gives it
};

// All that the file open as `fd` holds, from its start.
inline std::string contentsOf(int fd) {
    std::string bytes;
    char buffer[65536];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t got = 0; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// How large a stack the program run is given, where a test asks: the
// limit on its main thread's stack (RLIMIT_STACK) as a shell's
// `ulimit -s` sets it.
struct Stack {
    rlim_t limit = 0;  // 0: the limit this process has
};

// Runs the program args[0], found on the PATH, with `args`, each passed as
// it is: no shell reads them. Standard input is empty.
inline Output outputOf(std::vector<std::string> args, Stack stack = {}) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Files, not pipes, so that neither can fill while the other is read.
    char outName[] = "/tmp/tarnwick-out-XXXXXX";
    char errName[] = "/tmp/tarnwick-err-XXXXXX";
    const int out = mkstemp(outName);
    const int err = mkstemp(errName);
    if (out < 0 || err < 0) return {};
    unlink(outName);
    unlink(errName);
    const pid_t child = fork();
    if (child == 0) {
        if (stack.limit != 0) {
            rlimit limits{};
            getrlimit(RLIMIT_STACK, &limits);
            limits.rlim_cur = std::min(stack.limit, limits.rlim_max);
            setrlimit(RLIMIT_STACK, &limits);
        }
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Output output;
    waitpid(child, &output.status, 0);
    output.printed = contentsOf(out);
    output.errors = contentsOf(err);
    close(out);
    close(err);
    output.succeeded = WIFEXITED(output.status) && WEXITSTATUS(output.status) == 0;
    return output;
}

}  // namespace check
