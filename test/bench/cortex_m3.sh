# shellcheck shell=bash
# Sourced by measure.sh and test/targets/sizes.sh: builds a program for
# Cortex-M3 with picolibc the way the benchmark measures its flash (text +
# data), a C program on picolibc's printf or a C++ program on freestd, both
# alike: -Os, --gc-sections, the memory layout of
# cmake/toolchain-cortex-m3-picolibc.cmake and output through picolibc's
# libsemihost. The C++ program links as a user's would, with the flags of
# freestd.pc, on the library that CMake builds with that toolchain file
# (MinSizeRel).

m3_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
m3_cpu="-mcpu=cortex-m3 -mthumb -Os -ffunction-sections -fdata-sections"
m3_link="-Wl,--gc-sections -Wl,--defsym=__flash=0x0,--defsym=__flash_size=0x400000
    -Wl,--defsym=__ram=0x21000000,--defsym=__ram_size=0x1000000,--defsym=__stack_size=0x10000"

# m3_tools: whether the cross compilers and picolibc are installed.
m3_tools() {
    command -v arm-none-eabi-g++ >/dev/null && [ -e /usr/lib/picolibc/arm-none-eabi/picolibc.specs ]
}

# m3_library DIR: builds the library for Cortex-M3 in DIR and sets
# m3_freestd_flags to the flags of its freestd.pc; on failure shows the end
# of the build's log and returns 1.
m3_library() {
    if ! { cmake -S "$m3_root" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$m3_root/cmake/toolchain-cortex-m3-picolibc.cmake" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DFREESTD_BUILD_TESTS=OFF -DFREESTD_INSTALL=OFF &&
        cmake --build "$1" --target freestd -j "$(nproc)"; } >"$1.log" 2>&1; then
        echo "the library does not build for Cortex-M3:" >&2
        tail -20 "$1.log" >&2
        return 1
    fi
    m3_freestd_flags=$(PKG_CONFIG_PATH="$1" pkg-config --cflags --libs freestd)
}

# m3_build SOURCE ELF CRT0 [FLAGS]: builds SOURCE, C when its name ends in
# .c and otherwise C++ on freestd (after m3_library), with picolibc's crt0
# CRT0 ("hosted", which passes main's result to exit, or "semihost") and the
# compiler flags FLAGS (-fno-exceptions -fno-rtti for the C++, say).
m3_build() {
    # shellcheck disable=SC2086 # the option lists split into words
    if [[ $1 == *.c ]]; then
        arm-none-eabi-gcc --specs=picolibc.specs $m3_cpu ${4:-} "$1" --crt0="$3" $m3_link -Tpicolibc.ld \
            -Wl,--start-group -lc -lsemihost -Wl,--end-group -o "$2"
    else
        arm-none-eabi-g++ --specs=picolibcpp.specs $m3_cpu ${4:-} -std=c++17 -x c++ "$1" -x none --crt0="$3" \
            $m3_link -Tpicolibcpp.ld $m3_freestd_flags -o "$2"
    fi
}

# m3_flash ELF: text + data of the program.
m3_flash() {
    arm-none-eabi-size "$1" | awk 'NR == 2 { print $1 + $2 }'
}
