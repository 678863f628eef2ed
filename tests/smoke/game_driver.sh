# Driving the real game in a virtual screen (Xvfb) with xdotool, sourced by the scripts that play
# it. The caller sets `screen` (the screen's dump file, Xvfb -fbdir) and, once the game runs,
# `pid`; a failed wait kills the game and exits 1.

# A field of the screen's dump header (32-bit, big-endian).
field() { od -An -tu4 --endian=big -j $(($1 * 4)) -N 4 "$screen" | tr -d ' '; }
# Whether the screen's pixel at x y passes a test of its r, g and b (shell arithmetic).
looks() {
  local b0 b1 b2 b3 r g b
  read -r b0 b1 b2 b3 < <(od -An -tu1 -j $(($(field 0) + $(field 19) * 12 + $2 * $(field 12) + $1 * 4)) -N 4 "$screen")
  if (($(field 7) == 0)); then r=$b2 g=$b1 b=$b0; else r=$b1 g=$b2 b=$b3; fi
  (($3))
}
# The platform's boxes: every shown window of the game narrower than the game window.
closeboxes() {
  local n=0 windows
  windows=$(xdotool search --onlyvisible --name '^Vorna$' 2>/dev/null)
  (($(wc -w <<< "$windows") > 1)) || return 1 # the game window alone
  for w in $windows; do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [[ $WIDTH -lt 800 ]]; then
      xdotool windowfocus "$w" 2>/dev/null && sleep 0.1 && xdotool key Return 2>/dev/null
      n=$((n + 1))
    fi
  done
  ((n > 0))
}
# Waits, answering boxes, until the pixel at x y passes the test; fails after 45 seconds.
waitfor() {
  local end=$((SECONDS + 45))
  until looks "$@"; do
    closeboxes
    sleep 0.25
    ((SECONDS < end)) || { echo "FAIL: the screen at $1 $2 never passed $3" >&2; kill $pid; exit 1; }
  done
}
# Answers boxes until none has come for a second.
settle() {
  local quiet=0
  while ((quiet < 4)); do
    sleep 0.25
    if closeboxes; then quiet=0; else quiet=$((quiet + 1)); fi
  done
}
# The game window takes the keyboard (there is no window manager to give it).
focusgame() {
  for w in $(xdotool search --onlyvisible --name '^Vorna$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [[ $WIDTH -ge 800 ]]; then xdotool windowfocus "$w" 2>/dev/null || true; fi
  done
}
# A key to the game; a box that came up (the no-sound notice comes with the first sound) is
# answered first and the keyboard given back to the game.
press() {
  closeboxes && focusgame
  xdotool key "$1"
}

namebox='r > 240 && g > 240 && b > 240' # the start window's white name box at 430 179
# The main window is up: the brown faces of "Seuraava päivä" and "Lopeta peli".
onmain() {
  local face='r > 150 && r > g && g > b && b < 120'
  looks 348 576 "$face" && looks 760 40 "$face"
}
# Waits, answering boxes, until the main window is up; fails after 45 seconds.
waitformain() {
  local end=$((SECONDS + 45))
  until onmain; do
    closeboxes
    sleep 0.25
    ((SECONDS < end)) || { echo "FAIL: no main window" >&2; kill $pid; exit 1; }
  done
}

# The name and "Aloita uusi tilanne"; on a busy machine keys can come before the start window
# takes them (an empty name only gets a notice), so while the start window stays, it is done again.
newgame() {
  settle
  focusgame
  xdotool mousemove 346 179 click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "Testi"
  xdotool mousemove 284 386 click 1
}
# From the start window to the main window with a new game.
startnewgame() {
  waitfor 430 179 "$namebox"
  newgame
  local try t
  for ((try = 1; ; try++)); do
    for ((t = 0; t < 40; t++)); do
      onmain && break 2
      closeboxes
      sleep 0.25
    done
    ((try < 4)) || { echo "FAIL: no main window after $try tries of a new game" >&2; kill $pid; exit 1; }
    looks 430 179 "$namebox" && newgame
  done
  focusgame
  xdotool mousemove 700 300 # over the main window's background
}
# Esc, then "Kyllä" to the quit question, until the game has ended; fails when it does not.
quitgame() {
  local i t
  for ((i = 0; i < 3; i++)); do
    press Escape
    sleep 0.4
    press k
    for ((t = 0; t < 12; t++)); do
      kill -0 $pid 2>/dev/null || break 2
      sleep 0.25
    done
  done
  if kill -0 $pid 2>/dev/null; then
    echo "FAIL: the game did not end after the quit question" >&2
    kill $pid
    exit 1
  fi
  wait $pid
}
