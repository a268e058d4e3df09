#pragma once

// The fewest steps to a goal, by a breadth-first search that stops at the
// first goal it reaches, for the days that ask only that (a maze, a valley
// of blizzards whose states go on without end):
//   const auto steps = shared::stepsTo(std::array{start}, neighbours,
//                                      [&](const State& state) { return state.at == goal; });

#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "shared/flat_set.hpp"
#include "shared/search.hpp"

namespace shared {

// The fewest steps from any of `starts` to a state for which
// `isGoal(state)` holds, where `neighbours(state)` gives a range of the
// states one step away; none where no goal can be reached. Breadth-first,
// done at the first goal it reaches: the states beyond it are never
// visited, so the states may go on without end (a blizzard valley whose
// state is a place and a time), as long as a goal is reached.
template <std::ranges::input_range Starts, typename Neighbours, typename IsGoal>
std::optional<long long> stepsTo(Starts&& starts, const Neighbours& neighbours,
                                 const IsGoal& isGoal);

}  // namespace shared

namespace shared {

template <std::ranges::input_range Starts, typename Neighbours, typename IsGoal>
std::optional<long long> stepsTo(Starts&& starts, const Neighbours& neighbours,
                                 const IsGoal& isGoal) {
    using State = StateOf<Starts>;
    FlatSet<State> visited;
    // The states first reached in the last step, and those the next one
    // reaches: all of one distance, so no distance is kept with them.
    std::vector<State> level;
    std::vector<State> nextLevel;
    for (auto&& start : starts) {
        if (!visited.insert(start).second) continue;
        if (isGoal(std::as_const(start))) return 0;
        level.emplace_back(start);
    }
    for (long long steps = 1; !level.empty(); ++steps) {
        for (const State& state : level) {
            for (auto&& next : neighbours(state)) {
                if (!visited.insert(next).second) continue;
                // A goal is known to be this far when it is first reached:
                // every state nearer was reached before it.
                if (isGoal(std::as_const(next))) return steps;
                nextLevel.emplace_back(next);
            }
        }
        level.swap(nextLevel);
        nextLevel.clear();
    }
    return std::nullopt;
}

}  // namespace shared
