#pragma once

// A place on a grid, or a step from one place to another, with the
// arithmetic, turns and directions a day moves by:
//   shared::Point at{0, 0};
//   at += shared::direction('R') * 4;
//   const int far = shared::manhattan(at, {0, 0});

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "shared/hash_mix.hpp"

namespace shared {

// A place on a grid: x the column, y the row, from the top left, so that y
// grows downwards. Also a step from one place to another.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, int k) { return {a.x * k, a.y * k}; }
    friend constexpr Point operator*(int k, Point a) { return a * k; }
    constexpr Point& operator+=(Point step) { return *this = *this + step; }
    constexpr Point& operator-=(Point step) { return *this = *this - step; }
    friend constexpr bool operator==(Point a, Point b) = default;
    // Row by row, then column by column: the order of reading.
    friend constexpr std::strong_ordering operator<=>(Point a, Point b) {
        return a.y != b.y ? a.y <=> b.y : a.x <=> b.x;
    }

    // A step turned a quarter, as seen on a grid drawn with y growing
    // downwards: up turns to the right clockwise, to the left the other way.
    constexpr Point clockwise() const { return {-y, x}; }
    constexpr Point counterClockwise() const { return {y, -x}; }
};

constexpr int manhattan(Point a, Point b) {
    const Point d = a - b;
    return (d.x < 0 ? -d.x : d.x) + (d.y < 0 ? -d.y : d.y);
}

// The four steps to a side, clockwise from up, and the eight with the
// diagonals, clockwise from up.
inline constexpr std::array<Point, 4> fourDirections{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
inline constexpr std::array<Point, 8> eightDirections{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// The step a puzzle's letter or arrow for a direction means: U D L R,
// N E S W (north up) or ^ v < >. Any other character throws
// std::invalid_argument, naming it.
Point direction(char c);

// The word a point's hash is mixed from, and its part in the hash of a
// key of several values (shared::Hash): both coordinates side by side.
constexpr std::uint64_t hashWord(Point point) noexcept {
    return detail::packCoordinates(point.x, point.y);
}

}  // namespace shared

// Both coordinates side by side in one word, then mixed: every coordinate
// reaches every bit, and no two points share a hash.
template <>
struct std::hash<shared::Point> {
    std::size_t operator()(shared::Point point) const noexcept {
        return static_cast<std::size_t>(shared::detail::finishHash(shared::hashWord(point)));
    }
};
