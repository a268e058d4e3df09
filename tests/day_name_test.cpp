// The rule for a day's name, as tools/check-day-name applies it for the
// scaffold and for the build.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/output_of.hpp"

namespace {

// The reason that the rule gives for refusing `name`, or "" where it takes it.
std::string refusal(const std::string& name) {
    const check::Output output =
        check::outputOf({"bash", TARNWICK_SOURCE_DIR "/tools/check-day-name", name});
    return output.succeeded ? "" : output.errors;
}

TEST(DayNames, FollowTheRule) {
    const std::pair<std::string, std::string> cases[] = {
        {"two", ""},
        {"twentyfive", ""},
        {"day7", ""},
        {"vector", ""},  // declared in namespace std only
        {"Two", "Two is not a day name"},
        {"day_7", "day_7 is not a day name"},
        {"9lives", "9lives is not a day name"},
        {"two three", "two\\ three is not a day name"},
        {"", "'' is not a day name"},
        {"t\xc3\xa9", "is not a day name"},
        {"int", "the C++ keyword int"},
        {"and", "the C++ keyword and"},
        {"concept", "the C++ keyword concept"},
        {"requires", "the C++ keyword requires"},
        {"consteval", "the C++ keyword consteval"},
        {"exit", "exit, which the standard headers declare"},
        {"time", "time, which the standard headers declare"},
        {"read", "read, which the standard headers declare"},
        {"errno", "errno, which the standard headers declare"},  // macros
        {"stdin", "stdin, which the standard headers declare"},
        {"assert", "assert, which the standard headers declare"},
        {"main", "the program's main"},
        {"day", "the Day contract"},
        {"shared", "the project's own shared"},
        {"tools", "the project's own tools"},
        {"build", "the project's own build folders"},
        {"builds", "the project's own build folders"},
        {"std", "the namespace std, which the project uses"},
        {"days", "the namespace days, which the project uses"},
    };
    for (const auto& [name, reason] : cases) {
        const std::string refused = refusal(name);
        if (reason.empty()) {
            EXPECT_EQ(refused, "") << name;
        } else {
            EXPECT_NE(refused.find(reason), std::string::npos) << name << ": " << refused;
            EXPECT_EQ(refused.find('\n'), refused.size() - 1) << name << ": one line";
        }
    }
}

}  // namespace
