#!/usr/bin/env bash
# The edit, build and test loop of a user with 25 days, one of them shaped
# like a real day (bench/edit_loop_day/: its own parser, the standard
# headers that days use most and two of shared/), in a throw-away clone
# built as the README builds it, and built again beside it with
# -DTARNWICK_PCH=OFF, without the days' precompiled header: a build with
# nothing changed; one line of the real day changed, then the build, and
# one line of the scaffold's empty day, each with every core and with 2
# jobs and both ways, the empty day against compiling that file and
# linking tarnwick alone too; a shared/ header edited; one day's input
# edited, keeping its size and changing it; adding a day, then the build,
# with every core and with 2 jobs; and what each recompiles. Each edit
# is built both ways one after the other, so that the machine's other
# work weighs on both alike; the steps of the real day's build, from
# Ninja's log, show where its time goes. Day twentyfour is the real day
# again, including every header of shared/.
# A shared/ header edited is timed too beside the same 25 days in a clone
# of the tree before the year's helpers (BASELINE, commit acef47c), one
# build after the other, on every core and on 2 (taskset -c 0-1). The
# figures go to bench/results.md.
#
# Usage: bench/edit_loop.sh [generator]   (Ninja, as the README builds)
set -euo pipefail
generator=${1:-Ninja}
baseline=${BASELINE:-acef47c}
source_tree=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q "$source_tree" "$scratch/tarnwick"
git clone -q "$source_tree" "$scratch/baseline"
git -C "$scratch/baseline" checkout -q "$baseline"

names=(two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen
  sixteen seventeen eighteen nineteen twenty twentyone twentytwo twentythree twentyfour)
# The 25 days, in the tree in the current folder.
add_the_days() {
  local name header
  for name in "${names[@]}"; do tools/new-day "$name" >/dev/null; done
  tools/new-day ledger >/dev/null
  cp "$source_tree/bench/edit_loop_day/main.cpp" ledger/
  {
    for header in shared/*.hpp; do echo "#include \"$header\""; done
    sed 's/ledger/twentyfour/g' "$source_tree/bench/edit_loop_day/main.cpp"
  } >twentyfour/main.cpp
  # A comment of a shared/ header that every day can include, to change.
  echo "// edited 0" >>shared/lines.hpp
}
(cd "$scratch/baseline" && add_the_days && cmake -B build -G "$generator" >/dev/null && cmake --build build >/dev/null)

# The figures, kept until the run is over, then shown and recorded.
exec 3>&1 >"$scratch/figures"
cd "$scratch/tarnwick"
add_the_days
echo "days: $(scripts/listed-days | grep -c .), cores: $(nproc), generator: $generator"
cmake -B build -G "$generator" >/dev/null
cmake -B build-nopch -G "$generator" -DTARNWICK_PCH=OFF >/dev/null
# Both builds up to date, before each measure.
settle() {
  cmake --build build >/dev/null
  cmake --build build-nopch >/dev/null
}
settle

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
least() { sort -n | head -n 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# One line of the empty day twelve changed, a new text each time.
edit=0
change_a_line() {
  edit=$((edit + 1))
  sed -i "s/return \"Not solved yet[^\"]*\";/return \"Not solved yet $edit\";/" twelve/main.cpp
}
# One line of the real day changed, a new number each time; and of the
# real day that includes every shared/ header.
change_the_real_day() {
  edit=$((edit + 1))
  sed -i "s/^constexpr long long opening = [0-9]*;/constexpr long long opening = $edit;/" ledger/main.cpp
}
change_the_day_of_every_header() {
  edit=$((edit + 1))
  sed -i "s/^constexpr long long opening = [0-9]*;/constexpr long long opening = $edit;/" twentyfour/main.cpp
}
# The comment that add_the_days put in shared/lines.hpp, changed.
change_a_shared_header() {
  edit=$((edit + 1))
  sed -i "s|^// edited [0-9]*\$|// edited $edit|" shared/lines.hpp
}
# The same edit, then the build, in this tree and in the baseline's, one
# after the other, five times: the least of each, with the command
# prefix PREFIX... (taskset for 2 cores).
beside_the_baseline() {
  local ours theirs
  settle
  (cd "$scratch/baseline" && cmake --build build >/dev/null)
  for _ in 1 2 3 4 5; do
    change_a_shared_header
    echo "ours $(seconds "$@" cmake --build build)"
    (
      cd "$scratch/baseline"
      change_a_shared_header
      echo "theirs $(seconds "$@" cmake --build build)"
    )
  done >"$scratch/beside"
  ours=$(awk '$1 == "ours" { print $2 }' "$scratch/beside" | least)
  theirs=$(awk '$1 == "theirs" { print $2 }' "$scratch/beside" | least)
  echo "$ours s ($(ratio "$ours" "$theirs")x the $theirs s of $baseline)"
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
  settle
  for _ in 1 2 3 4 5; do
    "$change"
    seconds "$@"
  done | least
}
# The same change CHANGE built with the precompiled header and without,
# one build after the other, eleven times, the first of each pair in turn
# one and the other, so that what else the machine runs weighs on both:
# the least of each, "WITH WITHOUT", the builds given the options
# OPTION... of cmake --build.
beside_the_build_without() {
  local change=$1
  shift
  settle
  for round in {1..11}; do
    "$change"
    if ((round % 2)); then
      echo "with $(seconds cmake --build build "$@")"
      echo "without $(seconds cmake --build build-nopch "$@")"
    else
      echo "without $(seconds cmake --build build-nopch "$@")"
      echo "with $(seconds cmake --build build "$@")"
    fi
  done >"$scratch/pairs"
  echo "$(awk '$1 == "with" { print $2 }' "$scratch/pairs" | least)" \
    "$(awk '$1 == "without" { print $2 }' "$scratch/pairs" | least)"
}
# What each step of the build in DIR took after the change CHANGE, from
# Ninja's log, in milliseconds: the compiles, the archive and the links,
# which the links follow, side by side.
steps() {
  local before
  [ "$generator" = Ninja ] || { echo "(from Ninja's log: run with Ninja)"; return; }
  settle
  ninja -C "$2" -t recompact >/dev/null
  before=$(wc -l <"$2/.ninja_log")
  "$1"
  cmake --build "$2" >/dev/null
  tail -n +"$((before + 1))" "$2/.ninja_log" | awk '$4 !~ /verify_globs$/ {
    n = split($4, parts, "/"); printf "%s%s %d ms", (shown++ ? ", " : ""), parts[n], $2 - $1 }'
  echo
}
# What the build in DIR compiles and links after the change CHANGE.
rebuilds() {
  settle
  "$1"
  cmake --build "$2" 2>/dev/null | grep -oE '(Building|Linking) [A-Z]+ [a-z ]+ [^ ]+' | sed 's/.* //' | tr '\n' ' '
}

nothing=$(for _ in 1 2 3 4 5; do seconds cmake --build build; done | least)
alone=$(measure change_a_line cmake --build build --target tarnwick)
pair=$(beside_the_build_without change_a_line)
read -r full full_nopch <<<"$pair"
pair=$(beside_the_build_without change_a_line -j 2)
read -r two_jobs two_jobs_nopch <<<"$pair"
pair=$(beside_the_build_without change_the_real_day)
read -r real real_nopch <<<"$pair"
pair=$(beside_the_build_without change_the_real_day -j 2)
read -r real_two_jobs real_two_jobs_nopch <<<"$pair"
pair=$(beside_the_build_without change_the_day_of_every_header)
read -r every_header every_header_nopch <<<"$pair"
pair=$(beside_the_build_without change_the_day_of_every_header -j 2)
read -r every_header_two_jobs every_header_two_jobs_nopch <<<"$pair"
pair=$(beside_the_build_without change_a_shared_header)
read -r shared_header shared_header_nopch <<<"$pair"
shared_beside=$(beside_the_baseline env)
shared_beside_two_cores=$(beside_the_baseline taskset -c 0-1)
same_size=$(measure keep_the_size cmake --build build)
new_size=$(measure change_the_size cmake --build build)
echo "build with nothing changed: $nothing s"
echo "one line of the empty day changed, compile it and link tarnwick alone: $alone s"
echo "one line of the empty day changed, the README's build ($(nproc) jobs): $full s ($(ratio "$full" "$alone")x; $(ratio "$full" "$full_nopch")x the $full_nopch s without the precompiled header)"
echo "one line of the empty day changed, the README's build with 2 jobs: $two_jobs s ($(ratio "$two_jobs" "$alone")x; $(ratio "$two_jobs" "$two_jobs_nopch")x the $two_jobs_nopch s without the precompiled header)"
echo "one line of the real day changed, the README's build ($(nproc) jobs): $real s ($(ratio "$real" "$real_nopch")x the $real_nopch s without the precompiled header)"
echo "one line of the real day changed, the README's build with 2 jobs: $real_two_jobs s ($(ratio "$real_two_jobs" "$real_two_jobs_nopch")x the $real_two_jobs_nopch s without the precompiled header)"
echo "one line of the real day that includes every shared/ header changed, the README's build ($(nproc) jobs): $every_header s ($(ratio "$every_header" "$every_header_nopch")x the $every_header_nopch s without the precompiled header)"
echo "the same with 2 jobs: $every_header_two_jobs s ($(ratio "$every_header_two_jobs" "$every_header_two_jobs_nopch")x the $every_header_two_jobs_nopch s without the precompiled header)"
echo "a shared/ header edited, the README's build ($(nproc) jobs): $shared_header s ($(ratio "$shared_header" "$shared_header_nopch")x the $shared_header_nopch s without the precompiled header)"
echo "a shared/ header edited, the README's build, beside the tree of $baseline ($(nproc) cores): $shared_beside"
echo "the same on 2 cores (taskset -c 0-1): $shared_beside_two_cores"
echo "one day's input edited, the same size, the README's build: $same_size s ($(ratio "$same_size" "$full")x the one-line edit)"
echo "one day's input edited, a new size, the README's build: $new_size s ($(ratio "$new_size" "$same_size")x the same size)"
echo "an input edited, the same size, rebuilds: $(rebuilds keep_the_size build)"
echo "an input edited, a new size, rebuilds: $(rebuilds change_the_size build)"
echo "one line of one day changed rebuilds: $(rebuilds change_a_line build)"
echo "one line of the real day changed rebuilds: $(rebuilds change_the_real_day build)"
echo "its steps with the precompiled header: $(steps change_the_real_day build)"
echo "its steps without: $(steps change_the_real_day build-nopch)"
echo "the steps of the day that includes every shared/ header, with the precompiled header: $(steps change_the_day_of_every_header build)"
echo "and without: $(steps change_the_day_of_every_header build-nopch)"
# What the compile of a day that includes every shared/ header parses
# again on each edit, where the precompiled header lacks it.
included=$(sed -n 's/^#include <\([^>]*\)>.*/\1/p' shared/*.hpp | sort -u)
precompiled=$(sed -n 's/^#include <\([^>]*\)>.*/\1/p' build/CMakeFiles/tarnwick_day_headers.dir/cmake_pch.hxx | sort -u)
outside=$(comm -23 <(echo "$included") <(echo "$precompiled") | tr '\n' ' ')
echo "standard headers that shared/ includes, outside the precompiled header: ${outside:-none}"
rebuilt=$(rebuilds change_a_shared_header build | tr ' ' '\n')
echo "a shared/ header edited rebuilds: $(grep -c '\.gch$' <<<"$rebuilt") precompiled header, $(grep -c '\.o$' <<<"$rebuilt") objects, $(grep -vcE '(\.(o|gch)|^)$' <<<"$rebuilt") libraries and programs"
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
    seconds "$@" 2>/dev/null # cmake tells of the new folder it finds
  done | least
}
add_full=$(measure_adding added cmake --build build)
add_two_jobs=$(measure_adding another cmake --build build -j 2)
echo "a day added, the README's build ($(nproc) jobs): $add_full s ($(ratio "$add_full" "$full")x the one-line edit of the empty day)"
echo "a day added, the README's build with 2 jobs: $add_two_jobs s ($(ratio "$add_two_jobs" "$two_jobs")x the one-line edit with 2 jobs)"
tools/new-day lastadded >/dev/null
echo "adding a day rebuilds: $(cmake --build build 2>/dev/null | grep -oE 'Building [A-Z]+ object [^ ]+' | sed 's/.* //' | tr '\n' ' ')"
exec >&3
cat "$scratch/figures"
"$source_tree/bench/record-results" edit-loop "The edit loop (bench/edit_loop.sh)" <"$scratch/figures"
