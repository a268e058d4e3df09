// Which files of a watched folder tools/solve --watch takes for an
// editor's own, which a save of the user's never is.
#include <gtest/gtest.h>

#include "runner/editors_files.hpp"

namespace {

TEST(EditorsFiles, AreToldFromTheUsersFiles) {
    const struct {
        const char* name;
        bool editors;
    } cases[] = {
        {".main.cpp.swp", true}, {".main.cpp.swx", true}, {"4913", true},       {"5036", true},
        {"main.cpp~", true},     {"#main.cpp#", true},    {".#main.cpp", true}, {"main.cpp", false},
        {"input.txt", false},    {"example2.txt", false}, {"day7.cpp", false},  {"main.hpp", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isEditorsOwnFile(c.name), c.editors) << c.name;
}

}  // namespace
