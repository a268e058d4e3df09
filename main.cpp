#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "day.hpp"
#include "io/standard_error.hpp"
#include "io/standard_output.hpp"
#include "runner/attempt.hpp"
#include "runner/days.hpp"  // the day registry, which the build writes from days.txt
#include "text/quote.hpp"
#include "text/split.hpp"

namespace {

// The day flags that the usage text offers, solved or not. The build
// reads them from this line for the bash completion and the tests.
constexpr std::string_view offeredFlags = "[--one|--two|--three]";

// The day of exactly this name, byte for byte, or none.
const Day* dayNamed(std::string_view dayName) {
    for (const days::NamedDay& entry : days::registry) {
        if (entry.name == dayName) {
            return &entry.day;
        }
    }
    return nullptr;
}

// Writes a line of the program's own words around a day name shown quoted.
// The quoting writes straight into storage of the line's largest size,
// left unwritten until then, so that a long name costs only its bytes.
void writeLineNaming(io::StandardOutput& out, std::string_view before, std::string_view dayName,
                     std::string_view after) {
    const std::size_t sizeLimit =
        before.size() + text::quotedSizeLimit(dayName.size()) + after.size() + 1;
    const auto storage = std::make_unique_for_overwrite<char[]>(sizeLimit);
    char* end = std::copy(before.begin(), before.end(), storage.get());
    end = text::writeQuoted(end, dayName);
    end = std::copy(after.begin(), after.end(), end);
    *end++ = '\n';
    out.writeWholeLine({storage.get(), static_cast<std::size_t>(end - storage.get())});
}

void help(io::StandardOutput& out, std::string_view programName) {
    std::string invocation;
    invocation.reserve(programName.size() + 1 + offeredFlags.size() + 1);
    invocation.append(programName).append(" ").append(offeredFlags);

    out.writeLine(
        "To execute marrowfen's solutions for Tarnwick execute the command with the day as a flag");
    out.writeLine("");
    out.writeLine(std::move(invocation));
    out.writeLine("");
    out.writeLine("If there is no solution for the flagged day this text will be printed.");
}

// Prints the day's answer and its follow-up answer, each when it is
// asked for. A part that fails is told of on standard error, and ends the
// day: false.
bool printSolution(io::StandardOutput& out, std::string_view dayName, const Day& day) {
    writeLineNaming(out, "The solution for ", dayName, " is:");
    struct Part {
        std::string_view name;
        std::string (Day::*operation)() const;
    };
    for (const Part& part : {Part{"answer", &Day::Answer}, Part{"follow-up", &Day::FollowUp}}) {
        Attempt given = attempt([&] { return (day.*part.operation)(); });
        if (!given.answer) {
            io::writeErrorLine(failureLine("tarnwick", dayName, part.name, given.failure));
            return false;
        }
        out.writeLine(std::move(*given.answer));
    }
    return true;
}

// Decides from the arguments which of the four answers to print, and
// prints it: false where the day's code failed.
bool respond(std::span<char* const> args, io::StandardOutput& out) {
    // A process may be started with no argument zero at all.
    const std::string_view programName = args.empty() ? "" : args[0];

    if (args.size() != 2) {
        help(out, programName);
        return true;
    }

    const auto flagParts = text::splitAll(args[1], "--");
    if (flagParts.size() != 2) {
        out.writeLine("Unable to read day from flag");
        help(out, programName);
        return true;
    }

    const std::string_view dayName = flagParts[1];
    const Day* day = dayNamed(dayName);
    if (day == nullptr) {
        writeLineNaming(out, "", dayName, " does not have a solution.");
        help(out, programName);
        return true;
    }

    return printSolution(out, dayName, *day);
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
    io::StandardOutput out;
    const bool dayAnswered = respond(args, out);
    // Whatever was printed, output that never arrived decides the status,
    // and so does a day that failed.
    const int status = out.end();
    return dayAnswered ? status : 1;
}
