#!/usr/bin/env bash
# Builds freestd and runs every test in each supported configuration: GCC and
# Clang, C++17 and C++20, with exceptions on and with -fno-exceptions
# -fno-rtti, warnings as errors. Ends with the line "N passed, N failed",
# counting test programs over all configurations.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${FREESTD_MATRIX_DIR:-$root/build/matrix}
mkdir -p "$out"
jobs=$(nproc 2>/dev/null || echo 2)

# compiler, standard, exceptions, build type
configurations=(
    "g++     17 on  Debug"
    "g++     20 on  Release"
    "g++     17 off Debug"
    "g++     20 off Release"
    "clang++ 17 on  Debug"
    "clang++ 20 on  Release"
    "clang++ 17 off Debug"
    "clang++ 20 off Release"
)

passed=0
failed=0
broken=()
for configuration in "${configurations[@]}"; do
    read -r compiler standard exceptions build_type <<<"$configuration"
    name="$compiler-c++$standard-exceptions-$exceptions-$build_type"
    flags=""
    [ "$exceptions" = off ] && flags="-fno-exceptions -fno-rtti"
    echo "=== $name"
    dir="$out/$name"
    if ! cmake -S "$root" -B "$dir" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_STANDARD="$standard" \
        -DCMAKE_CXX_STANDARD_REQUIRED=ON -DCMAKE_CXX_EXTENSIONS=OFF -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_CXX_FLAGS="$flags" -DFREESTD_WERROR=ON >"$dir.configure.log" 2>&1 ||
        ! cmake --build "$dir" -j "$jobs" >"$dir.build.log" 2>&1; then
        cat "$dir.configure.log" "$dir.build.log" 2>/dev/null | tail -40
        broken+=("$name (build)")
        failed=$((failed + 1))
        continue
    fi
    log="$dir.test.log"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" >"$log" 2>&1
    tail -n 3 "$log" | head -n 1
    grep -E '\*\*\*|Failed|failed in case' "$log" | head -40
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    if [ -z "$summary" ]; then
        broken+=("$name (no test ran)")
        failed=$((failed + 1))
        continue
    fi
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    [ "$bad" -eq 0 ] || broken+=("$name")
done

for name in "${broken[@]}"; do
    echo "FAILED: $name"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
