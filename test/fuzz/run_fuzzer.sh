#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEED_CORPUS WORK_CORPUS SECONDS
# Runs the fuzz target for SECONDS on the committed seed corpus, keeping what
# it finds in WORK_CORPUS, and fails on any finding.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
mkdir -p "$work"
# NOTE: freestd's global operators are malloc and free themselves, while
# libFuzzer's own containers get the sanitizer's; pairing them is no fault.
export ASAN_OPTIONS=${ASAN_OPTIONS:-alloc_dealloc_mismatch=0}
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/../" "$work" "$seeds" 2>&1 | tail -n 25
