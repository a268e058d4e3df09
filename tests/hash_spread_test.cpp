// shared::Hash spreads keys that differ by one over all of a hash's bits.
// A table of libstdc++ takes a hash modulo a prime, which hides a hash
// that changes only its low bits; a table that takes the low bits alone
// would put a grid's neighbours in a few buckets.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <string_view>
#include <utility>

#include "shared/hash.hpp"

namespace {

TEST(Hash, SpreadsNeighbouringKeysOverItsBits) {
    const shared::Hash hash;
    const struct {
        std::string_view keys;
        std::size_t first;
        std::size_t second;
    } cases[] = {
        {"pair{0, 0} and pair{0, 1}", hash(std::pair{0, 0}), hash(std::pair{0, 1})},
        {"pair{0, 0} and pair{1, 0}", hash(std::pair{0, 0}), hash(std::pair{1, 0})},
        {"array{7, 7} and array{7, 8}", hash(std::array{7, 7}), hash(std::array{7, 8})},
    };
    for (const auto& [keys, first, second] : cases) {
        EXPECT_GE(std::popcount(first ^ second), 16) << keys;
    }
}

}  // namespace
