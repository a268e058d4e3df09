// tools/solve's program on a terminal: each part's answer is shown as
// soon as the part's first call gives it, and its line rewritten with the
// time once the part is timed, in the shape a pipe gets it in at once. A
// line that would not fit on one row of the terminal, or a part that
// gives no answer, is shown once, as through a pipe.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "runner/part_line.hpp"

namespace {

// What the program `args` writes to a terminal `columns` wide, as the
// terminal's reader gets it (each line feed a CR LF).
std::string onATerminal(std::vector<std::string> args, unsigned short columns) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return "no terminal";
    const winsize size{24, columns, 0, 0};
    ioctl(terminal, TIOCSWINSZ, &size);
    const std::string side = ptsname(terminal);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const int output = open(side.c_str(), O_RDWR);
        const int quiet = open("/dev/null", O_WRONLY);
        if (output < 0 || quiet < 0) _exit(127);
        dup2(output, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    std::string shown;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got > 0) {
            shown.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;  // EIO: the program has ended, and its side closed
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(terminal);
    return shown;
}

std::vector<std::string> rowsOf(const std::string& shown) {
    std::vector<std::string> rows;
    for (std::size_t from = 0; from < shown.size();) {
        std::size_t end = shown.find("\r\n", from);
        if (end == std::string::npos) end = shown.size();
        rows.push_back(shown.substr(from, end - from));
        from = end + 2;
    }
    return rows;
}

TEST(SolveOnATerminal, ShowsEachAnswerBeforeItsTimeAndRewritesTheLine) {
    char folder[] = "/tmp/tarnwick-terminal-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string three = std::string(folder) + "/three.txt";
    std::ofstream(three) << "1\n2\n3\n";
    struct Case {
        const char* day;
        unsigned short columns;
        // Each part's answer shown before its time, or "" where its line
        // is shown once.
        std::string answerShownEarly;
        std::string followUpShownEarly;
        std::string answerLine;  // where it is shown once
    };
    const Case cases[] = {
        {"lines", 80, "3", "6", ""},
        // 25 columns: a line one column too wide.
        {"lines", 24, "", "", ""},
        {"lines", 25, "", "", ""},
        {"lines", 26, "3", "6", ""},
        // A part that fails has no answer to show.
        {"rope", 80, "", "6", "  answer: failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " on " + std::to_string(c.columns) + " columns");
        const std::vector<std::string> rows =
            rowsOf(onATerminal({SOLVE_WITH_STAND_INS, c.day, three}, c.columns));
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], three);
        const struct {
            const char* name;
            const std::string& early;
            const std::string& row;
        } parts[] = {{"answer", c.answerShownEarly, rows[1]},
                     {"follow-up", c.followUpShownEarly, rows[2]}};
        for (const auto& part : parts) {
            SCOPED_TRACE(part.name);
            if (part.early.empty()) {
                EXPECT_EQ(part.row.find('\r'), std::string::npos) << part.row;
                if (part.name == std::string("answer") && !c.answerLine.empty()) {
                    EXPECT_EQ(part.row, c.answerLine);
                }
                continue;
            }
            const std::string early = partLine(part.name, "", part.early);
            ASSERT_TRUE(part.row.starts_with(early + "\r")) << part.row;
            const std::string final = part.row.substr(early.size() + 1);
            EXPECT_EQ(final.find('\r'), std::string::npos) << part.row;
            EXPECT_TRUE(final.starts_with("  " + std::string(part.name) + ":")) << final;
            EXPECT_TRUE(final.ends_with("  " + part.early)) << final;
            EXPECT_EQ(columnsOf(final), columnsOf(early)) << final;
        }
    }
    (void)unlink(three.c_str());
    (void)rmdir(folder);
}

}  // namespace
