# The precompiled header of the template's own test programs (tests/):
# GoogleTest's and the standard headers they use most, compiled once for
# them all, without optimising, as they are.
#
# Defines, for tests/, where TARNWICK_PCH is on and GoogleTest is there:
#   tarnwick_test_headers  a target whose precompiled header each test
#                          program reuses.
#
# Included before the build's other targets: Ninja starts the steps that
# are ready in the order its build file lists them, and each test program
# waits for this one.

if(TARNWICK_PCH AND TARNWICK_TESTS)
  set(own_file ${CMAKE_BINARY_DIR}/generated/test_headers/test_headers.cpp)
  set(generator cmake/test_headers.cmake)
  set(precompiled "the tests' precompiled header")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/templates/precompiled_header_source.cpp.in ${own_file} @ONLY)
  add_library(tarnwick_test_headers OBJECT EXCLUDE_FROM_ALL ${own_file})
  target_link_libraries(tarnwick_test_headers PRIVATE GTest::gtest)
  target_compile_options(tarnwick_test_headers PRIVATE -O0 -U_FORTIFY_SOURCE)
  target_precompile_headers(tarnwick_test_headers PRIVATE
    <gtest/gtest.h> <algorithm> <array> <functional> <map> <optional> <set> <stdexcept> <string>
    <string_view> <unordered_map> <unordered_set> <utility> <vector>)
endif()
