// A day that keeps its own code in its namespace and uses the standard
// library and shared code freely: no clash, whatever the other days do.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shared/lines.hpp"
#include "shared/point.hpp"

namespace right {

struct Point {
    long x = 7, y = 0;
    auto operator<=>(const Point&) const = default;
};

std::string solve(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string_view line : shared::lines(text)) words.emplace_back(line);
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.size() < b.size(); });
    std::set<Point> points{{1, 2}, {7, 4}};
    std::map<std::string, std::vector<int>> seen;
    std::unordered_map<int, std::string> names{{7, "x"}};
    seen[words.empty() ? std::string() : words.front()].push_back(7);
    std::function<int(int)> twice = [](int value) { return 2 * value; };
    std::optional<std::pair<int, int>> pair = std::make_pair(twice(7), 0);
    auto owned = std::make_unique<std::string>(names[7]);
    std::set<shared::Point> shared{{1, 2}};
    return std::to_string(points.size() + seen.size() + shared.size()) + *owned +
           std::to_string(pair->first);
}

}  // namespace right
