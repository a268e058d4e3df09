// shared::FlatSet and shared::FlatMap, the hashes they take their slots
// from, and the searches that keep what they reach in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "shared/flat_map.hpp"
#include "shared/flat_set.hpp"
#include "shared/hash.hpp"
#include "shared/point.hpp"
#include "shared/point3.hpp"
#include "shared/search.hpp"

namespace {

// Every key lands on the same slot: the longest probes, tombstones in the
// way of every lookup.
struct CollidingHash {
    template <typename T>
    std::size_t operator()(const T&) const noexcept {
        return 7;
    }
};

// Tombstones: what an erase leaves in a run of colliding keys must not
// hide the keys after it, nor let a key be put in twice.
TEST(FlatSet, ErasedThenInsertedKeysStayUniqueAndFound) {
    struct Case {
        const char* name;
        std::vector<int> inserted;
        std::vector<int> erased;
        std::vector<int> insertedAgain;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"the first of a run erased", {1, 2, 3}, {1}, {}, {2, 3}},
        {"the middle erased, the last inserted again", {1, 2, 3}, {2}, {3}, {1, 3}},
        {"the first erased, the last inserted again", {1, 2, 3}, {1}, {3, 2}, {2, 3}},
        {"erased and put back", {1, 2, 3}, {2}, {2}, {1, 2, 3}},
        {"all erased, then others", {1, 2, 3}, {3, 1, 2}, {4, 5}, {4, 5}},
        {"a new key where a tombstone is", {1, 2, 3}, {1}, {9}, {2, 3, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shared::FlatSet<int, CollidingHash> set;
        for (const int key : c.inserted) set.insert(key);
        for (const int key : c.erased) EXPECT_EQ(set.erase(key), 1U) << key;
        for (const int key : c.insertedAgain) set.insert(key);
        std::vector<int> found(set.begin(), set.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.expected);
        for (const int key : c.expected) EXPECT_TRUE(set.contains(key)) << key;
        for (const int key : c.erased) {
            const bool back = std::count(c.expected.begin(), c.expected.end(), key) != 0;
            EXPECT_EQ(set.contains(key), back) << key;
        }
    }
}

TEST(FlatSet, KeepsWorkingThroughManyInsertsAndErases) {
    // Each key erased soon after: tombstones would fill every slot if
    // nothing cleared them, and a lookup would never end.
    struct Case {
        const char* name;
        int live;
    };
    for (const Case c : {Case{"one live key", 1}, Case{"a hundred live keys", 100}}) {
        SCOPED_TRACE(c.name);
        shared::FlatSet<int> set;
        shared::FlatSet<int, CollidingHash> colliding;
        for (int key = 0; key < 20000; ++key) {
            set.insert(key);
            if (key < 2000) colliding.insert(key);
            if (key >= c.live) {
                EXPECT_EQ(set.erase(key - c.live), 1U);
                if (key < 2000) {
                    EXPECT_EQ(colliding.erase(key - c.live), 1U);
                }
            }
        }
        EXPECT_EQ(set.size(), static_cast<std::size_t>(c.live));
        EXPECT_EQ(colliding.size(), static_cast<std::size_t>(c.live));
        for (int key = 20000 - c.live; key < 20000; ++key) EXPECT_TRUE(set.contains(key));
        for (int key = 2000 - c.live; key < 2000; ++key) EXPECT_TRUE(colliding.contains(key));
        EXPECT_FALSE(set.contains(20000 - c.live - 1));
    }
}

template <typename Table>
std::vector<int> timesEachKeyIsVisited(Table& table, int keys) {
    std::vector<int> visits(static_cast<std::size_t>(keys), 0);
    for (auto it = table.begin(); it != table.end();) {
        const int key = [&] {
            if constexpr (requires { it->first; }) {
                return it->first;
            } else {
                return *it;
            }
        }();
        ++visits[static_cast<std::size_t>(key)];
        if (key % 2 == 0) {
            it = table.erase(it);
        } else {
            ++it;
        }
    }
    return visits;
}

TEST(FlatTables, EraseWhileIteratingVisitsEveryOtherEntryOnce) {
    for (const int keys : {1, 2, 17, 1000, 65536}) {
        SCOPED_TRACE(keys);
        shared::FlatSet<int> set;
        shared::FlatMap<int, int> map;
        shared::FlatSet<int, CollidingHash> colliding;
        for (int key = 0; key < keys; ++key) {
            set.insert(key);
            map[key] = key;
            if (keys <= 1000) colliding.insert(key);
        }
        const std::vector<int> once(static_cast<std::size_t>(keys), 1);
        EXPECT_EQ(timesEachKeyIsVisited(set, keys), once);
        EXPECT_EQ(timesEachKeyIsVisited(map, keys), once);
        EXPECT_EQ(set.size(), static_cast<std::size_t>(keys / 2));
        EXPECT_EQ(map.size(), static_cast<std::size_t>(keys / 2));
        for (int key = 0; key < keys; ++key) {
            EXPECT_EQ(set.contains(key), key % 2 == 1) << key;
            EXPECT_EQ(map.contains(key), key % 2 == 1) << key;
        }
        if (keys <= 1000) {
            EXPECT_EQ(timesEachKeyIsVisited(colliding, keys), once);
            EXPECT_EQ(colliding.size(), static_cast<std::size_t>(keys / 2));
        }
    }
}

TEST(FlatMap, GrowsAcrossManyRehashesKeepingEveryEntry) {
    // The keys as their own hashes (std::hash of an integer), spaced so
    // that only their high bits differ, or counted one by one: the table's
    // own mixing must spread both, else this would take hours.
    struct Case {
        const char* name;
        int shiftedBy;
    };
    for (const Case c :
         {Case{"keys 0, 1, 2, ...", 0}, Case{"keys i << 20", 20}, Case{"keys i << 44", 44}}) {
        SCOPED_TRACE(c.name);
        shared::FlatMap<long long, int, std::hash<long long>> map;
        constexpr int count = 300000;
        for (int i = 0; i < count; ++i) {
            map.try_emplace(static_cast<long long>(i) << c.shiftedBy, i);
            // After each rehash, everything before it is still there.
            if (std::has_single_bit(static_cast<unsigned>(i + 1))) {
                for (int j = 0; j <= i; ++j) {
                    ASSERT_EQ(map.at(static_cast<long long>(j) << c.shiftedBy), j) << i;
                }
            }
        }
        EXPECT_EQ(map.size(), static_cast<std::size_t>(count));
        long long sum = 0;
        for (const auto& [key, value] : map) sum += value;
        EXPECT_EQ(sum, static_cast<long long>(count) * (count - 1) / 2);
    }
}

// How many of `slots` slots (a power of two) `count` keys start at, where
// `slotOf` takes a key's hash to its slot.
template <typename Hashes, typename SlotOf>
std::size_t slotsFilled(const Hashes& hashes, std::size_t slots, const SlotOf& slotOf) {
    std::vector<bool> filled(slots, false);
    std::size_t count = 0;
    for (const std::uint64_t hash : hashes) {
        const std::size_t slot = slotOf(hash);
        if (!filled[slot]) {
            filled[slot] = true;
            ++count;
        }
    }
    return count;
}

// What random keys fill of `slots` slots: n keys leave each slot empty
// with chance (1 - 1/slots)^n.
double randomFill(std::size_t keys, std::size_t slots) {
    const auto n = static_cast<double>(keys);
    const auto s = static_cast<double>(slots);
    return s * (1 - std::pow(1 - 1 / s, n));
}

TEST(Hashes, SpreadADenseSquareOfPointsAsRandomKeysSpread) {
    // The criterion: the 1,000,000 points of a 1000 by 1000 square (and
    // pairs of the same numbers, and a 100 by 100 by 100 cube of Point3)
    // fill at least as many of 2^21 slots as 1,000,000 random keys are
    // expected to, less 0.5% (some ten standard deviations of that
    // count), where the slot is the hash's low 21 bits (a table that takes
    // the low bits) and where it is bits 7 to 27 (one that takes bits 7
    // and up, as tables with groups of slots do); and where the flat
    // tables' own first slot is, 2^21 slots. A hash that adds y unmixed
    // fills a small part of them.
    constexpr std::size_t slots = std::size_t{1} << 21;
    std::vector<std::uint64_t> points;
    std::vector<std::uint64_t> pairs;
    std::vector<std::uint64_t> cube;
    const shared::Hash hash;
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            points.push_back(std::hash<shared::Point>{}({x, y}));
            pairs.push_back(hash(std::pair{x, y}));
            cube.push_back(std::hash<shared::Point3>{}({x % 100, x / 100 + y % 10 * 10, y / 10}));
        }
    }
    const double expected = randomFill(points.size(), slots) * 0.995;
    const std::pair<const char*, std::function<std::size_t(std::uint64_t)>> ways[] = {
        {"the low 21 bits", [](std::uint64_t h) { return h & (slots - 1); }},
        {"bits 7 to 27", [](std::uint64_t h) { return (h >> 7) & (slots - 1); }},
        {"the flat tables' first slot",
         [](std::uint64_t h) { return shared::detail::firstSlot(h, 64 - 21); }},
    };
    for (const auto& [name, slotOf] : ways) {
        SCOPED_TRACE(name);
        EXPECT_GE(static_cast<double>(slotsFilled(points, slots, slotOf)), expected);
        EXPECT_GE(static_cast<double>(slotsFilled(pairs, slots, slotOf)), expected);
        EXPECT_GE(static_cast<double>(slotsFilled(cube, slots, slotOf)), expected);
    }
    // The flat tables' mixing spreads keys that are their own hash,
    // counted, or differing only in high bits.
    for (const int shiftedBy : {0, 20, 40}) {
        SCOPED_TRACE(shiftedBy);
        std::vector<std::uint64_t> own;
        for (std::uint64_t i = 0; i < 1000000; ++i) own.push_back(i << shiftedBy);
        EXPECT_GE(
            static_cast<double>(slotsFilled(
                own, slots, [](std::uint64_t h) { return shared::detail::firstSlot(h, 64 - 21); })),
            expected);
    }
}

TEST(Hashes, TellApartKeysThatDifferByOrderOrLength) {
    const shared::Hash hash;
    struct Case {
        const char* name;
        std::size_t a;
        std::size_t b;
    };
    const Case cases[] = {
        {"pairs in the other order", hash(std::pair{1, 2}), hash(std::pair{2, 1})},
        {"arrays of zeros of two lengths", hash(std::array{0, 0}), hash(std::array{0, 0, 0})},
        {"tuples of zeros of two lengths", hash(std::tuple{0, 0}), hash(std::tuple{0, 0, 0})},
        {"pairs a step apart", hash(std::pair{0, 0}), hash(std::pair{0, 1})},
        {"points in the other order", std::hash<shared::Point>{}({1, 2}),
         std::hash<shared::Point>{}({2, 1})},
        {"Point3s permuted", std::hash<shared::Point3>{}({1, 2, 3}),
         std::hash<shared::Point3>{}({3, 2, 1})},
        {"Point3s a step apart in z and in y", std::hash<shared::Point3>{}({0, 1, 0}),
         std::hash<shared::Point3>{}({0, 0, 1})},
        {"negative numbers", hash(std::pair{-1, 5}), hash(std::pair{-2, 5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Not only different: most bits differ, as for random keys.
        EXPECT_GE(std::popcount(static_cast<std::uint64_t>(c.a ^ c.b)), 16);
    }
    // The same values give the same hash, element by element.
    EXPECT_EQ(hash(std::tuple{shared::Point{1, 2}, 3, std::string("x")}),
              hash(std::tuple{shared::Point{1, 2}, 3, std::string("x")}));
}

// Appended, not joined with +, which g++ 12 wrongly warns of when inlined.
std::string keyName(int i) {
    return std::string("k").append(std::to_string(i));
}

TEST(FlatTables, CopyMoveAndCompareByTheirEntries) {
    shared::FlatMap<std::string, int> map;
    for (int i = 0; i < 100; ++i) map[keyName(i)] = i;
    map.erase("k5");  // a tombstone, copied with the rest
    shared::FlatMap<std::string, int> copy = map;
    EXPECT_EQ(copy, map);
    EXPECT_EQ(copy.at("k99"), 99);
    EXPECT_FALSE(copy.contains("k5"));
    copy["k5"] = 5;
    EXPECT_NE(copy, map);
    copy.erase("k5");
    EXPECT_EQ(copy, map);
    copy["k6"] = -6;  // same keys, one value differs
    EXPECT_NE(copy, map);

    // The same entries put in another order, into a table of another size.
    shared::FlatMap<std::string, int> reversed;
    reversed.reserve(5000);
    for (int i = 99; i >= 0; --i) {
        if (i != 5) reversed.try_emplace(keyName(i), i);
    }
    EXPECT_EQ(reversed, map);
    EXPECT_EQ(map, reversed);

    shared::FlatMap<std::string, int> moved = std::move(copy);
    EXPECT_EQ(moved.size(), 99U);
    EXPECT_EQ(moved.at("k6"), -6);
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): left empty, and usable
    copy["again"] = 1;
    EXPECT_EQ(copy.size(), 1U);
    copy = moved;
    EXPECT_EQ(copy, moved);
    moved = std::move(copy);
    EXPECT_EQ(moved.at("k6"), -6);
    const auto& itself = moved;
    moved = itself;
    EXPECT_EQ(moved.size(), 99U);

    // A copy keeps the tombstone in the way of the keys after it.
    shared::FlatSet<int, CollidingHash> run{1, 2, 3, 4, 5};
    run.erase(2);
    const shared::FlatSet<int, CollidingHash> runCopy = run;
    for (const int key : {1, 3, 4, 5}) EXPECT_TRUE(runCopy.contains(key)) << key;
    EXPECT_EQ(runCopy, run);

    const shared::FlatSet<shared::Point> set{{1, 2}, {3, 4}, {1, 2}};
    const shared::FlatSet<shared::Point> same{{3, 4}, {1, 2}};
    const shared::FlatSet<shared::Point> other{{3, 4}, {1, 3}};
    EXPECT_EQ(set.size(), 2U);
    EXPECT_EQ(set, same);
    EXPECT_NE(set, other);
    EXPECT_NE(set, shared::FlatSet<shared::Point>{});
    shared::FlatSet<shared::Point> cleared = set;
    cleared.clear();
    EXPECT_TRUE(cleared.empty());
    EXPECT_EQ(cleared.begin(), cleared.end());
    cleared.insert({1, 2});
    EXPECT_EQ(cleared.size(), 1U);
}

TEST(FlatMap, AtAMissingKeyThrowsNamingNothingPrivate) {
    shared::FlatMap<std::pair<int, int>, int> map{{{1, 2}, 3}};
    const auto& constant = map;
    for (const auto& key : {std::pair{2, 1}, std::pair{0, 0}}) {
        try {
            (void)map.at(key);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "FlatMap::at: no entry has that key");
        }
        EXPECT_THROW((void)constant.at(key), std::out_of_range);
    }
    EXPECT_EQ(constant.at({1, 2}), 3);
    const shared::FlatMap<int, int> empty;
    EXPECT_THROW((void)empty.at(0), std::out_of_range);
}

TEST(FlatMap, OperatorBracketsGivesTheEntryPutEvenAsTheTableGrows) {
    // Each new key may grow the table: the reference given must be to the
    // entry in the table as it is afterwards, holding a value.
    shared::FlatMap<int, long long> map;
    for (int key = 0; key < 5000; ++key) {
        long long& value = map[key];
        EXPECT_EQ(value, 0) << key;
        value = key * 3LL;
        EXPECT_EQ(map.at(key), key * 3LL) << key;
        EXPECT_EQ(map[key / 2], key / 2 * 3LL) << key;
    }
    EXPECT_EQ(map.size(), 5000U);
    for (int key = 0; key < 5000; ++key) EXPECT_EQ(map.at(key), key * 3LL) << key;
    shared::FlatMap<std::string, std::string> words;
    words["a"] += "x";
    words["a"] += "y";
    EXPECT_EQ(words.at("a"), "xy");
}

// A value with no default, that can only be made of a number.
struct Made {
    explicit Made(int made) : value(made) {}
    int value;
};

TEST(FlatMap, TakesValuesThatHaveNoDefault) {
    shared::FlatMap<shared::Point, Made> map;
    EXPECT_TRUE(map.try_emplace({1, 1}, 5).second);
    EXPECT_TRUE(map.emplace(shared::Point{2, 2}, Made(6)).second);
    EXPECT_TRUE(map.insert({shared::Point{3, 3}, Made(7)}).second);
    EXPECT_FALSE(map.insert_or_assign({1, 1}, Made(8)).second);
    const auto [place, added] =
        map.emplace(std::piecewise_construct, std::forward_as_tuple(shared::Point{4, 4}),
                    std::forward_as_tuple(9));
    EXPECT_TRUE(added);
    EXPECT_EQ(place->second.value, 9);
    EXPECT_EQ(map.at({1, 1}).value, 8);
    EXPECT_EQ(map.at({3, 3}).value, 7);
    EXPECT_EQ(map.size(), 4U);
}

TEST(FlatTables, RefuseToGrowPastTheirLargestSize) {
    shared::FlatSet<int> set{1, 2};
    EXPECT_THROW(set.reserve(set.max_size() + 1), std::length_error);
    EXPECT_THROW(set.reserve(static_cast<std::size_t>(-1)), std::length_error);
    EXPECT_EQ(set, (shared::FlatSet<int>{1, 2}));
    shared::FlatMap<std::string, std::array<char, 4096>> map;
    EXPECT_LT(map.max_size(), set.max_size());
    EXPECT_THROW(map.reserve(map.max_size() + 1), std::length_error);
}

// A key one of whose copies fails: the one `copiesLeft` counts down to
// (none while it is negative, as it is after the failure), and whose move
// may throw, so that a rehash copies it.
int copiesLeft = -1;
struct Fragile {
    int value = 0;
    explicit Fragile(int made) : value(made) {}
    Fragile(const Fragile& other) : value(other.value) {
        if (copiesLeft == 0) {
            copiesLeft = -1;
            throw std::runtime_error("a copy failed");
        }
        if (copiesLeft > 0) --copiesLeft;
    }
    Fragile(Fragile&& other) noexcept(false) : Fragile(std::as_const(other)) {}
    Fragile& operator=(const Fragile&) = default;
    ~Fragile() = default;
    friend bool operator==(const Fragile&, const Fragile&) = default;
};
struct FragileHash {
    std::size_t operator()(const Fragile& key) const noexcept {
        return std::hash<int>{}(key.value);
    }
};

using FragileMap = shared::FlatMap<Fragile, std::string, FragileHash>;

TEST(FlatTables, LoseNothingWhenACopyFailsWhileTheyGrow) {
    // A copy that fails in the middle of a rehash, or of copying a table:
    // the table is as it was before. Tables of every size up to a few
    // rehashes, each with its next key's insert failing at the first copy,
    // one in the middle and the last: where the insert rehashes, the
    // rehash's copies are the ones that fail.
    int failedRehashes = 0;
    for (int count = 1; count <= 100; ++count) {
        for (const int failingCopy : {0, count / 2, count - 1}) {
            SCOPED_TRACE(testing::Message() << count << " entries, copy " << failingCopy);
            FragileMap map;
            for (int i = 0; i < count; ++i) map.try_emplace(Fragile(i), std::to_string(i));
            const FragileMap before = map;
            copiesLeft = failingCopy;
            bool failed = false;
            try {
                map.try_emplace(Fragile(count), "new");
            } catch (const std::runtime_error&) {
                failed = true;
            }
            copiesLeft = -1;
            if (failed) {
                // The key's own copy is the first, so a later one failing
                // was a rehash's.
                if (failingCopy > 0) ++failedRehashes;
                EXPECT_EQ(map, before);
                EXPECT_FALSE(map.contains(Fragile(count)));
            } else {
                EXPECT_EQ(map.size(), before.size() + 1);
                EXPECT_EQ(map.at(Fragile(count)), "new");
            }
            for (int i = 0; i < count; ++i) EXPECT_EQ(map.at(Fragile(i)), std::to_string(i));
            copiesLeft = failingCopy;
            EXPECT_THROW(FragileMap{before}, std::runtime_error);
            copiesLeft = -1;
            EXPECT_EQ(before.size(), static_cast<std::size_t>(count));
            // And it still works.
            map.try_emplace(Fragile(count), "new");
            EXPECT_EQ(map.at(Fragile(count)), "new");
        }
    }
    EXPECT_GE(failedRehashes, 6);
    // The new entry's own copy fails: nothing is put.
    shared::FlatSet<Fragile, FragileHash> set;
    set.insert(Fragile(1));
    const Fragile two(2);
    copiesLeft = 0;
    EXPECT_THROW(set.insert(two), std::runtime_error);
    copiesLeft = -1;
    EXPECT_EQ(set.size(), 1U);
    EXPECT_FALSE(set.contains(two));
    EXPECT_TRUE(set.insert(two).second);
}

TEST(Distances, AreAFlatMapToLookUpAndIterate) {
    // The states of a line from 0 to 20, a step either way: each state's
    // distance from 5.
    const auto steps = [](int at) {
        std::vector<int> next;
        if (at > 0) next.push_back(at - 1);
        if (at < 20) next.push_back(at + 1);
        return next;
    };
    const shared::Distances<int> distance = shared::distances(std::array{5}, steps);
    EXPECT_EQ(distance.size(), 21U);
    EXPECT_EQ(distance.at(0), 5);
    EXPECT_EQ(distance.at(20), 15);
    EXPECT_EQ(distance.find(21), distance.end());
    EXPECT_EQ(distance.find(7)->second, 2);
    EXPECT_TRUE(distance.contains(5));
    long long total = 0;
    for (const auto& [state, far] : distance) total += far;
    EXPECT_EQ(total, 5 * 6 / 2 + 15 * 16 / 2);
}

}  // namespace
