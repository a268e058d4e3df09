#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "text/quote.hpp"

namespace check {

// The quoted form of `text`, written into heap storage of exactly the size
// the quoting asks for, so that the sanitizer build sees any write past it.
inline std::string quoted(std::string_view text) {
    const std::size_t limit = text::quotedSizeLimit(text.size());
    const auto storage = std::make_unique<char[]>(limit);
    const char* end = text::writeQuoted(storage.get(), text);
    return {storage.get(), static_cast<std::size_t>(end - storage.get())};
}

}  // namespace check
