#!/usr/bin/env bash
# The year's helpers (gcdOf, lcmOf, inGroups, words, split) against the
# loops a day would write by hand for the same work, as ratios from one
# run, into bench/results.md.
#
# Usage: bench/year_helpers.sh [build-dir]   (build-dir: build)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target year_helpers >/dev/null
"$build/bench/year_helpers" |
  "$root/bench/record-results" year-helpers "The year's helpers (bench/year_helpers.sh)"
