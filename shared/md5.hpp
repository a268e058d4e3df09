#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The MD5 digest of a text (RFC 1321), as 16 bytes or as 32 lower-case hex
// digits, for the days that search for a hash of a given shape. A text of
// up to 55 bytes, a secret key followed by a number as those days hash, is
// one block, hashed on the stack with no allocation; `md5(key, number)`
// also spares making the text:
//
//     const auto n = shared::firstInParallel(1LL, [&](long long n) {
//         return shared::md5Hex(key, n).starts_with("00000");
//     });
namespace shared {

using Md5Digest = std::array<std::uint8_t, 16>;

// The 16 bytes of the digest, in the order RFC 1321 writes them.
Md5Digest md5(std::string_view text);

// The digest as 32 lower-case hex digits: md5Hex("abc") is
// "900150983cd24fb0d6963f7d28e17f72".
std::string md5Hex(std::string_view text);

// The digest of `key` followed by `number` in decimal, without a sign or
// leading zeros: md5("abcdef", 609043) is md5("abcdef609043").
Md5Digest md5(std::string_view key, std::uint64_t number);
std::string md5Hex(std::string_view key, std::uint64_t number);

// The digest as 32 lower-case hex digits.
std::string toHex(const Md5Digest& digest);

}  // namespace shared
