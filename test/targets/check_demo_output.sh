#!/usr/bin/env bash
# check_demo_output.sh COMMAND... : runs the demonstration program (through an
# emulator, for a target that cannot start it from a test program) and fails
# unless it exits 0 and writes exactly its one line to standard output and
# nothing to standard error.
set -u
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$@" </dev/null >"$scratch/out" 2>"$scratch/err"
status=$?
printf 'Hello!!!! meow, 420.000000, 49, [1, 2, 3, 4]\n' >"$scratch/expected"
ok=1
[ "$status" -eq 0 ] || { echo "FAILED: exit status $status, expected 0"; ok=0; }
cmp -s "$scratch/out" "$scratch/expected" || {
    echo "FAILED: standard output differs:"
    od -c "$scratch/out" | head -10
    ok=0
}
[ -s "$scratch/err" ] && { echo "FAILED: standard error not empty:"; head -c 400 "$scratch/err"; ok=0; }
[ "$ok" -eq 1 ] && echo "ok: $(wc -c <"$scratch/out") bytes, exit status 0"
[ "$ok" -eq 1 ]
