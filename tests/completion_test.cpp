// Drives the bash completion that the build writes, as bash does when the
// user presses tab, and checks what it offers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/listed_days.hpp"
#include "tests/output_of.hpp"
#include "text/split.hpp"

namespace {

// Each offer as often as it is offered, so that a flag offered twice shows.
using Offers = std::multiset<std::string>;

// What the completion offers for the words on the command line, the last
// of them being completed. The completion's path and the words reach bash
// as arguments, never as part of its script, whatever they hold.
Offers offeredFor(const std::vector<std::string>& words) {
    const std::string script =
        "source \"$0\" && complete -p tarnwick >/dev/null || exit 1; "
        "COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
        "_tarnwick; printf '%s\\n' \"${COMPREPLY[@]}\"";
    std::vector<std::string> args = {"bash", "--norc", "--noprofile",
                                     "-c",   script,   TARNWICK_COMPLETION};
    args.insert(args.end(), words.begin(), words.end());
    const check::Output output = check::outputOf(args);
    EXPECT_TRUE(output.succeeded) << "the completion did not load";
    const std::string& printed = output.printed;

    Offers offers;
    for (const std::string_view offer : text::splitAll(printed, "\n")) {
        if (!offer.empty()) offers.emplace(offer);
    }
    return offers;
}

// The pieces of "a|b|c".
std::vector<std::string> piecesOf(std::string_view text) {
    const std::vector<std::string_view> pieces = text::splitAll(text, "|");
    return {pieces.begin(), pieces.end()};
}

// The flags of the usage text, and of every day with a solution in this
// build, once each.
Offers everyFlag() {
    const std::string_view offered = TARNWICK_OFFERED_FLAGS;  // "[--one|--two|--three]"
    std::set<std::string> flags;
    for (auto& flag : piecesOf(offered.substr(1, offered.size() - 2))) flags.insert(flag);
    for (const auto& day : check::listedDays) {
        if (day.hasSolution) flags.insert("--" + std::string(day.name));
    }
    return {flags.begin(), flags.end()};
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
