#!/usr/bin/env bash
# compile_outcome.sh compiles|refused CMAKE BUILD_DIR TARGET [PATTERN ...]
#
# Builds TARGET of the build tree BUILD_DIR.
# compiles: it must build (its flags make warnings errors).
# refused:  it must fail with exactly one compiler error, and the build's
#           output must match every PATTERN (grep -E).
set -u
mode=$1 cmake=$2 build=$3 target=$4
shift 4
patterns=("$@")

output=$("$cmake" --build "$build" --target "$target" 2>&1)
status=$?
echo "$output"

case "$mode" in
compiles)
    [ "$status" -eq 0 ] || { echo "FAILED: expected $target to compile"; exit 1; }
    ;;
refused)
    [ "$status" -ne 0 ] || { echo "FAILED: expected $target to be refused"; exit 1; }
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
