# Bare-metal Cortex-M3 with newlib-nano: toolchain-cortex-m3-newlib.cmake with
# newlib's small libc (nano.specs). Its printf has no floating point unless a
# program links with -u _printf_float; freestd's text of a double needs none.
#
#   cmake -S . -B build/newlib-nano -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-cortex-m3-newlib-nano.cmake
set(FREESTD_NEWLIB_NANO ON)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-cortex-m3-newlib.cmake)
