// Runs the built tarnwick with exact argument vectors and compares what it
// prints byte for byte.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Stdout { Pipe, PipeWithoutReader, DevFull, Closed };

struct Started {
    std::vector<std::string> args;
    Stdout stdoutTo = Stdout::Pipe;
    bool sigpipeIgnoredAndBlocked = false;
};

struct Finished {
    std::string out;
    std::string err;
    int status = -1;
};

void drain(int fd, std::string& into, bool& open) {
    char buffer[65536];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
        into.append(buffer, static_cast<std::size_t>(got));
    } else {
        open = false;
    }
}

Finished run(const Started& how) {
    std::vector<char*> argv;
    for (const auto& arg : how.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    char* noEnvironment[] = {nullptr};

    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        if (how.sigpipeIgnoredAndBlocked) {
            signal(SIGPIPE, SIG_IGN);
            sigset_t brokenPipe;
            sigemptyset(&brokenPipe);
            sigaddset(&brokenPipe, SIGPIPE);
            sigprocmask(SIG_BLOCK, &brokenPipe, nullptr);
        }
        switch (how.stdoutTo) {
            case Stdout::Pipe: dup2(out[1], STDOUT_FILENO); break;
            case Stdout::PipeWithoutReader:
                dup2(out[1], STDOUT_FILENO);
                close(out[0]);
                break;
            case Stdout::DevFull: dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); break;
            case Stdout::Closed: close(STDOUT_FILENO); break;
        }
        dup2(err[1], STDERR_FILENO);
        closefrom(STDERR_FILENO + 1);
        execve(TARNWICK_EXECUTABLE, argv.data(), noEnvironment);
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    if (how.stdoutTo == Stdout::PipeWithoutReader) close(out[0]);

    Finished finished;
    bool outOpen = how.stdoutTo != Stdout::PipeWithoutReader;
    bool errOpen = true;
    while (outOpen || errOpen) {
        pollfd ends[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}};
        poll(ends, 2, -1);
        if (ends[0].revents != 0) drain(out[0], finished.out, outOpen);
        if (ends[1].revents != 0) drain(err[0], finished.err, errOpen);
    }
    if (how.stdoutTo != Stdout::PipeWithoutReader) close(out[0]);
    close(err[0]);
    waitpid(child, &finished.status, 0);
    return finished;
}

std::string usage(const std::string& programName) {
    return "To execute marrowfen's solutions for Tarnwick execute the command with the day as a "
           "flag\n"
           "\n" +
           programName +
           " [--one|--two|--three]\n"
           "\n"
           "If there is no solution for the flagged day this text will be printed.\n";
}

std::string noSolution(const std::string& quotedName) {
    return quotedName + " does not have a solution.\n" + usage("tarnwick");
}

const std::string unreadable = "Unable to read day from flag\n" + usage("tarnwick");
const std::string dayOne = "The solution for \"one\" is:\nHello\nWorld!\n";

struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string out;
};

TEST(Command, PrintsExactlyWhatEachInputCallsFor) {
    const std::string longName(120000, 'n');
    const std::string longProgram(100000, 'p');
    const Case cases[] = {
        {"no user argument", {"tarnwick"}, usage("tarnwick")},
        {"two user arguments", {"tarnwick", "--one", "--one"}, usage("tarnwick")},
        {"day one", {"tarnwick", "--one"}, dayOne},
        {"text before the separator", {"tarnwick", "x--one"}, dayOne},
        {"name in capitals", {"tarnwick", "--ONE"}, noSolution("\"ONE\"")},
        {"separator alone", {"tarnwick", "--"}, noSolution("\"\"")},
        {"three dashes", {"tarnwick", "---one"}, noSolution("\"-one\"")},
        {"day offered without a solution", {"tarnwick", "--two"}, noSolution("\"two\"")},
        {"no separator", {"tarnwick", "one"}, unreadable},
        {"empty flag", {"tarnwick", ""}, unreadable},
        {"second separator", {"tarnwick", "--one--"}, unreadable},
        {"four dashes", {"tarnwick", "----"}, unreadable},
        {"replacement character", {"tarnwick", "--\xef\xbf\xbd"}, noSolution("\"\xef\xbf\xbd\"")},
        {"emoji joined by ZWJ",
         {"tarnwick", "--\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9"},
         noSolution("\"\xf0\x9f\x91\xa8\\u200d\xf0\x9f\x91\xa9\"")},
        {"DEL", {"tarnwick", "--\x7f"}, noSolution("\"\\u007f\"")},
        {"tab between letters", {"tarnwick", "--o\tne"}, noSolution("\"o\\tne\"")},
        {"byte FF", {"tarnwick", "--\xff"}, noSolution("\"\\xff\"")},
        {"accented letter",
         {"tarnwick", "--\xc3\xa9t\xc3\xa9"},
         noSolution("\"\xc3\xa9t\xc3\xa9\"")},
        {"quote and backslash", {"tarnwick", "--\"one\\"}, noSolution("\"\\\"one\\\\\"")},
        {"long day name", {"tarnwick", "--" + longName}, noSolution("\"" + longName + "\"")},
        {"program started by path", {"./solver"}, usage("./solver")},
        {"program name shown unchanged",
         {"./my \"solver\"\t\x01\xff", "a", "b"},
         usage("./my \"solver\"\t\x01\xff")},
        {"long program name", {longProgram}, usage(longProgram)},
        {"empty program name", {""}, usage("")},
        {"no argument zero at all", {}, usage("")},
    };
    for (const auto& c : cases) {
        const Finished finished = run({c.args});
        EXPECT_TRUE(finished.out == c.out) << c.what << ": printed\n"
                                           << finished.out.substr(0, 400);
        EXPECT_EQ(finished.err, "") << c.what;
        EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0) << c.what;
    }
}

TEST(Command, DiesBySigpipeWhenItsReaderIsGone) {
    for (const bool ignoredAndBlocked : {false, true}) {
        const Finished finished =
            run({{"tarnwick", "--one"}, Stdout::PipeWithoutReader, ignoredAndBlocked});
        EXPECT_TRUE(WIFSIGNALED(finished.status) && WTERMSIG(finished.status) == SIGPIPE)
            << "ignored and blocked: " << ignoredAndBlocked;
        EXPECT_EQ(finished.err, "");
    }
}

TEST(Command, EndsWellWhenStandardOutputFails) {
    for (const Stdout failing : {Stdout::DevFull, Stdout::Closed}) {
        const Finished finished = run({{"tarnwick", "--one"}, failing});
        EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0);
        EXPECT_EQ(finished.err, "");
    }
}

}  // namespace
