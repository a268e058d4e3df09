#pragma once

// What shared::Hash and the hashes of points are made of: each value's
// parts gathered into one word cheaply, then one finishing mix that
// spreads every bit of it over every bit of the hash, so that a table that
// takes its slot from the low bits, or from bits 7 and up, finds a dense
// square of points as spread as random ones.

#include <cstdint>

namespace shared::detail {

// SplitMix64's finish: a bijection of 64-bit words in which each bit of
// the input changes about half the bits of the output.
constexpr std::uint64_t finishHash(std::uint64_t word) noexcept {
    word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9ULL;
    word = (word ^ (word >> 27)) * 0x94D049BB133111EBULL;
    return word ^ (word >> 31);
}

// The weight of a part at `position` when parts are gathered, each odd
// and different, so that (1, 2) and (2, 1) differ, and parts that differ
// a little in two places do not cancel out: each the one before it times
// partWeightStep.
inline constexpr std::uint64_t partWeightStep = 0xD6E8FEB86659FD93ULL;
constexpr std::uint64_t partWeight(std::uint64_t position) noexcept {
    std::uint64_t weight = 0x9E3779B97F4A7C15ULL;
    for (std::uint64_t i = 0; i < position; ++i) weight *= partWeightStep;
    return weight;
}

// Two 32-bit coordinates side by side in one word, which holds them both
// whole: a point's hash mixes that.
constexpr std::uint64_t packCoordinates(int x, int y) noexcept {
    return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
}

}  // namespace shared::detail
