#pragma once

// A set in one flat array, with std::unordered_set's interface and a
// fraction of its time, for what a day has seen or reached:
//   shared::FlatSet<shared::Point> seen;
//   if (seen.insert(next).second) frontier.push_back(next);
// An insert may move every entry: hold no iterator or reference across one.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "shared/flat_table.hpp"
#include "shared/hash.hpp"

namespace shared {

// A set in one flat array (open addressing), for what a day has seen or
// reached: FlatSet<Point>, FlatSet<std::pair<Point, int>>. Its interface
// is std::unordered_set's, for code that holds no iterator or reference
// across an insert: insert, emplace, find, contains, count, erase, size,
// empty, clear, reserve, range-for, copy, move and ==. Any key that Hash
// hashes (shared::Hash: integers, points, pairs, tuples, arrays, strings)
// and == compares.
//
// What stays valid: an insert that adds an entry may move every entry to
// a larger array, so it invalidates every iterator and reference; one that
// finds its key there already, and an erase, invalidate none but those of
// the entry erased. `it = set.erase(it)` while iterating visits every
// other entry exactly once. The order of the entries is not their order
// of insertion and changes when the table grows.
template <typename T, typename Hash = shared::Hash>
class FlatSet {
    using Table = detail::FlatTable<T, T, detail::KeyIsEntry, Hash>;

public:
    using key_type = T;
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using hasher = Hash;
    using reference = const T&;
    using const_reference = const T&;
    // The entries cannot be changed in place: a changed key would be in
    // the wrong slot.
    using iterator = typename Table::const_iterator;
    using const_iterator = typename Table::const_iterator;

    FlatSet() = default;
    explicit FlatSet(const Hash& hash) : table_(hash) {}
    FlatSet(std::initializer_list<T> values) { insert(values); }
    template <std::input_iterator Iterator, std::sentinel_for<Iterator> Sentinel>
    FlatSet(Iterator first, Sentinel last) {
        insert(std::move(first), std::move(last));
    }

    iterator begin() const noexcept { return table_.begin(); }
    iterator end() const noexcept { return table_.end(); }
    iterator cbegin() const noexcept { return table_.begin(); }
    iterator cend() const noexcept { return table_.end(); }

    bool empty() const noexcept { return table_.empty(); }
    size_type size() const noexcept { return table_.size(); }
    static constexpr size_type max_size() noexcept { return Table::max_size(); }
    hasher hash_function() const { return table_.hash_function(); }

    std::pair<iterator, bool> insert(const T& value) {
        return table_.findOrMake(value,
                                 [&](T* place) { ::new (static_cast<void*>(place)) T(value); });
    }
    std::pair<iterator, bool> insert(T&& value) {
        return table_.findOrMake(
            value, [&](T* place) { ::new (static_cast<void*>(place)) T(std::move(value)); });
    }
    template <std::input_iterator Iterator, std::sentinel_for<Iterator> Sentinel>
    void insert(Iterator first, Sentinel last) {
        for (; first != last; ++first) emplace(*first);
    }
    void insert(std::initializer_list<T> values) { insert(values.begin(), values.end()); }
    // The key is made first: it is needed to look it up.
    template <typename... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        return insert(T(std::forward<Args>(args)...));
    }

    iterator find(const T& key) const { return table_.find(key); }
    bool contains(const T& key) const { return table_.contains(key); }
    size_type count(const T& key) const { return contains(key) ? 1 : 0; }

    size_type erase(const T& key) { return table_.eraseKey(key); }
    // The entry after the one erased.
    iterator erase(const_iterator at) noexcept { return table_.erase(at); }

    void clear() noexcept { table_.clear(); }
    void reserve(size_type count) { table_.reserve(count); }
    void swap(FlatSet& other) noexcept { table_.swap(other.table_); }
    friend void swap(FlatSet& a, FlatSet& b) noexcept { a.swap(b); }

    friend bool operator==(const FlatSet& a, const FlatSet& b) {
        if (a.size() != b.size()) return false;
        for (const T& value : a) {
            if (!b.contains(value)) return false;
        }
        return true;
    }

private:
    Table table_;
};

}  // namespace shared
