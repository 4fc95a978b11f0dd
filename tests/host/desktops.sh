#!/usr/bin/env bash
# The program on the desktops people have: screens at scale 2 and 3, and a Wayland session with XWayland.
#
# Usage: desktops.sh <run folder> <view window test program> [<folder for the screenshots>]
#
# On virtual screens at GDK_SCALE 1, 2 and 3 the program is driven by keyboard (xdotool) and
# judged by screenshots: the network drawn whole and centred as at scale 1, at the scale's
# size, and a snapshot that is what the screen shows. Under a headless Wayland compositor with
# XWayland (which has no input seat, so nothing is typed there) the main window comes up on
# XWayland, the view tests pass there, and without any X server the program says why it cannot
# start and exits with a failure status.
set -u

if [ $# -lt 2 ] || [ ! -x "$1/nodeweave" ] || [ ! -x "$2" ]; then
  echo "usage: $0 <run folder with nodeweave> <view window test program> [<screenshot folder>]" >&2
  exit 2
fi
run_dir=$(cd "$1" && pwd)
view_test=$2
shots=${3:-}
session_name=desktops
# shellcheck source=../support/session.sh
. "$(dirname "$0")/../support/session.sh"
cp -r "$run_dir" "$tmp/run"

# ---------------------------------------------------------------------------------------------
# Screens at scale 1, 2 and 3

# drawing_box: the box around everything drawn in the view (relative to the view), as WxH+X+Y.
drawing_box() {
  convert "$SHOT" -crop "$VIEW" +repage -fill black -opaque "$BG" -fill white +opaque black \
    -format %@ info: 2>/dev/null
}

# scaled SCALE SCREEN: one session at that scale; the first one (scale 1) is the reference.
REF_W=0 REF_DX=0 REF_DY=0
scaled() {
  local scale=$1
  case_name=scale$scale
  start_screen "$2" || { give_up "scale $scale: virtual display started"; return; }
  export GDK_SCALE=$scale
  start_app "$tmp/run" || return
  choose_plugin 1 || give_up "scale $scale: view comes to rest"
  local box vw vh bw bh bx by dx dy
  box=$(drawing_box)
  vw=$(box_w "$VIEW") vh=$(box_h "$VIEW")
  bw=$(box_w "$box") bh=$(box_h "$box") bx=$(box_x "$box") by=$(box_y "$box")
  # Where the drawing's centre lies from the view's, in thousandths of the view.
  dx=$(((2 * bx + bw - vw) * 500 / vw))
  dy=$(((2 * by + bh - vh) * 500 / vh))
  check "scale $scale: drawing $box inside the view ${vw}x$vh, touching no edge" \
    test "$bx" -gt 0 -a "$by" -gt 0 -a $((bx + bw)) -lt "$vw" -a $((by + bh)) -lt "$vh"
  if [ "$scale" -eq 1 ]; then
    REF_W=$bw REF_DX=$dx REF_DY=$dy
  else
    check "scale $scale: centred as at scale 1 (off by $dx,$dy per mille; at scale 1 $REF_DX,$REF_DY)" \
      test $((dx - REF_DX)) -le 10 -a $((REF_DX - dx)) -le 10 -a $((dy - REF_DY)) -le 10 -a $((REF_DY - dy)) -le 10
    check "scale $scale: the drawing $scale times as wide as at scale 1 ($bw against $REF_W)" \
      test $((bw * 100)) -ge $((REF_W * scale * 95)) -a $((bw * 100)) -le $((REF_W * scale * 105))
  fi

  keys ctrl+s
  save_as "Save Bitmap As..." "$tmp/out/scale$scale.png" || give_up "scale $scale: save dialog took the name"
  wait_message && dismiss_message
  convert "$SHOT" -crop "$VIEW" +repage "$tmp/view.png"
  check "scale $scale: the snapshot has the view's size on the screen (${vw}x$vh)" \
    test "$(identify -format '%wx%h' "$tmp/out/scale$scale.png" 2>/dev/null)" = "${vw}x$vh"
  check "scale $scale: the snapshot is what the screen shows" \
    test "$(differ "$tmp/out/scale$scale.png" "$tmp/view.png")" -lt $((100 * scale * scale))
  check "scale $scale: Alt+X ends with status 0" quit_app
  unset GDK_SCALE
}
scaled 1 1280x1024x24
end_case
scaled 2 2560x1600x24
end_case
scaled 3 3200x2048x24
end_case
stop_screen

# ---------------------------------------------------------------------------------------------
# A Wayland session with XWayland

case_name=wayland
WESTON=""
stop_weston() {
  if [ -n "$WESTON" ] && kill -0 "$WESTON" 2>/dev/null; then kill "$WESTON" 2>/dev/null; wait "$WESTON" 2>/dev/null; fi
  WESTON=""
}
cleanup_hooks+=(stop_weston)

wayland() {
  if ! command -v weston >/dev/null 2>&1 || ! command -v Xwayland >/dev/null 2>&1; then
    give_up "wayland: weston and Xwayland installed (setup.sh installs them)"
    return
  fi
  local socket=nodeweave-$$ xdisplay="" status
  weston --backend=headless-backend.so --use-pixman --xwayland --socket="$socket" \
    --width=1280 --height=1024 >"$tmp/weston.log" 2>&1 &
  WESTON=$!
  for _ in $(seq 100); do
    xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" | head -n 1)
    [ -n "$xdisplay" ] && break
    sleep 0.1
  done
  if [ -z "$xdisplay" ]; then
    give_up "wayland: the compositor started with XWayland"
    cat "$tmp/weston.log"
    return
  fi

  # Both displays, as a Wayland desktop sets them: the window must come up on XWayland.
  (cd "$tmp/run" && DISPLAY=$xdisplay WAYLAND_DISPLAY=$socket exec ./nodeweave) >"$tmp/wayland.log" 2>&1 &
  APP=$!
  WIN=""
  for _ in $(seq 200); do
    WIN=$(DISPLAY=$xdisplay xdotool search --all --pid "$APP" --name '^Nodeweave Visualisation$' 2>/dev/null | head -n 1)
    [ -n "$WIN" ] && break
    kill -0 "$APP" 2>/dev/null || break
    sleep 0.1
  done
  check "wayland: the main window is on XWayland's X display" test -n "$WIN"
  end_case

  # The 3D view on XWayland: frames drawn into the panel's X window and read back from the screen.
  view_tests() { env DISPLAY="$xdisplay" WAYLAND_DISPLAY="$socket" "$view_test" --gtest_brief=1 >"$tmp/wayland-view.log" 2>&1; }
  check "wayland: the view's tests pass on XWayland" view_tests || tail -n 30 "$tmp/wayland-view.log"

  # Wayland alone: no X server to draw on, so the program must say so and fail.
  (cd "$tmp/run" && env -u DISPLAY WAYLAND_DISPLAY="$socket" timeout 20 ./nodeweave) >"$tmp/no-x.log" 2>&1
  status=$?
  check "no X server: the program fails at once (status $status)" test "$status" -ne 0 -a "$status" -ne 124
  check "no X server: it says it needs an X display or XWayland: $(head -c 200 "$tmp/no-x.log")" \
    eval 'grep -q "cannot open an X display" "$tmp/no-x.log" && grep -q XWayland "$tmp/no-x.log"'
  stop_weston
}
wayland

echo "desktops: screenshots in $shots"
echo "desktops: $passed passed, $failed failed"
[ $failed -eq 0 ]
