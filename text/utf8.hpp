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
    const std::size_t available = text.size() - at;
    const auto continuation = [&](std::size_t offset, char32_t low = 0x80, char32_t high = 0xBF) {
        return offset < available && byte(offset) >= low && byte(offset) <= high;
    };

    const char32_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    if (lead >= 0xC2 && lead <= 0xDF && continuation(1)) {
        return {(lead & 0x1F) << 6 | (byte(1) & 0x3F), 2, true};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const char32_t low = lead == 0xE0 ? 0xA0 : 0x80;   // shorter forms are overlong
        const char32_t high = lead == 0xED ? 0x9F : 0xBF;  // U+D800..U+DFFF are surrogates
        if (continuation(1, low, high) && continuation(2)) {
            return {(lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3, true};
        }
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const char32_t low = lead == 0xF0 ? 0x90 : 0x80;   // shorter forms are overlong
        const char32_t high = lead == 0xF4 ? 0x8F : 0xBF;  // beyond U+10FFFF
        if (continuation(1, low, high) && continuation(2) && continuation(3)) {
            return {(lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 |
                        (byte(3) & 0x3F),
                    4, true};
        }
    }
    return {lead, 1, false};
}

}  // namespace text
