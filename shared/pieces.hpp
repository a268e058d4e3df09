#pragma once

// The pieces of a line of puzzle text, as views into it:
//   shared::words("move 1 from 2")             "move", "1", "from", "2"
//   shared::split("1,,2", ",")                 "1", "", "2"
//   auto [name, rest] = shared::splitOnce("jqt: rhn xhk", ": ");
//                                              "jqt" and "rhn xhk"
// The views point into the text given, which must outlive them.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/shown.hpp"

namespace shared {

// The runs of characters between blanks (spaces, tabs, line ends, and the
// vertical tab and form feed): no empty words, however many blanks there
// are in a row, at the start or at the end.
std::vector<std::string_view> words(std::string_view text);

// Every piece between separators, in order, the empty ones kept: "a,,b"
// gives "a", "", "b"; a text without the separator is one piece, itself;
// an empty text one empty piece. The text is taken as it is: split a line
// of shared::lines, so that the last piece holds no line end. An empty
// separator throws std::invalid_argument.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
std::vector<std::string_view> split(std::string_view text, char separator);

// What comes before the separator's first appearance, and what comes after
// it. A text without the separator throws std::invalid_argument, showing
// the separator (a line end as \n) and the text (its first line, cut to 60
// characters).
std::pair<std::string_view, std::string_view> splitOnce(std::string_view text,
                                                        std::string_view separator);
std::pair<std::string_view, std::string_view> splitOnce(std::string_view text, char separator);

}  // namespace shared

namespace shared::detail {

inline bool isBlank(char c) {
    // One test of a bit for the six blanks, all below '!'.
    constexpr unsigned long long blanks = (1ULL << ' ') | (1ULL << '\t') | (1ULL << '\n') |
                                          (1ULL << '\r') | (1ULL << '\v') | (1ULL << '\f');
    const auto code = static_cast<unsigned char>(c);
    return code <= ' ' && ((blanks >> code) & 1U) != 0;
}

// A separator as a C++ string literal writes it, so that a line end or a
// tab in it can be seen.
inline std::string escaped(std::string_view separator) {
    std::string quoted = "\"";
    for (const char c : separator) {
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else {
            quoted += c;
        }
    }
    return quoted += '"';
}

[[noreturn]] inline void separatorNotFound(std::string_view text, std::string_view separator) {
    std::string message = "no ";
    message.append(escaped(separator)).append(" in ").append(shown(text));
    throw std::invalid_argument(message);
}

template <typename Separator>
std::vector<std::string_view> splitOn(std::string_view text, Separator separator,
                                      std::size_t separatorSize) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separatorSize;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

template <typename Separator>
std::pair<std::string_view, std::string_view> splitOnceOn(std::string_view text,
                                                          Separator separator,
                                                          std::size_t separatorSize,
                                                          std::string_view shownSeparator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) separatorNotFound(text, shownSeparator);
    return {text.substr(0, at), text.substr(at + separatorSize)};
}

}  // namespace shared::detail

namespace shared {

inline std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (detail::isBlank(*at)) {
            ++at;
            continue;
        }
        const char* const start = at;
        while (at != end && !detail::isBlank(*at)) ++at;
        found.emplace_back(start, static_cast<std::size_t>(at - start));
    }
    return found;
}

inline std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    if (separator.empty())
        throw std::invalid_argument("a text cannot be split on an empty separator");
    if (separator.size() == 1) return detail::splitOn(text, separator.front(), 1);
    return detail::splitOn(text, separator, separator.size());
}

inline std::vector<std::string_view> split(std::string_view text, char separator) {
    return detail::splitOn(text, separator, 1);
}

inline std::pair<std::string_view, std::string_view> splitOnce(std::string_view text,
                                                               std::string_view separator) {
    if (separator.empty())
        throw std::invalid_argument("a text cannot be split on an empty separator");
    return detail::splitOnceOn(text, separator, separator.size(), separator);
}

inline std::pair<std::string_view, std::string_view> splitOnce(std::string_view text,
                                                               char separator) {
    return detail::splitOnceOn(text, separator, 1, std::string_view(&separator, 1));
}

}  // namespace shared
