# The one place that makes a day: tarnwick_add_day() builds everything a
# day has from its folder.
#
# Defines, for cmake/days.cmake:
#   tarnwick_add_day(NAME [FOLDER DIR] [LINE N])
#       day NAME, from DIR/NAME/ (the days' root where DIR is not given);
#       LINE, its line in days.txt, makes it a day of the program's.
#       Builds:
#         day_NAME         its library: NAME/*.cpp but its tests, and its
#                          data files (cmake/day_data.cmake), with what
#                          its NAME/day.cmake links (cmake/day_libraries.cmake);
#         day_NAME_tests   its test program and tests, where the tests are
#                          built (cmake/day_tests.cmake);
#       and, for a day of days.txt, its entry behind the day registry
#       (tarnwick_days), its own registry and programs solve_NAME and
#       days_table_NAME, and day_NAME_symbols, its objects for the check
#       of clashes (cmake/day_symbols.cmake).
#       What is known of the day is a property of day_NAME, which the
#       rest of the build reads:
#         TARNWICK_DAY_FOLDER     its folder;
#         TARNWICK_DAY_LINE       its line in days.txt; empty for a day
#                                 that days.txt does not list;
#         TARNWICK_DAY_TYPE       the Day type that its main.hpp declares,
#                                 or empty for a day of two functions
#                                 (cmake/day_type.cmake);
#         TARNWICK_WITHOUT_INPUT  ON where the day needs its input and
#                                 this build does not have it;
#         TARNWICK_DAY_SOURCES    its own .cpp files;
#         TARNWICK_DATA_FILES     its data files.
# It expects TARNWICK_DAYS_ROOT, the targets tarnwick_layers,
# tarnwick_shared, tarnwick_days and every_day, and TARNWICK_TESTS, on
# where the tests are built.

include(${CMAKE_CURRENT_LIST_DIR}/day_type.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/day_data.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/day_libraries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/day_registry.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/day_tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/day_symbols.cmake)

function(tarnwick_add_day day)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;LINE" "")
  set(root ${TARNWICK_DAYS_ROOT})
  if(arg_FOLDER)
    set(root ${arg_FOLDER})
  endif()
  set(folder ${root}/${day})
  if(NOT EXISTS ${folder}/main.hpp)
    if(arg_LINE)
      message(FATAL_ERROR "days.txt:${arg_LINE}: day \"${day}\" has no ${day}/main.hpp: correct the line or remove it, or make ${day}/main.hpp")
    endif()
    message(FATAL_ERROR "day \"${day}\" has no ${folder}/main.hpp")
  endif()
  tarnwick_read_day_type(${day} ${folder}/main.hpp day_type)
  # Puzzle inputs kept elsewhere are those of the program's days.
  if(arg_LINE)
    set(listed ON)
  else()
    set(listed OFF)
  endif()
  tarnwick_find_day_data(${day} ${root} ${listed} data_files has_input)
  # A day bound through its two functions needs its puzzle input: without
  # it, the program has no solution for the day.
  set(without_input OFF)
  if(NOT day_type AND NOT has_input)
    set(without_input ON)
  endif()

  # One library a day, so that editing a day rebuilds that day and the
  # links only, and the day's tests call the day's own functions. `root`
  # is what the day's `#include "NAME/..."` lines are found in.
  file(GLOB day_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER day_sources EXCLUDE REGEX "_test\\.cpp$")
  if(NOT day_sources)
    message(FATAL_ERROR "day \"${day}\" has no source file in ${day}/")
  endif()
  add_library(day_${day} STATIC ${day_sources})
  set_target_properties(day_${day} PROPERTIES
    TARNWICK_DAY_FOLDER "${folder}"
    TARNWICK_DAY_LINE "${arg_LINE}"
    TARNWICK_DAY_TYPE "${day_type}"
    TARNWICK_WITHOUT_INPUT ${without_input}
    TARNWICK_DAY_SOURCES "${day_sources}"
    TARNWICK_DATA_FILES "${data_files}")
  target_include_directories(day_${day} PUBLIC ${root} ${TARNWICK_DAYS_ROOT})
  target_link_libraries(day_${day} PUBLIC tarnwick_layers tarnwick_shared)
  # A library's deprecation (OpenSSL 3's MD5()) stays a warning in a day,
  # in the presets with warnings as errors too.
  target_compile_options(day_${day} PUBLIC $<$<COMPILE_LANGUAGE:CXX>:-Wno-error=deprecated-declarations>)
  if(TARNWICK_PCH)
    target_precompile_headers(day_${day} REUSE_FROM tarnwick_day_headers)
  endif()
  add_dependencies(every_day day_${day})
  tarnwick_add_day_data(${day} "${data_files}")
  # The day's own libraries: its day.cmake, read here, where TARNWICK_DAY
  # names the day for tarnwick_day_uses(). Globbed, so that a day.cmake
  # that is added is read by the next build.
  file(GLOB uses CONFIGURE_DEPENDS ${folder}/day.cmake)
  if(uses)
    set(TARNWICK_DAY ${day})
    include(${uses})
  endif()

  if(TARNWICK_TESTS)
    tarnwick_add_day_tests(${day})
  endif()
  if(NOT listed)
    return()
  endif()
  target_link_libraries(tarnwick_days PUBLIC day_${day})
  # A developer's tools, built when asked for: tools/solve's program of
  # the day's own table and library alone, and the days table's row of it.
  set(table ${CMAKE_BINARY_DIR}/generated/solve/${day}/day.cpp)
  tarnwick_write_day_registry(${table} ${day})
  # Constants, as the program's registry is.
  set_source_files_properties(${table} PROPERTIES COMPILE_OPTIONS -O0)
  add_executable(solve_${day} EXCLUDE_FROM_ALL ${table})
  target_link_libraries(solve_${day} PRIVATE tarnwick_solve day_${day})
  add_executable(days_table_${day} EXCLUDE_FROM_ALL ${table})
  target_link_libraries(days_table_${day} PRIVATE tarnwick_days_table day_${day})
  if(TARNWICK_TESTS)
    tarnwick_add_day_symbols(day_${day}_symbols "" ${day} ${folder} ${day_sources})
    target_link_libraries(day_${day}_symbols PRIVATE day_${day})
  endif()
endfunction()
