#include "digest/main.hpp"

#include <gmp.h>
#include <openssl/md5.h>

#include <cstdio>
#include <memory>
#include <string>

namespace digest {

// The MD5 of the puzzle's first line, by OpenSSL's MD5(), which OpenSSL 3
// deprecates: a warning, not an error.
std::string answerFor(std::string_view puzzle) {
    const std::string_view line = puzzle.substr(0, puzzle.find('\n'));
    unsigned char sum[MD5_DIGEST_LENGTH];
    MD5(reinterpret_cast<const unsigned char*>(line.data()), line.size(), sum);
    std::string hex;
    for (const unsigned char byte : sum) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", byte);
        hex += two;
    }
    return hex;
}

// 2 to the 100th, by GMP.
std::string followUpFor(std::string_view /*puzzle*/) {
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 2, 100);
    const std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, 10, power), std::free);
    mpz_clear(power);
    return text.get();
}

}  // namespace digest
