# Bare-metal Cortex-M3 with picolibc: Debian's gcc-arm-none-eabi and
# picolibc-arm-none-eabi. Laid out for the MPS2 AN385 board (code in the 4 MiB
# at 0, data in the 16 MiB at 0x21000000), whose model in qemu-system-arm runs
# the tests; output and the exit status go to the host through semihosting.
#
#   cmake -S . -B build/cortex-m3 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-cortex-m3-picolibc.cmake
#
# picolibcpp.specs is picolibc's specs file for C++ (its linker script,
# picolibcpp.ld, keeps the unwind tables); it adds no C++ library. The script
# is named after the --defsym options so that it sees them.
#
# For another board, set __flash, __flash_size, __ram and __ram_size to its
# memory and replace -lsemihost with the board's own output routines.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# CMake hands the compile flags to the link as well.
set(CMAKE_C_FLAGS_INIT "-mcpu=cortex-m3 -mthumb --specs=picolibc.specs")
set(CMAKE_CXX_FLAGS_INIT "-mcpu=cortex-m3 -mthumb --specs=picolibcpp.specs")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--crt0=semihost \
-Wl,--defsym=__flash=0x0,--defsym=__flash_size=0x400000 \
-Wl,--defsym=__ram=0x21000000,--defsym=__ram_size=0x1000000,--defsym=__stack_size=0x10000 -Tpicolibcpp.ld")

# Bare metal has no libgcc_s: libgcc holds ARM's unwinder. libsemihost is
# picolibc's output to the host.
set(FREESTD_LINK_LIBRARIES "-lc;-lsemihost;-lgcc" CACHE STRING "Libraries that programs built on freestd link, in one group")

# The libc, which chooses the library's sources for it (CMakeLists.txt).
set(FREESTD_LIBC picolibc)

# The semihosting console goes to qemu's standard output; picolibc writes the
# program's standard output and standard error alike to it.
set(FREESTD_ONE_CONSOLE ON)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-system-arm -M mps2-an385 -display none -monitor none -serial none
    -chardev stdio,id=console -semihosting-config enable=on,target=native,chardev=console -kernel)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
