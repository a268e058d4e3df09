// shared::FlatSet and shared::FlatMap with every kind of key a day uses:
// a test of their own, which builds beside the other tables' tests.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "shared/flat_map.hpp"
#include "shared/flat_set.hpp"
#include "shared/point.hpp"
#include "shared/point3.hpp"

namespace {

// The i-th of a run of distinct keys of each kind a day uses.
template <typename Key>
Key keyNumber(int i) {
    if constexpr (std::is_same_v<Key, int>) {
        return i * 7 - 5000;
    } else if constexpr (std::is_same_v<Key, long long>) {
        return static_cast<long long>(i) << 40;
    } else if constexpr (std::is_same_v<Key, shared::Point>) {
        return {i % 37 - 18, i / 37};
    } else if constexpr (std::is_same_v<Key, shared::Point3>) {
        return {i % 11, i / 11 % 13, -(i / 143)};
    } else if constexpr (std::is_same_v<Key, std::pair<int, int>>) {
        return {i / 50, i % 50};
    } else if constexpr (std::is_same_v<Key, std::tuple<int, int, std::uint64_t>>) {
        return {i % 3, -(i % 5), std::uint64_t{1} << (i % 64)};
    } else if constexpr (std::is_same_v<Key, std::array<int, 3>>) {
        return {i % 10, i / 10 % 10, i / 100};
    } else if constexpr (std::is_same_v<Key, std::pair<shared::Point, int>>) {
        return {{i / 4, 0}, i % 4};
    } else {
        return "key " + std::to_string(i);
    }
}

template <typename Key>
class KeysOfEveryKind : public testing::Test {};
using Keys = testing::Types<int, long long, shared::Point, shared::Point3, std::pair<int, int>,
                            std::tuple<int, int, std::uint64_t>, std::array<int, 3>,
                            std::pair<shared::Point, int>, std::string>;
TYPED_TEST_SUITE(KeysOfEveryKind, Keys);

// 960 keys: distinct for every kind (the tuple's repeat after 960).
constexpr int keyCount = 960;

TYPED_TEST(KeysOfEveryKind, AreFoundAfterGrowingAndErasing) {
    using Key = TypeParam;
    shared::FlatSet<Key> set;
    shared::FlatMap<Key, int> map;
    for (int i = 0; i < keyCount; ++i) {
        EXPECT_TRUE(set.insert(keyNumber<Key>(i)).second) << i;
        EXPECT_TRUE(map.try_emplace(keyNumber<Key>(i), i).second) << i;
        EXPECT_FALSE(set.insert(keyNumber<Key>(i)).second) << i;
        EXPECT_FALSE(map.try_emplace(keyNumber<Key>(i), -1).second) << i;
    }
    EXPECT_EQ(set.size(), static_cast<std::size_t>(keyCount));
    EXPECT_EQ(map.size(), static_cast<std::size_t>(keyCount));
    // Every third key erased, then every key looked up by each way there is.
    for (int i = 0; i < keyCount; i += 3) {
        EXPECT_EQ(set.erase(keyNumber<Key>(i)), 1U);
        EXPECT_EQ(map.erase(keyNumber<Key>(i)), 1U);
        EXPECT_EQ(set.erase(keyNumber<Key>(i)), 0U);
    }
    for (int i = 0; i < keyCount; ++i) {
        SCOPED_TRACE(i);
        const Key key = keyNumber<Key>(i);
        const bool kept = i % 3 != 0;
        EXPECT_EQ(set.contains(key), kept);
        EXPECT_EQ(set.count(key), kept ? 1U : 0U);
        EXPECT_EQ(set.find(key) != set.end(), kept);
        EXPECT_EQ(map.contains(key), kept);
        if (kept) {
            EXPECT_TRUE(*set.find(key) == key);
            EXPECT_EQ(map.at(key), i);
            EXPECT_EQ(map.find(key)->second, i);
        }
    }
    EXPECT_FALSE(set.contains(keyNumber<Key>(keyCount)));
    // Erased keys put back.
    for (int i = 0; i < keyCount; i += 3) map[keyNumber<Key>(i)] = -i;
    EXPECT_EQ(map.size(), static_cast<std::size_t>(keyCount));
    EXPECT_EQ(map.at(keyNumber<Key>(3)), -3);
    EXPECT_EQ(map.at(keyNumber<Key>(4)), 4);
}

}  // namespace
