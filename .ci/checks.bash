#!/usr/bin/env bash
# What .ci/run's checks and .ci/self-checks, which shows each check the
# fault it is there for, share: sourced by both, from the project's root.

# Each stage is named as it starts; on the hosted CI it is a group that
# the log folds. A run that fails says at the end which stage failed.
stage=""
hosted=${GITHUB_ACTIONS:-}
jobs=$(nproc)
step() {
  if [ -n "$hosted" ] && [ -n "$stage" ]; then echo "::endgroup::"; fi
  stage=$*
  printf '\n=== %s\n' "$stage"
  if [ -n "$hosted" ]; then echo "::group::$stage"; fi
}
finish() {
  local status=$?
  if [ -n "$hosted" ] && [ -n "$stage" ]; then echo "::endgroup::"; fi
  if [ "$status" -ne 0 ]; then
    echo ".ci/run failed in the stage: $stage" >&2
    if [ -n "$hosted" ]; then echo "::error title=.ci/run failed::in the stage: $stage"; fi
  fi
}

# Runs stages side by side: each pair of arguments a stage's name and the
# command (a function or a script) that runs it, its output to a log of
# its own, shown whole when it ends. A stage may name the stages it runs
# one after another (step). The first that fails stops the others and is
# the stage named (the last it named in itself), its log shown last.
side_by_side() {
  local logs log pid ended status started=$SECONDS
  local -A name_of=() log_of=()
  logs=$(mktemp -d)
  while [ $# -ge 2 ]; do
    step "$1 (side by side)"
    log=$logs/${#name_of[@]}.log
    set -m # a process group of its own, which a failure elsewhere stops whole
    (
      set +e
      # Without the hosted CI's groups, which do not nest.
      (set -e && hosted="" "$2")
      echo "$?" >"$log.status"
    ) >"$log" 2>&1 &
    pid=$!
    set +m
    name_of[$pid]=$1
    log_of[$pid]=$log
    shift 2
  done
  if [ -n "$hosted" ]; then echo "::endgroup::"; fi
  stage=""
  # Each stage's status is in its file when it ends: a wait for a child
  # that has already been reaped would not see it end.
  while [ ${#name_of[@]} -gt 0 ]; do
    ended=""
    for pid in "${!name_of[@]}"; do
      if [ -s "${log_of[$pid]}.status" ]; then ended=$pid; break; fi
    done
    if [ -z "$ended" ]; then sleep 1; continue; fi
    wait "$ended" || true
    status=$(cat "${log_of[$ended]}.status")
    if [ "$status" -eq 0 ]; then
      step "${name_of[$ended]}: passed after $((SECONDS - started)) s"
      cat "${log_of[$ended]}"
      unset "name_of[$ended]"
      continue
    fi
    local failed=${name_of[$ended]} failed_log=${log_of[$ended]} failed_after=$((SECONDS - started))
    unset "name_of[$ended]"
    for pid in "${!name_of[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
    for pid in "${!name_of[@]}"; do
      wait "$pid" || true
      step "${name_of[$pid]}: stopped after $((SECONDS - started)) s"
      cat "${log_of[$pid]}"
    done
    step "$failed: FAILED after $failed_after s"
    cat "$failed_log"
    stage=$(sed -n 's/^=== //p' "$failed_log" | tail -n 1)
    [ -n "$stage" ] || stage=$failed
    rm -rf "$logs"
    return 1
  done
  rm -rf "$logs"
}

# The README's test command, `cmake -B build -G Ninja && cmake --build
# build && ctest --test-dir build --output-on-failure -j "$(nproc)"`, one
# stage a part: under set -e a part that fails inside an && list would
# not stop the run, and a later stage would be named in its place.
readme_test_command() {
  step "configure (the README's test command): cmake -B build -G Ninja"
  cmake -B build -G Ninja
  step "build (the README's test command): cmake --build build"
  cmake --build build
  step "test (the README's test command): ctest --test-dir build --output-on-failure -j \"\$(nproc)\""
  ctest --test-dir build --output-on-failure -j "$(nproc)"
}

names_of() { grep -v '^#' "$1" | LC_ALL=C sort -u; }
# Whether LIST holds the names that FRESH holds, no more and no fewer;
# says which names either lacks.
same_names() {
  local lacks extra
  lacks=$(LC_ALL=C comm -13 <(names_of "$1") <(names_of "$2") | tr '\n' ' ')
  extra=$(LC_ALL=C comm -23 <(names_of "$1") <(names_of "$2") | tr '\n' ' ')
  [ -z "$lacks" ] || echo "$1 lacks what a fresh run of scaffold/names/generate finds: $lacks" >&2
  [ -z "$extra" ] || echo "$1 holds what a fresh run of scaffold/names/generate does not find: $extra" >&2
  [ -z "$lacks$extra" ]
}

# Whether each FILE is as clang-format makes it; shows each violation.
formatted() { clang-format --dry-run -Werror "$@"; }
# Whether every source file that git holds here is, headers too.
sources_formatted() {
  mapfile -d '' -t sources < <(git ls-files -z '*.cpp' '*.hpp' '*.c')
  # With no file named, clang-format would read its standard input.
  [ ${#sources[@]} -gt 0 ] || { echo "git ls-files found no source file to format" >&2; return 1; }
  # Each result returned, not left to set -e, which an `if` that asks
  # for it turns off.
  formatted "${sources[@]}" || return 1
  # The templates of the C++ that the build writes, read as the C++ they
  # are; a piece of one, NAME.inc.in, is no file of C++ on its own.
  mapfile -d '' -t templates < <(git ls-files -z '*.cpp.in' '*.hpp.in')
  [ ${#templates[@]} -eq 0 ] || formatted --assume-filename=template.cpp "${templates[@]}" || return 1
}

# The committed shell scripts: each file whose first line runs sh or bash.
committed_scripts() {
  local file
  while IFS= read -r -d '' file; do
    if grep -qE '^#!.*[/ ](ba)?sh( |$)' < <(head -n 1 -- "$file"); then printf '%s\0' "$file"; fi
  done < <(git ls-files -z)
}

# The days are compiled with a precompiled header of the standard headers
# they use most, which hides a day's missing #include: this build is
# without it. Its compile commands are what clang-tidy reads, as clang
# cannot read g++'s precompiled header.
build_without_pch() {
  cmake -B build-nopch -G Ninja -DTARNWICK_PCH=OFF && cmake --build build-nopch -j "$jobs" --target every_day
}

# Whether two paths are apart, so that a path that leaks into what is
# built shows: they differ in length (else a leak that keeps only its
# length would go unseen) and in characters, the second holding some that
# the first lacks (a space, an apostrophe and a letter beyond ASCII, which
# are escaped or rewritten where they leak).
apart() {
  local at
  [ "${#1}" -ne "${#2}" ] || return 1
  for ((at = 0; at < ${#2}; at++)); do
    [[ $1 == *"${2:at:1}"* ]] || return 0
  done
  return 1
}
# Whether two built files are the same bytes.
same() { cmp -- "$1" "$2"; }
