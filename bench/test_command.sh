#!/usr/bin/env bash
# The README's Test command on a fresh clone, timed two ways in one run:
#
# - beside the same on a clone of the tree before the year's helpers
#   (BASELINE, commit acef47c): each tree's own README line, and the
#   baseline's line with ctest on every core (-j "$(nproc)") too, on every
#   core and on 2 (taskset -c 0-1);
# - on every core, this tree's line beside the same line with ctest run
#   serially (without -j), on a clone with the template's own days and on
#   one with DAYS (25) days added by tools/new-day.
#
# The runs take turns, the least of RUNS (3) of each counts, and the build
# folder is removed before each, as a fresh clone has none. A run whose
# tests fail is told so. The figures go to bench/results.md.
#
# Usage: bench/test_command.sh
set -euo pipefail
baseline=${BASELINE:-acef47c}
runs=${RUNS:-3}
day_count=${DAYS:-25}
source_tree=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q "$source_tree" "$scratch/ours"
git clone -q "$source_tree" "$scratch/baseline"
git -C "$scratch/baseline" checkout -q "$baseline"
git clone -q "$source_tree" "$scratch/days"
for ((day = 1; day <= day_count; day++)); do
  "$scratch/days/tools/new-day" "day$day" >/dev/null
done

# The README's Test command: the indented line under "## Test".
test_line() {
  awk '/^## Test$/ { found = 1; next } found && /^    / { sub(/^    /, ""); print; exit }' "$1/README.md"
}
# The seconds that COMMAND takes in the clone TREE, from no build folder,
# run under PREFIX... ("failed" where it fails).
timed_run() {
  local tree=$1 command=$2 start end
  shift 2
  rm -rf "$scratch/$tree/build"
  start=$(date +%s.%N)
  if (cd "$scratch/$tree" && "$@" bash -c "$command") >"$scratch/$tree.log" 2>&1; then
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f\n", b - a }'
  else
    echo failed
  fi
}
least() { sort -n | head -n 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else printf "-" }'; }

ours_line=$(test_line "$scratch/ours")
baseline_line=$(test_line "$scratch/baseline")
# shellcheck disable=SC2016 # nproc is counted where the command runs, under taskset too
every_core=' -j "$(nproc)"'
# The README's line with ctest run serially: without its -j.
serial_line=${ours_line/"$every_core"/}
if [ "$serial_line" = "$ours_line" ]; then
  echo "test_command: the README's line runs ctest without$every_core: $ours_line" >&2
  exit 1
fi
for ((run = 1; run <= runs; run++)); do
  for cores in all two; do
    prefix=(env)
    [ "$cores" = two ] && prefix=(taskset -c 0-1)
    echo "$cores readme ours $(timed_run ours "$ours_line" "${prefix[@]}")"
    echo "$cores readme baseline $(timed_run baseline "$baseline_line" "${prefix[@]}")"
    echo "$cores jobs baseline $(timed_run baseline "$baseline_line$every_core" "${prefix[@]}")"
  done
  echo "all serial ours $(timed_run ours "$serial_line" env)"
  echo "all days readme $(timed_run days "$ours_line" env)"
  echo "all days serial $(timed_run days "$serial_line" env)"
done >"$scratch/runs"
# The least of the runs of one kind, or "failed" where any failed.
figure() {
  if grep -qx "$1 $2 $3 failed" "$scratch/runs"; then echo failed; return; fi
  awk -v key="$1 $2 $3" '$1 " " $2 " " $3 == key { print $4 }' "$scratch/runs" | least
}
{
  echo "The README's test command, \`$ours_line\`, on a fresh clone; beside it the tree of $baseline, whose README line is \`$baseline_line\`; least of $runs runs of each, taking turns:"
  echo
  echo "| | this tree | $baseline | ratio |"
  echo "| --- | --: | --: | --: |"
  for cores in all two; do
    label="$(nproc) cores"
    [ "$cores" = two ] && label="2 cores (taskset -c 0-1)"
    ours=$(figure "$cores" readme ours)
    theirs=$(figure "$cores" readme baseline)
    echo "| each tree's README line, $label | $ours s | $theirs s | $(ratio "$ours" "$theirs")x |"
    theirs=$(figure "$cores" jobs baseline)
    echo "| against $baseline's line with ctest -j \"\$(nproc)\", $label | $ours s | $theirs s | $(ratio "$ours" "$theirs")x |"
  done
  echo
  echo "On $(nproc) cores, the README's line beside the same with ctest run serially, \`$serial_line\`, in the same runs:"
  echo
  echo "| days | the README's line | ctest run serially | ratio |"
  echo "| --- | --: | --: | --: |"
  parallel=$(figure all readme ours)
  serial=$(figure all serial ours)
  echo "| the template's own | $parallel s | $serial s | $(ratio "$parallel" "$serial")x |"
  parallel=$(figure all days readme)
  serial=$(figure all days serial)
  echo "| $day_count from tools/new-day | $parallel s | $serial s | $(ratio "$parallel" "$serial")x |"
} >"$scratch/figures"
cat "$scratch/figures"
"$source_tree/bench/record-results" test-command "The README's test command (bench/test_command.sh)" <"$scratch/figures"
