#!/usr/bin/env bash
# check_format.sh SOURCE_DIR
# Fails unless every C and C++ file of the tree is as clang-format, with the
# tree's .clang-format, would write it. The sources without an extension
# (src/*, test/test) are C++.
set -u
cd "$1" || exit 1
command -v clang-format >/dev/null || { echo "no clang-format"; exit 1; }
files=$(git ls-files 'src/*' '*.cpp' '*.h' '*.c' test/test 2>/dev/null ||
    find src test -type f \( -path 'src/*' -o -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -path test/test \))
[ -n "$files" ] || { echo "no files found"; exit 1; }
# shellcheck disable=SC2086
clang-format --style=file --dry-run -Werror $files
