# What the checking options do (they are declared in the top-level
# CMakeLists.txt). FREESTD_SANITIZE builds everything under AddressSanitizer
# and UndefinedBehaviorSanitizer (Clang); FREESTD_VALGRIND runs the test
# programs under valgrind memcheck; FREESTD_FUZZ builds the fuzz target.

if(FREESTD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "FREESTD_FUZZ needs Clang")
    endif()
    # NOTE: The static sanitizer run time, which libFuzzer expects. UBSan's
    # vptr and function checks read type information that freestd's code
    # does not have.
    string(APPEND CMAKE_CXX_FLAGS " -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all -g")
endif()

if(FREESTD_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "FREESTD_SANITIZE needs Clang")
    endif()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-runtime-dir
        OUTPUT_VARIABLE FREESTD_SANITIZER_RUNTIME_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
    # NOTE: UBSan's vptr and function checks read the C++ run-time library's
    # type information, which programs built on freestd do not have. The ASan
    # run time is linked as a shared library for the same reason: its static
    # form needs the C++ library.
    set(sanitizers "-fsanitize=address,undefined -fno-sanitize=vptr,function")
    string(APPEND CMAKE_CXX_FLAGS " ${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${sanitizers} -shared-libasan -Wl,-rpath,${FREESTD_SANITIZER_RUNTIME_DIR}")
    # Huge requests must come back as null, as from libc, so that freestd's
    # own out-of-memory stop is what runs. Vecs that are never cleared are by
    # design, so leaks are looked for only where nothing may be left behind.
    # Reports go to files, so that what a program writes stays exactly its
    # own; a report still fails the program through its exit status.
    set(FREESTD_SANITIZER_LOGS ${CMAKE_BINARY_DIR}/sanitizer-logs)
    file(MAKE_DIRECTORY ${FREESTD_SANITIZER_LOGS})
    set(FREESTD_TEST_ENVIRONMENT
        "ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=0:log_path=${FREESTD_SANITIZER_LOGS}/report"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=${FREESTD_SANITIZER_LOGS}/report"
        "FREESTD_EXTRA_RUNTIME_LIBS=libclang_rt.asan-x86_64.so")
endif()
