#!/usr/bin/env bash
# Builds every benchmark in Release mode (-O2 for freestd and the peers alike)
# and prints the tables: for each workload, freestd's figure, each peer's, and
# freestd / peer, all measured in this run; then every target with its
# measured ratio; and draws the instruction counts as an SVG bar chart
# (FREESTD_BENCH_CHART, test/bench/chart.svg by default), one bar per
# contender and workload.
#
# Times are hyperfine's (whole processes; per round the median of its runs),
# taken in FREESTD_BENCH_ROUNDS rounds (5 by default) that alternate the
# contenders, and given as the median of the rounds with their min and max.
# Instructions are callgrind's: per operation, as the difference of two runs
# with different loop counts, so that start-up cancels out (callgrind counts
# the same every time, so one run of each count is enough). Heap blocks per
# operation come from memcheck's count of allocations the same way. Peak
# memory is the kernel's count of resident memory, in rounds like the times.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${FREESTD_BENCH_DIR:-$root/build/bench}
rounds=${FREESTD_BENCH_ROUNDS:-5}
chart=${FREESTD_BENCH_CHART:-$root/test/bench/chart.svg}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for tool in hyperfine valgrind; do
    command -v "$tool" >/dev/null || { echo "run.sh needs $tool (Debian package $tool)"; exit 1; }
done

echo "building in $build" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DFREESTD_BENCH=ON -DBUILD_TESTING=OFF >"$scratch/configure.log" 2>&1 ||
    { cat "$scratch/configure.log"; exit 1; }
cmake --build "$build" -j "$(nproc)" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; exit 1; }
bin=$build/test/bench
demo=$build/test/test

# The median, min and max of the numbers on standard input.
stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%s %s %s\n", m, v[1], v[NR] }'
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

# Rows of the table, collected as they are measured.
table=$scratch/table
: >"$table"
row() { printf '%s\n' "$*" >>"$table"; }

# milliseconds MEDIAN MIN MAX (in seconds): "median (min–max) ms".
milliseconds() { awk -v m="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%.3f (%.3f–%.3f) ms\n", m * 1e3, a * 1e3, b * 1e3 }'; }

# ratio A B: A / B to two places, or a dash when either is missing.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "-"; else printf "%.2f\n", a / b }'; }

# verdict FIGURE LIMIT: "met" when FIGURE <= LIMIT.
verdict() { awk -v f="$1" -v l="$2" 'BEGIN { print (f != "-" && f <= l) ? "met" : "missed" }'; }

# available PROGRAM: whether the contender was built ({fmt} may be absent).
available() { [ -x "$bin/$1" ] || [ "$1" = demo ]; }
path_of() { if [ "$1" = demo ]; then echo "$demo"; else echo "$bin/$1"; fi; }

# Targets, "| target | measured | limit | verdict |" rows, and the chart's
# bars, "WORKLOAD|CONTENDER|INSTRUCTIONS" lines.
targets=$scratch/targets
: >"$targets"
bars=$scratch/bars
: >"$bars"

# target NAME FIGURE LIMIT: a row of the targets table; FIGURE <= LIMIT.
# Ratios for targets carry three places, so that the verdict is not decided
# by rounding.
target() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "≤ $3" "$(verdict "$2" "$3")" >>"$targets"; }

# exact_ratio A B: A / B to three places, or a dash when either is missing.
exact_ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "-"; else printf "%.3f\n", a / b }'; }

# better_ratio OWN A B: OWN / the smaller of A and B (either may be empty).
better_ratio() {
    awk -v o="$1" -v a="$2" -v b="$3" 'BEGIN {
        m = a; if (m == "" || (b != "" && b < m)) m = b
        if (m == "" || m == 0) print "-"; else printf "%.3f\n", o / m }'
}

# workload TITLE UNIT N RUNS N1 N2 TARGETS CONTENDER...
# Times CONTENDER N (RUNS runs a round) in rounds, counts instructions per
# UNIT from N1 and N2 (or for the whole run when N1 is "-"), and adds a row
# per contender. TARGETS is "PEER:LIMIT,...": freestd / PEER must be at most
# LIMIT, or at most TIME_LIMIT/INSTRUCTION_LIMIT. The instruction counts are
# left in count_of[CONTENDER].
declare -A count_of=()
workload() {
    local title=$1 unit=$2 n=$3 runs=$4 n1=$5 n2=$6 targets=$7
    shift 7
    local contenders=("$@") c
    echo "measuring: $title" >&2
    declare -A samples=() counts=() times=()
    for ((r = 1; r <= rounds; r++)); do
        for c in "${contenders[@]}"; do
            available "$c" || continue
            samples[$c]+="$(seconds "$runs" "$(path_of "$c")" $n) "
        done
    done
    for c in "${contenders[@]}"; do
        available "$c" || continue
        times[$c]=$(tr ' ' '\n' <<<"${samples[$c]}" | grep . | stats)
        if [ "$n1" = - ]; then
            counts[$c]=$(instructions "$(path_of "$c")")
        else
            local i1 i2
            i1=$(instructions "$(path_of "$c")" "$n1")
            i2=$(instructions "$(path_of "$c")" "$n2")
            counts[$c]=$(awk -v a="$i1" -v b="$i2" -v n1="$n1" -v n2="$n2" 'BEGIN { printf "%.1f\n", (b - a) / (n2 - n1) }')
        fi
    done
    local own=${contenders[0]} own_time own_count
    own_time=$(cut -d' ' -f1 <<<"${times[$own]}")
    own_count=${counts[$own]}
    for c in "${contenders[@]}"; do
        if ! available "$c"; then
            row "| $title | $c | absent (not installed) | | | | |"
            continue
        fi
        read -r med lo hi <<<"${times[$c]}"
        local tr ir goal=""
        tr=$(ratio "$own_time" "$med")
        ir=$(ratio "$own_count" "${counts[$c]}")
        for t in ${targets//,/ }; do
            if [ "${t%%:*}" = "$c" ]; then
                local limits=${t#*:}
                goal="≤ ${limits%/*} in time: $(verdict "$tr" "${limits%/*}"); ≤ ${limits#*/} in instructions: $(verdict "$ir" "${limits#*/}")"
            fi
        done
        row "$(printf '| %s | %s | %s | %s | %s %s | %s | %s |' "$title" "$c" "$(milliseconds "$med" "$lo" "$hi")" "$tr" \
            "${counts[$c]}" "$unit" "$ir" "$goal")"
        count_of[$c]=${counts[$c]}
        printf '%s|%s|%s\n' "$title" "$c" "${counts[$c]}" >>"$bars"
    done
}

workload "format the line into memory, 1,000,000 times" "/line" 1000000 3 1000 3000 \
    "" format_line_freestd format_line_snprintf format_line_fmt format_line_ostringstream
target "the line into memory: freestd / the better of snprintf and fmt::format_to, instructions" \
    "$(better_ratio "${count_of[format_line_freestd]}" "${count_of[format_line_snprintf]}" "${count_of[format_line_fmt]:-}")" 0.30
workload "format eight doubles into memory, 1,000,000 times" "/line" 1000000 3 1000 3000 \
    "" format_doubles_freestd format_doubles_snprintf format_doubles_fmt
target "eight doubles (the text of \"%f\", checked): freestd / the better of snprintf and fmt::format_to, instructions" \
    "$(better_ratio "${count_of[format_doubles_freestd]}" "${count_of[format_doubles_snprintf]}" "${count_of[format_doubles_fmt]:-}")" 0.50
workload "format a 1,000-element int array, 1,000 times" "/array" 1000 3 2 6 \
    "" format_array_freestd format_array_snprintf format_array_fmt
target "a 1,000-element int array: freestd / fmt::format_to, instructions" \
    "$(exact_ratio "${count_of[format_array_freestd]}" "${count_of[format_array_fmt]:-}")" 0.50
workload "10,000,000 int pushes, then sum" "/push" 10000000 5 1000000 3000000 \
    "push_ints_vector:1.0" push_ints_freestd push_ints_vector push_ints_realloc
workload "1,000,000 char pushes, then as_cstr" "/push" 1000000 20 100000 300000 \
    "push_chars_string:1.0" push_chars_freestd push_chars_string
workload "the whole demonstration program" "in all" "" 200 - - \
    "" demo demo_printf demo_iostream demo_fmt empty
target "the whole demonstration program: freestd / C printf, instructions" \
    "$(exact_ratio "${count_of[demo]}" "${count_of[demo_printf]}")" 1.01

# heap_blocks PROGRAM N1 N2: memcheck's allocations per operation.
heap_blocks() {
    local a b
    a=$(valgrind --tool=memcheck "$1" "$2" 2>&1 >/dev/null | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' | tr -d ,)
    b=$(valgrind --tool=memcheck "$1" "$3" 2>&1 >/dev/null | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' | tr -d ,)
    awk -v a="$a" -v b="$b" -v n1="$2" -v n2="$3" 'BEGIN { printf "%.2f\n", (b - a) / (n2 - n1) }'
}
echo "measuring: heap blocks" >&2
target "heap blocks per format of the line" "$(heap_blocks "$bin/format_line_freestd" 100 300)" 1
target "heap blocks per println of the line" "$(heap_blocks "$bin/print_line_freestd" 100 300)" 0

# Peak memory of the whole programs, in rounds.
echo "measuring: peak memory" >&2
memory=$scratch/memory
: >"$memory"
declare -A rss=()
for ((r = 1; r <= rounds; r++)); do
    for c in demo demo_printf demo_iostream demo_fmt empty; do
        available "$c" && rss[$c]+="$("$bin/peak_rss" "$(path_of "$c")") "
    done
done
rss_own=$(tr ' ' '\n' <<<"${rss[demo]}" | grep . | stats | cut -d' ' -f1)
for c in demo demo_printf demo_iostream demo_fmt empty; do
    if ! available "$c"; then
        echo "| $c | absent (not installed) | |" >>"$memory"
        continue
    fi
    read -r med lo hi <<<"$(tr ' ' '\n' <<<"${rss[$c]}" | grep . | stats)"
    echo "| $c | $med ($lo–$hi) KiB | $(ratio "$rss_own" "$med") |" >>"$memory"
done

# Compiling and linking one source that prints the line, at -O2 and -O0.
echo "measuring: compile and link" >&2
compile=$scratch/compile
: >"$compile"
cxx=${CXX:-g++}
cc=${CC:-gcc}
peers=$root/test/bench/demo_peers
for level in -O2 -O0; do
    declare -A build_command=(
        [freestd]="$cxx $level -std=c++17 -nostdinc++ -I$root/src/include -x c++ $root/test/test -x none $build/libfreestd.a -nodefaultlibs -lc -lgcc_s -lgcc -o $scratch/a.out"
        [printf]="$cc $level $peers/demo_printf.c -o $scratch/a.out"
        [iostream]="$cxx $level $peers/demo_iostream.cpp -o $scratch/a.out"
        [fmt]="$cxx $level $peers/demo_fmt.cpp -lfmt -o $scratch/a.out"
    )
    compilers=(freestd printf iostream)
    [ -e /usr/include/fmt/format.h ] && compilers+=(fmt)
    declare -A compile_samples=() compile_ir=()
    for ((r = 1; r <= rounds; r++)); do
        for c in "${compilers[@]}"; do
            compile_samples[$c]+="$(seconds 1 ${build_command[$c]}) "
        done
    done
    compile_own=$(tr ' ' '\n' <<<"${compile_samples[freestd]}" | grep . | stats | cut -d' ' -f1)
    for c in freestd printf iostream fmt; do
        if [ -z "${compile_samples[$c]:-}" ]; then
            echo "| $level | $c | absent (not installed) | | | |" >>"$compile"
            continue
        fi
        read -r med lo hi <<<"$(tr ' ' '\n' <<<"${compile_samples[$c]}" | grep . | stats)"
        compile_ir[$c]=$(instructions ${build_command[$c]})
        printf '| %s | %s | %s | %s | %s | %s |\n' "$level" "$c" "$(milliseconds "$med" "$lo" "$hi")" \
            "$(ratio "$compile_own" "$med")" "${compile_ir[$c]}" "$(ratio "${compile_ir[freestd]}" "${compile_ir[$c]}")" >>"$compile"
    done
    target "compiling and linking the demonstration program at $level: freestd / C printf, instructions" \
        "$(exact_ratio "${compile_ir[freestd]}" "${compile_ir[printf]}")" 1.2
    unset build_command compile_samples compile_ir
done

# Stripped sizes and shared libraries.
sizes=$scratch/sizes
: >"$sizes"
strip_size() { cp "$1" "$scratch/stripped" && strip "$scratch/stripped" && stat -c %s "$scratch/stripped"; }
size_own=$(strip_size "$demo")
for c in demo demo_printf demo_iostream demo_fmt; do
    if ! available "$c"; then
        echo "| $c | absent (not installed) | | |" >>"$sizes"
        continue
    fi
    size=$(strip_size "$(path_of "$c")")
    libs=$(readelf -d "$(path_of "$c")" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
    echo "| $c | $size bytes | $((size_own - size)) | $libs|" >>"$sizes"
done
printf_size=$(strip_size "$bin/demo_printf")
target "stripped size of the demonstration program: freestd minus C printf, bytes" $((size_own - printf_size)) 4096
echo "| flash of the demonstration program on Cortex-M3 with picolibc | not measured: the build has no Cortex-M3 target yet | ≤ C printf's | - |" >>"$targets"

echo
echo "Workloads ($rounds rounds; time: median (min–max) of the rounds; ratios are freestd / contender)"
echo
echo "| workload | contender | time | time ratio | instructions | instr. ratio | target |"
echo "|---|---|---|---|---|---|---|"
cat "$table"
echo
echo "Peak resident memory of the whole program"
echo
echo "| program | peak | freestd / program |"
echo "|---|---|---|"
cat "$memory"
echo
echo "Compile and link one source that prints the line"
echo
echo "| level | program | time | freestd / program | instructions | freestd / program |"
echo "|---|---|---|---|---|---|"
cat "$compile"
echo
echo "Stripped size (libraries: libc and libgcc_s only)"
echo
echo "| program | stripped | demo minus program | shared libraries |"
echo "|---|---|---|---|"
cat "$sizes"
echo
echo "Targets"
echo
echo "| target | measured | limit | verdict |"
echo "|---|---|---|---|"
cat "$targets"

bash "$root/test/bench/chart.sh" "$bars" >"$chart"
echo
echo "chart: $chart"
