#pragma once

// A grid in one flat array: the characters a puzzle draws, or any T of
// the same size (digits, costs, what has been visited):
//   const shared::Grid grid(puzzle);
//   const shared::Point start = *grid.find('S');
//   auto seen = grid.sameSize<bool>(false);
//   for (const shared::Point next : grid.neighbours(start)) if (grid[next] != '#') ...
// Rows of unequal length are refused, naming the line.

#include <algorithm>
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/hash_mix.hpp"
#include "shared/point.hpp"

namespace shared {

namespace detail {
struct NearbyPoints;
class GridRows;
struct ReadCells;
}  // namespace detail

// A grid of any T, width by height, its cells in one flat array, row after
// row: a grid of characters read from a puzzle, and grids of the same size
// of digits, costs or what has been visited. GridOf<bool> holds a byte a
// cell, so that grid[point] is a bool& like any other.
template <typename T>
class GridOf {
public:
    using Neighbours = detail::NearbyPoints;
    using Rows = detail::GridRows;

    GridOf() = default;
    // Throws std::invalid_argument for a negative width or height.
    GridOf(int width, int height, const T& fill = T{}) : width_(width), height_(height) {
        if (width < 0 || height < 0) {
            throw std::invalid_argument("a grid cannot be " + std::to_string(width) + " by " +
                                        std::to_string(height));
        }
        cells_ = std::make_unique_for_overwrite<T[]>(cellCount());
        std::fill_n(cells_.get(), cellCount(), fill);
    }
    // The grid of a puzzle text, a row a line (LF or CR LF line ends,
    // blank lines at its end and a byte-order mark dropped). Throws
    // std::invalid_argument, naming the line, where a row's length
    // differs from the first's.
    explicit GridOf(std::string_view text) requires std::same_as<T, char>;

    GridOf(const GridOf& other)
        : cells_(std::make_unique_for_overwrite<T[]>(other.cellCount())),
          width_(other.width_),
          height_(other.height_) {
        std::copy_n(other.cells_.get(), cellCount(), cells_.get());
    }
    GridOf(GridOf&& other) noexcept
        : cells_(std::move(other.cells_)),
          width_(std::exchange(other.width_, 0)),
          height_(std::exchange(other.height_, 0)) {}
    GridOf& operator=(const GridOf& other) {
        if (this != &other) *this = GridOf(other);
        return *this;
    }
    GridOf& operator=(GridOf&& other) noexcept {
        cells_ = std::move(other.cells_);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        return *this;
    }
    ~GridOf() = default;

    int width() const { return width_; }
    int height() const { return height_; }

    bool contains(Point point) const {
        return point.x >= 0 && point.y >= 0 && point.x < width_ && point.y < height_;
    }

    // Unchecked, for the inner loops: a point outside is a fault (an
    // assertion in a debug build).
    T& operator[](Point point) {
        assert(contains(point));
        return cells_[indexOf(point)];
    }
    const T& operator[](Point point) const {
        assert(contains(point));
        return cells_[indexOf(point)];
    }
    // Checked: throws std::out_of_range for a point outside the grid.
    T& at(Point point) { return cells_[checkedIndexOf(point)]; }
    const T& at(Point point) const { return cells_[checkedIndexOf(point)]; }

    // The cells next to `point` inside the grid: at most four (eight with
    // the diagonals), in the order of the directions.
    Neighbours neighbours(Point point) const;
    Neighbours neighboursWithDiagonals(Point point) const;

    // The first point holding `value` in the order of reading, or none; and
    // every such point, in that order.
    std::optional<Point> find(const T& value) const {
        const T* const found = std::find(cells_.get(), cells_.get() + cellCount(), value);
        if (found == cells_.get() + cellCount()) return std::nullopt;
        return pointOf(static_cast<std::size_t>(found - cells_.get()));
    }
    std::vector<Point> findAll(const T& value) const {
        std::vector<Point> found;
        for (std::size_t index = 0; index < cellCount(); ++index) {
            if (cells_[index] == value) found.push_back(pointOf(index));
        }
        return found;
    }

    // Every cell, row after row.
    T* begin() { return cells_.get(); }
    T* end() { return cells_.get() + cellCount(); }
    const T* begin() const { return cells_.get(); }
    const T* end() const { return cells_.get() + cellCount(); }

    // A grid of this one's size, every cell `fill`: what has been visited,
    // or the cost of reaching each cell.
    template <typename U>
    GridOf<U> sameSize(const U& fill = U{}) const {
        return GridOf<U>(width_, height_, fill);
    }

    // A grid of what `change` gives for each cell, such as the digits of a
    // grid of characters: grid.map([](char c) { return c - '0'; }).
    template <typename Change>
    auto map(const Change& change) const {
        using U = std::decay_t<std::invoke_result_t<const Change&, const T&>>;
        GridOf<U> mapped(width_, height_);
        std::transform(begin(), end(), mapped.begin(), change);
        return mapped;
    }

    // The rows, joined by line feeds, for a day being debugged: characters
    // as they are, '#' for true and '.' for false, other values as a stream
    // writes them, a space between.
    std::string toString() const {
        std::ostringstream text;
        for (int y = 0; y < height_; ++y) {
            if (y > 0) text << '\n';
            for (int x = 0; x < width_; ++x) {
                const T& cell = (*this)[{x, y}];
                if constexpr (std::is_same_v<T, char>) {
                    text << cell;
                } else if constexpr (std::is_same_v<T, bool>) {
                    text << (cell ? '#' : '.');
                } else {
                    if (x > 0) text << ' ';
                    text << cell;
                }
            }
        }
        return text.str();
    }

    // The rows of a grid of characters, as views into it.
    Rows rows() const requires std::same_as<T, char>;

    friend bool operator==(const GridOf& a, const GridOf& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ &&
               std::equal(a.begin(), a.end(), b.begin());
    }

private:
    explicit GridOf(detail::ReadCells read);

    std::size_t cellCount() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }
    std::size_t indexOf(Point point) const {
        return static_cast<std::size_t>(point.y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(point.x);
    }
    Point pointOf(std::size_t index) const {
        const auto width = static_cast<std::size_t>(width_);
        return {static_cast<int>(index % width), static_cast<int>(index / width)};
    }
    std::size_t checkedIndexOf(Point point) const;
    template <std::size_t count>
    Neighbours inside(Point point, const std::array<Point, count>& steps) const;

    std::unique_ptr<T[]> cells_;
    int width_ = 0;
    int height_ = 0;
};

// The grid of characters a puzzle text draws.
using Grid = GridOf<char>;

}  // namespace shared

namespace shared::detail {

// The points next to a point that lie inside a grid: at most four (or
// eight, with the diagonals), in the order of the directions.
struct NearbyPoints {
    std::array<Point, 8> points{};
    std::size_t count = 0;
    const Point* begin() const { return points.data(); }
    const Point* end() const { return points.data() + count; }
    std::size_t size() const { return count; }
};

// The rows of a grid of characters, top to bottom, each a view into the
// grid: for (std::string_view row : grid.rows()), or grid.rows()[y].
class GridRows {
public:
    GridRows(const char* cells, std::size_t width, std::size_t height)
        : cells_(cells), width_(width), height_(height) {}

    class Iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const char* cells, std::size_t width, std::size_t y)
            : cells_(cells), width_(width), y_(y) {}
        std::string_view operator*() const { return {cells_ + y_ * width_, width_}; }
        Iterator& operator++() {
            ++y_;
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++y_;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.y_ == b.y_; }

    private:
        const char* cells_ = nullptr;
        std::size_t width_ = 0;
        std::size_t y_ = 0;
    };

    Iterator begin() const { return {cells_, width_, 0}; }
    Iterator end() const { return {cells_, width_, height_}; }
    std::size_t size() const { return height_; }
    bool empty() const { return height_ == 0; }
    std::string_view operator[](std::size_t y) const {
        assert(y < height_);
        return {cells_ + y * width_, width_};
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[height_ - 1]; }

private:
    const char* cells_;
    std::size_t width_;
    std::size_t height_;
};

// A character grid's cells read from a puzzle text (grid.cpp).
struct ReadCells {
    std::unique_ptr<char[]> cells;
    int width = 0;
    int height = 0;
};
ReadCells readCells(std::string_view text);

// Throws std::out_of_range for a point outside a grid: out of line, so that
// a checked read costs no more than its comparisons.
[[noreturn]] void outsideTheGrid(Point point, int width, int height);

}  // namespace shared::detail

namespace shared {

template <typename T>
GridOf<T>::GridOf(std::string_view text) requires std::same_as<T, char>
    : GridOf(detail::readCells(text)) {}

template <typename T>
GridOf<T>::GridOf(detail::ReadCells read)
    : cells_(std::move(read.cells)), width_(read.width), height_(read.height) {}

template <typename T>
typename GridOf<T>::Neighbours GridOf<T>::neighbours(Point point) const {
    return inside(point, fourDirections);
}

template <typename T>
typename GridOf<T>::Neighbours GridOf<T>::neighboursWithDiagonals(Point point) const {
    return inside(point, eightDirections);
}

template <typename T>
typename GridOf<T>::Rows GridOf<T>::rows() const requires std::same_as<T, char> {
    return {cells_.get(), static_cast<std::size_t>(width_), static_cast<std::size_t>(height_)};
}

template <typename T>
std::size_t GridOf<T>::checkedIndexOf(Point point) const {
    if (!contains(point)) [[unlikely]] {
        detail::outsideTheGrid(point, width_, height_);
    }
    return indexOf(point);
}

template <typename T>
template <std::size_t count>
typename GridOf<T>::Neighbours GridOf<T>::inside(Point point,
                                                 const std::array<Point, count>& steps) const {
    Neighbours found;
    for (const Point step : steps) {
        if (contains(point + step)) found.points[found.count++] = point + step;
    }
    return found;
}

}  // namespace shared

// A grid's hash, of its size and every cell, so that a grid can be a key
// of a set or a map, or a state whose cycle shared::findCycle finds.
template <typename T>
struct std::hash<shared::GridOf<T>> {
    std::size_t operator()(const shared::GridOf<T>& grid) const noexcept {
        std::size_t seed = (static_cast<std::size_t>(static_cast<unsigned>(grid.width())) << 32U) ^
                           static_cast<std::size_t>(static_cast<unsigned>(grid.height()));
        // A multiply and an add a cell, the cells' own hashes mixed in
        // order: a grid's cells are many, and most grids hashed differ from
        // the last in a few of them.
        for (const T& cell : grid) seed = (seed ^ std::hash<T>{}(cell)) * 0x100000001B3ULL + 1U;
        return shared::detail::finishHash(seed);
    }
};
