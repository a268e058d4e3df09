#pragma once

// shared::Hash, a hash for the keys a day makes of several values (pairs,
// tuples and arrays of numbers, points and strings), and the default of
// shared::FlatSet and shared::FlatMap:
//   std::unordered_set<std::pair<int, int>, shared::Hash> seen;

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "shared/hash_mix.hpp"

namespace shared {

// A hash for the keys a day makes of several values: a std::pair, a
// std::tuple or a std::array of values that shared::Hash or std::hash can
// hash (points, numbers, strings, and pairs of them), and of a single one,
// mixed so that every bit of the key reaches every bit of the hash, as in
//   std::unordered_set<std::pair<int, int>, shared::Hash>
// A day that wrote its own std::hash of std::pair<int, int> would make it
// the only one of the whole program: this one is a type of its own. It is
// the default hash of shared::FlatSet and shared::FlatMap.
struct Hash {
    // Every bit of the hash depends on every bit of the key: a table may
    // take a slot from any of its bits with no mixing of its own.
    using spreadsEveryBit = std::true_type;

    template <typename T>
    std::size_t operator()(const T& value) const noexcept {
        if constexpr (isArray<T>::value) {
            // Each element's part weighted by its place, summed, and the sum
            // mixed once: cheap per element, and every element reaches
            // every bit.
            std::uint64_t gathered = value.size();
            std::uint64_t weight = detail::partWeight(0);
            for (const auto& element : value) {
                gathered += part(element) * weight;
                weight *= detail::partWeightStep;
            }
            return static_cast<std::size_t>(detail::finishHash(gathered));
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            return std::apply(
                [](const auto&... elements) {
                    return gatherTuple(std::index_sequence_for<decltype(elements)...>{},
                                       elements...);
                },
                value);
        } else {
            return static_cast<std::size_t>(detail::finishHash(part(value)));
        }
    }

private:
    template <typename T>
    struct isArray : std::false_type {};
    template <typename T, std::size_t size>
    struct isArray<std::array<T, size>> : std::true_type {};

    // What a value adds to the hash of a key it is part of, before the
    // one mix: a number itself, a point's coordinates (its hashWord), a
    // key of several values its own hash, anything else its std::hash.
    template <typename T>
    static std::uint64_t part(const T& value) noexcept {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<std::uint64_t>(value);
        } else if constexpr (requires { hashWord(value); }) {
            return hashWord(value);
        } else if constexpr (isArray<T>::value || requires { std::tuple_size<T>::value; }) {
            return Hash{}(value);
        } else {
            return std::hash<T>{}(value);
        }
    }

    // The same as for an array, each weight a constant of its own.
    template <std::size_t... positions, typename... Elements>
    static std::size_t gatherTuple(std::index_sequence<positions...>,
                                   const Elements&... elements) noexcept {
        const std::uint64_t gathered = (std::uint64_t{sizeof...(elements)} + ... +
                                        (part(elements) * detail::partWeight(positions)));
        return static_cast<std::size_t>(detail::finishHash(gathered));
    }
};

}  // namespace shared
