#!/usr/bin/env bash
# The real game end to end in a virtual screen (Xvfb): the start window, a new game, a month of
# days with Enter, each key once the day before it is drawn (its month end writes the autosave, on
# in the shipped settings), the month's report closed with Enter, then Esc and "Kyllä" to the quit
# question; the game must end by itself with exit status 0. A fresh data folder with the shipped
# settings; the platform's boxes (no sound device) are answered with Enter. Skipped (77) without
# Xvfb or xdotool.
set -uo pipefail
vorna=$1
command -v xvfb-run > /dev/null && command -v xdotool > /dev/null || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/run.sh" <<'SCRIPT'
set -u
vorna=$1
data=$2
screen=$3/Xvfb_screen0
source "$4"
XDG_DATA_HOME=$data QT_QPA_PLATFORM=xcb "$vorna" & pid=$!
startnewgame
# Returns, each once the day before it is on the screen, until the month end's autosave is there;
# then Return closes the month's report, and the quit question ends the game. A slow machine may
# take its time over each day: only a day that never comes, or a month with no autosave, fails.
autosave=$data/vorna/Data/Autosave.sav
days=0
until [[ -s $autosave ]]; do
  ((days++ < 35)) || fail "no autosave after $days days"
  nextday
done
backtomain
quitgame
SCRIPT

start=$SECONDS
mkdir -p "$work/screen"
timeout 900 xvfb-run -a -s "-screen 0 800x600x24 -fbdir $work/screen" bash "$work/run.sh" "$vorna" "$work/data" "$work/screen" "$(dirname "$0")/game_driver.sh" \
  2> "$work/log"
rc=$?
if ((rc != 0)); then
  cat "$work/log" >&2
  echo "FAIL: the game ended with status $rc" >&2
  exit 1
fi
[[ -s $work/data/vorna/Data/Autosave.sav ]] || { echo "FAIL: no month end: no autosave" >&2; exit 1; }
echo "vorna: start, a month and quit in $((SECONDS - start)) s"
