# Reads the list of days (days.txt) and, for each day, builds the day's
# library from its folder and its place in the day registry: the source
# days.cpp, written into the build, which defines the registry that runner/days.hpp
# declares for the driver, tools/solve, tools/days-table and the
# benchmarks. A day is bound by its two functions, NAME::answerFor and
# NAME::followUpFor, given NAME::input, or by a Day type of its own that
# its main.hpp declares.
#
# After include(), for the rest of the build (tests/ and packaging read
# them):
#   TARNWICK_DAYS                the names, in the order of days.txt;
#   TARNWICK_DAYS_WITH_SOLUTION  those the program has a solution for: all
#                                but the days whose input is not there;
#   TARNWICK_DAYS_ROOT           the folder that holds the days;
#   tarnwick_days                the day registry, a target with every day's
#                                library behind it;
#   day_NAME                     each day's library, and the scaffold's
#                                sample day's, which the day's tests link;
#   every_day                    a target that builds every day's library
#                                (and tests/ adds their test programs);
#   tarnwick_day_headers         with TARNWICK_PCH, the precompiled header
#                                that every day's library is compiled with,
#                                and tarnwick_unoptimised_headers, the one of
#                                the day registry and the days' test data;
#   day_type_of_NAME             the Day type that binds the day in the
#                                table, and day_headers_of_NAME, the
#                                includes that declare it;
#   day_without_input_NAME       ON where the day needs its input and this
#                                build does not have it;
#   TARNWICK_SHARED_ONLY         a global property: the days' libraries
#                                that ship only shared objects, which a
#                                static program cannot link (the program
#                                is then linked dynamically); and
#   TARNWICK_STATIC_PROGRAM      the target property that a program linked
#                                statically sets, which links the days'
#                                libraries' archives;
#   tarnwick_write_if_changed()  and the rest of cmake/day_data.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/day_data.cmake)

set(TARNWICK_DAYS_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
set(TARNWICK_DAY_LIST ${TARNWICK_DAYS_ROOT}/days.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARNWICK_DAY_LIST})
# days.txt is read by scripts/listed-days, the one rule that the scripts
# which read it share: blanks stripped, empty lines and comments skipped.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARNWICK_DAYS_ROOT}/scripts/listed-days)
execute_process(
  COMMAND bash ${TARNWICK_DAYS_ROOT}/scripts/listed-days --numbered ${TARNWICK_DAY_LIST}
  OUTPUT_VARIABLE listed
  RESULT_VARIABLE unreadable
  ERROR_VARIABLE reason)
if(unreadable)
  message(FATAL_ERROR "days.txt: ${reason}")
endif()
string(REPLACE ";" "\\;" listed "${listed}")
string(REPLACE "\n" ";" day_lines "${listed}")

set(TARNWICK_DAYS)
foreach(line IN LISTS day_lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX MATCH "^([0-9]+)\t(.*)$" matched "${line}")
  set(line_number ${CMAKE_MATCH_1})
  set(name "${CMAKE_MATCH_2}")
  if(name IN_LIST TARNWICK_DAYS)
    message(FATAL_ERROR "days.txt:${line_number}: day \"${name}\" is listed twice")
  endif()
  list(APPEND TARNWICK_DAYS "${name}")
  set(line_of_${name} ${line_number})
endforeach()

# Whether each name can be a day is tools/check-day-name's to say, which
# tools/new-day asks too: of all the names at once, and only where it
# refuses one, of each in turn, so that the error names the line.
if(TARNWICK_DAYS)
  execute_process(
    COMMAND bash ${TARNWICK_DAYS_ROOT}/tools/check-day-name ${TARNWICK_DAYS}
    RESULT_VARIABLE refused
    ERROR_VARIABLE reason
    ERROR_STRIP_TRAILING_WHITESPACE)
  if(refused)
    foreach(name IN LISTS TARNWICK_DAYS)
      execute_process(
        COMMAND bash ${TARNWICK_DAYS_ROOT}/tools/check-day-name ${name}
        RESULT_VARIABLE refused
        ERROR_VARIABLE reason
        ERROR_STRIP_TRAILING_WHITESPACE)
      if(refused)
        message(FATAL_ERROR "days.txt:${line_of_${name}}: ${reason}")
      endif()
    endforeach()
    message(FATAL_ERROR "days.txt: ${reason}")
  endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${TARNWICK_DAYS_ROOT}/tools/check-day-name ${TARNWICK_DAYS_ROOT}/scaffold/names/project.txt
  ${TARNWICK_DAYS_ROOT}/scaffold/names/keywords.txt ${TARNWICK_DAYS_ROOT}/scaffold/names/standard.txt)

# How the day registry holds a day, told by the day's main.hpp: a day that
# declares a Day type of its own there, `class TYPE final : public Day`, is
# that type; every other day is its two functions that work from a puzzle
# text, NAME::answerFor and NAME::followUpFor, given NAME::input.
function(tarnwick_bind_day name folder)
  set(header ${folder}/${name}/main.hpp)
  # Declaring a type, or removing it, is then seen at once.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  set(word "[A-Za-z_][A-Za-z0-9_]*")
  set(declaration "^[ \t]*(class|struct)[ \t]+(${word})[ \t]+(final[ \t]+)?:[ \t]*(public[ \t]+)?(::)?Day([ \t{]|$)")
  file(STRINGS ${header} declarations REGEX "${declaration}")
  list(LENGTH declarations count)
  if(count GREATER 1)
    message(FATAL_ERROR "${name}/main.hpp declares ${count} Day types: a day is one, or none and its two functions")
  endif()
  if(count EQUAL 1)
    string(REGEX MATCH "${declaration}" matched "${declarations}")
    set(day_type_of_${name} ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(day_headers_of_${name} "#include \"${name}/main.hpp\"\n" PARENT_SCOPE)
  else()
    set(day_type_of_${name} "DayFromPuzzle<${name}::answerFor, ${name}::followUpFor, ${name}::input>" PARENT_SCOPE)
    set(day_headers_of_${name} "#include \"${name}/main.hpp\"\n#include \"${name}/data_files.hpp\"\n" PARENT_SCOPE)
    set(day_from_puzzle_${name} ON PARENT_SCOPE)
  endif()
endfunction()

# Puzzle inputs kept elsewhere than in the day folders: DIR/NAME/*.txt
# stand for NAME/*.txt.
set(TARNWICK_INPUTS "" CACHE PATH "A folder of days' data files, DIR/NAME/*.txt, taken as if they stood in NAME/ (relative: to the project's root)")
option(TARNWICK_REQUIRE_INPUTS "Fail to configure where a day's puzzle input is not there" OFF)
set(TARNWICK_INPUTS_DIR "")
if(TARNWICK_INPUTS)
  get_filename_component(TARNWICK_INPUTS_DIR "${TARNWICK_INPUTS}" ABSOLUTE BASE_DIR ${TARNWICK_DAYS_ROOT})
  # As for the project's own folders: CMake's glob of the folder cannot
  # take a double quote, and would fail with an error of its own.
  if(TARNWICK_INPUTS_DIR MATCHES "\"")
    message(FATAL_ERROR "TARNWICK_INPUTS: the folder ${TARNWICK_INPUTS_DIR} holds a double quote (\"), which the build cannot take: name a folder where no folder's name holds one")
  endif()
  if(NOT IS_DIRECTORY "${TARNWICK_INPUTS_DIR}")
    message(FATAL_ERROR "TARNWICK_INPUTS: ${TARNWICK_INPUTS_DIR} is not a folder")
  endif()
endif()

# Each listed day has its folder; a folder with a main.hpp that days.txt
# leaves out is told of. A day bound through its two functions needs its
# puzzle input: without it, the program has no solution for the day.
set(missing_inputs "")
set(TARNWICK_DAYS_WITH_SOLUTION "")
foreach(name IN LISTS TARNWICK_DAYS)
  if(NOT EXISTS ${TARNWICK_DAYS_ROOT}/${name}/main.hpp)
    message(FATAL_ERROR "days.txt:${line_of_${name}}: day \"${name}\" has no ${name}/main.hpp: correct the line or remove it, or make ${name}/main.hpp")
  endif()
  tarnwick_bind_day(${name} ${TARNWICK_DAYS_ROOT})
  tarnwick_find_day_data(${name} ${TARNWICK_DAYS_ROOT})
  if(day_from_puzzle_${name} AND NOT day_has_input_${name})
    list(APPEND missing_inputs ${name}/input.txt)
    set(day_without_input_${name} ON)
  else()
    list(APPEND TARNWICK_DAYS_WITH_SOLUTION ${name})
  endif()
endforeach()
if(missing_inputs)
  list(JOIN missing_inputs ", " missing_list)
  if(TARNWICK_REQUIRE_INPUTS)
    message(FATAL_ERROR "puzzle inputs missing: ${missing_list}: TARNWICK_REQUIRE_INPUTS asks for every one")
  endif()
  message(WARNING "puzzle inputs not in this clone: ${missing_list}: those days build and their examples are tested, but tarnwick has no solution for them (put each file in place, or name a folder of them with -DTARNWICK_INPUTS=DIR)")
endif()
file(GLOB day_headers CONFIGURE_DEPENDS ${TARNWICK_DAYS_ROOT}/*/main.hpp)
foreach(header IN LISTS day_headers)
  get_filename_component(folder ${header} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  if(NOT folder IN_LIST TARNWICK_DAYS)
    message(WARNING "${folder}/main.hpp: the folder ${folder}/ looks like a day, but days.txt does not list it, so the program leaves it out: add the line `${folder}` to days.txt")
  endif()
endforeach()

# A day registry's source, `file`: the days' includes, and the entries of the
# days with their input and of those without it, each a line.
function(tarnwick_write_day_registry file includes entries without_input_entries)
  string(REGEX MATCHALL "\n" lines "${entries}")
  list(LENGTH lines count)
  string(REGEX MATCHALL "\n" lines "${without_input_entries}")
  list(LENGTH lines without_input_count)
  tarnwick_write_if_changed(${file} "// Generated by cmake/days.cmake from days.txt when the program is built.
// Do not edit: add a day with tools/new-day, or a line in days.txt.
#include <array>

#include \"runner/days.hpp\"
#include \"runner/from_puzzle.hpp\"
${includes}
namespace days {
namespace {

// A day holds no state: one constant of each serves every call.
template <typename Solution>
constexpr Solution solution{};

constexpr std::array<NamedDay, ${count}> entries{{
${entries}}};

constexpr std::array<NamedDay, ${without_input_count}> entriesWithoutInput{{
${without_input_entries}}};

}  // namespace

constinit const std::span<const NamedDay> registry{entries};
constinit const std::span<const NamedDay> withoutInput{entriesWithoutInput};

}  // namespace days
")
endfunction()

# The day registry: a constant of each day's type, in the order of days.txt;
# and the days whose input is not in this build, for tools/solve. Each day
# gets a registry of its own too, of that day alone, for its runner
# (solve_NAME, tools/solve's program), which then needs no other day's
# code: a day that does not compile stops no other day's runner.
set(day_includes "")
set(day_entries "")
set(without_input_entries "")
foreach(name IN LISTS TARNWICK_DAYS)
  string(APPEND day_includes "${day_headers_of_${name}}")
  if(day_from_puzzle_${name})
    set(functions "${name}::answerFor, ${name}::followUpFor, &${name}::input")
  else()
    set(functions "nullptr, nullptr, nullptr")
  endif()
  set(entry "    {\"${name}\", solution<${day_type_of_${name}}>, ${functions}, ${line_of_${name}}},\n")
  if(day_without_input_${name})
    string(APPEND without_input_entries "${entry}")
    tarnwick_write_day_registry(${CMAKE_BINARY_DIR}/generated/solve/${name}/day.cpp
                                "${day_headers_of_${name}}" "" "${entry}")
  else()
    string(APPEND day_entries "${entry}")
    tarnwick_write_day_registry(${CMAKE_BINARY_DIR}/generated/solve/${name}/day.cpp
                                "${day_headers_of_${name}}" "${entry}" "")
  endif()
endforeach()
tarnwick_write_day_registry(${CMAKE_BINARY_DIR}/generated/registry/days.cpp
                            "${day_includes}" "${day_entries}" "${without_input_entries}")

# Code that days share: every .cpp of shared/ in one library that every day
# links, and so the day tests and the benchmarks; a header of shared/ is
# found as "shared/NAME.hpp". A file added or removed is picked up by the
# next build.
# The helpers that spread work over the cores need the thread library.
file(GLOB shared_sources CONFIGURE_DEPENDS ${TARNWICK_DAYS_ROOT}/shared/*.cpp)
find_package(Threads REQUIRED)
if(shared_sources)
  add_library(tarnwick_shared STATIC ${shared_sources})
  target_include_directories(tarnwick_shared PUBLIC ${TARNWICK_DAYS_ROOT})
  target_link_libraries(tarnwick_shared PUBLIC Threads::Threads)
else()
  add_library(tarnwick_shared INTERFACE)
  target_include_directories(tarnwick_shared INTERFACE ${TARNWICK_DAYS_ROOT})
  target_link_libraries(tarnwick_shared INTERFACE Threads::Threads)
endif()

# The standard headers that days include most, compiled once for the
# whole build: a day's edit then recompiles the day's own code, not what
# it includes. Every day's library is compiled with them, whatever it
# includes itself, so a build with -DTARNWICK_PCH=OFF, which CI runs, is
# what shows a day that lacks a standard include. No header of shared/ is
# among them: a day sees only the shared/ headers it includes, as it
# would without the precompiled header (a header it did not include could
# change which overload its call takes), a shared/ header added, renamed
# or removed is found by the compiler as any include is, and an edit of
# one rebuilds only what includes it. The standard headers that shared/
# includes are among them, <ranges> too: a day that includes shared/
# headers then parses none of the standard library, and one that does not
# compiles no slower (bench/edit_loop.sh times both). A day's data files
# and the clash check's compile of each day go without.
if(TARNWICK_PCH)
  # A target needs a file of its own to compile, which no day links.
  set(own_file ${CMAKE_BINARY_DIR}/generated/day_headers/day_headers.cpp)
  tarnwick_write_if_changed(${own_file} "// Generated by cmake/days.cmake: what the days' precompiled header is built for.\n")
  add_library(tarnwick_day_headers OBJECT EXCLUDE_FROM_ALL ${own_file})
  target_link_libraries(tarnwick_day_headers PRIVATE tarnwick_layers tarnwick_shared)
  target_precompile_headers(tarnwick_day_headers PRIVATE
    <algorithm> <array> <functional> <map> <numeric> <optional> <queue> <set> <stdexcept>
    <string> <string_view> <unordered_map> <unordered_set> <vector>
    <bit> <charconv> <compare> <concepts> <cstdint> <deque> <iterator> <limits> <ranges>
    <tuple> <type_traits> <utility>)

  # The files the build compiles without optimising, the day registry and
  # each day's test data, get one of their own, as a header precompiled
  # for the days would not serve them: what they include in common.
  set(own_file ${CMAKE_BINARY_DIR}/generated/day_headers/unoptimised_headers.cpp)
  tarnwick_write_if_changed(${own_file} "// Generated by cmake/days.cmake: what the precompiled header of the unoptimised files is built for.\n")
  add_library(tarnwick_unoptimised_headers OBJECT EXCLUDE_FROM_ALL ${own_file})
  target_include_directories(tarnwick_unoptimised_headers PRIVATE ${TARNWICK_DAYS_ROOT})
  target_compile_options(tarnwick_unoptimised_headers PRIVATE -O0)
  target_precompile_headers(tarnwick_unoptimised_headers PRIVATE
    <array> <optional> <span> <string> <string_view> <utility> <vector>
    ${TARNWICK_DAYS_ROOT}/day.hpp ${TARNWICK_DAYS_ROOT}/runner/from_puzzle.hpp)
endif()

# What a day's NAME/day.cmake may say, a line for each library of Debian's
# that the day uses, which the day, its tests and the program then link:
#   tarnwick_day_uses(Eigen3 Eigen3::Eigen)       a CMake package: PACKAGE TARGET...
#   tarnwick_day_uses(OpenSSL OpenSSL::Crypto)
#   tarnwick_day_uses(PKG z3)                     pkg-config modules: PKG MODULE...
# A static program links each library's .a, where the package's targets
# name the .so beside it; a library with no .a (z3) makes the program
# linked dynamically (TARNWICK_SHARED_ONLY, read where it is linked).
function(tarnwick_day_uses package)
  if(package STREQUAL "PKG")
    find_package(PkgConfig REQUIRED)
    foreach(module IN LISTS ARGN)
      string(MAKE_C_IDENTIFIER "tarnwick_pkg_${module}" prefix)
      pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET GLOBAL ${module})
      # Linked statically, a module's libraries are what `pkg-config
      # --static` names, each found as its .a.
      set(static "")
      foreach(library IN LISTS ${prefix}_STATIC_LIBRARIES)
        find_library(${prefix}_${library}_archive NAMES lib${library}.a
                     HINTS ${${prefix}_STATIC_LIBRARY_DIRS} NO_CACHE)
        if(${prefix}_${library}_archive)
          list(APPEND static ${${prefix}_${library}_archive})
        else()
          set_property(GLOBAL APPEND PROPERTY TARNWICK_SHARED_ONLY "${module} (no lib${library}.a)")
        endif()
      endforeach()
      tarnwick_link_day_library(PkgConfig::${prefix} "${static}")
    endforeach()
    return()
  endif()
  find_package(${package} REQUIRED)
  foreach(target IN LISTS ARGN)
    set(static "")
    set(shared_only "")
    set_property(GLOBAL PROPERTY TARNWICK_WALKED_TARGETS "")
    tarnwick_static_libraries(${target} static shared_only)
    # Each library before what it links, as a static link reads them.
    list(REVERSE static)
    foreach(library IN LISTS shared_only)
      set_property(GLOBAL APPEND PROPERTY TARNWICK_SHARED_ONLY "${target} (${library})")
    endforeach()
    tarnwick_link_day_library(${target} "${static}")
  endforeach()
endfunction()

# The day links `target`, and a program linked statically (one whose
# TARNWICK_STATIC_PROGRAM is on) links the archives `static` in its place.
function(tarnwick_link_day_library target static)
  if(static)
    # Two conditions, not one $<IF>: a link flag may hold commas.
    set(static_program "$<BOOL:$<TARGET_PROPERTY:TARNWICK_STATIC_PROGRAM>>")
    target_link_libraries(day_${TARNWICK_DAY} PUBLIC
      "$<${static_program}:${static}>" "$<$<NOT:${static_program}>:${target}>")
  else()
    target_link_libraries(day_${TARNWICK_DAY} PUBLIC ${target})
  endif()
endfunction()

# What a static link of `item` takes, appended to the list `static_var`,
# each library after what it links (the reverse of the order a link
# needs): its archives, each .so that a target names replaced by the .a
# beside it, and what it links in turn; a .so with no .a beside it goes to
# `shared_var`. A target met again is not walked again (abseil's targets
# share most of what they link). An imported target with no file of its
# own and nothing to link (Threads::Threads, a header-only one) is linked
# as it is.
function(tarnwick_static_libraries item static_var shared_var)
  set(static ${${static_var}})
  set(shared ${${shared_var}})
  if(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
    set(item ${CMAKE_MATCH_1})
  endif()
  get_property(walked GLOBAL PROPERTY TARNWICK_WALKED_TARGETS)
  if(TARGET ${item} AND item IN_LIST walked)
    return()
  elseif(TARGET ${item})
    set_property(GLOBAL APPEND PROPERTY TARNWICK_WALKED_TARGETS ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    get_target_property(type ${item} TYPE)
    set(location "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(location ${item} IMPORTED_LOCATION)
      if(NOT location)
        get_target_property(configurations ${item} IMPORTED_CONFIGURATIONS)
        foreach(configuration IN LISTS configurations)
          get_target_property(location ${item} IMPORTED_LOCATION_${configuration})
          if(location)
            break()
          endif()
        endforeach()
      endif()
    endif()
    get_target_property(linked ${item} INTERFACE_LINK_LIBRARIES)
    if(NOT location AND (NOT type STREQUAL "INTERFACE_LIBRARY" OR NOT linked))
      # Linked as it is, with its usage: nothing of it is a file to swap.
      list(APPEND static ${item})
    else()
      if(linked)
        # Last first, so that the list, once reversed, keeps their order.
        list(REVERSE linked)
        foreach(next IN LISTS linked)
          tarnwick_static_libraries(${next} static shared)
        endforeach()
      endif()
      if(location)
        tarnwick_archive_of(${location} archive)
        if(archive)
          list(APPEND static ${archive})
        else()
          list(APPEND shared ${location})
        endif()
      endif()
    endif()
  elseif(item MATCHES "\\.so(\\.[0-9.]+)?$")
    tarnwick_archive_of(${item} archive)
    if(archive)
      list(APPEND static ${archive})
    else()
      list(APPEND shared ${item})
    endif()
  else()
    list(APPEND static ${item})
  endif()
  set(${static_var} ${static} PARENT_SCOPE)
  set(${shared_var} ${shared} PARENT_SCOPE)
endfunction()

# The archive of the library `file`: the file itself where it is one, the
# .a beside its .so, or nothing.
function(tarnwick_archive_of file result)
  set(${result} "" PARENT_SCOPE)
  if(file MATCHES "\\.a$")
    set(${result} ${file} PARENT_SCOPE)
  elseif(file MATCHES "^(.*)\\.so(\\.[0-9.]+)?$")
    # The match is read after this line: a condition's ${} is expanded first.
    set(archive "${CMAKE_MATCH_1}.a")
    if(EXISTS "${archive}")
      set(${result} "${archive}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# One library a day, so that editing a day rebuilds that day and the links
# only, and the day's tests call the day's own functions. `folder` is what
# the day's `#include "NAME/..."` lines are found in.
function(tarnwick_add_day_library name folder)
  file(GLOB day_sources CONFIGURE_DEPENDS ${folder}/${name}/*.cpp)
  list(FILTER day_sources EXCLUDE REGEX "_test\\.cpp$")
  if(NOT day_sources)
    message(FATAL_ERROR "day \"${name}\" has no source file in ${name}/")
  endif()
  add_library(day_${name} STATIC ${day_sources})
  # The day's own files, for the check that compiles them again.
  set_target_properties(day_${name} PROPERTIES TARNWICK_DAY_SOURCES "${day_sources}")
  target_include_directories(day_${name} PUBLIC ${folder} ${TARNWICK_DAYS_ROOT})
  target_link_libraries(day_${name} PUBLIC tarnwick_layers tarnwick_shared)
  # A library's deprecation (OpenSSL 3's MD5()) stays a warning in a day,
  # in the presets with warnings as errors too.
  target_compile_options(day_${name} PUBLIC $<$<COMPILE_LANGUAGE:CXX>:-Wno-error=deprecated-declarations>)
  if(TARNWICK_PCH)
    target_precompile_headers(day_${name} REUSE_FROM tarnwick_day_headers)
  endif()
  add_dependencies(every_day day_${name})
  tarnwick_add_day_data(${name})
  # Globbed, so that a day.cmake that is added is read by the next build.
  file(GLOB uses CONFIGURE_DEPENDS ${folder}/${name}/day.cmake)
  if(uses)
    set(TARNWICK_DAY ${name})
    include(${uses})
  endif()
endfunction()

# Every day's library and, where the tests are built, its test program:
# what a build without the precompiled header compiles, to show a day that
# lacks an include (.ci/run).
add_custom_target(every_day)

add_library(tarnwick_days OBJECT ${CMAKE_BINARY_DIR}/generated/registry/days.cpp)
# The table is constants, which optimising gains nothing: compiled without,
# it costs a day that is added less time, and the program nothing.
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/registry/days.cpp PROPERTIES COMPILE_OPTIONS -O0)
target_include_directories(tarnwick_days PUBLIC ${TARNWICK_DAYS_ROOT})
if(TARNWICK_PCH)
  target_precompile_headers(tarnwick_days REUSE_FROM tarnwick_unoptimised_headers)
endif()
foreach(name IN LISTS TARNWICK_DAYS)
  tarnwick_add_day_library(${name} ${TARNWICK_DAYS_ROOT})
  target_link_libraries(tarnwick_days PUBLIC day_${name})
endforeach()

# What tools/new-day copies a new day from: built and tested as a day is,
# under a name that no day can take, so that it stays a working day.
tarnwick_bind_day(sample_day ${TARNWICK_DAYS_ROOT}/scaffold)
tarnwick_find_day_data(sample_day ${TARNWICK_DAYS_ROOT}/scaffold)
tarnwick_add_day_library(sample_day ${TARNWICK_DAYS_ROOT}/scaffold)
