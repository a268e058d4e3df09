# What `cmake --install` puts where, and the packages CPack makes of it:
# the program, its man page and changelog (gzipped, as Debian keeps them),
# its copyright, its bash completion, and the notes that tell lintian
# which of its tags the program is meant to have.

include(GNUInstallDirs)

# The completion offers every day with a solution in this build and the
# flags of the usage text, each once.
set(completion_flags ${TARNWICK_OFFERED_FLAGS})
foreach(name IN LISTS TARNWICK_DAYS_WITH_SOLUTION)
  list(APPEND completion_flags --${name})
endforeach()
list(REMOVE_DUPLICATES completion_flags)
list(JOIN completion_flags " " TARNWICK_COMPLETION_FLAGS)
set(TARNWICK_COMPLETION ${CMAKE_BINARY_DIR}/generated/completion/tarnwick)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tarnwick-completion.bash.in ${TARNWICK_COMPLETION} @ONLY)

# -n leaves out the name and time, so that the same text gives the same file.
function(tarnwick_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND gzip -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
set(man_page ${CMAKE_BINARY_DIR}/generated/tarnwick.1.gz)
set(changelog ${CMAKE_BINARY_DIR}/generated/changelog.gz)
tarnwick_gzip(${CMAKE_SOURCE_DIR}/packaging/tarnwick.1 ${man_page})
tarnwick_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${changelog})
add_custom_target(man_page ALL DEPENDS ${man_page} ${changelog})

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tarnwick)
install(TARGETS tarnwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compilers' and the C library's version notes are of no use to anyone
# who runs the program.
install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tarnwick\" COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TARNWICK_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${changelog} DESTINATION ${doc_dir})
# What lintian is told about the tags that this link's program is meant
# to have.
if(TARNWICK_LINKED_STATICALLY)
  set(lintian_overrides lintian-overrides.static)
else()
  set(lintian_overrides lintian-overrides.dynamic)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${lintian_overrides}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarnwick)

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The tarnwick developers")
set(CPACK_PACKAGE_CONTACT "The tarnwick developers <tarnwick@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print the stored solution for one day of Tarnwick")
# CPack puts the summary first, as the Description's short line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The event Tarnwick sets a problem each day. Named the day as a flag
(tarnwick --one), this program prints a heading and that day's two stored
answers: the answer, and the answer to the day's follow-up. Any other input
gets a plain, exact answer: the usage text, a line saying the day has no
solution, or a line saying no day could be read from the flag. A day name
is shown quoted and escaped, so that every byte of it can be read back.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The packages, and CPack's own work, stay in the build, wherever cpack runs.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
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
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)
set(CPACK_TARNWICK_SOURCE_DIR ${CMAKE_SOURCE_DIR})
include(CPack)
