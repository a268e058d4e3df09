#!/usr/bin/env bash
# What the shared helpers cost against code a day would write by hand and
# against the helpers as they were: the instructions (callgrind) of
# shared::ints over 10 MiB against the plain digit loop a day writes (the
# floor), the std::from_chars loop that ints was, and std::istringstream
# and std::stoll; then the times of ints, of shared::Grid made and read,
# and of shared::distances over a 1000 by 1000 grid, each the least of
# several runs taking turns, as ratios to the floor, all from one run; and
# what shared::lines and shared::Grid allocate for a 140 by 140 puzzle.
# The figures are printed and written to bench/results.md.
#
# Usage: bench/parse_costs.sh [build-dir]   (build-dir: build)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target parse_costs >/dev/null
program=$build/bench/parse_costs

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" run "$1" 2>&1 >/dev/null |
    awk '/Collected/ { print $4 }'
}

measure() {
  # The text is made in every run: what "none" counts is taken off the rest.
  local none plain ints before streams
  none=$(instructions none)
  plain=$(($(instructions plain) - none))
  ints=$(($(instructions ints) - none))
  before=$(($(instructions before) - none))
  streams=$(($(instructions streams) - none))
  echo "instructions over 10 MiB: plain loop (the floor) $plain, shared::ints $ints," \
    "from_chars loop (ints before) $before, streams $streams"
  awk -v p="$plain" -v i="$ints" -v b="$before" -v s="$streams" 'BEGIN {
    printf "  as ratios to the floor: shared::ints %.2fx, from_chars loop %.2fx, streams %.2fx\n",
      i / p, b / p, s / p
  }'
  "$program" time
  "$program" allocations
}

figures=$(measure)
printf '%s\n' "$figures"
# In a block of its own, so that the lines show as printed.
fence='~~~'
printf '%s\n%s\n%s\n' "${fence}text" "$figures" "$fence" |
  "$root/bench/record-results" parse-costs "Reading puzzles (bench/parse_costs.sh)"
