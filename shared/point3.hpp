#pragma once

// A point in three dimensions, with the arithmetic of shared::Point, its
// manhattan distance and its six neighbours across a face:
//   for (const shared::Point3 next : cube.faceNeighbours()) ...

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "shared/hash_mix.hpp"

namespace shared {

// A place in space, such as a cube of a drawing in three dimensions; also a
// step from one to another. Made from three numbers, or none (the origin):
// never from two, so that a call such as manhattan({0, 0}, {1, 2}) means a
// shared::Point wherever this header is included too.
struct Point3 {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Point3() = default;
    constexpr Point3(int x, int y, int z) : x(x), y(y), z(z) {}

    friend constexpr Point3 operator+(Point3 a, Point3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Point3 operator-(Point3 a, Point3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Point3 operator*(Point3 a, int k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Point3 operator*(int k, Point3 a) { return a * k; }
    constexpr Point3& operator+=(Point3 step) { return *this = *this + step; }
    constexpr Point3& operator-=(Point3 step) { return *this = *this - step; }
    friend constexpr bool operator==(Point3 a, Point3 b) = default;
    // By x, then y, then z: an order for std::set and std::map.
    friend constexpr std::strong_ordering operator<=>(Point3 a, Point3 b) {
        if (a.x != b.x) return a.x <=> b.x;
        return a.y != b.y ? a.y <=> b.y : a.z <=> b.z;
    }

    // The six points that share a face with this one: a step along each
    // axis, each way.
    constexpr std::array<Point3, 6> faceNeighbours() const {
        return {{{x - 1, y, z},
                 {x + 1, y, z},
                 {x, y - 1, z},
                 {x, y + 1, z},
                 {x, y, z - 1},
                 {x, y, z + 1}}};
    }
};

constexpr int manhattan(Point3 a, Point3 b) {
    const auto distance = [](int d) { return d < 0 ? -d : d; };
    return distance(a.x - b.x) + distance(a.y - b.y) + distance(a.z - b.z);
}

// The word a point's hash is mixed from, and its part in the hash of a
// key of several values (shared::Hash): x and y side by side, weighted so
// that z's small steps cannot cancel theirs. Points whose coordinates are
// the same numbers in another order differ.
constexpr std::uint64_t hashWord(Point3 point) noexcept {
    return detail::packCoordinates(point.x, point.y) * detail::partWeight(0) +
           static_cast<std::uint32_t>(point.z);
}

}  // namespace shared

template <>
struct std::hash<shared::Point3> {
    std::size_t operator()(shared::Point3 point) const noexcept {
        return static_cast<std::size_t>(shared::detail::finishHash(shared::hashWord(point)));
    }
};
