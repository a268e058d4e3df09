#pragma once

#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace shared {

// Every integer in a puzzle text, in order, as T (int, long long,
// unsigned, ...): each run of digits, with a '-' directly before it as its
// sign, so that "x=-12,y=7" gives -12 and 7. A number that does not fit T
// (a negative one, for an unsigned T) throws std::out_of_range naming it:
// no number is ever wrapped.
template <typename T>
std::vector<T> ints(std::string_view text) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "ints of an integer type");
    std::vector<T> found;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (static_cast<unsigned char>(*at - '0') > 9) {
            ++at;
            continue;
        }
        const bool negative = at != text.data() && at[-1] == '-';
        const char* const start = negative ? at - 1 : at;
        T value{};
        const auto [past, error] = std::from_chars(start, end, value);
        if (error != std::errc{}) {
            const char* digitsEnd = at;
            while (digitsEnd != end && static_cast<unsigned char>(*digitsEnd - '0') <= 9) {
                ++digitsEnd;
            }
            throw std::out_of_range("the number " + std::string(start, digitsEnd) +
                                    " does not fit the type asked for");
        }
        found.push_back(value);
        at = past;
    }
    return found;
}

}  // namespace shared
