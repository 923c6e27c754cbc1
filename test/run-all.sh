#!/usr/bin/env bash
# Builds freestd and runs every test in each supported configuration: GCC and
# Clang, C++17 and C++20, with exceptions on and with -fno-exceptions
# -fno-rtti, warnings as errors (one of them builds the benchmarks as well,
# so that they cannot rot). Then the checking configurations: the whole
# suite under AddressSanitizer and UBSan, under valgrind memcheck, and the
# fuzz target for FREESTD_FUZZ_SECONDS (60 by default). Ends with the line
# "N passed, N failed", counting tests over all configurations.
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

passed=0
failed=0
broken=()
for configuration in "${configurations[@]}"; do
    read -r compiler standard exceptions build_type checking <<<"$configuration"
    name="$compiler-c++$standard-exceptions-$exceptions-$build_type"
    flags=""
    [ "$exceptions" = off ] && flags="-fno-exceptions -fno-rtti"
    options=()
    if [ "$checking" != none ]; then
        name="$name-$checking"
        options=(-DFREESTD_"$checking"=ON -DFREESTD_FUZZ_SECONDS="$fuzz_seconds")
    fi
    echo "=== $name"
    dir="$out/$name"
    rm -rf "$dir/sanitizer-logs"
    if ! cmake -S "$root" -B "$dir" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_STANDARD="$standard" \
        -DCMAKE_CXX_STANDARD_REQUIRED=ON -DCMAKE_CXX_EXTENSIONS=OFF -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_CXX_FLAGS="$flags" -DFREESTD_WERROR=ON "${options[@]}" >"$dir.configure.log" 2>&1 ||
        ! cmake --build "$dir" -j "$jobs" >"$dir.build.log" 2>&1; then
        cat "$dir.configure.log" "$dir.build.log" 2>/dev/null | tail -40
        broken+=("$name (build)")
        failed=$((failed + 1))
        continue
    fi
    log="$dir.test.log"
    verbose=()
    [ "$checking" = FUZZ ] && verbose=(-V)
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${verbose[@]}" >"$log" 2>&1
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log")
    echo "$summary"
    grep -E '\*\*\*|Failed|failed in case' "$log" | head -40
    if [ -z "$summary" ]; then
        broken+=("$name (no test ran)")
        failed=$((failed + 1))
        continue
    fi
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    if [ "$bad" -ne 0 ]; then
        broken+=("$name")
        # A sanitizer's reports are in files; show those that found a fault.
        grep -lE 'ERROR|runtime error' "$dir"/sanitizer-logs/* 2>/dev/null | head -5 | xargs -r cat | head -60
    fi
    grep -E 'stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" || true
done

for name in "${broken[@]}"; do
    echo "FAILED: $name"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
