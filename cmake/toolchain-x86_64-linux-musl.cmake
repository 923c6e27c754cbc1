# x86-64 Linux with musl, linked statically: Debian's musl-tools, whose specs
# file points GCC at musl's headers, start files and libc.
#
#   cmake -S . -B build/musl -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-linux-musl.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(FREESTD_MUSL_SPECS /usr/lib/x86_64-linux-musl/musl-gcc.specs)

# NOTE: The specs file sets musl's include path for C only; C++ gets it here,
# after GCC's own headers (stddef.h and the like). CMake hands the compile
# flags to the link as well, and the specs file may be named only once.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include
    OUTPUT_VARIABLE FREESTD_GCC_INCLUDE OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CMAKE_C_FLAGS_INIT "-specs=${FREESTD_MUSL_SPECS}")
set(CMAKE_CXX_FLAGS_INIT
    "-specs=${FREESTD_MUSL_SPECS} -nostdinc -isystem ${FREESTD_GCC_INCLUDE} -isystem /usr/include/x86_64-linux-musl")

# Every program links statically. The unwinder is then libgcc_eh; Debian's is
# built for glibc and asks for _dl_find_object, which musl lacks, so the
# library carries a stand-in (src/platform/musl_find_object), pulled in before the
# libraries are searched.
set(FREESTD_LIBC musl)
set(FREESTD_LINK_OPTIONS "-static;-Wl,--undefined=_dl_find_object" CACHE STRING
    "Link options that programs built on freestd take before their objects")

# The compiler checks build libraries only: a test program linked the usual
# way would ask for libstdc++, which has no musl build here.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
