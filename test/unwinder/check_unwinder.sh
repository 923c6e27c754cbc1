#!/usr/bin/env bash
# Which unwinder a program links, and that it runs.
#
#   check_unwinder.sh left-out READELF SIZE PROGRAM TWIN EXPECTED [EMULATOR...]
#       PROGRAM, built with exceptions, links no code of the unwinder (with
#       READELF "-", where the libc brings the unwinder for its own use, this
#       is not looked at), its text is at most 1 KiB more than that of TWIN,
#       the same source built with -fno-exceptions -fno-rtti, and both print
#       EXPECTED and exit 0.
#   check_unwinder.sh linked READELF PROGRAM EXPECTED [EMULATOR...]
#       PROGRAM links the unwinder, whose own _Unwind_Resume (and on 32-bit
#       ARM __aeabi_unwind_cpp_pr0) has taken the place of freestd's weak
#       one, and prints EXPECTED and exits 0.
#
# READELF and SIZE are the target's tools; EMULATOR runs a program of the
# target. The symbol table is read with readelf, not nm, because only it
# tells functions from data: on Cortex-M3 the constants lie in the code's
# section, and nm marks freestd's null __gxx_personality_v0 object as code.
set -u
status=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAILED: $*"
    status=1
}

# The unwinder's code: its entry points (on 32-bit ARM also those of its
# EHABI part) and the personality routines, none of which freestd defines.
unwinder_code='_Unwind_RaiseException|_Unwind_Find_FDE|_Unwind_Backtrace|_Unwind_ForcedUnwind|__gnu_Unwind_RaiseException|__gnu_unwind_execute|__gxx_personality_v0|__gcc_personality_v0'

# functions READELF PROGRAM: "BINDING NAME" of each function the program
# defines (WEAK for a weak definition).
functions() {
    "$1" -sW "$2" | awk '$4 == "FUNC" && $7 != "UND" { print $5, $8 }'
}

# runs PROGRAM EXPECTED EMULATOR...: PROGRAM writes exactly EXPECTED (on
# bare metal standard output and standard error share one console) and
# exits 0.
runs() {
    local program=$1 expected=$2
    shift 2
    "$@" "$program" </dev/null >"$scratch/out" 2>&1
    local code=$?
    [ "$code" -eq 0 ] || fail "$program: exit status $code"
    cmp -s "$scratch/out" "$expected" || fail "$program wrote:
$(od -c "$scratch/out" | head -20)"
}

# text SIZE PROGRAM: the text of the program, as SIZE counts it.
text() {
    "$1" "$2" | awk 'NR == 2 { print $1 }'
}

mode=$1
shift
case "$mode" in
    left-out)
        readelf=$1 size=$2 program=$3 twin=$4 expected=$5
        shift 5
        if [ "$readelf" != - ]; then
            found=$(functions "$readelf" "$program" | grep -Ew "$unwinder_code")
            [ -z "$found" ] || fail "$program links the unwinder:
$found"
        fi
        with=$(text "$size" "$program")
        without=$(text "$size" "$twin")
        echo "text: $with bytes with exceptions, $without without"
        [ "$with" -le $((without + 1024)) ] || fail "$program: $((with - without)) bytes of text more than $twin"
        runs "$program" "$expected" "$@"
        runs "$twin" "$expected" "$@"
        ;;
    linked)
        readelf=$1 program=$2 expected=$3
        shift 3
        symbols=$(functions "$readelf" "$program")
        grep -Eq ' _Unwind_Backtrace$' <<<"$symbols" || fail "$program does not link the unwinder"
        grep -Eq ' _Unwind_Resume$' <<<"$symbols" || fail "$program has no _Unwind_Resume"
        weak=$(grep -E '^WEAK (_Unwind_Resume|__aeabi_unwind_cpp_pr0)$' <<<"$symbols")
        [ -z "$weak" ] || fail "$program keeps freestd's stand-ins beside the unwinder:
$weak"
        runs "$program" "$expected" "$@"
        ;;
    *)
        fail "unknown mode $mode"
        ;;
esac
[ "$status" -eq 0 ] && echo ok
exit $status
