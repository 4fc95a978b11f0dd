#!/usr/bin/env bash
# The Debian package as a person gets it: made by CPack from the build, checked by lintian,
# unpacked into a throwaway folder and started through its launcher on a display of its own.
#
# Usage: package_test.sh <build folder> [<folder for the screenshots>]
set -u
if [ $# -lt 1 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
  echo "usage: $0 <build folder with CPackConfig.cmake> [<screenshot folder>]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shots=${2:-}
session_name=package
# shellcheck source=../support/session.sh
. "$(dirname "$0")/../support/session.sh"

case_name=package
if ! (cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb") >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  give_up "cpack made the package"
fi
deb=$(ls "$tmp"/deb/nodeweave_*_amd64.deb 2>/dev/null | head -n 1)
check "the package is named nodeweave_<version>_amd64.deb ($(basename "${deb:-none}"))" test -n "$deb"

if [ -n "$deb" ]; then
  depends=$(dpkg-deb -f "$deb" Depends)
  check "it depends on run-time libraries only: $depends" \
    eval '[ -n "$depends" ] && ! echo "$depends" | grep -q -- "-dev"'
  if command -v lintian >/dev/null 2>&1; then
    lintian "$deb" >"$tmp/lintian.log" 2>&1
    check "lintian reports no errors: $(grep -c '^E:' "$tmp/lintian.log") errors" \
      eval '! grep -q "^E:" "$tmp/lintian.log"'
    grep '^E:' "$tmp/lintian.log"
  else
    give_up "lintian installed (setup.sh installs it)"
  fi

  dpkg-deb -x "$deb" "$tmp/root"
  for file in usr/bin/nodeweave usr/lib/nodeweave/nodeweave usr/lib/nodeweave/libweavekit.so \
              usr/share/applications/nodeweave.desktop usr/share/icons/hicolor/48x48/apps/nodeweave.png \
              usr/share/doc/nodeweave/copyright; do
    check "installs /$file" test -e "$tmp/root/$file"
  done
  check "nine plug-ins in /usr/lib/nodeweave/plugins" \
    test "$(ls "$tmp/root/usr/lib/nodeweave/plugins" | grep -c '\.so$')" -eq 9

  # Started as the menu entry starts it: the launcher, from anywhere.
  start_screen 1280x1024x24 || exit 1
  mkdir -p "$tmp/elsewhere"
  if start_app "$tmp/elsewhere" "$tmp/root/usr/bin/nodeweave"; then
    check "launcher: the main window is shown" test -n "$WIN"
    # Every plug-in is listed: the last entry of Plugins draws a network.
    choose_plugin 9 || give_up "launcher: the last network comes to rest"
    check "launcher: the last plug-in draws its network ($(drawn "$SHOT" "$VIEW") pixels)" \
      test "$(drawn "$SHOT" "$VIEW")" -gt 1000
    check "launcher: Alt+X ends with status 0" quit_app
  fi
  end_case
fi

echo "package: $passed passed, $failed failed"
[ $failed -eq 0 ]
