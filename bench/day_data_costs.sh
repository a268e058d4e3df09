#!/usr/bin/env bash
# What a day's data files cost, in a throw-away clone with 25 days: the
# start-up counts of `tarnwick --one` with every day using an empty input
# and then a 1 MiB one (instructions, system calls, peak memory, the
# constructors run before main); the time of a clean build of the program
# without and with a 10 MiB input; and that a 64 MiB input builds.
#
# Usage: bench/day_data_costs.sh [jobs]
set -euo pipefail
jobs=${1:-$(nproc)}
source_tree=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q "$source_tree" "$scratch/tarnwick"
cd "$scratch/tarnwick"

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected/ { print $4 }'
}
syscalls() { strace -f -qq -o "$scratch/trace" "$@" >/dev/null; grep -c . "$scratch/trace"; }
# The least of five runs: the first run after a build may still be reading
# the new program into the page cache.
peak_kib() {
  for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; done | sort -n | head -n 1
}
init_array() {
  local size
  size=$(readelf -S --wide "$1" | sed -n 's/.*\.init_array  *INIT_ARRAY  *[0-9a-f]*  *[0-9a-f]*  *\([0-9a-f]*\) .*/\1/p')
  echo $((16#${size:-0}))
}
# Measured on a copy: how the linker wrote the program into the page cache
# changes how much of it the kernel maps at once, by up to 100 KiB.
report() {
  local program=$scratch/measured
  cp build/tarnwick "$program"
  echo "$1: instructions $(instructions "$program" --one), system calls $(syscalls "$program" --one)," \
    "peak $(peak_kib "$program" --one) KiB, .init_array $(init_array "$program") bytes," \
    "program $(wc -c <"$program") bytes"
}
build_seconds() {
  rm -rf build
  cmake -B build >/dev/null
  local start end
  start=$(date +%s.%N)
  cmake --build build -j "$jobs" --target tarnwick >/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }'
}

# Each day's answer reads every byte of its input, so that the bytes are
# linked into the program.
days=()
for n in $(seq 1 25); do
  day=day$n
  days+=("$day")
  tools/new-day "$day" >/dev/null
  sed -i 's/return "Not solved yet";/return std::to_string(std::count(puzzle.begin(), puzzle.end(), 0));/' "$day/main.cpp"
  sed -i 's/#include "'"$day"'\/main.hpp"/&\n#include <algorithm>/' "$day/main.cpp"
done
cmake -B build >/dev/null
cmake --build build -j "$jobs" --target tarnwick >/dev/null
report "25 days, empty inputs"
for day in "${days[@]}"; do head -c 1048576 /dev/urandom >"$day/input.txt"; done
cmake --build build -j "$jobs" --target tarnwick >/dev/null
report "25 days, 1 MiB inputs"

for day in "${days[@]}"; do : >"$day/input.txt"; done
echo "clean build of tarnwick, 25 empty inputs: $(build_seconds) s"
head -c $((10 << 20)) /dev/urandom >day1/input.txt
echo "clean build of tarnwick, one 10 MiB input: $(build_seconds) s"
head -c $((64 << 20)) /dev/urandom >day1/input.txt
echo "clean build of tarnwick, one 64 MiB input: $(build_seconds) s"
[ "$(build/tarnwick --day1 | sed -n 2p)" -ge 0 ] || { echo "--day1 is wrong" >&2; exit 1; }
echo "the 64 MiB input builds: program $(wc -c <build/tarnwick) bytes"
