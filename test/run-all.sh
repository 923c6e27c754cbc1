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
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${FREESTD_MATRIX_DIR:-$root/build/matrix}
mkdir -p "$out"
jobs=$(nproc 2>/dev/null || echo 2)

fuzz_seconds=${FREESTD_FUZZ_SECONDS:-60}

# compiler, standard, exceptions, build type, checking (none, or the
# FREESTD_ option that names it)
configurations=(
    "g++     17 on  Debug   none"
    "g++     20 on  Release BENCH"
    "g++     17 off Debug   none"
    "g++     20 off Release none"
    "clang++ 17 on  Debug   none"
    "clang++ 20 on  Release none"
    "clang++ 17 off Debug   none"
    "clang++ 20 off Release none"
    "clang++ 17 on  Debug   SANITIZE"
    "g++     17 on  Debug   VALGRIND"
    "clang++ 17 on  Debug   FUZZ"
)

# Each with exceptions on, in a debug build: the case whose links need most
# (the unwinder, ARM's clean-up routine).
all_targets="x86_64-linux-musl x86_64-linux-musl-clang i686-linux-gnu aarch64-linux-gnu cortex-m3-picolibc
    cortex-m3-newlib cortex-m3-newlib-nano"
targets=${FREESTD_TARGETS:-$all_targets}
[ "$targets" = none ] && targets=""

passed=0
failed=0
skipped=0

# Joins the lines of standard input with ", ".
join_lines() {
    awk 'NR > 1 { printf ", " } { printf "%s", $0 }'
}
broken=()
target_results=()

# build_and_test NAME VERBOSE CMAKE_ARGUMENT...: configures, builds and tests
# one configuration in $out/NAME, adds its tests to the counts, and leaves
# its one-line result in $result.
build_and_test() {
    local name=$1 verbose=$2
    shift 2
    local dir="$out/$name" log="$out/$name.test.log"
    echo "=== $name"
    rm -rf "$dir/sanitizer-logs"
    if ! cmake -S "$root" -B "$dir" -DFREESTD_WERROR=ON "$@" >"$dir.configure.log" 2>&1 ||
        ! cmake --build "$dir" -j "$jobs" >"$dir.build.log" 2>&1; then
        cat "$dir.configure.log" "$dir.build.log" 2>/dev/null | tail -40
        broken+=("$name (build)")
        failed=$((failed + 1))
        result="the build failed"
        return
    fi
    local ctest_options=()
    [ "$verbose" = verbose ] && ctest_options=(-V)
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${ctest_options[@]}" >"$log" 2>&1
    local summary
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log")
    echo "$summary"
    grep -E '\*\*\*|Failed|failed in case' "$log" | head -40
    if [ -z "$summary" ]; then
        broken+=("$name (no test ran)")
        failed=$((failed + 1))
        result="no test ran"
        return
    fi
    local total bad skips n_skips cases
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    # ctest counts a skipped test among the passed ones; here it counts apart.
    n_skips=$(grep -c '^[[:space:]]*[0-9]* - .* (Skipped)$' "$log")
    skips=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$log" | join_lines)
    passed=$((passed + total - bad - n_skips))
    failed=$((failed + bad))
    skipped=$((skipped + n_skips))
    result="$((total - bad - n_skips)) passed, $bad failed, $n_skips skipped"
    [ -n "$skips" ] && result="$result ($skips)"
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

for configuration in "${configurations[@]}"; do
    read -r compiler standard exceptions build_type checking <<<"$configuration"
    name="$compiler-c++$standard-exceptions-$exceptions-$build_type"
    flags=""
    [ "$exceptions" = off ] && flags="-fno-exceptions -fno-rtti"
    options=()
    verbose=quiet
    if [ "$checking" != none ]; then
        name="$name-$checking"
        options=(-DFREESTD_"$checking"=ON -DFREESTD_FUZZ_SECONDS="$fuzz_seconds")
    fi
    [ "$checking" = FUZZ ] && verbose=verbose
    build_and_test "$name" "$verbose" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_STANDARD="$standard" \
        -DCMAKE_CXX_STANDARD_REQUIRED=ON -DCMAKE_CXX_EXTENSIONS=OFF -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_CXX_FLAGS="$flags" "${options[@]}"
done

for target in $targets; do
    build_and_test "target-$target" quiet -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake" \
        -DCMAKE_CXX_STANDARD=17 -DCMAKE_CXX_STANDARD_REQUIRED=ON -DCMAKE_CXX_EXTENSIONS=OFF -DCMAKE_BUILD_TYPE=Debug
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
