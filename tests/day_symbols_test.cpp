// Two days must not define the same name: the linker would keep one of
// them, and a day would run another day's code or read its data. Each day
// is compiled once more for this, unoptimised and with debug information,
// and what each defines is read from its objects (nm, readelf): a symbol
// is a day's own where a day's folder writes it, or where it is made from
// a type that a day's folder declares; all else is shared code.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/clashes.hpp"
#include "tests/object_symbols.hpp"
#include "text/split.hpp"

namespace {

using check::DeclaredName;

// What the build compiled for the check of `example` ("" for the
// program's own days), read from the list that the build writes: each
// line an example, a day, its folder and its objects, tab-separated. The
// objects are read side by side: nm and readelf take most of the time.
std::vector<check::DayDefinitions> compiledDays(const std::string& example) {
    struct Definitions {
        std::vector<check::DefinedSymbol> symbols;
        std::vector<DeclaredName> names;
    };
    std::vector<check::DayDefinitions> days;
    std::vector<std::vector<std::future<Definitions>>> readings;
    std::ifstream list(TARNWICK_DAY_OBJECTS);
    EXPECT_TRUE(list) << TARNWICK_DAY_OBJECTS;
    for (std::string line; std::getline(list, line);) {
        const std::vector<std::string_view> fields = text::splitAll(line, "\t");
        if (fields.size() < 3 || fields[0] != example) continue;
        days.push_back({std::string(fields[1]), std::string(fields[2]), {}, {}});
        readings.emplace_back();
        for (std::size_t object = 3; object < fields.size(); ++object) {
            readings.back().push_back(
                std::async(std::launch::async, [path = std::string(fields[object])] {
                    return Definitions{check::definedSymbols(path), check::declaredNames(path)};
                }));
        }
    }
    for (std::size_t day = 0; day < days.size(); ++day) {
        for (std::future<Definitions>& reading : readings[day]) {
            const Definitions read = reading.get();
            days[day].symbols.insert(days[day].symbols.end(), read.symbols.begin(),
                                     read.symbols.end());
            days[day].names.insert(days[day].names.end(), read.names.begin(), read.names.end());
        }
    }
    return days;
}

TEST(DaySymbols, NoTwoDaysDefineTheSameName) {
    const std::vector<check::DayDefinitions> days = compiledDays("");
    ASSERT_FALSE(days.empty()) << "no day was compiled for the check";
    for (const check::Clash& clash : check::clashesAmong(days)) {
        ADD_FAILURE() << check::describe(clash);
    }
}

// The check on days written to clash, or not to, in clash_examples/.
TEST(DaySymbols, FindsTheClashesOfItsExamples) {
    const std::pair<const char*, std::vector<std::string>> examples[] = {
        // Own types in the days' namespaces, the standard library and
        // shared code used freely: nothing.
        {"clean", {}},
        // Eigen instantiated on built-in types by two days: its code.
        {"library", {}},
        // A global type whose inline order the program's build inlines.
        {"point", {"Point"}},
        // A global type with nothing of its own but the vector made of it.
        {"cell", {"Cell"}},
        // The standard hash of a pair, specialised by both days.
        {"hash", {"std::hash<std::pair<int, int> >"}},
        // A variable of namespace shared written in the days' folders.
        {"shared_variable", {"shared::limit"}},
        // A global constant, which clang leaves no file for.
        {"input", {"input"}},
    };
    // Every example read at once, each read while the others are.
    std::vector<std::future<std::vector<check::DayDefinitions>>> readings;
    for (const auto& each : examples) {
        readings.push_back(std::async(std::launch::async, compiledDays, std::string(each.first)));
    }
    for (std::size_t at = 0; at < std::size(examples); ++at) {
        const auto& [example, expected] = examples[at];
        const std::vector<check::DayDefinitions> days = readings[at].get();
        if (days.empty()) {
            std::cout << "not compiled here, its library missing: " << example << "\n";
            continue;
        }
        std::vector<std::string> found;
        for (const check::Clash& clash : check::clashesAmong(days)) {
            found.push_back(clash.name);
            EXPECT_EQ(clash.definers.size(), 2u) << example << ": " << check::describe(clash);
            for (const check::Clash::Definer& definer : clash.definers) {
                EXPECT_TRUE(definer.where.starts_with(definer.day + "/main.cpp:"))
                    << example << ": " << check::describe(clash);
            }
        }
        EXPECT_EQ(found, expected) << example;
    }
}

// A name that the first day reads gets from shared/, and the two days
// after it write in their folders: every holder is asked whether the name
// is its own, not only the first.
TEST(DaySymbols, FindsAClashOfDaysAfterOneWhoseNameIsShared) {
    const auto clashes = check::clashesAmong(compiledDays("outside_first"));
    ASSERT_EQ(clashes.size(), 1u);
    const check::Clash& clash = clashes.front();
    EXPECT_EQ(clash.name, "shared::fourDirections") << check::describe(clash);
    std::vector<std::string> writers;
    for (const check::Clash::Definer& definer : clash.definers) {
        if (definer.where.starts_with(definer.day + "/main.cpp:")) writers.push_back(definer.day);
    }
    EXPECT_EQ(writers, (std::vector<std::string>{"second", "third"})) << check::describe(clash);
}

TEST(DaySymbols, SaysInOneLineWhereEachDayDefinesTheName) {
    const auto clashes = check::clashesAmong(compiledDays("point"));
    ASSERT_EQ(clashes.size(), 1u);
    const std::string line = check::describe(clashes.front());
    EXPECT_TRUE(line.starts_with(
        "days left and right both define Point: in left/main.cpp:5 and right/main.cpp:5, "))
        << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

// The judgement of what is a day's own, and under what name.
TEST(DaySymbols, TellsADaysOwnFromSharedCode) {
    using Kind = DeclaredName::Kind;
    const std::vector<DeclaredName> ownNames = {
        {"Cell", Kind::type, "a/main.cpp", 3},
        {"Point", Kind::type, "a/main.cpp", 4},
        {"std::hash<std::pair<int, int> >", Kind::type, "a/main.cpp", 9},
        {"input", Kind::variable, "a/main.cpp", 12},
        {"declval", Kind::function, "a/main.cpp", 14},
        {"a::solve", Kind::function, "a/main.cpp", 20},
    };
    struct Case {
        const char* symbol;
        bool writtenInADay;
        const char* own;  // nullptr: shared code
    };
    const Case cases[] = {
        // The standard library's code, and shared code, on what is not a day's.
        {"std::vector<int, std::allocator<int> >::_M_realloc_insert(int const&)", false, nullptr},
        {"void std::vector<shared::Point, std::allocator<shared::Point> >::emplace_back<>()", false,
         nullptr},
        {"std::vector<two::Cell, std::allocator<two::Cell> >::~vector()", false, nullptr},
        {"guard variable for shared::table", false, nullptr},
        {"vtable for Day", false, nullptr},
        {"DW.ref.__gxx_personality_v0", false, nullptr},
        // Words of the demangler's, and of the standard library's, that
        // name nothing of a day's.
        {"decltype (::new ((void*)(0)) char((declval<char const&>)())) "
         "std::construct_at<char, char const&>(char*, char const&)",
         false, nullptr},
        {"absl::container_internal::raw_hash_set<absl::container_internal::FlatHashSetPolicy<int>, "
         "absl::hash_internal::Hash<int>, std::equal_to<int>, std::allocator<int> "
         ">::resize(unsigned "
         "long)",
         false, nullptr},
        // Made from a day's type, whatever file holds the code.
        {"std::vector<Cell, std::allocator<Cell> >::~vector()", false, "Cell"},
        {"std::vector<std::pair<int, Cell>, std::allocator<std::pair<int, Cell> > >::size() const",
         false, "Cell"},
        {"Cell::~Cell()", true, "Cell"},
        {"typeinfo name for Point", false, "Point"},
        {"operator<(Point const&, Point const&)", true, "Point"},
        {"std::less<Point>::operator()(Point const&, Point const&) const", false, "Point"},
        {"std::unordered_set<std::pair<int, int>, std::hash<std::pair<int, int> >, "
         "std::equal_to<std::pair<int, int> > >::size() const",
         false, "std::hash<std::pair<int, int> >"},
        // The day's variables and functions.
        {"input", false, "input"},
        {"guard variable for input", false, "input"},
        {"a::solve()", true, "a::solve"},
        {"a::solve()::{lambda(int)#1}::operator()(int) const", true, "a::solve"},
        // Written in a day's folder, with no name of the day's in it.
        {"shared::limit", true, "shared::limit"},
        {"std::hash<std::pair<long, long> >::operator()(std::pair<long, long> const&) const", true,
         "std::hash<std::pair<long, long> >::operator()(std::pair<long, long> const&) const"},
        // Longer names, and names in another namespace, that hold a day's name.
        {"Cells::size() const", false, nullptr},
        {"std::vector<CellGrid, std::allocator<CellGrid> >::~vector()", false, nullptr},
        {"inputs", false, nullptr},
    };
    for (const Case& each : cases) {
        const std::optional<std::string> own =
            check::ownName(each.symbol, each.writtenInADay, ownNames);
        if (each.own == nullptr) {
            EXPECT_EQ(own, std::nullopt) << each.symbol;
        } else {
            EXPECT_EQ(own, std::optional<std::string>(each.own)) << each.symbol;
        }
    }
}

}  // namespace
