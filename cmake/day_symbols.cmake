# The check that no two days define the same name (DaySymbols, in tests/)
# reads each day's code compiled once more, by a test that runs before it
# rather than by every build: unoptimised, so that what the program's
# build inlines still leaves its symbol, and with debug information, which
# tells the file that each symbol and each type is written in.
#
# Defines, for cmake/add_day.cmake and tests/:
#   day_symbol_objects             a target that compiles them all;
#   tarnwick_add_symbol_objects()  an object library compiled for the check;
#   TARNWICK_DAY_OBJECTS           a global property: a line for each day,
#                                  the example (empty for the program's
#                                  days), the day, its folder and its
#                                  objects, tab-separated.

add_custom_target(day_symbol_objects)
set_property(GLOBAL PROPERTY TARNWICK_DAY_OBJECTS "")

# Compiles the sources after `target` for the check, as the object library
# `target`.
function(tarnwick_add_symbol_objects target)
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${ARGN})
  # The paths where the files are, not what the program's build writes in
  # their place, which could not tell the build's folder from a day's.
  get_target_property(options ${target} COMPILE_OPTIONS)
  list(FILTER options EXCLUDE REGEX "^-ffile-prefix-map=")
  set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}"
                        UNITY_BUILD OFF INTERPROCEDURAL_OPTIMIZATION OFF)
  # g++ keeps even the inline functions that the file does not call; clang
  # describes every type in full wherever it is used. The sanitizers and
  # the hardening need optimising or add symbols of their own.
  target_compile_options(${target} PRIVATE -O0 -g -gdwarf-5 -fno-sanitize=all -U_FORTIFY_SOURCE -Wno-error
    $<$<CXX_COMPILER_ID:GNU>:-fkeep-inline-functions> $<$<CXX_COMPILER_ID:Clang>:-fstandalone-debug>)
  add_dependencies(day_symbol_objects ${target})
endfunction()

# The objects of the sources after `folder`, of day `day` of example
# `example` (empty for a day of the program), and their line in
# TARNWICK_DAY_OBJECTS.
function(tarnwick_add_day_symbols target example day folder)
  tarnwick_add_symbol_objects(${target} ${ARGN})
  set_property(GLOBAL APPEND_STRING PROPERTY TARNWICK_DAY_OBJECTS
               "${example}\t${day}\t${folder}\t$<JOIN:$<TARGET_OBJECTS:${target}>,\t>\n")
endfunction()
