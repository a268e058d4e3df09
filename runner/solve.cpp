// Runs one day's own functions, the ones that work from a puzzle text, on
// any input: each FILE in turn, standard input for -, or the day's built-in
// input when no FILE is given; and prints, for each input, where it came
// from and both answers with their times. Built for each day as the day's
// own program, solve_NAME, with a day registry of that day alone
// (build/generated/solve/NAME/day.cpp), which tools/solve builds and runs.
//
// Each part runs in a process of its own (runner/isolated_part.hpp), so that
// one that crashes or, with --timeout, runs too long is told of like one
// that throws, and the rest still runs.
//
// Usage: solve_NAME [--timeout SECONDS] NAME [FILE...]
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/days.hpp"
#include "runner/isolated_part.hpp"
#include "runner/part_line.hpp"
#include "runner/timeout_option.hpp"
#include "runner/timing/timing.hpp"

namespace {

constexpr std::string_view usage =
    "usage: tools/solve [--watch] [--timeout SECONDS] NAME [FILE...]   (- for standard input)";

const days::NamedDay* dayIn(std::span<const days::NamedDay> days, std::string_view name) {
    for (const days::NamedDay& entry : days) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::string dayNames() {
    std::string names;
    for (const auto list : {days::registry, days::withoutInput}) {
        for (const days::NamedDay& entry : list) {
            names.append(names.empty() ? "" : ", ").append(entry.name);
        }
    }
    return names;
}

struct Input {
    std::string from;  // where it came from, as the user named it
    std::string text;
};

// All the bytes of `fd`, or the errno of the read that failed.
std::pair<std::string, int> readAll(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            return {std::move(bytes), 0};
        } else if (errno != EINTR) {
            return {std::move(bytes), errno};
        }
    }
}

// The bytes of `path`, or of standard input for "-"; none where they
// cannot be read, told of on standard error.
std::optional<Input> read(const std::string& path) {
    const bool standardInput = path == "-";
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Input input{standardInput ? "standard input" : path, {}};
    int failure = fd < 0 ? errno : 0;
    if (fd >= 0) {
        auto [text, readFailure] = readAll(fd);
        input.text = std::move(text);
        failure = readFailure;
        if (!standardInput) ::close(fd);
    }
    if (failure != 0) {
        std::cerr << "solve: cannot read " << input.from << ": " << std::strerror(failure) << '\n';
        return std::nullopt;
    }
    return input;
}

// The columns of the terminal that standard output is, or none where it
// is not one: a part's answer is shown there before the part is timed, and
// its line rewritten once it is, which a pipe or a file must not see.
std::optional<std::size_t> terminalColumns() {
    if (::isatty(STDOUT_FILENO) == 0) return std::nullopt;
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
    return size.ws_col;
}

// How the parts of one day are run: the day's name, how long a part may
// run, where there is a limit, and the terminal's columns, where the
// output is one.
struct Runner {
    std::string_view day;
    std::optional<int> timeout;
    std::optional<std::size_t> columns = terminalColumns();

    // Runs one part and prints its line, its time and its answer, or that
    // it failed, crashed or was stopped, and why on standard error. False
    // where it gave no answer. On a terminal, the answer is shown as soon
    // as the part's first call gives it, then its line is rewritten with
    // the time, where it fits on one row of the terminal.
    template <typename Part>
    bool printPart(std::string_view name, const Part& part) const {
        std::string early;
        const auto showEarly = [&](std::string_view answer) {
            if (!columns || answer.find_first_of("\n\r") != std::string_view::npos) return;
            std::string line = partLine(name, "", answer);
            if (columnsOf(line) >= *columns) return;
            early = std::move(line);
            std::cout << early << std::flush;
        };
        const isolated::Result result = isolated::run(
            part, timeout, [](std::string_view /*answer*/) { return true; }, showEarly);
        const auto printLine = [&](const std::string& line) {
            std::cout << (early.empty() ? line : rewrittenLine(early, line)) << std::endl;
        };
        if (result.outcome == isolated::Outcome::answered) {
            printLine(partLine(name, timing::readable(result.each), result.answer));
            return true;
        }
        const std::string shown = result.outcome == isolated::Outcome::failed    ? "failed"
                                  : result.outcome == isolated::Outcome::crashed ? "crashed"
                                                                                 : result.failure;
        printLine("  " + std::string(name) + ": " + shown);
        std::cerr << failureLine("solve", day, name, result.told()) << std::flush;
        return false;
    }

    // Both parts of the day, on one input.
    template <typename Answer, typename FollowUp>
    bool printParts(const Answer& answer, const FollowUp& followUp) const {
        const bool answered = printPart("answer", answer);
        return printPart("follow-up", followUp) && answered;
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usage << '\n';
        return 0;
    }
    std::optional<int> timeout;
    if (!args.empty() && args[0] == "--timeout") {
        if (args.size() < 2) {
            std::cerr << usage << '\n';
            return 1;
        }
        timeout = readTimeout("solve", args[1]);
        if (!timeout) return 1;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::cerr << usage << '\n';
        return 1;
    }
    const days::NamedDay* withoutInput = dayIn(days::withoutInput, args[0]);
    const days::NamedDay* day = withoutInput ? withoutInput : dayIn(days::registry, args[0]);
    if (day == nullptr) {
        std::cerr << "solve: no day " << args[0] << ": the days are " << dayNames() << '\n';
        return 1;
    }
    const std::string_view name = day->name;
    const Runner runner{name, timeout};
    const auto answer = [&] { return day->day.Answer(); };
    const auto followUp = [&] { return day->day.FollowUp(); };

    if (day->answerFor == nullptr) {
        std::cout << "day " << name << " takes no puzzle input"
                  << (args.size() > 1 ? ": the files given are not read" : "") << '\n';
        return runner.printParts(answer, followUp) ? 0 : 1;
    }
    if (args.size() == 1 && withoutInput != nullptr) {
        std::cerr << "solve: " << name << "/input.txt is not in this build: give the day a FILE\n";
        return 1;
    }
    // An empty input is one not pasted in yet, as tools/new-day leaves it.
    if (args.size() == 1 && day->input != nullptr && day->input->empty()) {
        std::cerr << "solve: " << name << "/input.txt is empty: paste the puzzle input into it\n";
        return 1;
    }
    if (args.size() == 1) {
        std::cout << name << "/input.txt, built in\n";
        return runner.printParts(answer, followUp) ? 0 : 1;
    }

    // Every input is read before any is run: a file that cannot be read
    // is told of at once, not after a long run.
    std::vector<Input> inputs;
    for (auto path = args.begin() + 1; path != args.end(); ++path) {
        std::optional<Input> input = read(*path);
        if (!input) return 1;
        inputs.push_back(std::move(*input));
    }
    bool solved = true;
    for (const Input& input : inputs) {
        std::cout << input.from << '\n';
        const std::string_view puzzle = input.text;
        solved = runner.printParts([&] { return day->answerFor(puzzle); },
                                   [&] { return day->followUpFor(puzzle); }) &&
                 solved;
    }
    return solved ? 0 : 1;
}
