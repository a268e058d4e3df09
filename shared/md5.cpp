/*
 * Hashes texts too long for the header's one-block path and writes digests as hex. Whole 64-byte
 * blocks go in text order into one State, then the remainder with its padding; each block starts
 * from the state the one before left, so the order must hold.
 */
#include "shared/md5.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace shared {
namespace detail {
namespace {

void addBlock(State& state, const unsigned char* block) {
    Word x[16];
    for (std::size_t i = 0; i < 16; ++i) x[i] = littleEndianWord(block + 4 * i);
    addWords(state, x);
}

// The text's last bytes (fewer than a block), the padding and the length
// in bits, modulo 2^64: one block where they fit, as a short text's do,
// else two.
template <std::size_t size>
void addPadded(State& state, const unsigned char* rest, std::size_t restSize,
               std::uint64_t textSize) {
    unsigned char blocks[size] = {};
    // An empty view may have a null pointer, which memcpy must not get even for zero bytes.
    if (restSize != 0) std::memcpy(blocks, rest, restSize);
    blocks[restSize] = 0x80;
    const std::uint64_t bits = textSize * 8;
    for (std::size_t i = 0; i < lengthBytes; ++i) {
        // Least significant byte first, as MD5 stores the length.
        blocks[size - lengthBytes + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    for (std::size_t at = 0; at < size; at += blockBytes) addBlock(state, blocks + at);
}

void addLastBlocks(State& state, const unsigned char* rest, std::size_t restSize,
                   std::uint64_t textSize) {
    // 55 bytes, the mark and 8 length bytes fill 64 exactly; 56 would need 65, hence a second
    // block.
    if (restSize <= oneBlockTextBytes) {
        addPadded<blockBytes>(state, rest, restSize, textSize);
    } else {
        addPadded<2 * blockBytes>(state, rest, restSize, textSize);
    }
}

}  // namespace

Md5Digest md5OfLongText(std::string_view text) {
    State state;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t wholeBlocks = text.size() / blockBytes;
    for (std::size_t i = 0; i < wholeBlocks; ++i) addBlock(state, bytes + i * blockBytes);
    // A 130-byte text leaves 2 bytes here, but the length written must count all 130.
    addLastBlocks(state, bytes + wholeBlocks * blockBytes, text.size() % blockBytes, text.size());
    return digestOf(state);
}

}  // namespace detail

std::string toHex(const Md5Digest& digest) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string hex(2 * digest.size(), '0');
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // High half first: 0xa5 becomes "a5".
        hex[2 * i] = hexDigits[digest[i] >> 4U];
        hex[2 * i + 1] = hexDigits[digest[i] & 0xfU];
    }
    return hex;
}

std::string md5Hex(std::string_view text) {
    return toHex(md5(text));
}

}  // namespace shared
