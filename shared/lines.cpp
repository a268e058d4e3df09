#include "shared/lines.hpp"

#include <algorithm>
#include <cstddef>

namespace shared {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    // Line ends are taken off the end one at a time, for as long as the
    // line before each is blank; the last line that holds anything keeps
    // its own.
    std::size_t kept = text.size();
    for (;;) {
        std::size_t lineEnd = kept;
        if (lineEnd > 0 && text[lineEnd - 1] == '\n') --lineEnd;
        if (lineEnd > 0 && text[lineEnd - 1] == '\r') --lineEnd;
        if (lineEnd == kept) break;
        if (lineEnd > 0 && text[lineEnd - 1] != '\n') break;
        kept = lineEnd;
    }
    return text.substr(0, kept);
}

std::vector<std::string_view> lines(std::string_view text) {
    text = trimmed(text);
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

std::vector<std::string> columns(std::string_view text) {
    const std::vector<std::string_view> rows = lines(text);
    std::size_t width = 0;
    for (const std::string_view row : rows) width = std::max(width, row.size());
    std::vector<std::string> found(width, std::string(rows.size(), ' '));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) found[x][y] = rows[y][x];
    }
    return found;
}

}  // namespace shared
