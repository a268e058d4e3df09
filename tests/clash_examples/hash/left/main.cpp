// The standard library's hash of a pair, made by the day: the other day
// makes its own, so one of the two would hash for both.
#include <cstddef>
#include <unordered_set>
#include <utility>

template <>
struct std::hash<std::pair<int, int>> {
    std::size_t operator()(const std::pair<int, int>& pair) const noexcept {
        return static_cast<std::size_t>(pair.first);
    }
};

namespace left {

std::size_t count() {
    const std::unordered_set<std::pair<int, int>> pairs{{1, 2}, {2, 1}};
    return pairs.size();
}

}  // namespace left
