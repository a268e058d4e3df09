#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/printable_ranges.hpp"

namespace text {

namespace printable_detail {

inline constexpr char32_t lastCodePoint = 0x10FFFF;
inline constexpr char32_t blockSize = 256;
inline constexpr std::size_t blockCount = (lastCodePoint + 1) / blockSize;

// For each block of code points, the first range that does not end before
// the block starts. A lookup then walks at most the few ranges that touch
// one block instead of searching the whole table.
constexpr std::array<std::uint16_t, blockCount> firstRangeOfEachBlock() {
    std::array<std::uint16_t, blockCount> firstRange{};
    std::size_t range = 0;
    for (std::size_t block = 0; block < blockCount; ++block) {
        while (range < printableRanges.size() && printableRanges[range].last < block * blockSize) {
            ++range;
        }
        firstRange[block] = static_cast<std::uint16_t>(range);
    }
    return firstRange;
}

inline constexpr std::array<std::uint16_t, blockCount> firstRangeOfBlock = firstRangeOfEachBlock();

static_assert(printableRanges.size() < UINT16_MAX);

}  // namespace printable_detail

// Whether a code point is shown as itself inside a quoted day name.
constexpr bool isPrintable(char32_t codePoint) {
    using namespace printable_detail;
    if (codePoint < 0x80) {
        return codePoint >= 0x20 && codePoint < 0x7F;
    }
    if (codePoint > lastCodePoint) {
        return false;
    }
    std::size_t range = firstRangeOfBlock[codePoint / blockSize];
    while (range < printableRanges.size() && printableRanges[range].last < codePoint) {
        ++range;
    }
    return range < printableRanges.size() && printableRanges[range].first <= codePoint;
}

}  // namespace text
