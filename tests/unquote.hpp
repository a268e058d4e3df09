#pragma once

// Reads a quoted day name back into the bytes it stands for, checking on
// the way every promise the quoted form makes. Written apart from the
// quoting code, so that it can judge it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/printable.hpp"

namespace check {

struct Character {
    char32_t codePoint;
    std::size_t length;
};

// Strict UTF-8 by the bit patterns of RFC 3629: the sequence length from
// the lead byte, then the shortest-form, surrogate and maximum rules.
inline std::optional<Character> decodeStrict(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0x80) == 0) return Character{lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (byte(i) & 0x3F);
    }
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < shortest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return std::nullopt;
    }
    return Character{value, length};
}

inline void appendUtf8(std::string& out, char32_t value) {
    const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (value < 0x80) {
        put(value);
    } else if (value < 0x800) {
        put(0xC0 | value >> 6);
        put(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        put(0xE0 | value >> 12);
        put(0x80 | (value >> 6 & 0x3F));
        put(0x80 | (value & 0x3F));
    } else {
        put(0xF0 | value >> 18);
        put(0x80 | (value >> 12 & 0x3F));
        put(0x80 | (value >> 6 & 0x3F));
        put(0x80 | (value & 0x3F));
    }
}

inline std::optional<char32_t> hexValue(std::string_view digits) {
    char32_t value = 0;
    for (const char digit : digits) {
        value <<= 4;
        if (digit >= '0' && digit <= '9') {
            value |= static_cast<char32_t>(digit - '0');
        } else if (digit >= 'a' && digit <= 'f') {
            value |= static_cast<char32_t>(digit - 'a' + 10);
        } else {
            return std::nullopt;  // upper case or not a digit
        }
    }
    return value;
}

// The bytes that `quoted` stands for, or nullopt with `problem` set.
inline std::optional<std::string> unquote(std::string_view quoted, std::string& problem) {
    const auto fail = [&](std::string why, std::size_t at) -> std::optional<std::string> {
        problem = std::move(why) + " at byte " + std::to_string(at);
        return std::nullopt;
    };
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        return fail("not in double quotes", 0);
    }
    std::string bytes;
    // Where in `bytes` a \x escape stood for a byte of 0x80 or above; such
    // a byte must not begin a well-formed character, which only the bytes
    // after it can tell.
    std::vector<std::pair<std::size_t, std::size_t>> highByteEscapes;  // (in bytes, in quoted)
    const std::size_t end = quoted.size() - 1;
    std::size_t at = 1;
    while (at < end) {
        const auto character = decodeStrict(quoted, at);
        if (!character) return fail("output is not UTF-8", at);
        const char32_t c = character->codePoint;
        if (c < 0x20 || c == 0x7F) return fail("raw control byte", at);
        if (c == '"') return fail("unescaped quote", at);
        if (c != '\\') {
            if (!text::isPrintable(c)) return fail("unprintable character written unchanged", at);
            bytes.append(quoted.substr(at, character->length));
            at += character->length;
            continue;
        }
        if (at + 1 >= end) return fail("backslash at the end", at);
        const char letter = quoted[at + 1];
        const std::string_view shortEscapes = "\"\"\\\\a\ab\bf\fn\nr\rt\tv\v";
        if (const auto found = shortEscapes.find(letter);
            found != std::string_view::npos && found % 2 == 0) {
            bytes.push_back(shortEscapes[found + 1]);
            at += 2;
            continue;
        }
        const std::size_t digits = letter == 'x' ? 2 : letter == 'u' ? 4 : letter == 'U' ? 8 : 0;
        if (digits == 0) return fail("unknown escape", at);
        if (at + 2 + digits > end) return fail("escape cut short", at);
        const auto value = hexValue(quoted.substr(at + 2, digits));
        if (!value) return fail("bad hex digits", at);
        if (letter == 'x') {
            if (*value >= 0x20 && *value < 0x80) return fail("needless \\x escape", at);
            if (*value >= '\a' && *value <= '\r') return fail("\\x for a short escape", at);
            if (*value >= 0x80) highByteEscapes.emplace_back(bytes.size(), at);
            bytes.push_back(static_cast<char>(*value));
        } else {
            if ((*value >= 0xD800 && *value <= 0xDFFF) || *value > 0x10FFFF) {
                return fail("escape of no character", at);
            }
            if (*value < (letter == 'u' ? 0x7F : 0x10000) || text::isPrintable(*value)) {
                return fail("needless or too wide escape", at);
            }
            appendUtf8(bytes, *value);
        }
        at += 2 + digits;
    }
    for (const auto& [inBytes, inQuoted] : highByteEscapes) {
        if (decodeStrict(bytes, inBytes)) {
            return fail("\\x for a byte that begins a well-formed character", inQuoted);
        }
    }
    return bytes;
}

}  // namespace check
