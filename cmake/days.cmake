# Reads the list of days (days.txt) and adds each day, through
# tarnwick_add_day() (cmake/add_day.cmake), which makes all that a day has;
# then writes the day registry, the source days.cpp, written into the build
# from cmake/templates/day_registry.cpp.in, which defines the registry that
# runner/days.hpp declares for the driver, tools/solve, tools/days-table and the
# benchmarks. A day is bound by its two functions, NAME::answerFor and
# NAME::followUpFor, given NAME::input, or by a Day type of its own that
# its main.hpp declares.
#
# After include(), for the rest of the build (tests/ and packaging read
# them):
#   TARNWICK_DAYS                the names, in the order of days.txt
#                                (cmake/day_list.cmake);
#   TARNWICK_DAYS_WITH_SOLUTION  those the program has a solution for: all
#                                but the days whose input is not there;
#   TARNWICK_DAYS_ROOT           the folder that holds the days;
#   tarnwick_shared              the library of shared/, which every day
#                                links;
#   tarnwick_days                the day registry, a target with every day's
#                                library behind it;
#   day_NAME                     each day's library, and the scaffold's
#                                sample day's, its facts as its properties
#                                (cmake/add_day.cmake), and the rest that
#                                tarnwick_add_day() makes of a day;
#   every_day                    a target that builds every day's library
#                                and test program;
#   tarnwick_day_headers         with TARNWICK_PCH, the precompiled headers
#                                (cmake/day_headers.cmake);
#   tarnwick_day_uses()          for a day's day.cmake, and what the link of
#                                the program reads (cmake/day_libraries.cmake);
#   tarnwick_add_symbol_objects() and TARNWICK_DAY_OBJECTS, for the check
#                                of clashes (cmake/day_symbols.cmake).
# It expects TARNWICK_TESTS, on where the tests are built.

set(TARNWICK_DAYS_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/day_list.cmake)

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

# A folder with a main.hpp that days.txt leaves out is told of.
file(GLOB day_headers CONFIGURE_DEPENDS ${TARNWICK_DAYS_ROOT}/*/main.hpp)
foreach(header IN LISTS day_headers)
  get_filename_component(folder ${header} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  if(NOT folder IN_LIST TARNWICK_DAYS)
    message(WARNING "${folder}/main.hpp: the folder ${folder}/ looks like a day, but days.txt does not list it, so the program leaves it out: add the line `${folder}` to days.txt")
  endif()
endforeach()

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

include(${CMAKE_CURRENT_LIST_DIR}/day_headers.cmake)

# Every day's library and, where the tests are built, its test program:
# what a build without the precompiled header compiles, to show a day that
# lacks an include (.ci/run).
add_custom_target(every_day)

add_library(tarnwick_days OBJECT ${CMAKE_BINARY_DIR}/generated/registry/days.cpp)
# The registry is constants, which optimising gains nothing: compiled without,
# it costs a day that is added less time, and the program nothing.
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/registry/days.cpp PROPERTIES COMPILE_OPTIONS -O0)
target_include_directories(tarnwick_days PUBLIC ${TARNWICK_DAYS_ROOT})
if(TARNWICK_PCH)
  target_precompile_headers(tarnwick_days REUSE_FROM tarnwick_unoptimised_headers)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/add_day.cmake)
foreach(name line IN ZIP_LISTS TARNWICK_DAYS TARNWICK_DAY_LINES)
  tarnwick_add_day(${name} LINE ${line})
endforeach()
tarnwick_write_day_registry(${CMAKE_BINARY_DIR}/generated/registry/days.cpp ${TARNWICK_DAYS})

# The days whose input is not there build, and their examples are tested,
# but the program has no solution for them.
set(missing_inputs "")
set(TARNWICK_DAYS_WITH_SOLUTION "")
foreach(name IN LISTS TARNWICK_DAYS)
  get_target_property(without_input day_${name} TARNWICK_WITHOUT_INPUT)
  if(without_input)
    list(APPEND missing_inputs ${name}/input.txt)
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

# What tools/new-day copies a new day from: built and tested as a day is,
# under a name that no day can take, so that it stays a working day.
tarnwick_add_day(sample_day FOLDER ${TARNWICK_DAYS_ROOT}/scaffold)
