#!/usr/bin/env bash
# Counts what `tarnwick --one` costs against the static C yardstick, in
# measures that do not depend on how busy the machine is: user-space
# instructions (callgrind), system calls (strace) and peak resident memory;
# and the instructions per byte of quoting a 120,000-byte day name; then
# the wall time of both, spawned in alternating blocks (startup_bench).
# The figures go to bench/results.md too.
#
# Usage: bench/startup_costs.sh [build-dir]   (build-dir: build, configured)
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target tarnwick yardstick startup_bench >/dev/null
tarnwick=$build/tarnwick
yardstick=$build/bench/yardstick

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected/ { print $4 }'
}
syscalls_of() { strace -f -qq -o "$1" "${@:2}" >/dev/null; grep -c . "$1"; }
peak_kib() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
per_byte() { awk -v a="$1" -v b="$2" -v n="$3" 'BEGIN { printf "%.2f", (a - b) / n }'; }

trace=$(mktemp)
figures=$(mktemp)
trap 'rm -f "$trace" "$figures"' EXIT
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

{

t_ins=$(instructions "$tarnwick" --one)
y_ins=$(instructions "$yardstick")
t_sys=$(syscalls_of "$trace" "$tarnwick" --one)
y_sys=$(syscalls_of "$trace" "$yardstick")
echo "tarnwick --one: instructions $t_ins, yardstick $y_ins, ratio $(ratio "$t_ins" "$y_ins")"
echo "tarnwick --one: system calls $t_sys, yardstick $y_sys, difference $((t_sys - y_sys))"
echo "tarnwick --one: peak resident memory $(peak_kib "$tarnwick" --one) KiB"

size=120000
ascii="--$(head -c "$size" /dev/zero | tr '\0' a)"
mixed="--$(python3 -c "import sys; g='a\u00e9\u4e2d\U0001F600\t\u200d'.encode(); sys.stdout.buffer.write(g * ($size // len(g)))")"
mixed_size=$(printf '%s' "${mixed#--}" | wc -c)
short=$(instructions "$tarnwick" --short)
echo "quoting $size bytes of printable ASCII: $(per_byte "$(instructions "$tarnwick" "$ascii")" "$short" "$size") instructions per byte, peak $(peak_kib "$tarnwick" "$ascii") KiB"
echo "quoting $mixed_size bytes of mixed characters and escapes: $(per_byte "$(instructions "$tarnwick" "$mixed")" "$short" "$mixed_size") instructions per byte, peak $(peak_kib "$tarnwick" "$mixed") KiB"
"$build/bench/startup_bench" 20 300
} | tee "$figures"
{ echo '~~~text'; cat "$figures"; echo '~~~'; } | "$here/record-results" startup "Start-up (bench/startup_costs.sh)"
