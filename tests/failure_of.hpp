#pragma once

#include <string>

namespace check {

// What a call throws, of type Failure, or "no error".
template <typename Failure, typename Call>
std::string failureOf(const Call& call) {
    try {
        call();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "no error";
}

}  // namespace check
