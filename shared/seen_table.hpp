#pragma once

// The table in which shared::Memo keeps the values it has worked out and
// shared::findCycle the states it has seen: one name, so that both move to
// another table together. They use only find, end, try_emplace, emplace,
// operator[], at, contains and size, and hold no reference or iterator into
// it across an insert, which may move every entry of an open-addressing
// table.

#include <unordered_map>

#include "shared/hash.hpp"

namespace shared::detail {

template <typename Key, typename Value>
using SeenTable = std::unordered_map<Key, Value, Hash>;

}  // namespace shared::detail
