#include "shared/lines.hpp"

#include <algorithm>
#include <cstddef>

namespace shared {

namespace {

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> found;
    // One allocation, of the exact size: the line feeds are counted first.
    const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    found.reserve(feeds + (text.empty() || text.back() == '\n' ? 0 : 1));
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        found.push_back(withoutCarriageReturn(text.substr(0, end)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return found;
}

std::vector<std::vector<std::string_view>> blocks(std::string_view text) {
    std::vector<std::vector<std::string_view>> found;
    bool inBlock = false;
    for (const std::string_view line : lines(text)) {
        if (line.empty()) {
            inBlock = false;
            continue;
        }
        if (!inBlock) found.emplace_back();
        inBlock = true;
        found.back().push_back(line);
    }
    return found;
}

}  // namespace shared
