#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace shared {

// A hash for the keys a day makes of several values: a std::pair, a
// std::tuple or a std::array of values that shared::Hash or std::hash can
// hash (points, numbers, strings, and pairs of them), as in
//   std::unordered_set<std::pair<int, int>, shared::Hash>
// A day that wrote its own std::hash of std::pair<int, int> would make it
// the only one of the whole program: this one is a type of its own.
struct Hash {
    template <typename T>
    std::size_t operator()(const T& value) const noexcept {
        if constexpr (isArray<T>::value) {
            std::size_t seed = value.size();
            for (const auto& element : value) seed = combine(seed, (*this)(element));
            return seed;
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            return std::apply(
                [this](const auto&... elements) {
                    std::size_t seed = sizeof...(elements);
                    ((seed = combine(seed, (*this)(elements))), ...);
                    return seed;
                },
                value);
        } else {
            return std::hash<T>{}(value);
        }
    }

private:
    template <typename T>
    struct isArray : std::false_type {};
    template <typename T, std::size_t size>
    struct isArray<std::array<T, size>> : std::true_type {};

    // Each element's hash mixed into what the ones before gave, so that
    // the order of the elements counts: (1, 2) and (2, 1) differ.
    static std::size_t combine(std::size_t seed, std::size_t hash) {
        seed ^= hash + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
        // The bits mixed through (the finish of SplitMix64), as std::hash
        // of an int is the int itself and a table's buckets take the low
        // bits.
        seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBULL;
        return seed ^ (seed >> 31);
    }
};

}  // namespace shared
