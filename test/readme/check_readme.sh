#!/usr/bin/env bash
# check_readme.sh README BUILD_DIR SOURCE_DIR COMPILER WARNINGS [CXX_FLAGS [LINKER_FLAGS]]
# Every ```cpp block of README (named by its first line, "// NAME.cpp") is
# built with freestd, with WARNINGS on top of the usual ones as errors, and
# run; the ```text block that follows it is its exact output. Then the by-hand command of the ```sh blocks for this compiler (its
# g++ or clang++ line) is run as written, with FREESTD standing for a tree
# holding this source and this build.
set -euo pipefail
readme=$1 build=$2 source=$3 compiler=$4 warnings=$5 flags=${6:-} link_flags=${7:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Split README into numbered blocks: block.N.LANG.
awk -v dir="$scratch" '
    /^```/ {
        if (inside) { inside = 0; close(file); next }
        inside = 1; n++; lang = substr($0, 4); if (lang == "") lang = "plain"
        file = sprintf("%s/block.%03d.%s", dir, n, lang); printf "" > file; next
    }
    inside { print > file }
' "$readme"

mkdir -p "$scratch/freestd"
ln -s "$source/src" "$scratch/freestd/src"
ln -s "$build" "$scratch/freestd/build"

# The build tree's own flags, from its freestd-uninstalled.pc.
freestd_flags=$(PKG_CONFIG_PATH="$build" pkg-config --cflags --libs freestd)
examples=0
previous=""
for block in "$scratch"/block.*; do
    case "$block" in
    *.cpp)
        name=$(sed -n '1s|^// *\(.*\.cpp\)$|\1|p' "$block")
        [ -n "$name" ] || { echo "FAILED: a cpp block does not start with // NAME.cpp"; exit 1; }
        cp "$block" "$scratch/$name"
        # shellcheck disable=SC2086
        "$compiler" -std=c++17 $flags -Wall -Wextra -Wpedantic $warnings -Werror "$scratch/$name" $freestd_flags $link_flags \
            -o "$scratch/${name%.cpp}"
        examples=$((examples + 1))
        ;;
    *.text)
        [ "${previous##*.}" = cpp ] || continue
        if ! diff <("$scratch/${name%.cpp}") "$block"; then
            echo "FAILED: $name does not print what README shows"
            exit 1
        fi
        echo "ok: $name prints what README shows"
        ;;
    esac
    previous=$block
done
[ "$examples" -gt 0 ] || { echo "FAILED: no examples found"; exit 1; }

driver=g++
"$compiler" --version | grep -q clang && driver=clang++
commands=$(cat "$scratch"/block.*.sh | grep -E '^(g|clang)\+\+ ')
grep -q "^$driver " <<<"$commands" || { echo "FAILED: no by-hand command for $driver"; exit 1; }
while IFS= read -r command; do
    rm -f "$scratch/hello"
    # The command for this build's compiler, with this build's flags (a
    # sanitizer's, say) after it; the build matrix runs the other compiler's.
    [ "${command%% *}" = "$driver" ] || continue
    (cd "$scratch" && FREESTD="$scratch/freestd" bash -c "$command $flags $link_flags")
    "$scratch/hello" >/dev/null
    bash "$source/test/link/check_runtime_deps.sh" "$scratch/hello"
    echo "ok: ${command%% *} by hand"
done <<<"$commands"
