// Runs the built tarnwick with exact argument vectors and compares what it
// prints byte for byte.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/listed_days.hpp"
#include "tests/output_of.hpp"
#include "tests/signals.hpp"

namespace {

// Packets is a pipe that keeps each write apart; PipeWithoutReader loses its read end before the
// child starts; DevFull fails every write for want of space; SmallFile is a temporary file that
// may not grow past `smallFileLimit`.
enum class Stdout { Pipe, Packets, PipeWithoutReader, DevFull, Closed, SmallFile };
enum class Stderr { Pipe, DevFull, PipeWithoutReader };

// What a file on standard output may grow to with Stdout::SmallFile.
constexpr rlim_t smallFileLimit = 30;

// The tests fill this by position, so the order of the fields counts. `args` starts with the
// program's name and may be empty.
struct Started {
    std::vector<std::string> args;
    Stdout stdoutTo = Stdout::Pipe;
    bool sigpipeIgnoredAndBlocked = false;
    Stderr stderrTo = Stderr::Pipe;
};

// `status` is what waitpid gives, to be taken apart with WIFEXITED and its like; it stays -1 where
// nothing was run.
struct Finished {
    std::string out;
    std::vector<std::string> outReads;  // each read of standard output
    std::string err;
    int status = -1;
};

// Reads once per call, so that `reads` keeps the pieces as they came. Nothing read means that all
// write ends are closed, or an error; either way `open` turns false and `run` stops polling this
// end.
void drain(int fd, std::string& into, std::vector<std::string>* reads, bool& open) {
    char buffer[65536];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
        into.append(buffer, static_cast<std::size_t>(got));
        if (reads != nullptr) reads->emplace_back(buffer, static_cast<std::size_t>(got));
    } else {
        open = false;
    }
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void execTarnwick(const Started& how, char** argv, int out, int err, int file) {
    // With an empty environment, no variable of the caller's can change what is printed.
    char* noEnvironment[] = {nullptr};
    if (how.sigpipeIgnoredAndBlocked) {
        // An ignored signal and a blocked one both stay so across execve, so tarnwick starts in
        // this state.
        signal(SIGPIPE, SIG_IGN);
        check::blockSigpipe();
    }
    switch (how.stdoutTo) {
        case Stdout::Pipe:
        case Stdout::Packets:
        case Stdout::PipeWithoutReader: dup2(out, STDOUT_FILENO); break;
        case Stdout::DevFull: dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); break;
        case Stdout::Closed: close(STDOUT_FILENO); break;
        case Stdout::SmallFile: {
            dup2(file, STDOUT_FILENO);
            // A write past the limit then fails with EFBIG instead of
            // killing the process.
            signal(SIGXFSZ, SIG_IGN);
            // The limit survives execve, and a write that crosses it is cut short at 30 bytes
            // before the next one fails.
            const rlimit limit{smallFileLimit, smallFileLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            break;
        }
    }
    // A pipe without reader needs nothing special here: the parent has already closed its read
    // end.
    dup2(how.stderrTo == Stderr::DevFull ? open("/dev/full", O_WRONLY) : err, STDERR_FILENO);
    // Comes after the dup2 calls, which need the originals. It leaves tarnwick no stray pipe ends.
    closefrom(STDERR_FILENO + 1);
    execve(TARNWICK_EXECUTABLE, argv, noEnvironment);
    // Reached only where execve fails. _exit skips the exit handlers and the stdio buffers copied
    // from the test process, and no test expects 127.
    _exit(127);
}

// Starts tarnwick as `how` says, collects what it prints until both pipes are closed, and only
// then waits for it.
Finished run(const Started& how) {
    std::vector<char*> argv;
    // Built before the fork, since allocating memory in the child is not async-signal-safe. The
    // pointers lead into `how.args`, which outlives the call.
    for (const auto& arg : how.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int out[2];
    int err[2];
    if (pipe2(out, how.stdoutTo == Stdout::Packets ? O_DIRECT : 0) != 0 || pipe(err) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    // The reader must be gone before the child can write, or its first
    // write could still find one.
    const bool outRead = how.stdoutTo != Stdout::PipeWithoutReader;
    if (!outRead) close(out[0]);
    const bool errRead = how.stderrTo != Stderr::PipeWithoutReader;
    if (!errRead) close(err[0]);
    char fileTemplate[] = "/tmp/tarnwick-stdout-XXXXXX";
    const int file = how.stdoutTo == Stdout::SmallFile ? mkstemp(fileTemplate) : -1;
    // The file lives on through its descriptor and is gone once that is closed, even if the test
    // dies first.
    if (file >= 0) unlink(fileTemplate);

    const pid_t child = fork();
    if (child == 0) execTarnwick(how, argv.data(), out[1], err[1], file);
    // The parent must give up its write ends, or the pipes would never come to an end and the loop
    // below would wait for ever.
    close(out[1]);
    close(err[1]);

    Finished finished;
    bool outOpen = outRead;
    bool errOpen = errRead;
    // Both pipes are emptied in turn while the child runs. Waiting for the child first could hang:
    // a name of 120000 characters does not fit in a pipe's usual 64 KiB, so its write would block.
    while (outOpen || errOpen) {
        // poll skips a negative descriptor and reports nothing for it, so an end that is finished
        // drops out.
        pollfd ends[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}};
        poll(ends, 2, -1);
        // Any event counts, not just POLLIN: a hangup without data must reach `drain` too, whose
        // empty read ends the loop.
        if (ends[0].revents != 0) drain(out[0], finished.out, &finished.outReads, outOpen);
        if (ends[1].revents != 0) drain(err[0], finished.err, nullptr, errOpen);
    }
    if (outRead) close(out[0]);
    if (errRead) close(err[0]);
    waitpid(child, &finished.status, 0);
    if (file >= 0) {
        // The pipe brought nothing in this case, because standard output was the file.
        finished.out = check::contentsOf(file);
        close(file);
    }
    return finished;
}

// The exit code means something only after a normal exit, so a process killed by a signal never
// matches.
bool exitedWith(int status, int code) {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// TARNWICK_OFFERED_FLAGS must be a string literal, as it is joined to its neighbours while
// compiling. The text thus follows the days offered in the build.
std::string usage(const std::string& programName) {
    return "To execute marrowfen's solutions for Tarnwick execute the command with the day as a "
           "flag\n"
           "\n" +
           programName + " " TARNWICK_OFFERED_FLAGS "\n" +
           "\n"
           "If there is no solution for the flagged day this text will be printed.\n";
}

// The usage text word for word, as users and their scripts know it.
TEST(Command, PrintsTheUsageTextAsItReads) {
    // Spelled out in full, because a comparison with `usage` would follow any change to the
    // offered flags.
    const Finished finished = run({{"./solver"}});
    EXPECT_EQ(finished.out,
              "To execute marrowfen's solutions for Tarnwick execute the command with the day as "
              "a flag\n"
              "\n"
              "./solver [--one|--two|--three]\n"
              "\n"
              "If there is no solution for the flagged day this text will be printed.\n");
    EXPECT_TRUE(exitedWith(finished.status, 0));
}

// Takes the name with its quotes and escapes already in place, so each case shows exactly what it
// expects.
std::string noSolution(const std::string& quotedName) {
    return quotedName + " does not have a solution.\n" + usage("tarnwick");
}

const std::string unreadable = "Unable to read day from flag\n" + usage("tarnwick");

// A name that is not listed counts like a listed day without a solution: both call for the same
// line.
bool hasSolution(std::string_view name) {
    for (const auto& day : check::listedDays) {
        if (day.name == name) return day.hasSolution;
    }
    return false;
}

std::string heading(std::string_view name) {
    return "The solution for \"" + std::string(name) + "\" is:\n";
}

// Whether `--NAME` printed what a name that a user may add as a day calls
// for: the day's heading and two answer lines once it is a day (the day's
// own tests hold the answers to its code), the no-solution line until then.
bool printedFor(std::string_view name, const std::string& printed) {
    if (!hasSolution(name)) {
        std::string quotedName = "\"";
        // The name is quoted without escaping, so this suits only names that are printed as they
        // are, such as "onex".
        quotedName.append(name).append("\"");
        return printed == noSolution(quotedName);
    }
    const std::size_t answers = heading(name).size();
    // The heading is checked first, so that the count can start behind it without running past the
    // end. Two newlines with one of them last make exactly two lines.
    return printed.starts_with(heading(name)) && printed.ends_with('\n') &&
           std::count(printed.begin() + static_cast<std::ptrdiff_t>(answers), printed.end(),
                      '\n') == 2;
}

// A `day` that is not empty takes the place of `out`, which is then not looked at.
struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string out;       // what it prints, exactly
    const char* day = "";  // or: what `--day` calls for, by printedFor
};

TEST(Command, PrintsExactlyWhatEachInputCallsFor) {
    // More than a pipe usually holds, yet below the 128 KiB that Linux allows a single argument.
    // The case keeps a bare pointer to its text, so the string must outlive `cases`.
    const std::string longName(120000, 'n');
    const std::string longProgram(100000, 'p');
    const Case cases[] = {
        {"no user argument", {"tarnwick"}, usage("tarnwick")},
        {"two user arguments", {"tarnwick", "--one", "--one"}, usage("tarnwick")},
        {"day one", {"tarnwick", "--one"}, "", "one"},
        {"text before the separator", {"tarnwick", "x--one"}, "", "one"},
        {"longer name", {"tarnwick", "--onex"}, "", "onex"},
        {"shorter name", {"tarnwick", "--on"}, "", "on"},
        {"name in capitals", {"tarnwick", "--ONE"}, noSolution("\"ONE\"")},
        {"separator alone", {"tarnwick", "--"}, noSolution("\"\"")},
        {"three dashes", {"tarnwick", "---one"}, noSolution("\"-one\"")},
        {"day offered without a solution", {"tarnwick", "--two"}, "", "two"},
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
        {"long day name", {"tarnwick", "--" + longName}, "", longName.c_str()},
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
        const bool expected =
            *c.day != '\0' ? printedFor(c.day, finished.out) : finished.out == c.out;
        // Cut to 400 characters, or a failure with one of the long names would flood the log.
        EXPECT_TRUE(expected) << c.what << ": printed\n" << finished.out.substr(0, 400);
        // A flag that cannot be read is no failure to the caller: standard error stays empty and
        // the exit code is 0 for it too.
        EXPECT_EQ(finished.err, "") << c.what;
        EXPECT_TRUE(exitedWith(finished.status, 0)) << c.what;
    }
}

TEST(Command, DiesBySigpipeWhenItsReaderIsGone) {
    // The second round starts tarnwick with SIGPIPE ignored and blocked. It can die of the signal
    // only if it undoes both itself.
    for (const bool ignoredAndBlocked : {false, true}) {
        const Finished finished =
            run({{"tarnwick", "--one"}, Stdout::PipeWithoutReader, ignoredAndBlocked});
        EXPECT_TRUE(WIFSIGNALED(finished.status) && WTERMSIG(finished.status) == SIGPIPE)
            << "ignored and blocked: " << ignoredAndBlocked;
        EXPECT_EQ(finished.err, "");
    }
}

// Lines arrive whole even where a reader takes each write apart.
TEST(Command, WritesEachLineInOneWrite) {
    // A null day marks the run whose output must be `unreadable`.
    const std::pair<std::vector<std::string>, const char*> runs[] = {
        {{"tarnwick", "--one"}, "one"},
        {{"tarnwick", "--two"}, "two"},
        {{"tarnwick", "one"}, nullptr},
    };
    for (const auto& [args, day] : runs) {
        // In packet mode a read returns one write's bytes at most. Linux splits a write longer
        // than 4096 bytes, so the lines compared here must be shorter.
        const Finished finished = run({args, Stdout::Packets});
        EXPECT_TRUE(day != nullptr ? printedFor(day, finished.out) : finished.out == unreadable)
            << args[1] << ": printed\n"
            << finished.out;
        std::vector<std::string> lines;
        for (std::size_t from = 0; from < finished.out.size();) {
            // The newline stays with its line: "a\nb\n" gives "a\n" and "b\n", just as whole-line
            // writes would arrive.
            const std::size_t end = finished.out.find('\n', from) + 1;
            lines.push_back(finished.out.substr(from, end - from));
            from = end;
        }
        // Fails both for a line written in pieces and for two lines written together.
        EXPECT_EQ(finished.outReads, lines) << args[1];
    }
}

// Output that never arrived is a failure, told once, however many lines
// were lost.
TEST(Command, ReportsLostOutput) {
    const struct {
        const char* what;
        Started how;
        std::string out;
        std::string err;
    } cases[] = {
        {"full disk",
         {{"tarnwick", "--one"}, Stdout::DevFull},
         "",
         "tarnwick: write error: No space left on device\n"},
        {"closed standard output",
         {{"tarnwick", "--one"}, Stdout::Closed},
         "",
         "tarnwick: write error: Bad file descriptor\n"},
        {"closed standard output, usage text",
         {{"tarnwick"}, Stdout::Closed},
         "",
         "tarnwick: write error: Bad file descriptor\n"},
        {"failure after lines that arrived",
         {{"tarnwick", "one"}, Stdout::SmallFile},
         unreadable.substr(0, smallFileLimit),
         "tarnwick: write error: File too large\n"},
        {"full disk, no solution",
         {{"tarnwick", "--two"}, Stdout::DevFull},
         "",
         "tarnwick: write error: No space left on device\n"},
        {"full disk, unreadable flag",
         {{"tarnwick", "one"}, Stdout::DevFull},
         "",
         "tarnwick: write error: No space left on device\n"},
        {"full disk, usage text",
         {{"tarnwick"}, Stdout::DevFull},
         "",
         "tarnwick: write error: No space left on device\n"},
        {"standard error fails too",
         {{"tarnwick", "--one"}, Stdout::DevFull, false, Stderr::DevFull},
         "",
         ""},
        {"standard error a pipe without reader",
         {{"tarnwick", "--one"}, Stdout::DevFull, false, Stderr::PipeWithoutReader},
         "",
         ""},
    };
    for (const auto& c : cases) {
        const Finished finished = run(c.how);
        // For the small file, 30 bytes are the 29 of "Unable to read day from flag" with its
        // newline, and one "T" of the usage text: the first line arrives whole and the second is
        // cut.
        EXPECT_EQ(finished.out, c.out) << c.what;
        // Compared exactly, so a second message for another lost line would fail.
        EXPECT_EQ(finished.err, c.err) << c.what;
        // The exit code is 1 even where the message itself cannot be written. With no reader on
        // standard error, that write must not kill the process by SIGPIPE.
        EXPECT_TRUE(exitedWith(finished.status, 1)) << c.what << ": status " << finished.status;
    }
}

}  // namespace
