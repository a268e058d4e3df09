#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace check {

// Whether a process whose status waitpid gave exited with status 0.
inline bool exitedWithZero(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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

// The program args[0], found on the PATH, started with `args`, each
// passed as it is: no shell reads them. Standard input is empty. What it
// prints is read once it is waited for, so that the test can work on
// while it runs.
class Started {
public:
    explicit Started(std::vector<std::string> args, Stack stack = {}) {
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Files, not pipes, so that neither can fill while the other is read.
        char outName[] = "/tmp/tarnwick-out-XXXXXX";
        char errName[] = "/tmp/tarnwick-err-XXXXXX";
        out_ = mkstemp(outName);
        err_ = mkstemp(errName);
        if (out_ < 0 || err_ < 0) return;
        unlink(outName);
        unlink(errName);
        child_ = fork();
        if (child_ == 0) {
            if (stack.limit != 0) {
                rlimit limits{};
                getrlimit(RLIMIT_STACK, &limits);
                limits.rlim_cur = std::min(stack.limit, limits.rlim_max);
                setrlimit(RLIMIT_STACK, &limits);
            }
            dup2(out_, STDOUT_FILENO);
            dup2(err_, STDERR_FILENO);
            dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started() { (void)waited(); }

    // What it printed, once it has ended; asked again, nothing.
    Output waited() {
        Output output;
        if (out_ >= 0 && err_ >= 0) {
            if (child_ > 0) waitpid(child_, &output.status, 0);
            output.printed = contentsOf(out_);
            output.errors = contentsOf(err_);
            output.succeeded = exitedWithZero(output.status);
        }
        for (int* fd : {&out_, &err_}) {
            if (*fd >= 0) close(*fd);
            *fd = -1;
        }
        return output;
    }

private:
    int out_ = -1;
    int err_ = -1;
    pid_t child_ = 0;
};

// Runs the program args[0] as Started does, and waits for it.
inline Output outputOf(std::vector<std::string> args, Stack stack = {}) {
    return Started(std::move(args), stack).waited();
}

}  // namespace check
