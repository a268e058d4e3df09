#include "worded/main.hpp"

#include <string>

namespace worded {

std::string word();  // in worded/word.cpp, a file added to the day

std::string answerFor(std::string_view /*puzzle*/) {
    return word();
}

std::string followUpFor(std::string_view /*puzzle*/) {
    return "Follow-up not solved yet";
}

}  // namespace worded
