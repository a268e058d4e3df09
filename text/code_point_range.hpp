#pragma once

namespace text {

// An inclusive run of Unicode code points.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

}  // namespace text
