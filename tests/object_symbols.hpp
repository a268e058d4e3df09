#pragma once

#include <string>
#include <vector>

namespace check {

// A symbol that an object file defines where other objects can see it,
// demangled, and the source file and line that the debug information
// gives for it (none for most data, and for what the compiler writes).
struct DefinedSymbol {
    std::string name;
    std::string file;
    unsigned line = 0;
};

// A type, variable or function declared at namespace scope, qualified by
// its namespaces (`Point`, `shared::cache`, `std::hash<std::pair<int, int> >`),
// and where the debug information says it is written.
struct DeclaredName {
    enum class Kind { type, variable, function };
    std::string name;
    Kind kind = Kind::type;
    std::string file;
    unsigned line = 0;
};

// What the object at `path` defines for other objects to see (nm).
std::vector<DefinedSymbol> definedSymbols(const std::string& path);

// The names that the debug information of the object at `path` declares
// at namespace scope (readelf).
std::vector<DeclaredName> declaredNames(const std::string& path);

}  // namespace check
