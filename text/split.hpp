#pragma once

#include <string_view>
#include <vector>

namespace text {

// Cuts `text` at every occurrence of `separator`, scanning left to right so
// that occurrences never overlap. There is always one piece more than
// occurrences; pieces may be empty. An empty separator cuts nothing.
std::vector<std::string_view> splitAll(std::string_view text, std::string_view separator);

}  // namespace text
