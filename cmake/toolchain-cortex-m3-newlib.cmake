# Bare-metal Cortex-M3 with newlib (Debian's gcc-arm-none-eabi and
# libnewlib-arm-none-eabi), its full libc; toolchain-cortex-m3-newlib-nano.cmake
# is the same with newlib-nano. Output and the exit status go to the host
# through newlib's semihosting library (rdimon), and the programs are laid out
# for the MPS2 AN385 board as qemu-system-arm models it
# (mps2-an385-newlib.ld beside this file).
#
#   cmake -S . -B build/newlib -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-cortex-m3-newlib.cmake
#
# For a real board, use its own linker script and start-up code, and replace
# rdimon with the board's output routines.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)

set(FREESTD_NEWLIB_SPECS --specs=rdimon.specs)
if(FREESTD_NEWLIB_NANO)
    set(FREESTD_NEWLIB_SPECS "--specs=nano.specs ${FREESTD_NEWLIB_SPECS}")
endif()
# CMake hands the compile flags to the link as well.
set(CMAKE_C_FLAGS_INIT "-mcpu=cortex-m3 -mthumb ${FREESTD_NEWLIB_SPECS}")
set(CMAKE_CXX_FLAGS_INIT "-mcpu=cortex-m3 -mthumb ${FREESTD_NEWLIB_SPECS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-T ${CMAKE_CURRENT_LIST_DIR}/mps2-an385-newlib.ld")

# Bare metal has no libgcc_s: libgcc holds ARM's unwinder. With nano.specs,
# -lc and -lrdimon become their nano forms.
set(FREESTD_LINK_LIBRARIES "-lc;-lrdimon;-lgcc" CACHE STRING "Libraries that programs built on freestd link, in one group")

# newlib's aligned_alloc calls posix_memalign, which Debian's newlib leaves
# out: the library carries it (src/platform/newlib_posix_memalign), pulled in before
# the libraries are searched.
set(FREESTD_LIBC newlib)
set(FREESTD_LINK_OPTIONS -Wl,--undefined=posix_memalign CACHE STRING
    "Link options that programs built on freestd take before their objects")

# Under qemu's semihosting, a program that newlib's abort() ends gives qemu
# the status 1 (the consumer's programs that must end through a stop check it).
set(FREESTD_ABORT_STATUS 1)

# The semihosting console (the program's standard output) goes to qemu's
# standard output, and its standard error to qemu's.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-system-arm -M mps2-an385 -display none -monitor none -serial none
    -chardev stdio,id=console -semihosting-config enable=on,target=native,chardev=console -kernel)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
