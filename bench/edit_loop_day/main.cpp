/*
 * Replays a ledger of one entry a line into a balance for each account, then sums the balances or
 * describes their spread. Both answers start from balances(), so a bad entry makes either of them
 * throw.
 */
#include "ledger/main.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "shared/ints.hpp"
#include "shared/lines.hpp"

namespace ledger {
namespace {

// What an account starts with before its first entry.
constexpr long long opening = 0;

// An entry of the ledger: "NAME OP AMOUNT", such as "rent - 250".
using Operation = std::function<long long(long long, long long)>;

// Looks up the character after the first space: '-' in "rent - 250". The length check keeps the
// index inside the line when that space ends it; an unknown character gives nullopt.
std::optional<Operation> operationIn(std::string_view line) {
    static const std::map<char, Operation> byName = {
        {'+', std::plus<>{}}, {'-', std::minus<>{}}, {'*', std::multiplies<>{}}};
    const auto space = line.find(' ');
    const auto found = space + 1 < line.size() ? byName.find(line[space + 1]) : byName.end();
    if (found == byName.end()) return std::nullopt;
    return found->second;
}

// The keys are views, not copies, so the map must not outlive the text they look into.
std::map<std::string_view, long long> balances(std::string_view puzzle) {
    std::map<std::string_view, long long> accounts;
    for (const std::string_view line : shared::lines(puzzle)) {
        const auto operation = operationIn(line);
        const auto amounts = shared::ints<long long>(line);
        if (!operation || amounts.size() != 1)
            throw std::invalid_argument("bad entry: " + std::string(line));
        const auto name = line.substr(0, line.find(' '));
        // try_emplace leaves an account already there as it is, so entries build up in line order:
        // "rent + 300" then "rent - 250" goes 0, 300, 50.
        auto [account, added] = accounts.try_emplace(name, opening);
        // The balance goes first and the amount second, which matters for minus.
        account->second = (*operation)(account->second, amounts.front());
    }
    return accounts;
}

}  // namespace

std::string answerFor(std::string_view puzzle) {
    const auto accounts = balances(puzzle);
    const long long total =
        std::accumulate(accounts.begin(), accounts.end(), 0LL,
                        [](long long sum, const auto& account) { return sum + account.second; });
    return std::to_string(total);
}

// Balances of 50, 0 and 50 give "50 over 2 amounts, 1 closed": greatest less least, distinct
// balances, and accounts that stand at opening.
std::string followUpFor(std::string_view puzzle) {
    std::vector<long long> amounts;
    for (const auto& [name, amount] : balances(puzzle)) amounts.push_back(amount);
    std::sort(amounts.begin(), amounts.end(), std::greater<>{});
    const std::unordered_set<long long> distinct(amounts.begin(), amounts.end());
    const std::set<long long> ordered(amounts.begin(), amounts.end());
    std::priority_queue<long long> largest(amounts.begin(), amounts.end());
    std::unordered_map<long long, int> counts;
    for (const long long amount : amounts) ++counts[amount];
    // An empty ledger has no ends to read, so both count as 0.
    const std::array<long long, 2> ends = {ordered.empty() ? 0 : *ordered.begin(),
                                           largest.empty() ? 0 : largest.top()};
    return std::to_string(ends[1] - ends[0]) + " over " + std::to_string(distinct.size()) +
           " amounts, " + std::to_string(counts[opening]) + " closed";
}

}  // namespace ledger
