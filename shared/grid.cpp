#include "shared/grid.hpp"

#include <stdexcept>
#include <string>

#include "shared/lines.hpp"

namespace shared {

namespace {

template <std::size_t count>
Grid::Neighbours inside(const Grid& grid, Point point, const std::array<Point, count>& steps) {
    Grid::Neighbours found;
    for (const Point step : steps) {
        if (grid.contains(point + step)) found.points[found.count++] = point + step;
    }
    return found;
}

}  // namespace

Grid::Grid(std::string_view text) : rows_(lines(text)) {
    if (rows_.empty()) return;
    width_ = static_cast<int>(rows_.front().size());
    for (std::size_t row = 1; row < rows_.size(); ++row) {
        if (rows_[row].size() != rows_.front().size()) {
            throw std::invalid_argument("grid line " + std::to_string(row + 1) + " is " +
                                        std::to_string(rows_[row].size()) +
                                        " characters long, line 1 " +
                                        std::to_string(rows_.front().size()));
        }
    }
}

char Grid::at(Point point) const {
    if (!contains(point)) {
        throw std::out_of_range("the point (" + std::to_string(point.x) + ", " +
                                std::to_string(point.y) + ") is outside the grid");
    }
    return rows_[static_cast<std::size_t>(point.y)][static_cast<std::size_t>(point.x)];
}

Grid::Neighbours Grid::neighbours(Point point) const {
    return inside(*this, point, fourDirections);
}

Grid::Neighbours Grid::neighboursWithDiagonals(Point point) const {
    return inside(*this, point, eightDirections);
}

std::optional<Point> Grid::find(char c) const {
    for (int y = 0; y < height(); ++y) {
        const std::size_t x = rows_[static_cast<std::size_t>(y)].find(c);
        if (x != std::string_view::npos) return Point{static_cast<int>(x), y};
    }
    return std::nullopt;
}

std::vector<Point> Grid::findAll(char c) const {
    std::vector<Point> found;
    for (int y = 0; y < height(); ++y) {
        const std::string_view row = rows_[static_cast<std::size_t>(y)];
        for (std::size_t x = row.find(c); x != std::string_view::npos; x = row.find(c, x + 1)) {
            found.push_back({static_cast<int>(x), y});
        }
    }
    return found;
}

}  // namespace shared
