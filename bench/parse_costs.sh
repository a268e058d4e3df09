#!/usr/bin/env bash
# What the shared helpers cost against code a day would write by hand:
# the instructions (callgrind) and the time of shared::ints over 10 MiB
# against a hand-written std::from_chars loop and against std::istringstream
# and std::stoll, as ratios from one run; and what shared::lines and
# shared::Grid allocate for a 140 by 140 puzzle.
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
# The text is made in every run: what "none" counts is taken off the rest.
none=$(instructions none)
ints=$(($(instructions ints) - none))
floor=$(($(instructions floor) - none))
streams=$(($(instructions streams) - none))
echo "instructions over 10 MiB: shared::ints $ints, from_chars loop $floor, streams $streams"
awk -v i="$ints" -v f="$floor" -v s="$streams" \
  'BEGIN { printf "shared::ints / from_chars loop: %.2fx; streams / shared::ints: %.2fx\n", i / f, s / i }'
"$program" time
"$program" allocations
