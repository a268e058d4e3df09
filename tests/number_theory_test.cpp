// Divisors, multiples and arithmetic modulo a number.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <limits>
#include <list>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shared/number_theory.hpp"

namespace {

using Values = std::vector<long long>;
// As least is -2^63 and most is 2^63 - 1, the magnitude of least is one more than a long long can
// hold. The tables use it to tell an unfit result from an unfit step on the way.
constexpr long long most = std::numeric_limits<long long>::max();
constexpr long long least = std::numeric_limits<long long>::min();

TEST(GcdOf, IsTheGreatestCommonDivisorNeverNegative) {
    // No values give 0, the identity of gcd: gcd(0, n) is n, so a zero beside other values changes
    // nothing. In {least, 2} the magnitude 2^63 does not fit a long long but the answer 2 does, so
    // this must not throw.
    const std::pair<Values, long long> cases[] = {
        {{}, 0},
        {{0}, 0},
        {{0, 0}, 0},
        {{7}, 7},
        {{-7}, 7},
        {{0, 9}, 9},
        {{12, 18}, 6},
        {{-12, 18}, 6},
        {{12, -18, 27}, 3},
        {{17, 31}, 1},
        {{1LL << 40, 3LL << 20}, 1LL << 20},
        {{48, 180, 0, 600}, 12},
        {{most, most}, most},
        {{least + 1, most}, most},
        {{least, 2}, 2},
        {{least, 1LL << 62}, 1LL << 62},
    };
    for (const auto& [values, gcd] : cases) {
        SCOPED_TRACE(::testing::PrintToString(values));
        EXPECT_EQ(shared::gcdOf(values), gcd);
    }
    // Against std::gcd, over pairs of many sizes and signs.
    for (long long a = -300; a <= 300; a += 7) {
        // The steps take a from -6 to 1 and b from -12 to 1, so neither is ever 0 here; zeros are
        // covered by the table above.
        for (long long b = -1000; b <= 1000; b += 13) {
            EXPECT_EQ(shared::gcdOf({a, b}), std::gcd(a, b)) << a << ", " << b;
        }
    }
}

TEST(GcdOf, TakesAnyRangeAndType) {
    EXPECT_EQ(shared::gcdOf(std::list<int>{-4, 6, 10}), 2);
    // 4294967295 is 65535 * 65537, so the answer is the smaller number itself. Read as a signed
    // int, the larger would be -1 and the answer 1.
    EXPECT_EQ(shared::gcdOf(std::array<unsigned, 2>{4294967295U, 65535U}), 65535U);
    EXPECT_EQ(shared::gcdOf({short{-12}, short{8}}), short{4});
    // 2^63 is beyond the signed range, so the work has to stay unsigned; 2^63 is 4 * 2^61, which
    // leaves 2^61 in common with 3 * 2^61.
    EXPECT_EQ(shared::gcdOf({std::uint64_t{1} << 63, std::uint64_t{3} << 61}),
              std::uint64_t{1} << 61);
}

TEST(GcdOf, ThatTheTypeCannotHoldThrows) {
    // The gcd of least alone, or of least and 0, is 2^63, which is one past most.
    EXPECT_THROW((void)shared::gcdOf({least}), std::overflow_error);
    EXPECT_THROW((void)shared::gcdOf({least, 0LL}), std::overflow_error);
    // The limit is that of the element type: 2^31 would fit a long long, but these are ints.
    EXPECT_THROW((void)shared::gcdOf({INT_MIN, INT_MIN}), std::overflow_error);
}

TEST(LcmOf, IsTheLeastCommonMultipleNeverNegative) {
    // No values give 1, the identity of lcm, and a zero in either place gives 0. The last row has
    // two coprime numbers (they differ by 6, and neither 2 nor 3 divides them), so their lcm is
    // the whole product, 9223372030926249001 at most, just below 2^63.
    const std::pair<Values, long long> cases[] = {
        {{}, 1},
        {{5}, 5},
        {{-5}, 5},
        {{4, 6}, 12},
        {{-4, 6}, 12},
        {{2, 3, 4, 5, 6}, 60},
        {{0, 5}, 0},
        {{5, 0}, 0},
        {{most}, most},
        {{most, 1}, most},
        {{1LL << 40, 3LL << 20, 5}, 15LL << 40},
        {{12, 18, 30}, 180},
        {{1LL << 31, 1LL << 31}, 1LL << 31},
        {{3037000499LL, 3037000493LL}, 3037000499LL * 3037000493LL},
    };
    for (const auto& [values, lcm] : cases) {
        SCOPED_TRACE(::testing::PrintToString(values));
        EXPECT_EQ(shared::lcmOf(values), lcm);
    }
    EXPECT_EQ(shared::lcmOf(std::list<int>{4, 6, 10}), 60);
    // 65536 * 65535 is 4294901760, which fits 32 unsigned bits but not 31; the same pair as ints
    // must throw in the next test.
    EXPECT_EQ(shared::lcmOf({65536U, 65535U}), 4294901760U);
}

TEST(LcmOf, ThatTheTypeCannotHoldThrows) {
    // 3037000507 * 3037000493 is 3037000500^2 - 49, just past most. In the last row the primes up
    // to 47 multiply to 614889782588491410, which still fits, and only 53 takes the result out of
    // range, so a check on the first step alone would miss it.
    const std::vector<Values> cases = {
        {most, 2},
        {1LL << 62, 3},
        {3037000507LL, 3037000493LL},
        {least},
        {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53},
    };
    for (const Values& values : cases) {
        SCOPED_TRACE(::testing::PrintToString(values));
        EXPECT_THROW((void)shared::lcmOf(values), std::overflow_error);
    }
    EXPECT_THROW((void)shared::lcmOf({65536, 65535}), std::overflow_error);
    // 65536 * 65537 is 4295032832, above the unsigned maximum of 4294967295.
    EXPECT_THROW((void)shared::lcmOf({65536U, 65537U}), std::overflow_error);
}

TEST(ModPow, IsThePowerModuloWithoutOverflow) {
    struct Case {
        long long base;
        long long exponent;
        long long modulus;
        long long power;
    };
    // Modulus 1 leaves only the remainder 0, even for 0^0, which is 1 under any larger modulus. A
    // negative base still gives a remainder from 0 up: (-2)^3 is -8, and -8 + 14 is 6. The power
    // 14429448 is the inverse of 7, as 7 * 14429448 = 5 * 20201227 + 1. Since most is 2^63 - 1,
    // 2^63 leaves 1, and least, being -2^63, leaves most - 1.
    const Case cases[] = {
        {2, 10, 1000, 24},
        {2, 0, 7, 1},
        {0, 0, 7, 1},
        {0, 5, 7, 0},
        {5, 3, 1, 0},
        {0, 0, 1, 0},
        {-2, 3, 7, 6},
        {-7, 2, 7, 0},
        {3, 200, 1'000'000'007, 136'318'165},
        {7, 20201227 - 2, 20201227, 14'429'448},
        // A 64-bit modulus, whose products need 128 bits.
        {2, 62, most, 1LL << 62},
        {2, 63, most, 1},
        {most - 1, 2, most, 1},
        {least, 1, most, most - 1},
        {123456789, most, most, 8958113548865898019},
    };
    for (const auto& [base, exponent, modulus, power] : cases) {
        SCOPED_TRACE(std::to_string(base) + "^" + std::to_string(exponent) + " mod " +
                     std::to_string(modulus));
        EXPECT_EQ(shared::modPow(base, exponent, modulus), power);
    }
    EXPECT_EQ(shared::modPow(3, 5, 7), 5);
    const std::uint64_t large = std::numeric_limits<std::uint64_t>::max();
    // large - 1 is -1 modulo large, so its square is 1, though the plain product needs 128 bits.
    EXPECT_EQ(shared::modPow(large - 1, 2U, large), 1U);
    // 2^64 is one more than large. Base and exponent are ints here, so the work must be done in
    // the type of the modulus, not of the base.
    EXPECT_EQ(shared::modPow(2, 64, large), 1U);
}

TEST(ModPow, RefusesAModulusBelowOneOrANegativeExponent) {
    EXPECT_THROW((void)shared::modPow(2, 3, 0), std::invalid_argument);
    EXPECT_THROW((void)shared::modPow(2, 3, -5), std::invalid_argument);
    // A negative exponent is refused even where an inverse exists: 2 has the inverse 3 modulo 5.
    EXPECT_THROW((void)shared::modPow(2, -1, 5), std::invalid_argument);
    EXPECT_THROW((void)shared::modPow(2, 3, 0U), std::invalid_argument);
}

TEST(ModInverse, IsTheInverseWhereThereIsOne) {
    struct Case {
        long long value;
        long long modulus;
        std::optional<long long> inverse;
    };
    // An inverse exists just where value and modulus are coprime, so 2 modulo 4 has none. Modulo 1
    // the numbers 0 and 1 are the same, which makes 0 an inverse. For 2 modulo most it is 2^62,
    // since 2 * 2^62 = 2^63 leaves 1.
    const Case cases[] = {
        {3, 7, 5},
        {1, 7, 1},
        {6, 7, 6},
        {-1, 7, 6},
        {10, 7, 5},
        {2, 4, std::nullopt},
        {0, 7, std::nullopt},
        {14, 7, std::nullopt},
        {0, 1, 0},
        {5, 1, 0},
        {2, most, most / 2 + 1},
        {most - 1, most, most - 1},
        {10, 1'000'000'007, 700'000'005},
    };
    for (const auto& [value, modulus, inverse] : cases) {
        SCOPED_TRACE(std::to_string(value) + " mod " + std::to_string(modulus));
        EXPECT_EQ(shared::modInverse(value, modulus), inverse);
    }
    // Every inverse modulo a prime, checked by multiplying.
    for (long long value = 1; value < 101; ++value) {
        // 101 is prime, so each value from 1 to 100 has an inverse and the optional can be
        // dereferenced.
        const long long inverse = *shared::modInverse(value, 101LL);
        EXPECT_EQ(value * inverse % 101, 1) << value;
    }
    const std::uint64_t large = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(shared::modInverse(large - 1, large), large - 1);
    EXPECT_THROW((void)shared::modInverse(3, 0), std::invalid_argument);
    EXPECT_THROW((void)shared::modInverse(3, -7), std::invalid_argument);
}

TEST(ChineseRemainder, IsTheLeastSolutionAndTheCombinedModulus) {
    using Pairs = std::vector<std::pair<long long, long long>>;
    using Solution = std::optional<std::pair<long long, long long>>;
    // The combined modulus is the lcm of the moduli, and no pairs at all give 0 modulo 1, which
    // every number satisfies. For {2, 4} and {4, 6} the gcd 2 divides the difference 2, so 10
    // modulo 12 solves both; for {1, 4} and {2, 6} it does not divide 1, and there is no solution.
    const std::pair<Pairs, Solution> cases[] = {
        {{}, std::pair{0LL, 1LL}},
        {{{3, 7}}, std::pair{3LL, 7LL}},
        {{{10, 7}}, std::pair{3LL, 7LL}},
        {{{-1, 7}}, std::pair{6LL, 7LL}},
        {{{2, 3}, {3, 5}, {2, 7}}, std::pair{23LL, 105LL}},
        {{{0, 7}, {12, 13}}, std::pair{77LL, 91LL}},
        // Not coprime: a solution where the gcd divides the difference.
        {{{2, 4}, {4, 6}}, std::pair{10LL, 12LL}},
        {{{1, 4}, {2, 6}}, std::nullopt},
        {{{3, 6}, {3, 6}}, std::pair{3LL, 6LL}},
        {{{3, 6}, {4, 6}}, std::nullopt},
        {{{0, 6}, {0, 4}, {0, 10}}, std::pair{0LL, 60LL}},
        {{{5, 1}, {2, 3}}, std::pair{2LL, 3LL}},
        // The buses of a timetable: x, 17, x, 13, 19, at offsets 1, 3, 4.
        {{{0, 17}, {13 - 2, 13}, {19 - 3, 19}}, std::pair{3417LL, 4199LL}},
        // A combined modulus that only just fits.
        {{{1, 3037000499LL}, {2, 3037000493LL}},
         std::pair{1537228669290207752LL, 3037000499LL * 3037000493LL}},
    };
    for (const auto& [pairs, solution] : cases) {
        SCOPED_TRACE(::testing::PrintToString(pairs));
        const auto found = shared::chineseRemainder(pairs);
        EXPECT_EQ(found, solution);
        if (found) {
            for (const auto& [remainder, modulus] : pairs) {
                // The given remainder may lie outside its modulus, as 10 or -1 do for 7, so it is
                // wrapped (to 3 and 6) before it is compared.
                EXPECT_EQ(found->first % modulus, shared::wrap(remainder, modulus));
            }
        }
    }
    EXPECT_EQ(shared::chineseRemainder({{0, 7}, {12, 13}}), (std::pair{77LL, 91LL}));
    const std::array<std::array<int, 2>, 2> small = {{{1, 2}, {2, 3}}};
    EXPECT_EQ(shared::chineseRemainder(small), (std::pair{5, 6}));
}

TEST(ChineseRemainder, RefusesAModulusBelowOneOrACombinedOneThatDoesNotFit) {
    EXPECT_THROW((void)shared::chineseRemainder({{1, 0}}), std::invalid_argument);
    EXPECT_THROW((void)shared::chineseRemainder({{1, 3}, {1, -5}}), std::invalid_argument);
    EXPECT_THROW((void)shared::chineseRemainder({{1, 3037000507LL}, {2, 3037000493LL}}),
                 std::overflow_error);
    // The moduli are coprime, so the combined one is 65536 * 65537, too large for the int of the
    // elements.
    const std::array<std::array<int, 2>, 2> small = {{{1, 65536}, {2, 65537}}};
    EXPECT_THROW((void)shared::chineseRemainder(small), std::overflow_error);
}

TEST(Wrap, IsAModuloThatIsNeverNegative) {
    struct Case {
        long long value;
        long long size;
        long long wrapped;
    };
    // A multiple of the size wraps to 0, not to the size, for negative values too. least ends in
    // 8, so around 10 it gives 10 - 8 = 2; around most it is -most - 1, which gives most - 1.
    const Case cases[] = {
        {0, 10, 0},
        {3, 10, 3},
        {10, 10, 0},
        {13, 10, 3},
        {-1, 10, 9},
        {-10, 10, 0},
        {-11, 10, 9},
        {5, 1, 0},
        {-5, 1, 0},
        {least, 10, 2},
        {least, most, most - 1},
        {most, most, 0},
        {-1, most, most - 1},
    };
    for (const auto& [value, size, wrapped] : cases) {
        SCOPED_TRACE(std::to_string(value) + " around " + std::to_string(size));
        EXPECT_EQ(shared::wrap(value, size), wrapped);
    }
    // These are worked out while compiling, so wrap has to stay constexpr, and a wrong result
    // stops the build instead of failing a test.
    static_assert(shared::wrap(-1, 10) == 9);
    static_assert(shared::wrap(7U, 5) == 2U);
    static_assert(shared::wrap(short{-1}, 3) == short{2});
    EXPECT_THROW((void)shared::wrap(5, 0), std::invalid_argument);
    EXPECT_THROW((void)shared::wrap(5, -3), std::invalid_argument);
    EXPECT_THROW((void)shared::wrap(5U, 0), std::invalid_argument);
}

}  // namespace
