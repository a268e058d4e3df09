# Each day's test program, day_NAME_tests: the day tests that every day
# gets, built once (the day harness, tests/day_harness.cpp), the day's own
# NAME/main_test.cpp (its examples and accepted answers, as data), any
# other NAME/*_test.cpp of its own, and a small file written from
# cmake/templates/day_tests.hpp.in and day_under_test*.cpp.in that hands
# that data to the harness. Its tests are named by the day: `ctest -R
# NAME` runs them alone. The programs go in build/tests/, beside the
# other tests'.
#
# Defines, for cmake/add_day.cmake:
#   tarnwick_add_day_tests()  a day's test program and its tests.

include(${CMAKE_CURRENT_LIST_DIR}/templates.cmake)
include(GoogleTest)

# The test program of day `day`, which tarnwick_add_day() has added.
function(tarnwick_add_day_tests day)
  get_target_property(folder day_${day} TARNWICK_DAY_FOLDER)
  file(GLOB test_files CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  if(NOT test_files)
    return()
  endif()
  get_target_property(day_type day_${day} TARNWICK_DAY_TYPE)
  get_target_property(day_line day_${day} TARNWICK_DAY_LINE)
  get_target_property(without_input day_${day} TARNWICK_WITHOUT_INPUT)
  # Whether the day is one of days.txt, which the program knows.
  if(day_line)
    set(day_listed true)
  else()
    set(day_listed false)
  endif()
  set(day_missing_input "")
  if(without_input)
    set(day_missing_input "${day}/input.txt")
  endif()

  set(out ${CMAKE_BINARY_DIR}/generated/tests/${day})
  tarnwick_fill_template(content day_tests.hpp.in)
  tarnwick_write_if_changed(${out}/day_tests.hpp "${content}")
  if(day_type)
    tarnwick_fill_template(content day_under_test.cpp.in)
  else()
    tarnwick_fill_template(content day_under_test_from_puzzle.cpp.in)
  endif()
  tarnwick_write_if_changed(${out}/day_under_test.cpp "${content}")

  add_executable(day_${day}_tests ${test_files} ${out}/day_under_test.cpp)
  set_target_properties(day_${day}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Data, which optimising gains nothing: a day added costs less time.
  set_source_files_properties(${folder}/main_test.cpp ${out}/day_under_test.cpp
                              PROPERTIES COMPILE_OPTIONS -O0)
  # Those two are what the unoptimised files' precompiled header serves;
  # a test of the day's own is optimised, and goes without.
  if(TARNWICK_PCH)
    target_precompile_headers(day_${day}_tests REUSE_FROM tarnwick_unoptimised_headers)
    set(own_tests ${test_files})
    list(REMOVE_ITEM own_tests ${folder}/main_test.cpp)
    if(own_tests)
      set_source_files_properties(${own_tests} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
  target_include_directories(day_${day}_tests PRIVATE ${CMAKE_BINARY_DIR}/generated/tests)
  target_link_libraries(day_${day}_tests PRIVATE day_${day} day_harness GTest::gtest_main)
  # With gold where it links, as the program is (cmake/build_tools.cmake).
  target_link_options(day_${day}_tests PRIVATE ${TARNWICK_PROGRAM_LINKER})
  # The run of the day on its input that its tests share, kept beside the
  # program (tests/day_harness.cpp), goes with it when the build is cleaned.
  set_property(TARGET day_${day}_tests APPEND PROPERTY ADDITIONAL_CLEAN_FILES
               ${CMAKE_BINARY_DIR}/tests/day_${day}_tests.input-run)
  # Test programs are asked for their tests when the tests run, not when
  # they are built: a build never runs a test program.
  # ctest runs each test in a process of its own; what the day gave on
  # its input is shared between them (TARNWICK_SHARED_INPUT_RUN) for one
  # ctest run alone: it is forgotten first, so that each run asks the
  # day's parts afresh (a part that answers differently from run to run
  # still shows), however the tests are picked (`ctest -R NAME` brings
  # this one with them).
  add_test(NAME ${day}.AskedAfresh
           COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/tests/day_${day}_tests.input-run)
  set_tests_properties(${day}.AskedAfresh PROPERTIES FIXTURES_SETUP day_${day}_input_run)
  gtest_discover_tests(day_${day}_tests TEST_PREFIX "${day}." DISCOVERY_MODE PRE_TEST
                       PROPERTIES FIXTURES_REQUIRED day_${day}_input_run
                       ENVIRONMENT TARNWICK_SHARED_INPUT_RUN=1)
  add_dependencies(every_day day_${day}_tests)
endfunction()
