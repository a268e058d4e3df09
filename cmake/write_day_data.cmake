# Writes data_files.cpp of one day, from cmake/templates/data_files.cpp.in:
# its data files' bytes, placed by the assembler's .incbin, and the
# constant of each, constant-initialized from those bytes and the file's
# size as it is now. The build runs it whenever a data file of the day
# changes (cmake/day_data.cmake), so that an edit of a file re-runs no
# cmake and recompiles none of the day's code: only this file, whatever
# the edit did to the file's size.
#
# Usage: cmake -DDAY=NAME -DLIST=FILE -DOUTPUT=FILE -P write_day_data.cmake
#   LIST: the day's data files, one path a line

include(${CMAKE_CURRENT_LIST_DIR}/templates.cmake)

# A text as a C string literal's contents.
function(c_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Read whole, not by file(STRINGS), which splits at bytes beyond ASCII.
file(READ ${LIST} listed)
string(REGEX REPLACE "\n$" "" listed "${listed}")
set(files "")
if(NOT listed STREQUAL "")
  string(REPLACE "\n" ";" files "${listed}")
endif()

set(day ${DAY})
set(has_input OFF)
set(data_placements "")
set(data_definitions "")
foreach(file IN LISTS files)
  get_filename_component(stem ${file} NAME_WE)
  if(stem STREQUAL "input")
    set(has_input ON)
  endif()
  file(SIZE ${file} size)
  math(EXPR stored "${size} + 1")
  set(symbol tarnwick_day_${DAY}_${stem})
  c_string(incbin_path "${file}")  # for the assembler's string
  c_string(incbin_path "${incbin_path}")  # inside the C++ string
  tarnwick_fill_template(placement data_file_placement.inc.in)
  string(APPEND data_placements "${placement}")
  if(size EQUAL 0)
    tarnwick_fill_template(definition empty_data_file_definition.inc.in)
  else()
    tarnwick_fill_template(definition data_file_definition.inc.in)
  endif()
  string(APPEND data_definitions "${definition}")
endforeach()
if(NOT has_input)
  tarnwick_fill_template(definition input_definition_missing.inc.in)
  string(APPEND data_definitions "${definition}")
endif()

tarnwick_fill_template(content data_files.cpp.in)
tarnwick_write_if_changed(${OUTPUT} "${content}")
