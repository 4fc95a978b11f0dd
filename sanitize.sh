#!/usr/bin/env bash
# Builds the whole program and every test with AddressSanitizer, LeakSanitizer and UBSan into
# build-sanitize/ and runs all tests there under a virtual display. Non-zero on any report.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
BUILD_TYPE=Debug "$here/build.sh" "$here/build-sanitize" -DNODEWEAVE_SANITIZE=ON
# detect_odr_violation=0: tests link the networks' static cores and also load the plug-in
# libraries built from the same cores, so one process holds the same globals in two modules on
# purpose; the check would report each of them when a library is loaded.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_odr_violation=0"
export LSAN_OPTIONS="suppressions=$here/tools/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$here/tools/sanitizer/ubsan.supp"
cd "$here/build-sanitize"
# -noreset: without it the server resets whenever its last client leaves, and a test that drops
# its only connection and opens the next one at once is refused during the reset.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure --timeout 900
