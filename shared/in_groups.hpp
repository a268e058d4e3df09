#pragma once

// A flat list of numbers taken N at a time, for the puzzles that give one
// line of many numbers in groups (seeds and their counts, say):
//   for (const auto [start, count] : shared::inGroups<2>(shared::ints<long long>(line)))
// For a line of its own per group, read each line with ints<T, N>:
//   for (auto line : shared::lines(text)) { auto [a, b, c, d] = shared::ints<int, 4>(line); }

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace shared {

// The values in order, each group of `size` an array: {1, 2, 3, 4} in
// groups of 2 is {{1, 2}, {3, 4}}; no values, no groups. A count of values
// that is not a multiple of `size` throws std::invalid_argument, naming the
// count and the size.
template <std::size_t size, std::ranges::input_range Values>
std::vector<std::array<std::ranges::range_value_t<Values>, size>> inGroups(const Values& values);

}  // namespace shared

namespace shared::detail {

[[noreturn]] inline void notInGroups(std::size_t count, std::size_t size) {
    throw std::invalid_argument(std::to_string(count) + " values cannot be taken " +
                                std::to_string(size) +
                                " at a time: " + std::to_string(count % size) + " left over");
}

}  // namespace shared::detail

namespace shared {

template <std::size_t size, std::ranges::input_range Values>
std::vector<std::array<std::ranges::range_value_t<Values>, size>> inGroups(const Values& values) {
    static_assert(size > 0, "groups of at least one value");
    using Group = std::array<std::ranges::range_value_t<Values>, size>;
    std::vector<Group> groups;
    if constexpr (std::ranges::random_access_range<const Values> &&
                  std::ranges::sized_range<const Values>) {
        const auto count = static_cast<std::size_t>(std::ranges::size(values));
        if (count % size != 0) detail::notInGroups(count, size);
        groups.reserve(count / size);
        constexpr auto step = static_cast<std::ranges::range_difference_t<const Values>>(size);
        auto from = std::ranges::begin(values);
        for (std::size_t left = count / size; left > 0; --left, from += step) {
            Group group;
            std::copy_n(from, step, group.begin());
            groups.push_back(group);
        }
    } else {
        std::size_t count = 0;
        Group group{};
        for (const auto& value : values) {
            group[count % size] = value;
            if (++count % size == 0) groups.push_back(group);
        }
        if (count % size != 0) detail::notInGroups(count, size);
    }
    return groups;
}

}  // namespace shared
