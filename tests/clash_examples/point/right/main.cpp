// A type outside the day's namespace, whose order the set uses: the
// other day's Point is another type of the same name.
#include <set>

struct Point {
    int x, y;
    bool operator<(const Point& other) const { return y < other.y; }
};

namespace right {

int count() {
    const std::set<Point> points{{1, 2}, {2, 1}};
    return static_cast<int>(points.size());
}

}  // namespace right
