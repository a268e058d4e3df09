# The list of days, days.txt: the days the program has, in its order, each
# name checked by tools/check-day-name, which tools/new-day asks too.
#
# Defines, for cmake/days.cmake:
#   TARNWICK_DAY_LIST   the file days.txt;
#   TARNWICK_DAYS       the names, in the order of days.txt;
#   TARNWICK_DAY_LINES  the line of days.txt of each, in the same order.
# A change to days.txt, or to the scripts that read it, configures again.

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
set(TARNWICK_DAY_LINES)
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
  list(APPEND TARNWICK_DAY_LINES ${line_number})
endforeach()

# Whether each name can be a day is tools/check-day-name's to say: of all
# the names at once, and only where it refuses one, of each in turn, so
# that the error names the line.
if(TARNWICK_DAYS)
  execute_process(
    COMMAND bash ${TARNWICK_DAYS_ROOT}/tools/check-day-name ${TARNWICK_DAYS}
    RESULT_VARIABLE refused
    ERROR_VARIABLE reason
    ERROR_STRIP_TRAILING_WHITESPACE)
  if(refused)
    foreach(name line_number IN ZIP_LISTS TARNWICK_DAYS TARNWICK_DAY_LINES)
      execute_process(
        COMMAND bash ${TARNWICK_DAYS_ROOT}/tools/check-day-name ${name}
        RESULT_VARIABLE refused
        ERROR_VARIABLE reason
        ERROR_STRIP_TRAILING_WHITESPACE)
      if(refused)
        message(FATAL_ERROR "days.txt:${line_number}: ${reason}")
      endif()
    endforeach()
    message(FATAL_ERROR "days.txt: ${reason}")
  endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${TARNWICK_DAYS_ROOT}/tools/check-day-name ${TARNWICK_DAYS_ROOT}/scaffold/names/project.txt
  ${TARNWICK_DAYS_ROOT}/scaffold/names/keywords.txt ${TARNWICK_DAYS_ROOT}/scaffold/names/standard.txt)
