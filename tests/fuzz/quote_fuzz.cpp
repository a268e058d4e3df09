// libFuzzer target: whatever the bytes, the quoted form is valid UTF-8 in
// double quotes, with no raw control byte, nothing unprintable written
// unchanged, and reads back as exactly the bytes quoted.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/quoted.hpp"
#include "tests/unquote.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::string shown = check::quoted(name);
    std::string problem;
    const auto readBack = check::unquote(shown, problem);
    if (!readBack) {
        std::fprintf(stderr, "bad quoted form: %s\n", problem.c_str());
        std::abort();
    }
    if (*readBack != name) {
        std::fprintf(stderr, "quoted form reads back as other bytes\n");
        std::abort();
    }
    return 0;
}
