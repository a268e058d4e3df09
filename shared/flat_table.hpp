#pragma once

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

// The open-addressing table that shared::FlatSet and shared::FlatMap share
// (shared/flat_set.hpp, shared/flat_map.hpp): one allocation holding the
// entries side by side, then two bits a slot, whether it holds an entry and
// whether it held one that was erased (a tombstone). An entry's first slot
// is taken from the high bits of its hash, multiplied first by an odd
// constant unless the hash spreads every bit already (shared::Hash), so
// that hashes that differ only in their low bits, or only in their high
// bits, spread too (std::hash of an int is the int); a lookup steps one
// slot on at a time from there. The
// table doubles before it is more than half full, counting tombstones.
//
// An erase only marks its slot: no other entry moves, so that erasing
// while iterating (it = table.erase(it)) visits every other entry exactly
// once, and an erase cannot throw.
namespace shared::detail {

// The slot an entry's probe starts at in a table of 2^(64 - shift) slots:
// the high bits of its hash multiplied by an odd constant, which every bit
// of the hash reaches.
constexpr std::size_t firstSlot(std::uint64_t hash, int shift) noexcept {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> shift);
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
    static constexpr std::size_t wordBits = 64;
    static constexpr std::size_t smallestCapacity = 16;
    static constexpr std::size_t notFound = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t alignment = std::max(alignof(Entry), alignof(std::uint64_t)) >
                                                     __STDCPP_DEFAULT_NEW_ALIGNMENT__
                                                 ? std::max(alignof(Entry), alignof(std::uint64_t))
                                                 : __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    // The most slots whose entries and bits fit a std::ptrdiff_t of bytes.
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
          full_(std::exchange(other.full_, nullptr)),
          erased_(std::exchange(other.erased_, nullptr)),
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
        swap(full_, other.full_);
        swap(erased_, other.erased_);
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
    static constexpr std::size_t max_size() noexcept { return largestCapacity / 4 * 3; }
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
        const std::uint64_t hash = hashOf(key);
        std::size_t slot = slotFor(hash, shift_);
        const std::size_t mask = capacity_ - 1;
        std::size_t reusable = notFound;
        if (tombstones_ == 0) {
            for (; full_[slot / wordBits] >> (slot % wordBits) & 1U; slot = (slot + 1) & mask) {
                if (KeyOf::key(entries_[slot]) == key) return {{this, slot}, false};
            }
        } else {
            for (;; slot = (slot + 1) & mask) {
                const std::uint64_t bit = std::uint64_t{1} << (slot % wordBits);
                if (full_[slot / wordBits] & bit) {
                    if (KeyOf::key(entries_[slot]) == key) return {{this, slot}, false};
                } else if (erased_[slot / wordBits] & bit) {
                    if (reusable == notFound) reusable = slot;
                } else {
                    break;
                }
            }
        }
        if (reusable != notFound) {
            slot = reusable;
        } else if (tooFull(size_ + tombstones_ + 1, capacity_)) {
            // Doubled if the entries fill half of it, made again at the same
            // size if tombstones do.
            rehash(tooFull(size_ + 1, capacity_) ? largerCapacity() : capacity_);
            slot = freeSlot(hash);
        }
        make(entries_ + slot);
        const std::uint64_t bit = std::uint64_t{1} << (slot % wordBits);
        if (reusable != notFound) {
            erased_[slot / wordBits] &= ~bit;
            --tombstones_;
        }
        full_[slot / wordBits] |= bit;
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
        clearBits();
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
    [[noreturn]] static void tooLarge() {
        throw std::length_error("a flat table cannot hold that many entries");
    }

    template <typename Lookup>
    std::uint64_t hashOf(const Lookup& key) const {
        return static_cast<std::uint64_t>(hash_(key));
    }
    // A hash that spreads every bit already (shared::Hash) gives its high
    // bits as they are; any other is mixed first.
    static constexpr bool hashSpreads = requires { typename Hash::spreadsEveryBit; };
    static std::size_t slotFor(std::uint64_t hash, int shift) noexcept {
        if constexpr (hashSpreads) {
            return static_cast<std::size_t>(hash >> shift);
        } else {
            return firstSlot(hash, shift);
        }
    }

    template <typename Lookup>
    std::size_t slotOf(const Lookup& key) const {
        if (size_ == 0) return capacity_;
        const std::size_t mask = capacity_ - 1;
        std::size_t slot = slotFor(hashOf(key), shift_);
        if (tombstones_ == 0) {
            // Kept apart: a table no entry was erased from has no
            // tombstones to step over.
            for (;; slot = (slot + 1) & mask) {
                if (!(full_[slot / wordBits] >> (slot % wordBits) & 1U)) return capacity_;
                if (KeyOf::key(entries_[slot]) == key) return slot;
            }
        }
        for (;; slot = (slot + 1) & mask) {
            const std::uint64_t bit = std::uint64_t{1} << (slot % wordBits);
            if (full_[slot / wordBits] & bit) {
                if (KeyOf::key(entries_[slot]) == key) return slot;
            } else if (!(erased_[slot / wordBits] & bit)) {
                return capacity_;
            }
        }
    }

    // The first slot from an entry's own that holds nothing, where the
    // table has no tombstones, as after a rehash.
    std::size_t freeSlot(std::uint64_t hash) const noexcept {
        const std::size_t mask = capacity_ - 1;
        std::size_t slot = slotFor(hash, shift_);
        while (full_[slot / wordBits] >> (slot % wordBits) & 1U) slot = (slot + 1) & mask;
        return slot;
    }

    // The first slot from `slot` on that holds an entry, or the capacity.
    std::size_t nextFull(std::size_t slot) const noexcept {
        if (slot >= capacity_) return capacity_;
        std::size_t word = slot / wordBits;
        std::uint64_t bits = full_[word] & (~std::uint64_t{0} << (slot % wordBits));
        const std::size_t words = wordCount(capacity_);
        while (bits == 0) {
            if (++word == words) return capacity_;
            bits = full_[word];
        }
        return word * wordBits + static_cast<std::size_t>(std::countr_zero(bits));
    }

    void eraseSlot(std::size_t slot) noexcept {
        std::destroy_at(entries_ + slot);
        const std::uint64_t bit = std::uint64_t{1} << (slot % wordBits);
        full_[slot / wordBits] &= ~bit;
        --size_;
        if (size_ == 0) {
            // Nothing left for a tombstone to lead to.
            clearBits();
            tombstones_ = 0;
        } else {
            erased_[slot / wordBits] |= bit;
            ++tombstones_;
        }
    }

    // Slots taken by entries and tombstones past three quarters: the probes
    // grow long.
    static bool tooFull(std::size_t taken, std::size_t capacity) noexcept {
        return taken > capacity / 4 * 3;
    }

    std::size_t largerCapacity() const {
        if (capacity_ >= largestCapacity) tooLarge();
        return capacity_ * 2;
    }

    static std::size_t wordCount(std::size_t capacity) noexcept {
        return (capacity + wordBits - 1) / wordBits;
    }
    static std::size_t entryBytes(std::size_t capacity) noexcept {
        const std::size_t bytes = capacity * sizeof(Entry);
        return (bytes + alignof(std::uint64_t) - 1) / alignof(std::uint64_t) *
               alignof(std::uint64_t);
    }
    static std::size_t allocationBytes(std::size_t capacity) noexcept {
        return entryBytes(capacity) + 2 * wordCount(capacity) * sizeof(std::uint64_t);
    }

    // The slots of a table of `capacity`, all free, before any is used:
    // the one step of a rehash or a copy that may fail with nothing done.
    struct Block {
        Entry* entries;
        std::uint64_t* full;
        std::uint64_t* erased;
    };
    static Block allocate(std::size_t capacity) {
        void* memory = ::operator new (allocationBytes(capacity), std::align_val_t{alignment});
        auto* bytes = static_cast<unsigned char*>(memory);
        auto* full = reinterpret_cast<std::uint64_t*>(bytes + entryBytes(capacity));
        std::memset(full, 0, 2 * wordCount(capacity) * sizeof(std::uint64_t));
        return {reinterpret_cast<Entry*>(bytes), full, full + wordCount(capacity)};
    }
    static void deallocate(Entry* entries) noexcept {
        ::operator delete (static_cast<void*>(entries), std::align_val_t{alignment});
    }

    template <typename Visit>
    static void forEachFull(const std::uint64_t* full, std::size_t capacity, Visit&& visit) {
        const std::size_t words = wordCount(capacity);
        for (std::size_t word = 0; word < words; ++word) {
            for (std::uint64_t bits = full[word]; bits != 0; bits &= bits - 1) {
                visit(word * wordBits + static_cast<std::size_t>(std::countr_zero(bits)));
            }
        }
    }

    void destroyEntries() noexcept {
        if constexpr (!std::is_trivially_destructible_v<Entry>) {
            forEachFull(full_, capacity_,
                        [this](std::size_t slot) { std::destroy_at(entries_ + slot); });
        }
    }
    void clearBits() noexcept {
        if (capacity_ != 0) std::memset(full_, 0, 2 * wordCount(capacity_) * sizeof(std::uint64_t));
    }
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
            forEachFull(full_, capacity_, [&](std::size_t from) {
                Entry& entry = entries_[from];
                std::size_t slot = slotFor(hashOf(KeyOf::key(entry)), shift);
                while (block.full[slot / wordBits] >> (slot % wordBits) & 1U) {
                    slot = (slot + 1) & mask;
                }
                if constexpr (movesSafely) {
                    ::new (static_cast<void*>(block.entries + slot)) Entry(std::move(entry));
                } else {
                    ::new (static_cast<void*>(block.entries + slot)) Entry(std::as_const(entry));
                }
                block.full[slot / wordBits] |= std::uint64_t{1} << (slot % wordBits);
            });
        } catch (...) {
            if constexpr (!std::is_trivially_destructible_v<Entry>) {
                forEachFull(block.full, capacity,
                            [&](std::size_t slot) { std::destroy_at(block.entries + slot); });
            }
            deallocate(block.entries);
            throw;
        }
        release();
        entries_ = block.entries;
        full_ = block.full;
        erased_ = block.erased;
        capacity_ = capacity;
        shift_ = shift;
        tombstones_ = 0;
    }

    // The same slots as `other`'s, tombstones too, each entry copied.
    void copyFrom(const FlatTable& other) {
        if (other.size_ == 0) return;
        const Block block = allocate(other.capacity_);
        try {
            forEachFull(other.full_, other.capacity_, [&](std::size_t slot) {
                ::new (static_cast<void*>(block.entries + slot)) Entry(other.entries_[slot]);
                block.full[slot / wordBits] |= std::uint64_t{1} << (slot % wordBits);
            });
        } catch (...) {
            if constexpr (!std::is_trivially_destructible_v<Entry>) {
                forEachFull(block.full, other.capacity_,
                            [&](std::size_t slot) { std::destroy_at(block.entries + slot); });
            }
            deallocate(block.entries);
            throw;
        }
        std::memcpy(block.erased, other.erased_,
                    wordCount(other.capacity_) * sizeof(std::uint64_t));
        entries_ = block.entries;
        full_ = block.full;
        erased_ = block.erased;
        capacity_ = other.capacity_;
        size_ = other.size_;
        tombstones_ = other.tombstones_;
        shift_ = other.shift_;
    }

    Entry* entries_ = nullptr;
    std::uint64_t* full_ = nullptr;
    std::uint64_t* erased_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::size_t tombstones_ = 0;
    int shift_ = 0;
    [[no_unique_address]] Hash hash_{};
};

}  // namespace shared::detail
