#pragma once

// The numbers of a puzzle text, in one pass over it: every integer with
// its sign, every run of digits without one, or exactly N of them for the
// numbers of one line:
//   std::vector<long long> values = shared::ints<long long>(puzzle);
//   const auto [x1, y1, x2, y2] = shared::ints<int, 4>(line);
//   shared::naturals<int>("2-4,6-8"): 2, 4, 6, 8
// A number that does not fit the type asked for throws, naming it.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "shared/shown.hpp"

namespace shared {

// Every integer in a puzzle text, in order, as T (int, long long,
// unsigned, ...): each run of digits, with a '-' directly before it as its
// sign where no digit comes just before the '-', so that "x=-12,y=7" gives
// -12 and 7, "10 -5" gives 10 and -5, and the range "2-4" gives 2 and 4. A
// number that does not fit T (a negative one, for an unsigned T) throws
// std::out_of_range naming it: no number is ever wrapped.
template <typename T>
std::vector<T> ints(std::string_view text);

// Exactly `count` integers, as ints<T> reads them, for
//   const auto [x1, y1, x2, y2] = shared::ints<int, 4>(line);
// Another number of them throws std::invalid_argument, saying how many were
// found and in what text.
template <typename T, std::size_t count>
std::array<T, count> ints(std::string_view text);

// Every run of digits, as T, never with a sign: "1-3" gives 1 and 3, and
// "-5" gives 5.
template <typename T>
std::vector<T> naturals(std::string_view text);

// Exactly `count` runs of digits, as naturals<T> reads them.
template <typename T, std::size_t count>
std::array<T, count> naturals(std::string_view text);

}  // namespace shared

namespace shared::detail {

inline bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

[[noreturn]] inline void doesNotFit(const char* start, const char* digitsEnd) {
    throw std::out_of_range("the number " + std::string(start, digitsEnd) +
                            " does not fit the type asked for");
}

// A number longer than T's digits10 digits, which may not fit: read
// checked, off the common path.
template <typename T>
T checked(const char* start, const char* digitsEnd) {
    T value{};
    const auto [past, error] = std::from_chars(start, digitsEnd, value);
    if (error != std::errc{} || past != digitsEnd) doesNotFit(start, digitsEnd);
    return value;
}

// Calls `found` with each number of `text` in order, as T. With `signs`, a
// '-' directly before the digits is their sign unless a digit comes just
// before it, so that "2-4" is a range, 2 and 4, and "x=-12" gives -12.
// Overflow is checked only for a number of more digits than any T holds
// (digits10), so that the common case pays nothing for it.
template <typename T, bool signs, typename Found>
inline void eachNumber(std::string_view text, Found&& found) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "numbers of an integer type");
    constexpr std::ptrdiff_t safeDigits = std::numeric_limits<T>::digits10;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* at = begin; at != end;) {
        if (!isDigit(*at)) {
            ++at;
            continue;
        }
        const bool negative =
            signs && at != begin && at[-1] == '-' && (at - 1 == begin || !isDigit(at[-2]));
        const char* const digits = at;
        // Unsigned, so that the digits of a number too long to fit wrap
        // (and are read again, checked) rather than overflow.
        using Magnitude = std::make_unsigned_t<T>;
        Magnitude magnitude = 0;
        for (; at != end && isDigit(*at); ++at) {
            magnitude = static_cast<Magnitude>(magnitude * 10U + static_cast<Magnitude>(*at - '0'));
        }
        auto value = static_cast<T>(magnitude);
        if (at - digits > safeDigits) [[unlikely]] {
            value = checked<T>(negative ? digits - 1 : digits, at);
        } else if constexpr (std::is_signed_v<T>) {
            // Chosen, not branched on: signs come in no order a branch
            // predictor could learn.
            value = negative ? static_cast<T>(-value) : value;
        } else if (negative) {
            doesNotFit(digits - 1, at);
        }
        found(value);
    }
}

template <typename T, std::size_t count, bool signs>
std::array<T, count> exactly(std::string_view text) {
    std::array<T, count> numbers{};
    std::size_t found = 0;
    eachNumber<T, signs>(text, [&](T value) {
        if (found < count) numbers[found] = value;
        ++found;
    });
    if (found != count) {
        throw std::invalid_argument("expected " + std::to_string(count) + " numbers, found " +
                                    std::to_string(found) + " in " + shown(text));
    }
    return numbers;
}

template <typename T, bool signs>
std::vector<T> all(std::string_view text) {
    std::vector<T> numbers;
    // Room for every number where a number and what follows it take three
    // characters or more, as in puzzles; a denser text grows the vector
    // once at most (no two numbers without something between them). Not
    // half the text, room for the densest: for a text of 10 MiB that is
    // past the size above which the C library maps new memory for each
    // call rather than reusing what was freed, and a page fault for every
    // page filled costs a third of the time. What is reserved and not
    // used is never touched.
    numbers.reserve(text.size() / 3 + 1);
    eachNumber<T, signs>(text, [&](T value) { numbers.push_back(value); });
    return numbers;
}

}  // namespace shared::detail

namespace shared {

template <typename T>
std::vector<T> ints(std::string_view text) {
    return detail::all<T, true>(text);
}

template <typename T, std::size_t count>
std::array<T, count> ints(std::string_view text) {
    return detail::exactly<T, count, true>(text);
}

template <typename T>
std::vector<T> naturals(std::string_view text) {
    return detail::all<T, false>(text);
}

template <typename T, std::size_t count>
std::array<T, count> naturals(std::string_view text) {
    return detail::exactly<T, count, false>(text);
}

}  // namespace shared
