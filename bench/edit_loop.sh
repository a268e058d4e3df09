#!/usr/bin/env bash
# The edit, build and test loop of a user with 25 days, in a throw-away
# clone built as the README builds it: a build with nothing changed; one
# line of one day changed, then the build, with every core and with 2
# jobs, against compiling that file and linking tarnwick alone; one day's
# input edited, keeping its size and changing it; adding a day, then the
# build, with every core and with 2 jobs; and what each recompiles.
#
# Usage: bench/edit_loop.sh [generator]   (Ninja, as the README builds)
set -euo pipefail
generator=${1:-Ninja}
source_tree=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q "$source_tree" "$scratch/tarnwick"
cd "$scratch/tarnwick"

names=(two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen
  sixteen seventeen eighteen nineteen twenty twentyone twentytwo twentythree twentyfour twentyfive)
for name in "${names[@]}"; do tools/new-day "$name" >/dev/null; done
echo "days: $(tools/listed-days | grep -c .), cores: $(nproc), generator: $generator"
cmake -B build -G "$generator" >/dev/null
cmake --build build >/dev/null

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
least() { sort -n | head -n 1; }
# One line of day twelve changed, a new text each time.
edit=0
change_a_line() {
  edit=$((edit + 1))
  sed -i "s/return \"Not solved yet[^\"]*\";/return \"Not solved yet $edit\";/" twelve/main.cpp
}
# Day twelve's input changed: the same size, or one byte more each time.
keep_the_size() {
  edit=$((edit + 1))
  printf '%08d\n' "$edit" >twelve/input.txt
}
change_the_size() {
  edit=$((edit + 1))
  head -c "$edit" /dev/zero | tr '\0' x >twelve/input.txt
}
# The least of five builds, each after the change CHANGE.
measure() {
  local change=$1
  shift
  for _ in 1 2 3 4 5; do
    "$change"
    seconds "$@"
  done | least
}
measure_edit() { measure change_a_line "$@"; }

nothing=$(for _ in 1 2 3 4 5; do seconds cmake --build build; done | least)
alone=$(measure_edit cmake --build build --target tarnwick)
cmake --build build >/dev/null
full=$(measure_edit cmake --build build)
two_jobs=$(measure_edit cmake --build build -j 2)
keep_the_size
cmake --build build >/dev/null
same_size=$(measure keep_the_size cmake --build build)
new_size=$(measure change_the_size cmake --build build)
echo "build with nothing changed: $nothing s"
echo "one line of one day changed, compile it and link tarnwick alone: $alone s"
echo "one line of one day changed, the README's build ($(nproc) jobs): $full s ($(awk -v a="$full" -v b="$alone" 'BEGIN { printf "%.2f", a / b }')x)"
echo "one line of one day changed, the README's build with 2 jobs: $two_jobs s ($(awk -v a="$two_jobs" -v b="$alone" 'BEGIN { printf "%.2f", a / b }')x)"
echo "one day's input edited, the same size, the README's build: $same_size s ($(awk -v a="$same_size" -v b="$full" 'BEGIN { printf "%.2f", a / b }')x the one-line edit)"
echo "one day's input edited, a new size, the README's build: $new_size s ($(awk -v a="$new_size" -v b="$same_size" 'BEGIN { printf "%.2f", a / b }')x the same size)"
keep_the_size
cmake --build build >/dev/null
keep_the_size
echo "an input edited, the same size, reruns: $(cmake --build build 2>/dev/null | grep -oE '(Re-running CMake|Writing the data files|Building [A-Z]+ object [^ ]+|Linking [A-Z]+ [a-z ]+ [^ ]+)' | sed 's/.* //' | tr '\n' ' ')"
change_the_size
echo "an input edited, a new size, reruns: $(cmake --build build 2>/dev/null | grep -oE '(Re-running CMake|Writing the data files|Building [A-Z]+ object [^ ]+|Linking [A-Z]+ [a-z ]+ [^ ]+)' | sed 's/.* //' | tr '\n' ' ')"
change_a_line
echo "one line of one day changed rebuilds: $(cmake --build build 2>/dev/null | grep -oE '(Building|Linking) [A-Z]+ [a-z ]+ [^ ]+' | sed 's/.* //' | tr '\n' ' ')"
echo "tools/new-day: $(for n in 1 2 3 4 5; do seconds tools/new-day "timed$n"; done | least) s"
# The days just timed go again, before adding a day is timed.
for n in 1 2 3 4 5; do rm -r "timed$n"; sed -i "/^timed$n\$/d" days.txt; done
cmake --build build >/dev/null
# Days added one at a time, each named PREFIX and a number.
measure_adding() {
  local prefix=$1
  shift
  for n in 1 2 3 4 5; do
    tools/new-day "$prefix$n" >/dev/null
    seconds "$@"
  done | least
}
add_full=$(measure_adding added cmake --build build)
add_two_jobs=$(measure_adding another cmake --build build -j 2)
echo "a day added, the README's build ($(nproc) jobs): $add_full s ($(awk -v a="$add_full" -v b="$full" 'BEGIN { printf "%.2f", a / b }')x the one-line edit)"
echo "a day added, the README's build with 2 jobs: $add_two_jobs s ($(awk -v a="$add_two_jobs" -v b="$two_jobs" 'BEGIN { printf "%.2f", a / b }')x the one-line edit with 2 jobs)"
tools/new-day lastadded >/dev/null
echo "adding a day rebuilds: $(cmake --build build 2>/dev/null | grep -oE 'Building [A-Z]+ object [^ ]+' | sed 's/.* //' | tr '\n' ' ')"
