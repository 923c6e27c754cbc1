#!/usr/bin/env bash
# Prints README's table of the demonstration program's sizes: for the host
# and each target of cmake/toolchain-*.cmake, the program built with CMake's
# Release and MinSizeRel, with exceptions on (the compilers' default) and
# with -fno-exceptions -fno-rtti, stripped with the target's own strip, and
# for the bare-metal targets its flash (text + data: code, constants, unwind
# tables and the initial values of data) and RAM (data + zeroed data, without
# the stack and the heap, from the MinSizeRel build). Builds in build/sizes/.
# A target whose toolchain is missing is left out. Then the flash that
# test/bench/targets.tsv limits, with the limits: on Cortex-M3 with picolibc
# built as the benchmark builds it (test/bench/cortex_m3.sh), the
# demonstration line with its double and without it, freestd against C
# printf.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../bench/cortex_m3.sh
source "$root/test/bench/cortex_m3.sh"
jobs=$(nproc 2>/dev/null || echo 2)

# NAME|TOOLCHAIN|ROW, one line a target; an empty TOOLCHAIN is the host.
targets="host||x86-64 glibc (dynamic)
x86_64-linux-musl|cmake/toolchain-x86_64-linux-musl.cmake|x86-64 musl, static (GCC)
x86_64-linux-musl-clang|cmake/toolchain-x86_64-linux-musl-clang.cmake|x86-64 musl, static (Clang)
i686-linux-gnu|cmake/toolchain-i686-linux-gnu.cmake|i686 glibc (dynamic)
aarch64-linux-gnu|cmake/toolchain-aarch64-linux-gnu.cmake|AArch64 glibc (dynamic)
cortex-m3-picolibc|cmake/toolchain-cortex-m3-picolibc.cmake|Cortex-M3 picolibc
cortex-m3-newlib|cmake/toolchain-cortex-m3-newlib.cmake|Cortex-M3 newlib
cortex-m3-newlib-nano|cmake/toolchain-cortex-m3-newlib-nano.cmake|Cortex-M3 newlib-nano"

# How the C++ is built: "on" with the compilers' defaults, "off" without
# exceptions and RTTI.
declare -A exception_flags=([on]="" [off]="-fno-exceptions -fno-rtti")
declare -A exception_row=([on]="on" [off]="off (-fno-exceptions -fno-rtti)")

# build NAME TOOLCHAIN TYPE EXCEPTIONS: builds the demonstration program;
# prints its build folder, or nothing when it does not build.
build() {
    local dir=$root/build/sizes/$1-$3-exceptions-$4
    local toolchain=()
    [ -n "$2" ] && toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/$2")
    # NOTE: Through CXXFLAGS, which CMake puts before a toolchain file's own
    # flags, since CMAKE_CXX_FLAGS would replace them.
    CXXFLAGS=${exception_flags[$4]} cmake -S "$root" -B "$dir" "${toolchain[@]}" -DCMAKE_BUILD_TYPE="$3" \
        >/dev/null 2>&1 && cmake --build "$dir" --target demo -j "$jobs" >/dev/null 2>&1 && echo "$dir"
}

# stripped DIR: the stripped size of DIR's demonstration program.
stripped() {
    "$(tool "$1" strip)" -o "$1/test/test.stripped" "$1/test/test" && stat -c %s "$1/test/test.stripped"
}

# tool DIR NAME: the path of a binutils program of DIR's toolchain.
tool() {
    sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$1/CMakeCache.txt" | sed "s/strip$/$2/"
}

# flash DIR: text + data of DIR's demonstration program, as the size tool
# counts them.
flash() {
    "$(tool "$1" size)" "$1/test/test" | awk 'NR == 2 { print $1 + $2 }'
}

# ram DIR: its data, thread-local and zeroed sections, without the stack.
ram() {
    "$(tool "$1" size)" -A "$1/test/test" |
        awk '$1 == ".data" || $1 == ".tdata" || $1 == ".tbss" || $1 == ".bss" { s += $2 } END { print s }'
}

# commas N...: the numbers with thousands separated by commas.
commas() {
    sed -e ':a' -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|[^0-9]\)/\1,\2\3/' -e 'ta' <<<"$*"
}

echo "| target | exceptions | stripped, Release | stripped, MinSizeRel | flash, Release / MinSizeRel | RAM |"
echo "|---|---|---|---|---|---|"
while IFS='|' read -r name toolchain row; do
    for exceptions in on off; do
        release=$(build "$name" "$toolchain" Release $exceptions) || continue
        small=$(build "$name" "$toolchain" MinSizeRel $exceptions) || continue
        flash="" ram=""
        if [[ $name == cortex-m3-* ]]; then
            flash="$(flash "$release") / $(flash "$small")"
            ram=$(ram "$small")
        fi
        printf '| %s | %s | %s | %s | %s | %s |\n' "$row" "${exception_row[$exceptions]}" \
            "$(commas "$(stripped "$release")")" "$(commas "$(stripped "$small")")" "$(commas "$flash")" \
            "$(commas "$ram")"
    done
done <<<"$targets"

# m3_cell SOURCE ELF [FLAGS]: the flash of SOURCE built for Cortex-M3 with
# the hosted crt0, or "does not build".
m3_cell() {
    if m3_build "$1" "$2" hosted "${3:-}" >"$2.log" 2>&1; then
        commas "$(m3_flash "$2")"
    else
        echo "does not build"
    fi
}

flash=$root/build/sizes/cortex-m3-flash
mkdir -p "$flash"
m3_tools && m3_library "$flash/library" || exit 0
echo
echo "| Cortex-M3 picolibc, -Os, hosted crt0, C++ -fno-exceptions -fno-rtti | freestd | C printf | freestd's limit |"
echo "|---|---|---|---|"
# GROUP|ROW|FREESTD SOURCE|C SOURCE, one line a program; GROUP is its group
# in the benchmark's results and targets.
while IFS='|' read -r group row freestd_source c_source; do
    limit=$(awk -F '\t' -v group="$group" '$1 == "flash_total" && $2 == group { print $4 }' \
        "$root/test/bench/targets.tsv")
    printf '| %s | %s | %s | %s |\n' "$row" \
        "$(m3_cell "$root/$freestd_source" "$flash/$group-freestd.elf" "-fno-exceptions -fno-rtti")" \
        "$(m3_cell "$root/$c_source" "$flash/$group-printf.elf")" "${limit:+≤ $(commas "$limit")}"
done <<<"flash_cortex_m3|the demonstration line|test/test|test/bench/demo_peers/demo_printf.c
flash_cortex_m3_no_double|the line without its double|test/bench/flash/line_without_double.cpp|test/bench/flash/line_without_double.c"
