# The C++ that the build writes comes from templates, cmake/templates/ and
# tests/*.in: a whole file is NAME.cpp.in or NAME.hpp.in, which clang-format
# reads as C++ (.ci/run checks them); a piece of one, a row of a table or an
# include line that a template holds one of per day or per file, is
# NAME.inc.in. In a template:
#   @NAME@                      is the caller's variable NAME;
#   a line `// @NAME@`          is the text of NAME, a block of lines, in
#                               its place, so that the template stays C++;
#   `// clang-format off`, `on` lines are left out of what is written:
#                               they keep clang-format from lines that
#                               hold a placeholder outside a string.
#
# Defines, for the rest of the build and cmake/write_day_data.cmake:
#   TARNWICK_TEMPLATES           the folder cmake/templates/;
#   tarnwick_fill_template()     a template's text, filled in;
#   tarnwick_write_if_changed()  writes a generated file only where its
#                                content differs.

set(TARNWICK_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/templates)

# Sets `result` to the template `template` (a path, or a file of
# cmake/templates/) filled in from the caller's variables.
function(tarnwick_fill_template result template)
  if(NOT IS_ABSOLUTE "${template}")
    set(template ${TARNWICK_TEMPLATES}/${template})
  endif()
  file(READ ${template} tarnwick_template_text)
  string(REGEX REPLACE "[ \t]*// clang-format (off|on)\n" "" tarnwick_template_text "${tarnwick_template_text}")
  string(REGEX REPLACE "(^|\n)[ \t]*// (@[A-Za-z_0-9]+@)\n" "\\1\\2" tarnwick_template_text "${tarnwick_template_text}")
  string(CONFIGURE "${tarnwick_template_text}" tarnwick_template_text @ONLY)
  set(${result} "${tarnwick_template_text}" PARENT_SCOPE)
endfunction()

# Writes `content` to `file` only where it differs, so that what includes
# the file is rebuilt only when it must be.
function(tarnwick_write_if_changed file content)
  file(WRITE ${file}.new "${content}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()
