# Shared by the scripts that judge the built program from outside: a virtual display of its own,
# the program driven by keyboard and mouse (xdotool), the screen read back (ImageMagick), one
# verdict line per check.
#
# Sourced with session_name and shots (the screenshot folder, or empty) set; makes tmp (removed at
# exit with whatever runs the program left) and counts passed and failed checks.
for tool in xdotool import convert compare identify; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$session_name: $tool is missing (setup.sh installs it)" >&2
    exit 1
  fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/nodeweave-$session_name.XXXXXX")
[ -n "$shots" ] || shots=$tmp/shots
rm -rf "$shots"
mkdir -p "$shots" "$tmp/home" "$tmp/xdg" "$tmp/out"
chmod 700 "$tmp/xdg"

XVFB=""
APP=""
cleanup() {
  if [ -n "$APP" ] && kill -0 "$APP" 2>/dev/null; then kill "$APP" 2>/dev/null; wait "$APP" 2>/dev/null; fi
  stop_screen
  for hook in "${cleanup_hooks[@]}"; do "$hook"; done
  rm -rf "$tmp"
}
cleanup_hooks=()
trap cleanup EXIT
trap 'exit 1' INT TERM

# ---------------------------------------------------------------------------------------------
# Reporting

passed=0
failed=0
# check DESCRIPTION COMMAND...: one verdict line per check; the run goes on after a failure.
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok   - $what"
  else
    failed=$((failed + 1))
    echo "FAIL - $what"
  fi
}
# A step that later checks build on did not happen: counted as a failure; the caller decides
# whether the case can go on.
give_up() {
  failed=$((failed + 1))
  echo "FAIL - $*"
  return 1
}

# ---------------------------------------------------------------------------------------------
# The screen

# start_screen WxHxD: a virtual X display of our own (nothing else on it, a size the checks can
# rely on), replacing the one started before; DISPLAY names it. Without Xvfb, the DISPLAY given.
start_screen() {
  stop_screen
  if ! command -v Xvfb >/dev/null 2>&1; then
    [ -n "${DISPLAY:-}" ] && return 0
    echo "$session_name: no Xvfb and no DISPLAY" >&2
    return 1
  fi
  # -noreset keeps the server from resetting between two programs, when a connection that
  # arrives is refused.
  rm -f "$tmp/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  XVFB=$!
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$tmp/display" ]; then
    echo "$session_name: the virtual display did not start" >&2
    cat "$tmp/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$tmp/display")"
}
stop_screen() {
  if [ -n "$XVFB" ] && kill -0 "$XVFB" 2>/dev/null; then kill "$XVFB" 2>/dev/null; wait "$XVFB" 2>/dev/null; fi
  XVFB=""
}

# The program's toolkit keeps its recent files and settings away from the real home.
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/xdg NO_AT_BRIDGE=1
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

shot_number=0
case_name=start
# shot NAME: the whole screen into a new file; its path in SHOT.
shot() {
  shot_number=$((shot_number + 1))
  SHOT=$(printf '%s/%03d-%s-%s.png' "$shots" "$shot_number" "$case_name" "$1")
  import -window root "$SHOT"
}

# The view panel's background colour; nothing else on the screen has it.
BG="rgb(90,90,140)"

# view_box FILE: the box around every pixel of the background colour, as WxH+X+Y ("" if none).
view_box() {
  local box
  box=$(convert "$1" -fill black +opaque "$BG" -fill white -opaque "$BG" -format %@ info: 2>/dev/null)
  case $box in 0x0*|"") echo "" ;; *) echo "$box" ;; esac
}

# stats FILE BOX: "total background orange white" pixel counts inside BOX. Orange is the
# route's colour, white the labels'.
stats() {
  convert "$1" -crop "$2" +repage -format %c histogram:info:- | awk '
    { n = $1; sub(":", "", n); c = $2; gsub(/[()]/, "", c); split(c, v, ",")
      total += n
      if (v[1] == 90 && v[2] == 90 && v[3] == 140) bg += n
      if (v[1] > 200 && v[2] >= 60 && v[2] <= 200 && v[3] <= 90) orange += n
      if (v[1] >= 205 && v[2] >= 205 && v[3] >= 205) white += n }
    END { printf "%d %d %d %d\n", total, bg, orange, white }'
}
drawn() { local s; s=($(stats "$1" "$2")); echo $((s[0] - s[1])); }    # pixels not background
orange() { local s; s=($(stats "$1" "$2")); echo "${s[2]}"; }
whites() { local s; s=($(stats "$1" "$2")); echo "${s[3]}"; }   # light text: the labels (links are 200 grey)
bg_permille() { local s; s=($(stats "$1" "$2")); echo $((s[1] * 1000 / s[0])); }
colours() { convert "$1" -crop "$2" +repage -format %k info:; }

# differ A B [BOX]: how many pixels (of BOX) differ between two pictures (small tolerance).
differ() {
  if [ -n "${3:-}" ]; then
    convert "$1" -crop "$3" +repage "$tmp/a.png"
    convert "$2" -crop "$3" +repage "$tmp/b.png"
  else
    convert "$1" -alpha off "$tmp/a.png"
    convert "$2" -alpha off "$tmp/b.png"
  fi
  # Pictures that cannot be compared count as different everywhere.
  compare -metric AE -fuzz 2% "$tmp/a.png" "$tmp/b.png" null: 2>&1 |
    awk '{ if ($1 ~ /^[0-9.e+]+$/) printf "%d\n", $1; else print 999999999 }'
}

box_w() { echo "$1" | sed 's/x.*//'; }
box_h() { echo "$1" | sed 's/^[0-9]*x//; s/+.*//'; }
box_x() { echo "$1" | cut -d+ -f2; }
box_y() { echo "$1" | cut -d+ -f3; }

# settle NAME: screenshots until the view has not changed for a while (animations over);
# the last one in SHOT. False if it never came to rest.
settle() {
  local name=$1 previous="" same=0 i
  for i in $(seq 60); do
    shot "$name"
    if [ -n "$previous" ]; then
      if [ "$(differ "$previous" "$SHOT" "$VIEW")" -eq 0 ]; then same=$((same + 1)); else same=0; fi
      rm -f "$previous"
      [ $same -ge 3 ] && return 0
    fi
    previous=$SHOT
    sleep 0.1
  done
  return 1
}

# settle_layout NAME OLD_BOX: after a change of the window's size, screenshots until the view's
# box differs from OLD_BOX and has stayed the same over several shots: a resize arrives in steps,
# and a box measured half-way is torn. The settled box in VIEW, its shot in SHOT.
settle_layout() {
  local name=$1 old=$2 previous="" same=0 box
  for _ in $(seq 100); do
    shot "$name"
    box=$(view_box "$SHOT")
    if [ -n "$box" ] && [ "$box" != "$old" ] && [ "$box" = "$previous" ]; then
      same=$((same + 1))
    else
      same=0
    fi
    previous=$box
    if [ $same -ge 3 ]; then VIEW=$box; return 0; fi
    rm -f "$SHOT"
    sleep 0.1
  done
  return 1
}

# ---------------------------------------------------------------------------------------------
# The program

# start_app FOLDER [COMMAND]: runs nodeweave (or COMMAND, which must exec it) in FOLDER and waits
# for its window and its first frame. Sets APP (process), WIN (main window) and VIEW (the view
# panel's box on the screen).
start_app() {
  local command=${2:-./nodeweave}
  (cd "$1" && exec "$command") >"$tmp/$case_name.log" 2>&1 &
  APP=$!
  WIN=""
  for _ in $(seq 200); do
    WIN=$(xdotool search --all --onlyvisible --pid "$APP" --name '^Nodeweave Visualisation$' 2>/dev/null | head -n 1)
    [ -n "$WIN" ] && break
    kill -0 "$APP" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$WIN" ] || { give_up "$case_name: main window shown"; return 1; }
  VIEW=""
  for _ in $(seq 100); do
    shot started
    VIEW=$(view_box "$SHOT")
    [ -n "$VIEW" ] && [ "$(box_w "$VIEW")" -gt 200 ] && [ "$(box_h "$VIEW")" -gt 200 ] && break
    VIEW=""
    rm -f "$SHOT"
    sleep 0.1
  done
  [ -n "$VIEW" ] || { give_up "$case_name: view panel painted"; return 1; }
  xdotool windowfocus --sync "$WIN"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

# The other windows of the program on the screen (dialogs, message boxes).
other_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP" 2>/dev/null); do
    [ "$w" = "$WIN" ] || echo "$w"
  done
}
no_other_windows() { [ -z "$(other_windows)" ]; }

# keys KEY...: typed with a pause between them, so that menus are open before the next key.
keys() { xdotool key --delay 120 "$@"; }

# choose_plugin K: the K-th entry of "Plugins", by keyboard; waits until a network is drawn.
choose_plugin() {
  local downs=() i
  for ((i = 1; i < $1; i++)); do downs+=(Down); done
  keys alt+p "${downs[@]}" Return
  for _ in $(seq 100); do
    shot "plugin$1"
    # The plug-in's controls make the strip taller and the view shorter.
    VIEW=$(view_box "$SHOT")
    [ -n "$VIEW" ] && [ "$(drawn "$SHOT" "$VIEW")" -gt 500 ] && break
    rm -f "$SHOT"
    sleep 0.1
  done
  # The strip grows with the plug-in's controls; measure the view once that has come to rest.
  settle_layout "plugin$1" "" || return 1
  settle "plugin$1"
}

# save_as TITLE PATH: answers the program's real save dialog with PATH. False if the dialog
# never came or would not take the name.
save_as() {
  local dialog="" _ tries
  for _ in $(seq 150); do
    dialog=$(xdotool search --all --onlyvisible --pid "$APP" --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || return 1
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 8 "$2"
  # The name field's completion may swallow the first Return; the dialog itself says when it took the name.
  for tries in 1 2 3; do
    sleep 0.2
    xdotool key Return
    for _ in $(seq 30); do
      xdotool search --all --onlyvisible --pid "$APP" --name "^$1\$" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
  done
  return 1
}

# wait_message: waits for a message box (a window of the program without a title); its width
# (the text decides it) in MSG_W. False if none came.
wait_message() {
  local w
  MSG="" MSG_W=0
  for _ in $(seq 100); do
    for w in $(other_windows); do
      if [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ]; then
        MSG=$w
        MSG_W=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# dismiss_message: Return on the message box, as its OK button is the default; true once it is gone.
dismiss_message() {
  xdotool windowfocus --sync "$MSG" 2>/dev/null
  xdotool key Return
  for _ in $(seq 50); do
    no_other_windows && return 0
    sleep 0.1
  done
  return 1
}

# quit_app: Alt+X and the exit status; true if the program left on its own with status 0.
quit_app() {
  local status
  xdotool windowfocus --sync "$WIN" 2>/dev/null
  keys alt+x
  for _ in $(seq 150); do
    kill -0 "$APP" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$APP" 2>/dev/null; then
    kill "$APP"
    wait "$APP" 2>/dev/null
    APP=""
    return 1
  fi
  wait "$APP"
  status=$?
  APP=""
  [ $status -eq 0 ]
}

alive() { [ -n "$APP" ] && kill -0 "$APP" 2>/dev/null; }

# end_case: a case that stopped early leaves no program behind for the next one.
end_case() {
  if alive; then
    kill "$APP" 2>/dev/null
    wait "$APP" 2>/dev/null
  fi
  APP=""
}

# The description pane's inside, right of the view (no borders).
description_box() {
  local left=$(($(box_x "$VIEW") + $(box_w "$VIEW") + 5))
  echo "$((WIN_X + WIN_W - 5 - left - 4))x$(($(box_h "$VIEW") - 4))+$((left + 2))+$(($(box_y "$VIEW") + 2))"
}

# Where the Plugins menu opens, below its title; room for more entries than there are, and
# clear of the first tool button, whose focus ring comes and goes.
menu_box() { echo "200x190+$((WIN_X + 42))+$((WIN_Y + 26))"; }

# Boxes in the parameter strip that are plain white: the entry fields of the plug-in's lists,
# left to right, top to bottom, as "X Y" screen points in their middle.
entry_fields() {
  local top=$(($(box_y "$VIEW") + $(box_h "$VIEW") + 5))
  local height=$((WIN_Y + WIN_H - top - 25))
  convert "$1" -crop "${WIN_W}x${height}+${WIN_X}+${top}" +repage -fill black +opaque white \
    -define connected-components:verbose=true -define connected-components:area-threshold=300 \
    -connected-components 4 null: 2>/dev/null |
    awk -v ox="$WIN_X" -v oy="$top" '$NF == "srgb(255,255,255)" {
        split($2, g, /[x+]/)
        if (g[1] >= 40 && g[2] >= 15) printf "%d %d\n", ox + g[3] + 20, oy + g[4] + g[2] / 2 }' |
    sort -n -k1,1 -k2,2
}

