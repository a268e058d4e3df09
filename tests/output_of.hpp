#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace check {

struct Output {
    std::string printed;     // standard output
    bool succeeded = false;  // exited with status 0
};

// Runs the program args[0], found on the PATH, with `args`, each passed as
// it is: no shell reads them. Standard error is left as it is.
inline Output outputOf(std::vector<std::string> args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Output output;
    char buffer[65536];
    for (ssize_t got = 0; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        output.printed.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = -1;
    waitpid(child, &status, 0);
    output.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return output;
}

}  // namespace check
