# What `cmake --install` puts where, and the packages CPack makes of it:
# the program, its man page (gzipped, as Debian keeps man pages) and its
# bash completion.

include(GNUInstallDirs)

# The completion offers every day with a solution and the flags of the
# usage text, each once.
set(completion_flags ${TARNWICK_OFFERED_FLAGS})
foreach(name IN LISTS TARNWICK_DAYS)
  list(APPEND completion_flags --${name})
endforeach()
list(REMOVE_DUPLICATES completion_flags)
list(JOIN completion_flags " " TARNWICK_COMPLETION_FLAGS)
set(TARNWICK_COMPLETION ${CMAKE_BINARY_DIR}/generated/completion/tarnwick)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tarnwick-completion.bash.in ${TARNWICK_COMPLETION} @ONLY)

# -n leaves out the name and time, so that the same page gives the same file.
set(man_page ${CMAKE_BINARY_DIR}/generated/tarnwick.1.gz)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/tarnwick.1 > ${man_page}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/tarnwick.1
  VERBATIM)
add_custom_target(man_page ALL DEPENDS ${man_page})

install(TARGETS tarnwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TARNWICK_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The tarnwick developers")
set(CPACK_PACKAGE_CONTACT "The tarnwick developers <tarnwick@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print the stored solution for one day of Tarnwick")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# A static program depends on nothing; a dynamic one on what
# dpkg-shlibdeps finds it linked against.
if(NOT TARNWICK_LINKED_STATICALLY)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
