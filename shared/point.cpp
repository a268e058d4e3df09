/*
 * Picks a character's unit step by index from fourDirections, so the case groups rely on that
 * array's order: up, right, down, left.
 */
#include "shared/point.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace shared {

Point direction(char c) {
    switch (c) {
        case 'U':
        case 'N':
        case '^': return fourDirections[0];
        case 'R':
        case 'E':
        case '>': return fourDirections[1];
        case 'D':
        case 'S':
        case 'v': return fourDirections[2];
        case 'L':
        case 'W':
        case '<': return fourDirections[3];
        default: break;
    }
    // Unsigned because plain char may be negative: byte E9 would then print as 0xFFFFFFE9, not
    // 0xE9.
    const auto byte = static_cast<unsigned char>(c);
    std::string shown;
    if (byte >= 0x20 && byte < 0x7F) {
        shown = std::string("'") + c + "'";
    } else {
        // Holds four characters and the terminator, such as 0x0A for a line feed.
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", byte);
        shown = code;
    }
    throw std::invalid_argument("no direction is written " + shown +
                                ": U D L R, N E S W or ^ v < > are");
}

}  // namespace shared
