#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/printable_ranges.hpp"

namespace text {

namespace detail {

// The range table, unfolded when the program is built into a bitmap of
// 256 code points for each block that is partly printable: a lookup is
// then a few instructions, whatever the code point.
inline constexpr char32_t lastCodePoint = 0x10FFFF;
inline constexpr char32_t blockSize = 256;
inline constexpr std::size_t blockCount = (lastCodePoint + 1) / blockSize;
inline constexpr std::size_t wordBits = 64;
using BlockBits = std::array<std::uint64_t, blockSize / wordBits>;

// A block's entry: none printable, all printable, or the number of its
// bitmap plus `firstBitmap`.
inline constexpr std::uint16_t nonePrintable = 0;
inline constexpr std::uint16_t allPrintable = 1;
inline constexpr std::uint16_t firstBitmap = 2;

// How many code points of each block are printable, in one pass over the
// ranges in order.
constexpr std::array<std::uint16_t, blockCount> countPrintableInEachBlock() {
    std::array<std::uint16_t, blockCount> counts{};
    for (const auto& range : printableRanges) {
        for (std::size_t block = range.first / blockSize; block <= range.last / blockSize;
             ++block) {
            const std::size_t blockFirst = block * blockSize;
            const std::size_t from = range.first > blockFirst ? range.first : blockFirst;
            const std::size_t to =
                range.last < blockFirst + blockSize - 1 ? range.last : blockFirst + blockSize - 1;
            counts[block] = static_cast<std::uint16_t>(counts[block] + (to - from + 1));
        }
    }
    return counts;
}

inline constexpr std::array<std::uint16_t, blockCount> printableInBlock =
    countPrintableInEachBlock();

constexpr bool isPartlyPrintable(std::size_t count) {
    return count != 0 && count != blockSize;
}

constexpr std::size_t partlyPrintableBlockCount() {
    std::size_t partly = 0;
    for (const std::uint16_t count : printableInBlock) {
        partly += isPartlyPrintable(count) ? 1 : 0;
    }
    return partly;
}

inline constexpr std::size_t bitmapCount = partlyPrintableBlockCount();

struct Tables {
    std::array<std::uint16_t, blockCount> blocks{};
    std::array<BlockBits, bitmapCount> bitmaps{};
};

constexpr Tables buildTables() {
    Tables tables;
    std::size_t bitmap = 0;
    for (std::size_t block = 0; block < blockCount; ++block) {
        const std::size_t count = printableInBlock[block];
        if (count == 0) {
            tables.blocks[block] = nonePrintable;
        } else if (count == blockSize) {
            tables.blocks[block] = allPrintable;
        } else {
            tables.blocks[block] = static_cast<std::uint16_t>(firstBitmap + bitmap++);
        }
    }
    for (const auto& range : printableRanges) {
        for (std::size_t codePoint = range.first; codePoint <= range.last; ++codePoint) {
            const std::uint16_t entry = tables.blocks[codePoint / blockSize];
            if (entry < firstBitmap) {
                codePoint |= blockSize - 1;  // the whole block is settled
                continue;
            }
            tables.bitmaps[entry - firstBitmap][codePoint % blockSize / wordBits] |=
                std::uint64_t{1} << (codePoint % wordBits);
        }
    }
    return tables;
}

inline constexpr Tables tables = buildTables();

static_assert(firstBitmap + bitmapCount <= UINT16_MAX);

}  // namespace detail

// Whether a code point is shown as itself inside a quoted day name.
constexpr bool isPrintable(char32_t codePoint) {
    using namespace detail;
    if (codePoint > lastCodePoint) {
        return false;
    }
    const std::uint16_t entry = tables.blocks[codePoint / blockSize];
    if (entry < firstBitmap) {
        return entry == allPrintable;
    }
    const BlockBits& bits = tables.bitmaps[entry - firstBitmap];
    return (bits[codePoint % blockSize / wordBits] >> (codePoint % wordBits) & 1) != 0;
}

}  // namespace text
