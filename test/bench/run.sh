#!/usr/bin/env bash
# The benchmark command: builds every benchmark in Release mode (-O2 for
# freestd and the peers alike), measures them (measure.sh writes the raw
# figures to FREESTD_BENCH_RESULTS, results.tsv in the build folder by
# default) and reports (report.py prints the tables, judges every target of
# targets.tsv and draws the instruction counts as an SVG bar chart at
# FREESTD_BENCH_CHART, test/bench/chart.svg by default).
#
# Times are hyperfine's (whole processes; per round the median of its runs),
# taken in FREESTD_BENCH_ROUNDS rounds (5 by default) that alternate the
# contenders, and given as the median of the rounds with their min and max.
# Instructions are callgrind's, heap blocks memcheck's; both per operation
# where a workload loops. FREESTD_BENCH_REPORT_ONLY=1 reports the results
# file again without measuring.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${FREESTD_BENCH_DIR:-$root/build/bench}
results=${FREESTD_BENCH_RESULTS:-$build/results.tsv}
chart=${FREESTD_BENCH_CHART:-$here/chart.svg}

for tool in hyperfine valgrind python3; do
    command -v "$tool" >/dev/null || { echo "run.sh needs $tool (Debian package $tool)"; exit 1; }
done
# The peers' libraries, each optional: the peers of one that is missing are
# measured as absent.
for library in libfmt-dev:fmt/compile.h libabsl-dev:absl/strings/str_format.h libstb-dev:stb/stb_sprintf.h \
    libdouble-conversion-dev:double-conversion/double-conversion.h; do
    [ -e "/usr/include/${library#*:}" ] || echo "${library%%:*} is not installed: its peers are absent" >&2
done

if [ "${FREESTD_BENCH_REPORT_ONLY:-0}" != 1 ]; then
    echo "building in $build" >&2
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DFREESTD_BENCH=ON -DBUILD_TESTING=OFF >"$log" 2>&1 ||
        { cat "$log"; exit 1; }
    cmake --build "$build" -j "$(nproc)" >"$log" 2>&1 || { cat "$log"; exit 1; }
    bash "$here/measure.sh" "$build" "$results"
    echo "results: $results" >&2
fi
echo
python3 "$here/report.py" "$results" "$here/targets.tsv" "$chart"
