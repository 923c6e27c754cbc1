#!/usr/bin/env bash
# check_consumer.sh BUILD_DIR SOURCE_DIR COMPILER [CXX_FLAGS [LINKER_FLAGS [TOOLCHAIN_FILE [EMULATOR...]]]]
# Installs the built freestd into a scratch prefix, then builds and runs the
# consumer project three ways: through the installed CMake package, through
# add_subdirectory of the source tree, and by hand with pkg-config's flags.
# A cross build names its toolchain file and the emulator that runs its
# programs.
set -euo pipefail
build=$1 source=$2 compiler=$3 flags=${4:-} link_flags=${5:-} toolchain=${6:-}
shift $(($# < 6 ? $# : 6))
emulator=("$@")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
expected="hello from a consumer: [3, 4]"

check_output() {
    local how=$1 program=$2 actual
    actual=$("${emulator[@]}" "$program" </dev/null)
    if [ "$actual" != "$expected" ]; then
        echo "FAILED ($how): printed '$actual', expected '$expected'"
        exit 1
    fi
    bash "$source/test/link/check_runtime_deps.sh" "$program"
    echo "ok ($how)"
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

if [ -n "$toolchain" ]; then
    # The toolchain file gives the compiler and its flags, as to a user.
    configure=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
else
    configure=(-DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$link_flags")
fi
for via in package subdirectory; do
    cmake -S "$here" -B "$scratch/$via" -DFREESTD_VIA="$via" -DFREESTD_SOURCE_DIR="$source" \
        -DCMAKE_PREFIX_PATH="$scratch/prefix" "${configure[@]}" >/dev/null
    cmake --build "$scratch/$via" >/dev/null
    check_output "$via" "$scratch/$via/consumer"
done

pc_dir=$(dirname "$(find "$scratch/prefix" -name freestd.pc)")
pc_flags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs freestd)
# shellcheck disable=SC2086
"$compiler" -std=c++17 $flags "$here/main.cpp" $pc_flags $link_flags -o "$scratch/by_hand"
check_output pkg-config "$scratch/by_hand"
