#pragma once

// The open-addressing table that shared::FlatSet and shared::FlatMap share
// (shared/flat_set.hpp, shared/flat_map.hpp): one allocation holding the
// entries side by side, then a byte a slot that says whether it is empty,
// held an entry that was erased (a tombstone), or holds one, and then
// seven bits of its hash, so that a lookup compares almost no key but its
// own and a miss seldom reads an entry at all. An entry's first slot
// is taken from the high bits of its hash, multiplied first by an odd
// constant unless the hash spreads every bit already (shared::Hash), so
// that hashes that differ only in their low bits, or only in their high
// bits, spread too (std::hash of an int is the int); a lookup steps one
// slot on at a time from there. The table doubles before it is more than
// five eighths full, counting tombstones.
//
// An erase only marks its slot: no other entry moves, so that erasing
// while iterating (it = table.erase(it)) visits every other entry exactly
// once, and an erase cannot throw.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace shared::detail {

// The slot an entry's probe starts at in a table of 2^(64 - shift) slots:
// the high bits of its hash multiplied by an odd constant, which every bit
// of the hash reaches.
inline constexpr std::uint64_t slotMultiplier = 0x9E3779B97F4A7C15ULL;
constexpr std::size_t firstSlot(std::uint64_t hash, int shift) noexcept {
    return static_cast<std::size_t>((hash * slotMultiplier) >> shift);
}

// Policy: how an entry's key is found. Entry is the key itself (a set), or
// a std::pair<const Key, Value> (a map).
struct KeyIsEntry {
    template <typename Entry>
    static const Entry& key(const Entry& entry) noexcept {
        return entry;
    }
};
struct KeyIsFirst {
    template <typename Entry>
    static const auto& key(const Entry& entry) noexcept {
        return entry.first;
    }
};

template <typename Entry, typename Key, typename KeyOf, typename Hash>
class FlatTable {
    static constexpr std::size_t smallestCapacity = 16;
    static constexpr std::size_t notFound = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t alignment = std::max(alignof(Entry), alignof(std::uint64_t)) >
                                                     __STDCPP_DEFAULT_NEW_ALIGNMENT__
                                                 ? std::max(alignof(Entry), alignof(std::uint64_t))
                                                 : __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    // The most slots whose entries and bytes fit a std::ptrdiff_t of bytes.
    static constexpr std::size_t largestCapacity = std::bit_floor(
        static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) / (sizeof(Entry) + 1));
    // What a rehash may move rather than copy: nothing it calls then throws,
    // so that an entry is never left moved from when it stops half way.
    static constexpr bool movesSafely = std::is_nothrow_move_constructible_v<Entry> &&
                                        std::is_nothrow_invocable_v<const Hash&, const Key&>;

public:
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using hasher = Hash;

    template <bool isConst>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<isConst, const Entry*, Entry*>;
        using reference = std::conditional_t<isConst, const Entry&, Entry&>;

        Iterator() = default;
        // A table's iterator converts to its const_iterator.
        template <bool wasConst>
        requires(isConst && !wasConst) Iterator(const Iterator<wasConst>& other)
        noexcept  // NOLINT: implicit, as std's
            : table_(other.table_), slot_(other.slot_) {}

        reference operator*() const noexcept { return table_->entries_[slot_]; }
        pointer operator->() const noexcept { return table_->entries_ + slot_; }
        Iterator& operator++() noexcept {
            slot_ = table_->nextFull(slot_ + 1);
            return *this;
        }
        Iterator operator++(int) noexcept {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept {
            return a.slot_ == b.slot_;
        }

    private:
        friend class FlatTable;
        template <bool>
        friend class Iterator;
        using Table = std::conditional_t<isConst, const FlatTable, FlatTable>;
        Iterator(Table* table, std::size_t slot) noexcept : table_(table), slot_(slot) {}

        Table* table_ = nullptr;
        std::size_t slot_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    FlatTable() = default;
    explicit FlatTable(const Hash& hash) : hash_(hash) {}
    FlatTable(const FlatTable& other) : hash_(other.hash_) { copyFrom(other); }
    FlatTable(FlatTable&& other) noexcept
        : entries_(std::exchange(other.entries_, nullptr)),
          control_(std::exchange(other.control_, nullptr)),
          capacity_(std::exchange(other.capacity_, 0)),
          size_(std::exchange(other.size_, 0)),
          tombstones_(std::exchange(other.tombstones_, 0)),
          shift_(std::exchange(other.shift_, 0)),
          hash_(other.hash_) {}
    FlatTable& operator=(const FlatTable& other) {
        if (this != &other) {
            FlatTable copy(other);
            swap(copy);
        }
        return *this;
    }
    FlatTable& operator=(FlatTable&& other) noexcept {
        if (this != &other) {
            FlatTable taken(std::move(other));
            swap(taken);
        }
        return *this;
    }
    ~FlatTable() { release(); }

    void swap(FlatTable& other) noexcept {
        using std::swap;
        swap(entries_, other.entries_);
        swap(control_, other.control_);
        swap(capacity_, other.capacity_);
        swap(size_, other.size_);
        swap(tombstones_, other.tombstones_);
        swap(shift_, other.shift_);
        swap(hash_, other.hash_);
    }

    iterator begin() noexcept { return {this, nextFull(0)}; }
    const_iterator begin() const noexcept { return {this, nextFull(0)}; }
    iterator end() noexcept { return {this, capacity_}; }
    const_iterator end() const noexcept { return {this, capacity_}; }

    bool empty() const noexcept { return size_ == 0; }
    std::size_t size() const noexcept { return size_; }
    static constexpr std::size_t max_size() noexcept { return largestCapacity / 8 * 5; }
    hasher hash_function() const { return hash_; }

    template <typename Lookup>
    iterator find(const Lookup& key) {
        return {this, slotOf(key)};
    }
    template <typename Lookup>
    const_iterator find(const Lookup& key) const {
        return {this, slotOf(key)};
    }
    template <typename Lookup>
    bool contains(const Lookup& key) const {
        return slotOf(key) != capacity_;
    }

    // The entry of `key`, or where one was put, made by `make(place)`,
    // which constructs it at `place`; whether it was put. If `make`
    // throws, the table is as it was, but for its capacity.
    template <typename Lookup, typename Make>
    std::pair<iterator, bool> findOrMake(const Lookup& key, Make&& make) {
        if (capacity_ == 0) rehash(smallestCapacity);
        const std::uint64_t mixed = mixedHash(key);
        const std::uint8_t tag = tagOf(mixed);
        const std::size_t mask = capacity_ - 1;
        std::size_t slot = static_cast<std::size_t>(mixed >> shift_);
        std::size_t reusable = notFound;
        for (;; slot = (slot + 1) & mask) {
            const std::uint8_t control = control_[slot];
            if (control == tag && KeyOf::key(entries_[slot]) == key) return {{this, slot}, false};
            if (control == emptySlot) break;
            if (control == erasedSlot && reusable == notFound) reusable = slot;
        }
        if (reusable != notFound) {
            slot = reusable;
        } else if (tooFull(size_ + tombstones_ + 1, capacity_)) {
            // Doubled if the entries fill it, made again at the same size
            // if tombstones do.
            rehash(tooFull(size_ + 1, capacity_) ? largerCapacity() : capacity_);
            slot = emptySlotFrom(static_cast<std::size_t>(mixed >> shift_));
        }
        make(entries_ + slot);
        if (reusable != notFound) --tombstones_;
        control_[slot] = tag;
        ++size_;
        return {{this, slot}, true};
    }

    template <typename Lookup>
    std::size_t eraseKey(const Lookup& key) {
        const std::size_t slot = slotOf(key);
        if (slot == capacity_) return 0;
        eraseSlot(slot);
        return 1;
    }
    iterator erase(const_iterator at) noexcept {
        eraseSlot(at.slot_);
        return {this, nextFull(at.slot_ + 1)};
    }

    void clear() noexcept {
        destroyEntries();
        if (capacity_ != 0) std::memset(control_, emptySlot, capacity_);
        size_ = 0;
        tombstones_ = 0;
    }

    // Room for `count` entries with no rehash (and no tombstone left).
    void reserve(std::size_t count) {
        if (count > max_size()) tooLarge();
        std::size_t needed = smallestCapacity;
        while (tooFull(count, needed)) needed *= 2;
        if (needed > capacity_) rehash(needed);
    }

private:
    static constexpr std::uint8_t emptySlot = 0;
    static constexpr std::uint8_t erasedSlot = 1;
    static constexpr std::uint8_t fullBit = 0x80;

    [[noreturn]] static void tooLarge() {
        throw std::length_error("a flat table cannot hold that many entries");
    }

    // A hash that spreads every bit already (shared::Hash) is taken as it
    // is; any other is mixed first. The slot is its high bits, the tag
    // kept in the slot's byte seven bits of the middle.
    static constexpr bool hashSpreads = requires { typename Hash::spreadsEveryBit; };
    template <typename Lookup>
    std::uint64_t mixedHash(const Lookup& key) const {
        const auto hash = static_cast<std::uint64_t>(hash_(key));
        if constexpr (hashSpreads) {
            return hash;
        } else {
            return hash * slotMultiplier;
        }
    }
    static std::uint8_t tagOf(std::uint64_t mixed) noexcept {
        return static_cast<std::uint8_t>(fullBit | ((mixed >> 24) & 0x7F));
    }

    template <typename Lookup>
    std::size_t slotOf(const Lookup& key) const {
        if (size_ == 0) return capacity_;
        const std::uint64_t mixed = mixedHash(key);
        const std::uint8_t tag = tagOf(mixed);
        const std::size_t mask = capacity_ - 1;
        for (auto slot = static_cast<std::size_t>(mixed >> shift_);; slot = (slot + 1) & mask) {
            const std::uint8_t control = control_[slot];
            if (control == tag && KeyOf::key(entries_[slot]) == key) return slot;
            if (control == emptySlot) return capacity_;
        }
    }

    // The first empty slot from `slot` on.
    std::size_t emptySlotFrom(std::size_t slot) const noexcept {
        const std::size_t mask = capacity_ - 1;
        while (control_[slot] != emptySlot) slot = (slot + 1) & mask;
        return slot;
    }

    // The full slots among the eight from `group` (a multiple of 8), a bit
    // each: bit 8i + 7 for the slot group + i.
    static std::uint64_t fullOfGroup(const std::uint8_t* control, std::size_t group) noexcept {
        std::uint64_t bytes = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bytes, control + group, sizeof bytes);
        } else {
            for (std::size_t i = 0; i < 8; ++i) {
                bytes |= std::uint64_t{control[group + i]} << (8 * i);
            }
        }
        return bytes & 0x8080808080808080ULL;
    }

    // The first slot from `slot` on that holds an entry, or the capacity.
    std::size_t nextFull(std::size_t slot) const noexcept {
        if (slot >= capacity_) return capacity_;
        std::size_t group = slot / 8 * 8;
        std::uint64_t full = fullOfGroup(control_, group) & (~std::uint64_t{0} << (slot % 8 * 8));
        while (full == 0) {
            group += 8;
            if (group == capacity_) return capacity_;
            full = fullOfGroup(control_, group);
        }
        return group + static_cast<std::size_t>(std::countr_zero(full)) / 8;
    }

    void eraseSlot(std::size_t slot) noexcept {
        std::destroy_at(entries_ + slot);
        --size_;
        if (size_ == 0) {
            // Nothing left for a tombstone to lead to.
            std::memset(control_, emptySlot, capacity_);
            tombstones_ = 0;
        } else if (control_[(slot + 1) & (capacity_ - 1)] == emptySlot) {
            // No lookup goes on past an empty slot: none needs this one.
            control_[slot] = emptySlot;
        } else {
            control_[slot] = erasedSlot;
            ++tombstones_;
        }
    }

    // Entries and tombstones past five eighths of the slots: the probes
    // grow long (a set of points is then 1.2x slower to fill than at half
    // full), and below it a large search's table would be twice as large.
    static bool tooFull(std::size_t taken, std::size_t capacity) noexcept {
        return taken > capacity / 8 * 5;
    }

    std::size_t largerCapacity() const {
        if (capacity_ >= largestCapacity) tooLarge();
        return capacity_ * 2;
    }

    static std::size_t entryBytes(std::size_t capacity) noexcept {
        const std::size_t bytes = capacity * sizeof(Entry);
        return (bytes + alignof(std::uint64_t) - 1) / alignof(std::uint64_t) *
               alignof(std::uint64_t);
    }

    // The slots of a table of `capacity`, all empty: the one step of a
    // rehash or a copy that may fail with nothing done.
    struct Block {
        Entry* entries;
        std::uint8_t* control;
    };
    static Block allocate(std::size_t capacity) {
        void* memory =
            ::operator new (entryBytes(capacity) + capacity, std::align_val_t{alignment});
        auto* bytes = static_cast<unsigned char*>(memory);
        auto* control = reinterpret_cast<std::uint8_t*>(bytes + entryBytes(capacity));
        std::memset(control, emptySlot, capacity);
        return {reinterpret_cast<Entry*>(bytes), control};
    }
    static void deallocate(Entry* entries) noexcept {
        ::operator delete (static_cast<void*>(entries), std::align_val_t{alignment});
    }

    template <typename Visit>
    static void forEachFull(const std::uint8_t* control, std::size_t capacity, Visit&& visit) {
        for (std::size_t group = 0; group < capacity; group += 8) {
            for (std::uint64_t full = fullOfGroup(control, group); full != 0; full &= full - 1) {
                visit(group + static_cast<std::size_t>(std::countr_zero(full)) / 8);
            }
        }
    }
    static void destroyAll(Entry* entries, const std::uint8_t* control,
                           std::size_t capacity) noexcept {
        if constexpr (!std::is_trivially_destructible_v<Entry>) {
            forEachFull(control, capacity,
                        [entries](std::size_t slot) { std::destroy_at(entries + slot); });
        }
    }

    void destroyEntries() noexcept { destroyAll(entries_, control_, capacity_); }
    void release() noexcept {
        if (entries_ == nullptr) return;
        destroyEntries();
        deallocate(entries_);
    }

    // Every entry moved (or, where that could throw, copied) into a new
    // array of `capacity` slots, allocated first. If anything throws, what
    // was made is undone and the table is as it was.
    void rehash(std::size_t capacity) {
        const Block block = allocate(capacity);
        const int shift = 64 - std::countr_zero(capacity);
        const std::size_t mask = capacity - 1;
        try {
            forEachFull(control_, capacity_, [&](std::size_t from) {
                Entry& entry = entries_[from];
                const std::uint64_t mixed = mixedHash(KeyOf::key(entry));
                auto slot = static_cast<std::size_t>(mixed >> shift);
                while (block.control[slot] != emptySlot) slot = (slot + 1) & mask;
                if constexpr (movesSafely) {
                    ::new (static_cast<void*>(block.entries + slot)) Entry(std::move(entry));
                } else {
                    ::new (static_cast<void*>(block.entries + slot)) Entry(std::as_const(entry));
                }
                block.control[slot] = tagOf(mixed);
            });
        } catch (...) {
            destroyAll(block.entries, block.control, capacity);
            deallocate(block.entries);
            throw;
        }
        release();
        entries_ = block.entries;
        control_ = block.control;
        capacity_ = capacity;
        shift_ = shift;
        tombstones_ = 0;
    }

    // The same slots as `other`'s, tombstones too, each entry copied.
    void copyFrom(const FlatTable& other) {
        if (other.size_ == 0) return;
        const Block block = allocate(other.capacity_);
        try {
            forEachFull(other.control_, other.capacity_, [&](std::size_t slot) {
                ::new (static_cast<void*>(block.entries + slot)) Entry(other.entries_[slot]);
                block.control[slot] = other.control_[slot];
            });
        } catch (...) {
            destroyAll(block.entries, block.control, other.capacity_);
            deallocate(block.entries);
            throw;
        }
        std::memcpy(block.control, other.control_, other.capacity_);
        entries_ = block.entries;
        control_ = block.control;
        capacity_ = other.capacity_;
        size_ = other.size_;
        tombstones_ = other.tombstones_;
        shift_ = other.shift_;
    }

    Entry* entries_ = nullptr;
    std::uint8_t* control_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::size_t tombstones_ = 0;
    int shift_ = 0;
    [[no_unique_address]] Hash hash_{};
};

}  // namespace shared::detail
