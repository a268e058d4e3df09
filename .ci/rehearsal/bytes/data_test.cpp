// A test file of the day's own, beside its examples: the data files are
// their bytes, a NUL after them that is not part of them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "bytes/data_files.hpp"

namespace {

std::string contentsOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Data, IsTheFilesByteForByte) {
    EXPECT_EQ(bytes::input, contentsOf(BYTES_INPUT));
    EXPECT_EQ(bytes::example, std::string_view("1\n2\n"));
    EXPECT_EQ(bytes::input.data()[bytes::input.size()], '\0');
    EXPECT_EQ(bytes::example.data()[bytes::example.size()], '\0');
}

}  // namespace
