// Two days must not define the same symbol: the linker would keep one of
// them, and a day would run another day's code or read its data. Reads
// what each day's library defines (nm) and looks for a name that two
// define, leaving out what is shared on purpose: the standard library's
// code on standard and built-in types, and the project's own shared code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/listed_days.hpp"
#include "tests/output_of.hpp"

namespace {

// What `nm` prints for the arguments.
std::string nm(std::vector<std::string> args) {
    args.insert(args.begin(), "nm");
    const check::Output output = check::outputOf(args);
    EXPECT_TRUE(output.succeeded) << "nm " << args.back();
    return output.printed;
}

bool startsIdentifier(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}
bool inIdentifier(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Whether a demangled name belongs to what days share on purpose: every
// name in it that is not qualified by another (std in std::vector<int>,
// Cell in std::vector<Cell>) is a built-in type, or a namespace or type of
// the standard library or of the project's code outside the days.
bool isShared(std::string name) {
    static const std::set<std::string, std::less<>> sharedNames = {
        // the standard library and the compiler's support for it
        "std",
        // the project's code outside the day folders
        "shared", "Day", "text", "io", "days",
        // built-in types and the words of operators
        "void", "bool", "char", "signed", "unsigned", "short", "int", "long", "float", "double",
        "wchar_t", "char8_t", "char16_t", "char32_t", "__int128", "const", "volatile", "decltype",
        "nullptr_t", "operator", "new", "delete", "true", "false"};
    static const std::string_view specialPrefixes[] = {"vtable for ",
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
                                                       "DW.ref."};
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const std::string_view prefix : specialPrefixes) {
            if (name.starts_with(prefix)) {
                name.erase(0, prefix.size());
                stripped = true;
            }
        }
    }
    // Words that the demangler writes and no code does.
    for (const std::string_view words :
         {"(anonymous namespace)", "{lambda", "{unnamed type", "[abi:"}) {
        for (std::size_t at = name.find(words); at != std::string::npos; at = name.find(words)) {
            const std::size_t close = name.find(']', at);
            name.erase(
                at, words == "[abi:" && close != std::string::npos ? close - at + 1 : words.size());
        }
    }
    for (std::size_t at = 0; at < name.size();) {
        if (std::isdigit(static_cast<unsigned char>(name[at])) != 0) {
            while (at < name.size() && inIdentifier(name[at])) ++at;  // 42, 1ul
            continue;
        }
        if (!startsIdentifier(name[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < name.size() && inIdentifier(name[at])) ++at;
        const std::string_view before = std::string_view(name).substr(0, start);
        const bool qualified = before.ends_with("::") || before.ends_with("::~");
        const std::string_view word = std::string_view(name).substr(start, at - start);
        // Names that begin with __, or _ and a capital, are the compiler's
        // and the standard library's own.
        const bool reserved =
            word.starts_with("__") || (word.size() > 1 && word[0] == '_' &&
                                       std::isupper(static_cast<unsigned char>(word[1])) != 0);
        if (!qualified && !reserved && !sharedNames.contains(word)) return false;
    }
    return true;
}

// The names that a library defines where another library can see them:
// global and weak symbols, not the local ones.
std::set<std::string> definedNames(const std::string& library) {
    std::set<std::string> names;
    const std::string printed = nm({"-C", "--defined-only", library});
    for (std::size_t from = 0; from < printed.size();) {
        const std::size_t end = std::min(printed.find('\n', from), printed.size());
        const std::string_view line = std::string_view(printed).substr(from, end - from);
        from = end + 1;
        // "0000000000000000 W Cell::get()"
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos || space + 3 > line.size()) continue;
        const char type = line[space + 1];
        const bool visible = std::isupper(static_cast<unsigned char>(type)) != 0 || type == 'u' ||
                             type == 'v' || type == 'w';
        if (visible) names.emplace(line.substr(space + 3));
    }
    return names;
}

TEST(DaySymbols, NoTwoDaysDefineTheSameName) {
    std::map<std::string, std::vector<std::string>> daysDefining;
    for (const auto& [day, library, hasSolution] : check::listedDays) {
        for (const auto& name : definedNames(std::string(library))) {
            if (!isShared(name)) daysDefining[name].push_back(std::string(day));
        }
    }
    for (const auto& [name, days] : daysDefining) {
        if (days.size() < 2) continue;
        std::string which;
        for (const auto& day : days) which += (which.empty() ? "" : " and ") + day;
        ADD_FAILURE() << "days " << which << " both define " << name
                      << ": the program would keep one of them for both. Put each day's own code "
                         "in its namespace, and code that days share in namespace shared.";
    }
}

// The test above is only as good as its judgement of what is shared.
TEST(DaySymbols, TellsSharedCodeFromADaysOwn) {
    const std::pair<const char*, bool> cases[] = {
        {"std::vector<int, std::allocator<int> >::_M_realloc_insert(int const&)", true},
        {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > "
         "std::operator+<char>(char const*, std::__cxx11::basic_string<char> const&)",
         true},
        {"std::map<std::__cxx11::basic_string[abi:cxx11], long>::find(long const&)", true},
        {"guard variable for shared::table", true},
        {"vtable for Day", true},
        {"DW.ref.__gxx_personality_v0", true},
        {"std::map<std::__cxx11::basic_string<char>, std::vector<int> >::~map()", true},
        {"void std::vector<shared::Point, std::allocator<shared::Point> >::emplace_back<>()", true},
        {"Cell::neighbours() const", false},
        {"std::vector<Cell, std::allocator<Cell> >::~vector()", false},
        {"Cell::~Cell()", false},
        {"input", false},
        {"guard variable for input", false},
        {"typeinfo name for Reader", false},
        {"std::vector<std::pair<int, Cell>, std::allocator<std::pair<int, Cell> > >::size() const",
         false},
        {"two::parse(std::basic_string_view<char, std::char_traits<char> >)", false},
        {"three::solve()::{lambda(int)#1}::operator()(int) const", false},
    };
    for (const auto& [name, shared] : cases) {
        EXPECT_EQ(isShared(name), shared) << name;
    }
}

}  // namespace
