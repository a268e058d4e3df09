#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/object_symbols.hpp"

namespace check {

// What one day's objects define and declare, and the day's folder, which
// tells the day's own code from what it takes from elsewhere.
struct DayDefinitions {
    std::string day;
    std::string folder;
    std::vector<DefinedSymbol> symbols;
    std::vector<DeclaredName> names;
};

// The name under which `symbol` is a day's own, or nothing where it is code
// that days share (the standard library's, shared/'s, another library's).
// A symbol is a day's own where it is written in a day's folder
// (`writtenInADay`), or where it is made from a type of the day's
// (`std::vector<Cell>::~vector()` from Cell), or where it is one of the
// day's variables or functions; `ownNames` are the names that the day's
// files declare at namespace scope.
std::optional<std::string> ownName(std::string_view symbol, bool writtenInADay,
                                   std::span<const DeclaredName> ownNames);

// A name that two days or more define, each its own way, and the symbols
// that come of it: the program keeps one of each for all of them.
struct Clash {
    struct Definer {
        std::string day;
        std::string where;  // "a/main.cpp:8", or the day's folder
    };
    std::string name;
    std::vector<Definer> definers;
    std::size_t symbols = 0;
};

// The clashes among `days`, one for each name, in the order of their names.
std::vector<Clash> clashesAmong(std::span<const DayDefinitions> days);

// One line that tells a clash: the name, the days, where each defines it.
std::string describe(const Clash& clash);

}  // namespace check
