#!/usr/bin/env bash
# What a day's library that ships only shared objects (z3) costs the
# program at start-up: such a library makes `tarnwick` linked dynamically.
# In a throw-away clone, `tarnwick --one` linked statically, with the
# tree's days, against the same program once a day using z3 by its
# pkg-config module is added: user-space instructions (callgrind), and the wall time
# of a run, the least of five rounds of 200 runs each, interleaved.
#
# Usage: bench/shared_only_startup.sh [jobs]   (needs libz3-dev, valgrind)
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
# Microseconds a run, over 200 runs.
run_time() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq 200); do "$1" --one >/dev/null; done
  end=$(date +%s%N)
  echo $(((end - start) / 200000))
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

cmake -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs" --target tarnwick >/dev/null
cp build/tarnwick "$scratch/static"

tools/new-day solver >/dev/null
echo 'tarnwick_day_uses(PKG z3)' >solver/day.cmake
cat >solver/main.cpp <<'DAY'
#include "solver/main.hpp"

#include <z3.h>

#include <string>

namespace solver {

std::string answerFor(std::string_view /*puzzle*/) {
    return Z3_get_full_version();
}

std::string followUpFor(std::string_view puzzle) {
    return std::to_string(puzzle.size());
}

}  // namespace solver
DAY
echo x >solver/input.txt
cmake --build build -j "$jobs" --target tarnwick >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; exit 1; }
cp build/tarnwick "$scratch/dynamic"
if readelf -l "$scratch/static" | grep -q INTERP || ! readelf -d "$scratch/dynamic" | grep -q 'libz3\.so'; then
  echo "shared_only_startup: not one program static and one linked to libz3.so" >&2
  exit 1
fi

static_ins=$(instructions "$scratch/static" --one)
dynamic_ins=$(instructions "$scratch/dynamic" --one)
static_best="" dynamic_best=""
for _ in 1 2 3 4 5; do
  t=$(run_time "$scratch/static")
  if [ -z "$static_best" ] || [ "$t" -lt "$static_best" ]; then static_best=$t; fi
  t=$(run_time "$scratch/dynamic")
  if [ -z "$dynamic_best" ] || [ "$t" -lt "$dynamic_best" ]; then dynamic_best=$t; fi
done

{
  echo "| \`tarnwick --one\` | static, the tree's days | dynamic, with a day using z3 | ratio |"
  echo "| --- | --: | --: | --: |"
  echo "| instructions (callgrind) | $static_ins | $dynamic_ins | $(ratio "${dynamic_ins//,/}" "${static_ins//,/}")x |"
  echo "| a run, started from a shell's loop (µs) | $static_best | $dynamic_best | $(ratio "$dynamic_best" "$static_best")x |"
} | "$source_tree/bench/record-results" shared-only "A library that ships only shared objects (bench/shared_only_startup.sh)"
