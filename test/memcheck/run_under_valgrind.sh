#!/usr/bin/env bash
# run_under_valgrind.sh PROGRAM [ARG...]
# Runs a test program under valgrind memcheck, following forked children and
# executed programs. Valgrind's own report goes to a log file per process, so
# that what the program writes stays exactly its own; any error reported in
# any process fails the run. Leaks are not looked for here: handles that are
# never cleared are by design (the leak check has a program of its own).
# Valgrind leaves the program's own allocation functions in place (freestd's
# global operators are what is tested) and watches libc's malloc beneath.
set -u
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# NOTE: --fair-sched=yes: valgrind runs one thread at a time, and its default
# lock let threads that spin-wait (the function-local static race) starve the
# others for minutes; the fair one hands the turn round in order.
valgrind --tool=memcheck --fair-sched=yes --error-exitcode=99 --leak-check=no --trace-children=yes \
    --soname-synonyms=somalloc=nouserintercepts --suppressions="$(dirname "$0")/deliberate.supp" \
    --log-file="$logs/%p.log" "$@"
status=$?
bad=$(grep -lE 'ERROR SUMMARY: [1-9]' "$logs"/*.log 2>/dev/null)
if [ -n "$bad" ]; then
    cat $bad
    echo "valgrind found errors"
    exit 1
fi
exit $status
