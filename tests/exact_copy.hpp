#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace check {

// A puzzle text copied into a block of exactly its own size on the heap,
// for the day tests to hand to a day: one that reads past the end of its
// puzzle is then told of under the sanitizers, where inside the program's
// data (or a std::string, whose terminating NUL follows the text) the byte
// after the end is there to be read.
class ExactCopy {
public:
    // The text goes at the end of its block, after one byte: an empty
    // text is then a place in a block too, which a block of no bytes is
    // not to the sanitizers.
    explicit ExactCopy(std::string_view text)
        : block_(std::make_unique_for_overwrite<char[]>(text.size() + 1)), size_(text.size()) {
        if (size_ != 0) std::memcpy(block_.get() + 1, text.data(), size_);
    }
    std::string_view view() const { return {block_.get() + 1, size_}; }

private:
    std::unique_ptr<char[]> block_;
    std::size_t size_;
};

}  // namespace check
