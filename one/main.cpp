/*
 * Keeps both fixed answers in free functions, callable without a One; its overrides only forward.
 */
#include "one/main.hpp"

namespace one {

std::string answer() {
    return "Hello";
}

std::string followUp() {
    return "World!";
}

}  // namespace one

std::string One::Answer() const {
    return one::answer();
}

std::string One::FollowUp() const {
    return one::followUp();
}
