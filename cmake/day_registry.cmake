# The day registry: a constant of each day's type, in the order of days.txt,
# and the days whose input is not in this build, for tools/solve, written
# from cmake/templates/day_registry.cpp.in and a row of
# day_registry_entry*.inc.in and day_includes*.inc.in for each day. Each day
# gets a registry of its own too, of that day alone, for its runner
# (solve_NAME, tools/solve's program), which then needs no other day's
# code: a day that does not compile stops no other day's runner.
#
# Defines, for cmake/add_day.cmake and cmake/days.cmake:
#   tarnwick_write_day_registry()  writes the registry of some days, as their
#                               libraries' properties describe them.

include(${CMAKE_CURRENT_LIST_DIR}/templates.cmake)

# Writes to `file` the day registry of the days named after it, each one
# added by tarnwick_add_day().
function(tarnwick_write_day_registry file)
  set(registry_includes "")
  set(registry_entries "")
  set(registry_without_input_entries "")
  set(registry_count 0)
  set(registry_without_input_count 0)
  foreach(day IN LISTS ARGN)
    get_target_property(day_type day_${day} TARNWICK_DAY_TYPE)
    get_target_property(day_line day_${day} TARNWICK_DAY_LINE)
    get_target_property(without_input day_${day} TARNWICK_WITHOUT_INPUT)
    if(day_type)
      tarnwick_fill_template(includes day_includes.inc.in)
      tarnwick_fill_template(entry day_registry_entry.inc.in)
    else()
      tarnwick_fill_template(includes day_includes_from_puzzle.inc.in)
      tarnwick_fill_template(entry day_registry_entry_from_puzzle.inc.in)
    endif()
    string(APPEND registry_includes "${includes}")
    if(without_input)
      string(APPEND registry_without_input_entries "${entry}")
      math(EXPR registry_without_input_count "${registry_without_input_count} + 1")
    else()
      string(APPEND registry_entries "${entry}")
      math(EXPR registry_count "${registry_count} + 1")
    endif()
  endforeach()
  tarnwick_fill_template(content day_registry.cpp.in)
  tarnwick_write_if_changed(${file} "${content}")
endfunction()
