#pragma once

// Ranges of integers as puzzles write them, both ends included ("2-4" is
// 2, 3 and 4): overlaps, what two have in common, the sizes, a list of them
// merged, and what is left of one when another is taken out, for the days
// that map ranges of numbers through tables.
//   const auto [a, b, c, d] = shared::naturals<int, 4>("2-4,6-8");
//   shared::Interval<int>{a, b}.overlaps({c, d})            false
//   shared::coveredSize(std::vector<shared::Interval<long long>>{{1, 5}, {3, 9}})   9

#include <algorithm>
#include <compare>
#include <concepts>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace shared {

// The integers from `first` to `last`, both included; never empty.
template <std::integral T>
struct Interval {
    T first{};
    T last{};

    // The one integer 0.
    constexpr Interval() = default;
    // From first to last, as "2-4" is written. A last below the first
    // throws std::invalid_argument: an interval holds at least one number.
    constexpr Interval(T first, T last);
    // The `size` integers from `first`, as a table of ranges often gives
    // them (a start and a length). A size below 1, or one that runs past
    // what T holds, throws std::invalid_argument.
    static constexpr Interval ofSize(T first, T size);

    constexpr bool contains(T value) const { return first <= value && value <= last; }
    constexpr bool contains(const Interval& other) const {
        return first <= other.first && other.last <= last;
    }
    constexpr bool overlaps(const Interval& other) const {
        return first <= other.last && other.first <= last;
    }
    // The integers both hold, if any.
    constexpr std::optional<Interval> intersection(const Interval& other) const;
    // How many integers it holds. One that T cannot hold (every int, as an
    // int) throws std::overflow_error.
    constexpr T size() const;
    // What is left of this interval once `other`'s integers are taken out,
    // in order: none, one or two pieces.
    std::vector<Interval> without(const Interval& other) const;

    friend constexpr bool operator==(const Interval&, const Interval&) = default;
    // By first, then by last.
    friend constexpr std::strong_ordering operator<=>(const Interval& a, const Interval& b) {
        return a.first != b.first ? a.first <=> b.first : a.last <=> b.last;
    }
};

// The same integers as `intervals` hold, as few intervals as can hold
// them: sorted, disjoint, and no two touching ({1, 3} and {4, 6} are
// {1, 6}). No intervals, none.
template <std::ranges::input_range Intervals>
auto merged(const Intervals& intervals) -> std::vector<std::ranges::range_value_t<Intervals>>;

// How many integers any of `intervals` holds, each counted once. No
// intervals, 0; a count T cannot hold throws std::overflow_error.
template <std::ranges::input_range Intervals>
auto coveredSize(const Intervals& intervals)
    -> decltype(std::ranges::range_value_t<Intervals>::first);

}  // namespace shared

namespace shared::detail {

template <std::integral T>
[[noreturn]] void notAnInterval(T first, T last) {
    throw std::invalid_argument("no interval runs from " + std::to_string(first) + " to " +
                                std::to_string(last));
}

[[noreturn]] inline void sizeDoesNotFit(const std::string& what) {
    throw std::overflow_error(what + " does not fit the type of its interval");
}

// a + b, or a throw where T cannot hold it; a and b at least 0.
template <std::integral T>
constexpr T checkedSum(T a, T b, const char* what) {
    if (a > std::numeric_limits<T>::max() - b) sizeDoesNotFit(what);
    return static_cast<T>(a + b);
}

}  // namespace shared::detail

namespace shared {

template <std::integral T>
constexpr Interval<T>::Interval(T first, T last) : first(first), last(last) {
    if (last < first) detail::notAnInterval(first, last);
}

template <std::integral T>
constexpr Interval<T> Interval<T>::ofSize(T first, T size) {
    if (size < 1 || first > std::numeric_limits<T>::max() - (size - 1)) {
        throw std::invalid_argument("no interval holds the " + std::to_string(size) +
                                    " integers from " + std::to_string(first));
    }
    return {first, static_cast<T>(first + (size - 1))};
}

template <std::integral T>
constexpr std::optional<Interval<T>> Interval<T>::intersection(const Interval& other) const {
    if (!overlaps(other)) return std::nullopt;
    return Interval{std::max(first, other.first), std::min(last, other.last)};
}

template <std::integral T>
constexpr T Interval<T>::size() const {
    // last - first may not fit T (a signed T from below 0 to above it):
    // counted in the unsigned type, then checked.
    using Unsigned = std::make_unsigned_t<T>;
    const auto span =
        static_cast<Unsigned>(static_cast<Unsigned>(last) - static_cast<Unsigned>(first));
    if (span >= static_cast<Unsigned>(std::numeric_limits<T>::max())) {
        detail::sizeDoesNotFit("the size of " + std::to_string(first) + " to " +
                               std::to_string(last));
    }
    return static_cast<T>(span + 1U);
}

template <std::integral T>
std::vector<Interval<T>> Interval<T>::without(const Interval& other) const {
    std::vector<Interval> left;
    if (!overlaps(other)) {
        left.push_back(*this);
        return left;
    }
    if (first < other.first) left.push_back({first, static_cast<T>(other.first - 1)});
    if (other.last < last) left.push_back({static_cast<T>(other.last + 1), last});
    return left;
}

template <std::ranges::input_range Intervals>
auto merged(const Intervals& intervals) -> std::vector<std::ranges::range_value_t<Intervals>> {
    using Range = std::ranges::range_value_t<Intervals>;
    std::vector<Range> sorted(std::ranges::begin(intervals), std::ranges::end(intervals));
    std::ranges::sort(sorted);
    std::vector<Range> joined;
    for (const Range& interval : sorted) {
        // Touching: the next one starts just after the last one ends, which
        // is asked without adding 1 to an end that may be T's greatest.
        if (!joined.empty() &&
            (interval.first <= joined.back().last || interval.first - 1 == joined.back().last)) {
            joined.back().last = std::max(joined.back().last, interval.last);
        } else {
            joined.push_back(interval);
        }
    }
    return joined;
}

template <std::ranges::input_range Intervals>
auto coveredSize(const Intervals& intervals)
    -> decltype(std::ranges::range_value_t<Intervals>::first) {
    using T = decltype(std::ranges::range_value_t<Intervals>::first);
    T covered = 0;
    for (const auto& interval : merged(intervals)) {
        covered = detail::checkedSum(covered, interval.size(), "the size covered");
    }
    return covered;
}

}  // namespace shared
