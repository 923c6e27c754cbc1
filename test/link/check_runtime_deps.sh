#!/usr/bin/env bash
# Fails unless each executable named needs only libc and the unwinder
# (libgcc_s) and imports no symbol from libstdc++, libsupc++ or libc++.
# FREESTD_EXTRA_RUNTIME_LIBS names further libraries that a checking build
# links (a sanitizer's run time).
set -u
status=0
for exe in "$@"; do
    needed=$(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    for lib in $needed; do
        case "$lib" in
            libc.so.* | libgcc_s.so.*) ;;
            *)
                case " ${FREESTD_EXTRA_RUNTIME_LIBS:-} " in
                    *" $lib "*) ;;
                    *) echo "$exe: needs $lib"; status=1 ;;
                esac
                ;;
        esac
    done
    # Imports versioned by the C++ libraries, or C++ run-time entry points
    # that libc does not provide (libc's own __cxa_finalize and the like are fine).
    # A sanitizer's run time intercepts libc's __cxa_atexit, which then comes
    # without libc's version.
    cxx_imports=$(nm -D --undefined-only "$exe" | grep -v '@GLIBC_' | grep -Ev ' __cxa_(atexit|finalize)$' |
        grep -E '@(GLIBCXX|CXXABI|LIBCXX)|__cxa_|__gxx_|_Z' || true)
    if [ -n "$cxx_imports" ]; then
        echo "$exe: imports from the C++ libraries:"
        echo "$cxx_imports"
        status=1
    fi
done
[ "$#" -gt 0 ] || { echo "no executables named"; status=1; }
exit $status
