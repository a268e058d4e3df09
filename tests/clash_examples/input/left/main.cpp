// A constant outside the day's namespace, in both days.
#include <string_view>

inline const std::string_view input = "left";

namespace left {

const std::string_view* inputAddress() {
    return &input;
}

}  // namespace left
