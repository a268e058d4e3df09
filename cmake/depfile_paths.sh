#!/usr/bin/env bash
# Runs a compile, then rewrites the paths in the dependency file it wrote
# (-MF) relative to the build folder. Ninja's reader of these files stops
# at some characters that a folder's name may hold, such as an apostrophe,
# and then takes every header for missing and rebuilds everything, every
# time; relative paths leave those folders out. The build uses this only
# where its own folders hold such a character.
#
# Usage: depfile_paths.sh BUILD_DIR SOURCE_DIR SOURCE_FROM_BUILD [LAUNCHER...] COMPILER ARGUMENT...
set -euo pipefail
build_dir=$1 source_dir=$2 source_from_build=$3
shift 3
depfile=""
previous=""
for argument in "$@"; do
  if [ "$previous" = -MF ]; then depfile=$argument; fi
  previous=$argument
done
"$@"
if [ -z "$depfile" ] || [ ! -f "$depfile" ]; then exit 0; fi

# A path as the compiler writes it into the file, as make reads it: a
# space or a # after a backslash, a $ doubled.
escaped() {
  local path=${1//\$/\$\$}
  path=${path//#/\\#}
  printf '%s/' "${path// /\\ }"
}
in_build=$(escaped "$build_dir")
in_source=$(escaped "$source_dir")
from_build=$(escaped "$source_from_build")
content=$(<"$depfile")
content=${content//"$in_build"/}
content=${content//"$in_source"/"$from_build"}
printf '%s\n' "$content" >"$depfile"
