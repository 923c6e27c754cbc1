#!/usr/bin/env bash
# run_clang_tidy.sh BUILD_DIR SOURCE...
# Runs clang-tidy, with the checks of the tree's .clang-tidy, over each
# source as the build compiles it (BUILD_DIR/compile_commands.json). Any
# warning fails the run.
set -u
build=$1
shift
command -v clang-tidy >/dev/null || { echo "no clang-tidy"; exit 1; }
clang-tidy -p "$build" --quiet "$@"
