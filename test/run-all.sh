#!/usr/bin/env bash
# Builds freestd and runs every test in each supported configuration: GCC and
# Clang, C++17 and C++20, with exceptions on and with -fno-exceptions
# -fno-rtti, warnings as errors (one of them builds the benchmarks as well,
# so that they cannot rot). Then the checking configurations: the whole
# suite under AddressSanitizer and UBSan, under valgrind memcheck, and the
# fuzz target for FREESTD_FUZZ_SECONDS (60 by default). Then the test suite
# cross-built for each other target (cmake/toolchain-*.cmake), run natively
# or under its emulator; FREESTD_TARGETS names the targets to run (all by
# default, "none" for none). Tests and cases that a target cannot run are
# listed by name as skipped and counted apart. Ends with the line
# "N passed, N failed", counting tests over all configurations and targets.
# Builds and tests run as many jobs at once as CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL say, each the number of processors when unset.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
processors=$(nproc 2>/dev/null || echo 2)
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$processors}
test_jobs=${CTEST_PARALLEL_LEVEL:-$processors}

fuzz_seconds=${FREESTD_FUZZ_SECONDS:-60}

# Every configuration and target is a preset of CMakePresets.json, built in
# build/matrix/NAME: a failing one is rebuilt alone with
# "cmake --preset NAME && cmake --build --preset NAME && ctest --preset NAME".
# The targets (each with exceptions on, in a debug build: the case whose
# links need most, the unwinder and ARM's clean-up routine) are the presets
# named target-*.
presets=$(cmake --list-presets | sed -n 's/^ *"\([^"]*\)".*/\1/p')
configurations=$(grep -v '^target-' <<<"$presets")
all_targets=$(sed -n 's/^target-//p' <<<"$presets")
targets=${FREESTD_TARGETS:-$all_targets}
[ "$targets" = none ] && targets=""

passed=0
failed=0
skipped=0

# Joins the lines of standard input with ", ".
join_lines() {
    awk 'NR > 1 { printf ", " } { printf "%s", $0 }'
}

# test_outcomes JUNIT_FILE: one line for each test in ctest's JUnit file, its
# outcome (passed, failed or skipped), a tab and its name. ctest marks a test
# "notrun" both when it skipped itself (SKIP_RETURN_CODE) and when it could
# not start (no executable, say): only the first is a skip. ctest writes each
# element that this reads on a line of its own, and escapes the tests' output.
test_outcomes() {
    awk '
        function attribute(name) {
            if (!match($0, " " name "=\"[^\"]*\""))
                return ""
            return substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
        }
        /^[[:space:]]*<testcase / {
            name = attribute("name")
            status = attribute("status")
            outcome = status == "run" ? "passed" : "failed"
        }
        /^[[:space:]]*<skipped message="SKIP_/ { outcome = "skipped" }
        /^[[:space:]]*<\/testcase>/ && status != "disabled" { print outcome "\t" name }
    ' "$1"
}

broken=()
target_results=()

# build_and_test PRESET VERBOSE: configures, builds and tests one preset in
# build/matrix/PRESET, adds its tests to the counts, and leaves its one-line
# result in $result.
build_and_test() {
    local name=$1 verbose=$2
    local dir="$root/build/matrix/$name" log="$root/build/matrix/$name.test.log"
    local junit="$root/build/matrix/$name.junit.xml"
    echo "=== $name"
    mkdir -p "$root/build/matrix"
    rm -rf "$dir/sanitizer-logs" "$junit"
    if ! cmake --preset "$name" -DFREESTD_FUZZ_SECONDS="$fuzz_seconds" >"$dir.configure.log" 2>&1 ||
        ! cmake --build --preset "$name" -j "$build_jobs" >"$dir.build.log" 2>&1; then
        cat "$dir.configure.log" "$dir.build.log" 2>/dev/null | tail -40
        broken+=("$name (build)")
        failed=$((failed + 1))
        result="the build failed"
        return
    fi
    local ctest_options=()
    [ "$verbose" = verbose ] && ctest_options=(-V)
    ctest --preset "$name" -j "$test_jobs" --output-junit "$junit" "${ctest_options[@]}" >"$log" 2>&1
    grep -E '\*\*\*|Failed|failed in case' "$log" | head -40
    local outcomes
    outcomes=$(test_outcomes "$junit" 2>/dev/null)
    if [ -z "$outcomes" ]; then
        broken+=("$name (no test ran)")
        failed=$((failed + 1))
        result="no test ran"
        return
    fi
    local good bad n_skips skips cases
    good=$(grep -c '^passed' <<<"$outcomes")
    bad=$(grep -c '^failed' <<<"$outcomes")
    n_skips=$(grep -c '^skipped' <<<"$outcomes")
    skips=$(sed -n 's/^skipped\t//p' <<<"$outcomes" | join_lines)
    passed=$((passed + good))
    failed=$((failed + bad))
    skipped=$((skipped + n_skips))
    result="$good passed, $bad failed, $n_skips skipped"
    [ -n "$skips" ] && result="$result ($skips)"
    echo "$result"
    # Cases that a test program skipped on this target, by name.
    cases=$(grep -ho "^skipped case '[^']*'" "$dir/Testing/Temporary/LastTest.log" 2>/dev/null |
        sed "s/^skipped case //" | sort -u | join_lines)
    [ -n "$cases" ] && result="$result; cases skipped: $cases"
    if [ "$bad" -ne 0 ]; then
        broken+=("$name")
        # A sanitizer's reports are in files; show those that found a fault.
        grep -lE 'ERROR|runtime error' "$dir"/sanitizer-logs/* 2>/dev/null | head -5 | xargs -r cat | head -60
    fi
    grep -E 'stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" || true
}

for name in $configurations; do
    verbose=quiet
    [[ "$name" = *-fuzz ]] && verbose=verbose
    build_and_test "$name" "$verbose"
done

for target in $targets; do
    build_and_test "target-$target" quiet
    target_results+=("target $target: $result")
done

for line in "${target_results[@]}"; do
    echo "$line"
done
for name in "${broken[@]}"; do
    echo "FAILED: $name"
done
echo "$skipped tests skipped (not counted below)"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
