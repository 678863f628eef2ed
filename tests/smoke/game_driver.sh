# Driving the real game in a virtual screen (Xvfb) with xdotool, sourced by the scripts that play
# it. The caller sets `screen` (the screen's dump file, Xvfb -fbdir) and, once the game runs,
# `pid`; a failed wait kills the game and exits 1. The game passes over a key that comes while it
# is busy, so every key waits for what it should bring to be on the screen, never for a fixed time.

# A field of the screen's dump header (32-bit, big-endian).
field() { od -An -tu4 --endian=big -j $(($1 * 4)) -N 4 "$screen" | tr -d ' '; }
# Whether the screen's pixel at x y passes a test of its r, g and b (shell arithmetic).
looks() {
  local b0 b1 b2 b3 r g b
  read -r b0 b1 b2 b3 < <(od -An -tu1 -j $(($(field 0) + $(field 19) * 12 + $2 * $(field 12) + $1 * 4)) -N 4 "$screen")
  if (($(field 7) == 0)); then r=$b2 g=$b1 b=$b0; else r=$b1 g=$b2 b=$b3; fi
  (($3))
}
# A checksum of the screen's pixels in the rectangle at x y, w wide and h high.
area() {
  local start stride y
  start=$(($(field 0) + $(field 19) * 12)) stride=$(field 12)
  for ((y = $2; y < $2 + $4; y++)); do
    od -An -v -tx1 -j $((start + y * stride + $1 * 4)) -N $(($3 * 4)) "$screen"
  done | cksum
}
# The main window's date (day, month and year labels).
datearea() { area 120 64 100 22; }
# A stretch of the main window's sky that the message window covers.
skyarea() { area 380 160 40 20; }
fail() { echo "FAIL: $1" >&2; kill $pid; exit 1; }
# The platform's boxes: every shown window of the game narrower than the game window.
closeboxes() {
  local n=0 windows
  windows=$(xdotool search --onlyvisible --name '^Vorna$' 2>/dev/null)
  (($(wc -w <<< "$windows") > 1)) || return 1 # the game window alone
  for w in $windows; do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [[ $WIDTH -lt 800 ]]; then
      timeout 5 xdotool windowfocus --sync "$w" 2>/dev/null && xdotool key Return 2>/dev/null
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
    ((SECONDS < end)) || fail "the screen at $1 $2 never passed $3"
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
    if [[ $WIDTH -ge 800 ]]; then timeout 5 xdotool windowfocus --sync "$w" 2>/dev/null || true; fi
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
    ((SECONDS < end)) || fail "no main window"
  done
}
# A key again and again until a test passes: pressed at once and again after every quiet second
# or two (a key passed over while the game was busy, or taken by the event popup's close button),
# answering boxes; fails when 45 seconds bring nothing. A key pressed again while the game is still
# busy is passed over, so a slow machine only sees more presses.
pressuntil() {
  local key=$1 end=$((SECONDS + 45)) again=0
  shift
  until "$@"; do
    ((SECONDS < end)) || fail "$key did not bring what was waited for ($*)"
    ((SECONDS < again)) || { press "$key"; again=$((SECONDS + 2)); }
    closeboxes
    sleep 0.1
  done
}
differs() { [[ $("$1") != "$2" ]]; }
# Return for the next day; done when the date on the screen has moved, or the month's report has
# covered it (the day has run and been drawn: the game takes keys again).
nextday() {
  local before
  before=$(datearea)
  pressuntil Return differs datearea "$before"
}
# Return until the main window is back (the month's report closed by it).
backtomain() { pressuntil Return onmain; }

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
    ((try < 4)) || fail "no main window after $try tries of a new game"
    looks 430 179 "$namebox" && newgame
  done
  focusgame
  xdotool mousemove 700 300 # over the main window's background
}
# Esc, then, once the question covers the sky, "Kyllä" to it, until the game has ended; fails when
# it does not.
quitgame() {
  local i t before
  for ((i = 0; i < 3; i++)); do
    before=$(skyarea)
    press Escape
    for ((t = 0; t < 100; t++)); do
      differs skyarea "$before" && break
      closeboxes
      sleep 0.1
    done
    ((t < 100)) || continue
    press k
    for ((t = 0; t < 150; t++)); do
      kill -0 $pid 2>/dev/null || break 2
      sleep 0.1
    done
  done
  kill -0 $pid 2>/dev/null && fail "the game did not end after the quit question"
  wait $pid
}
