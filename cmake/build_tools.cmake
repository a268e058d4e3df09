# The archiver and the linker that the build makes its libraries and
# programs with, chosen for the time that an edit's build takes: a day's
# edit recompiles one file, then makes the day's archive anew and links
# tarnwick, the day's tests and days_bench again, and those steps come
# after the compile, one after the other.
#
# Defines, for the rest of the build:
#   TARNWICK_PROGRAM_LINKER  the link option that links with gold where the
#                            compiler can use it, for tarnwick, days_bench
#                            and the test programs (empty under the sanitizers, of
#                            whose symbols gold warns, and where there is
#                            no gold).
# It expects TARNWICK_SANITIZE and TARNWICK_FUZZ.

# GNU ar and ranlib open every plugin of the bfd-plugins folder to read
# each object, clang's LLVMgold among them where it is installed, which
# brings the whole of libLLVM in: 30 ms a run, where gcc-ar and gcc-ranlib
# name GCC's own plugin and open no other. An archive is also made in
# one step, the old one removed by the shell and the new one written with
# its index, where CMake would run cmake to remove it, then ar and ranlib.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_AR)
  set(CMAKE_CXX_CREATE_STATIC_LIBRARY "rm -f <TARGET>" "\"${CMAKE_CXX_COMPILER_AR}\" qcs <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

# Gold links tarnwick, static or not, in two thirds of the default
# linker's time, and days_bench in half of it.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold TARNWICK_GOLD_LINKS)
set(TARNWICK_PROGRAM_LINKER "")
if(TARNWICK_GOLD_LINKS AND NOT TARNWICK_SANITIZE AND NOT TARNWICK_FUZZ)
  set(TARNWICK_PROGRAM_LINKER -fuse-ld=gold)
endif()
