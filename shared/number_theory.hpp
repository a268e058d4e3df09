#pragma once

// Divisors, multiples and arithmetic modulo a number, for the days whose
// answer is when several cycles line up:
//   shared::lcmOf(periods)                          when all of them line up
//   shared::chineseRemainder({{0, 7}, {12, 13}})    the least t with t % 7 == 0,
//                                                   t % 13 == 12, and 91
//   shared::wrap(x - 3, width)                      a column, never negative
// Each takes the integer types a day holds (int, long long, unsigned, ...),
// and none ever gives a wrapped or overflowed answer: what does not fit
// throws std::overflow_error, a modulus or size below 1
// std::invalid_argument.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace shared {

// The greatest common divisor of the values, never negative: gcdOf({12,
// -18}) is 6; of no values (or only zeros), 0.
template <std::ranges::input_range Values>
auto gcdOf(const Values& values) -> std::ranges::range_value_t<Values>;
template <std::integral T>
T gcdOf(std::initializer_list<T> values);

// The least common multiple of the values, never negative; of no values, 1;
// with a 0 among them, 0.
template <std::ranges::input_range Values>
auto lcmOf(const Values& values) -> std::ranges::range_value_t<Values>;
template <std::integral T>
T lcmOf(std::initializer_list<T> values);

// base to the power `exponent`, modulo `modulus`: in [0, modulus), a
// negative base taken as its positive remainder. Never overflows, for any
// 64-bit modulus. A negative exponent throws std::invalid_argument.
template <std::integral Base, std::integral Exponent, std::integral Modulus>
Modulus modPow(Base base, Exponent exponent, Modulus modulus);

// The x in [0, modulus) with value * x % modulus == 1, where there is one
// (where value and modulus have no common divisor but 1).
template <std::integral Value, std::integral Modulus>
std::optional<Modulus> modInverse(Value value, Modulus modulus);

// The least t >= 0 with t % modulus == remainder (as wrap gives it) for
// every (remainder, modulus) pair, and the modulus of all the solutions, the
// moduli's least common multiple: every solution is t plus a multiple of
// it. The moduli need not be coprime; none, where no t fits every pair. No
// pairs: 0 and 1.
template <std::ranges::input_range Pairs>
auto chineseRemainder(const Pairs& pairs);
std::optional<std::pair<long long, long long>> chineseRemainder(
    std::initializer_list<std::pair<long long, long long>> pairs);

// value modulo size in [0, size), also for a negative value: wrap(-1, 10) is
// 9, as a step left of column 0 of a grid that wraps comes to column 9.
template <std::integral T>
constexpr T wrap(T value, std::type_identity_t<T> size);

}  // namespace shared

namespace shared::detail {

__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

// The unsigned type the arithmetic runs in: at least an unsigned int, so
// that no small type is promoted to a signed int on the way.
template <std::integral T>
using Magnitude = std::common_type_t<std::make_unsigned_t<T>, unsigned>;

// One wide enough for the product of two Magnitude<T>.
template <std::integral T>
using Product = std::conditional_t<sizeof(Magnitude<T>) <= 4, std::uint64_t, UInt128>;

template <std::integral T>
constexpr Magnitude<T> magnitude(T value) {
    // Negated in T's own unsigned type, so that T's least value has one.
    using Bits = std::make_unsigned_t<T>;
    auto bits = static_cast<Bits>(value);
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) bits = static_cast<Bits>(Bits{0} - bits);
    }
    return static_cast<Magnitude<T>>(bits);
}

// Euclid's loop: on this project's machine (AMD EPYC) a
// 64-bit division is quick enough that it beats Stein's binary algorithm,
// which libstdc++'s std::gcd uses, by a third.
template <std::unsigned_integral U>
constexpr U gcd(U a, U b) {
    while (b != 0) a = std::exchange(b, static_cast<U>(a % b));
    return a;
}

[[noreturn]] inline void overflowed(const char* what) {
    throw std::overflow_error(std::string(what) + " does not fit the values' type");
}

template <std::integral T>
void checkModulus(T modulus, const char* what) {
    if (modulus <= 0) {
        throw std::invalid_argument(std::string(what) + " must be at least 1, not " +
                                    std::to_string(modulus));
    }
}

template <std::integral T>
constexpr T asT(Magnitude<T> value, const char* what) {
    if (value > static_cast<Magnitude<T>>(std::numeric_limits<T>::max())) overflowed(what);
    return static_cast<T>(value);
}

// value in [0, modulus), modulus at least 1.
template <std::integral T>
constexpr std::uint64_t remainderOf(T value, std::uint64_t modulus) {
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) {
            const std::uint64_t below = magnitude(value) % modulus;
            return below == 0 ? 0 : modulus - below;
        }
    }
    return static_cast<std::uint64_t>(value) % modulus;
}

// The inverse of a modulo m, both in [0, m), if a and m are coprime.
std::optional<std::uint64_t> inverseOf(std::uint64_t a, std::uint64_t m);

// (remainder, modulus) pairs folded into one, in 64 bits; none where they
// disagree. `greatest`: the greatest modulus the result's type holds.
struct Congruence {
    std::uint64_t remainder = 0;
    std::uint64_t modulus = 1;
};
std::optional<Congruence> joined(Congruence a, Congruence b, std::uint64_t greatest);

}  // namespace shared::detail

namespace shared {

template <std::ranges::input_range Values>
auto gcdOf(const Values& values) -> std::ranges::range_value_t<Values> {
    using T = std::ranges::range_value_t<Values>;
    static_assert(std::is_integral_v<T>, "the gcd of integers");
    auto at = std::ranges::begin(values);
    const auto end = std::ranges::end(values);
    if (at == end) return 0;
    // From the first value, not from 0, which would cost a division.
    detail::Magnitude<T> divisor = detail::magnitude(static_cast<T>(*at));
    for (++at; at != end; ++at)
        divisor = detail::gcd(divisor, detail::magnitude(static_cast<T>(*at)));
    return detail::asT<T>(divisor, "the gcd");
}

template <std::integral T>
T gcdOf(std::initializer_list<T> values) {
    return gcdOf<std::initializer_list<T>>(values);
}

template <std::ranges::input_range Values>
auto lcmOf(const Values& values) -> std::ranges::range_value_t<Values> {
    using T = std::ranges::range_value_t<Values>;
    static_assert(std::is_integral_v<T>, "the lcm of integers");
    using U = detail::Magnitude<T>;
    constexpr auto greatest = static_cast<U>(std::numeric_limits<T>::max());
    auto at = std::ranges::begin(values);
    const auto end = std::ranges::end(values);
    if (at == end) return 1;
    U multiple = detail::magnitude(static_cast<T>(*at));
    if (multiple > greatest) detail::overflowed("the lcm");
    for (++at; at != end && multiple != 0; ++at) {
        const U next = detail::magnitude(static_cast<T>(*at));
        if (next == 0) return 0;
        const auto product =
            static_cast<detail::Product<T>>(multiple / detail::gcd(multiple, next)) * next;
        if (product > greatest) detail::overflowed("the lcm");
        multiple = static_cast<U>(product);
    }
    return static_cast<T>(multiple);
}

template <std::integral T>
T lcmOf(std::initializer_list<T> values) {
    return lcmOf<std::initializer_list<T>>(values);
}

template <std::integral Base, std::integral Exponent, std::integral Modulus>
Modulus modPow(Base base, Exponent exponent, Modulus modulus) {
    static_assert(sizeof(Modulus) <= sizeof(std::uint64_t), "a modulus of at most 64 bits");
    detail::checkModulus(modulus, "the modulus");
    if (exponent < 0) {
        throw std::invalid_argument("no power " + std::to_string(exponent) +
                                    " of a number modulo " + std::to_string(modulus));
    }
    const auto m = static_cast<std::uint64_t>(modulus);
    std::uint64_t factor = detail::remainderOf(base, m);
    std::uint64_t power = 1 % m;
    auto left = static_cast<std::uint64_t>(exponent);
    // Products of two numbers below 2^32 fit 64 bits, which multiply
    // faster than 128.
    if (m <= std::numeric_limits<std::uint32_t>::max()) {
        for (; left != 0; left >>= 1U) {
            if ((left & 1U) != 0) power = power * factor % m;
            factor = factor * factor % m;
        }
    } else {
        for (; left != 0; left >>= 1U) {
            if ((left & 1U) != 0)
                power = static_cast<std::uint64_t>(detail::UInt128{power} * factor % m);
            factor = static_cast<std::uint64_t>(detail::UInt128{factor} * factor % m);
        }
    }
    return static_cast<Modulus>(power);
}

template <std::integral Value, std::integral Modulus>
std::optional<Modulus> modInverse(Value value, Modulus modulus) {
    static_assert(sizeof(Modulus) <= sizeof(std::uint64_t), "a modulus of at most 64 bits");
    detail::checkModulus(modulus, "the modulus");
    const auto m = static_cast<std::uint64_t>(modulus);
    const auto inverse = detail::inverseOf(detail::remainderOf(value, m), m);
    if (!inverse) return std::nullopt;
    return static_cast<Modulus>(*inverse);
}

template <std::ranges::input_range Pairs>
auto chineseRemainder(const Pairs& pairs) {
    using Pair = std::ranges::range_value_t<Pairs>;
    using T = std::common_type_t<std::tuple_element_t<0, Pair>, std::tuple_element_t<1, Pair>>;
    static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::uint64_t),
                  "remainders and moduli of an integer type of at most 64 bits");
    const auto greatest = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    detail::Congruence all;
    for (const auto& pair : pairs) {
        const auto modulus = static_cast<T>(std::get<1>(pair));
        detail::checkModulus(modulus, "a modulus");
        const auto m = static_cast<std::uint64_t>(modulus);
        const auto next = detail::joined(
            all, {detail::remainderOf(static_cast<T>(std::get<0>(pair)), m), m}, greatest);
        if (!next) return std::optional<std::pair<T, T>>{};
        all = *next;
    }
    return std::optional<std::pair<T, T>>{
        std::pair{static_cast<T>(all.remainder), static_cast<T>(all.modulus)}};
}

inline std::optional<std::pair<long long, long long>> chineseRemainder(
    std::initializer_list<std::pair<long long, long long>> pairs) {
    return chineseRemainder<std::initializer_list<std::pair<long long, long long>>>(pairs);
}

template <std::integral T>
constexpr T wrap(T value, std::type_identity_t<T> size) {
    if (size <= 0) {
        throw std::invalid_argument("a number cannot wrap around a size of " +
                                    std::to_string(size));
    }
    auto left = static_cast<T>(value % size);
    if constexpr (std::is_signed_v<T>) {
        if (left < 0) left = static_cast<T>(left + size);
    }
    return left;
}

}  // namespace shared

namespace shared::detail {

inline std::optional<std::uint64_t> inverseOf(std::uint64_t a, std::uint64_t m) {
    // Euclid's extended loop: the remainders fall from m, and the
    // coefficients, whose size stays below m, are kept signed in 128 bits.
    std::uint64_t remainder = a;
    std::uint64_t nextRemainder = m;
    Int128 coefficient = 1;
    Int128 nextCoefficient = 0;
    while (nextRemainder != 0) {
        const std::uint64_t quotient = remainder / nextRemainder;
        remainder = std::exchange(nextRemainder, remainder - quotient * nextRemainder);
        coefficient = std::exchange(nextCoefficient,
                                    coefficient - static_cast<Int128>(quotient) * nextCoefficient);
    }
    if (remainder != 1) return std::nullopt;
    const auto signedM = static_cast<Int128>(m);
    return static_cast<std::uint64_t>(((coefficient % signedM) + signedM) % signedM);
}

inline std::optional<Congruence> joined(Congruence a, Congruence b, std::uint64_t greatest) {
    // t = a.remainder + a.modulus * k, and that % b.modulus == b.remainder:
    // a.modulus * k == difference, modulo b.modulus, which has a k only
    // where the moduli's gcd divides the difference.
    const std::uint64_t divisor = gcd(a.modulus, b.modulus);
    const std::uint64_t reached = a.remainder % b.modulus;
    const std::uint64_t difference =
        b.remainder >= reached ? b.remainder - reached : b.modulus - (reached - b.remainder);
    if (difference % divisor != 0) return std::nullopt;
    const std::uint64_t step = b.modulus / divisor;
    const UInt128 modulus = UInt128{a.modulus} * step;
    if (modulus > greatest) overflowed("the combined modulus");
    std::uint64_t k = 0;
    if (step > 1) {
        const std::uint64_t inverse = *inverseOf(a.modulus / divisor % step, step);
        k = static_cast<std::uint64_t>(UInt128{difference / divisor} * inverse % step);
    }
    return Congruence{static_cast<std::uint64_t>(a.remainder + UInt128{a.modulus} * k),
                      static_cast<std::uint64_t>(modulus)};
}

}  // namespace shared::detail
