# The rehearsal's cases (.ci/rehearse-new-day) as tests, one a case,
# labelled rehearsal: a developer runs the one that covers a change, e.g.
#   cmake -B build -DTARNWICK_REHEARSAL=ON && ctest --test-dir build -L rehearsal -R new-day
# Each builds its own fixture from a clone of the committed tree, so it
# rehearses what is committed, not what is being edited.
set(rehearse_new_day "${CMAKE_CURRENT_LIST_DIR}/rehearse-new-day")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${rehearse_new_day}")
execute_process(COMMAND "${rehearse_new_day}" --list
  OUTPUT_VARIABLE rehearsal_cases RESULT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR ".ci/rehearse-new-day --list failed: ${listed}")
endif()
string(REPLACE "\n" ";" rehearsal_cases "${rehearsal_cases}")
foreach(rehearsal_case IN LISTS rehearsal_cases)
  add_test(NAME "rehearsal.${rehearsal_case}" COMMAND "${rehearse_new_day}" "${rehearsal_case}")
  set_tests_properties("rehearsal.${rehearsal_case}" PROPERTIES LABELS rehearsal TIMEOUT 900)
endforeach()
