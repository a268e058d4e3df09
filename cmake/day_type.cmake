# How the day registry holds a day, told by the day's main.hpp: a day that
# declares a Day type of its own there, `class TYPE final : public Day` on
# one line, is that type; every other day is its two functions that work
# from a puzzle text, NAME::answerFor and NAME::followUpFor, given
# NAME::input. A declaration of a Day type that this cannot read (over two
# lines, or beside other bases) is refused here, naming the file, rather
# than taken for a day of two functions that then fails to compile in a
# generated file.
#
# Defines, for cmake/add_day.cmake:
#   tarnwick_read_day_type()  the Day type that a day's main.hpp declares.

# Sets `result` to the Day type that day `day`'s `header` declares, or to
# "" where it declares none. A change to the header configures again, so
# that a type declared or removed is seen at once.
function(tarnwick_read_day_type day header result)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  set(word "[A-Za-z_][A-Za-z0-9_]*")
  set(declaration "^[ \t]*(class|struct)[ \t]+(${word})[ \t]+(final[ \t]+)?:[ \t]*(public[ \t]+)?(::)?Day([ \t{]|$)")
  file(STRINGS ${header} declarations REGEX "${declaration}")
  list(LENGTH declarations count)
  if(count GREATER 1)
    message(FATAL_ERROR "${day}/main.hpp declares ${count} Day types: a day is one, or none and its two functions")
  endif()
  set(type "")
  if(count EQUAL 1)
    string(REGEX MATCH "${declaration}" matched "${declarations}")
    set(type ${CMAKE_MATCH_2})
  endif()

  # Any other class that names Day among its bases, its comments left out.
  file(READ ${header} text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  set(space "[ \t\r\n]")
  string(REGEX MATCHALL "(class|struct)${space}+${word}[^;{}()]*[:,]${space}*((public|protected|private)${space}+)?(::)?Day([^A-Za-z0-9_:]|$)"
         derived "${text}")
  foreach(found IN LISTS derived)
    string(REGEX MATCH "^(class|struct)${space}+(${word})" matched "${found}")
    if(NOT CMAKE_MATCH_2 STREQUAL type)
      message(FATAL_ERROR "${day}/main.hpp: the build cannot read the declaration of the Day type ${CMAKE_MATCH_2}: write it on one line, `class ${CMAKE_MATCH_2} final : public Day {`, with Day its one base, so that the day registry holds the day by it")
    endif()
  endforeach()
  set(${result} "${type}" PARENT_SCOPE)
endfunction()
