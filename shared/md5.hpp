#pragma once

// The MD5 digest of a text (RFC 1321), as 16 bytes or as 32 lower-case hex
// digits, for the days that search for a hash of a given shape. A text of
// up to 55 bytes, a secret key followed by a number as those days hash, is
// one block, hashed on the stack with no allocation, in the caller's own
// code; `md5(key, number)` also spares making the text:
//
//     const auto n = shared::firstInParallel(1LL, [&](long long n) {
//         return shared::md5Hex(key, n).starts_with("00000");
//     });

#include <array>
#include <bit>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace shared {

using Md5Digest = std::array<std::uint8_t, 16>;

// The 16 bytes of the digest, in the order RFC 1321 writes them.
inline Md5Digest md5(std::string_view text);

// The digest as 32 lower-case hex digits: md5Hex("abc") is
// "900150983cd24fb0d6963f7d28e17f72".
std::string md5Hex(std::string_view text);

// The digest of `key` followed by `number` in decimal, as std::to_string
// writes it: md5("abcdef", 609043) is md5("abcdef609043").
template <std::integral Number>
Md5Digest md5(std::string_view key, Number number);
template <std::integral Number>
std::string md5Hex(std::string_view key, Number number);

// The digest as 32 lower-case hex digits.
std::string toHex(const Md5Digest& digest);

namespace detail {

using Word = std::uint32_t;

constexpr std::size_t blockBytes = 64;
// What the last block keeps for the text's length in bits.
constexpr std::size_t lengthBytes = 8;
constexpr std::size_t oneBlockTextBytes = blockBytes - lengthBytes - 1;

struct State {
    Word a = 0x67452301;
    Word b = 0xefcdab89;
    Word c = 0x98badcfe;
    Word d = 0x10325476;
};

inline Word littleEndianWord(const unsigned char* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        Word word = 0;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    } else {
        return Word{bytes[0]} | Word{bytes[1]} << 8U | Word{bytes[2]} << 16U |
               Word{bytes[3]} << 24U;
    }
}

// The four rounds' functions, each written so that the part that does not
// wait for the previous step's `b` can be worked out while it is made:
// F picks c or d by b, G picks b or c by d (two halves that never share a
// bit, so added), H is their parity, I is c ^ (b | ~d).
inline void stepF(Word& a, Word b, Word c, Word d, Word x, int shift, Word constant) {
    a = b + std::rotl(a + x + constant + (d ^ (b & (c ^ d))), shift);
}
inline void stepG(Word& a, Word b, Word c, Word d, Word x, int shift, Word constant) {
    a = b + std::rotl(a + x + constant + (c & ~d) + (b & d), shift);
}
inline void stepH(Word& a, Word b, Word c, Word d, Word x, int shift, Word constant) {
    a = b + std::rotl(a + x + constant + (b ^ (c ^ d)), shift);
}
inline void stepI(Word& a, Word b, Word c, Word d, Word x, int shift, Word constant) {
    a = b + std::rotl(a + x + constant + (c ^ (b | ~d)), shift);
}

// One block's 16 words into the state: the 64 steps of RFC 1321, section
// 3.4, with its table of constants, 2^32 times the sines of 1 to 64. Made
// part of each caller, so that a short text's block, whose last word is 0,
// and the state it starts from are known as it is compiled.
[[gnu::always_inline]] inline void addWords(State& state, const Word* x) {
    Word a = state.a;
    Word b = state.b;
    Word c = state.c;
    Word d = state.d;
    stepF(a, b, c, d, x[0], 7, 0xd76aa478);
    stepF(d, a, b, c, x[1], 12, 0xe8c7b756);
    stepF(c, d, a, b, x[2], 17, 0x242070db);
    stepF(b, c, d, a, x[3], 22, 0xc1bdceee);
    stepF(a, b, c, d, x[4], 7, 0xf57c0faf);
    stepF(d, a, b, c, x[5], 12, 0x4787c62a);
    stepF(c, d, a, b, x[6], 17, 0xa8304613);
    stepF(b, c, d, a, x[7], 22, 0xfd469501);
    stepF(a, b, c, d, x[8], 7, 0x698098d8);
    stepF(d, a, b, c, x[9], 12, 0x8b44f7af);
    stepF(c, d, a, b, x[10], 17, 0xffff5bb1);
    stepF(b, c, d, a, x[11], 22, 0x895cd7be);
    stepF(a, b, c, d, x[12], 7, 0x6b901122);
    stepF(d, a, b, c, x[13], 12, 0xfd987193);
    stepF(c, d, a, b, x[14], 17, 0xa679438e);
    stepF(b, c, d, a, x[15], 22, 0x49b40821);
    stepG(a, b, c, d, x[1], 5, 0xf61e2562);
    stepG(d, a, b, c, x[6], 9, 0xc040b340);
    stepG(c, d, a, b, x[11], 14, 0x265e5a51);
    stepG(b, c, d, a, x[0], 20, 0xe9b6c7aa);
    stepG(a, b, c, d, x[5], 5, 0xd62f105d);
    stepG(d, a, b, c, x[10], 9, 0x02441453);
    stepG(c, d, a, b, x[15], 14, 0xd8a1e681);
    stepG(b, c, d, a, x[4], 20, 0xe7d3fbc8);
    stepG(a, b, c, d, x[9], 5, 0x21e1cde6);
    stepG(d, a, b, c, x[14], 9, 0xc33707d6);
    stepG(c, d, a, b, x[3], 14, 0xf4d50d87);
    stepG(b, c, d, a, x[8], 20, 0x455a14ed);
    stepG(a, b, c, d, x[13], 5, 0xa9e3e905);
    stepG(d, a, b, c, x[2], 9, 0xfcefa3f8);
    stepG(c, d, a, b, x[7], 14, 0x676f02d9);
    stepG(b, c, d, a, x[12], 20, 0x8d2a4c8a);
    stepH(a, b, c, d, x[5], 4, 0xfffa3942);
    stepH(d, a, b, c, x[8], 11, 0x8771f681);
    stepH(c, d, a, b, x[11], 16, 0x6d9d6122);
    stepH(b, c, d, a, x[14], 23, 0xfde5380c);
    stepH(a, b, c, d, x[1], 4, 0xa4beea44);
    stepH(d, a, b, c, x[4], 11, 0x4bdecfa9);
    stepH(c, d, a, b, x[7], 16, 0xf6bb4b60);
    stepH(b, c, d, a, x[10], 23, 0xbebfbc70);
    stepH(a, b, c, d, x[13], 4, 0x289b7ec6);
    stepH(d, a, b, c, x[0], 11, 0xeaa127fa);
    stepH(c, d, a, b, x[3], 16, 0xd4ef3085);
    stepH(b, c, d, a, x[6], 23, 0x04881d05);
    stepH(a, b, c, d, x[9], 4, 0xd9d4d039);
    stepH(d, a, b, c, x[12], 11, 0xe6db99e5);
    stepH(c, d, a, b, x[15], 16, 0x1fa27cf8);
    stepH(b, c, d, a, x[2], 23, 0xc4ac5665);
    stepI(a, b, c, d, x[0], 6, 0xf4292244);
    stepI(d, a, b, c, x[7], 10, 0x432aff97);
    stepI(c, d, a, b, x[14], 15, 0xab9423a7);
    stepI(b, c, d, a, x[5], 21, 0xfc93a039);
    stepI(a, b, c, d, x[12], 6, 0x655b59c3);
    stepI(d, a, b, c, x[3], 10, 0x8f0ccc92);
    stepI(c, d, a, b, x[10], 15, 0xffeff47d);
    stepI(b, c, d, a, x[1], 21, 0x85845dd1);
    stepI(a, b, c, d, x[8], 6, 0x6fa87e4f);
    stepI(d, a, b, c, x[15], 10, 0xfe2ce6e0);
    stepI(c, d, a, b, x[6], 15, 0xa3014314);
    stepI(b, c, d, a, x[13], 21, 0x4e0811a1);
    stepI(a, b, c, d, x[4], 6, 0xf7537e82);
    stepI(d, a, b, c, x[11], 10, 0xbd3af235);
    stepI(c, d, a, b, x[2], 15, 0x2ad7d2bb);
    stepI(b, c, d, a, x[9], 21, 0xeb86d391);
    state.a += a;
    state.b += b;
    state.c += c;
    state.d += d;
}

inline Md5Digest digestOf(const State& state) {
    Md5Digest digest{};
    const Word words[] = {state.a, state.b, state.c, state.d};
    for (std::size_t i = 0; i < 16; ++i) {
        digest[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    }
    return digest;
}

// A text of up to 55 bytes, made in place in the one block that it,
// its padding and its length fill, as words.
class OneBlock {
public:
    void append(std::string_view text) {
        std::memcpy(bytes() + size_, text.data(), text.size());
        size_ += text.size();
    }
    // False where the digits do not fit.
    template <std::integral Number>
    bool appendDecimal(Number number) {
        char* const at = reinterpret_cast<char*>(bytes()) + size_;
        const auto [end, error] =
            std::to_chars(at, reinterpret_cast<char*>(bytes()) + oneBlockTextBytes, number);
        if (error != std::errc{}) return false;
        size_ += static_cast<std::size_t>(end - at);
        return true;
    }
    Md5Digest digest() {
        if constexpr (std::endian::native == std::endian::little) {
            // The end mark set in its word, not as a byte: a word read
            // that a byte written just before only partly makes waits.
            words_[size_ / 4] |= Word{0x80} << (8 * (size_ % 4));
        } else {
            bytes()[size_] = 0x80;
            for (Word& word : words_)
                word = littleEndianWord(reinterpret_cast<const unsigned char*>(&word));
        }
        words_[14] = static_cast<Word>(size_ * 8);
        State state;
        addWords(state, words_);
        return digestOf(state);
    }

private:
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(words_); }

    Word words_[16] = {};
    std::size_t size_ = 0;
};

// A text of more than one block's worth.
Md5Digest md5OfLongText(std::string_view text);

}  // namespace detail

inline Md5Digest md5(std::string_view text) {
    if (text.size() > detail::oneBlockTextBytes) return detail::md5OfLongText(text);
    detail::OneBlock block;
    block.append(text);
    return block.digest();
}

template <std::integral Number>
Md5Digest md5(std::string_view key, Number number) {
    static_assert(!std::same_as<Number, bool>, "md5(key, number) writes a number, not a bool");
    if (key.size() <= detail::oneBlockTextBytes) {
        detail::OneBlock block;
        block.append(key);
        if (block.appendDecimal(number)) return block.digest();
    }
    std::string text(key);
    text += std::to_string(number);
    return detail::md5OfLongText(text);
}

template <std::integral Number>
std::string md5Hex(std::string_view key, Number number) {
    return toHex(md5(key, number));
}

}  // namespace shared
