#!/usr/bin/env bash
# Builds every benchmark in Release mode (-O2 for freestd and the peers alike)
# and prints one table: for each workload, freestd's figure, each peer's, and
# freestd / peer, all measured in this run.
#
# Times are hyperfine's (whole processes; per round the median of its runs),
# taken in FREESTD_BENCH_ROUNDS rounds (5 by default) that alternate the
# contenders, and given as the median of the rounds with their min and max.
# Instructions are callgrind's: per operation, as the difference of two runs
# with different loop counts, so that start-up cancels out (callgrind counts
# the same every time, so one run of each count is enough). Peak memory is
# the kernel's count of resident memory, in rounds like the times.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${FREESTD_BENCH_DIR:-$root/build/bench}
rounds=${FREESTD_BENCH_ROUNDS:-5}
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

# workload TITLE UNIT N RUNS N1 N2 TARGETS CONTENDER...
# Times CONTENDER N (RUNS runs a round) in rounds, counts instructions per
# UNIT from N1 and N2 (or for the whole run when N1 is "-"), and adds a row
# per contender. TARGETS is "PEER:LIMIT,...": freestd / PEER must be at most
# LIMIT, or at most TIME_LIMIT/INSTRUCTION_LIMIT.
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
    done
}

workload "format the line into memory, 1,000,000 times" "/line" 1000000 3 1000 3000 \
    "format_line_snprintf:2.0" format_line_freestd format_line_snprintf format_line_fmt format_line_ostringstream
workload "format a 1,000-element int array, 1,000 times" "/array" 1000 3 2 6 \
    "format_array_snprintf:2.0" format_array_freestd format_array_snprintf format_array_fmt
workload "10,000,000 int pushes, then sum" "/push" 10000000 5 1000000 3000000 \
    "push_ints_vector:1.0" push_ints_freestd push_ints_vector push_ints_realloc
workload "1,000,000 char pushes, then as_cstr" "/push" 1000000 20 100000 300000 \
    "push_chars_string:1.0" push_chars_freestd push_chars_string
workload "the whole demonstration program" "in all" "" 200 - - \
    "demo_printf:1.05/1.10" demo demo_printf demo_iostream demo_fmt empty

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

# Compiling and linking one source that prints the line.
echo "measuring: compile and link" >&2
compile=$scratch/compile
: >"$compile"
cxx=${CXX:-g++}
cc=${CC:-gcc}
peers=$root/test/bench/demo_peers
declare -A build_command=(
    [freestd]="$cxx -O2 -std=c++17 -nostdinc++ -I$root/src/include -x c++ $root/test/test -x none $build/libfreestd.a -nodefaultlibs -lc -lgcc_s -lgcc -o $scratch/a.out"
    [printf]="$cc -O2 $peers/demo_printf.c -o $scratch/a.out"
    [iostream]="$cxx -O2 $peers/demo_iostream.cpp -o $scratch/a.out"
    [fmt]="$cxx -O2 $peers/demo_fmt.cpp -lfmt -o $scratch/a.out"
)
compilers=(freestd printf iostream)
[ -e /usr/include/fmt/format.h ] && compilers+=(fmt)
declare -A compile_samples=()
for ((r = 1; r <= rounds; r++)); do
    for c in "${compilers[@]}"; do
        compile_samples[$c]+="$(seconds 1 ${build_command[$c]}) "
    done
done
compile_own=$(tr ' ' '\n' <<<"${compile_samples[freestd]}" | grep . | stats | cut -d' ' -f1)
compile_own_ir=$(instructions ${build_command[freestd]})
for c in freestd printf iostream fmt; do
    if [ -z "${compile_samples[$c]:-}" ]; then
        echo "| $c | absent (not installed) | | | | |" >>"$compile"
        continue
    fi
    read -r med lo hi <<<"$(tr ' ' '\n' <<<"${compile_samples[$c]}" | grep . | stats)"
    ir=$(instructions ${build_command[$c]})
    goal=""
    [ "$c" = printf ] && goal="≤ 2.0: $(verdict "$(ratio "$compile_own" "$med")" 2.0)"
    [ "$c" = iostream ] && goal="≤ 0.1: $(verdict "$(ratio "$compile_own" "$med")" 0.1)"
    printf '| %s | %s | %s | %s | %s | %s |\n' "$c" "$(milliseconds "$med" "$lo" "$hi")" "$(ratio "$compile_own" "$med")" \
        "$ir" "$(ratio "$compile_own_ir" "$ir")" "$goal" >>"$compile"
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
echo "Target for the whole program: ≤ 1.05 × demo_printf in wall time and memory, ≤ 1.10 × in instructions."
echo
echo "Compile and link one source that prints the line"
echo
echo "| program | time | freestd / program | instructions | freestd / program | target |"
echo "|---|---|---|---|---|---|"
cat "$compile"
echo
echo "Stripped size (target: demo ≤ demo_printf + 8 KiB; libraries: libc and libgcc_s only)"
echo
echo "| program | stripped | demo minus program | shared libraries |"
echo "|---|---|---|---|"
cat "$sizes"
echo
echo "demo - demo_printf = $((size_own - printf_size)) bytes: $([ $((size_own - printf_size)) -le 8192 ] && echo met || echo missed)"
