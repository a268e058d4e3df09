#!/usr/bin/env bash
# What shared::md5 and the parallel helpers cost, all from one run: md5,
# md5Hex and the key-and-number forms against a plain one-block MD5 (the
# least of 7 runs taking turns, single thread); then one firstInParallel
# search (six zeros) and one inParallel run over items of unequal cost,
# each on 1, 2 and 4 cores (taskset -c 0, 0-1, 0-3), the three taking turns
# 7 times, the least of each, and the speed-ups against one core. The
# figures go to bench/results.md. On a machine that others' work keeps
# busy, FIRST-CORE moves the cores to the quieter ones: 8 gives 8, 8-9
# and 8-11.
#
# Usage: bench/md5_threads.sh [build-dir [first-core]]   (build, 0)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target md5_threads >/dev/null
program=$build/bench/md5_threads
first=${2:-0}
[[ $first =~ ^[0-9]+$ ]] || { echo "md5_threads.sh: the first core is a number: $first" >&2; exit 1; }
core_sets=("$first" "$first-$((first + 1))" "$first-$((first + 3))")
core_counts=(1 2 4)

measure() {
  echo "Load average when it started (1, 5, 15 minutes): $(cut -d ' ' -f 1-3 /proc/loadavg)."
  echo
  "$program" md5
  echo
  local -A least=()
  local round what cores seconds
  for round in 1 2 3 4 5 6 7; do
    for what in first parallel; do
      for cores in "${core_sets[@]}"; do
        read -r seconds _ < <(taskset -c "$cores" "$program" "$what")
        if [ -z "${least[$what $cores]:-}" ] || awk -v a="$seconds" -v b="${least[$what $cores]}" 'BEGIN { exit !(a < b) }'; then
          least[$what $cores]=$seconds
        fi
      done
    done
    echo "round $round of 7 done" >&2
  done
  echo "The threads, each figure the least of 7 runs taking turns: \`firstInParallel\` finding the least n for which the MD5 of \`quiet\` and n starts with six zeros (6009121), and \`inParallel\` over 2,000 items each hashing its text 1,000 to 5,000 times over. Speed-up: the time on one core over the time on N; the aim is at least 0.7 x N."
  echo
  echo "| cores (taskset -c) | firstInParallel | speed-up | inParallel | speed-up |"
  echo "| --- | --: | --: | --: | --: |"
  local i
  for i in 0 1 2; do
    cores=${core_sets[$i]}
    awk -v n="${core_counts[$i]}" -v set="$cores" \
      -v f="${least[first $cores]}" -v f1="${least[first $first]}" \
      -v p="${least[parallel $cores]}" -v p1="${least[parallel $first]}" 'BEGIN {
        printf "| %d (%s) | %.3f s | %.2fx (%.2f x N) | %.3f s | %.2fx (%.2f x N) |\n",
          n, set, f, f1 / f, f1 / f / n, p, p1 / p, p1 / p / n
      }'
  done
  echo
  echo "Load average when it ended: $(cut -d ' ' -f 1-3 /proc/loadavg)."
}

measure | tee /dev/stderr | "$root/bench/record-results" md5-threads "MD5 and threads (bench/md5_threads.sh)"
