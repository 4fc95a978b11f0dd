#!/usr/bin/env bash
# Configures and builds Nodeweave into build/ (or $1), staging the run folder build/run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
dir=${1:-$here/build}; shift || true
# Tests and the benchmark are built too: the README's two commands stand on both.
log=$(mktemp)
if ! cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
     -DNODEWEAVE_TESTS=ON -DNODEWEAVE_BENCH=ON "$@" >"$log" 2>&1; then
  # Quiet when all is well, but never hide why configuring failed.
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
cmake --build "$dir" -j"$(nproc)"
