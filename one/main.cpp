#include "one/main.hpp"

std::string One::Answer() const {
    return "Hello";
}

std::string One::FollowUp() const {
    return "World!";
}
