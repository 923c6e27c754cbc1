#!/usr/bin/env bash
# check_consumer.sh BUILD_DIR SOURCE_DIR COMPILER BUILD_TYPE STATIC [CXX_FLAGS [LINKER_FLAGS [TOOLCHAIN_FILE [EMULATOR...]]]]
# Installs the built freestd into a scratch prefix, then builds the consumer
# project two ways, through the installed CMake package and through
# add_subdirectory of the source tree (which must build and install nothing
# of freestd's but the library), and runs every program: each must
# print exactly its .expected file and need nothing but libc, and end with
# status 0, or, where its .status file says "abort", end through a stop as
# abort() ends a program on the target. A program that needs what the target
# lacks (threads on bare metal) is skipped, by name and with the reason. STATIC (ON or OFF) adds
# statically linked twins. Then the first program and the pure virtual call
# by hand with pkg-config's flags (the first, where STATIC is ON, also with
# -static and pkg-config --static), and a dynamic_cast, which must be
# refused when built, with a message that names the cause. A cross build names its
# toolchain file, which gives the consumer its compilers and flags as it
# gives them to a user, and the emulator that runs its programs. Where the emulator shows
# both streams on one console (picolibc's semihosting; FREESTD_ONE_CONSOLE
# set), a program's .console file, if it has one, holds what that shows.
set -euo pipefail
build=$1 source=$2 compiler=$3 build_type=$4 static=$5 flags=${6:-} link_flags=${7:-} toolchain=${8:-}
shift $(($# < 8 ? $# : 8))
emulator=("$@")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# check_output HOW PROGRAM EXPECTED [STATUS]: the program prints exactly the
# file EXPECTED and ends with STATUS (0 by default).
check_output() {
    local how=$1 program=$2 expected=$3 want=${4:-0} actual ended=0
    actual=$("${emulator[@]}" "$program" </dev/null) || ended=$?
    if [ "$ended" != "$want" ]; then
        echo "FAILED ($how): $program exited with $ended, not $want"
        status=1
        return
    fi
    if [ "$actual" != "$(cat "$expected")" ]; then
        echo "FAILED ($how): $program printed:"
        echo "$actual"
        status=1
        return
    fi
    bash "$source/test/link/check_runtime_deps.sh" "$program" || status=1
    echo "ok ($how): $(basename "$program")"
}

cmake --install "$build" ${build_type:+--config "$build_type"} --prefix "$scratch/prefix" >/dev/null

if [ -n "$toolchain" ]; then
    compilers=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
else
    # The C compiler of the same family as the C++ one.
    c_compiler=cc
    "$compiler" --version | grep -q clang && c_compiler=clang
    compilers=(-DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_C_COMPILER="$c_compiler" -DCMAKE_CXX_FLAGS="$flags"
        -DCMAKE_EXE_LINKER_FLAGS="$link_flags")
fi
for via in package subdirectory; do
    cmake -S "$here" -B "$scratch/$via" -DFREESTD_VIA="$via" -DFREESTD_SOURCE_DIR="$source" \
        -DCMAKE_PREFIX_PATH="$scratch/prefix" "${compilers[@]}" -DCMAKE_BUILD_TYPE="$build_type" \
        -DFREESTD_STATIC="$static" >"$scratch/$via.log" 2>&1 || { cat "$scratch/$via.log"; exit 1; }
    cmake --build "$scratch/$via" -j 4 >"$scratch/$via.build.log" 2>&1 || { cat "$scratch/$via.build.log"; exit 1; }
    echo "hello from a consumer: [3, 4]" >"$scratch/consumer.expected"
    check_output "$via" "$scratch/$via/consumer" "$scratch/consumer.expected"
    for expected in "$here"/programs/*.expected; do
        name=$(basename "$expected" .expected)
        reason=$(sed -n "s/^$name: //p" "$scratch/$via/skipped_programs")
        if [ -n "$reason" ]; then
            echo "skipped ($via): $name: $reason"
            continue
        fi
        if [ -n "${FREESTD_ONE_CONSOLE:-}" ] && [ -e "$here/programs/$name.console" ]; then
            expected=$here/programs/$name.console
        fi
        ends=0
        if [ -e "$here/programs/$name.status" ]; then
            [ "$(cat "$here/programs/$name.status")" = abort ] || { echo "FAILED: $name.status is not \"abort\""; exit 1; }
            ends=$(cat "$scratch/$via/abort_status")
        fi
        check_output "$via" "$scratch/$via/$name" "$expected" "$ends"
        if [ "$static" = ON ] && [ -e "$here/programs/$name.cpp" ] && [ "$name" != mixed_cxx ]; then
            check_output "$via, static" "$scratch/$via/${name}_static" "$expected" "$ends"
        fi
    done
done

# Added as a subdirectory, freestd builds its library alone and installs nothing.
if [ -e "$scratch/subdirectory/freestd/test" ]; then
    echo "FAILED: freestd built its tests inside the consumer"
    status=1
fi
cmake --install "$scratch/subdirectory" --prefix "$scratch/installed_by_consumer" >/dev/null
if [ -n "$(find "$scratch/installed_by_consumer" -type f 2>/dev/null)" ]; then
    echo "FAILED: the consumer's install installed freestd's files"
    status=1
fi

pc_dir=$(dirname "$(find "$scratch/prefix" -name freestd.pc)")
pc_flags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs freestd)
# shellcheck disable=SC2086
"$compiler" -std=c++17 $flags "$here/main.cpp" $pc_flags $link_flags -o "$scratch/by_hand"
check_output pkg-config "$scratch/by_hand" "$scratch/consumer.expected"
# pkg-config's flags point the slots of pure virtuals at the stop as well.
# shellcheck disable=SC2086
"$compiler" -std=c++17 $flags "$here/programs/pure_virtual_call.cpp" $pc_flags $link_flags -o "$scratch/pure_by_hand"
check_output pkg-config "$scratch/pure_by_hand" "$here/programs/pure_virtual_call.expected" \
    "$(cat "$scratch/package/abort_status")"
# A static link takes pkg-config's --static flags, which add what a static
# libc needs (glibc's libc.a names the unwinder, which names libc again).
if [ "$static" = ON ]; then
    pc_static_flags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --static --cflags --libs freestd)
    # shellcheck disable=SC2086
    "$compiler" -std=c++17 $flags "$here/main.cpp" -static $pc_static_flags $link_flags -o "$scratch/by_hand_static"
    check_output "pkg-config --static" "$scratch/by_hand_static" "$scratch/consumer.expected"
fi

# dynamic_cast: the twin with static_cast links, the cast itself does not.
for cast in static_cast dynamic_cast; do
    # shellcheck disable=SC2086
    if "$compiler" -std=c++17 $flags -DCAST="$cast" "$here/cast.cpp" $pc_flags $link_flags -o "$scratch/$cast" \
        >"$scratch/$cast.log" 2>&1; then
        [ "$cast" = static_cast ] || { echo "FAILED: dynamic_cast linked"; status=1; }
    else
        if [ "$cast" = static_cast ]; then
            cat "$scratch/$cast.log"
            echo "FAILED: the static_cast twin did not build"
            status=1
        elif grep -Eq "freestd_does_not_support_dynamic_cast|dynamic_cast.*rtti" "$scratch/$cast.log"; then
            echo "ok: dynamic_cast refused when linked"
        else
            cat "$scratch/$cast.log"
            echo "FAILED: dynamic_cast refused without naming it"
            status=1
        fi
    fi
done
exit $status
