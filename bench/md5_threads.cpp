// What shared::md5 and the parallel helpers cost, against yardsticks
// timed in the same run (bench/md5_threads.sh runs it):
//
//   md5_threads md5        shared::md5, md5Hex and the key-and-number forms
//                          against a plain one-block MD5, ns per hash and
//                          ratios, the least of 7 runs taking turns
//   md5_threads first      the seconds of one shared::firstInParallel search
//   md5_threads parallel   the seconds of one shared::inParallel run
//
// The last two use the cores that the CPU affinity allows: the script runs
// them under taskset on 1, 2 and 4 cores.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "shared/md5.hpp"
#include "shared/parallel.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The yardstick: a plain one-block MD5 as RFC 1321 writes it, for a
// message of at most 55 bytes padded in a 64-byte buffer on the stack, the
// 64 steps unrolled, no allocation, a 16-byte digest.
constexpr std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    // Each bit of x picks a source: where it is 1 the bit of y passes, where it is 0 the bit of z.
    // With x = 1100, y = 1010 and z = 0110 the result is 1010.
    return (x & y) | (~x & z);
}
constexpr std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    // The same choice as in F, but here z is the selector, between x where its bit is 1 and y
    // where it is 0.
    return (x & z) | (y & ~z);
}
constexpr std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return x ^ y ^ z;
}
constexpr std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return y ^ (x | ~z);
}
// n must stay between 1 and 31, since a shift by 32 is undefined; the steps below pass 4 to 23.
// The bits pushed out on the left come back on the right: 0x80000001 turned by 4 gives 0x00000018.
constexpr std::uint32_t rotateLeft(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}
// One step changes a alone and reads the other three. The sums wrap modulo 2^32, which the
// algorithm relies on, so the operands must stay unsigned.
inline void FF(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x,
               int s, std::uint32_t ac) {
    a = b + rotateLeft(a + F(b, c, d) + x + ac, s);
}
inline void GG(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x,
               int s, std::uint32_t ac) {
    a = b + rotateLeft(a + G(b, c, d) + x + ac, s);
}
inline void HH(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x,
               int s, std::uint32_t ac) {
    a = b + rotateLeft(a + H(b, c, d) + x + ac, s);
}
inline void II(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x,
               int s, std::uint32_t ac) {
    a = b + rotateLeft(a + I(b, c, d) + x + ac, s);
}

// The length is not checked here, so callers must keep to the limit: at 56 bytes the 0x80 marker
// would land in the length field, and from 64 on the writes would leave the block. The texts timed
// below have 12 bytes.
std::array<std::uint8_t, 16> plainMd5(std::string_view message) {
    // The zeros matter: they are the padding between the marker and the length.
    unsigned char block[64] = {};
    std::memcpy(block, message.data(), message.size());
    block[message.size()] = 0x80;
    // The length goes in as bits, lowest byte first: 12 bytes make 96, so block[56] becomes 0x60
    // and the seven bytes after it 0.
    const std::uint64_t bits = std::uint64_t{message.size()} * 8;
    for (std::size_t i = 0; i < 8; ++i) block[56 + i] = static_cast<unsigned char>(bits >> (8 * i));
    std::uint32_t x[16];
    for (std::size_t i = 0; i < 16; ++i) {
        // Words are put together byte by byte, lowest first, so the result does not depend on the
        // machine's byte order: "quie" becomes 0x65697571. Widening before the shift keeps a high
        // byte from reaching the sign bit of an int.
        x[i] = std::uint32_t{block[4 * i]} | std::uint32_t{block[4 * i + 1]} << 8 |
               std::uint32_t{block[4 * i + 2]} << 16 | std::uint32_t{block[4 * i + 3]} << 24;
    }
    std::uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;
    // The values stay where they are and the argument names rotate instead, so four calls in a row
    // update a, d, c and b once each, every call using the results before it. The order of the
    // calls is therefore part of the algorithm.
    FF(a, b, c, d, x[0], 7, 0xd76aa478U);
    FF(d, a, b, c, x[1], 12, 0xe8c7b756U);
    FF(c, d, a, b, x[2], 17, 0x242070dbU);
    FF(b, c, d, a, x[3], 22, 0xc1bdceeeU);
    FF(a, b, c, d, x[4], 7, 0xf57c0fafU);
    FF(d, a, b, c, x[5], 12, 0x4787c62aU);
    FF(c, d, a, b, x[6], 17, 0xa8304613U);
    FF(b, c, d, a, x[7], 22, 0xfd469501U);
    FF(a, b, c, d, x[8], 7, 0x698098d8U);
    FF(d, a, b, c, x[9], 12, 0x8b44f7afU);
    FF(c, d, a, b, x[10], 17, 0xffff5bb1U);
    FF(b, c, d, a, x[11], 22, 0x895cd7beU);
    FF(a, b, c, d, x[12], 7, 0x6b901122U);
    FF(d, a, b, c, x[13], 12, 0xfd987193U);
    FF(c, d, a, b, x[14], 17, 0xa679438eU);
    FF(b, c, d, a, x[15], 22, 0x49b40821U);
    // The second round takes the words five apart modulo 16 (1, 6, 11, 0), the third three apart
    // from 5, the fourth seven apart from 0.
    GG(a, b, c, d, x[1], 5, 0xf61e2562U);
    GG(d, a, b, c, x[6], 9, 0xc040b340U);
    GG(c, d, a, b, x[11], 14, 0x265e5a51U);
    GG(b, c, d, a, x[0], 20, 0xe9b6c7aaU);
    GG(a, b, c, d, x[5], 5, 0xd62f105dU);
    GG(d, a, b, c, x[10], 9, 0x02441453U);
    GG(c, d, a, b, x[15], 14, 0xd8a1e681U);
    GG(b, c, d, a, x[4], 20, 0xe7d3fbc8U);
    GG(a, b, c, d, x[9], 5, 0x21e1cde6U);
    GG(d, a, b, c, x[14], 9, 0xc33707d6U);
    GG(c, d, a, b, x[3], 14, 0xf4d50d87U);
    GG(b, c, d, a, x[8], 20, 0x455a14edU);
    GG(a, b, c, d, x[13], 5, 0xa9e3e905U);
    GG(d, a, b, c, x[2], 9, 0xfcefa3f8U);
    GG(c, d, a, b, x[7], 14, 0x676f02d9U);
    GG(b, c, d, a, x[12], 20, 0x8d2a4c8aU);
    HH(a, b, c, d, x[5], 4, 0xfffa3942U);
    HH(d, a, b, c, x[8], 11, 0x8771f681U);
    HH(c, d, a, b, x[11], 16, 0x6d9d6122U);
    HH(b, c, d, a, x[14], 23, 0xfde5380cU);
    HH(a, b, c, d, x[1], 4, 0xa4beea44U);
    HH(d, a, b, c, x[4], 11, 0x4bdecfa9U);
    HH(c, d, a, b, x[7], 16, 0xf6bb4b60U);
    HH(b, c, d, a, x[10], 23, 0xbebfbc70U);
    HH(a, b, c, d, x[13], 4, 0x289b7ec6U);
    HH(d, a, b, c, x[0], 11, 0xeaa127faU);
    HH(c, d, a, b, x[3], 16, 0xd4ef3085U);
    HH(b, c, d, a, x[6], 23, 0x04881d05U);
    HH(a, b, c, d, x[9], 4, 0xd9d4d039U);
    HH(d, a, b, c, x[12], 11, 0xe6db99e5U);
    HH(c, d, a, b, x[15], 16, 0x1fa27cf8U);
    HH(b, c, d, a, x[2], 23, 0xc4ac5665U);
    II(a, b, c, d, x[0], 6, 0xf4292244U);
    II(d, a, b, c, x[7], 10, 0x432aff97U);
    II(c, d, a, b, x[14], 15, 0xab9423a7U);
    II(b, c, d, a, x[5], 21, 0xfc93a039U);
    II(a, b, c, d, x[12], 6, 0x655b59c3U);
    II(d, a, b, c, x[3], 10, 0x8f0ccc92U);
    II(c, d, a, b, x[10], 15, 0xffeff47dU);
    II(b, c, d, a, x[1], 21, 0x85845dd1U);
    II(a, b, c, d, x[8], 6, 0x6fa87e4fU);
    II(d, a, b, c, x[15], 10, 0xfe2ce6e0U);
    II(c, d, a, b, x[6], 15, 0xa3014314U);
    II(b, c, d, a, x[13], 21, 0x4e0811a1U);
    II(a, b, c, d, x[4], 6, 0xf7537e82U);
    II(d, a, b, c, x[11], 10, 0xbd3af235U);
    II(c, d, a, b, x[2], 15, 0x2ad7d2bbU);
    II(b, c, d, a, x[9], 21, 0xeb86d391U);
    // The starting values are added back in, so these four constants must match the ones a, b, c
    // and d began with.
    const std::uint32_t state[4] = {0x67452301 + a, 0xefcdab89 + b, 0x98badcfe + c, 0x10325476 + d};
    std::array<std::uint8_t, 16> digest{};
    // Byte i comes from word i / 4, lowest byte first: byte 6 is state[1] shifted right by 16.
    for (std::size_t i = 0; i < 16; ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

// What each contender's results are folded into, so that none is left out.
volatile unsigned sink = 0;

// Every byte, so that no step of an inlined hash is left out as unused.
template <typename Digest>
unsigned folded(const Digest& digest) {
    unsigned sum = 0;
    // The cast lets one template take both raw digests and hex text, whose plain char may be
    // signed.
    for (const auto byte : digest) sum += static_cast<unsigned char>(byte);
    return sum;
}

// The std::function is called once per measurement, so its indirect call is spread over the whole
// run and not paid per hash.
double secondsOf(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The puzzle's shape: a short secret key followed by a number.
constexpr std::string_view key = "quiet";
// From here to 1,065,535 every number has seven digits, so all the texts have the same length.
constexpr std::uint64_t firstNumber = 1'000'000;
constexpr std::size_t textCount = 1 << 16;
constexpr int passes = 8;

int md5Costs() {
    std::vector<std::string> texts;
    for (std::uint64_t n = firstNumber; n < firstNumber + textCount; ++n) {
        texts.push_back(std::string(key) + std::to_string(n));
    }
    // The closure keeps a reference to texts, which must outlive it, and its own copy of hash. As
    // hash keeps its concrete type, the compiler can inline it into the loop.
    const auto overTexts = [&](auto hash) {
        return [&texts, hash] {
            unsigned sum = 0;
            for (int pass = 0; pass < passes; ++pass) {
                for (const std::string& text : texts) sum += folded(hash(text));
            }
            // The volatile is touched once per run, outside the loops, so that its cost does not
            // blur the time per hash.
            sink = sink + sum;
        };
    };
    // Goes through the same numbers as overTexts, but hands over the number itself, so whatever
    // turns it into text is timed too.
    const auto overNumbers = [](auto hash) {
        return [hash] {
            unsigned sum = 0;
            for (int pass = 0; pass < passes; ++pass) {
                for (std::uint64_t n = firstNumber; n < firstNumber + textCount; ++n) {
                    sum += folded(hash(n));
                }
            }
            sink = sink + sum;
        };
    };
    struct Contender {
        const char* name;
        std::function<void()> run;
        double least = std::numeric_limits<double>::infinity();
    };
    // The yardstick must stay first, because the ratios divide by contenders[0]. The first three
    // hash texts made beforehand; the last builds its string inside the timed loop.
    Contender contenders[] = {
        {"the yardstick, a plain one-block MD5",
         overTexts([](std::string_view t) { return plainMd5(t); })},
        {"`shared::md5(text)`", overTexts([](std::string_view t) { return shared::md5(t); })},
        {"`shared::md5Hex(text)`", overTexts([](std::string_view t) { return shared::md5Hex(t); })},
        {"`shared::md5(key, n)`", overNumbers([](std::uint64_t n) { return shared::md5(key, n); })},
        {"`shared::md5Hex(key, n)`",
         overNumbers([](std::uint64_t n) { return shared::md5Hex(key, n); })},
        {"`shared::md5(key + std::to_string(n))`", overNumbers([](std::uint64_t n) {
             return shared::md5(std::string(key) + std::to_string(n));
         })},
    };
    // Each round runs every contender once, so a slow spell of the machine is unlikely to hit just
    // one of them in all its runs.
    for (int round = 0; round < 7; ++round) {
        for (Contender& contender : contenders)
            contender.least = std::min(contender.least, secondsOf(contender.run));
    }
    // 65,536 texts times 8 passes make 524,288 hashes per run; a run of 0.0524288 s is thus 100 ns
    // per hash.
    const double hashes = double{textCount} * passes;
    const double yardstick = contenders[0].least;
    std::printf(
        "MD5 of %zu texts such as `%s%llu` (%zu bytes), %d passes each, single thread, the least "
        "of 7 runs taking turns:\n\n",
        textCount, std::string(key).c_str(), static_cast<unsigned long long>(firstNumber),
        texts[0].size(), passes);
    std::printf("| hash | ns per hash | ratio to the yardstick |\n| --- | --: | --: |\n");
    for (const Contender& contender : contenders) {
        std::printf("| %s | %.1f | %.2fx |\n", contender.name, contender.least / hashes * 1e9,
                    contender.least / yardstick);
    }
    return 0;
}

// The search the MD5 days make: the least number that, after the key,
// gives a hash that starts with six zeros.
int firstCost() {
    long long answer = 0;
    const double seconds = secondsOf([&] {
        // The predicate captures nothing and writes nothing shared, so calls on several threads
        // cannot disturb each other.
        answer = shared::firstInParallel(1LL, [](long long n) {
            const shared::Md5Digest digest = shared::md5(key, n);
            // Three zero bytes are six zero hex digits, which about one number in 16,777,216
            // gives.
            return digest[0] == 0 && digest[1] == 0 && digest[2] == 0;
        });
    });
    std::printf("%.4f %lld\n", seconds, answer);
    return 0;
}

// Items of unequal cost: each hashes its own text again and again, from
// 1,000 to 5,000 times.
int parallelCost() {
    unsigned folded = 0;
    const double seconds = secondsOf([&] {
        std::vector<int> items(2000);
        for (std::size_t i = 0; i < items.size(); ++i) items[i] = static_cast<int>(i);
        const auto digests = shared::inParallel(items, [](int item) {
            shared::Md5Digest digest = shared::md5(key, item);
            // Item 0 does 1,000 rounds and item 4 does 5,000, with 400 items of each cost:
            // 6,000,000 rounds in all. Each round hashes the digest before it, so a chain cannot
            // be split or shortened.
            for (int round = 0; round < 1000 * (1 + item % 5); ++round) {
                digest = shared::md5(
                    std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
            }
            return digest;
        });
        // Adding up a byte of each digest and printing the sum keeps the work in use; it also lets
        // runs on different core counts be compared, as the sum does not depend on the order of
        // the items.
        for (const auto& digest : digests) folded += digest[0];
    });
    std::printf("%.4f %u\n", seconds, folded);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what == "md5") return md5Costs();
    if (what == "first") return firstCost();
    if (what == "parallel") return parallelCost();
    std::fprintf(stderr, "usage: md5_threads md5|first|parallel\n");
    // Status 2 sets a wrong call apart from a finished measurement, which returns 0.
    return 2;
}
