# x86-64 Linux with musl, linked statically, built by Clang: Debian's
# musl-tools for musl's headers, start files and libc (Clang does not read
# GCC's specs file, so the paths are named here), GCC's libgcc for the
# compiler's helpers and the static unwinder.
#
#   cmake -S . -B build/musl-clang -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-linux-musl-clang.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(FREESTD_MUSL /usr/lib/x86_64-linux-musl)

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir
    OUTPUT_VARIABLE FREESTD_CLANG_RESOURCES OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND gcc -print-file-name=crtbeginT.o
    OUTPUT_VARIABLE FREESTD_CRTBEGIN OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND gcc -print-file-name=crtend.o
    OUTPUT_VARIABLE FREESTD_CRTEND OUTPUT_STRIP_TRAILING_WHITESPACE)

# Clang's own headers, then musl's.
set(FREESTD_MUSL_INCLUDES "-nostdinc -isystem ${FREESTD_CLANG_RESOURCES}/include -isystem /usr/include/x86_64-linux-musl")
set(CMAKE_C_FLAGS_INIT "${FREESTD_MUSL_INCLUDES}")
set(CMAKE_CXX_FLAGS_INIT "${FREESTD_MUSL_INCLUDES}")
# NOTE: CMake hands the compile flags to the link as well, where Clang warns
# that -nostdinc is unused (-Wunused-command-line-argument).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wno-unused-command-line-argument")

# musl's start files instead of glibc's, with libgcc's for static programs,
# and musl's libraries found before the system's: the package carries them,
# the opening ones before a program's objects and the closing ones after
# every library. As with GCC (toolchain-x86_64-linux-musl.cmake), the
# stand-in for _dl_find_object is pulled in before the libraries are
# searched.
set(FREESTD_LIBC musl)
set(FREESTD_LINK_OPTIONS "-static;-nostartfiles;-L${FREESTD_MUSL};${FREESTD_MUSL}/crt1.o;${FREESTD_MUSL}/crti.o;\
${FREESTD_CRTBEGIN};-Wl,--undefined=_dl_find_object" CACHE STRING
    "Link options that programs built on freestd take before their objects")
set(FREESTD_LINK_LIBRARIES "-lc;-lgcc;-lgcc_eh;${FREESTD_CRTEND};${FREESTD_MUSL}/crtn.o" CACHE STRING
    "Libraries that programs built on freestd link, in one group")

set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
