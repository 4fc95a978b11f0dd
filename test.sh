#!/usr/bin/env bash
# Sets up, builds and runs every test; GUI tests run under a virtual X display. Non-zero on any failure.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/build.sh"
cd "$here/build"
# -noreset: without it the server resets whenever its last client leaves, and a test that drops
# its only connection and opens the next one at once is refused during the reset.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure --timeout 600
