#include "text/quote.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "text/printable.hpp"
#include "text/utf8.hpp"

namespace text {

namespace {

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

// Whether all eight bytes are ASCII that is written unchanged. The common
// day name is plain ASCII, so it is scanned a word at a time. Adding one
// sets the high bit of DEL, the one ASCII byte above the printable ones;
// the carry out of a byte reaches the next only from a byte that has its
// high bit set already.
constexpr bool allPlainAscii(std::uint64_t word) {
    const std::uint64_t needsCare = word | (word + repeated(1)) | bytesBelow(word, 0x20) |
                                    bytesEqual(word, '"') | bytesEqual(word, '\\');
    return (needsCare & highBits) == 0;
}

// The ASCII bytes that are written unchanged, looked up rather than
// compared, since the test runs once for every character of a name.
constexpr std::array<bool, 256> plainAsciiBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0x20; byte < 0x7F; ++byte) {
        plain[byte] = byte != '"' && byte != '\\';
    }
    return plain;
}();

constexpr bool isPlainAscii(char byte) {
    return plainAsciiBytes[static_cast<unsigned char>(byte)];
}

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
void copyRun(char* out, const char* run, std::size_t size) {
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

// The escape of each ASCII byte that is not written unchanged, padded to
// eight bytes so that it is copied in one store; its length stands last.
using AsciiEscape = std::array<char, 8>;
constexpr std::array<AsciiEscape, 0x80> asciiEscapes = [] {
    std::array<AsciiEscape, 0x80> escapes{};
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
        AsciiEscape& escape = escapes[byte];
        const auto shortEscape = [&](char letter) { escape = {'\\', letter, 0, 0, 0, 0, 0, 2}; };
        switch (byte) {
            case '"': shortEscape('"'); break;
            case '\\': shortEscape('\\'); break;
            case '\a': shortEscape('a'); break;
            case '\b': shortEscape('b'); break;
            case '\f': shortEscape('f'); break;
            case '\n': shortEscape('n'); break;
            case '\r': shortEscape('r'); break;
            case '\t': shortEscape('t'); break;
            case '\v': shortEscape('v'); break;
            case 0x7F: escape = {'\\', 'u', '0', '0', '7', 'f', 0, 6}; break;
            default: escape = {'\\', 'x', hexPairs[byte][0], hexPairs[byte][1], 0, 0, 0, 4}; break;
        }
    }
    return escapes;
}();

constexpr std::size_t longestEscape = 10;  // \U0010ffff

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

// The escape of a character that is not written unchanged, or of a byte
// that does not begin a well-formed character; `out` has room for
// longestEscape bytes.
char* writeEscape(char* out, const Utf8Step& step) {
    if (!step.wellFormed) {
        return writeHex<2>(out, 'x', step.codePoint);
    }
    if (step.codePoint < 0x80) {
        const AsciiEscape& escape = asciiEscapes[step.codePoint];
        std::memcpy(out, escape.data(), escape.size());
        return out + escape.back();
    }
    if (step.codePoint < 0x10000) {
        return writeHex<4>(out, 'u', step.codePoint);
    }
    return writeHex<8>(out, 'U', step.codePoint);
}

}  // namespace

void appendQuoted(std::string& line, std::string_view text) {
    line.reserve(line.size() + quotedSizeLimit(text.size()));
    line.push_back('"');

    // Pieces of the quoted form are gathered in a block and handed to the
    // line a block at a time, since appending each piece to the line would
    // cost more than making it. Characters written unchanged form runs,
    // copied whole when an escape or the end interrupts them; a long run
    // goes to the line directly.
    constexpr std::size_t blockSize = 4096;
    std::array<char, blockSize> block;  // written before it is read
    char* out = block.data();
    const auto handOver = [&] {
        line.append(block.data(), static_cast<std::size_t>(out - block.data()));
        out = block.data();
    };
    const auto putRun = [&](std::size_t from, std::size_t to) {
        const std::size_t size = to - from;
        const auto room = static_cast<std::size_t>(block.data() + blockSize - out);
        // Room is kept for the escape that may follow the run.
        if (size + longestEscape > room) {
            handOver();
            if (size > blockSize - longestEscape) {
                line.append(text.data() + from, size);
                return;
            }
        }
        copyRun(out, text.data() + from, size);
        out += size;
    };

    std::size_t runStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isPlainAscii(text[at])) {
            at = endOfPlainAscii(text, at + 1);
            continue;
        }
        const Utf8Step step = decodeUtf8At(text, at);
        if (step.wellFormed && step.codePoint >= 0x80 && isPrintableBeyondAscii(step.codePoint)) {
            at += step.length;
            continue;
        }
        if (at != runStart) {
            putRun(runStart, at);
        } else if (out > block.data() + blockSize - longestEscape) {
            handOver();
        }
        out = writeEscape(out, step);
        at += step.length;
        runStart = at;
    }
    putRun(runStart, text.size());
    handOver();
    line.push_back('"');
}

std::string quoted(std::string_view text) {
    std::string line;
    appendQuoted(line, text);
    return line;
}

}  // namespace text
