#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// One step of a strict UTF-8 walk (RFC 3629): either a whole well-formed
// character, or a single byte that does not begin one.
struct Utf8Step {
    char32_t codePoint;  // the character, or the lone byte's value
    std::size_t length;  // bytes consumed: 1 to 4
    bool wellFormed;
};

// Decodes the character that starts at text[at]; at < text.size().
// Overlong forms, encoded surrogates, values above U+10FFFF, stray
// continuation bytes and truncated sequences each give one ill-formed byte.
constexpr Utf8Step decodeUtf8At(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) -> char32_t {
        return static_cast<unsigned char>(text[at + offset]);
    };
    const auto isContinuation = [](char32_t value) { return (value & 0xC0) == 0x80; };
    // The second byte's range is narrower after four lead bytes: below it
    // lie overlong forms, above it surrogates or values beyond U+10FFFF.
    const auto secondFits = [](char32_t lead, char32_t second) {
        const char32_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const char32_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        return second >= low && second <= high;
    };
    const std::size_t available = text.size() - at;
    const char32_t lead = byte(0);
    const Utf8Step illFormed{lead, 1, false};

    if (lead < 0x80) {
        return {lead, 1, true};
    }
    if (lead < 0xC2) {  // a continuation byte, or the start of an overlong form
        return illFormed;
    }
    if (lead < 0xE0) {
        if (available < 2 || !isContinuation(byte(1))) {
            return illFormed;
        }
        return {(lead & 0x1F) << 6 | (byte(1) & 0x3F), 2, true};
    }
    if (lead < 0xF0) {
        if (available < 3 || !secondFits(lead, byte(1)) || !isContinuation(byte(2))) {
            return illFormed;
        }
        return {(lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3, true};
    }
    if (lead < 0xF5) {
        if (available < 4 || !secondFits(lead, byte(1)) || !isContinuation(byte(2)) ||
            !isContinuation(byte(3))) {
            return illFormed;
        }
        return {
            (lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F),
            4, true};
    }
    return illFormed;
}

}  // namespace text
