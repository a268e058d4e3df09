#!/usr/bin/env bash
# Dijkstra's search over densely numbered states, shared::
# denseShortestDistance, against one written by hand over a flat array of
# costs, with std::priority_queue and shared::shortestDistance over any
# state beside them: a crucible on a 141 by 141 grid, each way the least
# of 7 runs taking turns, as ratios to the one by hand, from one run. The
# figures are printed and written to bench/results.md.
#
# Usage: bench/dense_search.sh [build-dir]   (build-dir: build)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target dense_search >/dev/null
figures=$("$build/bench/dense_search")
printf '%s\n' "$figures"
# In a block of its own, so that the lines show as printed.
fence='~~~'
printf '%s\n%s\n%s\n' "${fence}text" "$figures" "$fence" |
  "$root/bench/record-results" dense-search "Dense searches (bench/dense_search.sh)"
