# The precompiled headers of the days' code.
#
# Defines, for cmake/add_day.cmake, where TARNWICK_PCH is on:
#   tarnwick_day_headers          the precompiled header that every day's
#                                 library is compiled with; and
#   tarnwick_unoptimised_headers  the one of the day registry and the days'
#                                 test data.

include(${CMAKE_CURRENT_LIST_DIR}/templates.cmake)

# The standard headers that days include most, compiled once for the
# whole build: a day's edit then recompiles the day's own code, not what
# it includes. Every day's library is compiled with them, whatever it
# includes itself, so a build with -DTARNWICK_PCH=OFF, which CI runs, is
# what shows a day that lacks a standard include. No header of shared/ is
# among them: a day sees only the shared/ headers it includes, as it
# would without the precompiled header (a header it did not include could
# change which overload its call takes), a shared/ header added, renamed
# or removed is found by the compiler as any include is, and an edit of
# one rebuilds only what includes it. Every standard header that shared/
# includes is among them, <ranges>, <sstream> and <thread> too: a day
# that includes shared/ headers then parses none of the standard library
# (bench/edit_loop.sh names any that shared/ includes and this list
# lacks), and one that does not loads a larger header for them, a few
# hundredths of a second. <iostream> is left out: it gives each file that
# includes it an object to construct at start-up. A day's data files and
# the clash check's compile of each day go without.
if(TARNWICK_PCH)
  # A target needs a file of its own to compile, which no day links.
  set(own_file ${CMAKE_BINARY_DIR}/generated/day_headers/day_headers.cpp)
  set(generator cmake/day_headers.cmake)
  set(precompiled "the days' precompiled header")
  configure_file(${TARNWICK_DAYS_ROOT}/cmake/templates/precompiled_header_source.cpp.in ${own_file} @ONLY)
  add_library(tarnwick_day_headers OBJECT EXCLUDE_FROM_ALL ${own_file})
  target_link_libraries(tarnwick_day_headers PRIVATE tarnwick_layers tarnwick_shared)
  target_precompile_headers(tarnwick_day_headers PRIVATE
    <algorithm> <array> <functional> <map> <numeric> <optional> <queue> <set> <stdexcept>
    <string> <string_view> <unordered_map> <unordered_set> <vector>
    <atomic> <bit> <cassert> <charconv> <compare> <concepts> <cstddef> <cstdint> <cstring>
    <deque> <exception> <initializer_list> <iterator> <limits> <memory> <mutex> <new> <ranges>
    <sstream> <system_error> <thread> <tuple> <type_traits> <utility>)

  # The files the build compiles without optimising, the day registry and
  # each day's test data, get one of their own, as a header precompiled
  # for the days would not serve them: what they include in common.
  set(own_file ${CMAKE_BINARY_DIR}/generated/day_headers/unoptimised_headers.cpp)
  set(precompiled "the precompiled header of the unoptimised files")
  configure_file(${TARNWICK_DAYS_ROOT}/cmake/templates/precompiled_header_source.cpp.in ${own_file} @ONLY)
  add_library(tarnwick_unoptimised_headers OBJECT EXCLUDE_FROM_ALL ${own_file})
  target_include_directories(tarnwick_unoptimised_headers PRIVATE ${TARNWICK_DAYS_ROOT})
  target_compile_options(tarnwick_unoptimised_headers PRIVATE -O0)
  target_precompile_headers(tarnwick_unoptimised_headers PRIVATE
    <array> <optional> <span> <string> <string_view> <utility> <vector>
    ${TARNWICK_DAYS_ROOT}/day.hpp ${TARNWICK_DAYS_ROOT}/runner/from_puzzle.hpp)
endif()
