#pragma once

#include <algorithm>
#include <string_view>

// Whether a file of a watched folder is an editor's own rather than one
// the user saved: a swap or lock file (.main.cpp.swp, .#main.cpp), a
// backup (main.cpp~), an autosave (#main.cpp#), or the file vim writes to
// learn whether it may write in the folder (4913, 5036, ...). A change to
// one is no reason to build again.
inline bool isEditorsOwnFile(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.front() == '#' || name.back() == '~') {
        return true;
    }
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}
