#!/usr/bin/env bash
# shared::FlatSet, shared::FlatMap and the searches on them against the
# yardstick tables and searches written by hand, and the yardsticks
# against std::unordered_set and std::unordered_map (bench/tables.cpp),
# all from one run, built as a day is built (Release, the project's
# flags): the sets and maps go to bench/results.md's section "tables", the
# searches to its section "searches".
#
# Usage: bench/tables.sh [build-dir]   (build-dir: build, configured Release)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$type" != Release ]; then
  echo "tables.sh: $build is a ${type:-default} build: the figures are of a Release build, as a day is built" >&2
  exit 1
fi
cmake --build "$build" --target tables >/dev/null
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
"$build/bench/tables" >"$figures"
cat "$figures"
# The program's figures: the sets and maps, then a line "searches", then
# the searches.
sed '/^searches$/,$d' "$figures" | "$root/bench/record-results" tables "Sets and maps (bench/tables.sh)"
{
  sed -n '1,/^$/p' "$figures"
  sed '1,/^searches$/d' "$figures"
} | "$root/bench/record-results" searches "Searches (bench/tables.sh)"
