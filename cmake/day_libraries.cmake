# The libraries of Debian's that a day uses, named in the day's own
# NAME/day.cmake, which cmake/add_day.cmake reads inside tarnwick_add_day():
# there the variable TARNWICK_DAY is the day being added, set by that
# function in its own scope, so that a day's file names only the
# libraries and cannot link them into another day.
#
# Defines, for a day's day.cmake and the link of the program:
#   tarnwick_day_uses()       a library that the day, its tests and the
#                             program link;
#   TARNWICK_SHARED_ONLY      a global property: the days' libraries that
#                             ship only shared objects, which a static
#                             program cannot link (the program is then
#                             linked dynamically); and
#   TARNWICK_STATIC_PROGRAM   the target property that a program linked
#                             statically sets, which links the days'
#                             libraries' archives.

# What a day's NAME/day.cmake may say, a line for each library of Debian's
# that the day uses, which the day, its tests and the program then link:
#   tarnwick_day_uses(Eigen3 Eigen3::Eigen)       a CMake package: PACKAGE TARGET...
#   tarnwick_day_uses(OpenSSL OpenSSL::Crypto)
#   tarnwick_day_uses(PKG z3)                     pkg-config modules: PKG MODULE...
# A static program links each library's .a, where the package's targets
# name the .so beside it; a library with no .a (z3) makes the program
# linked dynamically (TARNWICK_SHARED_ONLY, read where it is linked).
function(tarnwick_day_uses package)
  if(NOT TARNWICK_DAY)
    message(FATAL_ERROR "tarnwick_day_uses(${package} ${ARGN}) is for a day's NAME/day.cmake, which the build reads as it adds the day")
  endif()
  if(package STREQUAL "PKG")
    find_package(PkgConfig REQUIRED)
    foreach(module IN LISTS ARGN)
      string(MAKE_C_IDENTIFIER "tarnwick_pkg_${module}" prefix)
      pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET GLOBAL ${module})
      # Linked statically, a module's libraries are what `pkg-config
      # --static` names, each found as its .a.
      set(static "")
      foreach(library IN LISTS ${prefix}_STATIC_LIBRARIES)
        find_library(${prefix}_${library}_archive NAMES lib${library}.a
                     HINTS ${${prefix}_STATIC_LIBRARY_DIRS} NO_CACHE)
        if(${prefix}_${library}_archive)
          list(APPEND static ${${prefix}_${library}_archive})
        else()
          set_property(GLOBAL APPEND PROPERTY TARNWICK_SHARED_ONLY "${module} (no lib${library}.a)")
        endif()
      endforeach()
      tarnwick_link_day_library(PkgConfig::${prefix} "${static}")
    endforeach()
    return()
  endif()
  find_package(${package} REQUIRED)
  foreach(target IN LISTS ARGN)
    set(static "")
    set(shared_only "")
    set_property(GLOBAL PROPERTY TARNWICK_WALKED_TARGETS "")
    tarnwick_static_libraries(${target} static shared_only)
    # Each library before what it links, as a static link reads them.
    list(REVERSE static)
    foreach(library IN LISTS shared_only)
      set_property(GLOBAL APPEND PROPERTY TARNWICK_SHARED_ONLY "${target} (${library})")
    endforeach()
    tarnwick_link_day_library(${target} "${static}")
  endforeach()
endfunction()

# The day links `target`, and a program linked statically (one whose
# TARNWICK_STATIC_PROGRAM is on) links the archives `static` in its place.
function(tarnwick_link_day_library target static)
  if(static)
    # Two conditions, not one $<IF>: a link flag may hold commas.
    set(static_program "$<BOOL:$<TARGET_PROPERTY:TARNWICK_STATIC_PROGRAM>>")
    target_link_libraries(day_${TARNWICK_DAY} PUBLIC
      "$<${static_program}:${static}>" "$<$<NOT:${static_program}>:${target}>")
  else()
    target_link_libraries(day_${TARNWICK_DAY} PUBLIC ${target})
  endif()
endfunction()

# What a static link of `item` takes, appended to the list `static_var`,
# each library after what it links (the reverse of the order a link
# needs): its archives, each .so that a target names replaced by the .a
# beside it, and what it links in turn; a .so with no .a beside it goes to
# `shared_var`. A target met again is not walked again (abseil's targets
# share most of what they link). An imported target with no file of its
# own and nothing to link (Threads::Threads, a header-only one) is linked
# as it is.
function(tarnwick_static_libraries item static_var shared_var)
  set(static ${${static_var}})
  set(shared ${${shared_var}})
  if(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
    set(item ${CMAKE_MATCH_1})
  endif()
  get_property(walked GLOBAL PROPERTY TARNWICK_WALKED_TARGETS)
  if(TARGET ${item} AND item IN_LIST walked)
    return()
  elseif(TARGET ${item})
    set_property(GLOBAL APPEND PROPERTY TARNWICK_WALKED_TARGETS ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    get_target_property(type ${item} TYPE)
    set(location "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(location ${item} IMPORTED_LOCATION)
      if(NOT location)
        get_target_property(configurations ${item} IMPORTED_CONFIGURATIONS)
        foreach(configuration IN LISTS configurations)
          get_target_property(location ${item} IMPORTED_LOCATION_${configuration})
          if(location)
            break()
          endif()
        endforeach()
      endif()
    endif()
    get_target_property(linked ${item} INTERFACE_LINK_LIBRARIES)
    if(NOT location AND (NOT type STREQUAL "INTERFACE_LIBRARY" OR NOT linked))
      # Linked as it is, with its usage: nothing of it is a file to swap.
      list(APPEND static ${item})
    else()
      if(linked)
        # Last first, so that the list, once reversed, keeps their order.
        list(REVERSE linked)
        foreach(next IN LISTS linked)
          tarnwick_static_libraries(${next} static shared)
        endforeach()
      endif()
      if(location)
        tarnwick_archive_of(${location} archive)
        if(archive)
          list(APPEND static ${archive})
        else()
          list(APPEND shared ${location})
        endif()
      endif()
    endif()
  elseif(item MATCHES "\\.so(\\.[0-9.]+)?$")
    tarnwick_archive_of(${item} archive)
    if(archive)
      list(APPEND static ${archive})
    else()
      list(APPEND shared ${item})
    endif()
  else()
    list(APPEND static ${item})
  endif()
  set(${static_var} ${static} PARENT_SCOPE)
  set(${shared_var} ${shared} PARENT_SCOPE)
endfunction()

# The archive of the library `file`: the file itself where it is one, the
# .a beside its .so, or nothing.
function(tarnwick_archive_of file result)
  set(${result} "" PARENT_SCOPE)
  if(file MATCHES "\\.a$")
    set(${result} ${file} PARENT_SCOPE)
  elseif(file MATCHES "^(.*)\\.so(\\.[0-9.]+)?$")
    # The match is read after this line: a condition's ${} is expanded first.
    set(archive "${CMAKE_MATCH_1}.a")
    if(EXISTS "${archive}")
      set(${result} "${archive}" PARENT_SCOPE)
    endif()
  endif()
endfunction()
