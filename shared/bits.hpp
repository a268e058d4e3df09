#pragma once

// The set bits of a mask, lowest first, as the indices of what a subset
// holds:
//   for (const int valve : shared::setBits(opened)) total += flow[valve];
//   shared::setBits(0b1010U)       1, 3

#include <bit>
#include <concepts>
#include <cstddef>
#include <iterator>

namespace shared {

// A range over the indices of the set bits of `mask`, in rising order:
// none for a mask of 0. Any unsigned integer type.
template <std::unsigned_integral Mask>
class SetBits {
public:
    class Iterator {
    public:
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        constexpr Iterator() = default;
        constexpr explicit Iterator(Mask left) : left_(left) {}
        constexpr int operator*() const { return std::countr_zero(left_); }
        constexpr Iterator& operator++() {
            // The lowest set bit cleared.
            left_ = static_cast<Mask>(left_ & (left_ - 1U));
            return *this;
        }
        constexpr Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;

    private:
        Mask left_ = 0;
    };

    constexpr explicit SetBits(Mask mask) : mask_(mask) {}
    constexpr Iterator begin() const { return Iterator(mask_); }
    constexpr Iterator end() const { return Iterator(); }
    // How many bits are set.
    constexpr std::size_t size() const { return static_cast<std::size_t>(std::popcount(mask_)); }
    constexpr bool empty() const { return mask_ == 0; }

private:
    Mask mask_;
};

template <std::unsigned_integral Mask>
constexpr SetBits<Mask> setBits(Mask mask) {
    return SetBits<Mask>(mask);
}

}  // namespace shared
