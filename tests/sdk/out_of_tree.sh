#!/bin/bash
# A plug-in built outside the source tree against this build folder, as docs/writing-a-plugin.md
# tells an author to: configure, build, stage, one export of its own, loads beside weavekit.
# Usage: out_of_tree.sh <source folder> <build folder>
set -u
src=$1
build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}

mkdir -p "$tmp/plugin" "$tmp/run"
cp "$src/docs/out-of-tree/CMakeLists.txt" "$src/plugins/ccc/CccPlugin.cpp" "$src/plugins/ccc/CccNetwork.cpp" \
   "$src/plugins/ccc/CccNetwork.h" "$tmp/plugin/"
# quietly LOG COMMAND...: runs the command with its output in LOG, shown only if it fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 30 "$log"; return 1; }
}
check "configures against the build folder" quietly "$tmp/configure.log" \
  cmake -S "$tmp/plugin" -B "$tmp/build" -DNodeweave_DIR="$build" -DNODEWEAVE_RUN_DIR="$tmp/run" -DCMAKE_BUILD_TYPE=Release
check "builds" quietly "$tmp/build.log" cmake --build "$tmp/build" -j 2
lib=$tmp/run/plugins/weave_iota.so
check "staged as plugins/weave_iota.so in the chosen run folder, under a name no shipped network has" test -f "$lib"
if [ -f "$lib" ]; then
  # The library's own code exports the factory and the loads only; what else is visible are the
  # toolkit's and the standard library's template instances, the same in every library.
  own=$(nm -D --defined-only "$lib" | awk '$2 == "T" {print $3}' | sort | tr '\n' ' ')
  check "its only function exports are CreatePlugin and GetLinkLoads (found: $own)" \
    test "$own" = "CreatePlugin GetLinkLoads "
  check "nothing of the kit or the network is exported" \
    sh -c "! nm -D --defined-only '$lib' | c++filt | grep -Eq 'weave::|ccc::'"
  cp "$build/run/libweavekit.so" "$tmp/run/"
  check "loads beside weavekit and has the factory" python3 -c "
import ctypes, sys
library = ctypes.CDLL(sys.argv[1])
assert library.CreatePlugin
assert library.GetLinkLoads
" "$lib"
fi
exit $((failures > 0))
