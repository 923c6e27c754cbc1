#!/usr/bin/env bash
# check_version_macros.sh ANSWERS_SOURCE CXX FLAG...
#
# Fails unless every feature macro that freestd's <version> defines, as CXX
# with FLAGS sees it, is one whose value the answer programs compare with
# the compiler's own library (a FEATURE line of ANSWERS_SOURCE): so that no
# macro names what freestd lacks.
set -u
source=$1
shift
macros=$(echo '#include <version>' | "$@" -dM -E -x c++ - | sed -n 's/^#define \(__cpp_lib_[a-z0-9_]*\) .*/\1/p' | sort)
[ -n "$macros" ] || { echo "FAILED: <version> defines no feature macro"; exit 1; }
status=0
for macro in $macros; do
    grep -q "FEATURE($macro)" "$source" || { echo "FAILED: $macro is not compared"; status=1; }
done
[ "$status" -eq 0 ] && echo "ok: $(wc -w <<<"$macros") macros, each compared"
exit $status
