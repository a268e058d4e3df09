#pragma once

// A map in one flat array, with std::unordered_map's interface and a
// fraction of its time, for a memo or what a search found:
//   shared::FlatMap<std::pair<shared::Point, int>, long long> best;
//   if (const auto [entry, isNew] = best.try_emplace(state, cost); !isNew) ...
// An insert may move every entry: hold no iterator or reference across one.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "shared/flat_table.hpp"
#include "shared/hash.hpp"

namespace shared {

// A map in one flat array (open addressing), for a memo or what a search
// found: FlatMap<std::tuple<int, int, std::uint64_t>, long long>. Its
// interface is std::unordered_map's, for code that holds no iterator or
// reference across an insert: insert, emplace, try_emplace,
// insert_or_assign, operator[], at, find, contains, count, erase, size,
// empty, clear, reserve, range-for over std::pair<const Key, Value>, copy,
// move and ==. Any key that Hash hashes (shared::Hash: integers, points,
// pairs, tuples, arrays, strings) and == compares; a Value that is not
// default-constructible serves all of it but operator[].
//
// What stays valid: an insert that adds an entry (operator[] and
// try_emplace of a new key too) may move every entry to a larger array,
// so it invalidates every iterator and reference; one that finds its key
// there already, and an erase, invalidate none but those of the entry
// erased. `it = map.erase(it)` while iterating visits every other entry
// exactly once. The order of the entries is not their order of insertion
// and changes when the table grows.
template <typename Key, typename Value, typename Hash = shared::Hash>
class FlatMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using hasher = Hash;
    using reference = value_type&;
    using const_reference = const value_type&;

private:
    using Table = detail::FlatTable<value_type, Key, detail::KeyIsFirst, Hash>;

public:
    using iterator = typename Table::iterator;
    using const_iterator = typename Table::const_iterator;

    FlatMap() = default;
    explicit FlatMap(const Hash& hash) : table_(hash) {}
    FlatMap(std::initializer_list<value_type> entries) { insert(entries); }
    template <std::input_iterator Iterator, std::sentinel_for<Iterator> Sentinel>
    FlatMap(Iterator first, Sentinel last) {
        insert(std::move(first), std::move(last));
    }

    iterator begin() noexcept { return table_.begin(); }
    const_iterator begin() const noexcept { return table_.begin(); }
    iterator end() noexcept { return table_.end(); }
    const_iterator end() const noexcept { return table_.end(); }
    const_iterator cbegin() const noexcept { return table_.begin(); }
    const_iterator cend() const noexcept { return table_.end(); }

    bool empty() const noexcept { return table_.empty(); }
    size_type size() const noexcept { return table_.size(); }
    static constexpr size_type max_size() noexcept { return Table::max_size(); }
    hasher hash_function() const { return table_.hash_function(); }

    // The entry of `key`, or a new one whose value is made of `args`
    // (nothing is made where the key is there already).
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        return table_.findOrMake(key, [&](value_type* place) {
            ::new (static_cast<void*>(place))
                value_type(std::piecewise_construct, std::forward_as_tuple(key),
                           std::forward_as_tuple(std::forward<Args>(args)...));
        });
    }
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(Key&& key, Args&&... args) {
        return table_.findOrMake(key, [&](value_type* place) {
            ::new (static_cast<void*>(place))
                value_type(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                           std::forward_as_tuple(std::forward<Args>(args)...));
        });
    }
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }
    std::pair<iterator, bool> insert(value_type&& entry) {
        return table_.findOrMake(entry.first, [&](value_type* place) {
            ::new (static_cast<void*>(place)) value_type(std::move(entry));
        });
    }
    template <std::input_iterator Iterator, std::sentinel_for<Iterator> Sentinel>
    void insert(Iterator first, Sentinel last) {
        for (; first != last; ++first) emplace(*first);
    }
    void insert(std::initializer_list<value_type> entries) {
        insert(entries.begin(), entries.end());
    }
    // A key and a value, as try_emplace; anything else that makes an entry
    // is made into one first, as it holds the key to look up.
    template <typename... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        if constexpr (sizeof...(Args) == 2 &&
                      std::is_same_v<
                          std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>, Key>) {
            return emplaceKeyAndValue(std::forward<Args>(args)...);
        } else {
            return insert(value_type(std::forward<Args>(args)...));
        }
    }
    template <typename Assigned>
    std::pair<iterator, bool> insert_or_assign(const Key& key, Assigned&& value) {
        auto result = try_emplace(key, std::forward<Assigned>(value));
        if (!result.second) result.first->second = std::forward<Assigned>(value);
        return result;
    }

    // The value of `key`, made of nothing (value-initialised: 0 for a
    // number) where the key is not there yet.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }
    Value& operator[](Key&& key) { return try_emplace(std::move(key)).first->second; }

    // The value of `key`; std::out_of_range where it is not there.
    Value& at(const Key& key) {
        const auto found = find(key);
        if (found == end()) missingKey();
        return found->second;
    }
    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) missingKey();
        return found->second;
    }

    iterator find(const Key& key) { return table_.find(key); }
    const_iterator find(const Key& key) const { return table_.find(key); }
    bool contains(const Key& key) const { return table_.contains(key); }
    size_type count(const Key& key) const { return contains(key) ? 1 : 0; }

    size_type erase(const Key& key) { return table_.eraseKey(key); }
    // The entry after the one erased.
    iterator erase(const_iterator at) noexcept { return table_.erase(at); }
    iterator erase(iterator at) noexcept { return table_.erase(at); }

    void clear() noexcept { table_.clear(); }
    void reserve(size_type count) { table_.reserve(count); }
    void swap(FlatMap& other) noexcept { table_.swap(other.table_); }
    friend void swap(FlatMap& a, FlatMap& b) noexcept { a.swap(b); }

    friend bool operator==(const FlatMap& a, const FlatMap& b) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a) {
            const auto found = b.find(key);
            if (found == b.end() || !(found->second == value)) return false;
        }
        return true;
    }

private:
    template <typename KeyArg, typename ValueArg>
    std::pair<iterator, bool> emplaceKeyAndValue(KeyArg&& key, ValueArg&& value) {
        return try_emplace(std::forward<KeyArg>(key), std::forward<ValueArg>(value));
    }
    [[noreturn]] static void missingKey() {
        throw std::out_of_range("FlatMap::at: no entry has that key");
    }

    Table table_;
};

}  // namespace shared
