#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shared/point.hpp"

namespace shared {

// A grid of characters, one row a line of a puzzle text (LF or CR LF
// line ends), held as views into the text, which must outlive it.
class Grid {
public:
    // Throws std::invalid_argument, naming the line, where a row's length
    // differs from the first's.
    explicit Grid(std::string_view text);

    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }
    std::span<const std::string_view> rows() const { return rows_; }

    bool contains(Point point) const {
        return point.x >= 0 && point.y >= 0 && point.x < width_ && point.y < height();
    }
    // Throws std::out_of_range for a point outside the grid.
    char at(Point point) const;

    // The points next to `point` that lie inside the grid: at most four (or
    // eight, with the diagonals), in the order of the directions.
    struct Neighbours {
        std::array<Point, 8> points{};
        std::size_t count = 0;
        const Point* begin() const { return points.data(); }
        const Point* end() const { return points.data() + count; }
        std::size_t size() const { return count; }
    };
    Neighbours neighbours(Point point) const;
    Neighbours neighboursWithDiagonals(Point point) const;

    // The first point holding `c`, in the order of reading, or none; and
    // every such point.
    std::optional<Point> find(char c) const;
    std::vector<Point> findAll(char c) const;

private:
    std::vector<std::string_view> rows_;
    int width_ = 0;
};

}  // namespace shared
