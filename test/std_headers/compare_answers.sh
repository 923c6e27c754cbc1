#!/usr/bin/env bash
# compare_answers.sh REFERENCE FREESTD [EMULATOR...]
#
# Runs both answer programs (through the emulator, where the target needs
# one) and fails unless each exits 0 and both write the same bytes, showing
# the first lines that differ.
set -u
reference=$1 freestd=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$@" "$reference" </dev/null >"$scratch/reference" 2>"$scratch/reference.err"
reference_status=$?
"$@" "$freestd" </dev/null >"$scratch/freestd" 2>"$scratch/freestd.err"
freestd_status=$?
ok=1
[ "$reference_status" -eq 0 ] || { echo "FAILED: the reference program ended with $reference_status"; ok=0; }
[ "$freestd_status" -eq 0 ] || { echo "FAILED: freestd's program ended with $freestd_status"; ok=0; }
[ -s "$scratch/reference" ] || { echo "FAILED: the reference program wrote nothing"; ok=0; }
if ! cmp -s "$scratch/reference" "$scratch/freestd"; then
    echo "FAILED: the answers differ (< the compiler's library, > freestd):"
    diff "$scratch/reference" "$scratch/freestd" | head -40
    ok=0
fi
[ "$ok" -eq 1 ] && echo "ok: $(wc -l <"$scratch/freestd") answers agree"
[ "$ok" -eq 1 ]
