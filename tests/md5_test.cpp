// shared::md5 and shared::md5Hex against RFC 1321's test suite, the
// lengths at which the padding changes shape, and a plain reference.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/md5.hpp"

namespace {

// RFC 1321 written as plainly as it reads, a step at a time, its table of
// constants worked out from the sines, the padding appended byte by byte:
// nothing of it is shaped as shared::md5 is.
std::string referenceMd5Hex(std::string_view text) {
    std::vector<std::uint8_t> message(text.begin(), text.end());
    const std::uint64_t bits = std::uint64_t{text.size()} * 8;
    message.push_back(0x80);
    while (message.size() % 64 != 56) message.push_back(0);
    for (int i = 0; i < 8; ++i) message.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));

    std::uint32_t constants[64];
    for (int i = 0; i < 64; ++i) {
        constants[i] =
            static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    }
    const int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::uint32_t x[16];
        for (std::size_t i = 0; i < 16; ++i) {
            x[i] = 0;
            for (std::size_t byte = 0; byte < 4; ++byte) {
                x[i] |= std::uint32_t{message[block + 4 * i + byte]} << (8 * byte);
            }
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        for (int i = 0; i < 64; ++i) {
            const int round = i / 16;
            std::uint32_t mixed = 0;
            int word = 0;
            if (round == 0) {
                mixed = (b & c) | (~b & d);
                word = i;
            } else if (round == 1) {
                mixed = (b & d) | (c & ~d);
                word = (1 + 5 * i) % 16;
            } else if (round == 2) {
                mixed = b ^ c ^ d;
                word = (5 + 3 * i) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = (7 * i) % 16;
            }
            const std::uint32_t sum = a + mixed + x[word] + constants[i];
            const int shift = shifts[round][i % 4];
            const std::uint32_t rotated = (sum << shift) | (sum >> (32 - shift));
            a = d;
            d = c;
            c = b;
            b = b + rotated;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
    std::string hex;
    for (const std::uint32_t word : state) {
        for (int byte = 0; byte < 4; ++byte) {
            constexpr std::string_view digits = "0123456789abcdef";
            const auto value = (word >> (8 * byte)) & 0xffU;
            hex += digits[value >> 4U];
            hex += digits[value & 0xfU];
        }
    }
    return hex;
}

struct Case {
    std::string text;
    std::string_view hex;
};

// RFC 1321, appendix A.5.
const Case testSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

std::string hexOfBytes(const shared::Md5Digest& digest) {
    std::string hex;
    for (const std::uint8_t byte : digest) {
        constexpr std::string_view digits = "0123456789abcdef";
        hex += digits[byte >> 4U];
        hex += digits[byte & 0xfU];
    }
    return hex;
}

TEST(Md5, GivesTheDigestsOfTheRfcsTestSuite) {
    for (const auto& [text, hex] : testSuite) {
        SCOPED_TRACE(text);
        EXPECT_EQ(shared::md5Hex(text), hex);
        EXPECT_EQ(hexOfBytes(shared::md5(text)), hex);
        EXPECT_EQ(shared::toHex(shared::md5(text)), hex);
    }
}

TEST(Md5, TheReferenceGivesTheRfcsTestSuiteToo) {
    for (const auto& [text, hex] : testSuite) {
        SCOPED_TRACE(text);
        EXPECT_EQ(referenceMd5Hex(text), hex);
    }
}

// Where the padding changes shape: 55 bytes and the length fill one block,
// 56 need a second; 63, 64 and 65 end just before, on and after a block's
// end; 119 and 120 the same for two blocks; a million bytes are many. The
// reference above gives each of them too.
TEST(Md5, GivesTheDigestsOfTheLengthsWhereThePaddingChanges) {
    const Case cases[] = {
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
        {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
        {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& [text, hex] : cases) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(referenceMd5Hex(text), hex);
        EXPECT_EQ(shared::md5Hex(text), hex);
    }
}

TEST(Md5, AgreesWithTheReferenceAtEveryLengthUpToFourBlocks) {
    std::string text;
    for (std::size_t size = 0; size <= 4 * 64 + 1; ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(shared::md5Hex(text), referenceMd5Hex(text));
        // Every byte value, the high ones too, which a signed char would sign-extend.
        text += static_cast<char>(size * 97 % 256);
    }
}

// What the puzzle hashes: a key and a number, the number written in the
// digest's own block or, past 55 bytes, in a text of its own.
TEST(Md5, OfAKeyAndANumberIsTheDigestOfTheKeyFollowedByTheNumber) {
    struct NumberCase {
        std::string key;
        std::uint64_t number;
    };
    const NumberCase cases[] = {
        {"abcdef", 609043},
        {"pqrstuv", 1048970},
        {"", 0},
        {"", 18446744073709551615U},
        {"key", 0},
        {std::string(54, 'k'), 7},
        {std::string(54, 'k'), 12},
        {std::string(36, 'k'), 18446744073709551615U},
        {std::string(100, 'k'), 42},
    };
    for (const auto& [key, number] : cases) {
        const std::string text = key + std::to_string(number);
        SCOPED_TRACE(text);
        EXPECT_EQ(shared::md5Hex(key, number), referenceMd5Hex(text));
        EXPECT_EQ(shared::md5(key, number), shared::md5(text));
    }
    // Any integer type; a negative number with its sign.
    EXPECT_EQ(shared::md5Hex("key", -12), referenceMd5Hex("key-12"));
    EXPECT_EQ(shared::md5Hex("key", short{7}), referenceMd5Hex("key7"));
    EXPECT_EQ(shared::md5Hex(std::string(52, 'k'), -123),
              referenceMd5Hex(std::string(52, 'k') + "-123"));
    // Keys whose least number giving five zeros first is known.
    EXPECT_TRUE(shared::md5Hex("abcdef", 609043).starts_with("000001dbbfa"));
    EXPECT_TRUE(shared::md5Hex("pqrstuv", 1048970).starts_with("000006136ef"));
}

}  // namespace
