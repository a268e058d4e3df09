// Drives the bash completion that the build writes, as bash does when the
// user presses tab, and checks what it offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "days.hpp"

namespace {

using Offers = std::set<std::string>;

// What the completion offers for the words on the command line, the last
// of them being completed. The words must not hold a single quote.
Offers offeredFor(const std::vector<std::string>& words) {
    std::string command =
        "bash --norc --noprofile -c '"
        "source \"$0\" && complete -p tarnwick >/dev/null || exit 1; "
        "COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
        "_tarnwick; printf \"%s\\n\" \"${COMPREPLY[@]}\"' " TARNWICK_COMPLETION;
    for (const auto& word : words) command += " '" + word + "'";
    FILE* bash = popen(command.c_str(), "r");
    if (bash == nullptr) {
        ADD_FAILURE() << "cannot run bash";
        return {};
    }
    Offers offers;
    std::array<char, 4096> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), bash) != nullptr) {
        std::string offer(line.data());
        if (!offer.empty() && offer.back() == '\n') offer.pop_back();
        if (!offer.empty()) offers.insert(offer);
    }
    EXPECT_EQ(pclose(bash), 0) << "the completion did not load";
    return offers;
}

// The flags of the usage text, and of every day with a solution.
Offers everyFlag() {
    Offers flags = {"--one", "--two", "--three"};
    for (const auto& [name, day] : days::table) flags.insert("--" + std::string(name));
    return flags;
}

Offers startingWith(const std::string& prefix) {
    Offers matching;
    for (const auto& flag : everyFlag()) {
        if (flag.starts_with(prefix)) matching.insert(flag);
    }
    return matching;
}

TEST(Completion, OffersTheFlagsOfTheUsageTextAndOfEveryDay) {
    const std::pair<std::vector<std::string>, Offers> cases[] = {
        {{"tarnwick", ""}, everyFlag()},
        {{"tarnwick", "--"}, everyFlag()},
        {{"tarnwick", "--t"}, startingWith("--t")},
        {{"tarnwick", "--o"}, startingWith("--o")},
        {{"tarnwick", "--one"}, startingWith("--one")},
        {{"tarnwick", "--nothing"}, {}},
        {{"tarnwick", "--one", ""}, {}},
        {{"tarnwick", "--one", "--"}, {}},
    };
    for (const auto& [words, offers] : cases) {
        EXPECT_EQ(offeredFor(words), offers) << words.back();
    }
}

}  // namespace
