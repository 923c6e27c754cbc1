# The only ways a test folder adds a program or a test, so that each gets the
# checking build's environment and the runtime dependency check without
# further ado.

# The stricter warnings that users build with, under which freestd's headers
# must stay silent. Clang's -Wdeprecated covers the deprecated copy of classes
# with a destructor of their own.
set(FREESTD_STRICT_WARNINGS -Wconversion -Wshadow -Wold-style-cast -Wdouble-promotion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND FREESTD_STRICT_WARNINGS -Wdeprecated)
endif()

# freestd_program(NAME source...): an executable built on freestd, with the
# project's warnings; the runtime dependency check looks at every one.
function(freestd_program name)
    set_source_files_properties(${ARGN} PROPERTIES LANGUAGE CXX)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE freestd freestd_warnings)
    set_property(GLOBAL APPEND PROPERTY FREESTD_EXECUTABLES ${name})
endfunction()

# freestd_add_test(NAME name COMMAND ...): add_test, with the environment the
# checking build needs.
function(freestd_add_test)
    # NOTE: Each argument passed on in brackets, since expanding ARGN would
    # drop the empty ones (a script's empty flags argument, say).
    set(call "add_test(")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
        string(APPEND call " [==[${ARGV${i}}]==]")
    endforeach()
    cmake_language(EVAL CODE "${call})")
    cmake_parse_arguments(ARG "" "NAME" "" ${ARGN})
    if(FREESTD_TEST_ENVIRONMENT)
        set_property(TEST ${ARG_NAME} APPEND PROPERTY ENVIRONMENT ${FREESTD_TEST_ENVIRONMENT})
    endif()
endfunction()

# freestd_skipped_test(NAME REASON): a test that cannot run on this target,
# reported by ctest as skipped, under its own name and with the reason.
function(freestd_skipped_test name reason)
    freestd_add_test(NAME ${name} COMMAND bash -c "echo \"skipped: $1\"; exit 77" -- "${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
