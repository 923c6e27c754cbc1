#!/usr/bin/env bash
# compile_outcome.sh compiles|refused COMPILER STANDARD INCLUDE_DIR FILE [FLAG ...] [-- PATTERN ...]
#
# FLAGs are -DNAME definitions and a cross build's target flags.
#
# compiles: FILE must compile with warnings as errors.
# refused:  FILE must fail to compile with exactly one error, and the
#           compiler's output must match every PATTERN (grep -E).
set -u
mode=$1 compiler=$2 standard=$3 include=$4 file=$5
shift 5
defines=()
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
    defines+=("$1")
    shift
done
[ "$#" -gt 0 ] && shift
patterns=("$@")

command -v "$compiler" >/dev/null || { echo "no compiler $compiler"; exit 1; }
output=$("$compiler" -std=c++"$standard" -nostdinc++ -I"$include" -Wall -Wextra -Wpedantic -Werror \
    -fsyntax-only -x c++ "${defines[@]}" "$file" 2>&1)
status=$?
echo "$output"

case "$mode" in
compiles)
    [ "$status" -eq 0 ] || { echo "FAILED: expected $file to compile"; exit 1; }
    ;;
refused)
    [ "$status" -ne 0 ] || { echo "FAILED: expected $file to be refused"; exit 1; }
    errors=$(grep -c 'error:' <<<"$output")
    [ "$errors" -eq 1 ] || { echo "FAILED: expected one error, got $errors"; exit 1; }
    for pattern in "${patterns[@]}"; do
        grep -Eq -- "$pattern" <<<"$output" || { echo "FAILED: no match for '$pattern'"; exit 1; }
    done
    ;;
*)
    echo "unknown mode $mode"
    exit 1
    ;;
esac
