// Whether a C++ program links statically here: the check that decides
// how tarnwick is linked (CMakeLists.txt).
#include <string>

int main() {
    return static_cast<int>(std::string("x").size());
}
