#!/usr/bin/env bash
# The built program from outside: a person's session on a virtual display, judged by screenshots and saved files.
#
# Usage: outside_in.sh <run folder> [<folder for the screenshots>]
#
# Copies the staged run folder, starts nodeweave on a virtual X display of its own, drives it
# with the keyboard and the mouse (xdotool), reads the screen back (ImageMagick) and checks the
# pictures and pages it saves. Then the same program with bitmaps/ missing, with webs/ missing,
# with junk beside the libraries in plugins/, and with exports aimed at a folder nobody can
# write into: each time it must keep running, show only what it is meant to show, and leave
# with exit status 0 when told to.
set -u

if [ $# -lt 1 ] || [ ! -x "$1/nodeweave" ]; then
  echo "usage: $0 <run folder with nodeweave> [<screenshot folder>]" >&2
  exit 2
fi
run_dir=$(cd "$1" && pwd)
shots=${2:-}
session_name=outside_in
# shellcheck source=../support/session.sh
. "$(dirname "$0")/../support/session.sh"
start_screen 1280x1024x24 || exit 1

# ---------------------------------------------------------------------------------------------
# Case 1: an ordinary session

case_name=session
out=$tmp/out
cp -r "$run_dir" "$tmp/run"
session() {
  start_app "$tmp/run" || return
  # A first start opens onto the first network of the menu, never onto a blank window.
  settle first-screen
  check "first start: a network drawn at once ($(drawn "$SHOT" "$VIEW") pixels drawn)" \
    test "$(drawn "$SHOT" "$VIEW")" -gt 1000
  check "first start: its description shown ($(colours "$SHOT" "$(description_box)") colours)" \
    test "$(colours "$SHOT" "$(description_box)")" -gt 10

  # The Plugins menu as it opens: the reference for the junk case.
  xdotool mousemove 1270 1010
  keys alt+p
  sleep 0.5
  shot menu
  cp "$SHOT" "$tmp/menu.png"
  keys Escape

  # Every network in turn: a picture of its own and its description beside it.
  local k previous="" pictures=()
  for k in 1 2 3 4 5 6 7 8; do
    choose_plugin $k || give_up "plug-in $k: view comes to rest"
    check "plug-in $k: network drawn in the view ($(drawn "$SHOT" "$VIEW") pixels)" \
      test "$(drawn "$SHOT" "$VIEW")" -gt 1000
    check "plug-in $k: description shown ($(colours "$SHOT" "$(description_box)") colours)" \
      test "$(colours "$SHOT" "$(description_box)")" -gt 10
    [ -n "$previous" ] && check "plug-in $k: a picture different from plug-in $((k - 1))'s" \
      test "$(differ "$previous" "$SHOT" "$VIEW")" -gt 1000
    previous=$SHOT
  done

  # Back to the first network; the camera keys each move the picture, Ctrl+D brings it back.
  # Labels keep their places while the camera turns, so coming back they may sit at another
  # corner of their node: the camera is judged without them.
  choose_plugin 1
  keys alt+l
  settle camera-home
  local home=$SHOT key
  previous=$SHOT
  for key in w s a d e q; do
    keys "$key"
    settle "key-$key"
    check "camera key ${key^^} moves the picture" test "$(differ "$previous" "$SHOT" "$VIEW")" -gt 200
    previous=$SHOT
  done
  keys ctrl+d
  settle default-camera
  check "Ctrl+D: back to the network's own camera" test "$(differ "$home" "$SHOT" "$VIEW")" -lt 50
  keys alt+l

  # A route: the first start node and the last final node, picked in the lists' fields.
  local fields
  fields=($(entry_fields "$SHOT"))
  if [ ${#fields[@]} -lt 4 ]; then
    give_up "route: start and final fields found in the strip (${#fields[@]} numbers)"
    return
  fi
  xdotool mousemove "${fields[0]}" "${fields[1]}" click 1
  keys Down
  xdotool mousemove "${fields[2]}" "${fields[3]}" click 1
  keys Up
  xdotool mousemove "$((WIN_X + WIN_W / 2))" "$((WIN_Y + WIN_H - 5))"
  settle route || give_up "route: animation comes to an end"
  local route=$SHOT
  check "route drawn in its colour ($(orange "$route" "$VIEW") pixels)" test "$(orange "$route" "$VIEW")" -gt 100

  # Effects: sky box, labels, drawing effect.
  keys alt+b
  settle sky
  check "Alt+B: sky box covers the background ($(bg_permille "$SHOT" "$VIEW") per mille left)" \
    test "$(bg_permille "$SHOT" "$VIEW")" -lt 100
  keys alt+b
  settle no-sky
  check "Alt+B again: the plain picture back" test "$(differ "$route" "$SHOT" "$VIEW")" -lt 50
  keys alt+l
  settle no-labels
  check "Alt+L: labels gone ($(whites "$route" "$VIEW") text pixels before, $(whites "$SHOT" "$VIEW") after)" \
    test "$(($(whites "$SHOT" "$VIEW") * 3))" -lt "$(whites "$route" "$VIEW")"
  keys alt+l
  settle labels
  # Placed afresh, a label may take another corner of its node than before.
  check "Alt+L again: labels back ($(whites "$SHOT" "$VIEW") text pixels)" \
    test "$(($(whites "$SHOT" "$VIEW") * 10))" -gt "$(($(whites "$route" "$VIEW") * 7))"
  # Paused, the effect starts from nothing and stays there until a frame is asked for
  # ("Increment Time", by the Animation menu); unpaused it draws the network again.
  keys ctrl+p alt+d alt+a Down Down Down Down Down Return
  settle effect-start
  check "drawing effect: starts from an empty view ($(drawn "$SHOT" "$VIEW") pixels drawn)" \
    test "$(($(drawn "$SHOT" "$VIEW") * 10))" -lt "$(drawn "$route" "$VIEW")"
  keys ctrl+p
  settle effect-end
  check "drawing effect: the whole network drawn in the end ($(drawn "$SHOT" "$VIEW") pixels, $(drawn "$route" "$VIEW") before)" \
    test "$(($(drawn "$SHOT" "$VIEW") * 100))" -gt "$(($(drawn "$route" "$VIEW") * 95))"
  keys alt+d
  settle effect-off

  # Snapshots: what the view shows, in the format the name asks for.
  local view_now=$SHOT name format
  for name in snap.png:PNG snap.jpeg:JPEG; do
    format=${name#*:}
    name=${name%%:*}
    keys ctrl+s
    save_as "Save Bitmap As..." "$out/$name" || give_up "$name: save dialog took the name"
    wait_message || give_up "$name: message after saving"
    local saved_w=$MSG_W
    dismiss_message || give_up "$name: message dismissed with Return"
    check "$name: saved as $format at the view's size $(box_w "$VIEW")x$(box_h "$VIEW")" \
      test "$(identify -format '%m %wx%h' "$out/$name" 2>/dev/null)" = "$format $(box_w "$VIEW")x$(box_h "$VIEW")"
  done
  convert "$view_now" -crop "$VIEW" +repage "$tmp/view.png"
  check "snap.png: the picture the view showed" test "$(differ "$out/snap.png" "$tmp/view.png")" -lt 100

  # The animation: a page and one picture per step. Ctrl+A would select the text of a list's
  # field, so the focus leaves the strip first (a click beside the groups).
  xdotool mousemove "$((WIN_X + 3))" "$(($(box_y "$VIEW") + $(box_h "$VIEW") + 60))" click 1
  keys ctrl+a
  save_as "Save Animation As..." "$out/anim.htm" || give_up "anim.htm: save dialog took the name"
  # Saved, it says so, and where.
  wait_message || give_up "anim.htm: a message after saving"
  dismiss_message || give_up "anim.htm: message dismissed with Return"
  check "anim.htm: nothing else open after the message" no_other_windows
  local pictures_saved rows i ok=0
  pictures_saved=$(ls "$out/anim_files" 2>/dev/null | grep -c '^[0-9]*\.png$')
  rows=$(grep -c '<tr><td>' "$out/anim.htm" 2>/dev/null)
  check "anim.htm: five pictures for the route's four hops (found $pictures_saved)" test "$pictures_saved" -eq 5
  check "anim.htm: one row per picture ($rows rows)" test "$rows" -eq "$pictures_saved"
  for ((i = 0; i < pictures_saved; i++)); do
    grep -qF "<div align=\"right\">$((i + 1))/$pictures_saved</div><img src=\"anim_files/$i.png\" width=\"$(box_w "$VIEW")\" height=\"$(box_h "$VIEW")\">" "$out/anim.htm" &&
      [ "$(identify -format '%m %wx%h' "$out/anim_files/$i.png" 2>/dev/null)" = "PNG $(box_w "$VIEW")x$(box_h "$VIEW")" ] &&
      ok=$((ok + 1))
  done
  check "anim.htm: every row names its decodable picture at the view's size ($ok of $pictures_saved)" \
    test "$ok" -eq "$pictures_saved"
  check "anim.htm: titled with the network's name" grep -q '<title>Hypercube</title>' "$out/anim.htm"
  check "anim.htm: the route grows from the first picture to the last" \
    test "$(orange "$out/anim_files/$((pictures_saved - 1)).png" "$(box_w "$VIEW")x$(box_h "$VIEW")+0+0")" -gt \
         "$(orange "$out/anim_files/0.png" "$(box_w "$VIEW")x$(box_h "$VIEW")+0+0")"

  # Exports into a folder that nobody may write into, not even root: the process file system.
  keys ctrl+s
  save_as "Save Bitmap As..." "/proc/nodeweave-snap.png" || give_up "unwritable: save dialog took the name"
  wait_message || give_up "unwritable snapshot: a message"
  local failed_w=$MSG_W
  # The saved message names the file, so the two are told apart by their widths.
  check "unwritable snapshot: a message other than the saved one (widths $saved_w and $failed_w)" \
    test "$failed_w" -ne "$saved_w"
  dismiss_message || give_up "unwritable snapshot: message dismissed"
  keys ctrl+a
  save_as "Save Animation As..." "/proc/nodeweave-anim.htm" || give_up "unwritable: animation dialog took the name"
  wait_message || give_up "unwritable animation: a message"
  ANIMATION_FAILED_W=$MSG_W
  check "unwritable animation: its own message (width $MSG_W)" test "$MSG_W" -gt "$failed_w"
  dismiss_message || give_up "unwritable animation: message dismissed"
  check "unwritable: the program still running, nothing else open" eval 'alive && no_other_windows'
  check "unwritable: nothing written" test ! -e /proc/nodeweave-snap.png -a ! -e /proc/nodeweave-anim.htm

  # A bigger window: the view takes all the new width and height and is drawn at its new size.
  # The window starts at its own least size where the strip needs more than the default.
  local old_view=$VIEW old_window new_window
  old_window=$(xdotool getwindowgeometry "$WIN" | awk '/Geometry/ {print $2}')
  xdotool windowsize "$WIN" 1200 800
  settle_layout resized "$old_view" || give_up "resize: the layout comes to rest"
  settle resized
  new_window=$(xdotool getwindowgeometry "$WIN" | awk '/Geometry/ {print $2}')
  local grow_w=$((${new_window%x*} - ${old_window%x*})) grow_h=$((${new_window#*x} - ${old_window#*x}))
  check "resize: view grows by the window's growth ($old_view to $VIEW, window $old_window to $new_window)" \
    test "$grow_w" -gt 0 -a "$grow_h" -gt 0 -a \
    "$(box_w "$VIEW")x$(box_h "$VIEW")" = "$(($(box_w "$old_view") + grow_w))x$(($(box_h "$old_view") + grow_h))"
  keys ctrl+s
  save_as "Save Bitmap As..." "$out/big.png" || give_up "big.png: save dialog took the name"
  wait_message && dismiss_message
  check "resize: a snapshot now has the bigger size" \
    test "$(identify -format '%wx%h' "$out/big.png" 2>/dev/null)" = "$(box_w "$VIEW")x$(box_h "$VIEW")"
  # The engine draws at the panel's new size: the bigger picture fills the view on the screen.
  convert "$SHOT" -crop "$VIEW" +repage "$tmp/view.png"
  check "resize: the view on the screen shows that whole picture" test "$(differ "$out/big.png" "$tmp/view.png")" -lt 100

  check "Alt+X: the program ends with status 0" quit_app
}
ANIMATION_FAILED_W=0
session
end_case

# ---------------------------------------------------------------------------------------------
# Case 1b: which network a start shows. The one last shown, kept between runs; the one that
# --network names; and for a name that is no network a line on standard error and the start as
# without it.

case_name=start-network
printf '#!/bin/sh\nexec ./nodeweave --network "Fat Tree"\n' >"$tmp/named.sh"
printf '#!/bin/sh\nexec ./nodeweave --network "Fat Trees"\n' >"$tmp/unknown.sh"
chmod +x "$tmp/named.sh" "$tmp/unknown.sh"
start_network() {
  start_app "$tmp/run" || return
  choose_plugin 8
  local last=$SHOT
  quit_app
  start_app "$tmp/run" || return
  settle restarted
  check "restart: the network last shown ($(differ "$last" "$SHOT" "$VIEW") pixels differ)" \
    test "$(differ "$last" "$SHOT" "$VIEW")" -lt 50
  quit_app

  start_app "$tmp/run" "$tmp/named.sh" || return
  settle named
  local named=$SHOT
  choose_plugin 7
  check "--network \"Fat Tree\": starts with the fat tree ($(differ "$named" "$SHOT" "$VIEW") pixels differ)" \
    test "$(differ "$named" "$SHOT" "$VIEW")" -lt 50
  quit_app

  start_app "$tmp/run" "$tmp/unknown.sh" || return
  settle unknown
  check "--network with no such network: said on standard error" grep -q "no network 'Fat Trees'" "$tmp/$case_name.log"
  check "--network with no such network: starts with the network last shown ($(differ "$SHOT" "$named" "$VIEW") pixels differ)" \
    test "$(differ "$SHOT" "$named" "$VIEW")" -lt 50
  quit_app
  check "a start prints nothing else on the terminal: $(grep -v "no network 'Fat Trees'" "$tmp/$case_name.log" | head -n 2 | tr "\n" " ")" \
    test "$(grep -vc "no network 'Fat Trees'" "$tmp/$case_name.log")" -eq 0
}
start_network
end_case

# ---------------------------------------------------------------------------------------------
# Case 1c: the view in a person's hands, through the X server: a drag turns the picture and the
# same drag back restores it, the wheel zooms in and out, a click on a node makes it the start
# and Shift+click the final point, and nodes typed into the lists take on Return and on Tab.

case_name=mouse
mouse_session() {
  start_app "$tmp/run" || return
  choose_plugin 1   # the 4-cube at its camera: nodes 0000 and 1111 where the view shows them
  keys alt+l        # turned without labels, which keep their places only while they fit
  settle plain
  local home=$SHOT cx=$(($(box_x "$VIEW") + $(box_w "$VIEW") / 2)) cy=$(($(box_y "$VIEW") + $(box_h "$VIEW") / 2))
  # As a hand drags: the pointer moves a while after the press, not in the same instant.
  xdotool mousemove "$cx" "$cy" mousedown 1 sleep 0.1 mousemove $((cx + 40)) $((cy + 10)) sleep 0.1 \
    mousemove $((cx + 80)) $((cy + 20)) sleep 0.1 mouseup 1
  settle dragged
  check "drag: the picture turns ($(differ "$home" "$SHOT" "$VIEW") pixels differ)" test "$(differ "$home" "$SHOT" "$VIEW")" -gt 1000
  xdotool mousemove $((cx + 80)) $((cy + 20)) mousedown 1 sleep 0.1 mousemove $((cx + 40)) $((cy + 10)) sleep 0.1 \
    mousemove "$cx" "$cy" sleep 0.1 mouseup 1
  settle dragged-back
  check "drag back: the picture as it was ($(differ "$home" "$SHOT" "$VIEW") pixels differ)" test "$(differ "$home" "$SHOT" "$VIEW")" -lt 100
  xdotool mousemove "$cx" "$cy" click 4 click 4 click 4
  settle wheel-in
  check "wheel: three notches zoom in (the picture is bigger: $(drawn "$SHOT" "$VIEW") pixels, $(drawn "$home" "$VIEW") before)" \
    test "$(drawn "$SHOT" "$VIEW")" -gt "$(($(drawn "$home" "$VIEW") * 5 / 4))"
  xdotool click 5 click 5 click 5
  settle wheel-out
  check "wheel: three notches back out ($(differ "$home" "$SHOT" "$VIEW") pixels differ)" test "$(differ "$home" "$SHOT" "$VIEW")" -lt 100
  xdotool mousemove "$cx" "$cy" mousedown 3 sleep 0.1 mousemove $((cx - 30)) $((cy + 30)) sleep 0.1 \
    mousemove $((cx - 60)) $((cy + 60)) sleep 0.1 mouseup 3
  settle panned
  check "right drag: the picture moves with the pointer" test "$(differ "$home" "$SHOT" "$VIEW")" -gt 1000
  keys ctrl+d alt+l
  settle home-again

  # Nodes 0000 and 1111 of the 4-cube at its camera, in this view (685 x 398 from its corner).
  local vx=$(box_x "$VIEW") vy=$(box_y "$VIEW")
  xdotool mousemove $((vx + 200)) $((vy + 264)) click 1
  sleep 0.3
  xdotool mousemove $((vx + 473)) $((vy + 140)) keydown shift click 1 keyup shift
  xdotool mousemove $((vx + 5)) $((vy + 5))
  settle clicked
  check "click and Shift+click on two nodes: the route between them drawn ($(orange "$SHOT" "$VIEW") pixels)" \
    test "$(orange "$SHOT" "$VIEW")" -gt 100
  local routed=$SHOT
  xdotool mousemove $((vx + 20)) $((vy + 20)) click 1
  xdotool mousemove $((vx + 5)) $((vy + 5))
  settle background-click
  check "a click beside every node picks nothing" test "$(differ "$routed" "$SHOT" "$VIEW")" -lt 50

  # Typed: a new start with Return, a final with brackets and Tab; then a text naming no node.
  local fields
  fields=($(entry_fields "$SHOT"))
  if [ ${#fields[@]} -lt 4 ]; then
    give_up "typed: start and final fields found in the strip"
    return
  fi
  xdotool mousemove "${fields[0]}" "${fields[1]}" click --repeat 3 1
  xdotool type --delay 60 "0001"
  keys Return
  xdotool mousemove "${fields[2]}" "${fields[3]}" click --repeat 3 1
  xdotool type --delay 60 "(1110)"
  keys Tab
  xdotool mousemove $((vx + 5)) $((vy + 5))
  settle typed
  check "typed 0001 + Return and (1110) + Tab: another route ($(differ "$routed" "$SHOT" "$VIEW") pixels differ)" \
    test "$(differ "$routed" "$SHOT" "$VIEW")" -gt 200
  check "typed: the new route drawn ($(orange "$SHOT" "$VIEW") pixels)" test "$(orange "$SHOT" "$VIEW")" -gt 100
  local typed=$SHOT
  xdotool mousemove "${fields[0]}" "${fields[1]}" click --repeat 3 1
  xdotool type --delay 60 "0201"
  keys Return
  xdotool mousemove $((vx + 5)) $((vy + 5))
  settle unknown-typed
  check "typed 0201 (no such node): the picture unchanged" test "$(differ "$typed" "$SHOT" "$VIEW")" -lt 50
  check "mouse: Alt+X ends with status 0" quit_app
}
mouse_session
end_case

# ---------------------------------------------------------------------------------------------
# Case 1d: where the traffic piles up, as a teacher shows it: the dragonfly's worst case picked
# from the Traffic list's own drop-down lights one hot global link per group under Minimal; one
# pick in the Routing list and Valiant lights every global link evenly. The legend is in the view.

case_name=traffic
printf '#!/bin/sh\nexec ./nodeweave --network Dragonfly\n' >"$tmp/dragonfly.sh"
chmod +x "$tmp/dragonfly.sh"
# pixels of the ramp's top (yellow) and of its bottom (dark violet) in the view
hot() { convert "$1" -crop "$VIEW" +repage -fuzz 6% -fill white -opaque "rgb(253,231,37)" -fill black +opaque white \
  -format "%[fx:round(mean*w*h)]" info:; }
cold() { convert "$1" -crop "$VIEW" +repage -fuzz 4% -fill white -opaque "rgb(68,1,84)" -fill black +opaque white \
  -format "%[fx:round(mean*w*h)]" info:; }
traffic_session() {
  start_app "$tmp/run" "$tmp/dragonfly.sh" || return
  settle dragonfly
  VIEW=$(view_box "$SHOT")
  local fields column=() i
  fields=($(entry_fields "$SHOT"))
  # The Routing group's lists share one column, the traffic list lowest, the routing list above it.
  for ((i = 0; i + 1 < ${#fields[@]}; i += 2)); do
    [ "${fields[i]}" = "${fields[0]}" ] && column+=("${fields[i]}" "${fields[i + 1]}")
  done
  if [ ${#column[@]} -lt 4 ]; then
    give_up "traffic: the Routing and Traffic fields found (${fields[*]})"
    quit_app
    return
  fi
  local n=${#column[@]}
  local traffic_x=${column[n - 2]} traffic_y=${column[n - 1]} routing_x=${column[n - 4]} routing_y=${column[n - 3]}
  xdotool mousemove "$traffic_x" "$traffic_y" click 1
  sleep 0.3
  keys alt+Down
  sleep 0.5
  keys Down Down Down Return
  xdotool mousemove $(($(box_x "$VIEW") + 5)) $(($(box_y "$VIEW") + 5))
  settle worst-minimal
  local minimal=$SHOT minimal_hot
  minimal_hot=$(hot "$SHOT")
  check "Worst case, Minimal: the hot links drawn ($minimal_hot yellow pixels)" test "$minimal_hot" -gt 200
  check "Worst case, Minimal: the legend's ramp in the view ($(cold "$SHOT") dark violet pixels)" test "$(cold "$SHOT")" -gt 100
  xdotool mousemove "$routing_x" "$routing_y" click 1
  sleep 0.3
  keys alt+Down
  sleep 0.5
  keys Down Return
  xdotool mousemove $(($(box_x "$VIEW") + 5)) $(($(box_y "$VIEW") + 5))
  settle worst-valiant
  check "one pick of Valiant: every global link lit ($(hot "$SHOT") yellow pixels, $minimal_hot under Minimal)" \
    test "$(hot "$SHOT")" -gt $((minimal_hot * 3))
  check "Valiant: the picture changed ($(differ "$minimal" "$SHOT" "$VIEW") pixels differ)" \
    test "$(differ "$minimal" "$SHOT" "$VIEW")" -gt 1000
  check "traffic: Alt+X ends with status 0" quit_app
}
traffic_session
end_case

# ---------------------------------------------------------------------------------------------
# Case 1e: your own network. The Open button's real file dialog takes a GraphML file, and the
# picture becomes that network; a broken file is refused with a message, and the network shown
# stays as it was.

case_name=from-file
printf '#!/bin/sh\nexec ./nodeweave --network "Network from File"\n' >"$tmp/fromfile.sh"
chmod +x "$tmp/fromfile.sh"
{
  echo '<graphml xmlns="http://graphml.graphdrawing.org/xmlns"><graph edgedefault="undirected">'
  for i in $(seq 0 23); do echo "<node id=\"s$i\"/>"; done
  for i in $(seq 0 23); do
    echo "<edge source=\"s$i\" target=\"s$(((i + 1) % 24))\"/><edge source=\"s$i\" target=\"s$(((i + 5) % 24))\"/>"
  done
  echo '</graph></graphml>'
} >"$tmp/ring.graphml"
printf '<graphml>\n<graph>\n<node id="a"/>\n<edge source="a" target=' >"$tmp/broken.graphml"
from_file() {
  start_app "$tmp/run" "$tmp/fromfile.sh" || return
  settle petersen
  local petersen=$SHOT
  # Measured again now the strip is there: the first screenshot may have caught the view taller.
  VIEW=$(view_box "$SHOT")
  # The Open button: the first control of the strip, under the view's lower left corner.
  local bx=$(($(box_x "$VIEW") + 47)) by=$(($(box_y "$VIEW") + $(box_h "$VIEW") + 48))
  xdotool mousemove "$bx" "$by" click 1
  save_as "Open Network" "$tmp/ring.graphml" || give_up "open: the file dialog took the name"
  xdotool mousemove $(($(box_x "$VIEW") + 5)) $(($(box_y "$VIEW") + 5))
  settle ring
  check "open ring.graphml: its 24 nodes drawn instead ($(differ "$petersen" "$SHOT" "$VIEW") pixels differ)" \
    test "$(differ "$petersen" "$SHOT" "$VIEW")" -gt 1000
  local ring=$SHOT
  xdotool mousemove "$bx" "$by" click 1
  save_as "Open Network" "$tmp/broken.graphml" || give_up "broken: the file dialog took the name"
  check "open a broken file: a message says so" wait_message
  dismiss_message || give_up "broken: message dismissed"
  xdotool mousemove $(($(box_x "$VIEW") + 5)) $(($(box_y "$VIEW") + 5))
  settle after-broken
  check "a broken file leaves the network shown ($(differ "$ring" "$SHOT" "$VIEW") pixels differ)" \
    test "$(differ "$ring" "$SHOT" "$VIEW")" -lt 50
  check "from file: Alt+X ends with status 0" quit_app
}
from_file
end_case

# ---------------------------------------------------------------------------------------------
# Case 2: no bitmaps/ folder. Tool bar without pictures, labels in the engine's own font, a
# sky box without textures: nothing to report, and the network is still drawn.

case_name=no-bitmaps
cp -r "$run_dir" "$tmp/no-bitmaps"
rm -rf "$tmp/no-bitmaps/bitmaps"
no_bitmaps() {
  start_app "$tmp/no-bitmaps" || return
  choose_plugin 2
  check "no bitmaps/: network drawn ($(drawn "$SHOT" "$VIEW") pixels)" test "$(drawn "$SHOT" "$VIEW")" -gt 1000
  keys alt+b
  settle sky
  keys alt+b
  settle no-sky
  check "no bitmaps/: running after the sky box, no message" eval 'alive && no_other_windows'
  check "no bitmaps/: Alt+X ends with status 0" quit_app
}
no_bitmaps
end_case

# ---------------------------------------------------------------------------------------------
# Case 3: no webs/ folder. The description stays empty; the network and the exports work.

case_name=no-webs
cp -r "$run_dir" "$tmp/no-webs"
rm -rf "$tmp/no-webs/webs"
no_webs() {
  start_app "$tmp/no-webs" || return
  choose_plugin 4
  check "no webs/: network drawn ($(drawn "$SHOT" "$VIEW") pixels)" test "$(drawn "$SHOT" "$VIEW")" -gt 1000
  check "no webs/: empty description ($(colours "$SHOT" "$(description_box)") colours)" \
    test "$(colours "$SHOT" "$(description_box)")" -eq 1
  check "no webs/: no message" no_other_windows
  # No route chosen: nothing to animate, which the program says before asking for a name.
  keys ctrl+a
  if wait_message; then
    check "no webs/: animation without steps refused with the animation message (width $MSG_W)" \
      test "$MSG_W" -eq "$ANIMATION_FAILED_W"
    dismiss_message || give_up "no webs/: message dismissed"
  else
    give_up "no webs/: animation without steps refused with a message"
  fi
  check "no webs/: still running" alive
  check "no webs/: Alt+X ends with status 0" quit_app
}
no_webs
end_case

# ---------------------------------------------------------------------------------------------
# Case 4: junk beside the real libraries in plugins/: a text file, a file without a dot, an
# empty file, a truncated library, a library without the factory, and a hidden library and
# a subfolder with a library, which must not be looked at. The menu is the same as before.

case_name=junk-plugins
cp -r "$run_dir" "$tmp/junk"
junk=$tmp/junk/plugins
echo "not a library" >"$junk/notes.txt"
echo "not a library either" >"$junk/README"
: >"$junk/empty.so"
head -c 3000 "$run_dir/plugins/weave_alpha.so" >"$junk/truncated.so"
cp "$run_dir/libweavekit.so" "$junk/no_factory.so"
cp "$run_dir/plugins/weave_alpha.so" "$junk/.hidden.so"
mkdir -p "$junk/more"
cp "$run_dir/plugins/weave_beta.so" "$junk/more/weave_extra.so"
junk_plugins() {
  start_app "$tmp/junk" || return
  check "junk in plugins/: running, no message" eval 'alive && no_other_windows'
  xdotool mousemove 1270 1010
  keys alt+p
  sleep 0.5
  shot menu
  check "junk in plugins/: the same Plugins menu as with the libraries alone" \
    test "$(differ "$tmp/menu.png" "$SHOT" "$(menu_box)")" -eq 0
  keys Escape
  choose_plugin 8
  check "junk in plugins/: the last network drawn ($(drawn "$SHOT" "$VIEW") pixels)" test "$(drawn "$SHOT" "$VIEW")" -gt 1000
  check "junk in plugins/: Alt+X ends with status 0" quit_app
}
if [ -f "$tmp/menu.png" ]; then
  junk_plugins
  end_case
else
  give_up "junk in plugins/: no menu picture from the ordinary session"
fi

echo "outside_in: screenshots in $shots"
echo "outside_in: $passed passed, $failed failed"
[ $failed -eq 0 ]
