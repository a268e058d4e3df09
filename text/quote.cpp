#include "text/quote.hpp"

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
// day name is plain ASCII, so it is scanned a word at a time.
constexpr bool allPlainAscii(std::uint64_t word) {
    const std::uint64_t needsCare = word | bytesBelow(word, 0x20) | bytesEqual(word, 0x7F) |
                                    bytesEqual(word, '"') | bytesEqual(word, '\\');
    return (needsCare & highBits) == 0;
}

constexpr bool isPlainAscii(char byte) {
    return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\';
}

std::size_t endOfPlainAscii(std::string_view text, std::size_t at) {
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

void appendHexEscape(std::string& line, char letter, char32_t value, std::size_t digits) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    char escape[2 + 8] = {'\\', letter};
    for (std::size_t digit = digits; digit > 0; --digit) {
        escape[1 + digit] = hexDigits[value & 0xF];
        value >>= 4;
    }
    line.append(escape, 2 + digits);
}

void appendEscape(std::string& line, const Utf8Step& step) {
    if (!step.wellFormed) {
        appendHexEscape(line, 'x', step.codePoint, 2);
        return;
    }
    switch (step.codePoint) {
        case '"': line.append("\\\""); return;
        case '\\': line.append("\\\\"); return;
        case '\a': line.append("\\a"); return;
        case '\b': line.append("\\b"); return;
        case '\f': line.append("\\f"); return;
        case '\n': line.append("\\n"); return;
        case '\r': line.append("\\r"); return;
        case '\t': line.append("\\t"); return;
        case '\v': line.append("\\v"); return;
        default: break;
    }
    if (step.codePoint < 0x20) {
        appendHexEscape(line, 'x', step.codePoint, 2);
    } else if (step.codePoint < 0x10000) {
        appendHexEscape(line, 'u', step.codePoint, 4);
    } else {
        appendHexEscape(line, 'U', step.codePoint, 8);
    }
}

}  // namespace

void appendQuoted(std::string& line, std::string_view text) {
    line.reserve(line.size() + quotedSizeLimit(text.size()));
    line.push_back('"');
    // Characters written unchanged are gathered into runs and appended in
    // bulk when an escape, or the end, interrupts them.
    std::size_t runStart = 0;
    std::size_t at = 0;
    while ((at = endOfPlainAscii(text, at)) < text.size()) {
        const Utf8Step step = decodeUtf8At(text, at);
        if (step.wellFormed && step.codePoint >= 0x80 && isPrintable(step.codePoint)) {
            at += step.length;
            continue;
        }
        line.append(text.data() + runStart, at - runStart);
        appendEscape(line, step);
        at += step.length;
        runStart = at;
    }
    line.append(text.data() + runStart, text.size() - runStart);
    line.push_back('"');
}

std::string quoted(std::string_view text) {
    std::string line;
    appendQuoted(line, text);
    return line;
}

}  // namespace text
