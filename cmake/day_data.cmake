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
# NAME::input is declared whether or not its file is there: a day without
# it builds, empty, and a day that needs it has no solution in the program
# (cmake/days.cmake). NAME::example, and example1 to example9, are declared
# whether or not their files are there: a day that uses one whose file is
# missing fails to build, naming the file.
#
# Defines, for cmake/days.cmake and tests/:
#   TARNWICK_DATA_DIR              where the generated files go;
#   tarnwick_write_if_changed()    writes a generated file only where its
#                                  content differs;
#   tarnwick_find_day_data()       sets day_data_files_NAME (the files, by
#                                  name) and day_has_input_NAME;
#   tarnwick_add_day_data()        adds them to the day's library.

set(TARNWICK_DATA_DIR ${CMAKE_BINARY_DIR}/generated/data)

# Names that a stem cannot take, as scaffold/names/ lists them: the C++
# keywords and alternative tokens; the names that the standard headers
# declare at global scope or define as macros, which a constant of the
# day's namespace would hide from the day's code or be rewritten by; and
# std, which the day's own code must still reach.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../scaffold/names/keywords.txt tarnwick_reserved_stems REGEX "^[^#]")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../scaffold/names/standard.txt tarnwick_standard_names REGEX "^[^#]")
list(APPEND tarnwick_reserved_stems ${tarnwick_standard_names} std)

# Writes `content` to `file` only where it differs, so that what includes
# the file is rebuilt only when it must be.
function(tarnwick_write_if_changed file content)
  file(WRITE ${file}.new "${content}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()

# Finds day `name`'s data files, in `folder`/`name`/ and, for a day of
# days.txt, in the inputs folder. Sets day_data_files_NAME to their paths,
# sorted by name, and day_has_input_NAME where one is input.txt.
function(tarnwick_find_day_data name folder)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/${name}/*.txt)
  if(TARNWICK_INPUTS_DIR AND NOT folder STREQUAL "${TARNWICK_DAYS_ROOT}/scaffold")
    file(GLOB elsewhere CONFIGURE_DEPENDS ${TARNWICK_INPUTS_DIR}/${name}/*.txt)
    foreach(file IN LISTS elsewhere)
      get_filename_component(file_name ${file} NAME)
      if(EXISTS ${folder}/${name}/${file_name})
        message(FATAL_ERROR "${name}/${file_name} is both ${folder}/${name}/${file_name} and ${file}: keep one of them")
      endif()
    endforeach()
    list(APPEND files ${elsewhere})
  endif()
  set(by_name "")
  foreach(file IN LISTS files)
    get_filename_component(stem ${file} NAME_WE)
    get_filename_component(file_name ${file} NAME)
    if(NOT stem MATCHES "^[A-Za-z_][A-Za-z0-9_]*$" OR NOT file_name STREQUAL "${stem}.txt")
      message(FATAL_ERROR "${name}/${file_name}: \"${stem}\" is not a C++ name, so the file cannot be ${name}::${stem}: rename it to letters, digits and _, not starting with a digit")
    endif()
    if(stem IN_LIST tarnwick_reserved_stems)
      message(FATAL_ERROR "${name}/${file_name}: \"${stem}\" is a C++ keyword, std or a name that the standard headers take, so the file cannot be ${name}::${stem}: rename it")
    endif()
    list(APPEND by_name "${stem}|${file}")
  endforeach()
  list(SORT by_name)
  set(sorted "")
  foreach(entry IN LISTS by_name)
    string(REGEX REPLACE "^[^|]*\\|" "" file "${entry}")
    list(APPEND sorted ${file})
    if(entry MATCHES "^input\\|")
      set(day_has_input_${name} ON PARENT_SCOPE)
    endif()
  endforeach()
  set(day_data_files_${name} "${sorted}" PARENT_SCOPE)
endfunction()

# Adds day `name`'s data files, as tarnwick_find_day_data found them, to
# its library.
function(tarnwick_add_day_data name)
  set(files ${day_data_files_${name}})
  set(out ${TARNWICK_DATA_DIR}/${name})
  set(declarations "")
  set(stems "")
  foreach(file IN LISTS files)
    get_filename_component(stem ${file} NAME_WE)
    list(APPEND stems ${stem})
    string(APPEND declarations "// ${name}/${stem}.txt\nextern const std::string_view ${stem};\n")
  endforeach()

  if(NOT input IN_LIST stems)
    string(APPEND declarations "// ${name}/input.txt, not in this build: empty.\nextern const std::string_view input;\n")
  endif()
  # The examples a day is likeliest to use whose files are not there, each
  # a stand-in that fails the build where it is used, naming its file: as
  # a text it is an error (a static_assert), and any use of it a warning
  # (deprecated), which a library's own deprecations stay too. They
  # are reached through a using-directive, so that a name of the day's own
  # hides a stand-in rather than clashing with it.
  set(missing "")
  foreach(example IN ITEMS example example1 example2 example3 example4 example5 example6 example7 example8 example9)
    if(NOT example IN_LIST stems)
      set(why "${name}/${example}.txt is not there: add the file, for ${name}::${example} holds its bytes")
      string(APPEND missing "struct missing_${example} {
    template <typename Text>
    operator Text() const {
        static_assert(sizeof(Text) == 0, \"${why}\");
        return Text{};
    }
};
[[deprecated(\"${why}\")]] inline constexpr missing_${example} ${example}{};
")
    endif()
  endforeach()
  if(missing)
    set(missing "// The examples that are not there: using one fails to build, naming its file.
namespace tarnwick_missing_data::${name} {
${missing}}  // namespace tarnwick_missing_data::${name}
namespace ${name} {
using namespace tarnwick_missing_data::${name};
}  // namespace ${name}
")
  endif()

  tarnwick_write_if_changed(${out}/data_files.hpp "// Generated by cmake/day_data.cmake from the .txt files of day ${name}.
// Do not edit: edit those files, or add or remove one.
#pragma once

#include <string_view>

// Each constant is the bytes of its file, as the program holds them.
namespace ${name} {

${declarations}
}  // namespace ${name}

${missing}")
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
    COMMAND ${CMAKE_COMMAND} -DDAY=${name} -DLIST=${list_file} -DOUTPUT=${data}
            -P ${TARNWICK_DAYS_ROOT}/cmake/write_day_data.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${out}/data_files.stamp
    DEPENDS ${files} ${list_file} ${TARNWICK_DAYS_ROOT}/cmake/write_day_data.cmake
    COMMENT "Writing the data files of day ${name}"
    VERBATIM)
  target_sources(day_${name} PRIVATE ${data} ${out}/data_files.stamp)
  # The object holds the files' bytes: it is remade when one changes. It
  # includes one small header, which the days' precompiled one would only
  # make slower to compile, and tie to every edit of shared/.
  set_source_files_properties(${data} PROPERTIES OBJECT_DEPENDS "${files}" SKIP_PRECOMPILE_HEADERS ON)
  target_include_directories(day_${name} PUBLIC ${TARNWICK_DATA_DIR})
endfunction()
