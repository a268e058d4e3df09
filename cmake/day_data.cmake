# A day's data files, NAME/*.txt (its puzzle input, its worked examples),
# built into the program byte for byte, and those of the folder that
# TARNWICK_INPUTS names, DIR/NAME/*.txt, as if they stood in NAME/. For
# each file the build writes the constant NAME::STEM, a std::string_view of
# the file's bytes:
#
#   NAME/data_files.hpp  declares the constants; it changes only when the
#                        set of files does, which the next build notices;
#   NAME/data_files.cpp  places the bytes with the assembler's .incbin, so
#                        that even a large file costs no compile time, and
#                        defines each constant, constant-initialized from
#                        the bytes and the file's size written as a number,
#                        so that no code runs for them before main. A build
#                        step writes it (cmake/write_day_data.cmake), so
#                        that an edit of a file re-runs no cmake and
#                        recompiles none of the day's code.
#
# Both come from templates, cmake/templates/data_file*.in and
# data_files.*.in. NAME::input is declared whether or not its file is
# there: a day without it builds, empty, and a day that needs it has no
# solution in the program (cmake/days.cmake). NAME::example, and example1
# to example9, are declared whether or not their files are there: a day
# that uses one whose file is missing fails to build, naming the file.
#
# Defines, for cmake/add_day.cmake:
#   TARNWICK_DATA_DIR          where the generated files go;
#   tarnwick_find_day_data()   a day's data files, and whether its input
#                              is one;
#   tarnwick_add_day_data()    adds them to the day's library.

include(${CMAKE_CURRENT_LIST_DIR}/templates.cmake)

set(TARNWICK_DATA_DIR ${CMAKE_BINARY_DIR}/generated/data)

# Names that a stem cannot take, as scaffold/names/ lists them: the C++
# keywords and alternative tokens; the names that the standard headers
# declare at global scope or define as macros, which a constant of the
# day's namespace would hide from the day's code or be rewritten by; and
# std, which the day's own code must still reach.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../scaffold/names/keywords.txt tarnwick_reserved_stems REGEX "^[^#]")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../scaffold/names/standard.txt tarnwick_standard_names REGEX "^[^#]")
list(APPEND tarnwick_reserved_stems ${tarnwick_standard_names} std)

# Sets `files_var` to the data files of day `day`, in `folder`/`day`/ and,
# where `with_inputs` is on (a day of days.txt), in the inputs folder,
# sorted by name; and `has_input_var` to whether one is input.txt.
function(tarnwick_find_day_data day folder with_inputs files_var has_input_var)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/${day}/*.txt)
  if(TARNWICK_INPUTS_DIR AND with_inputs)
    file(GLOB elsewhere CONFIGURE_DEPENDS ${TARNWICK_INPUTS_DIR}/${day}/*.txt)
    foreach(file IN LISTS elsewhere)
      get_filename_component(file_name ${file} NAME)
      if(EXISTS ${folder}/${day}/${file_name})
        message(FATAL_ERROR "${day}/${file_name} is both ${folder}/${day}/${file_name} and ${file}: keep one of them")
      endif()
    endforeach()
    list(APPEND files ${elsewhere})
  endif()
  set(by_name "")
  foreach(file IN LISTS files)
    get_filename_component(stem ${file} NAME_WE)
    get_filename_component(file_name ${file} NAME)
    if(NOT stem MATCHES "^[A-Za-z_][A-Za-z0-9_]*$" OR NOT file_name STREQUAL "${stem}.txt")
      message(FATAL_ERROR "${day}/${file_name}: \"${stem}\" is not a C++ name, so the file cannot be ${day}::${stem}: rename it to letters, digits and _, not starting with a digit")
    endif()
    if(stem IN_LIST tarnwick_reserved_stems)
      message(FATAL_ERROR "${day}/${file_name}: \"${stem}\" is a C++ keyword, std or a name that the standard headers take, so the file cannot be ${day}::${stem}: rename it")
    endif()
    list(APPEND by_name "${stem}|${file}")
  endforeach()
  list(SORT by_name)
  set(sorted "")
  set(has_input OFF)
  foreach(entry IN LISTS by_name)
    string(REGEX REPLACE "^[^|]*\\|" "" file "${entry}")
    list(APPEND sorted ${file})
    if(entry MATCHES "^input\\|")
      set(has_input ON)
    endif()
  endforeach()
  set(${files_var} "${sorted}" PARENT_SCOPE)
  set(${has_input_var} ${has_input} PARENT_SCOPE)
endfunction()

# What writes a day's data_files.cpp when it is built, and the templates
# it reads.
set(tarnwick_data_writer ${CMAKE_CURRENT_LIST_DIR}/write_day_data.cmake
    ${CMAKE_CURRENT_LIST_DIR}/templates.cmake ${TARNWICK_TEMPLATES}/data_files.cpp.in
    ${TARNWICK_TEMPLATES}/data_file_placement.inc.in ${TARNWICK_TEMPLATES}/data_file_definition.inc.in
    ${TARNWICK_TEMPLATES}/empty_data_file_definition.inc.in ${TARNWICK_TEMPLATES}/input_definition_missing.inc.in)

# Adds the data files `files` of day `day`, as tarnwick_find_day_data
# found them, to its library.
function(tarnwick_add_day_data day files)
  set(out ${TARNWICK_DATA_DIR}/${day})
  set(data_declarations "")
  set(stems "")
  foreach(file IN LISTS files)
    get_filename_component(stem ${file} NAME_WE)
    list(APPEND stems ${stem})
    tarnwick_fill_template(declaration data_file_declaration.inc.in)
    string(APPEND data_declarations "${declaration}")
  endforeach()
  if(NOT input IN_LIST stems)
    tarnwick_fill_template(declaration input_declaration_missing.inc.in)
    string(APPEND data_declarations "${declaration}")
  endif()
  # The examples a day is likeliest to use whose files are not there, each
  # a stand-in that fails the build where it is used, naming its file: as
  # a text it is an error (a static_assert), and any use of it a warning
  # (deprecated), which a library's own deprecations stay too. They
  # are reached through a using-directive, so that a name of the day's own
  # hides a stand-in rather than clashing with it.
  set(data_missing "")
  foreach(example IN ITEMS example example1 example2 example3 example4 example5 example6 example7 example8 example9)
    if(NOT example IN_LIST stems)
      set(why "${day}/${example}.txt is not there: add the file, for ${day}::${example} holds its bytes")
      tarnwick_fill_template(stand_in missing_example.inc.in)
      string(APPEND data_missing "${stand_in}")
    endif()
  endforeach()
  set(data_missing_examples "")
  if(data_missing)
    tarnwick_fill_template(data_missing_examples missing_examples.inc.in)
  endif()
  tarnwick_fill_template(header data_files.hpp.in)
  tarnwick_write_if_changed(${out}/data_files.hpp "${header}")

  # The bytes and the sizes are the files' own, read when the day is
  # built: a build step writes them.
  set(list_file ${out}/data_files.list)
  list(JOIN files "\n" file_lines)
  if(files)
    string(APPEND file_lines "\n")
  endif()
  tarnwick_write_if_changed(${list_file} "${file_lines}")
  set(data ${out}/data_files.cpp)
  add_custom_command(
    OUTPUT ${out}/data_files.stamp
    BYPRODUCTS ${data}
    COMMAND ${CMAKE_COMMAND} -DDAY=${day} -DLIST=${list_file} -DOUTPUT=${data}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_day_data.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${out}/data_files.stamp
    DEPENDS ${files} ${list_file} ${tarnwick_data_writer}
    COMMENT "Writing the data files of day ${day}"
    VERBATIM)
  target_sources(day_${day} PRIVATE ${data} ${out}/data_files.stamp)
  # The object holds the files' bytes: it is remade when one changes. It
  # includes one small header, which the days' precompiled one would only
  # make slower to compile, and tie to every edit of shared/.
  set_source_files_properties(${data} PROPERTIES OBJECT_DEPENDS "${files}" SKIP_PRECOMPILE_HEADERS ON)
  target_include_directories(day_${day} PUBLIC ${TARNWICK_DATA_DIR})
endfunction()
