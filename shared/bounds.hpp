#pragma once

// The least and greatest coordinates of some points, each axis on its own:
// the corners of the box that holds them all, to draw them or to count the
// empty cells within.
//   const auto [least, greatest] = shared::bounds(elves);
//   const int area = (greatest.x - least.x + 1) * (greatest.y - least.y + 1);

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace shared {

// `least` holds the least x and the least y of the points (and z, for a
// Point3), `greatest` the greatest: not points of the range, unless one of
// them is a corner.
template <typename PointType>
struct Bounds {
    PointType least;
    PointType greatest;
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// The bounds of a range of shared::Point or shared::Point3 (or anything
// with x and y, and z). An empty range has none: it throws
// std::invalid_argument.
template <std::ranges::input_range Points>
auto bounds(const Points& points) -> Bounds<std::ranges::range_value_t<Points>>;

}  // namespace shared

namespace shared {

template <std::ranges::input_range Points>
auto bounds(const Points& points) -> Bounds<std::ranges::range_value_t<Points>> {
    using PointType = std::ranges::range_value_t<Points>;
    auto at = std::ranges::begin(points);
    const auto end = std::ranges::end(points);
    if (at == end) throw std::invalid_argument("no points, so no bounds of them");
    Bounds<PointType> found{*at, *at};
    for (++at; at != end; ++at) {
        const PointType& point = *at;
        found.least.x = std::min(found.least.x, point.x);
        found.greatest.x = std::max(found.greatest.x, point.x);
        found.least.y = std::min(found.least.y, point.y);
        found.greatest.y = std::max(found.greatest.y, point.y);
        if constexpr (requires { point.z; }) {
            found.least.z = std::min(found.least.z, point.z);
            found.greatest.z = std::max(found.greatest.z, point.z);
        }
    }
    return found;
}

}  // namespace shared
