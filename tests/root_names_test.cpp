// The names that the project's own layout holds at its root, which no day
// can take: a day is a folder at the root, so a day named as a folder or
// a file of the project (runner/, main.cpp) would be that folder, or a
// namespace beside the program's own. scaffold/names/project.txt lists
// them; a folder added at the root without its line there fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/output_of.hpp"

namespace {

const std::filesystem::path source = TARNWICK_SOURCE_DIR;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What the root holds, each entry by the name a day could clash with: a
// file's name up to its first dot (main for main.cpp). The committed tree
// where git knows it, so that a clone's stray files do not count; else the
// folder as it is.
std::set<std::string> rootNames() {
    std::set<std::string> entries;
    const check::Output tracked = check::outputOf({"git", "-C", source.string(), "ls-files"});
    if (tracked.succeeded && !tracked.printed.empty()) {
        for (const std::string& path : linesOf(tracked.printed)) {
            entries.insert(path.substr(0, path.find('/')));
        }
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            entries.insert(entry.path().filename().string());
        }
    }
    std::set<std::string> names;
    for (const std::string& entry : entries) names.insert(entry.substr(0, entry.find('.')));
    return names;
}

// The names of project.txt, a trailing * kept: each line NAME: REASON.
std::vector<std::string> projectNames() {
    std::ifstream list(source / "scaffold/names/project.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#') names.push_back(line.substr(0, line.find(':')));
    }
    return names;
}

// Whether `name` could be a day's: lower-case ASCII letters and digits,
// starting with a letter.
bool dayShaped(const std::string& name) {
    if (name.empty() || name[0] < 'a' || name[0] > 'z') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool listed(const std::vector<std::string>& list, const std::string& name) {
    for (const std::string& own : list) {
        if (own == name) return true;
        if (!own.empty() && own.back() == '*' &&
            name.rfind(own.substr(0, own.size() - 1), 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(RootNames, EveryNameTheRootHoldsIsTheProjectsOwn) {
    const check::Output days = check::outputOf(
        {"bash", (source / "scripts/listed-days").string(), (source / "days.txt").string()});
    ASSERT_TRUE(days.succeeded) << days.errors;
    std::set<std::string> userDays;
    for (const std::string& day : linesOf(days.printed)) userDays.insert(day);

    const std::vector<std::string> own = projectNames();
    std::vector<std::string> checked;
    for (const std::string& name : rootNames()) {
        if (!dayShaped(name) || userDays.count(name) != 0) continue;
        EXPECT_TRUE(listed(own, name))
            << name << " is at the root but not in scaffold/names/project.txt";
        checked.push_back(name);
    }
    // And the rule refuses each, with the reason its line gives.
    for (const std::string& name : checked) {
        const check::Output rule =
            check::outputOf({"bash", (source / "tools/check-day-name").string(), name});
        EXPECT_FALSE(rule.succeeded) << name;
        EXPECT_EQ(rule.errors.rfind("day " + name + " would clash with ", 0), 0U) << rule.errors;
    }
    // The layout as it is: a list that lost the program's folders would
    // pass the loop above with nothing to check.
    for (const char* folder : {"runner", "scaffold", "scripts", "tools", "text", "io", "shared"}) {
        EXPECT_NE(std::find(checked.begin(), checked.end(), folder), checked.end()) << folder;
    }
}

}  // namespace
