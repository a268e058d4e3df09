#!/usr/bin/env bash
# What a day's tests cost for a day whose parts each take about a second
# on its input: the README's test command, ctest -j "$(nproc)", run on that
# day's tests alone, on every core and on 2 (taskset -c 0-1), in a clone
# of this tree and in one of the tree before the day's tests shared one
# run of the day on its input (BASELINE, commit 300ff4c). The day (made by
# tools/new-day, then filled in) counts to three million for each byte of its
# puzzle, 1000 bytes of input, and writes a line for each call on its
# input, so that the calls are counted too. Each tree is built once; the
# runs take turns, the least of RUNS (3) of each counts (wall time, and
# the processor time of ctest and all it ran), and before each the run
# kept beside the day's test program is removed, as a build leaves none.
# A run whose tests fail is told so. The figures go to bench/results.md.
#
# Usage: bench/day_tests.sh
set -euo pipefail
baseline=${BASELINE:-300ff4c}
runs=${RUNS:-3}
source_tree=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The day: three million counts a byte, and a line for each call on the input.
write_day() {
  cat >"$1/slow/main.cpp" <<'EOF'
#include "slow/main.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>

namespace slow {

namespace {

std::string counted(std::string_view puzzle, const char* part) {
    const char* calls = std::getenv("SLOW_CALLS");
    if (puzzle.size() > 100 && calls != nullptr) std::ofstream(calls, std::ios::app) << part << "\n";
    volatile std::size_t count = 0;
    for (std::size_t step = 0; step < puzzle.size() * 3'000'000; ++step) count = count + 1;
    return std::to_string(std::count(puzzle.begin(), puzzle.end(), 'x'));
}

}  // namespace

std::string answerFor(std::string_view puzzle) {
    return counted(puzzle, "answer");
}

std::string followUpFor(std::string_view puzzle) {
    return counted(puzzle, "follow-up");
}

}  // namespace slow
EOF
  cat >"$1/slow/main_test.cpp" <<'EOF'
#include "slow/main.hpp"
#include "slow/data_files.hpp"
#include "slow/day_tests.hpp"

namespace slow {

const check::Examples examples = {
    check::Example{"the example", answerFor, example, "3"},
    check::Example{"the follow-up's example", followUpFor, example, "3"},
};
const check::Accepted acceptedAnswer = "999";
const check::Accepted acceptedFollowUp = "999";

}  // namespace slow
EOF
  printf 'xax\nx\n' >"$1/slow/example.txt"
  head -c 999 /dev/zero | tr '\0' x >"$1/slow/input.txt"
  echo >>"$1/slow/input.txt"
}

for tree in ours baseline; do
  git clone -q "$source_tree" "$scratch/$tree"
  [ "$tree" = baseline ] && git -C "$scratch/$tree" checkout -q "$baseline"
  (cd "$scratch/$tree" && tools/new-day slow >/dev/null && write_day . &&
    cmake -B build -G Ninja >/dev/null && cmake --build build >/dev/null)
done

# The seconds that the day's tests take in TREE under PREFIX..., wall and
# processor, and the calls of each part on the input; or "failed".
timed_run() {
  local tree=$1 times
  shift
  rm -f "$scratch/$tree/build/tests/day_slow_tests.input-run" "$scratch/calls"
  touch "$scratch/calls"
  if times=$(
    cd "$scratch/$tree"
    TIMEFORMAT='%R %U %S'
    # shellcheck disable=SC2016 # nproc is counted where ctest runs, under taskset too
    { time SLOW_CALLS="$scratch/calls" "$@" bash -c 'ctest --test-dir build -R "^slow\." -j "$(nproc)"' >"$scratch/$tree.log" 2>&1; } 2>&1
  ); then
    read -r wall user system <<<"$times"
    echo "$(awk -v w="$wall" -v u="$user" -v s="$system" 'BEGIN { printf "%.2f %.2f", w, u + s }')" \
      "$(grep -cx answer "$scratch/calls" || true) $(grep -cx follow-up "$scratch/calls" || true)"
  else
    echo failed
    tail -n 20 "$scratch/$tree.log" >&2
  fi
}
for ((run = 1; run <= runs; run++)); do
  for cores in all two; do
    prefix=(env)
    [ "$cores" = two ] && prefix=(taskset -c 0-1)
    for tree in ours baseline; do
      echo "$cores $tree $(timed_run "$tree" "${prefix[@]}")"
    done
  done
done >"$scratch/runs"
# The least of the runs of one kind, by wall time, or "failed".
figure() {
  if grep -qx "$1 $2 failed" "$scratch/runs"; then echo failed; return; fi
  awk -v key="$1 $2" '$1 " " $2 == key { print $3, $4, $5, $6 }' "$scratch/runs" | sort -n | head -n 1
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else printf "-" }'; }
one_call=$(cd "$scratch/ours" && tools/solve slow | sed -n 's/^  answer: *\([0-9.]* [a-zµ]*\) .*/\1/p')
{
  echo "A day whose parts each take about a second on its input ($one_call a call, by \`tools/solve\`), its tests run by \`ctest --test-dir build -R '^slow\\.' -j \"\$(nproc)\"\` after a build; beside it the tree of $baseline; least of $runs runs of each, taking turns:"
  echo
  echo "| | this tree | $baseline | ratio |"
  echo "| --- | --: | --: | --: |"
  for cores in all two; do
    label="$(nproc) cores"
    [ "$cores" = two ] && label="2 cores (taskset -c 0-1)"
    read -r ours_wall ours_cpu ours_answers ours_follow_ups <<<"$(figure "$cores" ours)"
    read -r their_wall their_cpu their_answers their_follow_ups <<<"$(figure "$cores" baseline)"
    echo "| wall time, $label | $ours_wall s | $their_wall s | $(ratio "$ours_wall" "$their_wall")x |"
    echo "| processor time, $label | ${ours_cpu:-} s | ${their_cpu:-} s | $(ratio "${ours_cpu:-}" "${their_cpu:-}")x |"
    echo "| calls on the input (answer, follow-up), $label | ${ours_answers:-}, ${ours_follow_ups:-} | ${their_answers:-}, ${their_follow_ups:-} | |"
  done
} >"$scratch/figures"
cat "$scratch/figures"
"$source_tree/bench/record-results" day-tests "A day's tests, for a day whose parts take about a second" <"$scratch/figures"
