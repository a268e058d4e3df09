// The rule for a day's name, as tools/check-day-name applies it for the
// scaffold and for the build.
#include <stdlib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/output_of.hpp"

namespace {

// The rule's answer on `names`, asked at once, as the build asks it.
check::Output ruleOn(const std::vector<std::string>& names) {
    std::vector<std::string> args = {"bash", TARNWICK_SOURCE_DIR "/tools/check-day-name"};
    args.insert(args.end(), names.begin(), names.end());
    return check::outputOf(args);
}

bool endedWithFailure(const check::Output& output) {
    return WIFEXITED(output.status) && WEXITSTATUS(output.status) != 0;
}

// The reason that the rule gives for refusing `name`, or "" where it takes
// it; a refusal ends the rule with a failure, and prints nothing else.
std::string refusal(const std::string& name) {
    const check::Output output = ruleOn({name});
    if (output.succeeded) {
        EXPECT_EQ(output.errors, "") << name;
        return "";
    }
    EXPECT_TRUE(endedWithFailure(output)) << name << ": status " << output.status;
    EXPECT_EQ(output.printed, "") << name;
    return output.errors.empty() ? "(refused with no reason)" : output.errors;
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
        {"constinit", "the C++ keyword constinit"},
        {"co_await", "co_await is not a day name"},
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

// Every keyword and alternative token of C++20 ([lex.key], [lex.digraph]),
// as the standard lists them, is refused: a day's name is a namespace.
TEST(DayNames, AreNoKeywordOfCpp20) {
    const char* const keywords[] = {
        "alignas",       "alignof",     "and",
        "and_eq",        "asm",         "auto",
        "bitand",        "bitor",       "bool",
        "break",         "case",        "catch",
        "char",          "char8_t",     "char16_t",
        "char32_t",      "class",       "compl",
        "concept",       "const",       "consteval",
        "constexpr",     "constinit",   "const_cast",
        "continue",      "co_await",    "co_return",
        "co_yield",      "decltype",    "default",
        "delete",        "do",          "double",
        "dynamic_cast",  "else",        "enum",
        "explicit",      "export",      "extern",
        "false",         "float",       "for",
        "friend",        "goto",        "if",
        "inline",        "int",         "long",
        "mutable",       "namespace",   "new",
        "noexcept",      "not",         "not_eq",
        "nullptr",       "operator",    "or",
        "or_eq",         "private",     "protected",
        "public",        "register",    "reinterpret_cast",
        "requires",      "return",      "short",
        "signed",        "sizeof",      "static",
        "static_assert", "static_cast", "struct",
        "switch",        "template",    "this",
        "thread_local",  "throw",       "true",
        "try",           "typedef",     "typeid",
        "typename",      "union",       "unsigned",
        "using",         "virtual",     "void",
        "volatile",      "wchar_t",     "while",
        "xor",           "xor_eq",
    };
    // Those that the letters and digits of a day name cannot spell are
    // refused by the form alone; the list must hold the rest.
    for (const std::string keyword : keywords) {
        const std::string refused = refusal(keyword);
        EXPECT_NE(refused, "") << keyword;
        if (keyword.find('_') == std::string::npos) {
            EXPECT_NE(refused.find("the C++ keyword " + keyword), std::string::npos) << keyword;
        }
    }
}

// A refused name among several, wherever it stands, refuses them all, as
// the build asks about every day of days.txt at once.
TEST(DayNames, AreAllAskedAboutAtOnce) {
    const std::vector<std::string> refused[] = {
        {"int", "two", "three"}, {"two", "constinit", "three"}, {"two", "three", "exit"}};
    for (const auto& names : refused) {
        const check::Output output = ruleOn(names);
        EXPECT_TRUE(endedWithFailure(output)) << names[0] << ": status " << output.status;
        EXPECT_EQ(output.errors.find('\n'), output.errors.size() - 1) << output.errors;
    }
    const check::Output taken = ruleOn({"two", "three", "day7"});
    EXPECT_TRUE(taken.succeeded) << taken.errors;
    EXPECT_EQ(taken.printed + taken.errors, "");
}

// What a project holds, every path and the bytes of every file, to tell
// whether a run changed it.
std::string contentsOf(const std::filesystem::path& root) {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string each = entry.path().string();
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            each += '\n';
            each.append(std::istreambuf_iterator<char>(file), {});
        }
        entries.push_back(std::move(each));
    }
    std::sort(entries.begin(), entries.end());
    std::string all;
    for (const std::string& each : entries) {
        all += each;
        all += '\n';
    }
    return all;
}

// The scaffold refuses what the rule refuses: a failure, one line, and
// the project (here a copy of what the scaffold reads) as it was.
TEST(DayNames, RefusedByTheScaffoldChangeNothing) {
    namespace fs = std::filesystem;
    char name[] = "/tmp/tarnwick-new-day-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path project = name;
    const fs::path source = TARNWICK_SOURCE_DIR;
    for (const char* file : {"days.txt", "day.hpp"}) fs::copy(source / file, project / file);
    for (const char* read : {"tools/new-day", "tools/check-day-name", "scripts/listed-days",
                             "scaffold/names", "scaffold/sample_day"}) {
        fs::create_directories((project / read).parent_path());
        fs::copy(source / read, project / read, fs::copy_options::recursive);
    }
    const std::string before = contentsOf(project);
    for (const std::string refused : {"int", "constinit", "Two", "exit", "main"}) {
        const check::Output output =
            check::outputOf({"bash", (project / "tools/new-day").string(), refused});
        EXPECT_TRUE(endedWithFailure(output)) << refused << ": status " << output.status;
        EXPECT_EQ(output.errors.find('\n'), output.errors.size() - 1)
            << refused << ": " << output.errors;
        EXPECT_EQ(contentsOf(project), before) << refused;
    }
    fs::remove_all(project);
}

}  // namespace
