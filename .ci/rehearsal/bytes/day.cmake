# Where the day's input is, for its data test to read it as a file too.
target_compile_definitions(day_bytes PUBLIC BYTES_INPUT="${CMAKE_CURRENT_LIST_DIR}/input.txt")
