#include "text/quote.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "text/printable.hpp"
#include "text/utf8.hpp"

namespace text {

namespace {

// The ASCII characters written unchanged: the printable ones, but for the
// two that quoting itself gives a meaning.
constexpr bool isPlainAsciiCharacter(char32_t codePoint) {
    return codePoint < 0x80 && isPrintable(codePoint) && codePoint != '"' && codePoint != '\\';
}

// The same rule for a byte, looked up rather than worked out, since the
// test runs once for every character of a name.
constexpr std::array<bool, 256> plainAsciiBytes = [] {
    std::array<bool, 256> plain{};
    for (char32_t byte = 0; byte < plain.size(); ++byte) {
        plain[byte] = isPlainAsciiCharacter(byte);
    }
    return plain;
}();

constexpr bool isPlainAscii(char byte) {
    return plainAsciiBytes[static_cast<unsigned char>(byte)];
}

constexpr std::uint64_t repeated(std::uint8_t byte) {
    return 0x0101010101010101ULL * byte;
}

constexpr std::uint64_t highBits = repeated(0x80);

// The high bit of each byte of the result is set where that byte of
// `word` is below `limit`, provided no byte of `word` has its high bit set;
// a borrow only reaches past a byte that is below already.
constexpr std::uint64_t bytesBelow(std::uint64_t word, std::uint8_t limit) {
    return (word - repeated(limit)) & ~word;
}

constexpr std::uint64_t bytesEqual(std::uint64_t word, std::uint8_t value) {
    return bytesBelow(word ^ repeated(value), 1);
}

// The same rule again, for eight bytes at once: the common day name is
// plain ASCII, so it is scanned a word at a time. Adding one sets the high
// bit of DEL, the one ASCII byte above the printable ones; the carry out
// of a byte reaches the next only from a byte that has its high bit set
// already.
constexpr bool allPlainAscii(std::uint64_t word) {
    const std::uint64_t needsCare = word | (word + repeated(1)) | bytesBelow(word, 0x20) |
                                    bytesEqual(word, '"') | bytesEqual(word, '\\');
    return (needsCare & highBits) == 0;
}

// The word test agrees with the byte table for every byte in every place
// of a word otherwise plain.
constexpr bool wordTestAgreesWithByteTable() {
    for (std::size_t place = 0; place < sizeof(std::uint64_t); ++place) {
        for (std::uint64_t byte = 0; byte < plainAsciiBytes.size(); ++byte) {
            const std::uint64_t word =
                (repeated('a') & ~(std::uint64_t{0xFF} << (8 * place))) | byte << (8 * place);
            if (allPlainAscii(word) != plainAsciiBytes[byte]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(wordTestAgreesWithByteTable());

std::size_t endOfPlainAscii(std::string_view text, std::size_t at) {
    // Between non-ASCII characters a run is usually empty or short: words
    // pay off only once a run has gone on for a word's length.
    const std::size_t scalarEnd = std::min(text.size(), at + sizeof(std::uint64_t));
    for (; at < scalarEnd; ++at) {
        if (!isPlainAscii(text[at])) {
            return at;
        }
    }
    while (text.size() - at >= sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (!allPlainAscii(word)) {
            break;
        }
        at += sizeof word;
    }
    while (at < text.size() && isPlainAscii(text[at])) {
        ++at;
    }
    return at;
}

// Runs between escapes are mostly a few characters: up to 16 bytes they
// are copied as two overlapping pieces of fixed size, without a call.
char* copyRun(char* out, const char* run, std::size_t size) {
    if (size > 16) {
        std::memcpy(out, run, size);
    } else if (size >= 8) {
        std::memcpy(out, run, 8);
        std::memcpy(out + size - 8, run + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(out, run, 4);
        std::memcpy(out + size - 4, run + size - 4, 4);
    } else {
        for (std::size_t i = 0; i < size; ++i) out[i] = run[i];
    }
    return out + size;
}

// Each byte value as two lower-case hexadecimal digits, so that an escape
// is written a byte of its value at a time.
constexpr std::array<std::array<char, 2>, 256> hexPairs = [] {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        pairs[byte] = {hexDigits[byte >> 4], hexDigits[byte & 0xF]};
    }
    return pairs;
}();

template <std::size_t digits>
char* writeHex(char* out, char letter, char32_t value) {
    static_assert(digits % 2 == 0);
    out[0] = '\\';
    out[1] = letter;
    for (std::size_t pair = digits / 2; pair > 0; --pair) {
        std::memcpy(out + 2 * pair, hexPairs[value & 0xFF].data(), 2);
        value >>= 8;
    }
    return out + 2 + digits;
}

// The letter of each ASCII character escaped by a backslash and a letter,
// or 0.
constexpr std::array<char, 0x80> escapeLetters = [] {
    std::array<char, 0x80> letters{};
    letters['"'] = '"';
    letters['\\'] = '\\';
    letters['\a'] = 'a';
    letters['\b'] = 'b';
    letters['\f'] = 'f';
    letters['\n'] = 'n';
    letters['\r'] = 'r';
    letters['\t'] = 't';
    letters['\v'] = 'v';
    return letters;
}();

// The escape of a character that is not written unchanged, or of a byte
// that does not begin a well-formed character.
char* writeEscape(char* out, const Utf8Step& step) {
    if (!step.wellFormed) {
        return writeHex<2>(out, 'x', step.codePoint);
    }
    if (step.codePoint < 0x80) {
        if (const char letter = escapeLetters[step.codePoint]; letter != 0) {
            out[0] = '\\';
            out[1] = letter;
            return out + 2;
        }
        if (step.codePoint < 0x20) {
            return writeHex<2>(out, 'x', step.codePoint);
        }
        // DEL, the one other ASCII character not written unchanged, is
        // written as the characters beyond ASCII are.
    }
    if (step.codePoint < 0x10000) {
        return writeHex<4>(out, 'u', step.codePoint);
    }
    return writeHex<8>(out, 'U', step.codePoint);
}

}  // namespace

char* writeQuoted(char* out, std::string_view text) {
    *out++ = '"';
    // Characters written unchanged form runs, copied whole when an escape
    // or the end interrupts them.
    std::size_t runStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isPlainAscii(text[at])) {
            at = endOfPlainAscii(text, at + 1);
            continue;
        }
        const Utf8Step step = decodeUtf8At(text, at);
        if (step.wellFormed && step.codePoint >= 0x80 && isPrintable(step.codePoint)) {
            at += step.length;
            continue;
        }
        out = copyRun(out, text.data() + runStart, at - runStart);
        out = writeEscape(out, step);
        at += step.length;
        runStart = at;
    }
    out = copyRun(out, text.data() + runStart, text.size() - runStart);
    *out++ = '"';
    return out;
}

}  // namespace text
