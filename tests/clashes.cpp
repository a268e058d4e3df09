/*
 * Finds the names that several days define apart, by comparing the text of their demangled
 * symbols. `clashesAmong` keeps, for each day, the declared names whose file lies in a day's
 * folder, then lists every symbol with the days that define it, asking `ownName` whether it is
 * that day's own and under which name. Symbols with two or more definers and at least one owner
 * are gathered by name into clashes, which `describe` puts into words. Paths go through
 * `canonical` before they are compared, so a link to a folder does not hide what is in it.
 */
#include "tests/clashes.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

namespace check {
namespace {

// The cast matters: isalnum is undefined for a negative char, which a byte of a UTF-8 name may be.
bool inIdentifier(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// What the demangler puts before a symbol that belongs to a name, such as
// its vtable or the guard of its initialisation, taken off.
std::string_view bare(std::string_view symbol) {
    static const std::string_view prefixes[] = {"vtable for ",
                                                "typeinfo for ",
                                                "typeinfo name for ",
                                                "VTT for ",
                                                "construction vtable for ",
                                                "guard variable for ",
                                                "non-virtual thunk to ",
                                                "virtual thunk to ",
                                                "covariant return thunk to ",
                                                "TLS init function for ",
                                                "TLS wrapper function for ",
                                                "transaction clone for ",
                                                "reference temporary #0 for "};
    // Prefixes can stand one behind another in any order, so passes go on until one strips
    // nothing. "vtable for Cell" becomes "Cell".
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const std::string_view prefix : prefixes) {
            if (symbol.starts_with(prefix)) {
                symbol.remove_prefix(prefix.size());
                stripped = true;
            }
        }
    }
    return symbol;
}

// Where `name` first stands in `symbol` as a name of its own: not part of
// a longer word, and not qualified by another name (Cell in
// std::vector<Cell>, not in two::Cell).
std::size_t mentionOf(std::string_view name, std::string_view symbol) {
    // A refused place does not end the search: for Cell in "f(two::Cell, Cell)" the first is
    // refused for the colon before it, and the second is returned.
    for (std::size_t at = symbol.find(name); at != std::string_view::npos;
         at = symbol.find(name, at + 1)) {
        const bool startsWord = at == 0 || (!inIdentifier(symbol[at - 1]) && symbol[at - 1] != ':');
        const std::size_t end = at + name.size();
        // A name that ends in a character no identifier has, such as ">", ends itself, whatever
        // follows it.
        const bool endsWord =
            end == symbol.size() || !inIdentifier(symbol[end]) || !inIdentifier(name.back());
        if (startsWord && endsWord) return at;
    }
    return std::string_view::npos;
}

// A path with its links resolved, where it exists, to compare folders by.
std::string canonical(const std::string& path) {
    // With an error code the call reports failure instead of throwing, and the path is then used
    // as it was given.
    std::error_code failed;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, failed);
    return failed ? path : resolved.string();
}

}  // namespace

// The order of the three attempts decides the name a clash is filed under. With a type Cell and a
// function area, "area(Cell const&)" belongs to Cell, because types are tried first.
std::optional<std::string> ownName(std::string_view symbol, bool writtenInADay,
                                   std::span<const DeclaredName> ownNames) {
    symbol = bare(symbol);
    // The day's type that the symbol is made from, the first it names.
    const DeclaredName* madeFrom = nullptr;
    std::size_t madeFromAt = std::string_view::npos;
    for (const DeclaredName& name : ownNames) {
        if (name.kind != DeclaredName::Kind::type) continue;
        const std::size_t at = mentionOf(name.name, symbol);
        // The earliest mention wins, and the longer name where two start together: in
        // "Outer::Inner::f()" both Outer and Outer::Inner stand at 0, and Outer::Inner is taken.
        // The test against npos keeps `madeFrom` from being read while it is still null.
        if (at < madeFromAt || (at == madeFromAt && at != std::string_view::npos &&
                                name.name.size() > madeFrom->name.size())) {
            madeFrom = &name;
            madeFromAt = at;
        }
    }
    if (madeFrom != nullptr) return madeFrom->name;
    // One of the day's variables or functions itself.
    for (const DeclaredName& name : ownNames) {
        if (name.kind == DeclaredName::Kind::type || !symbol.starts_with(name.name)) continue;
        const std::string_view rest = symbol.substr(name.name.size());
        // What follows must end the name: "count(int)" is count's, "counter" is not. A bracket
        // opens an ABI tag, as in "name[abi:cxx11]()".
        if (rest.empty() || rest.front() == '(' || rest.front() == '<' || rest.front() == '[') {
            return name.name;
        }
    }
    // Written by a day but under no name it declares: the symbol, without its prefixes, serves as
    // the name.
    if (writtenInADay) return std::string(symbol);
    return std::nullopt;
}

std::vector<Clash> clashesAmong(std::span<const DayDefinitions> days) {
    std::vector<std::string> folders;
    // The closing slash keeps "/days/a" from holding "/days/ab/main.cpp"; `whereIn` counts on it
    // too.
    for (const DayDefinitions& day : days) folders.push_back(canonical(day.folder) + "/");
    // Each file once: its path with links resolved, and whether a day's
    // folder holds it.
    struct Resolved {
        std::string path;
        bool inADay = false;
    };
    // Resolving a path asks the file system, and many symbols share a file, so each answer is
    // kept. A map's elements stay in place, so the references handed out remain valid.
    std::map<std::string, Resolved> resolved;
    const auto resolve = [&](const std::string& file) -> const Resolved& {
        const auto found = resolved.try_emplace(file);
        Resolved& each = found.first->second;
        if (found.second) {
            each.path = canonical(file);
            each.inADay = std::any_of(
                folders.begin(), folders.end(),
                [&](const std::string& folder) { return each.path.starts_with(folder); });
        }
        return each;
    };
    const auto isInADay = [&](const std::string& file) {
        return !file.empty() && resolve(file).inADay;
    };
    // Where a day writes what it defines, as a reader of the days finds it:
    // from the folder that holds the day folders.
    const auto whereIn = [&](std::size_t day, const std::string& file, unsigned line) {
        // The first parent_path only drops the closing slash, the second the day's folder:
        // "/days/a/" gives "/days", and a file in it reads "a/main.cpp".
        const std::filesystem::path holder =
            std::filesystem::path(folders[day]).parent_path().parent_path();
        std::string where =
            std::filesystem::path(resolve(file).path).lexically_relative(holder).string();
        return line == 0 ? where : where + ":" + std::to_string(line);
    };

    // Each symbol, the days that define it, and the name it is each one's own under.
    struct Definition {
        std::size_t day;
        std::optional<std::string> own;
        std::string where;
    };
    std::map<std::string, std::vector<Definition>> definitions;
    std::vector<std::map<std::string, std::string>> whereNamed(days.size());
    for (std::size_t day = 0; day < days.size(); ++day) {
        std::vector<DeclaredName> ownNames;
        for (const DeclaredName& name : days[day].names) {
            if (!isInADay(name.file)) continue;
            ownNames.push_back(name);
            // The first declaration of a name stays its place; later ones do not replace it.
            whereNamed[day].try_emplace(name.name, whereIn(day, name.file, name.line));
        }
        for (const DefinedSymbol& symbol : days[day].symbols) {
            std::vector<Definition>& definers = definitions[symbol.name];
            // Several objects of one day may define the same symbol. Days are gone through in
            // order, so looking at the last definer is enough to count the day once.
            if (!definers.empty() && definers.back().day == day) continue;
            const bool written = isInADay(symbol.file);
            definers.push_back({day, ownName(symbol.name, written, ownNames),
                                written ? whereIn(day, symbol.file, symbol.line) : ""});
        }
    }

    std::map<std::string, Clash> clashes;
    std::map<std::string, std::set<std::size_t>> daysOf;
    for (const auto& [symbol, definers] : definitions) {
        if (definers.size() < 2) continue;
        // One owner is enough: a day that writes its own shared::fourDirections clashes with a day
        // that takes it from shared/. The first owner's name serves for all definers.
        const auto owned =
            std::find_if(definers.begin(), definers.end(),
                         [](const Definition& each) { return each.own.has_value(); });
        if (owned == definers.end()) continue;
        Clash& clash = clashes[*owned->own];
        clash.name = *owned->own;
        ++clash.symbols;
        for (const Definition& each : definers) {
            // A day is listed once for a name, however many symbols it shares under it.
            if (!daysOf[clash.name].insert(each.day).second) continue;
            const auto named = whereNamed[each.day].find(clash.name);
            std::string where = named != whereNamed[each.day].end() ? named->second : each.where;
            // The last resort, after the name's declaration and the symbol's own place: the day's
            // folder, as in "a/".
            if (where.empty()) where = whereIn(each.day, days[each.day].folder, 0) + "/";
            clash.definers.push_back({days[each.day].day, where});
        }
    }
    std::vector<Clash> found;
    for (auto& [name, clash] : clashes) {
        // In the order of the days.
        std::vector<Clash::Definer> ordered;
        // Definers were added as their symbols came up, so days 2 and 3 may stand before day 1.
        // They are matched by day name, which must therefore differ between days.
        for (const DayDefinitions& day : days) {
            for (const Clash::Definer& definer : clash.definers) {
                if (definer.day == day.day) ordered.push_back(definer);
            }
        }
        clash.definers = std::move(ordered);
        found.push_back(std::move(clash));
    }
    return found;
}

std::string describe(const Clash& clash) {
    const auto listed = [&](auto part) {
        std::string list;
        for (std::size_t each = 0; each < clash.definers.size(); ++each) {
            // Three parts read "a, b and c", two read "a and b".
            if (each > 0) list += each + 1 == clash.definers.size() ? " and " : ", ";
            list += part(clash.definers[each]);
        }
        return list;
    };
    const std::string days = listed([](const Clash::Definer& definer) { return definer.day; });
    const std::string places = listed([](const Clash::Definer& definer) { return definer.where; });
    return "days " + days + (clash.definers.size() == 2 ? " both" : " all") + " define " +
           clash.name + ": in " + places + ", " + std::to_string(clash.symbols) +
           (clash.symbols == 1 ? " symbol" : " symbols") +
           " in all; the program would keep one of each for every day. Put each day's own code "
           "in its namespace, and code that days share in namespace shared.";
}

}  // namespace check
