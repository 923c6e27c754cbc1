#!/usr/bin/env bash
# measure.sh BUILD RESULTS: runs every benchmark built in BUILD and writes the
# raw figures to RESULTS, one per line, tab-separated:
#
#   GROUP  CONTENDER  MEASURE  VALUE
#
# GROUP is a workload (format_line, style_hex, sort_random, demo ...), a
# build (compile_O2, compile_O0, compile_std_headers), noexcept_print (a
# program's text with exceptions and without) or a Cortex-M3 build
# (flash_cortex_m3, flash_cortex_m3_exceptions, flash_cortex_m3_semihost_crt0,
# flash_cortex_m3_no_double); CONTENDER is freestd, another way of freestd's
# (freestd_format_to) or a peer (snprintf, fmt, fmt_compile, absl_strappend,
# printf, libstdcxx, no_exceptions ...).
# MEASURE is one of:
#   title, unit     how the group is shown (CONTENDER "-");
#   seconds         one round's hyperfine median of the whole process
#                   (one line per round);
#   instructions    callgrind's count per unit (the difference of two runs
#                   with different loop counts, so that start-up cancels
#                   out), or for the whole run when the group has no loop;
#   heap_blocks     memcheck's allocations per unit, the same way;
#   peak_kib        the kernel's peak resident memory (one line per round);
#   stripped_bytes  the stripped size of the program;
#   text_bytes      the text of the program, as size counts it (code,
#                   constants and unwind tables);
#   libraries       the shared libraries it needs;
#   flash_bytes     text + data of the program built for Cortex-M3;
#   text            "same" when the text the contender's program formats is
#                   byte for byte that of the group's reference (snprintf),
#                   "differs" when it is not;
#   absent          the contender was not built (a peer's library may be
#                   missing), or its Cortex-M3 program did not run under
#                   qemu.
# The rounds (FREESTD_BENCH_ROUNDS, 5 by default) alternate the contenders.
# FREESTD_BENCH_FLASH_ONLY=1 measures the Cortex-M3 flash alone, which needs
# nothing from BUILD. Nothing is judged here: report.py reads the file.
set -euo pipefail
# shellcheck source=SCRIPTDIR/cortex_m3.sh
source "$(dirname "${BASH_SOURCE[0]}")/cortex_m3.sh"

build=$1
results=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rounds=${FREESTD_BENCH_ROUNDS:-5}
bin=$build/test/bench
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$results"

# put GROUP CONTENDER MEASURE VALUE: one line of the results.
put() { printf '%s\t%s\t%s\t%s\n' "$@" >>"$results"; }

# program_of GROUP CONTENDER: the path of a contender's program; the
# demonstration program is the one the tests build. PROGRAM, when set, names
# the programs in place of GROUP, for groups that run one program each with
# other arguments.
program_of() {
    if [ "$1" = demo ] && [ "$2" = freestd ]; then
        echo "$build/test/test"
    elif [ "$1" = demo ] && [ "$2" = empty ]; then
        echo "$bin/empty"
    elif [ "$1" = demo ]; then
        echo "$bin/demo_$2"
    else
        echo "$bin/${PROGRAM:-$1}_$2"
    fi
}

# arguments COUNT: the arguments of a workload's program for a loop count:
# ARGS, "%" by default, with each % replaced by COUNT (no argument at all
# when both are empty).
arguments() {
    local template=${ARGS-%}
    echo "${template//%/$1}"
}

# seconds RUNS COMMAND...: hyperfine's median time of the command, in seconds.
seconds() {
    local runs=$1
    shift
    hyperfine -N --runs "$runs" --warmup 1 --export-csv "$scratch/h.csv" -- "$*" >/dev/null 2>&1
    awk -F, 'NR == 2 { print $(NF - 4) }' "$scratch/h.csv"
}

# instructions COMMAND...: callgrind's count for the whole command, children
# (a compiler's passes) included.
instructions() {
    rm -f "$scratch"/cg.*
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$scratch/cg.%p" "$@" >/dev/null 2>&1
    cat "$scratch"/cg.* | awk '/^summary:/ { total += $2 } END { printf "%.0f\n", total }'
}

# allocations COMMAND...: memcheck's count of heap blocks for the command.
allocations() {
    valgrind --tool=memcheck "$@" 2>&1 >/dev/null | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' | tr -d ,
}

# per_unit MEASURE PROGRAM N1 N2: MEASURE (instructions or allocations) per
# loop step, from runs of N1 and N2 steps, the program's arguments made by
# arguments.
per_unit() {
    local a b
    # shellcheck disable=SC2046 # the arguments split into words
    a=$("$1" "$2" $(arguments "$3"))
    # shellcheck disable=SC2046
    b=$("$1" "$2" $(arguments "$4"))
    awk -v a="$a" -v b="$b" -v n1="$3" -v n2="$4" 'BEGIN { printf "%.2f\n", (b - a) / (n2 - n1) }'
}

# texts GROUP REFERENCE CONTENDER...: whether each contender's program, run
# for one step, writes exactly the text that REFERENCE's writes.
texts() {
    local group=$1 reference=$2 c
    shift 2
    # shellcheck disable=SC2046 # the arguments split into words
    "$(program_of "$group" "$reference")" $(arguments 1) >"$scratch/reference.txt"
    for c in "$@"; do
        # shellcheck disable=SC2046
        "$(program_of "$group" "$c")" $(arguments 1) >"$scratch/text.txt"
        if cmp -s "$scratch/reference.txt" "$scratch/text.txt"; then
            put "$group" "$c" text same
        else
            echo "$group, $c: the text differs from $reference's:" >&2
            cmp "$scratch/reference.txt" "$scratch/text.txt" >&2 || true
            put "$group" "$c" text differs
        fi
    done
}

# [PROGRAM=NAME] [ARGS=TEMPLATE] [REFERENCE=CONTENDER] workload GROUP TITLE UNIT N RUNS N1 N2 CONTENDER...
# Times each contender's program at N steps (RUNS runs a round), and counts
# its instructions per UNIT from N1 and N2 steps, or for the whole run when
# N1 is "-". PROGRAM and ARGS as program_of and arguments take them. With
# REFERENCE, each program writes the text it formats, and each contender's
# text of one step is compared with REFERENCE's.
workload() {
    local group=$1 title=$2 unit=$3 n=$4 runs=$5 n1=$6 n2=$7 c r
    shift 7
    local present=()
    echo "measuring: $title" >&2
    put "$group" - title "$title"
    put "$group" - unit "$unit"
    for c in "$@"; do
        if [ -x "$(program_of "$group" "$c")" ]; then
            present+=("$c")
        else
            put "$group" "$c" absent "not installed"
        fi
    done
    for ((r = 1; r <= rounds; r++)); do
        for c in "${present[@]}"; do
            # shellcheck disable=SC2046 # the arguments split into words
            put "$group" "$c" seconds "$(seconds "$runs" "$(program_of "$group" "$c")" $(arguments "$n"))"
        done
    done
    if [ -n "${REFERENCE:-}" ]; then
        texts "$group" "$REFERENCE" "${present[@]}"
    fi
    for c in "${present[@]}"; do
        if [ "$n1" = - ]; then
            put "$group" "$c" instructions "$(instructions "$(program_of "$group" "$c")")"
        else
            put "$group" "$c" instructions "$(per_unit instructions "$(program_of "$group" "$c")" "$n1" "$n2")"
        fi
    done
}

# Flash (text + data) on Cortex-M3 with picolibc, built as cortex_m3.sh
# builds: the demonstration program against the C printf program, and the
# line without its double. The groups:
#   flash_cortex_m3                picolibc's hosted crt0, which passes main's
#                                  result to exit (its default crt0 loops for
#                                  ever after main, so a run never ends), and
#                                  the C++ built with -fno-exceptions
#                                  -fno-rtti: what the program itself costs;
#   flash_cortex_m3_exceptions     the same with the C++ built with the
#                                  compiler's defaults, exceptions on: what
#                                  its unwind tables add, the unwinder left
#                                  out (src/unwind_stop);
#   flash_cortex_m3_semihost_crt0  the semihosting crt0 that the toolchain
#                                  file gives the tests, whose fault handler
#                                  reports with printf and so links libc's
#                                  float printing into both programs;
#   flash_cortex_m3_no_double      as flash_cortex_m3, the line without its
#                                  double (test/bench/flash/), against C's
#                                  printf and picolibc's integer-only printf
#                                  (printf_integer): what a program that
#                                  formats no double costs.
# Each program must first print its line and exit 0 under qemu, run as the
# tests run it; one that does not is recorded as absent.
flash_cortex_m3() {
    if ! m3_tools || ! command -v qemu-system-arm >/dev/null; then
        echo "not measuring flash on Cortex-M3: needs gcc-arm-none-eabi, picolibc-arm-none-eabi and qemu-system-arm" >&2
        return
    fi
    echo "measuring: flash on Cortex-M3" >&2
    local groups=(flash_cortex_m3 flash_cortex_m3_exceptions flash_cortex_m3_semihost_crt0 flash_cortex_m3_no_double)
    local group
    if ! m3_library "$scratch/m3-library"; then
        for group in "${groups[@]}"; do
            put "$group" freestd absent "the library does not build for Cortex-M3"
        done
        return
    fi
    local line="Hello!!!! meow, 420.000000, 49, [1, 2, 3, 4]" no_exceptions="-fno-exceptions -fno-rtti"
    local demo=(freestd "$root/test/test" printf "$root/test/bench/demo_peers/demo_printf.c")
    local flash=$root/test/bench/flash
    flash_group flash_cortex_m3 hosted "$no_exceptions" "$line" "${demo[@]}"
    flash_group flash_cortex_m3_exceptions hosted "" "$line" "${demo[@]}"
    flash_group flash_cortex_m3_semihost_crt0 semihost "$no_exceptions" "$line" "${demo[@]}"
    flash_group flash_cortex_m3_no_double hosted "$no_exceptions" "Hello!!!! meow, 49, [1, 2, 3, 4]" \
        freestd "$flash/line_without_double.cpp" printf "$flash/line_without_double.c" \
        printf_integer "$flash/line_without_double.c -DPICOLIBC_INTEGER_PRINTF_SCANF"
}

# flash_group GROUP CRT0 CXX_FLAGS LINE CONTENDER SOURCE...: builds each
# contender's SOURCE (a file, and flags for the C compiler after it) with
# m3_build, CXX_FLAGS for the C++, and records its flash once it prints LINE
# under qemu.
flash_group() {
    local group=$1 crt0=$2 cxx_flags=$3 line=$4 c source elf flags
    shift 4
    while [ $# -gt 0 ]; do
        c=$1 elf=$scratch/m3_$1.elf
        read -r source flags <<<"$2"
        shift 2
        [[ $source == *.c ]] || flags=$cxx_flags
        if m3_build "$source" "$elf" "$crt0" "$flags" >"$scratch/build" 2>&1 && runs_under_qemu "$elf" "$line"; then
            put "$group" "$c" flash_bytes "$(m3_flash "$elf")"
        else
            echo "$group, $c:" >&2
            cat "$scratch/build" >&2
            put "$group" "$c" absent "does not build, or does not print its line and exit under qemu"
        fi
    done
}

# runs_under_qemu ELF LINE: whether the Cortex-M3 program, run under qemu as
# the tests run it, exits 0 having written exactly LINE and a line end to
# standard output and nothing to standard error; shows what it did when not.
runs_under_qemu() {
    local status=0
    timeout 20 qemu-system-arm -M mps2-an385 -display none -monitor none -serial none -chardev "stdio,id=console" \
        -semihosting-config "enable=on,target=native,chardev=console" -kernel "$1" \
        </dev/null >"$scratch/out" 2>"$scratch/err" || status=$?
    printf '%s\n' "$2" >"$scratch/expected"
    if [ "$status" -ne 0 ] || [ -s "$scratch/err" ] || ! cmp -s "$scratch/out" "$scratch/expected"; then
        echo "exit status $status; standard output and error:" >&2
        head -c 400 "$scratch/out" "$scratch/err" >&2
        return 1
    fi
}

if [ "${FREESTD_BENCH_FLASH_ONLY:-0}" = 1 ]; then
    flash_cortex_m3
    exit
fi

# The format workloads, on freestd's format and format_to and on each peer
# whose library is installed, every text checked against snprintf's.
REFERENCE=snprintf workload format_line "format the line into memory, 1,000,000 times" /line \
    1000000 3 1000 3000 freestd freestd_format_to snprintf fmt fmt_compile absl_strappend absl_strformat \
    stb_sprintf ostringstream
REFERENCE=snprintf workload format_doubles "format eight doubles into memory, 1,000,000 times" /line \
    1000000 3 1000 3000 freestd freestd_format_to snprintf fmt fmt_compile absl_strformat stb_sprintf \
    double_conversion
REFERENCE=snprintf workload format_array "format a 1,000-element int array, 1,000 times" /array 1000 3 2 6 \
    freestd freestd_format_to snprintf fmt fmt_compile absl_strappend absl_strformat stb_sprintf
workload print_to_line "println_to the line into a writer that copies it into memory, 1,000,000 times" /line \
    1000000 3 1000 3000 freestd format_to

# The value wrappers of <format/style>, in a log line that mixes them and
# each alone, against the same conversion in snprintf and {fmt}: one program
# each, told which by its second argument.
style() {
    PROGRAM=style_line ARGS="% $1" workload "style_$1" "$2, 100,000 times" /call 100000 3 1000 11000 "${@:3}"
}
style line "format a log line of the five wrappers into a buffer" freestd snprintf fmt
style hex "hex(x, 8) into a buffer (%08x, {:08x})" freestd snprintf fmt
style align "align_right(x, 10) into a buffer (%10u, {:>10})" freestd snprintf fmt
style fixed "fixed(d, 2) into a buffer (%.2f, {:.2f})" freestd snprintf fmt
style sci "sci(d, 3) into a buffer (%.3e, {:.3e})" freestd snprintf fmt
style shortest "shortest(d) into a buffer ({} of a double)" freestd fmt

workload push_ints "10,000,000 int pushes, then sum" /push 10000000 5 1000000 3000000 freestd vector realloc
workload push_chars "1,000,000 char pushes, then as_cstr" /push 1000000 20 100000 300000 freestd string

# Sorting 100,000 ints of each pattern, an adversarial input for quicksort
# against a random one: per round, from runs of 1 and 3 rounds.
for pattern in random organ_pipe all_equal sorted reversed; do
    PROGRAM=sort ARGS="$pattern %" workload "sort_$pattern" "sort 100,000 ints: ${pattern//_/ }, 20 rounds" \
        /round 20 5 1 3 freestd
done

workload demo "the whole demonstration program" "in all" "" 200 - - freestd printf iostream fmt empty

echo "measuring: heap blocks" >&2
put format_line freestd heap_blocks "$(per_unit allocations "$bin/format_line_freestd" 100 300)"
put print_line freestd heap_blocks "$(per_unit allocations "$bin/print_line_freestd" 100 300)"

echo "measuring: peak memory and sizes" >&2
demos=(freestd printf iostream fmt empty)
for ((r = 1; r <= rounds; r++)); do
    for c in "${demos[@]}"; do
        program=$(program_of demo "$c")
        [ -x "$program" ] && put demo "$c" peak_kib "$("$bin/peak_rss" "$program")"
    done
done
for c in "${demos[@]}"; do
    program=$(program_of demo "$c")
    [ -x "$program" ] || continue
    cp "$program" "$scratch/stripped"
    strip "$scratch/stripped"
    put demo "$c" stripped_bytes "$(stat -c %s "$scratch/stripped")"
    put demo "$c" libraries "$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')"
done

# The program of test/unwinder with a clean-up on a path that may throw and a
# noexcept function that prints, built with exceptions (freestd) and with
# -fno-exceptions -fno-rtti (no_exceptions): the text that exceptions add to
# a program that never throws.
for c in freestd no_exceptions; do
    put noexcept_print "$c" text_bytes "$(size "$bin/noexcept_print_$c" | awk 'NR == 2 { print $1 }')"
done

# compile GROUP TITLE CONTENDER...: times each contender's build_command
# (one run a round) and counts its instructions, the compiler's passes
# included.
compile() {
    local group=$1 c r
    put "$group" - title "$2"
    put "$group" - unit "in all"
    shift 2
    for ((r = 1; r <= rounds; r++)); do
        for c in "$@"; do
            # shellcheck disable=SC2086 # the command splits into words
            put "$group" "$c" seconds "$(seconds 1 ${build_command[$c]})"
        done
    done
    for c in "$@"; do
        # shellcheck disable=SC2086 # the command splits into words
        put "$group" "$c" instructions "$(instructions ${build_command[$c]})"
    done
}

# Compiling and linking one source that prints the line, at -O2 and -O0,
# with the flags a program built on freestd uses.
echo "measuring: compile and link" >&2
cxx=${CXX:-g++}
cc=${CC:-gcc}
# The flags of a program built on freestd, from the build tree's own .pc.
freestd_flags=$(PKG_CONFIG_PATH="$build" pkg-config --cflags --libs freestd)
peers=$root/test/bench/demo_peers
for level in -O2 -O0; do
    group=compile_${level#-}
    declare -A build_command=(
        [freestd]="$cxx $level -std=c++17 -x c++ $root/test/test -x none $freestd_flags -o $scratch/a.out"
        [printf]="$cc $level $peers/demo_printf.c -o $scratch/a.out"
        [iostream]="$cxx $level $peers/demo_iostream.cpp -o $scratch/a.out"
        [fmt]="$cxx $level $peers/demo_fmt.cpp -lfmt -o $scratch/a.out"
    )
    compilers=(freestd printf iostream)
    if [ -e /usr/include/fmt/format.h ]; then
        compilers+=(fmt)
    else
        put "$group" fmt absent "not installed"
    fi
    compile "$group" "compile and link one source that prints the line, $level" "${compilers[@]}"
    unset build_command
done

# Checking the syntax of one source that includes <type_traits> and <limits>
# and uses a name of each, on freestd's headers and on libstdc++'s: what the
# two headers cost existing code.
echo "measuring: compile the standard headers" >&2
std_headers=$root/test/bench/compile/std_headers.cpp
declare -A build_command=(
    [freestd]="$cxx -std=c++17 -fsyntax-only -nostdinc++ -I $root/src/include $std_headers"
    [libstdcxx]="$cxx -std=c++17 -fsyntax-only $std_headers"
)
compile compile_std_headers "check the syntax of a source that includes <type_traits> and <limits>, -std=c++17" \
    freestd libstdcxx
unset build_command

flash_cortex_m3
