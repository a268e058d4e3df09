#pragma once

// A recursion that works out each of its keys once: the counts of ways,
// the best scores over states that many paths reach. Called with a key and
// the function that works out a key's value, which is handed `again` to
// ask for the values it needs:
//   shared::Memo<std::pair<int, int>, long long> ways;
//   ways({0, 0}, [&](std::pair<int, int> at, auto& again) -> long long {
//       ... again({at.first + 1, at.second}) ...
//   });
// Any key that shared::Hash hashes (numbers, points, strings, pairs and
// tuples of them). A million calls deep works on the 1 GiB stack that a
// day's parts run on.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>

#include "shared/flat_map.hpp"

namespace shared {

template <typename Key, typename Value>
class Memo {
public:
    // The value of `key`: the one worked out before, or what
    // `workOut(key, again)` gives, kept. `again(other)` is the value of
    // `other`, worked out the same way. A key whose value needs its own
    // value (a cycle of keys) throws std::logic_error rather than recursing
    // until the stack runs out; what `workOut` throws is thrown here, and
    // every value kept is then forgotten.
    template <typename WorkOut>
    Value operator()(const Key& key, const WorkOut& workOut);

    // How many keys have a value (between calls).
    std::size_t size() const;
    void clear();

private:
    // No value yet: being worked out.
    FlatMap<Key, std::optional<Value>> values_;
};

}  // namespace shared

namespace shared::detail {

[[noreturn]] inline void keyNeedsItself() {
    throw std::logic_error(
        "a memoised value needs itself: the keys it asks for come back to a key still being "
        "worked out");
}

}  // namespace shared::detail

namespace shared {

template <typename Key, typename Value>
template <typename WorkOut>
Value Memo<Key, Value>::operator()(const Key& key, const WorkOut& workOut) {
    if (const auto [entry, isNew] = values_.try_emplace(key); !isNew) {
        if (!entry->second) detail::keyNeedsItself();
        return *entry->second;
    }
    // The entry found above may move as the keys asked for are added: it is
    // looked up again once the value is known.
    auto again = [this, &workOut](const Key& other) -> Value { return (*this)(other, workOut); };
    std::optional<Value> value;
    try {
        value.emplace(workOut(key, again));
    } catch (...) {
        clear();
        throw;
    }
    values_[key] = value;
    return std::move(*value);
}

template <typename Key, typename Value>
std::size_t Memo<Key, Value>::size() const {
    return values_.size();
}

template <typename Key, typename Value>
void Memo<Key, Value>::clear() {
    values_ = FlatMap<Key, std::optional<Value>>();
}

}  // namespace shared
