#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "day.hpp"
#include "days.hpp"  // the day table, written by the build from days.txt
#include "io/write_line.hpp"
#include "text/quote.hpp"
#include "text/split.hpp"

namespace {

// The day of exactly this name, byte for byte, or none.
const Day* dayNamed(std::string_view dayName) {
    for (const auto& [name, day] : days::table) {
        if (name == dayName) {
            return &day;
        }
    }
    return nullptr;
}

// A line of the program's own words around a day name shown quoted, built
// in one piece however long the name is.
std::string lineNaming(std::string_view before, std::string_view dayName, std::string_view after) {
    std::string line;
    line.reserve(before.size() + text::quotedSizeLimit(dayName.size()) + after.size() + 1);
    line.append(before);
    text::appendQuoted(line, dayName);
    line.append(after);
    return line;
}

void help(io::StandardOutput& out, std::string_view programName) {
    constexpr std::string_view flags = " [--one|--two|--three]";
    std::string invocation;
    invocation.reserve(programName.size() + flags.size() + 1);
    invocation.append(programName).append(flags);

    out.writeLine(
        "To execute marrowfen's solutions for Tarnwick execute the command with the day as a flag");
    out.writeLine("");
    out.writeLine(std::move(invocation));
    out.writeLine("");
    out.writeLine("If there is no solution for the flagged day this text will be printed.");
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    // A process may be started with no argument zero at all.
    const std::string_view programName = args.empty() ? "" : args[0];
    io::StandardOutput out;

    if (args.size() != 2) {
        help(out, programName);
        return out.finish();
    }

    const auto flagParts = text::splitAll(args[1], "--");
    if (flagParts.size() != 2) {
        out.writeLine("Unable to read day from flag");
        help(out, programName);
        return out.finish();
    }

    const std::string_view dayName = flagParts[1];
    const Day* day = dayNamed(dayName);
    if (day == nullptr) {
        out.writeLine(lineNaming("", dayName, " does not have a solution."));
        help(out, programName);
        return out.finish();
    }

    out.writeLine(lineNaming("The solution for ", dayName, " is:"));
    out.writeLine(day->Answer());
    out.writeLine(day->FollowUp());
    return out.finish();
}
