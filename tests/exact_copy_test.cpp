#include "tests/exact_copy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_ADDRESS_SANITIZER 1
#endif
#ifdef TARNWICK_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace {

TEST(ExactCopy, HoldsTheTextsBytesElsewhere) {
    const std::string many(1000, 'a');
    // A default view has no bytes to copy, nor a place: its data is null.
    for (const std::string_view text :
         {std::string_view(), std::string_view(""), std::string_view("x"),
          std::string_view("1\n2\0\r\n", 6), std::string_view(many)}) {
        const check::ExactCopy copy(text);
        EXPECT_EQ(copy.view(), text);
        if (!text.empty()) {
            EXPECT_NE(copy.view().data(), text.data());
        }
    }
}

// The byte after the copy is not the copy's: under the sanitizers, a day
// that reads it is told of.
TEST(ExactCopy, EndsWhereTheTextEnds) {
#ifdef TARNWICK_ADDRESS_SANITIZER
    for (const std::string_view text : {"", "x", "a line without its line feed"}) {
        const check::ExactCopy copy(text);
        EXPECT_TRUE(__asan_address_is_poisoned(copy.view().data() + text.size())) << text;
    }
#else
    GTEST_SKIP() << "only the sanitizers can tell where a block on the heap ends";
#endif
}

}  // namespace
