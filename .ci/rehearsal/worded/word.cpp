/*
 * Supplies the fixed text that the day's answerFor returns.
 */
#include <string>

namespace worded {

std::string word() {
    return "from word.cpp";
}

}  // namespace worded
