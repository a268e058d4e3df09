// Reads an object file through the tools that come with the compiler, nm
// and readelf, rather than through a library of its own.
#include "tests/object_symbols.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

#include "tests/output_of.hpp"
#include "text/split.hpp"

namespace check {
namespace {

// A tool that fails marks the running test as failed but does not stop it: whatever was printed is
// still returned and parsed. The command must not be empty, as its first and last words name the
// failure.
std::string printedBy(std::vector<std::string> command) {
    const Output output = outputOf(command);
    EXPECT_TRUE(output.succeeded) << command.front() << " " << command.back() << ": "
                                  << output.errors;
    return output.printed;
}

// Reads the digits at the front and stops at the first other character, so "1><2d>" gives 1. Text
// that starts with no digit, a blank included, or a number too large for unsigned gives 0.
unsigned numberIn(std::string_view text) {
    unsigned number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Works on the text alone, without looking at the disk: "/src/a/../b.hpp" becomes "/src/b.hpp".
// The paths from nm and from readelf both pass through here, so that one file is spelt one way in
// both.
std::string normal(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// readelf writes a name kept in a table of strings after where it is kept:
// "(indirect string, offset: 0x29ba): Point".
std::string_view withoutPlace(std::string_view value) {
    if (value.starts_with('(')) {
        const std::size_t end = value.find("): ");
        // The 3 is the length of "): ". A value that opens with a bracket but has no such end is
        // kept whole.
        if (end != std::string_view::npos) value.remove_prefix(end + 3);
    }
    return value;
}

// "    <2e>   DW_AT_name        : Point" as {"DW_AT_name", "Point"}.
std::pair<std::string_view, std::string_view> attribute(std::string_view line) {
    const std::size_t start = line.find("DW_AT_");
    // The empty pair equals none of the names that declaredNames looks for, so lines without an
    // attribute need no check there.
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    // Only the first colon divides, so a value may hold colons of its own, as "std::hash" does.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {};
    std::string_view name = line.substr(0, colon);
    name = name.substr(0, name.find(' '));
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    return {name, withoutPlace(value)};
}

// The files of each compilation unit's line table, by their number.
std::vector<std::vector<std::string>> fileTables(const std::string& path) {
    // The outer index counts the line tables in printed order, which declaredNames matches with
    // its count of compilation units. The inner index is the entry's place in its table from 0, as
    // DWARF 5 numbers files.
    std::vector<std::vector<std::string>> files;
    std::vector<std::string> directories;
    enum { none, directoryTable, fileTable } table = none;
    const std::string printed = printedBy({"readelf", "--debug-dump=rawline", path});
    for (const std::string_view line : text::splitAll(printed, "\n")) {
        if (line.starts_with(" The Directory Table")) {
            table = directoryTable;
            // Directory numbers count afresh in each line table, so the folders of the one before
            // must go.
            directories.clear();
            continue;
        }
        if (line.starts_with(" The File Name Table")) {
            table = fileTable;
            // Added at the heading, so that a table without entries still takes its place and
            // later units keep their index.
            files.emplace_back();
            continue;
        }
        // An entry is two blanks and then a digit, which passes over the column headings. The cast
        // is needed because isdigit is undefined for a negative char.
        const bool entry = line.size() > 2 && line.starts_with("  ") &&
                           std::isdigit(static_cast<unsigned char>(line[2])) != 0;
        if (!entry) {
            // A blank line closes the table, so that numbered lines further on are not taken for
            // its entries.
            if (line.empty()) table = none;
            continue;
        }
        const std::vector<std::string_view> parts = text::splitAll(line.substr(2), "\t");
        const std::string name(withoutPlace(parts.back()));
        if (table == directoryTable) {
            // A folder is relative to the first, where the compiler ran.
            const bool relative = !name.starts_with('/') && !directories.empty();
            directories.push_back(relative ? directories.front() + "/" + name : name);
        } else if (table == fileTable && parts.size() >= 3) {
            // With the folders "/build" and "/build/../src", an entry with directory 1 and the
            // name "day.cpp" becomes "/src/day.cpp". A directory number outside the table leaves
            // the name as it stands.
            const unsigned directory = numberIn(parts[1]);
            const bool relative = !name.starts_with('/') && directory < directories.size();
            files.back().push_back(normal(relative ? directories[directory] + "/" + name : name));
        }
    }
    return files;
}

}  // namespace

std::vector<DefinedSymbol> definedSymbols(const std::string& path) {
    std::vector<DefinedSymbol> symbols;
    const std::string printed = printedBy({"nm", "-C", "-l", "--defined-only", path});
    for (std::string_view line : text::splitAll(printed, "\n")) {
        // "0000000000000000 W Point::operator<(Point const&) const\t/src/a/main.cpp:8"
        const std::size_t space = line.find(' ');
        // After the address come a blank, the type letter and another blank, so the name starts 3
        // past the first blank; shorter lines hold no symbol.
        if (space == std::string_view::npos || space + 3 > line.size()) continue;
        const char type = line[space + 1];
        // Global and weak symbols; the local ones no other object sees.
        const bool visible = std::isupper(static_cast<unsigned char>(type)) != 0 || type == 'u' ||
                             type == 'v' || type == 'w';
        if (!visible) continue;
        line.remove_prefix(space + 3);
        DefinedSymbol symbol;
        // The name may contain blanks, so it is the tab that ends it. Without one, the npos passed
        // to substr keeps the whole rest as the name, and file and line stay unset.
        const std::size_t tab = line.rfind('\t');
        symbol.name = line.substr(0, tab);
        if (tab != std::string_view::npos) {
            const std::string_view place = line.substr(tab + 1);
            // The last colon is the one before the line number; an earlier one belongs to the
            // path.
            const std::size_t colon = place.rfind(':');
            symbol.file = normal(std::string(place.substr(0, colon)));
            if (colon != std::string_view::npos) symbol.line = numberIn(place.substr(colon + 1));
        }
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

std::vector<DeclaredName> declaredNames(const std::string& path) {
    const std::vector<std::vector<std::string>> files = fileTables(path);
    std::vector<DeclaredName> names;
    // What encloses the entry being read: one scope a level, the
    // compilation unit first.
    struct Scope {
        std::string name;
        bool isNamespace = false;
    };
    // scopes[0] is the compilation unit and scopes[n] the entry last read at depth n, so the
    // levels below an entry's depth are what encloses it.
    std::vector<Scope> scopes;
    struct Entry {
        std::size_t depth = 0;
        std::string tag, name;
        // Optional because 0 is a valid file number and must differ from no file given.
        std::optional<unsigned> file;
        unsigned line = 0;
        bool artificial = false;
    } entry;
    std::size_t unit = 0;
    bool anyUnit = false;
    // Records the entry just read and makes it a scope for those after it. It runs only when the
    // next header or the end of the output shows that the entry's attributes are complete.
    const auto finish = [&] {
        static const std::pair<std::string_view, DeclaredName::Kind> kinds[] = {
            {"DW_TAG_structure_type", DeclaredName::Kind::type},
            {"DW_TAG_class_type", DeclaredName::Kind::type},
            {"DW_TAG_union_type", DeclaredName::Kind::type},
            {"DW_TAG_enumeration_type", DeclaredName::Kind::type},
            {"DW_TAG_variable", DeclaredName::Kind::variable},
            {"DW_TAG_subprogram", DeclaredName::Kind::function}};
        // Each level between the unit and the entry must be a namespace, so a member of a class is
        // left out. The size checks come first because they keep both iterators within the stack;
        // at depth 1 the range is empty and the entry passes.
        const bool atNamespaceScope =
            entry.depth >= 1 && scopes.size() >= entry.depth &&
            std::all_of(scopes.begin() + 1, scopes.begin() + static_cast<long>(entry.depth),
                        [](const Scope& scope) { return scope.isNamespace; });
        for (const auto& [tag, kind] : kinds) {
            if (entry.tag != tag || !atNamespaceScope || entry.name.empty() || !entry.file ||
                entry.artificial || unit >= files.size() || *entry.file >= files[unit].size()) {
                continue;
            }
            std::string qualified;
            // The stack still holds the enclosing scopes here, as it is cut back only after the
            // loop: "cache" at depth 2 within "shared" becomes "shared::cache".
            for (std::size_t level = 1; level < entry.depth; ++level) {
                qualified += scopes[level].name + "::";
            }
            names.push_back({qualified + entry.name, kind, files[unit][*entry.file], entry.line});
        }
        // Drops the previous entry at this depth and all inside it, then fills any gap, so that
        // the push below lands exactly at index depth.
        scopes.resize(std::min(scopes.size(), entry.depth));
        while (scopes.size() < entry.depth) scopes.emplace_back();
        const bool isNamespace = entry.tag == "DW_TAG_namespace";
        // An unnamed namespace gets the name that demangled symbols carry, so that names from both
        // tools can be compared.
        scopes.push_back({isNamespace && entry.name.empty() ? "(anonymous namespace)" : entry.name,
                          isNamespace});
    };
    const std::string printed = printedBy({"readelf", "--debug-dump=info", path});
    for (const std::string_view line : text::splitAll(printed, "\n")) {
        // " <1><2d>: Abbrev Number: 5 (DW_TAG_namespace)"
        const std::size_t header = line.find(">: Abbrev Number:");
        if (line.starts_with(" <") && header != std::string_view::npos) {
            // Must come before the reset below, which would wipe the entry that is still to be
            // recorded.
            finish();
            entry = Entry{};
            entry.depth = numberIn(line.substr(2));
            // The entry that closes a list of children has no tag in brackets; its tag stays empty
            // and matches no kind.
            const std::size_t open = line.rfind('(');
            if (open != std::string_view::npos && open > header) {
                entry.tag = line.substr(open + 1, line.size() - open - 2);
            }
            if (entry.tag == "DW_TAG_compile_unit") {
                // The first unit keeps index 0, and each later one moves on to the next file
                // table.
                if (anyUnit) ++unit;
                anyUnit = true;
            }
            continue;
        }
        const auto [name, value] = attribute(line);
        if (name == "DW_AT_name") entry.name = value;
        if (name == "DW_AT_decl_file") entry.file = numberIn(value);
        if (name == "DW_AT_decl_line") entry.line = numberIn(value);
        if (name == "DW_AT_artificial") entry.artificial = true;
    }
    // No header follows the last entry, so it is recorded here.
    finish();
    return names;
}

}  // namespace check
